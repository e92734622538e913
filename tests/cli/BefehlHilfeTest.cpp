// "COMMAND --help" for every command of orvan-cli: the usage and what the command does on
// standard output, exit 0, and nothing done: the program directory stays empty (not even
// the start-up's configuration files appear) and the port, a device that does not exist,
// is never asked for (any attempt would fail the run). "--help" after "--" is a name. The
// same help sent into /dev/full fails.
#include "CliLauf.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString Arg(const char* a) {
    return QString::fromUtf8(a);
}

// The commands as orvan-cli --help lists them: "  NAME ARGS..." after "Commands".
QStringList Befehle() {
    TCliHeim h;
    const TCliLauf r = h.Lauf({Arg("--help")});
    QStringList namen;
    bool liste = false;
    for (const QString& zeile : r.Ausgabe.split(u'\n')) {
        if (zeile.startsWith(Arg("Commands"))) {
            liste = true;
        } else if (liste && zeile.startsWith(Arg("  "))) {
            namen << zeile.trimmed().section(u' ', 0, 0);
        }
    }
    return namen;
}

// Every entry below the directory, with its size and time: what "changes nothing" compares.
QStringList Bestand(const QString& verzeichnis) {
    QStringList liste;
    QDir d(verzeichnis);
    for (const QFileInfo& i :
         d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)) {
        liste << i.fileName() + u' ' + QString::number(i.isDir() ? 0 : i.size());
        if (i.isDir()) {
            for (const QString& unten : Bestand(i.filePath())) {
                liste << i.fileName() + u'/' + unten;
            }
        }
    }
    return liste;
}

TEST(BefehlHilfe, EveryCommandPrintsItsUsageAndDoesNothing) {
    const QStringList befehle = Befehle();
    // The list is the program's own; these must be among them.
    for (const char* n : {"read", "send-job", "clear", "dump", "graph", "export", "eval", "raw"}) {
        EXPECT_TRUE(befehle.contains(Arg(n))) << n;
    }
    for (const QString& befehl : befehle) {
        SCOPED_TRACE(befehl.toStdString());
        TCliHeim h;
        const TCliLauf r = h.Lauf({Arg("--port"), h.Pfad(Arg("kein-port")), Arg("--yes"), befehl,
                                   Arg("--help")},
                                  10000, h.Pfad());
        EXPECT_EQ(r.Ergebnis, 0) << r.Fehler.toStdString();
        EXPECT_TRUE(r.Ausgabe.startsWith(Arg("usage: orvan-cli "))) << r.Ausgabe.toStdString();
        EXPECT_TRUE(r.Ausgabe.contains(QRegularExpression(
            Arg("\\] ") + QRegularExpression::escape(befehl) + Arg("( |\\n)"))))
            << r.Ausgabe.toStdString();
        // What it does, in words, below the usage line.
        EXPECT_GE(r.Ausgabe.split(u'\n', Qt::SkipEmptyParts).size(), 2) << r.Ausgabe.toStdString();
        EXPECT_TRUE(r.Fehler.isEmpty()) << r.Fehler.toStdString();
        EXPECT_EQ(Bestand(h.Pfad()), QStringList()) << "the program directory stays untouched";
    }
}

TEST(BefehlHilfe, HelpAmongOtherArgumentsStillOnlyHelps) {
    TCliHeim h;
    QDir().mkpath(h.Pfad(Arg("Daten")));
    const TCliLauf r = h.Lauf({Arg("--port"), h.Pfad(Arg("kein-port")), Arg("--yes"),
                               Arg("read"), Arg("r.ome"), Arg("--help")},
                              10000);
    EXPECT_EQ(r.Ergebnis, 0) << r.Fehler.toStdString();
    EXPECT_TRUE(r.Ausgabe.contains(Arg("read OUT.ome")));
    EXPECT_EQ(Bestand(h.Pfad()), QStringList{Arg("Daten 0")});
}

TEST(BefehlHilfe, AfterTheDoubleDashHelpIsAName) {
    TCliHeim h;
    // dump takes it for a file name and says that there is no such file.
    const TCliLauf r = h.Lauf({Arg("dump"), Arg("--"), Arg("--help")}, 10000, h.Pfad());
    EXPECT_EQ(r.Ergebnis, 2) << r.Fehler.toStdString();
    EXPECT_TRUE(r.Fehler.contains(Arg("\"--help\" gibt es nicht"))) << r.Fehler.toStdString();
    EXPECT_FALSE(r.Ausgabe.contains(Arg("usage:")));
}

TEST(BefehlHilfe, HelpIntoAFullDeviceFails) {
    for (const QString& befehl : Befehle()) {
        SCOPED_TRACE(befehl.toStdString());
        TCliHeim h;
        QProcess p;
        p.setStandardOutputFile(Arg("/dev/full"));
        p.start(Arg(ORVAN_BIN_DIR "/orvan-cli"), {Arg("--home"), h.Pfad(), befehl, Arg("--help")});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 3);
        EXPECT_TRUE(p.readAllStandardError().contains(
            "error: writing to standard output failed: No space left on device"));
    }
}

} // namespace
