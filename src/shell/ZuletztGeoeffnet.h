#pragma once

#include <QStringList>

class TIniDatei;

// The graph and measurement files opened or saved last, newest first, as the Datei menu lists
// them. They live in section "Zuletzt" of the user configuration file, keys "Datei1" to
// "Datei8".
namespace ZuletztGeoeffnet {

constexpr qsizetype kAnzahl = 8;

// `liste` with `datei` in front: an earlier entry of the same file goes, and the list keeps
// the newest kAnzahl entries. Paths are compared as cleaned absolute paths.
QStringList Eintragen(const QStringList& liste, const QString& datei);
QStringList Entfernen(const QStringList& liste, const QString& datei);

// The section's entries (empty ones skipped, at most kAnzahl); nothing when it is missing.
QStringList Lesen(const TIniDatei& ini);
bool Vorhanden(const TIniDatei& ini);
// Replaces the section by `liste`. The list is written into the user file by
// ZuletztGeoeffnetSpeichern (Konfiguration.h), which knows that file.
void Schreiben(TIniDatei& ini, const QStringList& liste);

} // namespace ZuletztGeoeffnet
