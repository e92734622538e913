#pragma once

#include "shell/TErgebnis.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>

struct TGeraet;
struct TSprachTexte;

// What an instrument command step (TGeraetSchritte) gets from the run it belongs to: sending
// and waiting on the port, the reply timer, the progress display, failing, asking the user,
// and the read-out. TGeraetLauf gives it; the steps see nothing else of the run, so a test can
// drive them through a fake.
class TLaufDienste {
public:
    virtual ~TLaufDienste() = default;

    // The device type of this run (its commands and waiting time), and the selected one,
    // which keeps the state the status command read.
    virtual const TGeraet& Geraet() const = 0;
    virtual const TGeraet& AktuellesGeraet() const = 0;
    virtual void ZustandMerken(int zustand) = 0;
    virtual const TSprachTexte& Texte() const = 0;

    // Sends `text` character by character with progress; false after a cancel or a failed
    // write.
    virtual bool Senden(const QByteArray& text) = 0;
    // Sends `text`, then waits up to the reply time for `ende`; gives whether it came and what
    // arrived meanwhile. A reply that came stops the reply timer.
    virtual std::pair<bool, QByteArray> SendenUndWarten(const QByteArray& text,
                                                        const QByteArray& ende) = 0;
    // One character, without progress.
    virtual bool ZeichenSenden(char zeichen) = 0;
    // Waits up to the reply time for `text` (letter case ignored); `schleife` lets events in
    // meanwhile.
    virtual bool WartenAuf(const QByteArray& text, bool schleife) = 0;
    // Waits for one of the characters of `zeichen`, letting events in; gives the 1-based index
    // of the one that came, 0 when none came in the reply time. `fortschritt` is a character
    // that only says the instrument is still at work.
    virtual int WartenAufEines(const QByteArray& zeichen, char fortschritt) = 0;
    // The reply timer: stopped once a reply is complete, started over while the instrument
    // says it is still at work.
    virtual void AntwortTimerStoppen() = 0;
    virtual void AntwortTimerNeu() = 0;

    // The display: lines, the gauge and its percentage.
    virtual void Zeile(const QString& text) = 0;
    virtual void Fortschritt(qint64 position) = 0;
    virtual void Maximum(qint64 maximum) = 0;
    virtual qint64 FortschrittWert() const = 0;
    virtual qint64 MaximumWert() const = 0;
    virtual void ProzentAnzeigen(bool an) = 0;

    // The run has failed: silently (the display already says why), or with message `nummer`
    // (none after the user's cancel).
    virtual void Fehlschlagen() = 0;
    virtual void FehlerMelden(int nummer, const QString& text) = 0;
    // The user pressed cancel: nothing more is sent.
    virtual bool Abgebrochen() const = 0;
    // Asks the user (message `nummer`) and gives the button pressed.
    virtual int Fragen(int nummer, const QString& text) = 0;
    // The target of a read-out, chosen by the user; nothing when the user declined.
    virtual std::optional<QString> ZielDateiWaehlen() = 0;

    // Whether the instrument counts as connected (the status bar shows it).
    virtual void OnlineSetzen(bool online) = 0;
    // Runs command `befehl` on the same port, inside this one.
    virtual void BefehlAusfuehren(const QString& befehl, QString& parameter) = 0;

    // The read-out: where the file lands (the data directory, the name part of `ziel`), and
    // starting the transfer after the instrument has confirmed the command.
    virtual void EmpfangZielSetzen(const QString& ziel) = 0;
    virtual void EmpfangStarten() = 0;
    // A read-out inside this run into `datei`: true when the transfer has put every
    // announced byte into its file.
    virtual bool Auslesen(const QString& datei) = 0;
    // The received file read back as the measurement it must be.
    virtual TErgebnis EmpfangPruefen() = 0;
};
