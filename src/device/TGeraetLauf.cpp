#include "device/TGeraetLauf.h"

#include "device/GeraetAntworten.h"
#include "device/TGeraetAnzeige.h"
#include "device/TGeraetSchritte.h"
#include "device/TGeraetUmgebung.h"
#include "device/TSeriellerPort.h"
#include "device/TXModemUebertragung.h"
#include "measurement/MessDateiLeser.h"
#include "shell/DateiDialoge.h"
#include "shell/Konfiguration.h"
#include "shell/Meldungen.h"
#include "shell/TBenutzer.h"
#include "shell/TIniDatei.h"
#include "shell/TShellKontext.h"

#include <QCoreApplication>
#include <QFileInfo>

TGeraetLauf::TGeraetLauf(TShellKontext& app, TGeraetUmgebung& umgebung, TGeraet& aktuell,
                         const TGeraet& geraet, bool dialogZeigen, bool autoSchliessen)
    : FApp(app), FUmgebung(umgebung), FAktuellesGeraet(aktuell), FLaufGeraet(geraet),
      FDialogZeigen(dialogZeigen), FAutoSchliessen(autoSchliessen) {}

TGeraetLauf::~TGeraetLauf() {
    // The transfer is bound to the port: it goes first.
    FProtokoll.reset();
    FPort.reset();
}

QString TGeraetLauf::PortName() const {
    if (!FUmgebung.PortGeraet.isEmpty()) {
        return FUmgebung.PortGeraet;
    }
    // Port N is key "ComN" of section "Hardware"; without it the N-th serial port.
    return PortGeraet(FApp.AppConst, FApp.AppConst.SeriellePortNr);
}

bool TGeraetLauf::Ausfuehren(const QString& befehl, QString& parameter) {
    FLaufFehler = false;
    FAnzahlErkannt = false;
    FWarteTicks = GeraetAntworten::WarteTicks(FLaufGeraet.Wartezeit);

    if (!FUmgebung.PortErzeugen) {
        FApp.Nachricht(Meldung::SchnittstelleBesetzt,
                       QString::number(FApp.AppConst.SeriellePortNr));
        return false;
    }
    FPort = FUmgebung.PortErzeugen();
    FPort->BeiWarteZeichen = [this](char c) { POnWaitChar(c); };
    connect(FPort.get(), &TSeriellerPort::DatenVorhanden, this, &TGeraetLauf::POnTriggerAvail);
    connect(FPort.get(), &TSeriellerPort::TimerAbgelaufen, this, &TGeraetLauf::POnTimerTrigger);
    FProtokoll = std::make_unique<TXModemUebertragung>(*FPort);
    // The instrument gets its own waiting time to start each block, at least a second.
    FProtokoll->ZeitenSetzen(std::max(FLaufGeraet.Wartezeit, 1000), 1000);
    connect(FProtokoll.get(), &TXModemUebertragung::Status, this, &TGeraetLauf::PProtocolStatus);
    connect(FProtokoll.get(), &TXModemUebertragung::Fertig, this, &TGeraetLauf::PProtocolFinish);
    connect(FProtokoll.get(), &TXModemUebertragung::Fehler, this, &TGeraetLauf::PProtocolError);
    FPort->Protokoll().Einschalten(FApp.AppConst.LogFile, 32760);

    if (!PortOeffnen()) {
        // Nothing can reach the instrument: the run ends here instead of failing on every
        // send that follows.
        return false;
    }
    PortEinstellen();

    if (FDialogZeigen && FUmgebung.AnzeigeErzeugen) {
        FAnzeige = FUmgebung.AnzeigeErzeugen();
    }
    if (FAnzeige) {
        // The dialog works on a copy of the parameter; the caller's stays as it was.
        QString kopie = parameter;
        FAnzeige->Ausfuehren([this, befehl, &kopie] { BefehlAusfuehren(befehl, kopie); },
                             [this] { Abbrechen(); });
        // Closed by the close box: the connection still has to end.
        VerbindungBeenden();
        FAnzeige.reset();
    } else {
        BefehlAusfuehren(befehl, parameter);
        // A transfer started without a display runs to its end before the port closes.
        while (UebertragungLaeuft()) {
            FPort->Pause(50);
        }
        VerbindungBeenden();
    }
    return !FLaufFehler && !FAbgebrochen;
}

bool TGeraetLauf::PortOeffnen() {
    TPortEinstellungen e;
    e.Name = PortName();
    e.Baud = FLaufGeraet.Baud;
    e.DatenBits = FLaufGeraet.DatenBits;
    e.StopBits = FLaufGeraet.StopBits;
    e.Parity = FLaufGeraet.Parity;
    if (!FPort->Oeffnen(e)) {
        // A device that is not there (unplugged, or the other side of a pseudo-terminal has
        // ended) is no busy port: message 18 only for one that exists.
        if (FPort->GibtEsNicht() || (e.Name.contains(u'/') && !QFileInfo::exists(e.Name))) {
            FApp.Nachricht(
                Meldung::Allgemein,
                FApp.Texte.SchnittstelleFehltText +
                    QStringLiteral("%1 (%2)").arg(FApp.AppConst.SeriellePortNr).arg(e.Name));
        } else {
            FApp.Nachricht(Meldung::SchnittstelleBesetzt,
                           QStringLiteral("%1 (%2)").arg(FApp.AppConst.SeriellePortNr).arg(e.Name));
        }
        return false;
    }
    FPortBereit = true;
    return true;
}

