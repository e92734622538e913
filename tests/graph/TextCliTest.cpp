// orvan-cli graph with CSV and text files, end to end: the choices on the command line, the
// exit statuses, and the program's own export going round through the command line.
#include "GelieferteDateien.h"
#include "graph/GraphDatei.h"
#include "shell/DatumZeit.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Fixture for end-to-end runs of the built orvan-cli. Each test gets a fresh temporary directory
// as home. Input files are written into it, the program runs with --home pointing there, and the
// graph files it writes are read back with the graph reader. All of this goes away with the
// fixture.
class TextCliTest : public ::testing::Test {
protected:
    // ASSERT inside SetUp ends the test before its body if the shipped files cannot be copied,
    // since every run below expects its configuration under Config in this home.
    void SetUp() override { ASSERT_TRUE(GelieferteDateien::Kopieren(Pfad("Config"))); }

    QString Pfad(const QString& relativ) const { return Home.path() + u'/' + relativ; }

    // Writes the bytes unchanged, so encodings, decimal commas and CRLF reach the program exactly
    // as given. The QFile is closed when it goes out of scope at the return, so the content is on
    // disk before the program reads it.
    QString Datei(const QString& name, const QByteArray& inhalt) const {
        QFile f(Pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    }

    // Code stays -1 unless the process reports one; Fehler holds standard error decoded as UTF-8,
    // used for messages and failure output.
    struct TLauf {
        int Code = -1;
        QString Fehler;
    };
    // Every run gets "--home" and the temporary path before the caller's arguments. A run that
    // outlasts 30 seconds fails the expectation, but its exit code and error text are still read.
    TLauf Cli(const QStringList& argumente) const {
        QProcess p;
        p.start(QStringLiteral(ORVAN_BIN_DIR "/orvan-cli"),
                QStringList{"--home", Home.path()} + argumente);
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }

    // On a read failure the expectation fails and an empty diagram comes back, so the size checks
    // that follow fail rather than index out of range.
    TDiagramm Graph(const QString& pfad) const {
        TDiagramm d;
        EXPECT_TRUE(GraphDatei::GraphDateiLesen(pfad, d)) << pfad.toStdString();
        return d;
    }

    QTemporaryDir Home;
};

// German form: semicolons, decimal comma and thousands point, so "1.013,25" must read as 1013.25.
// Two columns after the time give two curves, and the file name becomes the title.
TEST_F(TextCliTest, GermanSemicolonFileBecomesAGraph) {
    const QString csv = Datei("kessel.csv", "Zeit;Temp [°C];Druck\n"
                                            "06.05.2024 07:08:09;21,5;1.013,25\n"
                                            "06.05.2024 07:08:10;;1.014\n");
    const TLauf l = Cli({"graph", csv, "--out", Pfad("g.ogr")});
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    const TDiagramm d = Graph(Pfad("g.ogr"));
    EXPECT_TRUE(d.DatumZeitAchse);
    EXPECT_EQ(d.Titel, QStringLiteral("kessel.csv"));
    ASSERT_EQ(d.Kurven.size(), 2);
    EXPECT_EQ(d.Kurven[1].Name, QStringLiteral("Druck"));
    const double t0 = *DatumZeit::Kodieren({2024, 5, 6, 7, 8, 9, 0});
    EXPECT_EQ(d.Kurven[0].Werte[0],
              (QVector<double>{t0, *DatumZeit::Kodieren({2024, 5, 6, 7, 8, 10, 0})}));
    EXPECT_EQ(d.Kurven[0].Werte[1][0], 21.5);
    // Column 2 of the second row is empty; it must stay a NaN point, not drop the row, so both
    // curves keep two X values.
    EXPECT_TRUE(std::isnan(d.Kurven[0].Werte[1][1])); // an empty cell is a gap
    EXPECT_EQ(d.Kurven[1].Werte[1], (QVector<double>{1013.25, 1014}));

    // --into adds to a graph file.
    const QString zweite = Datei("zweite.tsv", "t\tP\n0\t1\n1\t2\n");
    // --into reads g.ogr and adds the new file's curve: 2 + 1 = 3 curves, with the first graph's
    // title kept.
    ASSERT_EQ(Cli({"graph", zweite, "--into", Pfad("g.ogr"), "--out", Pfad("h.ogr")}).Code, 0);
    const TDiagramm h = Graph(Pfad("h.ogr"));
    ASSERT_EQ(h.Kurven.size(), 3);
    EXPECT_EQ(h.Titel, QStringLiteral("kessel.csv"));
    EXPECT_EQ(h.Kurven[2].Werte[1], (QVector<double>{1, 2}));
}

TEST_F(TextCliTest, OptionsOverrideWhatTheFileSuggests) {
    // Read as found, the first column would be the time; the options make the row number the
    // X and take only the third column, with the decimal comma.
    const QString dat = Datei("werte.dat", "a\tb\tc\n1\t2\t3,5\n2\t4\t4,5\n");
    // --columns counts from 1 here, so "3" picks column "c". With --time-column none the X values
    // are row numbers counted from 0.
    const TLauf l = Cli({"graph", dat, "--out", Pfad("g.ogr"), "--delimiter", "tab", "--decimal",
                         ",", "--time-column", "none", "--columns", "3"});
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    const TDiagramm d = Graph(Pfad("g.ogr"));
    ASSERT_EQ(d.Kurven.size(), 1);
    EXPECT_EQ(d.Kurven[0].Name, QStringLiteral("c"));
    EXPECT_EQ(d.Kurven[0].Werte[0], (QVector<double>{0, 1}));
    EXPECT_EQ(d.Kurven[0].Werte[1], (QVector<double>{3.5, 4.5}));
    EXPECT_FALSE(d.DatumZeitAchse);

    // Unix seconds named by the option, a pattern as the time format.
    const QString muster = Datei("muster.csv", "wann,v\n2024/05/06 07:08,1\n");
    // The pattern quotes the slashes as literals. The minutes are the last field, so the expected
    // time has 0 seconds.
    const TLauf m =
        Cli({"graph", muster, "--out", Pfad("m.ogr"), "--time-format", "yyyy'/'mm'/'dd hh:nn"});
    ASSERT_EQ(m.Code, 0) << m.Fehler.toStdString();
    EXPECT_EQ(Graph(Pfad("m.ogr")).Kurven[0].Werte[0][0],
              *DatumZeit::Kodieren({2024, 5, 6, 7, 8, 0, 0}));
}

// Exit statuses checked here: 2 when a row does not read, 5 when rows were skipped on request, and
// 1 for a bad option value. In each failing case no output file may appear.
TEST_F(TextCliTest, ExitStatusesOfRowsThatDoNotRead) {
    const QString csv = Datei("schlecht.csv", "t,v\n0,1\n1,2\n2,abc\n3,4\n4,5\n5,6\n");
    const TLauf abgelehnt = Cli({"graph", csv, "--out", Pfad("g.ogr")});
    EXPECT_EQ(abgelehnt.Code, 2);
    EXPECT_TRUE(abgelehnt.Fehler.contains(QStringLiteral("Zeile 4, Spalte 2: eine Zahl erwartet")))
        << abgelehnt.Fehler.toStdString();
    EXPECT_FALSE(QFile::exists(Pfad("g.ogr")));

    const TLauf teilweise = Cli({"graph", csv, "--out", Pfad("g.ogr"), "--skip-bad-rows"});
    EXPECT_EQ(teilweise.Code, 5);
    EXPECT_TRUE(teilweise.Fehler.contains(QStringLiteral("1 rows skipped")))
        << teilweise.Fehler.toStdString();
    // Only the row with "abc" is gone, so five of the six values remain in their order.
    EXPECT_EQ(Graph(Pfad("g.ogr")).Kurven[0].Werte[1], (QVector<double>{1, 2, 4, 5, 6}));

    for (const QStringList& falsch :
         {QStringList{"--delimiter", "pipe"}, QStringList{"--decimal", ";"},
          QStringList{"--time-column", "0"}, QStringList{"--time-format", "quatsch"},
          QStringList{"--columns", "2,v"}}) {
        const TLauf l = Cli(QStringList{"graph", csv, "--out", Pfad("x.ogr")} + falsch);
        EXPECT_EQ(l.Code, 1) << falsch.join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(Pfad("x.ogr")));
    }
}

