/*
 * Carries out each instrument command of a run by talking to the device only through the
 * TLaufDienste interface of the run. A step encodes its command to bytes, sends it, waits for an
 * echo or a reply ending, and checks the reply. It then writes the outcome to the display and
 * hands a result back in the parameter. When a reply arrives in the wrong form, AntwortFalsch
 * marks the run as failed; when no reply arrives at all, the step only reports failure.
 * AuftragSenden chains several of these steps, and some of them run as nested commands through the
 * run on the same port.
 */
#include "device/TGeraetSchritte.h"

#include "catalogue/TGeraet.h"
#include "device/GeraetAntworten.h"
#include "device/TLaufDienste.h"
#include "shell/Meldungen.h"
#include "shell/TNachrichtInhalt.h"
#include "shell/TSprachTexte.h"
#include "shell/Textkodierung.h"
#include "shell/Uhr.h"

namespace {
// The line ending that closes most replies; steps that use it as the end marker stop reading at
// the first CR LF.
const QByteArray kCrLf("\r\n");
} // namespace

// Every command, parameter and job text passes through here, so the device always receives
// Windows-1252 bytes and never UTF-16 or UTF-8.
QByteArray TGeraetSchritte::Bytes(const QString& text) {
    return Textkodierung::NachWindows1252(text);
}

// Uses separate ifs and no else, so a configured command equal to two fields runs both steps. A
// command that matches none sends nothing and leaves the parameter untouched.
void TGeraetSchritte::Ausfuehren(const QString& befehl, QString& parameter) {
    const TGeraet& g = FLauf.Geraet();
    if (befehl == g.ResetBefehl) {
        GeraetReset();
    }
    if (befehl == g.UhrLesenBefehl) {
        UhrLesen(parameter);
    }
    if (befehl == g.UhrSetzenBefehl) {
        UhrSetzen(parameter);
    }
    if (befehl == g.GeraeteZustandBefehl) {
        GeraeteZustandLesen(parameter);
    }
    if (befehl == g.GeraeteInformationLesenBefehl) {
        GeraeteInformationLesen();
    }
    if (befehl == g.AuftragSendenBefehl) {
        AuftragSenden(parameter);
    }
    if (befehl == g.DatenLesenBefehl) {
        DatenLesen(parameter);
    }
    if (befehl == g.SpeicherTestBefehl) {
        SpeicherTesten();
    }
    if (befehl == g.SpeicherLeerenBefehl) {
        SpeicherLeeren(parameter);
    }
    if (befehl == g.MessungAbbrechenBefehl) {
        MessungAbbrechen();
    }
    if (befehl == u"S077,") {
        RohAustausch(parameter);
    }
}

// The gauge maximum is the length of the command string, so a five-character command gives a gauge
// of 0 of 5.
void TGeraetSchritte::Beginnen(const QString& befehl, const QString& zeile) {
    FLauf.Fortschritt(0);
    FLauf.Maximum(befehl.size());
    FLauf.Zeile(zeile);
}

void TGeraetSchritte::Ergebnis(bool ok) {
    FLauf.Zeile(ok ? FLauf.Texte().BefehlOKText : FLauf.Texte().BefehlFehlerText);
}

void TGeraetSchritte::AntwortFalsch(const QByteArray& antwort) {
    // Printable characters as they came, the others as <hex>, so a line noise shows as what
    // it is.
    QString lesbar;
    // Each byte becomes either itself or a two-digit lower-case hex code: 'A' stays "A", while
    // 0x07 becomes "<07>" and 0xE9 becomes "<e9>".
    for (const char c : antwort) {
        const uchar u = uchar(c);
        lesbar += u >= 0x20 && u < 0x7F ? QString(QChar(u))
                                        : QStringLiteral("<%1>").arg(u, 2, 16, QChar(u'0'));
    }
    const QString text = QStringLiteral("Unerwartete Antwort vom Gerät: \"%1\"").arg(lesbar);
    FLauf.Zeile(text);
    FLauf.FehlerMelden(Meldung::Protokollfehler, text);
}

