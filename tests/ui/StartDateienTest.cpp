// The real program started with files on its command line ("orvan FILE...", as the desktop's
// file associations start it): its start-up check (ORVAN_STARTPROBE) writes the graph windows
// it opened and the messages it gave, then ends.
#include "UiTestHilfen.h"

#include "graph/GraphDatei.h"
#include "graph/SchwereGraphen.h"
#include "measurement/MessDateiSchreiber.h"
#include "measurement/MessTestHilfen.h"

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Outcome of one start of the program. Ergebnis stays -1 when the program did not end within 60 s,
// is -2 when it did not exit normally, and otherwise holds its exit code.
struct TStart {
    int Ergebnis = -1;
    QStringList Fenster; // "curves<TAB>title" of each graph window, in order
    QString Nachrichten; // standard error
};

// Runs the built program with the given files as arguments. ORVAN_HOME points it at the test's own
// directory, the probe variable makes it report and end, and the offscreen platform lets it run
// without a display. It waits up to 60 s.
TStart Starten(const TUiProgramm& p, const QStringList& dateien) {
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("ORVAN_HOME"), p.Pfad());
    umgebung.insert(QStringLiteral("ORVAN_STARTPROBE"), QStringLiteral("1"));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(ORVAN_BIN_DIR "/orvan"), dateien);
    TStart s;
    // On a timeout the process is killed and waited for again, so it has ended before the QProcess
    // goes out of scope; Ergebnis stays -1, so the caller's check for 0 fails and shows the
    // message set here.
    if (!prozess.waitForFinished(60000)) {
        prozess.kill();
        prozess.waitForFinished();
        s.Nachrichten = QStringLiteral("orvan did not end");
        return s;
    }
    // -2 sets a crash apart from any exit code the program could return.
    s.Ergebnis = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -2;
    for (const QString& zeile :
         QString::fromUtf8(prozess.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        // Only lines with the "window" prefix count, and mid(7) drops the six letters and the tab:
        // "window\t2\tzwei.ogr" becomes "2\tzwei.ogr".
        if (zeile.startsWith(QStringLiteral("window\t"))) {
            s.Fenster << zeile.mid(7);
        }
    }
    s.Nachrichten = QString::fromUtf8(prozess.readAllStandardError());
    return s;
}

} // namespace

