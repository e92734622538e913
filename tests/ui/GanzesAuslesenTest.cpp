// A read-out is whole or it is refused. The simulated instrument ends its transfer early
// (EOT after 0, 1, 3 and all but one blocks) or its line carries a noise EOT between two
// blocks; each through orvan-cli read, orvan-cli --yes send-job and the main window's
// "Messwerte neu laden". A transfer cut short fails, names the file that keeps what arrived,
// and the instrument's memory is never cleared; the noise is refused and the transfer goes
// on to a whole file.
#include "device/TSimProzess.h"
#include "device/TTestHeim.h"
#include "app/AnwendungStarten.h"
#include "app/TAnwendung.h"
#include "app/ui/TMainForm.h"
#include "device/TXModemEmpfaenger.h"
#include "device/ui/TGeraetForm.h"
#include "measurement/MessDateiLeser.h"
#include "measurement/MessDateiSchreiber.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString Arg(const char* a) {
    return QString::fromUtf8(a);
}

struct TFall {
    QString Name;
    QString Fehler; // the simulator's --fault
    int Bloecke;    // the blocks that arrive: all of them when the read-out is whole
    bool Ganz;
};

// The faults for a measurement of `bytes` bytes.
QList<TFall> Faelle(qsizetype bytes) {
    const int n = int((bytes + 127) / 128);
    return {
        {Arg("EOT before the first block"), Arg("early-eot:0"), 0, false},
        {Arg("EOT after one block"), Arg("early-eot:1"), 1, false},
        {Arg("EOT after three blocks"), Arg("early-eot:3"), 3, false},
        {Arg("EOT after all but one block"), Arg("early-eot:%1").arg(n - 1), n - 1, false},
        {Arg("noise EOT between blocks 3 and 4"), Arg("noise-eot"), n, true},
    };
}

struct TCliErgebnis {
    int Code = -1;
    QString Aus;
    QString Fehler;
};

// A program directory with TypA selected, a measurement for the simulated instrument's
// memory and a job file of its header.
class GanzesAuslesen : public ::testing::Test {
protected:
    void SetUp() override {
        Heim.Schreiben(Heim.Pfad(Arg("Config/ORVANUser.cfg")), "[Hardware]\nGeraet=TypA\n");
        QFile::copy(Arg(ORVAN_SOURCE_DIR "/resources/Sprache.cfg"),
                    Heim.Pfad(Arg("Config/Sprache.cfg")));
        Messung = Heim.Messdatei(5000);
        Heim.Schreiben(Quelle(), Messung);
    }
    QString Quelle() const { return Heim.Pfad(Arg("m.ome")); }
    QString Daten(const char* name) const { return Heim.DatenPfad() + Arg(name); }

