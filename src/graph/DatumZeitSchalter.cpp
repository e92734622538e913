/*
 * Switches the bottom axis between date-time and relative X, shifting its limits, the visible
 * markers and every curve's Start by XMin. The caller keeps `intervall` between calls: switching
 * on stores the first curve's interval there, and switching off scales by it.
 */
#include "graph/DatumZeitSchalter.h"

namespace DatumZeitSchalter {

void Umschalten(TDiagramm& d, double& intervall) {
    d.DatumZeitAchse = !d.DatumZeitAchse;
    // Without curves there is no interval to take; 1 keeps the limits where they are.
    const double iv = d.Kurven.isEmpty() ? 1.0 : d.Kurven.first().Intervall;
    TAchse& unten = d.AchseUnten;
    if (d.DatumZeitAchse) {
        intervall = iv;
        // With a zero interval the limits and markers stay put, but the curves are still shifted.
        if (iv != 0) {
            unten.Minimum = unten.Minimum / iv + d.XMin;
            unten.Maximum = unten.Maximum / iv + d.XMin;
            for (TDiagramm::TMarker& m : d.Marker) {
                if (m.Sichtbar) {
                    m.X = m.X / iv + d.XMin;
                }
            }
        }
        for (TKurve& k : d.Kurven) {
            k.Intervall = 1;
            k.Start = k.Start + d.XMin;
        }
    } else {
        // Undoes the switch-on step: with iv 0.5 and XMin 100, a limit of 10 became 10/0.5+100 =
        // 120, and (120-100)*0.5 gives 10 again.
        unten.Minimum = (unten.Minimum - d.XMin) * intervall;
        unten.Maximum = (unten.Maximum - d.XMin) * intervall;
        for (TDiagramm::TMarker& m : d.Marker) {
            if (m.Sichtbar) {
                m.X = (m.X - d.XMin) * intervall;
            }
        }
        for (TKurve& k : d.Kurven) {
            k.Intervall = intervall;
            k.Start = k.Start - d.XMin;
        }
    }
}

} // namespace DatumZeitSchalter
