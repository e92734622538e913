/*
 * Renders a graph picture into memory in the format chosen by the file's extension and hands the
 * finished bytes to TSpeicherDatei::Alles in one call. Each renderer writes into a QByteArray
 * through a QBuffer and returns an empty array when painting or encoding fails, which Schreiben
 * turns into an error before anything is saved. DiagrammSchreiben builds a view state and a chart
 * that is never shown from a document, then takes the same way.
 */
#include "graph/ui/GraphBildSchreiben.h"

#include "graph/ui/TGraphAbbildung.h"
#include "shell/TSpeicherDatei.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace GraphBildSchreiben {

namespace {

QByteArray Png(TGraphAbbildung& abbildung, const GraphBildFormat::TGroesse& g) {
    // Bild draws at Pixel times Skala while the chart's layout stays the one made for Pixel.
    const QImage bild = abbildung.Bild(g.Pixel, g.Skala);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) {
        return {};
    }
    return bytes;
}

QByteArray Svg(TGraphAbbildung& abbildung, const GraphBildFormat::TGroesse& g) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(g.Pixel);
    // A view box in the same pixel units keeps drawing coordinates one to one with the picture.
    svg.setViewBox(QRect(QPoint(0, 0), g.Pixel));
    svg.setTitle(QStringLiteral("Orvan"));
    QCPPainter maler;
    if (!maler.begin(&svg)) {
        return {};
    }
    maler.setMode(QCPPainter::pmVectorized);
    abbildung.Zeichnen(maler, g.Pixel.width(), g.Pixel.height());
    maler.end();
    // The generator gives the size in millimetres, which viewers turn back into pixels at
    // different resolutions; the picture's size is meant in pixels.
    static const QRegularExpression mm(
        QStringLiteral(R"(<svg([^>]*?) width="[^"]*" height="[^"]*")"));
    // Only the width and height of the opening svg element are replaced; the captured group keeps
    // its other attributes.
    QString text = QString::fromUtf8(bytes);
    text.replace(mm, QStringLiteral(R"(<svg\1 width="%1" height="%2")")
                         .arg(g.Pixel.width())
                         .arg(g.Pixel.height()));
    return text.toUtf8();
}

QByteArray Pdf(TGraphAbbildung& abbildung, const GraphBildFormat::TGroesse& g) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    // One page of the picture's proportions, at 96 dots per inch: a point is 4/3 pixels.
    pdf.setResolution(96);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Example: 800 × 600 pixels give a page of 600 × 450 points.
    pdf.setPageSize(QPageSize(QSizeF(g.Pixel.width() * 0.75, g.Pixel.height() * 0.75),
                              QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setTitle(QStringLiteral("Orvan"));
    QCPPainter maler;
    if (!maler.begin(&pdf)) {
        return {};
    }
    maler.setMode(QCPPainter::pmVectorized);
    // Scales the drawing laid out for Pixel onto the page's width in device units, so it fills the
    // page whatever width the writer reports.
    const double faktor = double(pdf.width()) / g.Pixel.width();
    maler.scale(faktor, faktor);
    abbildung.Zeichnen(maler, g.Pixel.width(), g.Pixel.height());
    if (!maler.end()) {
        return {};
    }
    return bytes;
}

} // namespace

TErgebnis Schreiben(TGraphAbbildung& abbildung, const QString& datei,
                    const GraphBildFormat::TGroesse& groesse) {
    QByteArray bytes;
    switch (GraphBildFormat::ArtNachEndung(datei)) {
    case GraphBildFormat::TArt::Png:
        bytes = Png(abbildung, groesse);
        break;
    case GraphBildFormat::TArt::Svg:
        bytes = Svg(abbildung, groesse);
        break;
    case GraphBildFormat::TArt::Pdf:
        bytes = Pdf(abbildung, groesse);
        break;
    case GraphBildFormat::TArt::Keine:
        return TErgebnis::Fehler(QStringLiteral("keine Bild-Endung (.png, .svg, .pdf)"));
    }
    // An empty result stands for a failure in any renderer, so no empty file is written.
    if (bytes.isEmpty()) {
        return TErgebnis::Fehler(QStringLiteral("das Bild konnte nicht erzeugt werden"));
    }
    return TSpeicherDatei::Alles(datei, bytes);
}

TErgebnis DiagrammSchreiben(const TDiagramm& d, const TEinheitenListe& einheiten,
                            const QString& marker1Text, const QString& marker2Text,
                            const QString& datei, const GraphBildFormat::TGroesse& groesse) {
    TAnsichtZustand zustand;
    zustand.AchsenUebernehmen(d);
    zustand.KurvenUebernehmen(d);
    zustand.Einpassen(d);
    QCustomPlot chart;
    // The chart gets the picture's size first, so its layout is made for the picture and not for a
    // default widget size.
    chart.resize(groesse.Pixel);
    TGraphAbbildung abbildung(&chart, TGraphAbbildung::TVerwendung::Standbild);
    // true makes the series anew; in the still-picture use their points follow at the first
    // layout.
    abbildung.Anwenden(TGraphAnsicht::Berechnen(d, zustand, einheiten, marker1Text, marker2Text), d,
                       true);
    return Schreiben(abbildung, datei, groesse);
}

} // namespace GraphBildSchreiben
