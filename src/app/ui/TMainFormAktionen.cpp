// The main window's actions, menus, tool bar and language menu: the one table of its
// commands with their texts, shortcuts, icons, enabled states and help contexts.
#include "app/Fensterlage.h"
#include "app/TAnwendung.h"
#include "app/ui/TInfoBox.h"
#include "app/ui/TMainForm.h"
#include "graph/ui/TMDIGraphWin.h"
#include "shell/HilfeKontexte.h"
#include "shell/ui/TMainCfgForm.h"
#include "shell/ui/TQtBenutzer.h"
#include "shell/ui/TSymbole.h"
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <algorithm>

// Creates one command owned by the main window, so Qt deletes it with the window. Its object name
// is "Act" plus name, and its icon is looked up under the same name. Caption and hint are not set
// here. They are kept in FAktionen as pointers to TSprachTexte members, next to the enabled rule,
// so they can be read from whichever TSprachTexte object is passed later.
QAction* TMainForm::AktionAnlegen(const QString& name, QString TSprachTexte::*caption,
                                  QString TSprachTexte::*hint, const QKeySequence& taste,
                                  TFreigabe freigabe, int hilfe) {
    auto* aktion = new QAction(this);
    aktion->setObjectName(QStringLiteral("Act") + name);
    aktion->setIcon(TSymbole::Symbol(name));
    aktion->setShortcut(taste);
    // The key fires while focus is anywhere in the main window, including inside the MDI graph
    // windows, which are child widgets of it.
    aktion->setShortcutContext(Qt::WindowShortcut);
    aktion->setData(hilfe); // help context; 0: none
    // FAktionen keeps the creation order of AktionAnlegen calls.
    FAktionen.append({aktion, caption, hint, freigabe});
    return aktion;
}

