// Output that does not arrive: every program and command, its standard output or standard
// error sent to /dev/full and to a full file system, must end with a non-zero exit status
// (and, where standard error still works, say that writing failed). Each row first runs
// the same call with working streams: it must succeed and write to the stream in question,
// so that the failure seen afterwards comes from the lost output and nothing else.
//
// The full file system is a small tmpfs, filled up, mounted in a mount namespace of its own
// (unshare -rm, so neither root nor a change to the machine is needed). Where the system
// allows no such namespace, the file size limit stands in for it: with RLIMIT_FSIZE at 0 and
// SIGXFSZ ignored, every write into a file fails as on a full disk, only with EFBIG.
#include "TSimProzess.h"
#include "TTestHeim.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QString Arg(const char* a) {
    return QString::fromUtf8(a);
}

enum class TProgramm { Cli, Render, Sim, Orvan };
enum class TStrom { Aus, Fehler };
enum class TSenke { DevFull, VollesDateisystem };

struct TZeile {
    const char* Name;
    TProgramm Programm;
    TStrom Strom;
    // "@NAME" is the file NAME of the program directory, "@@" the directory itself, "@link"
    // the simulated instrument's port.
    QStringList Argumente;
    bool Geraet = false;               // needs the simulated instrument
    const char* Umgebung = nullptr;    // one more NAME=VALUE
};

std::ostream& operator<<(std::ostream& aus, const TZeile& z) {
    return aus << z.Name;
}

struct TLauf {
    int Code = -1;
    bool Normal = false;
    QByteArray Aus;
    QString Fehler;
};

// Script run under "unshare -rm": a filled tmpfs on $1, then the program with stream $2
// (1 or 2) into a file there. Exit 97 when the namespace allows no mount.
const char kVollesTmpfs[] =
    "d=$1; s=$2; shift 2; mount -t tmpfs -o size=32k orvan-voll \"$d\" 2>/dev/null || exit 97; "
    "cat /dev/zero > \"$d/fuellung\" 2>/dev/null; "
    "if [ \"$s\" = 1 ]; then exec \"$@\" > \"$d/ausgabe\"; else exec \"$@\" 2> \"$d/ausgabe\"; fi";
// The stand-in: no file may grow beyond 0 bytes, and the signal for it is ignored.
const char kDateigrenze[] =
    "d=$1; s=$2; shift 2; trap '' XFSZ; ulimit -f 0 || exit 97; "
    "if [ \"$s\" = 1 ]; then exec \"$@\" > \"$d/ausgabe\"; else exec \"$@\" 2> \"$d/ausgabe\"; fi";

class Ausgabefehler : public ::testing::TestWithParam<std::tuple<TZeile, TSenke>> {
protected:
    void SetUp() override {
        Heim.Schreiben(Heim.Pfad(Arg("Config/ORVANUser.cfg")), "[Hardware]\nGeraet=TypA\n");
        Heim.Schreiben(Heim.Pfad(Arg("m.ome")), Heim.Messdatei(2000));
        Heim.Schreiben(Heim.Pfad(Arg("roh.bin")), QByteArray("\x01\x02\xff", 3));
        // Everything the start-up writes is there before the rows run.
        ASSERT_EQ(Lauf(TProgramm::Cli, {Arg("graph"), Arg("@m.ome"), Arg("--out"), Arg("@G.ogr")})
                      .Code,
                  0);
        const TLauf dump = Lauf(TProgramm::Cli, {Arg("dump"), Arg("@m.ome"), Arg("--job")});
        ASSERT_EQ(dump.Code, 0) << dump.Fehler.toStdString();
        Heim.Schreiben(Heim.Pfad(Arg("J.json")), dump.Aus);
        ASSERT_EQ(Lauf(TProgramm::Cli, {Arg("write-job"), Arg("@J.json"), Arg("@J.oor")}).Code, 0);
    }

    QString Programm(TProgramm p) const {
        switch (p) {
        case TProgramm::Cli:
            return Arg(ORVAN_BIN_DIR "/orvan-cli");
        case TProgramm::Render:
            return Arg(ORVAN_BIN_DIR "/orvan-render");
        case TProgramm::Sim:
            return Arg(ORVAN_BIN_DIR "/orvan-sim");
        case TProgramm::Orvan:
            return Arg(ORVAN_BIN_DIR "/orvan");
        }
        return {};
    }

    QStringList Argumente(TProgramm p, const QStringList& roh) const {
        QStringList a;
        if (p == TProgramm::Cli) {
            a << Arg("--home") << Heim.Heim();
            if (Sim) {
                a << Arg("--port") << Sim->Link();
            }
        }
        for (const QString& x : roh) {
            if (x == u"@@") {
                a << Heim.Heim();
            } else if (x == u"@link") {
                a << Heim.Pfad(Arg("simlink"));
            } else if (x.startsWith(u'@')) {
                a << Heim.Pfad(x.mid(1));
            } else {
                a << x;
            }
        }
        return a;
    }

