// How orvan-cli and orvan meet files that are there but awkward: a name that is not UTF-8,
// a file that may not be read, a loop of symbolic links, a disk that runs full in the middle
// of a write, and the read-out that must not replace a file or take a name of another kind.
#include "CliLauf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QString Arg(const char* a) {
    return QString::fromUtf8(a);
}

// The bytes of a file; empty when it cannot be read.
QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `programm` through sh, so that arguments can be bytes that are not UTF-8 (QProcess
// takes text). `befehl` is a shell command line; $P is the program.
TCliLauf Shell(const QString& programm, const QByteArray& befehl, const QString& wo,
               const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setWorkingDirectory(wo);
    QProcessEnvironment u = umgebung;
    u.insert(Arg("P"), programm);
    p.setProcessEnvironment(u);
    p.start(Arg("sh"), {Arg("-c"), QString::fromLatin1(befehl)});
    TCliLauf l;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return l;
    }
    l.Ergebnis = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    l.Ausgabe = QString::fromUtf8(p.readAllStandardOutput());
    l.Fehler = QString::fromUtf8(p.readAllStandardError());
    return l;
}

class DateiZugriff : public ::testing::Test {
protected:
    void SetUp() override {
        // A graph file with one curve (the raw import of a few bytes) and its export.
        QFile roh(H.Pfad(Arg("roh.bin")));
        ASSERT_TRUE(roh.open(QIODevice::WriteOnly));
        roh.write(QByteArray::fromHex("0102ff7f10"));
        roh.close();
        const TCliLauf g = H.Lauf({Arg("--yes"), Arg("graph"), H.Pfad(Arg("roh.bin")),
                                   Arg("--out"), H.Pfad(Arg("G.ogr"))});
        ASSERT_EQ(g.Ergebnis, 0) << g.Fehler.toStdString();
    }

    TCliHeim H;
};

TEST_F(DateiZugriff, ANameThatIsNotUtf8OpensWhenTheFileExists) {
    // "G\xe4.ogr": a Latin-1 umlaut, as a file from an old system would be named.
    const QByteArray name = QFile::encodeName(H.Pfad()) + "G\xe4.ogr";
    ASSERT_EQ(std::rename(QFile::encodeName(H.Pfad(Arg("G.ogr"))).constData(), name.constData()),
              0);
    const QByteArray datei = "\"$(printf 'G\\344.ogr')\"";
    // orvan-cli: the statistics of the graph, and its export (the graph file itself is read).
    const TCliLauf s = Shell(Arg(ORVAN_BIN_DIR "/orvan-cli"),
                             "\"$P\" --home . stats " + datei, H.Pfad());
    EXPECT_EQ(s.Ergebnis, 0) << s.Fehler.toStdString();
    EXPECT_TRUE(s.Ausgabe.contains(Arg("\t5\t"))) << s.Ausgabe.toStdString(); // five points
    const TCliLauf e = Shell(Arg(ORVAN_BIN_DIR "/orvan-cli"),
                             "\"$P\" --home . export " + datei + " E.csv", H.Pfad());
    EXPECT_EQ(e.Ergebnis, 0) << e.Fehler.toStdString();
    EXPECT_FALSE(Inhalt(H.Pfad(Arg("E.csv"))).isEmpty());
    // A name that is not UTF-8 and names no file is still missing.
    const TCliLauf f = Shell(Arg(ORVAN_BIN_DIR "/orvan-cli"),
                             "\"$P\" --home . stats \"$(printf 'F\\344.ogr')\"", H.Pfad());
    EXPECT_EQ(f.Ergebnis, 2);
    // The window program's command line: the file opens as a graph window.
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert(Arg("ORVAN_HOME"), H.Pfad());
    u.insert(Arg("ORVAN_STARTPROBE"), Arg("1"));
    u.insert(Arg("QT_QPA_PLATFORM"), Arg("offscreen"));
    const TCliLauf o = Shell(Arg(ORVAN_BIN_DIR "/orvan"), "\"$P\" " + datei, H.Pfad(), u);
    EXPECT_EQ(o.Ergebnis, 0) << o.Fehler.toStdString();
    EXPECT_TRUE(o.Ausgabe.startsWith(Arg("window\t1\t"))) << o.Ausgabe.toStdString();
    // The stand-in is only read: saving over it is refused, the file stays as it was.
    struct stat vorher {};
    ASSERT_EQ(::stat(name.constData(), &vorher), 0);
    const TCliLauf w = Shell(Arg(ORVAN_BIN_DIR "/orvan-cli"),
                             "\"$P\" --home . graph --into " + datei + " --out " + datei,
                             H.Pfad());
    EXPECT_NE(w.Ergebnis, 0) << w.Fehler.toStdString();
    struct stat st {};
    EXPECT_EQ(::stat(name.constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_size, vorher.st_size);
    EXPECT_EQ(st.st_mtim.tv_nsec, vorher.st_mtim.tv_nsec);
    EXPECT_EQ(st.st_mtim.tv_sec, vorher.st_mtim.tv_sec);
}

TEST_F(DateiZugriff, AnUnreadableFileSaysSoWithTheSystemsReason) {
    const QString datei = H.Pfad(Arg("gesperrt.ome"));
    ASSERT_TRUE(QFile::copy(H.Pfad(Arg("roh.bin")), datei));
    ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0), 0);
    QStringList vorne;
    if (::geteuid() == 0) {
        // Root reads every file: the run goes as user "nobody", who owns the directory.
        const QString setpriv = QStandardPaths::findExecutable(Arg("setpriv"));
        if (setpriv.isEmpty()) {
            GTEST_SKIP() << "running as root without setpriv: every file is readable";
        }
        ASSERT_EQ(QProcess::execute(Arg("chown"), {Arg("-R"), Arg("65534:65534"), H.Pfad()}), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(H.Pfad()).constData(), 0755), 0);
        vorne = {setpriv, Arg("--reuid=65534"), Arg("--regid=65534"), Arg("--clear-groups")};
    }
    const QList<QStringList> befehle = {
        {Arg("--yes"), Arg("dump"), datei},
        {Arg("--yes"), Arg("graph"), datei, Arg("--out"), H.Pfad(Arg("N.ogr"))},
        {Arg("payload"), datei},
    };
    for (const QStringList& befehl : befehle) {
        SCOPED_TRACE(befehl.join(u' ').toStdString());
        QProcess p;
        const QStringList a = vorne + QStringList{Arg(ORVAN_BIN_DIR "/orvan-cli"), Arg("--home"),
                                                  H.Pfad()} +
                              befehl;
        p.start(a.first(), a.mid(1));
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 2) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(Arg("kann nicht gelesen werden: Permission denied")))
            << fehler.toStdString();
        // Not an unknown instrument, and no raw import offered.
        EXPECT_FALSE(fehler.contains(Arg("message 3: "))) << fehler.toStdString();
        EXPECT_FALSE(fehler.contains(Arg("message 16: "))) << fehler.toStdString();
    }
}