// Creates every command first, then replaces some keys, then connects each trigger. MenuesAnlegen
// and ToolBarAnlegen read the Act pointers set here, so this must run before them. Most graph
// commands go through GraphBefehl with a pointer to a TMDIGraphWin member. These carry the
// GraphOffen rule, and the rest carry Immer or Nie.
void TMainForm::AktionenAnlegen() {
    using T = TSprachTexte;
    using K = QKeySequence;
    // For example, strg(Qt::Key_N) gives Ctrl+N. On macOS, Qt maps Qt::CTRL to the Command key.
    const auto strg = [](int taste) { return K(Qt::CTRL | taste); };
    // For example, strgAlt(Qt::Key_Y) gives Ctrl+Alt+Y, the key for zooming in.
    const auto strgAlt = [](int taste) { return K(Qt::CTRL | Qt::ALT | taste); };

    // clang-format off
    ActDateiNeu = AktionAnlegen("DateiNeu", &T::DateiNeuCaption, &T::DateiNeuHint, strg(Qt::Key_N), Immer, HilfeKontext::DateiNeu);
    ActDateiOeffnen = AktionAnlegen("DateiOeffnen", &T::DateiOeffnenCaption, &T::DateiOeffnenHint, strg(Qt::Key_O), Immer, HilfeKontext::DateiOeffnen);
    // The standard key given here is replaced below by the explicit pair Ctrl+W and Ctrl+F4.
    ActDateiSchliessen = AktionAnlegen("DateiSchliessen", &T::DateiSchliessenCaption, &T::DateiSchliessenHint, K(K::Close), GraphOffen, HilfeKontext::DateiSchliessen);
    ActDateiSpeichern = AktionAnlegen("DateiSpeichern", &T::DateiSpeichernCaption, &T::DateiSpeichernHint, strg(Qt::Key_S), GraphOffen, HilfeKontext::DateiSpeichern);
    ActDateiSpeichernUnter = AktionAnlegen("DateiSpeichernUnter", &T::DateiSpeichernUnterCaption, &T::DateiSpeichernUnterHint, K(K::SaveAs), GraphOffen, HilfeKontext::DateiSpeichernUnter);
    // An empty QKeySequence means no key, so export is reached only through the menu.
    ActDateiExport = AktionAnlegen("DateiExportieren", &T::DateiExportierenCaption, &T::DateiExportierenHint, K(), GraphOffen, HilfeKontext::DateiExportieren);
    ActInDateiLaden = AktionAnlegen("InDateiLaden", &T::InDateiLadenCaption, &T::InDateiLadenHint, strg(Qt::Key_L), Immer, HilfeKontext::MesswerteLaden);
    ActInGraphLaden = AktionAnlegen("InGraphLaden", &T::InGraphLadenCaption, &T::InGraphLadenHint, strg(Qt::Key_D), GraphOffen, HilfeKontext::MesswerteAusDatei);
    ActNeuLaden = AktionAnlegen("NeuLaden", &T::NeuLadenCaption, &T::NeuLadenHint, strg(Qt::Key_M), Immer, HilfeKontext::MesswerteNeuLaden);
    ActDruckereinstellungen = AktionAnlegen("Druckereinstellungen", &T::DruckereinstellungenCaption, &T::DruckereinstellungenHint, K(), Immer, 0);
    ActDrucken = AktionAnlegen("Drucken", &T::DruckenCaption, &T::DruckenHint, strg(Qt::Key_P), GraphOffen, 0);
    ActBeenden = AktionAnlegen("Beenden", &T::BeendenCaption, &T::BeendenHint, K(K::Quit), Immer, HilfeKontext::Beenden);
    // Cut and paste carry the Nie rule, so they stay disabled, and Qt does not fire the shortcut
    // of a disabled action.
    ActAusschneiden = AktionAnlegen("Ausschneiden", &T::AusschneidenCaption, &T::AusschneidenHint, strg(Qt::Key_X), Nie, HilfeKontext::Ausschneiden);
    ActKopieren = AktionAnlegen("Kopieren", &T::KopierenCaption, &T::KopierenHint, strg(Qt::Key_C), GraphOffen, HilfeKontext::Kopieren);
    ActEinfuegen = AktionAnlegen("Einfuegen", &T::EinfuegenCaption, &T::EinfuegenHint, strg(Qt::Key_V), Nie, HilfeKontext::Einfuegen);
    ActGraphEigenschaften = AktionAnlegen("GraphEigenschaften", &T::GraphEigenschaftenCaption, &T::GraphEigenschaftenHint, strg(Qt::Key_G), GraphOffen, HilfeKontext::GraphEigenschaften);
    ActZoomGross = AktionAnlegen("ZoomGross", &T::ZoomGrossCaption, &T::ZoomGrossHint, strgAlt(Qt::Key_Y), GraphOffen, 0);
    ActZoomKlein = AktionAnlegen("ZoomKlein", &T::ZoomKleinCaption, &T::ZoomKleinHint, strgAlt(Qt::Key_Z), GraphOffen, 0);
    ActScrollLinks = AktionAnlegen("ScrollLinks", &T::ScrollLinksCaption, &T::ScrollLinksHint, strgAlt(Qt::Key_L), GraphOffen, 0);
    ActScrollRechts = AktionAnlegen("ScrollRechts", &T::ScrollRechtsCaption, &T::ScrollRechtsHint, strgAlt(Qt::Key_R), GraphOffen, 0);
    ActScrollOben = AktionAnlegen("ScrollOben", &T::ScrollObenCaption, &T::ScrollObenHint, strgAlt(Qt::Key_O), GraphOffen, 0);
    ActScrollUnten = AktionAnlegen("ScrollUnten", &T::ScrollUntenCaption, &T::ScrollUntenHint, strgAlt(Qt::Key_U), GraphOffen, 0);
    // The markers, date/time and refresh commands have no key; they are reached only through the
    // menu and tool bar.
    ActMarker1 = AktionAnlegen("Marker1", &T::Marker1Caption, &T::Marker1Hint, K(), GraphOffen, 0);
    ActMarker2 = AktionAnlegen("Marker2", &T::Marker2Caption, &T::Marker2Hint, K(), GraphOffen, 0);
    ActDatumZeit = AktionAnlegen("DatumZeit", &T::DatumZeitCaption, &T::DatumZeitHint, K(), GraphOffen, 0);
    ActGraphRefresh = AktionAnlegen("GraphRefresh", &T::GraphRefreshCaption, &T::GraphRefreshHint, K(), GraphOffen, 0);
    ActEinstellungen = AktionAnlegen("Einstellungen", &T::EinstellungenCaption, &T::EinstellungenHint, strg(Qt::Key_E), Immer, HilfeKontext::Einstellungen);
    ActMessAuftrag = AktionAnlegen("MessAuftrag", &T::MessAuftragCaption, &T::MessAuftragHint, strg(Qt::Key_I), Immer, HilfeKontext::MessInfo);
    ActCascade = AktionAnlegen("Cascade", &T::CascadeCaption, &T::CascadeHint, K(), GraphOffen, HilfeKontext::FensterUeberlappend);
    ActHorizontal = AktionAnlegen("Horizontal", &T::HorizontalCaption, &T::HorizontalHint, K(), GraphOffen, HilfeKontext::FensterNebeneinander);
    ActVertical = AktionAnlegen("Vertical", &T::VerticalCaption, &T::VerticalHint, K(), GraphOffen, HilfeKontext::FensterNebeneinander);
    ActArrange = AktionAnlegen("Arrange", &T::ArrangeCaption, &T::ArrangeHint, K(), GraphOffen, HilfeKontext::FensterAnordnen);
    ActMinimize = AktionAnlegen("Minimize", &T::MinimizeCaption, &T::MinimizeHint, K(), GraphOffen, HilfeKontext::FensterVerkleinern);
    ActHilfe = AktionAnlegen("Hilfe", &T::HilfeCaption, &T::HilfeHint, K(Qt::Key_F1), Immer, HilfeKontext::Haupt);
    // Info shares the main help context with Hilfe, so F1 on either entry opens the same page.
    ActInfo = AktionAnlegen("Info", &T::InfoCaption, &T::InfoHint, strg(Qt::Key_J), Immer, HilfeKontext::Haupt);
    // clang-format on

    // Where a key of the program met one the platform reserves for another meaning, the
    // platform's meaning won: Ctrl+Z is undo now (it closed the window), Ctrl+B and Ctrl+U (bold,
    // underline) no longer end the program or save under another name. Close, save as and quit
    // take the platform's keys, both usual ones where there are two.
    ActDateiSchliessen->setShortcuts({K(Qt::CTRL | Qt::Key_W), K(Qt::CTRL | Qt::Key_F4)});
    // setShortcut drops whatever bindings K::SaveAs gave when the action was created.
    ActDateiSpeichernUnter->setShortcut(K(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ActBeenden->setShortcut(K(Qt::CTRL | Qt::Key_Q));

    // The markers show their armed state as a pressed tool button.
    ActMarker1->setCheckable(true);
    // Qt flips the checked state before it emits triggered, so the handlers below already see the
    // new state.
    ActMarker2->setCheckable(true);

    // The new window that DateiNeuClick returns is not needed here and is dropped.
    connect(ActDateiNeu, &QAction::triggered, this, [this] { DateiNeuClick(); });
    connect(ActDateiOeffnen, &QAction::triggered, this, &TMainForm::DateiOeffnenClick);
    connect(ActDateiSchliessen, &QAction::triggered, this, [this] {
        // With no active graph window nothing happens. FensterEinsetzen gives each frame
        // WA_DeleteOnClose, so closing it also deletes it, and its destroyed signal refreshes the
        // enabled states.
        if (QMdiSubWindow* fenster = FMdiArea->currentSubWindow()) {
            fenster->close();
        }
    });
    connect(ActDateiSpeichern, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::DateiSpeichern); });
    connect(ActDateiSpeichernUnter, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::DateiSpeichernUnter); });
    connect(ActDateiExport, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::DateiExportieren); });
    connect(ActInDateiLaden, &QAction::triggered, this, &TMainForm::InDateiLadenClick);
    connect(ActInGraphLaden, &QAction::triggered, this, &TMainForm::InGraphLadenClick);
    connect(ActNeuLaden, &QAction::triggered, this, &TMainForm::NeuLadenClick);
    // FDrucker is the same printer object that FensterEinsetzen hands to every graph window, so
    // settings made here reach all of them.
    connect(ActDruckereinstellungen, &QAction::triggered, this,
            [this] { FApp.Benutzer->DruckDialog(*FDrucker); });
    connect(ActDrucken, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::GraphDrucken); });
    // This closes the main window instead of quitting the application directly, so the window's
    // own close handling runs first.
    connect(ActBeenden, &QAction::triggered, this, &QWidget::close);
    connect(ActKopieren, &QAction::triggered, this, &TMainForm::KopierenClick);
    connect(ActGraphEigenschaften, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::GraphEigenschaftenBearbeiten); });
    connect(ActZoomGross, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::ZoomGross); });
    connect(ActZoomKlein, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::ZoomKlein); });
    // Crosswise on purpose: an action names the way the curves move on screen, the window's
    // operation the way the shown X range moves. "Scroll Links" shows larger X values, so the
    // curves move to the left (the vertical pair moves range and curves alike: straight).
    connect(ActScrollLinks, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::ScrollRechts); });
    connect(ActScrollRechts, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::ScrollLinks); });
    connect(ActScrollOben, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::ScrollOben); });
    connect(ActScrollUnten, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::ScrollUnten); });
    // Without a graph window the press is taken back: Qt has just set the check mark, and
    // resetting it keeps the tool button from staying down. GraphBefehl is still called either
    // way.
    connect(ActMarker1, &QAction::triggered, this, [this] {
        if (AktivesGraphFenster() == nullptr) {
            ActMarker1->setChecked(false);
        }
        GraphBefehl(&TMDIGraphWin::Marker1);
    });
    connect(ActMarker2, &QAction::triggered, this, [this] {
        if (AktivesGraphFenster() == nullptr) {
            ActMarker2->setChecked(false);
        }
        GraphBefehl(&TMDIGraphWin::Marker2);
    });
    connect(ActDatumZeit, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::DatumZeit); });
    connect(ActGraphRefresh, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::GraphRefresh); });
    // The main window is passed as sender; TMainCfgForm::EinheitenZuerst decides from it whether
    // the settings open on the units tab.
    connect(ActEinstellungen, &QAction::triggered, this, [this] { EinstellungenClick(this); });
    connect(ActMessAuftrag, &QAction::triggered, this, [this] { MessAuftragClick(); });
    // Cascading needs no code of its own and goes straight to the QMdiArea slot.
    connect(ActCascade, &QAction::triggered, FMdiArea, &QMdiArea::cascadeSubWindows);
    connect(ActHorizontal, &QAction::triggered, this, [this] { Kacheln(true); });
    connect(ActVertical, &QAction::triggered, this, [this] { Kacheln(false); });
    // Only minimised windows are moved, left to right, each after the width of the ones before it.
    // Windows in other states stay where they are. Nothing wraps, so strips can run past the right
    // edge.
    connect(ActArrange, &QAction::triggered, this, [this] {
        // Minimised windows line up along the bottom edge of the frame.
        const QList<QMdiSubWindow*> fenster = FMdiArea->subWindowList();
        int x = 0;
        for (QMdiSubWindow* f : fenster) {
            if (f->isMinimized()) {
                const QSize groesse = f->size();
                // Worked example: with a viewport 600 high and two minimised strips of 160 by 30,
                // the strips land at (0, 570) and (160, 570).
                f->move(x, FMdiArea->viewport()->height() - groesse.height());
                x += groesse.width();
            }
        }
    });
    connect(ActMinimize, &QAction::triggered, this, &TMainForm::MinimizeClick);
    connect(ActHilfe, &QAction::triggered, this,
            [this] { FApp.Benutzer->HilfeZeigen(HilfeKontext::Haupt); });
    // The dialog is modal and lives on the stack, so it is gone once exec returns.
    connect(ActInfo, &QAction::triggered, this, [this] {
        TInfoBox box(FApp, this);
        box.exec();
    });
}

