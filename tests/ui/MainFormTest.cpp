// The main window: enabled states, graph window numbering, shortcuts, status bar, the
// language menu, the reading command and closing.
#include "UiTestHilfen.h"

#include "app/ui/TOrvanApplikation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStatusTipEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Titles in the order the main window lists its graph windows.
QStringList Titel(const TMainForm& haupt) {
    QStringList titel;
    for (const TMDIGraphWin* f : haupt.GraphFenster()) {
        titel.append(f->windowTitle());
    }
    return titel;
}

void Schliessen(TMainForm& haupt, const QString& titel) {
    for (QMdiSubWindow* f : haupt.MdiArea()->subWindowList()) {
        if (f->windowTitle() == titel) {
            // close() on a subwindow queues its deletion instead of deleting it at once.
            f->close();
        }
    }
    // Runs the queued deletions, so the closed window is gone before the test checks the window
    // list and enabled states.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

TEST(MainForm, GraphCommandsAreEnabledExactlyWhileAGraphWindowExists) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    // Commands enabled whether or not a graph window exists.
    const QList<QAction*> immer = {h.ActDateiNeu,      h.ActDateiOeffnen,         h.ActInDateiLaden,
                                   h.ActNeuLaden,      h.ActDruckereinstellungen, h.ActBeenden,
                                   h.ActEinstellungen, h.ActMessAuftrag,          h.ActHilfe,
                                   h.ActInfo};
    // Commands that are never enabled.
    const QList<QAction*> nie = {h.ActAusschneiden, h.ActEinfuegen};
    const QList<QAction*> graph = {h.ActDateiSchliessen,
                                   h.ActDateiSpeichern,
                                   h.ActDateiSpeichernUnter,
                                   h.ActDateiExport,
                                   h.ActInGraphLaden,
                                   h.ActDrucken,
                                   h.ActKopieren,
                                   h.ActGraphEigenschaften,
                                   h.ActZoomGross,
                                   h.ActZoomKlein,
                                   h.ActScrollLinks,
                                   h.ActScrollRechts,
                                   h.ActScrollOben,
                                   h.ActScrollUnten,
                                   h.ActMarker1,
                                   h.ActMarker2,
                                   h.ActDatumZeit,
                                   h.ActGraphRefresh,
                                   h.ActCascade,
                                   h.ActHorizontal,
                                   h.ActVertical,
                                   h.ActArrange,
                                   h.ActMinimize};
    // The graph commands must follow `graphOffen`; the other two groups and the language menu stay
    // as they are.
    const auto pruefen = [&](bool graphOffen) {
        for (QAction* a : immer) {
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        }
        for (QAction* a : nie) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        }
        for (QAction* a : graph) {
            EXPECT_EQ(a->isEnabled(), graphOffen) << a->objectName().toStdString();
        }
        EXPECT_TRUE(h.MenSprache->isEnabled());
    };
    pruefen(false);
    h.DateiNeuClick();
    pruefen(true);
    Schliessen(h, QStringLiteral("Graph1"));
    pruefen(false);

    // A graph command that arrives anyway does nothing and shows nothing.
    for (QAction* a : graph) {
        a->trigger();
    }
    EXPECT_TRUE(p.Benutzer.Nummern().isEmpty());
    EXPECT_TRUE(h.GraphFenster().isEmpty());
    EXPECT_FALSE(h.ActMarker1->isChecked());
}

TEST(MainForm, NewGraphsAreNumberedAndTheCounterNeverGoesBack) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    h.ActDateiNeu->trigger();
    h.ActDateiNeu->trigger();
    h.ActDateiNeu->trigger();
    EXPECT_EQ(Titel(h), (QStringList{"Graph1", "Graph2", "Graph3"}));
    Schliessen(h, QStringLiteral("Graph2"));
    // Graph2 was closed, yet the next number is 4, not 2.
    h.ActDateiNeu->trigger();
    EXPECT_EQ(Titel(h), (QStringList{"Graph1", "Graph3", "Graph4"}));
    // The newest window is both the last created and the active one.
    EXPECT_EQ(h.LetztesGraphFenster()->windowTitle(), QStringLiteral("Graph4"));
    EXPECT_EQ(h.AktivesGraphFenster()->windowTitle(), QStringLiteral("Graph4"));
}

TEST(MainForm, CtrlWClosesTheActiveGraphWindow) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    h.DateiNeuClick();
    h.DateiNeuClick();
    // The shortcut only reaches the window when it is active, hence the wait.
    h.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    QTest::keyClick(&h, Qt::Key_W, Qt::ControlModifier);
    // The closed window is deleted only when the queued deletions are run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Titel(h), QStringList{"Graph1"});
}