TEST_F(DateiZugriff, ASymbolicLinkLoopIsNamedAsOne) {
    const QByteArray a = QFile::encodeName(H.Pfad(Arg("a.ome")));
    const QByteArray b = QFile::encodeName(H.Pfad(Arg("b.ome")));
    ASSERT_EQ(::symlink(b.constData(), a.constData()), 0);
    ASSERT_EQ(::symlink(a.constData(), b.constData()), 0);
    for (const QStringList& befehl :
         {QStringList{Arg("dump"), H.Pfad(Arg("a.ome"))},
          QStringList{Arg("stats"), H.Pfad(Arg("a.ome"))},
          QStringList{Arg("graph"), H.Pfad(Arg("a.ome")), Arg("--out"), H.Pfad(Arg("N.ogr"))}}) {
        SCOPED_TRACE(befehl.join(u' ').toStdString());
        const TCliLauf r = H.Lauf(befehl, 10000);
        EXPECT_EQ(r.Ergebnis, 2) << r.Fehler.toStdString();
        EXPECT_TRUE(r.Fehler.contains(Arg("Too many levels of symbolic links")))
            << r.Fehler.toStdString();
        EXPECT_FALSE(r.Fehler.contains(Arg("gibt es nicht"))) << r.Fehler.toStdString();
    }
}

