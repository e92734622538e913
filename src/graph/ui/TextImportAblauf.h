#pragma once

#include "graph/TextLeser.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
class TShellKontext;
struct TSprachTexte;

// How the windows bring in a CSV or text file: ask with the import dialog, remember the
// choices for the file's pattern, read with a progress display, tell what went wrong or how
// many rows were skipped. The main window's open flows and dropping use it.
namespace TextImportAblauf {

// The question of the import dialog: true with `optionen` as chosen, false when cancelled.
// Tests put a function of their own in its place.
using TFrage =
    std::function<bool(const QString& datei, const QByteArray& anfang, TTextOptionen& optionen)>;

// The read table, or nothing (cancelled, or a message was shown).
std::optional<TTextDaten> Lesen(TShellKontext& app, QWidget* eltern, const QString& datei,
                                const TFrage& frage = {});

// "CSV- und Textdateien (*.csv;*.txt;*.tsv;*.dat)|*.csv;*.txt;*.tsv;*.dat" inserted into a
// file dialog's filter before its last entry (all files).
QString FilterErgaenzen(const QString& filter, const TSprachTexte& texte);

} // namespace TextImportAblauf