TEST(MainForm, StatusBarShowsDeviceConnectionAndLineSettings) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    struct TFall {
        quint8 Daten, Paritaet, Stop;
        qint32 Baud;
        const char* Text;
    };
    // Panel 2 is data bits, parity letter, stop bits and baud. Parity 0, 1 and 2 give N, O and E,
    // and any other value "?": 7 data bits, parity 1 and 2 stop bits at 4800 give "7O2 4800".
    const TFall faelle[] = {{8, 2, 1, 19200, "8E1 19200"},
                            {8, 0, 1, 9600, "8N1 9600"},
                            {7, 1, 2, 4800, "7O2 4800"},
                            {8, 3, 1, 9600, "8?1 9600"}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Text);
        p.App.AktuellesGeraet.DatenBits = f.Daten;
        p.App.AktuellesGeraet.Parity = f.Paritaet;
        p.App.AktuellesGeraet.StopBits = f.Stop;
        p.App.AktuellesGeraet.Baud = f.Baud;
        h.StatusBarSetzen();
        EXPECT_EQ(h.StatusText(2), QString::fromUtf8(f.Text));
    }
    p.App.AktuellesGeraet.Name = QStringLiteral("VL-4 Kompakt");
    p.App.Geraete.OnlineSetzen(true);
    h.StatusBarSetzen();
    // Panel 1 is the device name, ": " and Online or Offline, following the devices' online state.
    EXPECT_EQ(h.StatusText(1), QStringLiteral("VL-4 Kompakt: Online"));
    p.App.Geraete.OnlineSetzen(false);
    h.StatusBarSetzen();
    EXPECT_EQ(h.StatusText(1), QStringLiteral("VL-4 Kompakt: Offline"));
}

TEST(MainForm, HintsSplitIntoToolTipAndStatusText) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    // A hint with "|" gives the tooltip before it and the status tip after it.
    EXPECT_EQ(h.ActDateiNeu->toolTip(), QStringLiteral("Neu"));
    EXPECT_EQ(h.ActDateiNeu->statusTip(), QStringLiteral("Neuen Graph erzeugen"));
    // Without "|" the hint serves for both.
    EXPECT_EQ(h.ActDrucken->toolTip(), QStringLiteral("Aktiven Graph Drucken"));
    EXPECT_EQ(h.ActDrucken->statusTip(), QStringLiteral("Aktiven Graph Drucken"));
    QStatusTipEvent tipp(h.ActDateiNeu->statusTip());
    // A status tip event sent to the main window shows its text in panel 0.
    QCoreApplication::sendEvent(&h, &tipp);
    EXPECT_EQ(h.StatusText(0), QStringLiteral("Neuen Graph erzeugen"));
    EXPECT_EQ(h.ActZoomGross->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y));
    EXPECT_EQ(h.ActDateiSchliessen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
}

TEST(MainForm, LanguageTickFollowsTheClickAndSurvivesARestart) {
    TUiProgramm p;
    {
        TMainForm& h = p.Starten();
        QList<QAction*> eintraege = h.MenSprache->actions();
        ASSERT_EQ(eintraege.size(), 2);
        EXPECT_TRUE(eintraege[0]->isChecked());
        // A graph window is open while switching, so open windows do not block the switch.
        h.DateiNeuClick();
        // The tick moves to the clicked entry, and the menu texts become English at once.
        h.SpracheClick(eintraege[1]);
        EXPECT_FALSE(eintraege[0]->isChecked());
        EXPECT_TRUE(eintraege[1]->isChecked());
        EXPECT_EQ(p.App.AppConst.Sprache, QStringLiteral("English"));
        EXPECT_EQ(h.ActDateiNeu->text(), QStringLiteral("&New"));
        h.close();
        // Destroys the first main window before a second application starts on the same directory.
        p.Haupt.reset();
    }
    TSkriptBenutzer benutzer;
    TAnwendung zweite(benutzer);
    // The second start reads the language stored by the first run from the same directory.
    AnwendungStarten(zweite, p.Pfad(QStringLiteral("orvan")), p.Pfad());
    TMainForm neu(zweite);
    const QList<QAction*> eintraege = neu.MenSprache->actions();
    ASSERT_EQ(eintraege.size(), 2);
    EXPECT_FALSE(eintraege[0]->isChecked());
    EXPECT_TRUE(eintraege[1]->isChecked());
}

