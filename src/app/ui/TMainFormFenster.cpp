// The main window's graph windows: where a new one is placed, and minimising and tiling them.
#include "app/ui/TMainForm.h"

#include "app/AnwendungStarten.h"
#include "app/TAnwendung.h"
#include "graph/ui/TMDIGraphWin.h"
#include "measurement/ui/TMessInfoForm.h"
#include "shell/Konfiguration.h"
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
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QUndoStack>
#include <algorithm>

QMdiSubWindow* TMainForm::FensterEinsetzen(TMDIGraphWin* fenster) {
    fenster->MarkerKnoepfeSetzen(ActMarker1, ActMarker2);
    fenster->DruckerSetzen(FDrucker.get());
    fenster->VorgabenSetzen({&FApp.DefaultDiagramm, &FApp.DefaultKurve, [this] {
                                 return EinstellungenSchreiben(FApp,
                                                               FApp.AppConst.KonfigurationsPfad,
                                                               FApp.AppConst.UserKonfigDatei);
                             }});
    // The unit button of the graph properties opens the settings on the units tab, over
    // the properties dialog that asked.
    connect(fenster, &TMDIGraphWin::EinheitenBearbeitenGewuenscht, this, [this, fenster] {
        QWidget* fragend = QApplication::activeModalWidget();
        EinheitenBearbeiten(fragend != nullptr ? fragend : fenster);
    });
    connect(fenster, &TMDIGraphWin::AnsichtGeaendert, this, [this] { NavigationAktualisieren(); });
    connect(fenster->Schritte(), &QUndoStack::indexChanged, this,
            [this] { SchritteAktualisieren(); });
    connect(fenster, &TMDIGraphWin::DateiGespeichert, this,
            [this](const QString& datei) { ZuletztEintragen(datei); });
    QMdiSubWindow* rahmen = FMdiArea->addSubWindow(fenster);
    // The frame's own menu closes on the platform's close keys too; two owners of one key
    // would make Qt ignore it, so "Datei › Schließen" alone keeps them.
    for (QAction* aktion :
         rahmen->systemMenu() ? rahmen->systemMenu()->actions() : QList<QAction*>()) {
        aktion->setShortcuts({});
    }
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    rahmen->setWindowIcon(TSymbole::Symbol(QStringLiteral("InGraphLaden")));
    rahmen->setGeometry(NeueFensterLage(rahmen));
    // The enabled states follow the number of windows at once, not only at the next
    // activation.
    connect(fenster, &TMDIGraphWin::Schliesst, &FFensterWache,
            [this, rahmen] { FensterlageMerken(rahmen); });
    connect(rahmen, &QObject::destroyed, &FFensterWache, [this] {
        if (!FSchliesst) {
            Aktualisieren();
        }
    });
    if (FApp.AppConst.FensterMaximiert) {
        rahmen->showMaximized();
    } else {
        rahmen->show();
    }
    FMdiArea->setActiveSubWindow(rahmen);
    FLetztesGraphFenster = fenster;
    Aktualisieren();
    return rahmen;
}

void TMainForm::FensterlageMerken(QMdiSubWindow* rahmen) {
    // The place of the graph window closed last is where the next new one opens, in this
    // session and the next: it goes into the user configuration file at once.
    TAppConst& a = FApp.AppConst;
    // A minimised window is a title-bar strip and a maximised one fills the area; the size
    // to remember is the one it has as a normal window. A window inside the main window has
    // no normal geometry of its own to ask for, so it is made normal on its way out.
    const bool maximiert = rahmen->isMaximized();
    if (rahmen->isMinimized() || maximiert) {
        rahmen->showNormal();
    }
    const QRect lage = rahmen->geometry();
    a.FensterLinks = lage.left();
    a.FensterOben = lage.top();
    a.FensterBreite = lage.width();
    a.FensterHoehe = lage.height();
    a.FensterMaximiert = maximiert;
    FensterPositionSpeichern(FApp);
}

QRect TMainForm::NeueFensterLage(const QMdiSubWindow* neu) const {
    // The stored place of the last closed graph, but never a strip too small to show a
    // chart, never outside the area, and never exactly on top of a window already there.
    constexpr int kMinBreite = 360;
    constexpr int kMinHoehe = 260;
    constexpr int kVersatz = 28;
    const TAppConst& a = FApp.AppConst;
    QRect lage(a.FensterLinks, a.FensterOben, std::max(a.FensterBreite, kMinBreite),
               std::max(a.FensterHoehe, kMinHoehe));
    const QSize flaeche = FMdiArea->viewport()->size();
    if (flaeche.width() > kMinBreite && flaeche.height() > kMinHoehe) {
        if (lage.left() < 0 || lage.left() > flaeche.width() - kVersatz) {
            lage.moveLeft(0);
        }
        if (lage.top() < 0 || lage.top() > flaeche.height() - kVersatz) {
            lage.moveTop(0);
        }
    }
    const QList<QMdiSubWindow*> offen = FMdiArea->subWindowList();
    for (int versuch = 0; versuch < 20; ++versuch) {
        const bool belegt = std::any_of(offen.cbegin(), offen.cend(), [&](QMdiSubWindow* f) {
            return f != neu && f->geometry().topLeft() == lage.topLeft();
        });
        if (!belegt) {
            break;
        }
        lage.translate(kVersatz, kVersatz);
    }
    return lage;
}

TMDIGraphWin* TMainForm::DateiNeuClick() {
    ++FGraphZaehler;
    auto* fenster =
        new TMDIGraphWin(FApp, FApp.DefaultDiagramm, FApp.DefaultKurve,
                         FApp.Texte.GraphFensterText + QString::number(FGraphZaehler), false);
    FensterEinsetzen(fenster);
    return fenster;
}