void TGeraetLauf::PortEinstellen() {
    FPort->AlleTriggerEntfernen();
    FTimerDa = false;
    if (FApp.AppConst.LogFile) {
        FPort->Protokoll().Einschalten(true, 10000);
    }
}

bool TGeraetLauf::UebertragungLaeuft() const {
    return FProtokoll && FProtokoll->Laeuft();
}

void TGeraetLauf::BefehlAusfuehren(const QString& befehl, QString& parameter) {
    ++FTiefe;
    OnlineSetzen(true);
    if (FAnzeige) {
        FAnzeige->Neuzeichnen();
    }
    AntwortTimerStarten();
    TGeraetSchritte(*this).Ausfuehren(befehl, parameter);
    // A transfer still running keeps the line busy: online until the connection ends.
    if (!UebertragungLaeuft()) {
        OnlineSetzen(false);
    }
    if (FAnzeige && FAutoSchliessen && !UebertragungLaeuft()) {
        VerbindungBeenden();
        SchliessenAnfordern();
    }
    --FTiefe;
    if (FTiefe == 0 && FSchliessenAngefordert && FAnzeige) {
        FAnzeige->Beenden(FLaufFehler && !FAbgebrochen);
    }
}

bool TGeraetLauf::Senden(const QByteArray& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (FAbgebrochen || !FPort->ZeichenSenden(text[i])) {
            return false;
        }
        Fortschritt(i + 1);
    }
    return true;
}

bool TGeraetLauf::ZeichenSenden(char zeichen) {
    return FPort->ZeichenSenden(zeichen);
}

bool TGeraetLauf::WartenAuf(const QByteArray& text, bool schleife) {
    return FPort->WartenAuf(text, FWarteTicks, schleife, true);
}

int TGeraetLauf::WartenAufEines(const QByteArray& zeichen, char fortschritt) {
    return FPort->WartenAufEines(zeichen, FWarteTicks, true, true, fortschritt);
}

std::pair<bool, QByteArray> TGeraetLauf::SendenUndWarten(const QByteArray& text,
                                                         const QByteArray& ende) {
    FEmpfangstext.clear();
    if (!Senden(text)) {
        return {false, {}};
    }
    const bool angekommen = FPort->WartenAuf(ende, FWarteTicks, false, true);
    if (angekommen) {
        AntwortTimerSetzen(0);
    }
    return {angekommen, FEmpfangstext};
}

void TGeraetLauf::AntwortTimerStarten() {
    if (!FPort->IstOffen()) {
        return;
    }
    FTimer = FPort->TimerHinzufuegen();
    FTimerDa = true;
    FPort->TimerSetzen(FTimer, FWarteTicks);
}

void TGeraetLauf::AntwortTimerSetzen(int ticks) {
    if (FTimerDa) {
        FPort->TimerSetzen(FTimer, ticks);
    }
}

void TGeraetLauf::Zeile(const QString& text) {
    if (FAnzeige) {
        FAnzeige->Zeile(text);
    }
}

void TGeraetLauf::Fortschritt(qint64 position) {
    FPosition = position;
    if (FAnzeige) {
        FAnzeige->Fortschritt(FPosition, FMaximum);
    }
}

void TGeraetLauf::Maximum(qint64 maximum) {
    FMaximum = maximum;
    if (FAnzeige) {
        FAnzeige->Fortschritt(FPosition, FMaximum);
    }
}

void TGeraetLauf::ProzentAnzeigen(bool an) {
    if (FAnzeige) {
        FAnzeige->ProzentAnzeigen(an);
    }
}

void TGeraetLauf::OnlineSetzen(bool online) {
    FUmgebung.OnlineSetzen(online);
}

void TGeraetLauf::ZustandMerken(int zustand) {
    FAktuellesGeraet.Zustand = zustand;
}

const TSprachTexte& TGeraetLauf::Texte() const {
    return FApp.Texte;
}

int TGeraetLauf::Fragen(int nummer, const QString& text) {
    return FApp.Nachricht(nummer, text);
}

std::optional<QString> TGeraetLauf::ZielDateiWaehlen() {
    // The same target dialog as the main window's reading commands.
    return FApp.Benutzer->DateiOeffnen(MessDateiZielDialog(FApp));
}

void TGeraetLauf::EmpfangZielSetzen(const QString& ziel) {
    // Whatever directory was chosen, the file is received into the data directory.
    FProtokoll->ZielSetzen(FApp.AppConst.DatenPfad, ziel);
}

void TGeraetLauf::EmpfangStarten() {
    FAnzahlErkannt = false;
    FEmpfangstext.clear();
    FPort->EingangLeeren();
    FProtokoll->Starten();
}

