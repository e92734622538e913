#pragma once

#include "graph/TDokumentSchritt.h"

#include <QUndoCommand>

class TMDIGraphWin;

// A step of a graph window's undo stack. It is pushed after the change was made in the
// window, so its first redo (which QUndoStack runs on push) does nothing.
class TDokumentBefehl : public QUndoCommand {
public:
    TDokumentBefehl(TMDIGraphWin& fenster, TDokumentSchritt schritt);

    void undo() override;
    void redo() override;

private:
    TMDIGraphWin& FFenster;
    TDokumentSchritt FSchritt;
    bool FGetan = true;
};