TEST(MainForm, QtsOwnTextsFollowTheLanguage) {
    // Key names in shortcuts and the buttons of Qt's standard dialogs come from Qt's own
    // translation: German for Deutsch, Qt's English for English.
    TUiProgramm p;
    TMainForm& h = p.Starten();
    const QList<QAction*> eintraege = h.MenSprache->actions();
    ASSERT_EQ(eintraege.size(), 2);
    // Evaluated anew each time, as the key names depend on the Qt translation loaded at that
    // moment.
    const auto kuerzel = [] {
        return QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText);
    };
    // Without Qt's German translation file the German key names cannot appear, so the test is
    // skipped.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_de.qm"))) {
        GTEST_SKIP() << "Qt's German translation (qtbase_de.qm) is not installed";
    }
    h.SpracheClick(eintraege[0]);
    EXPECT_EQ(kuerzel(), QStringLiteral("Strg+N"));
    h.SpracheClick(eintraege[1]);
    EXPECT_EQ(kuerzel(), QStringLiteral("Ctrl+N"));
    h.SpracheClick(eintraege[0]);
    EXPECT_EQ(kuerzel(), QStringLiteral("Strg+N"));
}

TEST(MainForm, ReadingAFileThatIsNoMeasurementAsksForTheRawImport) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    TMDIGraphWin* graph = h.DateiNeuClick();
    const QString datei = p.Pfad(QStringLiteral("Daten/fremd.bin"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Three bytes that are no measurement file.
        f.write(QByteArray::fromHex("0102ff"));
    }
    // Answer No: messages 3, 16 and 2, the graph stays as it was.
    p.Benutzer.Dateien = {datei};
    p.Benutzer.FrageAntwort = mrNo;
    h.ActInGraphLaden->trigger();
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{3, 16, 2}));
    EXPECT_TRUE(graph->Diagramm.Kurven.isEmpty());
    // The file dialog proposes "Messdatei.ome" in the data directory.
    EXPECT_EQ(p.Benutzer.DateiDialoge.last().DateiName, QStringLiteral("Messdatei.ome"));
    EXPECT_EQ(p.Benutzer.DateiDialoge.last().Verzeichnis, p.App.AppConst.DatenPfad);

    // Answer Yes: messages 3 and 16, and the file's bytes arrive as one curve of raw values.
    p.Benutzer.Gezeigt.clear();
    p.Benutzer.Dateien = {datei};
    p.Benutzer.FrageAntwort = mrYes;
    h.ActInGraphLaden->trigger();
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{3, 16}));
    ASSERT_EQ(graph->Diagramm.Kurven.size(), 1);
    // The raw values are the bytes in order: 01, 02 and ff become 1, 2 and 255.
    EXPECT_EQ(graph->Diagramm.Kurven[0].Werte[1], (QVector<double>{1, 2, 255}));
    // The new curve is work that closing the window would lose.
    EXPECT_FALSE(graph->Gespeichert);

    // A cancelled dialog does nothing at all.
    p.Benutzer.Gezeigt.clear();
    // A null entry stands for a cancelled file dialog.
    p.Benutzer.Dateien = {std::nullopt};
    h.ActInGraphLaden->trigger();
    EXPECT_TRUE(p.Benutzer.Nummern().isEmpty());
    EXPECT_EQ(graph->Diagramm.Kurven.size(), 1);
}

TEST(MainForm, InstrumentCommandsReportAFailedRunWithMessage25) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    // Without a reading function the run fails.
    h.DatenAusGeraetLesen = nullptr;
    // One file name for each of the two commands, as each asks for its own.
    p.Benutzer.Dateien = {p.Pfad(QStringLiteral("Daten/neu.ome")),
                          p.Pfad(QStringLiteral("Daten/neu.ome"))};
    h.ActInDateiLaden->trigger();
    h.ActNeuLaden->trigger();
    // Each command reports message 25 and opens no window.
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{25, 25}));
    EXPECT_TRUE(h.GraphFenster().isEmpty());
}

// The user's cancel of a read-out is no error: no message 25, no window.
TEST(MainForm, ACancelledReadOutShowsNoError) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    h.DatenAusGeraetLesen = [](const QString&) {
        TAuslesen a;
        // The run reports only that it was cancelled.
        a.Bericht.Abgebrochen = true;
        return a;
    };
    p.Benutzer.Dateien = {p.Pfad(QStringLiteral("Daten/neu.ome"))};
    h.ActNeuLaden->trigger();
    EXPECT_TRUE(p.Benutzer.Nummern().isEmpty());
    EXPECT_TRUE(h.GraphFenster().isEmpty());
}

