// Undo and redo of graph changes through the main window's menu and keys, the saved state
// that follows the undo stack, and the platform's standard keys.
#include "UiTestHilfen.h"
#include "graph/ui/TGraphWinCfgForm.h"
#include "graph/ui/TZahlenFeld.h"
#include "measurement/MessTestHilfen.h"

#include <qcustomplot.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

using namespace GraphTestDaten;

namespace {

// A main window with one graph of two curves on fixed axes, shown as the window shows it.
struct TSchrittProgramm : TUiProgramm {
    TMainForm* H = nullptr;
    TMDIGraphWin* G = nullptr;

    TSchrittProgramm() {
        H = &Starten();
        G = H->DateiNeuClick();
        G->parentWidget()->resize(900, 600);
        TDiagramm d;
        d.Titel = QStringLiteral("Versuch");
        d.Legende = true;
        Grenzen(d.AchseUnten, 0, 100);
        Grenzen(d.AchseLinks, -10, 10);
        Grenzen(d.AchseRechts, 0, 1);
        d.Kurven = {Kurve(QStringLiteral("A"), {10, 50, 90}, {-5, 5, 0}),
                    Kurve(QStringLiteral("B"), {10, 50, 90}, {1, 2, 3})};
        G->Diagramm = d;
        G->GraphEigenschaftenSetzen();
        QCoreApplication::processEvents();
        // What the window takes from the view before a change of its own.
        G->GraphEigenschaftenLesen();
    }

    QPoint Mitte() const { return G->PlotRechteck().center(); }
};

TMessDatei Messung() {
    TMessDatei m = BeispielAuftrag();
    m.Messreihen[0].Messwerte = {QVector<double>{Zeit(2024, 5, 6, 7, 8, 9), Zeit(2024, 5, 6, 7, 8, 10)},
                                 QVector<double>{1, 2}};
    return m;
}

} // namespace

// Each kind of change is one step named in the menu; undo gives back the document before it,
// redo the document after it, and the chart draws what the document holds.
TEST(Rueckgaengig, EachKindOfChangeIsOneNamedStepUndoneAndRedone) {
    struct TFall {
        const char* Schritt;
        std::function<void(TSchrittProgramm&)> Vorbereiten; // not part of the step
        std::function<void(TSchrittProgramm&)> Tun;
    };
    const auto nichts = [](TSchrittProgramm&) {};
    const TFall faelle[] = {
        {"Kurve ein-/ausblenden", nichts, [](TSchrittProgramm& p) { p.G->KurveUmschalten(1); }},
        {"Marker setzen", nichts,
         [](TSchrittProgramm& p) {
             p.H->ActMarker1->trigger();
             QTest::mouseClick(p.G->Chart, Qt::LeftButton, {}, p.Mitte());
         }},
        {"Marker setzen",
         [](TSchrittProgramm& p) {
             p.H->ActMarker2->trigger();
             QTest::mouseClick(p.G->Chart, Qt::LeftButton, {}, p.Mitte());
             p.G->Schritte()->clear();
         },
         // Taking a marker away again is a step too.
         [](TSchrittProgramm& p) { p.H->ActMarker2->trigger(); }},
        {"Datum/Zeit umschalten", nichts,
         [](TSchrittProgramm& p) { p.H->ActDatumZeit->trigger(); }},
        {"Graph Refresh", nichts, [](TSchrittProgramm& p) { p.H->ActGraphRefresh->trigger(); }},
        {"Kurven hinzufügen", nichts,
         [](TSchrittProgramm& p) {
             TMessDatei m = Messung();
             p.G->DateiInDiagramm(m);
         }},
        {"Graph-Eigenschaften", nichts,
         [](TSchrittProgramm& p) {
             // Two hand-overs in one opening of the dialog are one step.
             QTimer::singleShot(0, p.G, [&p] {
                 auto* f = p.G->findChild<TGraphWinCfgForm*>();
                 ASSERT_NE(f, nullptr);
                 f->LbeDiagrammTitel->setText(QStringLiteral("Neu"));
                 f->BtnSpeichernClick();
                 f->LbeDiagrammTitel->setText(QStringLiteral("Neuer"));
                 f->BtnSpeichernClick();
                 f->reject();
             });
             p.G->GraphEigenschaftenBearbeiten();
         }},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Schritt);
        TSchrittProgramm p;
        f.Vorbereiten(p);
        ASSERT_FALSE(p.G->Schritte()->canUndo());
        const TDiagramm vorher = p.G->Diagramm;
        const int kurvenVorher = p.G->Chart->plottableCount();
        f.Tun(p);
        const TDiagramm nachher = p.G->Diagramm;
        const int kurvenNachher = p.G->Chart->plottableCount();
        ASSERT_NE(nachher, vorher);
        ASSERT_EQ(p.G->Schritte()->count(), 1);
        const QString name = QString::fromUtf8(f.Schritt);
        EXPECT_EQ(p.H->ActRueckgaengig->text(), QStringLiteral("Rückgängig: ") + name);
        EXPECT_TRUE(p.H->ActRueckgaengig->isEnabled());
        EXPECT_FALSE(p.H->ActWiederholen->isEnabled());
        EXPECT_FALSE(p.G->Gespeichert);

        p.H->ActRueckgaengig->trigger();
        EXPECT_EQ(p.G->Diagramm, vorher);
        EXPECT_EQ(p.G->Chart->plottableCount(), kurvenVorher);
        EXPECT_EQ(p.H->ActWiederholen->text(), QStringLiteral("Wiederholen: ") + name);
        EXPECT_FALSE(p.H->ActRueckgaengig->isEnabled());

        p.H->ActWiederholen->trigger();
        EXPECT_EQ(p.G->Diagramm, nachher);
        EXPECT_EQ(p.G->Chart->plottableCount(), kurvenNachher);
        EXPECT_FALSE(p.G->Gespeichert);
    }
}

