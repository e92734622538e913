// The main window's files: opening graph files, reading measurements from files and the instrument
// into graphs.
#include "app/ui/TMainForm.h"

#include "app/TAnwendung.h"
#include "device/GeraetBefehl.h"
#include "graph/DateiInDiagramm.h"
#include "graph/GraphDatei.h"
#include "graph/ui/TMDIGraphWin.h"
#include "measurement/MessDateiLeser.h"
#include "measurement/ui/TMessInfoForm.h"
#include "shell/DateiDialoge.h"
#include "shell/Meldungen.h"
#include "shell/ui/TMainCfgForm.h"
#include "shell/ui/TQtBenutzer.h"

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
#include <algorithm>

// Returns nullptr in two cases: when the file is a measurement file, or when
// GraphDatei::GraphDateiOeffnen fails. Otherwise the window is built from the diagram that was
// read and the default curve, inserted into the area, and the path is recorded as a recently used
// file.
TMDIGraphWin* TMainForm::GraphFensterOeffnen(const QString& datei) {
    // A file that cannot be read opens no window: an empty window captioned with its path
    // would overwrite it at the next save.
    if (IstMessDatei(datei, FApp.AppConst.GeraeteListe)) {
        // QChar(13), a carriage return, puts the path and the explanation on separate lines.
        FApp.Nachricht(Meldung::Allgemein,
                       datei + QChar(13) + FApp.Texte.GraphDateiIstMessDateiText);
        return nullptr;
    }
    TDiagramm gelesen;
    if (!GraphDatei::GraphDateiOeffnen(FApp, datei, gelesen)) {
        return nullptr;
    }
    auto* fenster = new TMDIGraphWin(FApp, gelesen, FApp.DefaultKurve, datei, false);
    FensterEinsetzen(fenster);
    ZuletztEintragen(datei);
    return fenster;
}

// The dialog offers .ogr graph files, plus the text table types added by FilterErgaenzen. A text
// table is imported into a new graph, passing true, and anything else is opened as a graph file.
// Cancelling does nothing.
void TMainForm::DateiOeffnenClick() {
    const TSprachTexte& t = FApp.Texte;
    TDateiDialog dialog = DateiDialogVorlage(FApp, t.GraphDateiOeffnenText, t.GraphDateienText,
                                             QStringLiteral(".ogr"));
    dialog.Filter = TextImportAblauf::FilterErgaenzen(dialog.Filter, t);
    if (const auto datei = FApp.Benutzer->DateiOeffnen(dialog)) {
        if (IstTextTabelle(*datei)) {
            TextDateiInGraph(*datei, true);
        } else {
            GraphFensterOeffnen(*datei);
        }
    }
}

std::optional<QString> TMainForm::MessDateiWaehlen() {
    return FApp.Benutzer->DateiOeffnen(MessDateiZielDialog(FApp));
}

std::optional<QString> TMainForm::MesswerteAusGeraet(const QString& datei) {
    TAuslesen gelesen;
    // If no DatenAusGeraetLesen is set, a default-constructed TAuslesen is reported and its Datei
    // is returned.
    if (DatenAusGeraetLesen) {
        gelesen = DatenAusGeraetLesen(datei);
    }
    AuslesenFehlschlagMelden(FApp, gelesen);
    return gelesen.Datei;
}

void TMainForm::InDateiLadenClick() {
    const auto gewaehlt = MessDateiWaehlen();
    // The data land in the data directory, wherever the chosen name pointed.
    const auto datei = gewaehlt ? MesswerteAusGeraet(*gewaehlt) : std::nullopt;
    if (!datei) {
        return;
    }
    // The file only becomes the measurement read last; no graph window changes.
    const TEinleseErgebnis e = MessDateiEinlesen(FApp, *datei, false, FMessung);
    // A reader error shows the reader's message. Abgelehnt and also RohGelesen end up as a
    // wrong-format message here, whereas MessDateiInGraph accepts a raw read.
    if (e.Weg == TEinleseWeg::Fehler) {
        FApp.Nachricht(Meldung::Allgemein, e.Lesen.Meldung);
    } else if (e.Weg != TEinleseWeg::Gelesen) {
        FApp.Nachricht(Meldung::FalschesDateiformat, *datei);
    }
}

void TMainForm::InGraphLadenClick() {
    // Without an active graph window there is no target, so no dialog opens.
    if (AktivesGraphFenster() == nullptr) {
        return;
    }
    TDateiDialog dialog = MessDateiZielDialog(FApp);
    dialog.Filter = TextImportAblauf::FilterErgaenzen(dialog.Filter, FApp.Texte);
    if (const auto datei = FApp.Benutzer->DateiOeffnen(dialog)) {
        if (IstTextTabelle(*datei)) {
            TextDateiInGraph(*datei, false);
        } else {
            MessDateiInGraph(*datei, false);
        }
    }
}

// Unlike InDateiLadenClick, the data from the instrument always go into a new graph window, so neu
// is true.
void TMainForm::NeuLadenClick() {
    const auto gewaehlt = MessDateiWaehlen();
    const auto datei = gewaehlt ? MesswerteAusGeraet(*gewaehlt) : std::nullopt;
    if (datei) {
        MessDateiInGraph(*datei, true);
    }
}

void TMainForm::MessDateiInGraph(const QString& datei, bool neu, TMDIGraphWin* ziel) {
    const TEinleseErgebnis e = MessDateiEinlesen(FApp, datei, false, FMessung);
    switch (e.Weg) {
    case TEinleseWeg::Gelesen:
    case TEinleseWeg::RohGelesen:
        break;
    case TEinleseWeg::Abgelehnt:
        FApp.Nachricht(Meldung::FalschesDateiformat, datei);
        return;
    case TEinleseWeg::Fehler:
        // A damaged file: the reader says what and where; nothing was changed.
        FApp.Nachricht(Meldung::Allgemein, e.Lesen.Meldung);
        return;
    }
    // The target window is chosen in this order: a new window if neu is set, otherwise ziel,
    // otherwise the active graph window. For example, with neu false, ziel null and no active
    // window, nothing is drawn and the file is not recorded, even though FMessung already holds
    // the new data.
    TMDIGraphWin* fenster = neu ? DateiNeuClick() : ziel != nullptr ? ziel : AktivesGraphFenster();
    if (fenster != nullptr) {
        ZuletztEintragen(datei);
        // The flag marks a raw read, so the graph window knows the data came in unparsed.
        fenster->DateiInDiagramm(FMessung, TImportQuelle{datei, e.Weg == TEinleseWeg::RohGelesen});
    }
}
