// The graph window's view changes: zoom, scroll, refresh and the switch between date/time and
// relative X.
#include "graph/ui/TMDIGraphWin.h"

#include "graph/DatumZeitSchalter.h"
#include "shell/TShellKontext.h"

void TMDIGraphWin::Zoomen(double prozent) {
    AnsichtMerken();
    FZustand.Zoomen(prozent);
    Neuzeichnen();
    MarkerSetzen();
}

void TMDIGraphWin::ZoomGross() {
    Zoomen(110);
}

void TMDIGraphWin::ZoomKlein() {
    Zoomen(90);
}

void TMDIGraphWin::Verschieben(int nummer, double versatz) {
    FZustand.Verschieben(nummer, versatz);
}

void TMDIGraphWin::ScrollLinks() {
    AnsichtMerken();
    Verschieben(1, -FZustand.Bereich[1].Spanne() / 10);
    Neuzeichnen();
    MarkerSetzen();
}

void TMDIGraphWin::ScrollRechts() {
    AnsichtMerken();
    Verschieben(1, FZustand.Bereich[1].Spanne() / 10);
    Neuzeichnen();
    MarkerSetzen();
}

void TMDIGraphWin::ScrollOben() {
    AnsichtMerken();
    Verschieben(0, FZustand.Bereich[0].Spanne() / 10);
    Verschieben(2, FZustand.Bereich[2].Spanne() / 10);
    Neuzeichnen();
    MarkerSetzen();
}

void TMDIGraphWin::ScrollUnten() {
    AnsichtMerken();
    Verschieben(0, -FZustand.Bereich[0].Spanne() / 10);
    Verschieben(2, -FZustand.Bereich[2].Spanne() / 10);
    Neuzeichnen();
    MarkerSetzen();
}

// The step starts from the document with the limits shown now, so that taking it back
// returns to this view rather than to limits the document held from an earlier point.
void TMDIGraphWin::GraphRefresh() {
    GraphEigenschaftenLesen();
    const TDiagramm vorher = Diagramm;
    AnsichtMerken();
    FZustand.Einpassen_Alle(Diagramm);
    Neuzeichnen();
    MarkerSetzen();
    GraphEigenschaftenLesen();
    SchrittMerken(FApp.Texte.SchrittRefreshText, vorher);
}

void TMDIGraphWin::DatumZeit() {
    GraphEigenschaftenLesen();
    const TDiagramm vorher = Diagramm;
    DatumZeitSchalter::Umschalten(Diagramm, DatumZeitIntervall);
    GraphEigenschaftenAchsenSetzen();
    GraphEigenschaftenKurvenSetzen();
    MarkerSetzen();
    SchrittMerken(FApp.Texte.SchrittDatumZeitText, vorher);
}