    void Starten(const TFall& f, const QStringList& weitere = {}) {
        Sim = std::make_unique<TSimProzess>(
            Heim.Heim(), Arg("TypA"), Heim.Pfad(Arg("tty")),
            QStringList{Arg("--data"), Quelle(), Arg("--fault"), f.Fehler} + weitere);
        ASSERT_TRUE(Sim->Bereit());
    }
    TCliErgebnis Cli(const QStringList& argumente) {
        QProcess p;
        p.start(Arg(ORVAN_BIN_DIR "/orvan-cli"),
                QStringList{Arg("--home"), Heim.Heim(), Arg("--port"), Sim->Link(), Arg("--yes")} +
                    argumente);
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    // A job file of the measurement's header, as the job dialog writes it.
    QString JobDatei() {
        TMessDatei auftrag;
        TMessDatei geprueft; // the check loads the device type into it
        EXPECT_TRUE(MessDateiPruefen(Heim.App, Quelle(), geprueft));
        EXPECT_TRUE(MessDateiLesen(Heim.App, Quelle(), true, auftrag));
        const QString job = Heim.Pfad(Arg("job.oor"));
        EXPECT_TRUE(MessDateiSchreiben(job, true, auftrag));
        return job;
    }

    // After a read-out cut short: the target is not there, and the part file holds exactly
    // the blocks that arrived (none arrived: no part file at all).
    void TeilPruefen(const TFall& f, const QString& ziel, const QString& teil) {
        EXPECT_FALSE(QFileInfo::exists(ziel));
        if (f.Bloecke == 0) {
            EXPECT_EQ(QDir(Heim.DatenPfad()).entryList(QDir::Files), QStringList());
            return;
        }
        ASSERT_TRUE(QFileInfo::exists(teil));
        const QByteArray angekommen = Heim.Lesen(teil);
        EXPECT_EQ(angekommen.size(), f.Bloecke * 128);
        EXPECT_TRUE(Messung.startsWith(angekommen));
    }
    // After a whole read-out: the target holds the measurement (padded in its last block),
    // and no part file lies beside it.
    void GanzPruefen(const QString& ziel) {
        const QByteArray empfangen = Heim.Lesen(ziel);
        EXPECT_EQ(empfangen.size(), (Messung.size() + 127) / 128 * 128);
        EXPECT_TRUE(empfangen.startsWith(Messung));
        EXPECT_EQ(QDir(Heim.DatenPfad()).entryList(QDir::Files),
                  QStringList{QFileInfo(ziel).fileName()});
    }
    // The simulator logs every clear-memory command it receives.
    bool Geloescht() { return Sim->Meldungen().contains(Arg("clear memory")); }
    void Aufraeumen() {
        Sim.reset();
        QDir(Heim.DatenPfad()).removeRecursively();
        QDir().mkpath(Heim.DatenPfad());
    }

    TTestHeim Heim;
    QByteArray Messung;
    std::unique_ptr<TSimProzess> Sim;
};

const QString kUnvollstaendig = TXModemEmpfaenger::FehlerText(TXModemEmpfaenger::xmUnvollstaendig);

TEST_F(GanzesAuslesen, CliReadFailsAndNamesThePart) {
    for (const TFall& f : Faelle(Messung.size())) {
        SCOPED_TRACE(f.Name.toStdString());
        Starten(f);
        const TCliErgebnis r = Cli({Arg("read"), Arg("R.ome")});
        const QString ziel = Daten("R.ome"), teil = Daten("R_unvollstaendig.ome");
        if (f.Ganz) {
            EXPECT_EQ(r.Code, 0) << r.Fehler.toStdString();
            EXPECT_EQ(r.Aus.trimmed(), ziel);
            GanzPruefen(ziel);
        } else {
            EXPECT_EQ(r.Code, 4) << r.Fehler.toStdString();
            EXPECT_TRUE(r.Aus.trimmed().isEmpty()) << "no path of a complete file";
            EXPECT_TRUE(r.Fehler.contains(Arg("message 19: ")) &&
                        r.Fehler.contains(kUnvollstaendig))
                << r.Fehler.toStdString();
            EXPECT_TRUE(r.Fehler.contains(Arg("message 25: "))) << r.Fehler.toStdString();
            EXPECT_EQ(r.Fehler.contains(Arg("incomplete: ") + teil), f.Bloecke > 0)
                << r.Fehler.toStdString();
            TeilPruefen(f, ziel, teil);
        }
        EXPECT_FALSE(Geloescht());
        Aufraeumen();
    }
}

// The instrument holds a measurement and a job is to replace it; --yes answers "read it out
// first?" and "clear the memory?" with Yes.
TEST_F(GanzesAuslesen, CliSendJobNeverClearsAfterAReadOutCutShort) {
    const QString job = JobDatei();
    for (const TFall& f : Faelle(Messung.size())) {
        SCOPED_TRACE(f.Name.toStdString());
        Starten(f, {Arg("--status"), Arg("04"), Arg("--clear-ms"), Arg("200")});
        const TCliErgebnis r = Cli({Arg("send-job"), job, Arg("--read-to"), Arg("V.ome")});
        const QString ziel = Daten("V.ome"), teil = Daten("V_unvollstaendig.ome");
        const QString log = Sim->Meldungen();
        if (f.Ganz) {
            EXPECT_EQ(r.Code, 0) << r.Fehler.toStdString();
            EXPECT_TRUE(r.Fehler.contains(Arg("read-out: ") + ziel)) << r.Fehler.toStdString();
            GanzPruefen(ziel);
            // Cleared only after the whole read-out, then the job went out.
            EXPECT_GE(log.indexOf(Arg("read data")), 0) << log.toStdString();
            EXPECT_LT(log.indexOf(Arg("read data")), log.indexOf(Arg("clear memory")))
                << log.toStdString();
            EXPECT_TRUE(log.contains(Arg("job of "))) << log.toStdString();
        } else {
            EXPECT_EQ(r.Code, 4) << r.Fehler.toStdString();
            EXPECT_TRUE(r.Fehler.contains(kUnvollstaendig)) << r.Fehler.toStdString();
            // Not even asked: message 24 is the question whether to clear.
            EXPECT_FALSE(r.Fehler.contains(Arg("message 24: "))) << r.Fehler.toStdString();
            EXPECT_EQ(r.Fehler.contains(Arg("incomplete: ") + teil), f.Bloecke > 0)
                << r.Fehler.toStdString();
            TeilPruefen(f, ziel, teil);
            EXPECT_FALSE(Geloescht()) << log.toStdString();
            EXPECT_FALSE(log.contains(Arg("job of "))) << log.toStdString();
        }
        Aufraeumen();
    }
}

// "Datei > Messwerte neu laden" in the main window with the real progress dialog, which a
// failure keeps open until the user closes it (done here as soon as it offers to close).
TEST_F(GanzesAuslesen, MainWindowReadOutFailsAndOffersThePart) {
    // The whole program on the test's directory: the start-up reads what the fixture wrote.
    TAnwendung app{Heim.Benutzer};
    AnwendungStarten(app, Heim.Pfad(Arg("orvan")), Heim.Heim() + u'/');
    ASSERT_EQ(app.AppConst.Geraet, Arg("TypA"));
    ASSERT_EQ(QDir(app.AppConst.DatenPfad).absolutePath(), QDir(Heim.DatenPfad()).absolutePath());
    TMainForm h(app);
    h.show();
    GeraetOberflaecheEinrichten(app, app.Geraete, &h);
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [&app] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<TGeraetForm*>(w);
            if (form && form->isVisible() &&
                form->BtnAbbrechen->text() == app.Texte.GeraetFormBtnSchliessenCaption) {
                form->BtnAbbrechen->click();
            }
        }
    });
    schliesser.start(50);
    for (const TFall& f : Faelle(Messung.size())) {
        SCOPED_TRACE(f.Name.toStdString());
        Starten(f);
        app.Geraete.PortGeraet = Sim->Link();
        Heim.Benutzer.Gezeigt.clear();
        Heim.Benutzer.Dateien = {Arg("/anderswo/G.ome")};
        Heim.Benutzer.FrageAntwort = mrNo; // the part is not to be read as raw values
        h.ActNeuLaden->trigger();
        const QString ziel = Daten("G.ome"), teil = Daten("G_unvollstaendig.ome");
        const QList<TNachrichtInhalt> gezeigt = Heim.Benutzer.Gezeigt;
        if (f.Ganz) {
            EXPECT_EQ(Heim.Benutzer.Nummern(), QList<int>());
            EXPECT_EQ(h.GraphFenster().size(), 1);
            GanzPruefen(ziel);
        } else {
            // The transfer's error, the offer of the part, and message 25.
            const QList<int> erwartet = f.Bloecke > 0 ? QList<int>{19, 16, 25} : QList<int>{19, 25};
            EXPECT_EQ(Heim.Benutzer.Nummern(), erwartet);
            if (Heim.Benutzer.Nummern() == erwartet) {
                EXPECT_TRUE(gezeigt[0].Text.contains(kUnvollstaendig))
                    << gezeigt[0].Text.toStdString();
                if (f.Bloecke > 0) {
                    EXPECT_TRUE(gezeigt[1].Text.contains(teil)) << gezeigt[1].Text.toStdString();
                }
            }
            EXPECT_TRUE(h.GraphFenster().isEmpty());
            TeilPruefen(f, ziel, teil);
        }
        EXPECT_FALSE(Geloescht());
        for (TMDIGraphWin* fenster : h.GraphFenster()) {
            fenster->Gespeichert = true;
        }
        h.MdiArea()->closeAllSubWindows();
        Aufraeumen();
    }
}

} // namespace