TEST(StartDateien, EachKindOfFileOnTheCommandLineIsOpenedAsADropWould) {
    TUiProgramm p;
    TDiagramm d;
    d.Titel = QStringLiteral("Gespeichert");
    d.Kurven = {GraphTestDaten::Kurve(QStringLiteral("A"), {0, 1}, {1, 2}),
                GraphTestDaten::Kurve(QStringLiteral("B"), {0, 1}, {3, 4})};
    const QString graph = p.Pfad(QStringLiteral("Daten/zwei.ogr"));
    // Two curves in the saved graph, so its window is expected as "2\tzwei.ogr".
    ASSERT_TRUE(GraphDatei::GraphDateiSchreiben(graph, d));
    // The sample measurements of the README, made by the project's own generator.
    ASSERT_EQ(QProcess::execute(QStringLiteral("python3"),
                                {QStringLiteral(ORVAN_SOURCE_DIR "/scripts/beispieldaten-erzeugen"),
                                 p.Pfad(QStringLiteral("Daten"))}),
              0);
    const QString messung = p.Pfad(QStringLiteral("Daten/Klimaschrank.ome"));
    // The measurement case expects a window of four curves, so the generator must have written
    // this file.
    ASSERT_TRUE(QFileInfo::exists(messung));
    // Plain text under a name that is none of the graph, measurement or job kinds; the refusal
    // case expects it to open no window.
    const QString text = p.Pfad(QStringLiteral("Daten/notiz.doc"));
    QFile notiz(text);
    ASSERT_TRUE(notiz.open(QIODevice::WriteOnly));
    notiz.write("keine Kurven\n");
    notiz.close();
    // Never created, so opening it must give message 28 naming this path.
    const QString fehlt = p.Pfad(QStringLiteral("Daten/fehlt.ogr"));
    const QString auftrag = p.Pfad(QStringLiteral("Daten/auftrag.oor"));
    TMessDatei job = BeispielAuftrag();
    job.Name = QStringLiteral("VL-4 Kompakt");
    ASSERT_TRUE(MessDateiSchreiben(auftrag, true, job));

    struct TFall {
        const char* Name;
        QStringList Dateien;
        QStringList Fenster; // a title "*" stands for any
        QString Nachricht;   // a line of standard error starts with it; empty: no message 0/28
    } const faelle[] = {
        {"graph file in a window of its own", {graph}, {QStringLiteral("2\tzwei.ogr")}, {}},
        {"measurement file into a new graph", {messung}, {QStringLiteral("4\t*")}, {}},
        {"job file into a new graph", {auftrag}, {QStringLiteral("1\t*")}, {}},
        {"any other file is refused as the open command refuses it",
         {text},
         {},
         QStringLiteral("message 0: (0) Allgemeiner Hinweis / Warnung / Fehler!\\r") + text +
             QStringLiteral("\\rist keine Graph-, Mess- oder Auftragsdatei.")},
        {"missing file", {fehlt}, {}, QStringLiteral("message 28: ")},
        {"several, in the given order",
         {fehlt, messung, graph},
         {QStringLiteral("4\t*"), QStringLiteral("2\tzwei.ogr")},
         QStringLiteral("message 28: ")},
        {"no file", {}, {}, {}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        const TStart s = Starten(p, f.Dateien);
        // Refused or missing files give messages but must not change the exit code.
        EXPECT_EQ(s.Ergebnis, 0) << s.Nachrichten.toStdString();
        // The window count is asserted before the windows are indexed, so a mismatch cannot read
        // past the list.
        ASSERT_EQ(s.Fenster.size(), f.Fenster.size()) << s.Fenster.join(u'|').toStdString() << "\n"
                                                      << s.Nachrichten.toStdString();
        for (qsizetype i = 0; i < f.Fenster.size(); ++i) {
            // "4\t*" splits into "4" and "*". The curve count must match exactly, while the title
            // is only checked for containing the expected text.
            const QStringList erwartet = f.Fenster[i].split(u'\t');
            const QStringList gezeigt = s.Fenster[i].split(u'\t');
            ASSERT_EQ(gezeigt.size(), 2) << s.Fenster[i].toStdString();
            EXPECT_EQ(gezeigt[0], erwartet[0]) << s.Fenster[i].toStdString();
            if (erwartet[1] != u"*") {
                EXPECT_TRUE(gezeigt[1].contains(erwartet[1])) << s.Fenster[i].toStdString();
            }
        }
        const QStringList zeilen = s.Nachrichten.split(u'\n');
        // True when any line of standard error starts with the given text.
        const auto gegeben = [&](const QString& anfang) {
            return std::any_of(zeilen.begin(), zeilen.end(),
                               [&](const QString& z) { return z.startsWith(anfang); });
        };
        // An empty expectation only rules out messages 0 and 28; other output on standard error is
        // allowed.
        if (f.Nachricht.isEmpty()) {
            EXPECT_FALSE(gegeben(QStringLiteral("message 0: "))) << s.Nachrichten.toStdString();
            EXPECT_FALSE(gegeben(QStringLiteral("message 28: "))) << s.Nachrichten.toStdString();
        } else {
            EXPECT_TRUE(gegeben(f.Nachricht)) << s.Nachrichten.toStdString();
        }
        // For the missing-file cases the message must also name the missing path.
        if (f.Nachricht.startsWith(QStringLiteral("message 28: "))) {
            EXPECT_TRUE(s.Nachrichten.contains(fehlt)) << s.Nachrichten.toStdString();
        }
    }
}

// Graph files that once took minutes to open are opened in a window within a generous bound
// (the real figures are in bench/render_hostile), with every curve in the document.
TEST(StartDateien, HostileGraphFilesOpenWithinAGenerousBound) {
    TUiProgramm p;
    for (const SchwereGraphen::TFall& f : SchwereGraphen::Faelle()) {
        SCOPED_TRACE(f.Name);
        // Each case overwrites the same file, so the title check at the end holds for every case.
        const QString graph = p.Pfad(QStringLiteral("Daten/schwer.ogr"));
        ASSERT_TRUE(GraphDatei::GraphDateiSchreiben(graph, f.Graph));
        // The time includes starting and ending the process, not only the open.
        QElapsedTimer uhr;
        uhr.start();
        const TStart s = Starten(p, {graph});
        // 30 s is below the 60 s after which Starten kills the program, so a slow open fails here
        // with a measured time rather than as a program that did not end.
        EXPECT_LT(uhr.elapsed(), 30000);
        EXPECT_EQ(s.Ergebnis, 0) << s.Nachrichten.toStdString();
        ASSERT_EQ(s.Fenster.size(), 1) << s.Nachrichten.toStdString();
        // The window's curve count must equal the document's: a graph of 5 curves must give a line
        // starting "5\t".
        EXPECT_TRUE(s.Fenster[0].startsWith(QStringLiteral("%1\t").arg(f.Graph.Kurven.size())))
            << s.Fenster[0].toStdString();
        EXPECT_TRUE(s.Fenster[0].endsWith(QStringLiteral("schwer.ogr")))
            << s.Fenster[0].toStdString();
    }
}
