// Undo and redo of the graph window: the document's steps, and the saved state that follows
// the undo stack.
#include "graph/ui/TMDIGraphWin.h"

#include "graph/TDokumentSchritt.h"
#include "graph/ui/TDokumentBefehl.h"
#include "graph/ui/TGraphStatistik.h"

#include <QUndoStack>

void TMDIGraphWin::SchritteAnlegen() {
    FSchritte = new QUndoStack(this);
    // The stack starts clean: a new graph and an opened file are as saved. Walking back to
    // the index that was last saved makes the window unchanged again.
    connect(FSchritte, &QUndoStack::cleanChanged, this,
            [this](bool sauber) { Gespeichert = sauber; });
}

void TMDIGraphWin::AlsGespeichertMerken() {
    FSchritte->setClean();
    Gespeichert = true;
}

void TMDIGraphWin::SchrittMerken(const QString& name, const TDiagramm& vorher) {
    // Documents that share their points compare at little cost.
    if (vorher == Diagramm) {
        return;
    }
    FSchritte->push(new TDokumentBefehl(*this, TDokumentSchritt(name, vorher, Diagramm)));
    Gespeichert = FSchritte->isClean();
}

void TMDIGraphWin::SchrittZeigen(const TDokumentSchritt& schritt, bool vor) {
    if (vor) {
        schritt.Anwenden(Diagramm);
    } else {
        schritt.Zuruecknehmen(Diagramm);
    }
    // The view keeps its zoom unless the step changed the axes themselves; the chart's series
    // are built anew only when their points or factors changed.
    if (schritt.AchsenGeaendert()) {
        GraphEigenschaftenAchsenSetzen();
    }
    if (schritt.KurvenGeaendert()) {
        GraphEigenschaftenKurvenSetzen();
    } else {
        FStatistik->KurvenGeaendert();
        Neuzeichnen();
    }
    MarkerSetzen();
}
