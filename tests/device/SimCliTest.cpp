// orvan-cli's device commands against orvan-sim: the same runs without windows.
#include "TSimProzess.h"
#include "TTestHeim.h"
#include "measurement/MessDateiLeser.h"
#include "measurement/MessDateiSchreiber.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The conversion is UTF-8, which the expected status texts containing umlauts depend on.
QString Arg(const char* a) {
    return QString::fromUtf8(a);
}

// Code stays -1 and both texts stay empty when Cli had to kill a run that timed out.
struct TCliErgebnis {
    int Code = -1;
    QString Aus;
    QString Fehler;
};

// A program directory with TypA selected, and orvan-cli run in it against the simulator.
class SimCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test has a fresh home directory; this adds the user config selecting TypA and
        // copies the language file from the source tree into Config.
        Heim.Schreiben(Heim.Pfad(Arg("Config/ORVANUser.cfg")), "[Hardware]\nGeraet=TypA\n");
        QFile::copy(Arg(ORVAN_SOURCE_DIR "/resources/Sprache.cfg"),
                    Heim.Pfad(Arg("Config/Sprache.cfg")));
    }
    // Must come before Cli, because Cli takes the port from Sim->Link(). The simulator's tty link
    // lives inside the home directory.
    void Starten(const QStringList& argumente) {
        Sim = std::make_unique<TSimProzess>(Heim.Heim(), Arg("TypA"), Heim.Pfad(Arg("tty")),
                                            argumente);
        ASSERT_TRUE(Sim->Bereit());
    }
    // Both runs share the home directory. Setting ja adds --yes so that the command's questions
    // are answered Yes. A run over 60 s is killed and returned as a default TCliErgebnis.
    TCliErgebnis Cli(const QStringList& argumente, bool ja = false) {
        QProcess p;
        QStringList a = {Arg("--home"), Heim.Heim(), Arg("--port"), Sim->Link()};
        if (ja) {
            a << Arg("--yes");
        }
        p.start(Arg(ORVAN_BIN_DIR "/orvan-cli"), a + argumente);
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    TTestHeim Heim;
    std::unique_ptr<TSimProzess> Sim;
};

TEST_F(SimCli, ReadPrintsTheReceivedFileInTheDataDirectory) {
    const QByteArray messung = Heim.Messdatei(20000);
    Heim.Schreiben(Heim.Pfad(Arg("m.ome")), messung);
    // The simulator serves m.ome. The target's directory part "/nowhere/" is dropped: only the
    // name neu.ome is kept, placed in the data directory, and its full path printed on stdout.
    Starten({Arg("--data"), Heim.Pfad(Arg("m.ome"))});
    const TCliErgebnis r = Cli({Arg("read"), Arg("/nowhere/neu.ome")});
    EXPECT_EQ(r.Code, 0) << r.Fehler.toStdString();
    EXPECT_EQ(r.Aus.trimmed(), Heim.DatenPfad() + Arg("neu.ome"));
    EXPECT_TRUE(r.Fehler.contains(Arg("status: Anzahl zu übertragende Bytes: ") +
                                  QString::number(messung.size())));
    EXPECT_TRUE(r.Fehler.contains(Arg("status: ...Empfang X-Modem Ende")));
    Heim.GleicheMessung(Heim.Pfad(Arg("m.ome")), Heim.DatenPfad() + Arg("neu.ome"));
}

