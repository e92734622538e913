#pragma once

#include "catalogue/TGeraet.h"
#include "device/TLaufDienste.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <utility>

class TGeraetUmgebung;
class TShellKontext;
class TGeraetAnzeige;
class TSeriellerPort;
class TXModemUebertragung;

// One device command run: opens the port with the line settings of the device, carries out
// the command (the steps are TGeraetSchritte's, which reach the run through TLaufDienste),
// watches the reply time-out and the XMODEM transfer, and closes the port again. With a
// display the run is modal inside it; without, it runs straight through. GeraetBefehl
// (GeraetBefehl.h) is the entry; the class is the run's state and its event handlers.
class TGeraetLauf : public QObject, public TLaufDienste {
    Q_OBJECT
public:
    TGeraetLauf(TShellKontext& app, TGeraetUmgebung& umgebung, TGeraet& aktuell,
                const TGeraet& geraet, bool dialogZeigen, bool autoSchliessen);
    ~TGeraetLauf() override;

    // The whole run; true when neither the reply timer expired nor the transfer failed, and
    // the user did not cancel it.
    bool Ausfuehren(const QString& befehl, QString& parameter);

    // What an interrupted read-out kept (the part file).
    const QString& TeilDatei() const { return FTeilDatei; }

    // What the steps get (TLaufDienste).
    const TGeraet& Geraet() const override { return FLaufGeraet; }
    const TGeraet& AktuellesGeraet() const override { return FAktuellesGeraet; }
    void ZustandMerken(int zustand) override;
    const TSprachTexte& Texte() const override;
    bool Senden(const QByteArray& text) override;
    // Sends `text` character by character, then waits for `ende` without the event loop.
    std::pair<bool, QByteArray> SendenUndWarten(const QByteArray& text,
                                                const QByteArray& ende) override;
    bool ZeichenSenden(char zeichen) override;
    bool WartenAuf(const QByteArray& text, bool schleife) override;
    int WartenAufEines(const QByteArray& zeichen, char fortschritt) override;
    void AntwortTimerStoppen() override { AntwortTimerSetzen(0); }
    void AntwortTimerNeu() override { AntwortTimerSetzen(FWarteTicks); }
    // The display: lines and gauge only while it is shown.
    void Zeile(const QString& text) override;
    void Fortschritt(qint64 position) override;
    void Maximum(qint64 maximum) override;
    qint64 FortschrittWert() const override { return FPosition; }
    qint64 MaximumWert() const override { return FMaximum; }
    void ProzentAnzeigen(bool an) override;
    void Fehlschlagen() override { FLaufFehler = true; }
    // A failure of the run: sets the failure and shows message `nummer`, unless the user has
    // cancelled.
    void FehlerMelden(int nummer, const QString& text) override;
    bool Abgebrochen() const override { return FAbgebrochen; }
    int Fragen(int nummer, const QString& text) override;
    std::optional<QString> ZielDateiWaehlen() override;
    void OnlineSetzen(bool online) override;
    // Runs the steps of `befehl` (nested by the send-job step).
    void BefehlAusfuehren(const QString& befehl, QString& parameter) override;
    void EmpfangZielSetzen(const QString& ziel) override;
    void EmpfangStarten() override;
    bool Auslesen(const QString& datei) override;
    TErgebnis EmpfangPruefen() override;

private:
    // Name of the port as the configuration gives it (or --port).
    QString PortName() const;
    bool PortOeffnen();
    void PortEinstellen();
    bool UebertragungLaeuft() const;
    void AntwortTimerStarten();
    void AntwortTimerSetzen(int ticks); // 0 stops it
    void VerbindungBeenden();
    void SchliessenAnfordern();
    void Abbrechen();

    void POnWaitChar(char zeichen);
    void POnTriggerAvail();
    void POnTimerTrigger(quint16 handle);
    void PProtocolStatus(int option);
    void PProtocolFinish(int code);
    void PProtocolError(int code);

    TShellKontext& FApp;
    TGeraetUmgebung& FUmgebung;
    TGeraet& FAktuellesGeraet; // the selected device type: the status read lands here
    const TGeraet FLaufGeraet;
    const bool FDialogZeigen;
    const bool FAutoSchliessen;
    bool FLaufFehler = false;
    int FWarteTicks = 0;
    QByteArray FEmpfangstext;
    qint32 FDatenAnzahl = 0;
    bool FAnzahlErkannt = false;
    bool FAbgebrochen = false; // the user pressed cancel: nothing more is sent
    // What an interrupted read-out kept, and whether the last read-out of this run finished
    // with every byte in its file.
    QString FTeilDatei;
    bool FEmpfangFertig = false;

    std::unique_ptr<TSeriellerPort> FPort;
    std::unique_ptr<TXModemUebertragung> FProtokoll;
    std::unique_ptr<TGeraetAnzeige> FAnzeige;
    quint16 FTimer = 0;
    bool FTimerDa = false;
    bool FPortBereit = false;
    bool FAnzahlVerworfen = false;
    bool FFehlerGemeldet = false;
    bool FBeendenLaeuft = false;
    int FTiefe = 0;
    bool FSchliessenAngefordert = false;
    qint64 FPosition = 0;
    qint64 FMaximum = 100;
};
