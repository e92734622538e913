#pragma once

// Graph files that once made drawing slow: thousands of curves, tens of thousands of empty
// ones, a line a hundred thousand pixels wide. The drawing must cost by the picture, not by
// what the file asks for; the tests hold them to a generous bound only (the figures are in
// bench/render_hostile).
#include "graph/TDiagramm.h"

#include <QString>
#include <cmath>

namespace SchwereGraphen {

// `kurven` curves of `punkte` points drawn with lines `breite` wide; with `symbol` > 0 every
// point is drawn as a square that wide, outlined with the line's width as well.
inline TDiagramm Graph(int kurven, int punkte, qint32 breite, qint32 symbol = 0) {
    TDiagramm d;
    d.Titel = QStringLiteral("Schwer");
    d.Legende = true;
    d.Rahmenfarbe = 0xC0C0C0;
    d.Hintergrundfarbe = 0xFFFFFF;
    for (TAchse* a : {&d.AchseLinks, &d.AchseUnten, &d.AchseRechts}) {
        a->MinMaxAutomatik = true;
        a->GitterAutomatik = true;
    }
    d.Kurven.reserve(kurven);
    for (int i = 0; i < kurven; ++i) {
        TKurve k;
        k.Name = QStringLiteral("Kurve %1").arg(i);
        k.Sichtbar = true;
        k.LinieSichtbar = true;
        k.Linienbreite = breite;
        k.Linienfarbe = 0x0000FF; // red
        k.PunktSichtbar = symbol > 0;
        k.Punktbreite = symbol;
        k.Punktfarbe = 0x0000FF;
        for (int j = 0; j < punkte; ++j) {
            k.Werte[0].append(j);
            k.Werte[1].append(std::sin(0.01 * j + i));
        }
        d.Kurven << k;
    }
    return d;
}

struct TFall {
    const char* Name;
    TDiagramm Graph;
};

// The three kinds, as files of the size they were found with.
inline QVector<TFall> Faelle() {
    return {{"5,000 curves", Graph(5000, 3, 1)},
            {"50,000 empty curves", Graph(50000, 0, 1)},
            {"line width 100000", Graph(1, 1000, 100000)},
            {"line width 100000 around small symbols", Graph(1, 1000, 100000, 3)},
            {"symbols 100000 wide", Graph(1, 1000, 1, 100000)}};
}

} // namespace SchwereGraphen