TEST_F(SimCli, StatusClockAndMemory) {
    // The expected clock text leaves the last seconds digit open, because the clock keeps running
    // between the simulator's start and the read.
    Starten({Arg("--status"), Arg("05"), Arg("--clock"), Arg("12:30:45 24.12.02"), Arg("--dot-ms"),
             Arg("100"), Arg("--clear-ms"), Arg("400")});
    // The status is set as "05" but printed as 5, without the leading zero.
    EXPECT_EQ(Cli({Arg("status")}).Aus.trimmed(), Arg("5"));
    EXPECT_TRUE(Cli({Arg("clock-read")}).Aus.startsWith(Arg("24.12.2002 12:30:4")));
    const TCliErgebnis test = Cli({Arg("memtest")});
    EXPECT_EQ(test.Code, 0);
    EXPECT_TRUE(test.Fehler.contains(Arg("status: Gerätespeicher ist belegt")));
    // clear prints True, and the memtest after it reports empty memory where the first one
    // reported it full.
    EXPECT_EQ(Cli({Arg("clear")}).Aus.trimmed(), Arg("True"));
    EXPECT_TRUE(Cli({Arg("memtest")}).Fehler.contains(Arg("status: Gerätespeicher ist leer")));
    // The raw reply is printed with its control characters escaped as text, so the expected string
    // holds literal backslashes.
    EXPECT_EQ(Cli({Arg("raw"), Arg("x")}).Aus.trimmed(), Arg("S077,x\\r\\n"));
}

TEST_F(SimCli, SilentInstrumentExitsWithFourAndMessage17) {
    // The no-echo fault leaves the instrument silent. The run exits with 4, reports messages 17
    // and 25, and creates no file in the data directory.
    Starten({Arg("--fault"), Arg("no-echo")});
    const TCliErgebnis r = Cli({Arg("read"), Arg("x.ome")});
    EXPECT_EQ(r.Code, 4);
    EXPECT_TRUE(r.Fehler.contains(Arg("message 17: ")));
    EXPECT_TRUE(r.Fehler.contains(Arg("status: Protokollfehler: Kein Echo vom Gerät")));
    EXPECT_TRUE(r.Fehler.contains(Arg("message 25: ")));
    EXPECT_FALSE(QFile::exists(Heim.DatenPfad() + Arg("x.ome")));
}

TEST_F(SimCli, SendJobAnswersTheQuestionsWithYes) {
    // A job file of the measurement's header.
    const QString messung = Heim.Pfad(Arg("m.ome"));
    // The job file is written from the measurement's header, read with the flag true. The check
    // must run before the read.
    Heim.Schreiben(messung, Heim.Messdatei(2000));
    TMessDatei auftrag;
    TMessDatei geprueft; // the check loads the device type into it
    ASSERT_TRUE(MessDateiPruefen(Heim.App, messung, geprueft));
    ASSERT_TRUE(MessDateiLesen(Heim.App, messung, true, auftrag));
    const QString job = Heim.Pfad(Arg("job.oor"));
    ASSERT_TRUE(MessDateiSchreiben(job, true, auftrag));
    Starten({Arg("--status"), Arg("01")});
    // With --yes, message 33 is answered, the run ends on the success status, and the simulator's
    // log records the job.
    const TCliErgebnis r = Cli({Arg("send-job"), job}, true);
    EXPECT_EQ(r.Code, 0) << r.Fehler.toStdString();
    EXPECT_TRUE(r.Fehler.contains(Arg("message 33: "))) << r.Fehler.toStdString();
    EXPECT_TRUE(r.Fehler.contains(Arg("status: Auftrag an Gerät senden...")));
    EXPECT_TRUE(r.Fehler.trimmed().endsWith(Arg("status: Befehlsausführung in Ordnung")))
        << r.Fehler.toStdString();
    EXPECT_TRUE(Sim->Meldungen().contains(Arg("job of ")));
}

} // namespace

