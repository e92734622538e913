/*
 * Pure helpers for navigating a diagram's visible range. They zoom a range about a fixed point and
 * turn wheel movement into a zoom factor. They also re-centre a range while keeping its span, read
 * a typed position as a plain number or a date-time, and find the x extent that the data of all
 * curves covers.
 */
#include "graph/AnsichtNavigation.h"

#include "graph/TDiagramm.h"
#include "shell/DatumZeit.h"
#include "shell/Zahlen.h"

#include <algorithm>
#include <cmath>

namespace AnsichtNavigation {

// The point stays fixed while both distances to it scale. For [0, 10] around 2 with factor 0.5 the
// result is [1, 6]. The negated comparisons also reject a NaN span.
TBereich UmPunktZoomen(const TBereich& bereich, double punkt, double faktor) {
    const TBereich neu{punkt - (punkt - bereich.Minimum) * faktor,
                       punkt + (bereich.Maximum - punkt) * faktor};
    const double groesse = std::max(std::fabs(neu.Minimum), std::fabs(neu.Maximum));
    // Below about a thousand steps of double precision the axis could no longer tell its
    // ticks apart; stop zooming there instead of collapsing the span.
    if (!std::isfinite(neu.Minimum) || !std::isfinite(neu.Maximum) ||
        !(neu.Spanne() > groesse * 1e-13) || !(neu.Spanne() < 1e300)) {
        return bereich;
    }
    return neu;
}

// Every 120 units scale the range by 0.8: 120 gives 0.8, -120 gives 1.25 and 240 gives 0.64.
double RadFaktor(int winkel) {
    return std::pow(0.8, winkel / 120.0);
}

// Keeps the span and moves its middle: [0, 10] centred on 20 becomes [15, 25].
TBereich Zentrieren(const TBereich& bereich, double mitte) {
    const double halb = bereich.Spanne() / 2;
    return {mitte - halb, mitte + halb};
}

std::optional<double> ZeitpunktLesen(const QString& text, bool datumZeit, const QString& muster,
                                     const QString& datumsmuster, const QString& zeitmuster,
                                     double jetzt) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return std::nullopt;
    }
    if (!datumZeit) {
        const auto zahl = Zahlen::GleitzahlLesen(t);
        // Infinite or NaN numbers are refused, like unreadable text.
        return zahl && std::isfinite(*zahl) ? zahl : std::nullopt;
    }
    // Three patterns in turn: the full pattern, then date and time joined by a space, then the
    // date alone. The first one that reads wins.
    for (const QString& m : {muster, datumsmuster + u' ' + zeitmuster, datumsmuster}) {
        if (const auto wert = DatumZeit::Lesen(t, m, jetzt)) {
            return *wert;
        }
    }
    return std::nullopt;
}

std::optional<TBereich> DatenBereichX(const TDiagramm& diagramm) {
    std::optional<TBereich> bereich;
    for (const TKurve& k : diagramm.Kurven) {
        if (k.Werte.size() < 1) {
            continue;
        }
        for (const double x : k.Werte[0]) {
            // Positions are shown as (Start + x) * Intervall. Curves with no value columns and
            // non-finite positions are skipped, so nullopt means no curve has a finite point.
            const double gezeigt = (k.Start + x) * k.Intervall;
            if (!std::isfinite(gezeigt)) {
                continue;
            }
            if (!bereich) {
                bereich = TBereich{gezeigt, gezeigt};
            } else {
                bereich->Minimum = std::min(bereich->Minimum, gezeigt);
                bereich->Maximum = std::max(bereich->Maximum, gezeigt);
            }
        }
    }
    return bereich;
}

} // namespace AnsichtNavigation
