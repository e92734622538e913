#pragma once

#include "cli/TCliKontext.h"
#include "graph/TDiagramm.h"
#include "graph/TextFormat.h"

// The CSV and text options of "graph" (--delimiter, --decimal, --header, --encoding,
// --time-column, --time-format, --columns, --skip-bad-rows) and the import of one such file.

// Takes the option at `i` (and its value) into `o`. Returns 1 when it was one, 0 when it was
// none of them, -1 when its value is wrong (`fehler` says why).
int TextOptionLesen(const TCliKontext& k, const QStringList& argumente, qsizetype& i,
                    TTextOptionen& o, QString& fehler);

// Reads `datei` into `d` with the command line's choices. Returns cliFertig, cliAbgelehnt
// (the message on standard error names the line and column), or cliTeilweise when rows
// were skipped on request (their count on standard error).
int TextTabelleInGraph(TCliKontext& k, const QString& datei, const TTextOptionen& o, TDiagramm& d);