namespace {

// A job file of the test measurement's header, as the job dialog writes it.
QString JobDatei(TTestHeim& heim) {
    const QString messung = heim.Pfad(Arg("m.ome"));
    heim.Schreiben(messung, heim.Messdatei(4000));
    TMessDatei auftrag;
    TMessDatei geprueft; // the check loads the device type into it
    // EXPECT rather than ASSERT, because fatal assertions only work in functions returning void.
    EXPECT_TRUE(MessDateiPruefen(heim.App, messung, geprueft));
    EXPECT_TRUE(MessDateiLesen(heim.App, messung, true, auftrag));
    const QString job = heim.Pfad(Arg("job.oor"));
    EXPECT_TRUE(MessDateiSchreiben(job, true, auftrag));
    return job;
}

TEST_F(SimCli, GarbledRepliesFailTheCommandAndSayWhatArrived) {
    const QString job = JobDatei(Heim);
    Starten({Arg("--fault"), Arg("garble")});
    // Under the garble fault each of these commands must exit with 4 and message 19, quoting a
    // reply that starts with "#".
    const QList<QStringList> befehle = {
        {Arg("status")},        {Arg("clock-read")},
        {Arg("reset")},         {Arg("clock-set"), Arg("12:00:00 01.02.03")},
        {Arg("raw"), Arg("x")}, {Arg("send-job"), job}};
    for (const QStringList& befehl : befehle) {
        SCOPED_TRACE(befehl.join(u' ').toStdString());
        const TCliErgebnis r = Cli(befehl, true);
        EXPECT_EQ(r.Code, 4) << r.Fehler.toStdString();
        EXPECT_TRUE(r.Fehler.contains(Arg("message 19: (19) Protokollfehler: ") +
                                      Arg(" Unerwartete Antwort vom Gerät: \"#")))
            << r.Fehler.toStdString();
    }
    // None of the garbled runs, send-job included, may deliver a job to the simulator.
    EXPECT_FALSE(Sim->Meldungen().contains(Arg("job of ")));
}

// The instrument holds a measurement; --yes answers "read it out first?" and "clear the
// memory?" with Yes. The read-out must land in a complete file before anything is cleared.
TEST_F(SimCli, SendJobReadsAStoredMeasurementOutBeforeItClearsTheMemory) {
    const QString job = JobDatei(Heim);
    // The loop runs twice. Without --read-to, the read-out gets a generated name starting with
    // "Auslesen_". With it, only the name vorher.ome is kept, placed in the data directory.
    for (const bool mitName : {false, true}) {
        SCOPED_TRACE(mitName ? "--read-to" : "derived name");
        Starten({Arg("--status"), Arg("04"), Arg("--data"), Heim.Pfad(Arg("m.ome"))});
        QStringList befehl = {Arg("send-job"), job};
        if (mitName) {
            befehl << Arg("--read-to") << Arg("/anderswo/vorher.ome");
        }
        const TCliErgebnis r = Cli(befehl, true);
        EXPECT_EQ(r.Code, 0) << r.Fehler.toStdString();
        EXPECT_TRUE(r.Fehler.contains(Arg("message 34: "))) << r.Fehler.toStdString();
        const qsizetype stelle = r.Fehler.indexOf(Arg("read-out: ") + Heim.DatenPfad());
        ASSERT_GE(stelle, 0) << r.Fehler.toStdString();
        // The value 10 is the length of "read-out: ", so the path starts right after that prefix;
        // section then keeps the rest of that line.
        const QString datei = r.Fehler.mid(stelle + 10).section(u'\n', 0, 0).trimmed();
        if (mitName) {
            EXPECT_EQ(datei, Heim.DatenPfad() + Arg("vorher.ome"));
        } else {
            EXPECT_TRUE(QFileInfo(datei).fileName().startsWith(Arg("Auslesen_")))
                << datei.toStdString();
        }
        Heim.GleicheMessung(Heim.Pfad(Arg("m.ome")), datei);
        const QString log = Sim->Meldungen();
        // If "read data" were missing, indexOf would return -1 and this check would still pass, so
        // the check below is also needed.
        EXPECT_LT(log.indexOf(Arg("read data")), log.indexOf(Arg("clear memory")))
            << log.toStdString();
        EXPECT_GE(log.indexOf(Arg("read data")), 0) << log.toStdString();
        // Stops the simulator so that the next round's Starten creates a fresh one at the same tty
        // path, again holding a measurement.
        Sim.reset();
    }
}

TEST_F(SimCli, SendJobClearsNothingWhenTheReadOutFails) {
    const QString job = JobDatei(Heim);
    // The stall fault cuts the read-out short. The run must end with 4 before message 24, with
    // neither a memory clear nor a job reaching the simulator, and it names the part file.
    Starten({Arg("--status"), Arg("04"), Arg("--data"), Heim.Pfad(Arg("m.ome")), Arg("--fault"),
             Arg("stall")});
    const TCliErgebnis r = Cli({Arg("send-job"), job}, true);
    EXPECT_EQ(r.Code, 4) << r.Fehler.toStdString();
    EXPECT_FALSE(r.Fehler.contains(Arg("message 24: "))) << r.Fehler.toStdString();
    EXPECT_FALSE(Sim->Meldungen().contains(Arg("clear memory"))) << Sim->Meldungen().toStdString();
    EXPECT_FALSE(Sim->Meldungen().contains(Arg("job of ")));
    EXPECT_TRUE(r.Fehler.contains(Arg("incomplete: ") + Heim.DatenPfad()))
        << r.Fehler.toStdString();
}

// Whatever cuts a read-out short, what arrived is kept under a name of its own, the target
// name stays free, and the part reads as a measurement whose data part is short (message 40).
TEST_F(SimCli, InterruptedReadOutKeepsWhatArrivedUnderANameOfItsOwn) {
    Heim.Schreiben(Heim.Pfad(Arg("m.ome")), Heim.Messdatei(20000));
    // Each fault gets its own simulator over the same served file, and the same target name R.ome
    // is used every round.
    for (const char* fehler : {"stall", "hangup", "cancel"}) {
        SCOPED_TRACE(fehler);
        Starten({Arg("--data"), Heim.Pfad(Arg("m.ome")), Arg("--fault"), Arg(fehler)});
        const TCliErgebnis r = Cli({Arg("read"), Arg("R.ome")});
        EXPECT_EQ(r.Code, 4) << r.Fehler.toStdString();
        EXPECT_TRUE(r.Aus.trimmed().isEmpty()) << "no path of a complete file";
        EXPECT_FALSE(QFile::exists(Heim.DatenPfad() + Arg("R.ome")));
        const QString teil = Heim.DatenPfad() + Arg("R_unvollstaendig.ome");
        EXPECT_TRUE(r.Fehler.contains(Arg("incomplete: ") + teil)) << r.Fehler.toStdString();
        ASSERT_TRUE(QFile::exists(teil));
        const QByteArray angekommen = Heim.Lesen(teil);
        EXPECT_GT(angekommen.size(), 0);
        EXPECT_LT(angekommen.size(), Heim.Lesen(Heim.Pfad(Arg("m.ome"))).size());
        // The part file must be a non-empty prefix of the served file, since only the blocks that
        // arrived are kept.
        EXPECT_TRUE(Heim.Lesen(Heim.Pfad(Arg("m.ome"))).startsWith(angekommen));
        TMessDatei d;
        // Cleared so that the message numbers checked below come only from reading this round's
        // part file.
        Heim.Benutzer.Gezeigt.clear();
        TMessDatei geprueft; // the check loads the device type into it
        ASSERT_TRUE(MessDateiPruefen(Heim.App, teil, geprueft));
        EXPECT_TRUE(MessDateiLesen(Heim.App, teil, false, d));
        EXPECT_TRUE(Heim.Benutzer.Nummern().contains(40));
        // Removed so that the next round starts without a leftover part file under the same name.
        QFile::remove(teil);
        Sim.reset();
    }
}

// No simulator is started here and Cli reads Sim->Link(), so orvan-cli is run directly with a port
// path that does not exist.
TEST_F(SimCli, MissingSerialDeviceIsNotCalledBusy) {
    QProcess p;
    p.start(Arg(ORVAN_BIN_DIR "/orvan-cli"), {Arg("--home"), Heim.Heim(), Arg("--port"),
                                              Heim.Pfad(Arg("gibtsnicht")), Arg("status")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 4);
    EXPECT_FALSE(fehler.contains(Arg("message 18: "))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(Arg("message 0: "))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(Arg("gibt es nicht"))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(Arg("(") + Heim.Pfad(Arg("gibtsnicht")) + Arg(")")))
        << fehler.toStdString();
}

} // namespace
