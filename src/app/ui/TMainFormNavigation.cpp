// The main window's ways to a graph: back and forward through the views of the active graph,
// go to a time, the files opened last, and files dropped on the window or named on the
// command line.
#include "app/ui/TMainForm.h"

#include "app/TAnwendung.h"
#include "graph/ui/TMDIGraphWin.h"
#include "shell/Konfiguration.h"
#include "shell/Meldungen.h"
#include "shell/ZuletztGeoeffnet.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>

namespace {

// The kind of a file decides which opener DateienOeffnen hands it to.
enum class TDateiArt { Graph, Messung, Text, Unbekannt };

// The suffix is compared in lower case, so "Kurve.OGR" counts as a graph. Only a file that is
// neither a graph nor a measurement goes to IstTextTabelle.
TDateiArt DateiArt(const QString& datei) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == QStringLiteral("ogr")) {
        return TDateiArt::Graph;
    }
    if (endung == QStringLiteral("ome") || endung == QStringLiteral("oor")) {
        return TDateiArt::Messung;
    }
    if (IstTextTabelle(datei)) {
        return TDateiArt::Text;
    }
    return TDateiArt::Unbekannt;
}

// Only local files are kept, so a web URL in the drag is skipped. Null data gives an empty list,
// which dragEnterEvent and dropEvent treat as nothing to take.
QStringList GezogeneDateien(const QMimeData* daten) {
    QStringList dateien;
    if (daten == nullptr) {
        return dateien;
    }
    for (const QUrl& url : daten->urls()) {
        if (url.isLocalFile()) {
            dateien.append(url.toLocalFile());
        }
    }
    return dateien;
}

} // namespace

// Places actions relative to ActGraphRefresh, ActBeenden and the Bearbeiten and Datei menus, so
// these must exist before this runs. Each action calls GraphBefehl with a member of TMDIGraphWin.
void TMainForm::NavigationAnlegen() {
    using T = TSprachTexte;
    using K = QKeySequence;
    ActZoomZurueck = AktionAnlegen("ZoomZurueck", &T::ZoomZurueckCaption, &T::ZoomZurueckHint,
                                   K(Qt::ALT | Qt::Key_Left), GraphOffen, 0);
    ActZoomVor = AktionAnlegen("ZoomVor", &T::ZoomVorCaption, &T::ZoomVorHint,
                               K(Qt::ALT | Qt::Key_Right), GraphOffen, 0);
    ActGeheZu = AktionAnlegen("GeheZu", &T::GeheZuCaption, &T::GeheZuHint, K(Qt::CTRL | Qt::Key_T),
                              GraphOffen, 0);
    connect(ActZoomZurueck, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::ZoomZurueck); });
    connect(ActZoomVor, &QAction::triggered, this, [this] { GraphBefehl(&TMDIGraphWin::ZoomVor); });
    connect(ActGeheZu, &QAction::triggered, this,
            [this] { GraphBefehl(&TMDIGraphWin::GeheZuZeitpunkt); });
    // After "Graph Refresh" in the Bearbeiten menu and on the tool bar.
    const auto danach = [](QWidget* ort, QAction* nach) -> QAction* {
        const QList<QAction*> liste = ort->actions();
        const qsizetype i = liste.indexOf(nach);
        // Gives the action after `nach`, or nullptr when `nach` is missing or last. For [A,
        // Refresh, B] it gives B; for [A, Refresh] it gives nullptr, and insertActions then
        // appends.
        return i >= 0 && i + 1 < liste.size() ? liste[i + 1] : nullptr;
    };
    FMenBearbeiten->insertActions(danach(FMenBearbeiten, ActGraphRefresh),
                                  {ActZoomZurueck, ActZoomVor, ActGeheZu});
    // The tool bar gets back and forward only, not go-to.
    ToolBar->insertActions(danach(ToolBar, ActGraphRefresh), {ActZoomZurueck, ActZoomVor});

    // The files opened last, above "Beenden".
    MenZuletzt = new QMenu(this);
    MenZuletzt->menuAction()->setData(20);
    const QList<QAction*> datei = FMenDatei->actions();
    const qsizetype beenden = datei.indexOf(ActBeenden);
    // For [Oeffnen, separator, Beenden], the index of Beenden is 2, so the menu goes before the
    // separator. An index of 0 or -1 inserts before ActBeenden itself.
    FMenDatei->insertMenu(beenden > 0 ? datei[beenden - 1] : ActBeenden, MenZuletzt);
    // The menu is rebuilt each time it opens, so it shows the list as it is at that moment.
    connect(MenZuletzt, &QMenu::aboutToShow, this, &TMainForm::ZuletztMenueZeigen);
    // An initial fill, so the enabled state is right before the menu is first opened.
    ZuletztMenueZeigen();

    // Without this, dragEnterEvent and dropEvent are never called.
    setAcceptDrops(true);
}