// Menu titles are created empty here. Each menu's action stores its help context in data, just as
// the commands do, so help lookup works the same for titles and entries.
void TMainForm::MenuesAnlegen() {
    QMenuBar* leiste = menuBar();
    FMenDatei = leiste->addMenu(QString());
    FMenDatei->addActions({ActDateiNeu, ActDateiOeffnen, ActDateiSchliessen, ActDateiSpeichern,
                           ActDateiSpeichernUnter, ActDateiExport});
    FMenDatei->addSeparator();
    FMenDatei->addActions({ActInDateiLaden, ActInGraphLaden, ActNeuLaden});
    FMenDatei->addSeparator();
    FMenDatei->addActions({ActDruckereinstellungen, ActDrucken});
    FMenDatei->addSeparator();
    FMenDatei->addAction(ActBeenden);

    FMenBearbeiten = leiste->addMenu(QString());
    FMenBearbeiten->addActions({ActAusschneiden, ActKopieren, ActEinfuegen});
    FMenBearbeiten->addSeparator();
    FMenBearbeiten->addActions({ActGraphEigenschaften, ActZoomGross, ActZoomKlein, ActScrollLinks,
                                ActScrollRechts, ActScrollOben, ActScrollUnten, ActMarker1,
                                ActMarker2, ActDatumZeit, ActGraphRefresh});

    FMenExtras = leiste->addMenu(QString());
    FMenExtras->addActions({ActEinstellungen, ActMessAuftrag});
    // The language submenu gets its entries from SpracheMenueAnlegen, which uses MenSprache and so
    // must run after this.
    MenSprache = FMenExtras->addMenu(TSymbole::Symbol(QStringLiteral("Sprache")), QString());
    MenSprache->menuAction()->setData(HilfeKontext::Sprache);

    FMenFenster = leiste->addMenu(QString());
    // The window menu is rebuilt each time it is about to open. The direct call below fills it
    // once now, so it is not empty before its first opening.
    connect(FMenFenster, &QMenu::aboutToShow, this, &TMainForm::FensterMenueZeigen);
    FensterMenueZeigen();

    FMenHilfe = leiste->addMenu(QString());
    FMenHilfe->addAction(ActHilfe);
    FMenHilfe->addSeparator();
    FMenHilfe->addAction(ActInfo);

    FMenDatei->menuAction()->setData(HilfeKontext::MenueDatei);
    FMenBearbeiten->menuAction()->setData(HilfeKontext::MenueBearbeiten);
    FMenExtras->menuAction()->setData(HilfeKontext::MenueExtras);
    FMenFenster->menuAction()->setData(HilfeKontext::MenueFenster);
    FMenHilfe->menuAction()->setData(HilfeKontext::Haupt);
    // F1 on an open menu opens the help of the highlighted entry.
    for (QMenu* menue :
         {FMenDatei, FMenBearbeiten, FMenExtras, FMenFenster, FMenHilfe, MenSprache}) {
        // The language submenu is included, so F1 also works on the language entries.
        menue->installEventFilter(this);
        // Hovering a menu entry shows no tooltip.
        menue->setToolTipsVisible(false);
    }
}

