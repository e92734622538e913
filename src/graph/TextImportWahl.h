#pragma once

#include "graph/TextFormat.h"

#include <QString>

class TShellKontext;

// The choices of the CSV and text import, remembered per file pattern in section
// "Textimport" of the user configuration file: the key is the file's name with every run of
// digits as "*" ("log_*-*-*.csv" for "log_2024-05-01.csv"), so that the next file of the
// same logger opens with the same choices; the value is OptionenText.
namespace TextImportWahl {

QString DateiMuster(const QString& datei);

// The remembered choices for `datei`'s pattern; the plain options (everything found from the
// file) when there are none.
TTextOptionen Lesen(const TShellKontext& app, const QString& datei);
// Remembers `optionen` for the pattern (message 29 when the file cannot be written).
bool Merken(TShellKontext& app, const QString& datei, const TTextOptionen& optionen);

} // namespace TextImportWahl
