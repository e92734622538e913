// payload JOB.oor [--now TDATETIME]: the job command and the job figures of a job file.
#include "cli/TCliKontext.h"
#include "measurement/Auftrag.h"
#include "measurement/MessDateiLeser.h"
#include "shell/Meldungen.h"
#include "shell/Uhr.h"

#include <QFileInfo>

namespace {

int Payload(TCliKontext& k, const QStringList& argumente) {
    QStringList rest = argumente;
    const qsizetype jetztPos = rest.indexOf(QStringLiteral("--now"));
    if (jetztPos >= 0 && k.Option(rest, jetztPos, "--now")) {
        bool ok = false;
        const double jetzt = rest.value(jetztPos + 1).toDouble(&ok);
        if (!ok) {
            Fehlerausgabe(QStringLiteral("usage: payload JOB.oor [--now TDATETIME]"));
            return cliAufruf;
        }
        // From here on Uhr::Jetzt returns the fixed value: after "--now 45000.5", AuftragErzeugen
        // and anything else asking the clock get 45000.5.
        Uhr::Stellen([jetzt] { return jetzt; });
        // The option and its value are removed, so "JOB.oor --now 1" leaves exactly the file name
        // for the count below.
        rest.remove(jetztPos, 2);
    }
    if (rest.size() != 1) {
        Fehlerausgabe(QStringLiteral("usage: payload JOB.oor [--now TDATETIME]"));
        return cliAufruf;
    }
    const QString datei = rest.first();
    // As the job dialog: read as a job exactly when the extension is ".oor".
    const bool nurAuftrag = QFileInfo(datei).suffix() == u"oor";
    // The file is read into the application's ArbeitsDatei, not a local record, so AuftragErzeugen
    // and Berechnungen below work on that shared record.
    const TEinleseErgebnis e = MessDateiEinlesen(k.App, datei, nurAuftrag, k.App.ArbeitsDatei);
    // Only Gelesen is accepted. Fehler prints the reader's message, and every other outcome
    // reports a wrong file format through the application.
    if (e.Weg != TEinleseWeg::Gelesen) {
        if (e.Weg == TEinleseWeg::Fehler) {
            Fehlerausgabe(QStringLiteral("error: ") + e.Lesen.Meldung);
        } else {
            k.App.Nachricht(Meldung::FalschesDateiformat, datei);
        }
        return cliAbgelehnt;
    }
    TMessDatei& d = k.App.ArbeitsDatei;
    const TErgebnisWert<QByteArray> auftrag = AuftragErzeugen(d, Uhr::Jetzt());
    if (!auftrag) {
        Fehlerausgabe(QStringLiteral("error: ") + auftrag.Meldung);
        return cliFehler;
    }
    // Each byte of the job command becomes two lowercase hex digits.
    Ausgabe(QString::fromLatin1(auftrag.Wert.toHex()));
    const TErgebnisWert<TBerechnungen> ergebnis = Berechnungen(d, k.App.Texte);
    const TBerechnungen& b = ergebnis.Wert;
    // The memory figure is stored in the application before the result is checked, so it is set
    // even when Berechnungen fails.
    k.App.Speicherbedarf = b.Speicherbedarf;
    if (!ergebnis) {
        Fehlerausgabe(QStringLiteral("error: ") + ergebnis.Meldung);
        return cliFehler;
    }
    Ausgabe(QStringLiteral("Speicherbedarf=%1 Prozent=%2 Farbe=%3 Reihen=%4 Dauer=%5")
                .arg(b.Speicherbedarf)
                .arg(b.Fortschritt)
                .arg(b.Rot ? QStringLiteral("rot") : QStringLiteral("normal"))
                .arg(b.AnzahlReihen)
                .arg(b.Messdauer));
    return cliFertig;
}

const TCliBefehl
    befehl("payload", "payload JOB.oor [--now TDATETIME]", Payload,
           "Reads the job file as the job dialog does and prints the job command for the\n"
           "instrument in hex and the job's figures (memory, duration). --now fixes the time.");

} // namespace