// A disk that takes the first part of a block and then is full: the kernel's short write.
// Once through the fault injector (a directory that is "full" after 100 bytes), once on a real
// tmpfs of 64 KB filled to its last page, where the namespace allows mounting one.
TEST_F(DateiZugriff, AShortWriteNamesTheSystemsReason) {
    const QString ziel = H.Pfad(Arg("voll"));
    QDir().mkpath(ziel);
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert(Arg("LD_PRELOAD"), Arg(ORVAN_BIN_DIR "/liborvan_schreibfehler.so"));
    u.insert(Arg("ORVAN_FEHLER_PFAD"), QDir::cleanPath(ziel));
    u.insert(Arg("ORVAN_FEHLER_ART"), Arg("voll"));
    u.insert(Arg("ORVAN_FEHLER_FREI"), Arg("100"));
    // Enough curves and points that the export is far longer than 100 bytes.
    const TCliLauf g = H.Lauf({Arg("--yes"), Arg("graph"), H.Pfad(Arg("roh.bin")),
                               H.Pfad(Arg("roh.bin")), H.Pfad(Arg("roh.bin")), Arg("--out"),
                               H.Pfad(Arg("G3.ogr"))});
    ASSERT_EQ(g.Ergebnis, 0) << g.Fehler.toStdString();
    for (const QString& art : {Arg("E.csv"), Arg("E.txt")}) {
        QProcess p;
        p.setProcessEnvironment(u);
        p.start(Arg(ORVAN_BIN_DIR "/orvan-cli"), {Arg("--home"), H.Pfad(), Arg("export"),
                                                  H.Pfad(Arg("G3.ogr")), ziel + u'/' + art});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 3) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(Arg("No space left on device"))) << fehler.toStdString();
        EXPECT_FALSE(fehler.contains(Arg("Unknown error"))) << fehler.toStdString();
        EXPECT_FALSE(QFile::exists(ziel + u'/' + art));
    }

    const QString unshare = QStandardPaths::findExecutable(Arg("unshare"));
    if (unshare.isEmpty()) {
        return;
    }
    // 60 KB of the 64 KB taken: the export's first write gets one page and then ENOSPC.
    QFile gross(H.Pfad(Arg("gross.bin")));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    gross.write(QByteArray(30000, '\x55'));
    gross.close();
    ASSERT_EQ(H.Lauf({Arg("--yes"), Arg("graph"), H.Pfad(Arg("gross.bin")), Arg("--out"),
                      H.Pfad(Arg("GG.ogr"))})
                  .Ergebnis,
              0);
    QProcess p;
    p.start(unshare,
            {Arg("-rm"), Arg("sh"), Arg("-c"),
             Arg("mount -t tmpfs -o size=64k orvan-voll \"$1\" 2>/dev/null || exit 97; "
                 "head -c 61440 /dev/zero > \"$1/fuellung\"; shift; exec \"$@\""),
             Arg("sh"), ziel, Arg(ORVAN_BIN_DIR "/orvan-cli"), Arg("--home"), H.Pfad(),
             Arg("export"), H.Pfad(Arg("GG.ogr")), ziel + Arg("/E.csv")});
    ASSERT_TRUE(p.waitForFinished(30000));
    if (p.exitCode() == 97) {
        std::fprintf(stderr, "no tmpfs in a namespace here: the fault injector row stands\n");
        return;
    }
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 3) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(Arg("No space left on device"))) << fehler.toStdString();
}

// The read-out takes only a name of a measurement file and replaces none without --yes. Both
// refusals come before the port is opened: the port here does not exist.
TEST_F(DateiZugriff, ReadRefusesAnExistingFileAndAnotherKindOfName) {
    QDir().mkpath(H.Pfad(Arg("Daten")));
    QFile alt(H.Pfad(Arg("Daten/r.ome")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("die Messung von gestern");
    alt.close();
    struct TFall {
        QStringList Argumente;
        int Ergebnis;
        const char* Text;
    };
    const QString port = H.Pfad(Arg("kein-port"));
    const TFall faelle[] = {
        {{Arg("--port"), port, Arg("read"), Arg("r.ome")}, 2, "r.ome exists; --yes replaces it"},
        {{Arg("--port"), port, Arg("--no"), Arg("read"), Arg("r.ome")}, 2, "message 12: "},
        {{Arg("--port"), port, Arg("read"), Arg("x.ogr")}, 1, "must end in .ome: x.ogr"},
        {{Arg("--port"), port, Arg("--yes"), Arg("read"), Arg("x.ogr")}, 1, "must end in .ome"},
        {{Arg("--port"), port, Arg("read"), Arg("r.OME.txt")}, 1, "must end in .ome"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Argumente.join(u' ').toStdString());
        const TCliLauf r = H.Lauf(f.Argumente, 10000);
        EXPECT_EQ(r.Ergebnis, f.Ergebnis) << r.Fehler.toStdString();
        EXPECT_TRUE(r.Fehler.contains(Arg(f.Text))) << r.Fehler.toStdString();
        EXPECT_FALSE(r.Fehler.contains(Arg("status: "))) << "the port was not touched";
        EXPECT_TRUE(r.Ausgabe.isEmpty());
        EXPECT_EQ(Inhalt(H.Pfad(Arg("Daten/r.ome"))), QByteArray("die Messung von gestern"));
        EXPECT_FALSE(QFile::exists(H.Pfad(Arg("Daten/x.ogr"))));
    }
}

} // namespace
