#pragma once

#include "graph/TDiagramm.h"
#include "graph/TextLeser.h"
#include "shell/TEinheiten.h"

#include <QString>

// Turns the curves of a CSV or text table into curves appended to the document, as the
// measurement import does with series: each starts as `vorlage` (the default curve) with
// the column's name, its colour by column index, neutral factors and the table's values
// (the shared X row stays shared). A graph of its own is titled with the file's name, gets
// the legend, automatic limits and grid distances, and a date/time X axis when the table had
// a time column.
// A column unit that names an entry of `einheiten` (by symbol or name) becomes the left
// axis's unit when all columns agree and the graph had none; otherwise the unit stays in
// the curve's name ("Temp [°C]"), so that nothing of the header is lost. XMin becomes the
// smallest X of the new curves (NaN skipped).
void TextInDiagramm(TTextDaten& daten, const TKurve& vorlage, const TEinheitenListe& einheiten,
                    const QString& datei, TDiagramm& d);

// The one way a CSV or text file becomes curves, for the open flows, the graph window and
// orvan-cli: reads `datei` by `format` (the import dialog's) or by the options (found from
// the file), then TextInDiagramm. On failure the document is as it was; on success
// `uebersprungen` (when given) gets the rows skipped on request.
TErgebnis TextDateiInDiagramm(const QString& datei, const TTextFormat& format,
                              const TKurve& vorlage, const TEinheitenListe& einheiten, TDiagramm& d,
                              qint64* uebersprungen = nullptr,
                              const TTextFortschritt& fortschritt = {});
TErgebnis TextDateiInDiagramm(const QString& datei, const TTextOptionen& optionen,
                              const TKurve& vorlage, const TEinheitenListe& einheiten, TDiagramm& d,
                              qint64* uebersprungen = nullptr,
                              const TTextFortschritt& fortschritt = {});