void TMainForm::NavigationAktualisieren() {
    // Returns when NavigationAnlegen has not run yet.
    if (ActZoomZurueck == nullptr) {
        return;
    }
    const TMDIGraphWin* fenster = AktivesGraphFenster();
    ActZoomZurueck->setEnabled(fenster != nullptr && fenster->KannZoomZurueck());
    ActZoomVor->setEnabled(fenster != nullptr && fenster->KannZoomVor());
    const TSprachTexte& t = FApp.Texte;
    MenZuletzt->setTitle(t.ZuletztCaption);
    // Takes the text after the last '|': "short|long" gives "long", and a hint without '|' is used
    // whole.
    MenZuletzt->menuAction()->setStatusTip(t.ZuletztHint.section(u'|', -1));
    MenZuletzt->setEnabled(!FApp.AppConst.ZuletztGeoeffnet.isEmpty());
    ZuletztMenueZeigen();
}

// Entries are numbered from 1 as "&1", "&2" and so on, giving keyboard mnemonics. The lambda
// copies the path, so an entry keeps its file even if the list changes later.
void TMainForm::ZuletztMenueZeigen() {
    MenZuletzt->clear();
    int nummer = 1;
    for (const QString& datei : FApp.AppConst.ZuletztGeoeffnet) {
        QString name = QFileInfo(datei).fileName();
        // Doubling '&' shows it as a letter instead of a mnemonic: "A&B.ogr" becomes "A&&B.ogr".
        name.replace(u'&', QStringLiteral("&&"));
        QAction* eintrag = MenZuletzt->addAction(QStringLiteral("&%1 %2").arg(nummer).arg(name));
        eintrag->setToolTip(datei);
        eintrag->setStatusTip(datei);
        eintrag->setData(datei);
        connect(eintrag, &QAction::triggered, this, [this, datei] { ZuletztOeffnen(datei); });
        ++nummer;
    }
    MenZuletzt->setToolTipsVisible(true);
    MenZuletzt->setEnabled(!FApp.AppConst.ZuletztGeoeffnet.isEmpty());
}

void TMainForm::ZuletztEintragen(const QString& datei) {
    QStringList& liste = FApp.AppConst.ZuletztGeoeffnet;
    const QStringList neu = ZuletztGeoeffnet::Eintragen(liste, datei);
    // An unchanged list means nothing to save or redraw.
    if (neu == liste) {
        return;
    }
    liste = neu;
    // Written at once: the list survives a program that does not end normally.
    ZuletztGeoeffnetSpeichern(FApp);
    NavigationAktualisieren();
}

void TMainForm::ZuletztOeffnen(const QString& datei) {
    // A path that is no longer a regular file is reported, taken off the list, saved and the menu
    // refreshed. It is not opened.
    if (!QFileInfo(datei).isFile()) {
        FApp.Nachricht(Meldung::Allgemein, datei + QChar(13) + FApp.Texte.ZuletztFehltText);
        FApp.AppConst.ZuletztGeoeffnet =
            ZuletztGeoeffnet::Entfernen(FApp.AppConst.ZuletztGeoeffnet, datei);
        ZuletztGeoeffnetSpeichern(FApp);
        NavigationAktualisieren();
        return;
    }
    DateienOeffnen({datei});
}

void TMainForm::DateienOeffnen(const QStringList& dateien, TMDIGraphWin* ziel) {
    // Each file is handled on its own, so an unknown kind only reports a message and the remaining
    // files still open. Graph files ignore `ziel` and always get their own window.
    for (const QString& datei : dateien) {
        switch (DateiArt(datei)) {
        case TDateiArt::Graph:
            GraphFensterOeffnen(datei);
            break;
        case TDateiArt::Messung:
            // Into the window they were dropped on, else into a new graph.
            MessDateiInGraph(datei, ziel == nullptr, ziel);
            break;
        case TDateiArt::Text:
            TextDateiInGraph(datei, ziel == nullptr, ziel);
            break;
        case TDateiArt::Unbekannt:
            FApp.Nachricht(Meldung::Allgemein,
                           datei + QChar(13) + FApp.Texte.DateiArtUnbekanntText);
            break;
        }
    }
}

void TMainForm::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (!GezogeneDateien(ereignis->mimeData()).isEmpty()) {
        // Accepting only when there is at least one local file makes the cursor refuse any other
        // drag.
        ereignis->acceptProposedAction();
    }
}

void TMainForm::dropEvent(QDropEvent* ereignis) {
    const QStringList dateien = GezogeneDateien(ereignis->mimeData());
    if (dateien.isEmpty()) {
        return;
    }
    ereignis->acceptProposedAction();
    // The graph window under the mouse, if any, takes measurement files.
    TMDIGraphWin* ziel = nullptr;
    // Walks from the widget under the drop point up through its parents to the first TMDIGraphWin.
    // When childAt finds nothing, `ziel` stays nullptr and measurements get a new graph.
    for (QWidget* w = childAt(ereignis->position().toPoint()); w != nullptr;
         w = w->parentWidget()) {
        if ((ziel = qobject_cast<TMDIGraphWin*>(w)) != nullptr) {
            break;
        }
    }
    DateienOeffnen(dateien, ziel);
}
