// The graph window's markers and cross-hair read-out: the marker commands, the markers into
// the chart and the read-out rows under it. The mouse that sets them is TGraphMaus.
#include "graph/ui/TMDIGraphWin.h"

#include "graph/Ablesung.h"
#include "graph/TGraphAnsicht.h"
#include "graph/ui/TGraphAbbildung.h"
#include "graph/ui/TGraphMaus.h"
#include "graph/ui/TGraphOverlay.h"
#include "graph/ui/TGraphStatistik.h"
#include "shell/TShellKontext.h"

#include <QLabel>

void TMDIGraphWin::Marker1() {
    FMaus->Schalten(0);
}

void TMDIGraphWin::Marker2() {
    FMaus->Schalten(1);
}

void TMDIGraphWin::MarkerSetzen() {
    FAbbildung->Overlay().Fadenkreuz = QPoint(-1, -1);
    for (TDiagramm::TMarker& m : Diagramm.Marker) {
        if (!m.Sichtbar) {
            m = {};
        }
    }
    // The markers' values and texts reach the overlay through the view model.
    FAbbildung->Anwenden(Ansicht(), Diagramm, false);
    FAbbildung->Overlay().Neuzeichnen();
    FStatistik->Anfordern();
}

QPoint TMDIGraphWin::Fadenkreuz() const {
    return FAbbildung->Overlay().Fadenkreuz;
}

void TMDIGraphWin::Panelsetzen(int x, int y) {
    const TDiagramm& d = Diagramm;
    const TRealWerte w = BerechneRealWerte(x, y);
    const QString links = EinheitZeichen(d.AchseLinks.Einheit);
    const QString unten = EinheitZeichen(d.AchseUnten.Einheit);
    const QString rechts = EinheitZeichen(d.AchseRechts.Einheit);
    // As precise as each axis' span calls for; X on a date/time axis as date and time, its
    // difference as a duration.
    const double sl = FZustand.Bereich[0].Spanne();
    const double su = FZustand.Bereich[1].Spanne();
    const double sr = FZustand.Bereich[2].Spanne();
    const bool dz = d.DatumZeitAchse;
    const TSprachTexte& t = FApp.Texte;
    using namespace Ablesung;
    FPanel[0][0]->setText(Zeile(d.AchseLinks.Titel, Zahl(w.YLinks, sl), links));
    FPanel[1][0]->setText(
        Zeile(t.DeltaYLinksText, Zahl(d.Marker[1].YLinks - d.Marker[0].YLinks, sl), links));
    FPanel[0][1]->setText(
        Zeile(d.AchseUnten.Titel, Wert(w.X, su, dz, FApp.AppConst.ZeitDatumsformat), unten));
    FPanel[1][1]->setText(Zeile(t.DeltaXText, Differenz(d.Marker[1].X - d.Marker[0].X, su, dz),
                                dz ? QString() : unten));
    // Without a curve on the right axis there is no right axis to read.
    if (TGraphAnsicht::RechteAchseBenutzt(d)) {
        FPanel[0][2]->setText(Zeile(d.AchseRechts.Titel, Zahl(w.YRechts, sr), rechts));
        FPanel[1][2]->setText(
            Zeile(t.DeltaYRechtsText, Zahl(d.Marker[1].YRechts - d.Marker[0].YRechts, sr), rechts));
    } else {
        FPanel[0][2]->clear();
        FPanel[1][2]->clear();
    }
}