    QProcessEnvironment Umgebung(const char* weitere) const {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(Arg("ORVAN_HOME"), Heim.Heim());
        u.insert(Arg("QT_QPA_PLATFORM"), Arg("offscreen"));
        if (weitere) {
            const QString paar = Arg(weitere);
            u.insert(paar.section(u'=', 0, 0), paar.section(u'=', 1));
        }
        return u;
    }

    static TLauf Warten(QProcess& p) {
        TLauf l;
        if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            l.Fehler = Arg("did not finish");
            return l;
        }
        l.Normal = p.exitStatus() == QProcess::NormalExit;
        l.Code = l.Normal ? p.exitCode() : -2;
        l.Aus = p.readAllStandardOutput();
        l.Fehler = QString::fromUtf8(p.readAllStandardError());
        return l;
    }

    // With working streams.
    TLauf Lauf(TProgramm programm, const QStringList& argumente, const char* umgebung = nullptr) {
        QProcess p;
        p.setProcessEnvironment(Umgebung(umgebung));
        p.start(Programm(programm), Argumente(programm, argumente));
        return Warten(p);
    }

    // With stream `strom` lost into /dev/full.
    TLauf InDevFull(const TZeile& z) {
        QProcess p;
        p.setProcessEnvironment(Umgebung(z.Umgebung));
        if (z.Strom == TStrom::Aus) {
            p.setStandardOutputFile(Arg("/dev/full"));
        } else {
            p.setStandardErrorFile(Arg("/dev/full"));
        }
        p.start(Programm(z.Programm), Argumente(z.Programm, z.Argumente));
        return Warten(p);
    }

    // With stream `strom` into a file on a full file system; `wie` says which one it was.
    TLauf InsVolle(const TZeile& z, QString& wie) {
        const QString ort = Heim.Pfad(Arg("voll"));
        QDir().mkpath(ort);
        const QString strom = z.Strom == TStrom::Aus ? Arg("1") : Arg("2");
        const QStringList rest =
            QStringList{ort, strom, Programm(z.Programm)} + Argumente(z.Programm, z.Argumente);
        const QString unshare = QStandardPaths::findExecutable(Arg("unshare"));
        if (!unshare.isEmpty()) {
            QProcess p;
            p.setProcessEnvironment(Umgebung(z.Umgebung));
            p.start(unshare, QStringList{Arg("-rm"), Arg("sh"), Arg("-c"), Arg(kVollesTmpfs),
                                         Arg("sh")} +
                                 rest);
            TLauf l = Warten(p);
            if (l.Code != 97) {
                wie = Arg("full tmpfs");
                return l;
            }
        }
        wie = Arg("file size limit 0");
        QProcess p;
        p.setProcessEnvironment(Umgebung(z.Umgebung));
        p.start(Arg("sh"), QStringList{Arg("-c"), Arg(kDateigrenze), Arg("sh")} + rest);
        return Warten(p);
    }

    TTestHeim Heim;
    std::unique_ptr<TSimProzess> Sim;
};

TEST_P(Ausgabefehler, EndsNonZeroAndSaysSo) {
    const auto& [z, senke] = GetParam();
    if (z.Geraet) {
        Sim = std::make_unique<TSimProzess>(Heim.Heim(), Arg("TypA"), Heim.Pfad(Arg("simlink")),
                                            QStringList{Arg("--data"), Heim.Pfad(Arg("m.ome"))});
        ASSERT_TRUE(Sim->Bereit());
    }
    // The call itself works and writes to the stream in question.
    const TLauf gut = Lauf(z.Programm, z.Argumente, z.Umgebung);
    ASSERT_EQ(gut.Code, 0) << gut.Fehler.toStdString();
    ASSERT_FALSE(z.Strom == TStrom::Aus ? gut.Aus.isEmpty() : gut.Fehler.isEmpty())
        << "the row writes nothing to the stream it tests";
    if (z.Programm == TProgramm::Cli && QFile::exists(Heim.Pfad(Arg("Daten/R.ome")))) {
        QFile::remove(Heim.Pfad(Arg("Daten/R.ome"))); // the read-out again, not a refusal
    }

    QString wie = Arg("/dev/full");
    const TLauf l = senke == TSenke::DevFull ? InDevFull(z) : InsVolle(z, wie);
    std::fprintf(stderr, "[%s into %s] exit %d\n%s", z.Name, qPrintable(wie), l.Code,
                 qPrintable(l.Fehler));
    EXPECT_TRUE(l.Normal) << "no crash, no signal";
    EXPECT_NE(l.Code, 0) << "lost output must not pass for success";
    if (z.Strom == TStrom::Aus) {
        EXPECT_TRUE(l.Fehler.contains(Arg("error: writing to standard output failed")))
            << l.Fehler.toStdString();
    }
}