// The reply is judged by ResetPruefen against the command's echo and the device name. A reply that
// never arrived is not reported here as a wrong answer.
bool TGeraetSchritte::GeraetReset() {
    const QString& befehl = FLauf.Geraet().ResetBefehl;
    Beginnen(befehl, FLauf.Texte().ResetBefehlText);
    const auto [angekommen, antwort] = FLauf.SendenUndWarten(Bytes(befehl), kCrLf);
    const bool ok =
        angekommen && GeraetAntworten::ResetPruefen(antwort, Bytes(befehl), FLauf.Geraet().Name);
    Ergebnis(ok);
    if (angekommen && !ok) {
        AntwortFalsch(antwort);
    }
    return ok;
}

bool TGeraetSchritte::UhrLesen(QString& parameter) {
    const QString& befehl = FLauf.Geraet().UhrLesenBefehl;
    Beginnen(befehl, FLauf.Texte().UhrLesenBefehlText);
    // Set before the exchange, so a failed read hands back "-" rather than whatever the caller
    // passed in.
    parameter = QStringLiteral("-");
    const auto [angekommen, antwort] = FLauf.SendenUndWarten(Bytes(befehl), kCrLf);
    const auto wert = angekommen ? GeraetAntworten::UhrLesen(antwort, Uhr::Jetzt()) : std::nullopt;
    if (wert) {
        parameter = GeraetAntworten::StandardDatumZeit(*wert);
    }
    Ergebnis(wert.has_value());
    if (angekommen && !wert) {
        AntwortFalsch(antwort);
    }
    return wert.has_value();
}

bool TGeraetSchritte::UhrSetzen(QString& parameter) {
    const QString& befehl = FLauf.Geraet().UhrSetzenBefehl;
    Beginnen(befehl, FLauf.Texte().UhrSetzenBefehlText);
    // With no time given, the current time is formatted and sent, and the parameter then tells the
    // caller which time was set.
    if (parameter.isEmpty()) {
        parameter = GeraetAntworten::UhrSetzenText(Uhr::Jetzt());
    }
    // Command and time go out as one string; only the echoed command prefix is checked, not the
    // time that follows it.
    const auto [angekommen, antwort] = FLauf.SendenUndWarten(Bytes(befehl + parameter), kCrLf);
    // The instrument echoes the command before it confirms.
    const bool ok = angekommen && antwort.startsWith(Bytes(befehl));
    Ergebnis(ok);
    if (angekommen && !ok) {
        AntwortFalsch(antwort);
    }
    return ok;
}

bool TGeraetSchritte::GeraeteZustandLesen(QString& parameter) {
    const QString& befehl = FLauf.Geraet().GeraeteZustandBefehl;
    Beginnen(befehl, FLauf.Texte().GeraeteZustandBefehlText);
    const auto [angekommen, antwort] = FLauf.SendenUndWarten(Bytes(befehl), kCrLf);
    const auto zustand =
        angekommen ? GeraetAntworten::ZustandLesen(antwort, Bytes(befehl)) : std::nullopt;
    if (zustand) {
        // The status is stored on the run as well as returned, so later steps and the selected
        // device type see it.
        FLauf.ZustandMerken(*zustand);
        parameter = QString::number(*zustand);
    } else {
        // A failed status read hands back no number, so nobody mistakes it for a status.
        parameter.clear();
    }
    Ergebnis(zustand.has_value());
    if (angekommen && !zustand) {
        AntwortFalsch(antwort);
    }
    return zustand.has_value();
}

void TGeraetSchritte::GeraeteInformationLesen() {
    FLauf.Zeile(QStringLiteral("BefehlGeraeteInformationLesen\r\nnoch nicht fertig"));
}

bool TGeraetSchritte::DatenLesen(const QString& ziel) {
    const QString& befehl = FLauf.Geraet().DatenLesenBefehl;
    Beginnen(befehl, FLauf.Texte().DatenLesenBefehlText);
    // The end marker is the command itself, and the reply must equal it exactly; any extra byte
    // fails the step.
    const auto [angekommen, antwort] = FLauf.SendenUndWarten(Bytes(befehl), Bytes(befehl));
    const bool ok = angekommen && antwort == Bytes(befehl);
    FLauf.OnlineSetzen(ok);
    Ergebnis(ok);
    FLauf.Fortschritt(0);
    FLauf.Maximum(1);
    // The receive target is set even when the echo failed, after the gauge has been reset to 0 of
    // 1 for the transfer.
    FLauf.EmpfangZielSetzen(ziel);
    if (!ok) {
        FLauf.Zeile(FLauf.Texte().ProtokollFehlerText + FLauf.Texte().ProtokollFehlerText1);
        // No data came: the run has failed even when the reply timer could not tell (a
        // waiting time below one tick).
        FLauf.Fehlschlagen();
        return false;
    }
    FLauf.EmpfangStarten();
    FLauf.Zeile(FLauf.Texte().GeraeteEmpfangText);
    return true;
}