// The same CSV goes through export, graph and export again for both endings. The two exports must
// match byte for byte, covering half seconds, 1e-7 and an empty cell.
TEST_F(TextCliTest, OwnExportGoesRoundUnchanged) {
    const QString csv = Datei("quelle.csv", "Zeit;A;B\n01.02.2024 10:00:00;0,1;\n"
                                            "01.02.2024 10:00:00.500;1e-7;-3\n");
    ASSERT_EQ(Cli({"graph", csv, "--out", Pfad("a.ogr")}).Code, 0);
    for (const char* endung : {"csv", "txt"}) {
        const QString export1 = Pfad(QStringLiteral("e1.") + QLatin1String(endung));
        const QString export2 = Pfad(QStringLiteral("e2.") + QLatin1String(endung));
        ASSERT_EQ(Cli({"export", Pfad("a.ogr"), export1}).Code, 0);
        const TLauf g = Cli({"graph", export1, "--out", Pfad("b.ogr")});
        ASSERT_EQ(g.Code, 0) << g.Fehler.toStdString();
        ASSERT_EQ(Cli({"export", Pfad("b.ogr"), export2}).Code, 0);
        QFile a(export1), b(export2);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(b.readAll(), a.readAll()) << endung;
    }
}

// Help runs without --home and is read from standard output. Each reading option must be named in
// it.
TEST_F(TextCliTest, HelpNamesTheOptions) {
    QProcess p;
    p.start(QStringLiteral(ORVAN_BIN_DIR "/orvan-cli"), {"graph", "--help"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString hilfe = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* option : {"--delimiter", "--decimal", "--time-column", "--time-format",
                               "--columns", "--skip-bad-rows"}) {
        EXPECT_TRUE(hilfe.contains(QLatin1String(option))) << option;
    }
}

} // namespace