// Exact documents: the step keeps the document before it whole, points and all.
TEST(Rueckgaengig, UndoGivesBackTheDocumentBeforeExactly) {
    TSchrittProgramm p;
    const TDiagramm vorher = p.G->Diagramm;
    TMessDatei m = Messung();
    p.G->DateiInDiagramm(m);
    ASSERT_EQ(p.G->Diagramm.Kurven.size(), 3);
    p.G->KurveUmschalten(0);
    const TDiagramm nachher = p.G->Diagramm;
    p.H->ActRueckgaengig->trigger();
    p.H->ActRueckgaengig->trigger();
    EXPECT_EQ(p.G->Diagramm, vorher);
    EXPECT_FALSE(p.H->ActRueckgaengig->isEnabled());
    EXPECT_EQ(p.H->ActRueckgaengig->text(), QStringLiteral("Rückgängig"));
    p.H->ActWiederholen->trigger();
    p.H->ActWiederholen->trigger();
    EXPECT_EQ(p.G->Diagramm, nachher);
    // A new change after an undo drops what could have been redone.
    p.H->ActRueckgaengig->trigger();
    p.G->KurveUmschalten(2);
    EXPECT_FALSE(p.H->ActWiederholen->isEnabled());
}

// The saved state follows the stack: undo back to what was saved and the window is unchanged,
// so closing it asks nothing; one step away and closing asks.
TEST(Rueckgaengig, TheSavedStateFollowsTheUndoStack) {
    TSchrittProgramm p;
    p.G->KurveUmschalten(0);
    EXPECT_FALSE(p.G->Gespeichert);
    p.Benutzer.Dateien = {p.Pfad(QStringLiteral("Daten/versuch.ogr"))};
    p.H->ActDateiSpeichernUnter->trigger();
    ASSERT_TRUE(p.G->Gespeichert);
    p.G->KurveUmschalten(1);
    EXPECT_FALSE(p.G->Gespeichert);
    p.H->ActRueckgaengig->trigger();
    EXPECT_TRUE(p.G->Gespeichert) << "undone back to the saved state";
    p.H->ActRueckgaengig->trigger();
    EXPECT_FALSE(p.G->Gespeichert) << "before the saved state";
    p.H->ActWiederholen->trigger();
    EXPECT_TRUE(p.G->Gespeichert);

    p.Benutzer.Gezeigt.clear();
    p.H->ActDateiSchliessen->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.Benutzer.Gezeigt.isEmpty()) << "closing a saved window asks nothing";
    EXPECT_EQ(p.H->AktivesGraphFenster(), nullptr);
}

// The keys every desktop program has mean what the platform says in the real window: Ctrl+Z
// undo, Ctrl+Shift+Z and Ctrl+Y redo, Ctrl+Shift+S save as, Ctrl+W and Ctrl+F4 close, Ctrl+Q
// quit. Ctrl+B and Ctrl+U, which once ended the program and saved under another name, do
// nothing.
TEST(Rueckgaengig, StandardKeysDoWhatThePlatformMeans) {
    TSchrittProgramm p;
    TMainForm& h = *p.H;
    h.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    const TDiagramm vorher = p.G->Diagramm;
    p.G->KurveUmschalten(0);
    const TDiagramm nachher = p.G->Diagramm;

    QTest::keyClick(&h, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(p.G->Diagramm, vorher) << "Ctrl+Z undoes";
    QTest::keyClick(&h, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(p.G->Diagramm, nachher) << "Ctrl+Y redoes";
    QTest::keyClick(&h, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&h, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(p.G->Diagramm, nachher) << "Ctrl+Shift+Z redoes";

    QTest::keyClick(&h, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(&h, Qt::Key_U, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(h.isVisible());
    EXPECT_TRUE(p.Benutzer.DateiDialoge.isEmpty());

    p.Benutzer.Dateien = {std::nullopt};
    QTest::keyClick(&h, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(p.Benutzer.DateiDialoge.size(), 1) << "Ctrl+Shift+S asks where to save";

    h.DateiNeuClick();
    ASSERT_EQ(h.findChild<QMdiArea*>()->subWindowList().size(), 2);
    p.Benutzer.FrageAntwort = mrNo; // the changed graph is closed without saving
    QTest::keyClick(&h, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(h.findChild<QMdiArea*>()->subWindowList().size(), 1) << "Ctrl+W closes";
    QTest::keyClick(&h, Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(h.findChild<QMdiArea*>()->subWindowList().size(), 0) << "Ctrl+F4 closes";

    QTest::keyClick(&h, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(h.isVisible()) << "Ctrl+Q quits";
}