bool TGeraetSchritte::SpeicherTesten() {
    const QString& befehl = FLauf.Geraet().SpeicherTestBefehl;
    Beginnen(befehl, FLauf.Texte().SpeicherTestBefehlText);
    // Success here means the "empty" form (command, '-', CR LF) arrived; the step returns true
    // only for an empty memory.
    const auto [leer, antwort] = FLauf.SendenUndWarten(Bytes(befehl), Bytes(befehl) + '-' + kCrLf);
    if (!leer && antwort.startsWith(Bytes(befehl))) {
        // The instrument answered, only not with "empty": that is the answer, not a silent
        // instrument, so the reply timer has nothing to report.
        FLauf.AntwortTimerStoppen();
    }
    FLauf.Zeile(leer ? FLauf.Texte().SpeicherLeerText : FLauf.Texte().SpeicherVollText);
    FLauf.OnlineSetzen(leer);
    return leer;
}

bool TGeraetSchritte::SpeicherLeeren(QString& parameter) {
    const QString& befehl = FLauf.Geraet().SpeicherLeerenBefehl;
    Beginnen(befehl, FLauf.Texte().SpeicherLeerenBefehlText);
    FLauf.ProzentAnzeigen(false);
    FLauf.Senden(Bytes(befehl));
    FLauf.Fortschritt(0);
    FLauf.Maximum(10000);
    bool ok = false;
    while (true) {
        // A cancelled run skips the wait and takes the failure branch with result 0. A result of 1
        // means the device is still working, 2 means cleared, and any other result fails the step.
        const int treffer = FLauf.Abgebrochen() ? 0 : FLauf.WartenAufEines(".^-\r\n", '^');
        qint64 weiter = FLauf.FortschrittWert() + 1;
        // The gauge wraps around and shows activity, not a share: a position of 9999 steps to
        // 10000, which is not below 10000, and so goes back to 0.
        FLauf.Fortschritt(weiter >= FLauf.MaximumWert() ? 0 : weiter);
        if (treffer == 1) {
            FLauf.AntwortTimerNeu(); // the instrument is still at work
            continue;
        }
        if (treffer == 2) {
            FLauf.AntwortTimerStoppen();
            FLauf.Zeile(FLauf.Texte().SpeicherGeloeschtText);
            ok = true;
        } else {
            FLauf.Zeile(FLauf.Texte().BefehlFehlerText);
        }
        break;
    }
    FLauf.Fortschritt(FLauf.MaximumWert());
    FLauf.ProzentAnzeigen(true);
    if (!ok && !FLauf.Abgebrochen()) {
        // A memory that was not cleared is a failed command, whatever came instead.
        FLauf.Fehlschlagen();
    }
    // AuftragSenden reads this text after its nested call and goes on only on "True".
    parameter = ok ? QStringLiteral("True") : QStringLiteral("False");
    return ok;
}

bool TGeraetSchritte::MessungAbbrechen() {
    const QString& befehl = FLauf.Geraet().MessungAbbrechenBefehl;
    Beginnen(befehl, FLauf.Texte().MessungAbbrechenBefehlText);
    // Only the arrival of the echo and CR LF counts; the content of the reply is not checked.
    const bool ok = FLauf.SendenUndWarten(Bytes(befehl), Bytes(befehl) + kCrLf).first;
    Ergebnis(ok);
    return ok;
}

void TGeraetSchritte::RohAustausch(QString& parameter) {
    const auto [angekommen, antwort] =
        FLauf.SendenUndWarten(Bytes(QStringLiteral("S077,") + parameter), kCrLf);
    // The parameter always takes the decoded reply, even when the end marker never came.
    parameter = Textkodierung::AusWindows1252(antwort);
    if (angekommen && !antwort.startsWith("S077,")) {
        AntwortFalsch(antwort);
    }
}