TEST(MainForm, InstrumentReadOpensTheFileWhereTheDataLanded) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    const QString empfangen = p.Pfad(QStringLiteral("Daten/empfangen.ome"));
    QString gefragt;
    // The run puts the data into the data directory, whatever the chosen name said.
    h.DatenAusGeraetLesen = [&](const QString& datei) {
        gefragt = datei;
        QDir().mkpath(p.Pfad(QStringLiteral("Daten")));
        QFile f(empfangen);
        TAuslesen a;
        if (f.open(QIODevice::WriteOnly)) {
            f.write(QByteArray::fromHex("0102ff"));
            a.Datei = empfangen;
        }
        return a;
    };
    p.Benutzer.Dateien = {QStringLiteral("/anderswo/gewaehlt.ome")};
    p.Benutzer.FrageAntwort = mrYes;
    h.ActNeuLaden->trigger();
    // The reading function gets the chosen name unchanged.
    EXPECT_EQ(gefragt, QStringLiteral("/anderswo/gewaehlt.ome"));
    // The same messages as the raw import answered Yes, since the bytes written are no measurement
    // either.
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{3, 16}));
    ASSERT_EQ(h.GraphFenster().size(), 1);
    ASSERT_EQ(h.GraphFenster()[0]->Diagramm.Kurven.size(), 1);
    EXPECT_EQ(h.GraphFenster()[0]->Diagramm.Kurven[0].Werte[1], (QVector<double>{1, 2, 255}));
}

TEST(MainForm, ClosingAsksTheGraphWindowsFromTheLastAndStoresTheGeometry) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    // Both windows marked unsaved, so closing asks about each.
    h.DateiNeuClick()->Gespeichert = false;
    h.DateiNeuClick()->Gespeichert = false;
    h.showNormal();
    h.setGeometry(40, 50, 900, 640);
    QCoreApplication::processEvents();
    // Cancel both questions: the windows stay, the program still closes.
    p.Benutzer.Antworten = {mrCancel, mrCancel};
    EXPECT_TRUE(h.close());
    ASSERT_EQ(p.Benutzer.Gezeigt.size(), 2);
    // The questions come from the last window to the first: Graph2, then Graph1.
    EXPECT_TRUE(p.Benutzer.Gezeigt[0].Text.contains(QStringLiteral("Graph2")));
    EXPECT_TRUE(p.Benutzer.Gezeigt[1].Text.contains(QStringLiteral("Graph1")));
    const QRect lage = h.geometry();
    // Closing stores the geometry and the unmaximized state in the configuration.
    EXPECT_EQ(p.App.AppConst.Breite, lage.width());
    EXPECT_EQ(p.App.AppConst.Links, lage.left());
    EXPECT_FALSE(p.App.AppConst.Maximiert);
}

namespace {
class TWerfer : public QObject {
public:
    // Throws from the event handler for user events, as a faulty handler would.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw std::runtime_error("Gleitkommadivision durch Null");
        }
        return QObject::event(e);
    }
};
} // namespace

TEST(MainForm, AnErrorEscapingAnEventHandlerIsShownAndTheProgramGoesOn) {
    auto* anwendung = qobject_cast<TOrvanApplikation*>(QCoreApplication::instance());
    ASSERT_NE(anwendung, nullptr);
    TSkriptBenutzer benutzer;
    // The application shows the escaped error through this user; it is reset below so no later
    // test uses this local object.
    anwendung->Benutzer = &benutzer;
    TWerfer werfer;
    QCoreApplication::postEvent(&werfer, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    anwendung->Benutzer = nullptr;
    ASSERT_EQ(benutzer.Gezeigt.size(), 1);
    EXPECT_EQ(benutzer.Gezeigt[0].Text, QStringLiteral("Gleitkommadivision durch Null"));
    // The exception's text is shown unchanged, as an error.
    EXPECT_EQ(benutzer.Gezeigt[0].Typ, TNachrichtTyp::Fehler);
}

// The graph windows die in the widget base destructor, after the main window's own has run;
// their `destroyed` must not call back into what is left of it. A plain build cannot see that
// call, the sanitizer build (UBSan's vptr check) stops here when it happens.
TEST(MainForm, DestroyingItWithGraphWindowsOpenCallsNothingBack) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    // QPointer becomes null when its window is destroyed, so the check below sees whether each one
    // died.
    QList<QPointer<TMDIGraphWin>> fenster;
    for (int i = 0; i < 3; ++i) {
        fenster << h.DateiNeuClick();
    }
    QCoreApplication::processEvents();
    // Destroying the main window must take its graph windows with it and show nothing.
    p.Haupt.reset();
    for (const auto& f : fenster) {
        EXPECT_TRUE(f.isNull()) << "a graph window outlived its main window";
    }
    EXPECT_TRUE(p.Benutzer.Gezeigt.isEmpty());
}