// The tool bar has fixed 16-pixel icons and cannot be dragged. Its nine groups get a separator
// only between them, eight in all, with none at either end. Export, arrange and minimise have no
// button on it.
void TMainForm::ToolBarAnlegen() {
    ToolBar = addToolBar(QStringLiteral("ToolBar"));
    // QMainWindow::saveState and restoreState identify tool bars by their object name.
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setIconSize(QSize(16, 16));
    ToolBar->setMovable(false);
    const QList<QList<QAction*>> gruppen = {
        {ActDateiNeu, ActDateiOeffnen, ActDateiSchliessen, ActDateiSpeichern,
         ActDateiSpeichernUnter},
        {ActInDateiLaden, ActInGraphLaden, ActNeuLaden},
        {ActDruckereinstellungen, ActDrucken},
        {ActBeenden},
        {ActAusschneiden, ActKopieren, ActEinfuegen},
        {ActGraphEigenschaften, ActZoomGross, ActZoomKlein, ActScrollLinks, ActScrollRechts,
         ActScrollOben, ActScrollUnten, ActMarker1, ActMarker2, ActDatumZeit, ActGraphRefresh},
        {ActEinstellungen, ActMessAuftrag},
        {ActCascade, ActHorizontal, ActVertical},
        {ActInfo, ActHilfe},
    };
    for (qsizetype i = 0; i < gruppen.size(); ++i) {
        if (i > 0) {
            ToolBar->addSeparator();
        }
        ToolBar->addActions(gruppen[i]);
    }
}

// Adds one checkable entry for each name in SprachenListe. The entry text is left empty, and the
// data holds the name. Only the entry equal to the current language starts checked, and the
// exclusive group keeps at most one check. The SpracheLesen callback in EinstellungenDienste later
// matches the same data to move the check.
void TMainForm::SpracheMenueAnlegen() {
    FSprachen = new QActionGroup(this);
    FSprachen->setExclusive(true);
    for (const QString& name : FApp.AppConst.SprachenListe) {
        QAction* eintrag = MenSprache->addAction(QString());
        eintrag->setData(name);
        eintrag->setCheckable(true);
        eintrag->setChecked(name == FApp.AppConst.Sprache);
        FSprachen->addAction(eintrag);
        // The captured entry pointer stays valid because the menu owns the entry.
        connect(eintrag, &QAction::triggered, this, [this, eintrag] { SpracheClick(eintrag); });
    }
}