bool TGeraetLauf::Auslesen(const QString& datei) {
    FEmpfangFertig = false;
    QString parameter = datei;
    BefehlAusfuehren(FLaufGeraet.DatenLesenBefehl, parameter);
    while (UebertragungLaeuft()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return FEmpfangFertig;
}

TErgebnis TGeraetLauf::EmpfangPruefen() {
    return MessDateiGanz(FProtokoll->ZielPfad(), FApp.AppConst.GeraeteListe);
}

void TGeraetLauf::VerbindungBeenden() {
    // The pause below lets events in; one of them may want to end the connection too.
    if (!FPort || FBeendenLaeuft) {
        return;
    }
    FBeendenLaeuft = true;
    if (FProtokoll) {
        FProtokoll->Abbrechen();
    }
    if (FPort->IstOffen()) {
        if (FApp.AppConst.LogFile) {
            const TErgebnis e = FPort->Protokoll().Schreiben(
                FApp.AppConst.PrgKonfigPfad + QStringLiteral("ComTrace.trc"),
                FApp.AppConst.PrgKonfigPfad + QStringLiteral("ComLog.log"));
            if (!e) {
                // The trace was asked for: losing it is a failure the user hears of.
                FLaufFehler = true;
                FApp.Nachricht(Meldung::DateiNichtAnlegbar, e.Meldung);
            }
        } else {
            FPort->Protokoll().Einschalten(false);
        }
        // The instrument and the trace get a moment to finish.
        FPort->Pause(1000);
        FPort->Schliessen();
    }
    FBeendenLaeuft = false;
    OnlineSetzen(false);
}

void TGeraetLauf::SchliessenAnfordern() {
    // The display closes once the outermost command has returned; a nested command (the
    // read inside the send-job flow) must not take the dialog away from under it.
    FSchliessenAngefordert = true;
    if (FTiefe == 0 && FAnzeige) {
        FAnzeige->Beenden(FLaufFehler && !FAbgebrochen);
    }
}

void TGeraetLauf::Abbrechen() {
    FAbgebrochen = true;
    VerbindungBeenden();
    SchliessenAnfordern();
}

void TGeraetLauf::POnWaitChar(char zeichen) {
    FEmpfangstext += zeichen;
}

void TGeraetLauf::POnTriggerAvail() {
    if (!UebertragungLaeuft() || FAnzahlErkannt || FAnzahlVerworfen) {
        return;
    }
    FEmpfangstext += FPort->Ansehen(128);
    if (FEmpfangstext.size() < 7) {
        return;
    }
    const auto anzahl = GeraetAntworten::DatenAnzahl(FEmpfangstext);
    if (!anzahl) {
        // A count of 2^31 or more is no count: it is not taken, and not looked for again.
        FAnzahlVerworfen = true;
        return;
    }
    FDatenAnzahl = *anzahl;
    Zeile(FApp.Texte.DatenAnzahlText + QString::number(FDatenAnzahl));
    Maximum(FDatenAnzahl);
    FAnzahlErkannt = true;
}

void TGeraetLauf::FehlerMelden(int nummer, const QString& text) {
    FLaufFehler = true;
    // After the user's cancel, what breaks off is the cancel's doing: no error box for it.
    if (!FAbgebrochen) {
        FApp.Nachricht(nummer, text);
    }
}

void TGeraetLauf::POnTimerTrigger(quint16) {
    if (FProtokoll) {
        FProtokoll->Abbrechen();
    }
    FehlerMelden(Meldung::GeraetAntwortetNicht, QString::number(FLaufGeraet.Wartezeit));
    Zeile(FApp.Texte.WarteZeitText);
}

void TGeraetLauf::PProtocolStatus(int option) {
    if (option == 1) {
        FFehlerGemeldet = false;
        FAnzahlVerworfen = false;
        Fortschritt(0);
    } else {
        Fortschritt(FProtokoll->Uebertragen());
    }
}

void TGeraetLauf::PProtocolFinish(int code) {
    FEmpfangFertig = code == 0;
    if (code != 0) {
        FTeilDatei = FProtokoll->TeilDatei();
        PProtocolError(code);
    } else {
        Maximum(1);
        Fortschritt(1);
        Zeile(FApp.Texte.GeraeteEmpfangEndeText);
    }
    if (FAnzeige && FAutoSchliessen && !UebertragungLaeuft()) {
        VerbindungBeenden();
        SchliessenAnfordern();
    }
}

void TGeraetLauf::PProtocolError(int code) {
    FLaufFehler = true;
    if (FFehlerGemeldet) {
        return; // the finish event repeats the error that was just reported
    }
    FFehlerGemeldet = true;
    QString text = TXModemUebertragung::FehlerText(qint16(code));
    if (!FProtokoll->SchreibFehler().isEmpty()) {
        text += QStringLiteral(": ") + FProtokoll->SchreibFehler();
    }
    Zeile(FApp.Texte.ProtokollFehlerText + QStringLiteral(" ") + text);
    FehlerMelden(Meldung::Protokollfehler, text);
}
