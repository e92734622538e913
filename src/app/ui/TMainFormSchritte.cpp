// Undo and redo in the main window: "Bearbeiten › Rückgängig: NAME" and "Wiederholen: NAME",
// also on the tool bar, working on the undo stack of the active graph window.
#include "app/TAnwendung.h"
#include "app/ui/TMainForm.h"
#include "graph/ui/TMDIGraphWin.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QUndoStack>

// The triggers look up the active graph window when they fire; with none, they do nothing.
void TMainForm::SchritteAnlegen() {
    using T = TSprachTexte;
    using K = QKeySequence;
    ActRueckgaengig = AktionAnlegen("Rueckgaengig", &T::RueckgaengigCaption, &T::RueckgaengigHint,
                                    K(Qt::CTRL | Qt::Key_Z), GraphOffen, 0);
    ActWiederholen = AktionAnlegen("Wiederholen", &T::WiederholenCaption, &T::WiederholenHint,
                                   K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), GraphOffen, 0);
    // Replaces the single shortcut with two, Ctrl+Shift+Z and Ctrl+Y.
    ActWiederholen->setShortcuts({K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), K(Qt::CTRL | Qt::Key_Y)});
    connect(ActRueckgaengig, &QAction::triggered, this, [this] {
        if (TMDIGraphWin* fenster = AktivesGraphFenster()) {
            fenster->Schritte()->undo();
        }
    });
    connect(ActWiederholen, &QAction::triggered, this, [this] {
        if (TMDIGraphWin* fenster = AktivesGraphFenster()) {
            fenster->Schritte()->redo();
        }
    });
    // First in the Bearbeiten menu and before Ausschneiden on the tool bar.
    const QList<QAction*> bearbeiten = FMenBearbeiten->actions();
    // An empty menu gives nullptr, so the actions and the separator are appended.
    QAction* erste = bearbeiten.isEmpty() ? nullptr : bearbeiten.first();
    FMenBearbeiten->insertActions(erste, {ActRueckgaengig, ActWiederholen});
    // The separator lands between the new actions and the former first entry.
    FMenBearbeiten->insertSeparator(erste);
    ToolBar->insertActions(ActAusschneiden, {ActRueckgaengig, ActWiederholen});
}

// Returns when SchritteAnlegen has not run yet. The caption "Undo" with the step text "Move" shows
// "Undo: Move"; an empty step text leaves the bare caption. With no window, both actions are
// disabled.
void TMainForm::SchritteAktualisieren() {
    if (ActRueckgaengig == nullptr) {
        return;
    }
    const TSprachTexte& t = FApp.Texte;
    const TMDIGraphWin* fenster = AktivesGraphFenster();
    const QUndoStack* stapel = fenster != nullptr ? fenster->Schritte() : nullptr;
    const auto setzen = [](QAction* aktion, const QString& text, const QString& schritt,
                           bool kann) {
        aktion->setText(schritt.isEmpty() ? text : text + QStringLiteral(": ") + schritt);
        aktion->setEnabled(kann);
    };
    setzen(ActRueckgaengig, t.RueckgaengigCaption, stapel ? stapel->undoText() : QString(),
           stapel != nullptr && stapel->canUndo());
    setzen(ActWiederholen, t.WiederholenCaption, stapel ? stapel->redoText() : QString(),
           stapel != nullptr && stapel->canRedo());
}