void TGeraetSchritte::AuftragSenden(const QString& auftrag) {
    QString text;
    // A failed status read ends the send-job flow before anything else is asked or sent.
    if (!GeraeteZustandLesen(text)) {
        return;
    }
    const int zustand = text.toInt();
    const QString& name = FLauf.AktuellesGeraet().Name;
    bool speicherLeer = (zustand & GeraetAntworten::ZustandSpeicher) == 0;
    if (zustand & GeraetAntworten::ZustandMessung) {
        if (FLauf.Fragen(Meldung::MessungAbbrechenFragen, name) != mrYes) {
            return;
        }
        QString p;
        // Runs nested through the run. Its result is not checked; the flow goes on to the memory
        // and job questions.
        FLauf.BefehlAusfuehren(FLauf.Geraet().MessungAbbrechenBefehl, p);
    }
    if (!speicherLeer) {
        if (FLauf.Fragen(Meldung::MessungAuslesenFragen, name) == mrYes) {
            // The measurement is to be kept: the memory is cleared only after it is safe in a
            // complete file. Without a target, or when the read-out fails, the run ends here
            // with the measurement still in the instrument.
            auto datei = FLauf.ZielDateiWaehlen();
            if (!datei) {
                FLauf.Zeile(FLauf.Texte().BefehlFehlerText);
                FLauf.Fehlschlagen();
                return;
            }
            if (!FLauf.Auslesen(*datei)) {
                FLauf.Fehlschlagen();
                return;
            }
            // The transfer counted every announced byte; the file must also read back as the
            // measurement it is before the only other copy goes.
            const TErgebnis zurueck = FLauf.EmpfangPruefen();
            if (!zurueck) {
                FLauf.Zeile(FLauf.Texte().BefehlFehlerText);
                FLauf.FehlerMelden(Meldung::MessdateiLesefehler, zurueck.Meldung);
                return;
            }
            // Consumes the line ending that follows the transfer before clearing is offered,
            // looping until it arrives.
            FLauf.WartenAuf(kCrLf, true);
        }
        // Clearing is offered even when the user declined the read-out, so a measurement can be
        // discarded on purpose.
        if (FLauf.Abgebrochen() || FLauf.Fragen(Meldung::GeraetespeicherLoeschen, name) != mrYes) {
            return;
        }
        QString ergebnis;
        FLauf.BefehlAusfuehren(FLauf.Geraet().SpeicherLeerenBefehl, ergebnis);
        if (ergebnis != u"True") {
            return;
        }
        speicherLeer = true;
    }
    if (zustand & GeraetAntworten::ZustandAuftrag) {
        if (FLauf.Abgebrochen() ||
            FLauf.Fragen(Meldung::AuftragUeberschreibenFragen, FLauf.Geraet().Name) != mrYes) {
            return;
        }
        // A memory already cleared above is not cleared a second time.
        if (!speicherLeer) {
            QString ergebnis;
            FLauf.BefehlAusfuehren(FLauf.Geraet().SpeicherLeerenBefehl, ergebnis);
            if (ergebnis != u"True") {
                return;
            }
        }
    }
    if (!FLauf.Abgebrochen()) {
        AuftragUebertragen(auftrag);
    }
}

// The whole job is sent interleaved with echo checks. For job "AB" the order is: A, wait for A,
// '.', B, wait for B, '\r', with the gauge at 1 and then 2 of 2.
bool TGeraetSchritte::AuftragUebertragen(const QString& auftrag) {
    const QByteArray befehl = Bytes(FLauf.Geraet().AuftragSendenBefehl);
    const QByteArray job = Bytes(auftrag);
    FLauf.Zeile(FLauf.Texte().AuftragSendenBefehlText);
    FLauf.Maximum(job.size());
    const auto [angekommen, antwort] = FLauf.SendenUndWarten(befehl, befehl);
    // The command must come back as its exact echo before any job byte is sent.
    if (!angekommen || antwort != befehl) {
        return false;
    }
    bool echoFehlt = false;
    for (qsizetype i = 0; i < job.size(); ++i) {
        if (i > 0) {
            FLauf.ZeichenSenden('.');
        }
        FLauf.ZeichenSenden(job[i]);
        if (!FLauf.WartenAuf(QByteArray(1, job[i]), false)) {
            FLauf.Zeile(FLauf.Texte().ProtokollFehlerText1);
            echoFehlt = true;
            break;
        }
        FLauf.Fortschritt(i + 1);
    }
    // The closing CR is sent even after a missing echo.
    FLauf.ZeichenSenden('\r');
    if (!echoFehlt) {
        FLauf.Zeile(FLauf.Texte().BefehlOKText);
    }
    return !echoFehlt;
}
