// orvan-sim: a simulated instrument on a pseudo-terminal, for tests, demonstrations and
// trying the program without hardware.
#include "TSimGeraet.h"
#include "TSimPty.h"
#include "catalogue/GeraeteKatalog.h"
#include "shell/DatumZeit.h"
#include "shell/Standardausgabe.h"
#include "shell/TShellKontext.h"
#include "shell/TSkriptBenutzer.h"
#include "shell/Uhr.h"
#include "shell/VersionsInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>

namespace {

// Set only by the signal handler and read by TSimGeraet::Laufen through a reference; volatile
// std::sig_atomic_t is the type a handler may write to in standard C++.
volatile std::sig_atomic_t gEnde = 0;

// Handler for SIGTERM, SIGINT and SIGHUP: it only raises the flag, so the simulation, which runs
// until the flag is set, stops by itself instead of being ended inside the handler.
void Signal(int) {
    gEnde = 1;
}

// Prints the reason and the whole usage on standard error and returns 1, the exit code of every
// bad call, so each check can simply write return Aufruf(...).
int Aufruf(const char* grund) {
    std::fprintf(stderr,
                 "orvan-sim: %s\nusage: orvan-sim --home DIR --device NAME --link PATH "
                 "[--data FILE.ome] [--status N] [--clock \"hh:nn:ss dd.mm.yy\"] "
                 "[--fault no-echo|garble|stall|bad-block|cancel|hangup|early-eot:K|noise-eot] "
                 "[--max-seconds N] "
                 "[--dot-ms N] [--clear-ms N]\n",
                 grund);
    return 1;
}

// Parses the options in name and value pairs, loads the device type from the catalogue, reads the
// data file and the clock, then opens the pseudo-terminal and runs the simulation. Returns 0 for
// help or version, 1 for a bad call, 3 when the terminal cannot be opened, and otherwise the
// write-error code or the result of Laufen.
int Lauf(QCoreApplication& qapp) {
    QStringList argumente = qapp.arguments().mid(1);
    QString home, geraet, link, daten, uhr;
    TSimOptionen opt;
    // --help and --version are searched for among all arguments before any pairing, so they win
    // even when they come after other options or stand where a value belongs.
    if (argumente.contains(QStringLiteral("--help"))) {
        std::printf("A simulated data-logging instrument on a pseudo-terminal, for trying out and\n"
                    "testing orvan and orvan-cli without hardware.\n\n"
                    "Usage: orvan-sim --home DIR --device NAME --link PATH [OPTION VALUE]...\n\n"
                    "  --home DIR          program directory whose Config/Geraete.cfg describes "
                    "the device\n"
                    "  --device NAME       device type (a section of Geraete.cfg)\n"
                    "  --link PATH         symbolic link to the pseudo-terminal the program opens\n"
                    "  --data FILE.ome     recorded data the instrument sends when read out\n"
                    "  --status N          device state reported (0-99)\n"
                    "  --clock TEXT        instrument clock \"hh:nn:ss dd.mm.yy\"\n"
                    "  --fault KIND        what goes wrong:\n"
                    "                        no-echo    commands are not echoed, nothing answers\n"
                    "                        garble     every reply arrives as '#' characters\n"
                    "                        stall      the read-out stops after 3 blocks, silent\n"
                    "                        bad-block  block 4 arrives damaged once\n"
                    "                        cancel     the read-out is cancelled after 3 blocks\n"
                    "                        hangup     the line goes away after 3 blocks\n"
                    "                        early-eot:K  the read-out ends (EOT, repeated while\n"
                    "                                   refused) after K blocks, before the file\n"
                    "                                   is whole\n"
                    "                        noise-eot  a 0x04 noise byte on the line between\n"
                    "                                   blocks 3 and 4; the read-out goes on\n"
                    "                      Each clear-memory command is logged on standard error as\n"
                    "                      \"clear memory\", so a test can tell whether it came.\n"
                    "  --max-seconds N     end after N seconds\n"
                    "  --dot-ms N          milliseconds per progress dot\n"
                    "  --clear-ms N        milliseconds the memory clearing takes\n"
                    "  --help              show this help and exit\n"
                    "  --version           show the version and exit\n");
        return 0;
    }
    if (argumente.contains(QStringLiteral("--version"))) {
        std::fputs(VersionsText(QStringLiteral("orvan-sim")).toUtf8().constData(), stdout);
        return 0;
    }
    // Each pass takes two arguments, the option and its value. An option left without a value ends
    // with an error: "--home /x --status" fails on --status.
    while (!argumente.isEmpty()) {
        const QString a = argumente.takeFirst();
        if (argumente.isEmpty()) {
            return Aufruf("option without value");
        }
        const QString w = argumente.takeFirst();
        bool ok = true;
        if (a == u"--home") {
            home = w;
        } else if (a == u"--device") {
            geraet = w;
        } else if (a == u"--link") {
            link = w;
        } else if (a == u"--data") {
            daten = w;
        } else if (a == u"--status") {
            // toInt clears ok on text that is not a number; the range check then limits the value
            // to the two status digits, 0 to 99.
            opt.Status = w.toInt(&ok);
            ok = ok && opt.Status >= 0 && opt.Status <= 99;
        } else if (a == u"--clock") {
            uhr = w;
        } else if (a == u"--fault") {
            opt.Fehler = w;
            static const QStringList arten = {
                QStringLiteral("no-echo"),   QStringLiteral("garble"), QStringLiteral("stall"),
                QStringLiteral("bad-block"), QStringLiteral("cancel"), QStringLiteral("hangup"),
                QStringLiteral("noise-eot")};
            // "early-eot:" is 10 characters long, so mid(10) is the count K. "early-eot:5" gives
            // Fehler "early-eot" and EotNach 5. A bare "early-eot" is not in the list and is
            // refused, and so are "early-eot:" with nothing after it and a negative K.
            if (w.startsWith(u"early-eot:")) {
                opt.Fehler = QStringLiteral("early-eot");
                opt.EotNach = w.mid(10).toInt(&ok);
                ok = ok && opt.EotNach >= 0;
            } else {
                ok = arten.contains(w);
            }
        } else if (a == u"--max-seconds") {
            opt.MaxSekunden = w.toInt(&ok);
        } else if (a == u"--dot-ms") {
            opt.PunktMs = w.toInt(&ok);
        } else if (a == u"--clear-ms") {
            opt.LoeschMs = w.toInt(&ok);
        } else {
            return Aufruf("unknown option");
        }
        if (!ok) {
            return Aufruf("bad value");
        }
    }
    if (home.isEmpty() || geraet.isEmpty() || link.isEmpty()) {
        return Aufruf("--home, --device and --link are required");
    }

    // The instrument's command strings come from the same catalogue the program reads.
    TSkriptBenutzer benutzer;
    TShellKontext app(benutzer);
    // The path is made absolute from the given home directory, so a relative --home is taken from
    // the current directory.
    app.AppConst.PrgKonfigPfad = QDir(home).absolutePath() + QStringLiteral("/Config/");
    if (!GeraetLesen(app, geraet, opt.Geraet)) {
        // When the lookup fails, the messages the catalogue reader showed to the script user are
        // printed first, so the real cause appears before the usage text.
        for (const TNachrichtInhalt& n : benutzer.Gezeigt) {
            std::fprintf(stderr, "orvan-sim: %s\n", n.Text.toLocal8Bit().constData());
        }
        return Aufruf("device type not in Config/Geraete.cfg");
    }
    if (!daten.isEmpty()) {
        QFile f(daten);
        if (!f.open(QIODevice::ReadOnly)) {
            return Aufruf("cannot read --data file");
        }
        // The file is kept as raw bytes. Without --data, Daten stays empty, which the instrument
        // treats as having no measurement in its memory.
        opt.Daten = f.readAll();
    }
    if (!uhr.isEmpty()) {
        // The pattern is fixed; text that does not match gives a value that tests false and is
        // rejected as a bad call.
        const auto wert = DatumZeit::Lesen(uhr, QStringLiteral("hh:nn:ss dd.mm.yy"), Uhr::Jetzt());
        if (!wert) {
            return Aufruf("--clock wants \"hh:nn:ss dd.mm.yy\"");
        }
        opt.Uhr = *wert;
    }

    // The handlers are installed only after every check has passed. SIGPIPE is ignored, so a write
    // to a line whose other end has closed fails with an error instead of ending the process.
    std::signal(SIGTERM, Signal);
    std::signal(SIGINT, Signal);
    std::signal(SIGHUP, Signal);
    std::signal(SIGPIPE, SIG_IGN);

    TSimPty pty;
    QString fehler;
    if (!pty.Oeffnen(link, fehler)) {
        std::fprintf(stderr, "orvan-sim: %s\n", fehler.toLocal8Bit().constData());
        // Exit code 3 keeps a failure to create the terminal or the link apart from a bad call.
        return 3;
    }
    std::printf("orvan-sim: %s -> %s, device %s\n", link.toLocal8Bit().constData(),
                pty.SlaveName().toLocal8Bit().constData(), geraet.toLocal8Bit().constData());
    // The line tells the caller that the link is there; when it cannot be written, nobody
    // learns of the instrument.
    if (!Standardausgabe::AusgabeOk()) {
        // The terminal is closed before leaving, as it is on the normal path after Laufen.
        pty.Schliessen();
        return Standardausgabe::kSchreibfehler;
    }
    TSimGeraet sim(pty, opt);
    const int ergebnis = sim.Laufen(gEnde);
    pty.Schliessen();
    return ergebnis;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication qapp(argc, argv);
    // Every exit code from Lauf, including the help and error cases, goes through
    // Standardausgabe::Abschliessen before main returns.
    return Standardausgabe::Abschliessen(Lauf(qapp));
}
