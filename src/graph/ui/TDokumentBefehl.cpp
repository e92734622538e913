/*
 * Applies or reverts a recorded document step on its graph window when the undo stack asks for it.
 */
#include "graph/ui/TDokumentBefehl.h"

#include "graph/ui/TMDIGraphWin.h"

#include <utility>

TDokumentBefehl::TDokumentBefehl(TMDIGraphWin& fenster, TDokumentSchritt schritt)
    : FFenster(fenster), FSchritt(std::move(schritt)) {
    setText(FSchritt.Name());
}

void TDokumentBefehl::undo() {
    FFenster.SchrittZeigen(FSchritt, false);
    // Cleared so that the redo after this undo shows the step again.
    FGetan = false;
}

void TDokumentBefehl::redo() {
    if (FGetan) {
        return; // done already, by the window itself
    }
    FFenster.SchrittZeigen(FSchritt, true);
    FGetan = true;
}