const TZeile kZeilen[] = {
    // orvan itself: help, version and the start-up check.
    {"orvan_help", TProgramm::Orvan, TStrom::Aus, {Arg("--help")}},
    {"orvan_version", TProgramm::Orvan, TStrom::Aus, {Arg("--version")}},
    {"orvan_probe_windows", TProgramm::Orvan, TStrom::Aus, {Arg("@G.ogr")}, false,
     "ORVAN_STARTPROBE=1"},
    {"orvan_probe_messages", TProgramm::Orvan, TStrom::Fehler, {Arg("@fehlt.ogr")}, false,
     "ORVAN_STARTPROBE=1"},
    // orvan-sim: help, version, and the line that names its port.
    {"sim_help", TProgramm::Sim, TStrom::Aus, {Arg("--help")}},
    {"sim_version", TProgramm::Sim, TStrom::Aus, {Arg("--version")}},
    {"sim_run", TProgramm::Sim, TStrom::Aus,
     {Arg("--home"), Arg("@@"), Arg("--device"), Arg("TypA"), Arg("--link"), Arg("@link"),
      Arg("--max-seconds"), Arg("1")}},
    // orvan-render, as orvan-cli starts it: its step times on standard error.
    {"render_times", TProgramm::Render, TStrom::Fehler,
     {Arg(ORVAN_BIN_DIR "/orvan-cli"), Arg("@@"), Arg("200x100"), Arg("@G.ogr"), Arg("@bild.png")},
     false,
     "ORVAN_RENDER_ZEITEN=1"},
    // orvan-cli: its own help and version, and every command that prints.
    {"cli_help", TProgramm::Cli, TStrom::Aus, {Arg("--help")}},
    {"cli_version", TProgramm::Cli, TStrom::Aus, {Arg("--version")}},
    {"message", TProgramm::Cli, TStrom::Aus, {Arg("message"), Arg("3"), Arg("x")}},
    {"text", TProgramm::Cli, TStrom::Aus, {Arg("text"), Arg("BefehlOKText")}},
    {"eval", TProgramm::Cli, TStrom::Aus, {Arg("eval"), Arg("1+1")}},
    {"dump", TProgramm::Cli, TStrom::Aus, {Arg("dump"), Arg("@m.ome")}},
    {"dump_messages", TProgramm::Cli, TStrom::Fehler, {Arg("--yes"), Arg("dump"), Arg("@roh.bin")}},
    {"payload", TProgramm::Cli, TStrom::Aus, {Arg("payload"), Arg("@J.oor")}},
    {"stats", TProgramm::Cli, TStrom::Aus, {Arg("stats"), Arg("@G.ogr")}},
    {"render_cli", TProgramm::Cli, TStrom::Fehler,
     {Arg("render"), Arg("@G.ogr"), Arg("@bild.png"), Arg("--size"), Arg("200x100")}, false,
     "ORVAN_RENDER_ZEITEN=1"},
    {"read", TProgramm::Cli, TStrom::Aus, {Arg("read"), Arg("R.ome")}, true},
    {"read_status", TProgramm::Cli, TStrom::Fehler, {Arg("read"), Arg("R.ome")}, true},
    {"clock_read", TProgramm::Cli, TStrom::Aus, {Arg("clock-read")}, true},
    {"clock_set", TProgramm::Cli, TStrom::Aus, {Arg("clock-set"), Arg("12:00:00 01.02.24")},
     true},
    {"status", TProgramm::Cli, TStrom::Aus, {Arg("status")}, true},
    {"reset", TProgramm::Cli, TStrom::Aus, {Arg("reset")}, true},
    {"reset_status", TProgramm::Cli, TStrom::Fehler, {Arg("reset")}, true},
    {"memtest", TProgramm::Cli, TStrom::Aus, {Arg("memtest")}, true},
    {"clear", TProgramm::Cli, TStrom::Aus, {Arg("clear")}, true},
    {"abort", TProgramm::Cli, TStrom::Aus, {Arg("abort")}, true},
    {"raw", TProgramm::Cli, TStrom::Aus, {Arg("raw"), Arg("Z01")}, true},
    {"send_job", TProgramm::Cli, TStrom::Aus, {Arg("--yes"), Arg("send-job"), Arg("@J.oor")},
     true},
};

INSTANTIATE_TEST_SUITE_P(Tabelle, Ausgabefehler,
                         ::testing::Combine(::testing::ValuesIn(kZeilen),
                                            ::testing::Values(TSenke::DevFull,
                                                              TSenke::VollesDateisystem)),
                         [](const auto& zeile) {
                             return std::string(std::get<0>(zeile.param).Name) +
                                    (std::get<1>(zeile.param) == TSenke::DevFull ? "_DevFull"
                                                                                : "_FullFs");
                         });

} // namespace
