// The main window's dialogs: the job dialog with its send and unit requests, and the settings.
#include "app/ui/TMainForm.h"

#include "app/AnwendungStarten.h"
#include "app/TAnwendung.h"
#include "app/ui/TInfoBox.h"
#include "device/AuftragSenden.h"
#include "device/GeraetBefehl.h"
#include "device/GeraetEinstellungen.h"
#include "device/port/SeriellePorts.h"
#include "graph/DateiInDiagramm.h"
#include "graph/GraphDatei.h"
#include "graph/ui/TMDIGraphWin.h"
#include "measurement/MessDateiLeser.h"
#include "measurement/ui/TMessInfoForm.h"
#include "shell/DateiDialoge.h"
#include "shell/Konfiguration.h"
#include "shell/Meldungen.h"
#include "shell/Sprache.h"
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
#include <algorithm>

// The dialog is modal and works on the work file and its memory need. Its signals are connected
// before exec, so requests made while it is open reach the handlers.
void TMainForm::MessAuftragClick() {
    TMessInfoForm dialog(FApp, FApp.ArbeitsDatei, FApp.Speicherbedarf, this);
    MessInfoVerbinden(dialog);
    dialog.exec();
}

void TMainForm::MessInfoVerbinden(TMessInfoForm& dialog) {
    // Sending goes through the device link with its progress dialog; the job dialog itself
    // knows nothing of the instrument.
    connect(&dialog, &TMessInfoForm::AuftragSendenGewuenscht, this, [this] {
        const TErgebnisWert<TSendung> e =
            AuftragSenden(FApp, FApp.Geraete, FApp.AktuellesGeraet, FApp.ArbeitsDatei);
        // On failure the message is shown. The status bar is refreshed either way, so it matches
        // the state of the device link after the attempt.
        if (!e) {
            FApp.Nachricht(Meldung::Allgemein, e.Meldung);
        }
        StatusBarSetzen();
    });
    connect(&dialog, &TMessInfoForm::EinheitenBearbeitenGewuenscht, this,
            [this, d = &dialog] { EinheitenBearbeiten(d); });
}

void TMainForm::EinstellungenClick(QObject* sender) {
    EinstellungenOeffnen(TMainCfgForm::EinheitenZuerst(sender), this);
}

// This always opens on the units tab. A null parent falls back to the main window.
void TMainForm::EinheitenBearbeiten(QWidget* eltern) {
    EinstellungenOeffnen(true, eltern != nullptr ? eltern : this);
}

void TMainForm::EinstellungenOeffnen(bool einheitenZuerst, QWidget* eltern) {
    TMainCfgForm dialog(FApp.AppConst, FApp.Texte, *FApp.Benutzer, EinstellungenDienste(),
                        einheitenZuerst, eltern);
    dialog.exec();
}

void TMainForm::HilfeDateiSetzen(const QString& datei) {
    // The Qt user seam asks for the page of the help directory in force at every call.
    FApp.HilfeDatei = datei;
}

// Bundles callbacks that capture this, so the settings dialog can act on the application and the
// main window without knowing TMainForm. The dialog is modal and started from the main window's
// own methods, so the captured pointer outlives its use.
TMainCfgDienste TMainForm::EinstellungenDienste() {
    TMainCfgDienste d;
    GeraetDiensteSetzen(FApp, FApp.Geraete, FApp.AktuellesGeraet, d);
    d.PortsVorhanden = SeriellePortsVorhanden;
    d.KonfigurationLesen = [this](const QString& verzeichnis) {
        EinstellungenLesen(FApp, verzeichnis, FApp.AppConst.UserKonfigDatei);
        HilfeDateiSetzen(FApp.HilfeDatei);
    };
    d.KonfigurationSchreiben = [this](const QString& verzeichnis) {
        return EinstellungenSchreiben(FApp, verzeichnis, FApp.AppConst.UserKonfigDatei);
    };
    d.KonfigPfadSpeichern = [this] { return KonfigPfadSpeichern(FApp); };
    d.SpracheLesen = [this](const QString& sprache) {
        SpracheLesen(FApp, sprache);
        // Moves the check mark in the language menu to the entry whose stored name equals the
        // language just read.
        for (QAction* eintrag : FSprachen->actions()) {
            eintrag->setChecked(eintrag->data().toString() == sprache);
        }
    };
    d.HilfeDateiSetzen = [this](const QString& datei) { HilfeDateiSetzen(datei); };
    // Refreshes the main window and the active graph window; other open graph windows are not
    // refreshed here.
    d.HauptfensterAktualisieren = [this] {
        Aktualisieren();
        if (TMDIGraphWin* fenster = AktivesGraphFenster()) {
            fenster->Aktualisieren();
        }
    };
    d.StatusBarSetzen = [this] { StatusBarSetzen(); };
    return d;
}
