#pragma once

#include "graph/TAchse.h"
#include "graph/TColor.h"
#include "graph/TKurve.h"

#include <QString>
#include <QVector>
#include <array>

// The content of one graph window: what the graph file stores, what the measurement import
// and the calculated curves fill and what the configuration keeps as the defaults for new
// graphs. A plain value: copying it copies every curve and point.
struct TDiagramm {
    QString Titel;
    QString Fusszeile;
    bool Legende = false;
    TColor Rahmenfarbe = 0;      // panel around the plot area
    TColor Hintergrundfarbe = 0; // plot area
    TColor Schriftfarbe = 0;     // title, footer, axis titles and labels
    TAchse AchseLinks;
    TAchse AchseUnten; // X
    TAchse AchseRechts;
    QVector<TKurve> Kurven; // drawing and legend order
    // Smallest X met when the curves were last read from a graph file or imported from a
    // measurement; derived, never stored in the file. The date/time switch uses it.
    double XMin = 0;
    // The two measuring markers: where each was set (shown values) and whether it is shown.
    struct TMarker {
        double X = 0;
        double YLinks = 0;
        double YRechts = 0; // not stored in the graph file
        bool Sichtbar = false;
        bool operator==(const TMarker&) const = default;
    };
    std::array<TMarker, 2> Marker{};
    quint8 MarkerStil = 0; // line style value of both marker cross-hairs
    TColor MarkerFarbe = 0;
    bool DatumZeitAchse = false; // X values are TDateTime values, labelled as date and time

    bool operator==(const TDiagramm&) const = default;
};

// Deep copy of `quelle` into `ziel`, as the properties dialog hands its edited copy back:
// every field except XMin, which the target keeps.
void DiagrammKopieren(const TDiagramm& quelle, TDiagramm& ziel);
