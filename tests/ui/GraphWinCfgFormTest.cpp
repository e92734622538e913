// The graph properties dialog, driven offscreen with a scripted user: the window hand-over,
// curves, units, the up/down buttons, colours and the stored defaults (the value grid:
// WerteGridTest.cpp).
#include "GraphWinCfgFormHilfen.h"

#include "graph/TKurvenWerteModell.h"
#include "graph/ui/TFarbListe.h"
#include "graph/ui/TGraphWinCfgForm.h"
#include "graph/ui/TWerteGrid.h"
#include "graph/ui/TZahlenFeld.h"
#include "shell/Einheiten.h"
#include "shell/Konfiguration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Speichern hands the dialog's working copy to the window and marks it unsaved even when nothing
// changed; each press shows message 7, and the dialog stays open, so the second press's new title
// is what the window keeps after the cancel.
TEST(GraphWinCfgForm, SpeichernHandsTheCopyToTheWindowAndMarksItUnsavedEvenUnchanged) {
    TCfgProgramm p;
    TMDIGraphWin& g = p.Mit(MitKurveA());
    g.GraphEigenschaftenLesen(); // what the window does before it opens the dialog
    const TDiagramm vorher = g.Diagramm;
    p.Bearbeiten([&](TGraphWinCfgForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Graph Eigenschaften von  Versuch"));
        f.BtnSpeichernClick();
        EXPECT_FALSE(g.Gespeichert);
        EXPECT_EQ(g.Diagramm, vorher);
        f.LbeDiagrammTitel->setText(QStringLiteral("Neu"));
        f.BtnSpeichernClick();
        EXPECT_TRUE(f.isVisible()) << "the dialog stays open";
    });
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{7, 7}));
    EXPECT_EQ(g.Diagramm.Titel, QStringLiteral("Neu"));
    EXPECT_EQ(g.Diagramm.Kurven, vorher.Kurven);
}

TEST(GraphWinCfgForm, AbbrechenDiscardsWhatWasNotHandedOver) {
    TCfgProgramm p;
    TMDIGraphWin& g = p.Mit(MitKurveA());
    g.GraphEigenschaftenLesen(); // what the window does before it opens the dialog
    const TDiagramm vorher = g.Diagramm;
    p.Bearbeiten([](TGraphWinCfgForm& f) {
        f.LbeDiagrammTitel->setText(QStringLiteral("Weg"));
        f.ChkLegende->setChecked(false);
    });
    // Edits made without Speichern are lost on cancel, and the window keeps its saved flag.
    EXPECT_EQ(g.Diagramm, vorher);
    EXPECT_TRUE(g.Gespeichert);
}

TEST(GraphWinCfgForm, RenamingToTheOwnNameShowsMessage9AndAsksAgain) {
    TCfgProgramm p;
    p.Mit(MitKurveA());
    // The first answer differs from the curve's name A only in case and is refused with message 9,
    // which asks again; the second, B, is taken, and message 15 follows.
    p.Benutzer.Eingaben = {QStringLiteral("a"), QStringLiteral("B")};
    p.Bearbeiten([](TGraphWinCfgForm& f) {
        f.PageControl->setCurrentWidget(f.TabKurven);
        f.BtnKurveNameClick();
        EXPECT_EQ(f.CmbKurven->itemText(0), QStringLiteral("B"));
        EXPECT_EQ(f.Arbeitskopie().Kurven[0].Name, QStringLiteral("B"));
    });
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{9, 15}));
    EXPECT_EQ(p.Benutzer.EingabeFragen.size(), 2);
}

TEST(GraphWinCfgForm, ANewCurveGetsTheShownCurvesSettingsAndPoints) {
    TCfgProgramm p;
    p.Mit(MitKurveA());
    // The first name, A, is taken already and draws message 9; Kopie is accepted, and the new
    // curve copies the shown curve's settings and points with only its name changed.
    p.Benutzer.Eingaben = {QStringLiteral("A"), QStringLiteral("Kopie")};
    p.Bearbeiten([](TGraphWinCfgForm& f) {
        f.BtnKurveNeuClick();
        const TDiagramm& d = f.Arbeitskopie();
        ASSERT_EQ(d.Kurven.size(), 2);
        TKurve erwartet = d.Kurven[0];
        erwartet.Name = QStringLiteral("Kopie");
        EXPECT_EQ(d.Kurven[1], erwartet);
        EXPECT_EQ(d.Kurven[1].Werte[0], (QVector<double>{1, 2, 3}));
        EXPECT_EQ(f.CmbKurven->currentText(), QStringLiteral("Kopie"));
    });
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{9, 10}));
}

TEST(GraphWinCfgForm, DeletingTheLastCurveShowsAndThenEditsTheDefaultCurve) {
    TCfgProgramm p;
    p.App.DefaultKurve = Kurve(QStringLiteral("Default-Kurve"), {}, {});
    p.App.DefaultKurve.Punktbreite = 7;
    p.App.DefaultKurve.Linienfarbe = Farbe::clTeal;
    TMDIGraphWin& g = p.Mit(MitKurveA());
    p.Bearbeiten([&](TGraphWinCfgForm& f) {
        // With the only curve gone, the curve fields show App.DefaultKurve, and what is typed into
        // them changes that default curve itself, so the change outlives the cancel while
        // Speichern hands the window a document without curves.
        f.BtnKurveLoeschenClick();
        EXPECT_EQ(f.CmbKurven->count(), 0);
        EXPECT_EQ(f.LbePunktBreite->text(), QStringLiteral("7"));
        EXPECT_EQ(f.CmbLinieFarbe->Farbe(), Farbe::clTeal);
        Tippen(f.LbePunktBreite, QStringLiteral("4"));
        f.BtnSpeichernClick();
    });
    EXPECT_TRUE(g.Diagramm.Kurven.isEmpty());
    EXPECT_EQ(p.App.DefaultKurve.Punktbreite, 4) << "kept after the dialog was cancelled";
    EXPECT_EQ(p.App.DefaultKurve.Name, QStringLiteral("Default-Kurve"));
    EXPECT_TRUE(p.App.DefaultKurve.Werte[0].isEmpty()) << "the default curve gets no point";
}

int EintragVon(const TGraphWinCfgForm& f, const QString& name) {
    // Finds the unit entry by its name, as entries read name / symbol, e.g. ms / ms; -1 when there
    // is none.
    for (int i = 0; i < f.CmbEinheit->count(); ++i) {
        if (f.CmbEinheit->itemText(i).startsWith(name + QStringLiteral(" / "))) {
            return i;
        }
    }
    return -1;
}

TEST(GraphWinCfgForm, SekundeToMsMultipliesEveryIntervallAndTheLimits) {
    TCfgProgramm p;
    TDiagramm d = MitKurveA();
    d.Kurven.append(Kurve(QStringLiteral("B"), {0}, {0}));
    p.Mit(d);
    p.Bearbeiten([](TGraphWinCfgForm& f) {
        f.ChkUnten->click();
        EXPECT_EQ(f.CmbEinheit->currentText(), QStringLiteral("Sekunde / s"));
        f.LbeAchsenTitel->setText(QStringLiteral("Zeit")); // typed before: not lost
        // Sekunde has factor 1 and ms 0.001 in the fixture's units, so values scale by 1000: curve
        // A's interval 0.5 becomes 500, curve B's 1 becomes 1000, and the axis maximum 10 becomes
        // 10000.
        f.CmbEinheitChange(EintragVon(f, QStringLiteral("ms")));
        const TDiagramm& k = f.Arbeitskopie();
        EXPECT_DOUBLE_EQ(k.Kurven[0].Intervall, 500);
        EXPECT_DOUBLE_EQ(k.Kurven[1].Intervall, 1000);
        EXPECT_DOUBLE_EQ(k.AchseUnten.Minimum, 0);
        EXPECT_DOUBLE_EQ(k.AchseUnten.Maximum, 10000);
        EXPECT_EQ(f.LbeMaximum->text(), QStringLiteral("10000"));
        EXPECT_EQ(f.LbeIntervall->text(), QStringLiteral("500"));
        EXPECT_EQ(f.LbeAchsenTitel->text(), QStringLiteral("Zeit"));
        EXPECT_EQ(f.CmbEinheit->currentText(), QStringLiteral("ms / ms"));
    });
    EXPECT_TRUE(p.Benutzer.Nummern().isEmpty());
}

TEST(GraphWinCfgForm, LeftAxisUnitScalesRightAxisCurvesAndARefusalSelectsTheOldUnit) {
    TCfgProgramm p;
    TDiagramm d = MitKurveA();
    d.AchseLinks.Einheit = QStringLiteral("V");
    TKurve rechts = Kurve(QStringLiteral("R"), {0}, {1});
    rechts.AchseRechts = true;
    rechts.YFaktor = 2;
    d.Kurven.append(rechts);
    p.Mit(d);
    p.Bearbeiten([](TGraphWinCfgForm& f) {
        // V to mV scales each curve's Y factor by 1000, the right axis curve's 2 as well as curve
        // A's 1, and the left axis limits with them: maximum 10 becomes 10000.
        f.CmbEinheitChange(EintragVon(f, QStringLiteral("mV")));
        EXPECT_DOUBLE_EQ(f.Arbeitskopie().Kurven[0].YFaktor, 1000);
        EXPECT_DOUBLE_EQ(f.Arbeitskopie().Kurven[1].YFaktor, 2000);
        EXPECT_DOUBLE_EQ(f.Arbeitskopie().AchseLinks.Maximum, 10000);

        const TDiagramm vorher = f.Arbeitskopie();
        // Sekunde is in another group than mV, so the change is refused with message 38, the list
        // goes back to mV and the working copy stays as it was.
        f.CmbEinheitChange(EintragVon(f, QStringLiteral("Sekunde")));
        EXPECT_EQ(f.CmbEinheit->currentText(), QStringLiteral("mV / mV"));
        EXPECT_EQ(f.Arbeitskopie(), vorher);
    });
    ASSERT_EQ(p.Benutzer.Nummern(), (QList<int>{38}));
    EXPECT_TRUE(p.Benutzer.Gezeigt[0].Text.contains(QStringLiteral("mV <> Sekunde")));
}

TEST(GraphWinCfgForm, UpDownButtonsStepWithinTheirLimitsAndRound) {
    TCfgProgramm p;
    p.Mit(MitKurveA());
    p.Bearbeiten([](TGraphWinCfgForm& f) {
        struct TFall {
            const char* Name;
            TZahlenFeld* Feld;
            const char* Wert;
            bool Hoch;
            const char* Ergebnis;
        } const faelle[] = {
            {"UpDMinimum 4.5 up below 10 gives 6", f.LbeMinimum, "4.5", true, "6"},
            {"UpDMinimum at the maximum stays", f.LbeMinimum, "10", true, "10"},
            {"UpDPunkt 9.5 still goes up", f.LbePunktBreite, "9.5", true, "10.5"},
            {"UpDLinie does not go below 1", f.LbeLinieBreite, "1", false, "1"},
            {"UpDIntervall 2.0004 down", f.LbeIntervall, "2.0004", false, "1"},
            {"UpDFaktor -65535 does not go down", f.LbeFaktor, "-65535", false, "-65535"},
        };
        // The maximum is set to 10 first, as the minimum's up button stops at it.
        f.LbeMaximum->setText(QStringLiteral("10"));
        // Each case writes the start text, clicks the up or down button and compares the text; the
        // buttons step and round the value but do not validate it, so 9.5 in the point field goes
        // up to 10.5 beyond its range.
        for (const TFall& fall : faelle) {
            SCOPED_TRACE(fall.Name);
            fall.Feld->setText(QLatin1String(fall.Wert));
            (fall.Hoch ? fall.Feld->Hoch : fall.Feld->Runter)->click();
            EXPECT_EQ(fall.Feld->text(), QLatin1String(fall.Ergebnis));
        }
    });
    EXPECT_TRUE(p.Benutzer.Nummern().isEmpty()) << "the buttons do not check the field";
}

TEST(GraphWinCfgForm, FieldsAreCheckedWhenLeftAndBeforeStoring) {
    TCfgProgramm p;
    TMDIGraphWin& g = p.Mit(MitKurveA());
    p.Bearbeiten([](TGraphWinCfgForm& f) {
        Tippen(f.LbePunktBreite, QStringLiteral("11"));
        // 11 lies outside the point width's range 1 ... 10 and draws message 5; abc in the minimum
        // draws message 6.
        EXPECT_FALSE(f.FeldPruefen(f.LbePunktBreite));
        Tippen(f.LbeMinimum, QStringLiteral("abc"));
        EXPECT_FALSE(f.FeldPruefen(f.LbeMinimum));
        f.LbeMinimum->setText(QStringLiteral("0"));
        // Automatic limits disable the minimum field, while the grid spacing stays editable.
        f.ChkMinMaxAuto->click();
        EXPECT_FALSE(f.LbeMinimum->Edit->isEnabled());
        EXPECT_TRUE(f.LbeGitterAbstand->Edit->isEnabled());
        // Speichern checks the fields again and stops at the point width with a second message 5,
        // so nothing is handed to the window.
        f.BtnSpeichernClick(); // the point size is still 11
    });
    ASSERT_EQ(p.Benutzer.Nummern(), (QList<int>{5, 6, 5}));
    EXPECT_TRUE(p.Benutzer.Gezeigt[0].Text.contains(QStringLiteral("1 ... 10")));
    EXPECT_TRUE(g.Gespeichert) << "nothing was handed over";
}

TEST(GraphWinCfgForm, UntouchedFieldsKeepTheirDigitsAndDisabledFieldsAreNotInTheWay) {
    TCfgProgramm p;
    TDiagramm d = MitKurveA();
    d.Kurven[0].Intervall = 1.0 / 86400; // more digits than the field shows
    d.AchseLinks.GitterAutomatik = true;
    d.AchseLinks.Gitterabstand = 0; // what the chart reports for an automatic grid
    d.Kurven[0].Punktbreite = 0;    // an old file's value outside 1 ... 10
    TMDIGraphWin& g = p.Mit(d);
    // Fields the user did not type into are neither checked nor parsed back: the interval keeps
    // its full 1/86400, the point width keeps its 0 outside 1 ... 10, and the disabled automatic
    // grid with spacing 0 raises no message, so only message 7 appears.
    p.Bearbeiten([](TGraphWinCfgForm& f) { f.BtnSpeichernClick(); });
    EXPECT_EQ(p.Benutzer.Nummern(), QList<int>{7});
    EXPECT_EQ(g.Diagramm.Kurven[0].Intervall, 1.0 / 86400);
    EXPECT_EQ(g.Diagramm.Kurven[0].Punktbreite, 0);
}

TEST(GraphWinCfgForm, ColoursOutsideTheStandardOnesAreKeptAndMoreColoursAsksTheUser) {
    TCfgProgramm p;
    TDiagramm d = MitKurveA();
    d.Rahmenfarbe = 0x00123456;
    TMDIGraphWin& g = p.Mit(d);
    // The scripted colour chooser first gives no colour, a cancel, then 0x00ABCDEF; each opening
    // gets a start value, hence two of them.
    p.Benutzer.Farben = {std::nullopt, 0x00ABCDEFu};
    p.Bearbeiten([](TGraphWinCfgForm& f) {
        // A colour outside the list shows as its value in the combo box and is kept unchanged by
        // Speichern.
        EXPECT_EQ(f.CmbRahmen->currentText(), QStringLiteral("$00123456"));
        EXPECT_EQ(f.CmbMarkerFarbe->count(), 17) << "16 colours and the chooser entry";
        f.CmbMarkerFarbe->WeitereFarbenWaehlen(); // cancelled: the colour stays
        EXPECT_EQ(f.CmbMarkerFarbe->Farbe(), f.Arbeitskopie().MarkerFarbe);
        f.CmbMarkerFarbe->WeitereFarbenWaehlen();
        EXPECT_EQ(f.CmbMarkerFarbe->Farbe(), 0x00ABCDEFu);
        f.BtnSpeichernClick();
    });
    EXPECT_EQ(g.Diagramm.Rahmenfarbe, 0x00123456u);
    EXPECT_EQ(g.Diagramm.MarkerFarbe, 0x00ABCDEFu);
    EXPECT_EQ(p.Benutzer.FarbStartwerte.size(), 2);
}

TEST(GraphWinCfgForm, HilfeShowsTopic160AndTheUnitButtonAsksForTheSettings) {
    TCfgProgramm p;
    TMDIGraphWin& g = p.Mit(MitKurveA());
    int gefragt = 0;
    // The handler on the window's signal adds an h unit to the settings; BtnEinheitClick emits the
    // request once and reads the list again, giving six entries with Sekunde still selected.
    QObject::connect(&g, &TMDIGraphWin::EinheitenBearbeitenGewuenscht, [&] {
        ++gefragt;
        p.App.AppConst.Einheiten.append(
            {QStringLiteral("h"), QStringLiteral("h"), 3600, 0, QStringLiteral("Sekunde")});
    });
    p.Bearbeiten([&](TGraphWinCfgForm& f) {
        f.BtnHilfe->click();
        f.ChkUnten->click();
        f.BtnEinheitClick();
        EXPECT_EQ(f.CmbEinheit->count(), 6) << "the list is read again";
        EXPECT_EQ(f.CmbEinheit->currentText(), QStringLiteral("Sekunde / s"));
    });
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(p.Benutzer.HilfeKontexte, QList<int>{160});
}

TEST(GraphWinCfgForm, DefaultIsWrittenAndReadBackAtTheNextStart) {
    TUiProgramm erster;
    TMainForm& h = erster.Starten();
    TMDIGraphWin* g = h.DateiNeuClick();
    g->Diagramm.AchseLinks.Einheit = QString();
    g->GraphEigenschaftenSetzen();
    TDiagramm gewaehlt;
    QTimer::singleShot(0, g, [&] {
        auto* f = g->findChild<TGraphWinCfgForm*>();
        ASSERT_NE(f, nullptr);
        f->LbeDiagrammTitel->setText(QStringLiteral("Vorlage"));
        f->CmbHintergrund->FarbeZeigen(0x00102030);
        // The axis boxes choose which axis the limit and grid fields edit: 250 goes to the right
        // axis maximum, 2.5 to the left axis grid spacing.
        f->ChkRechts->click();
        Tippen(f->LbeMaximum, QStringLiteral("250"));
        f->ChkLinks->click();
        Tippen(f->LbeGitterAbstand, QStringLiteral("2.5"));
        Tippen(f->LbePunktBreite, QStringLiteral("6")); // no curves: the default curve
        f->CmbMarkerFarbe->FarbeZeigen(Farbe::clNavy);
        // BtnDefaultClick stores the working copy as App.DefaultDiagramm and writes it to the user
        // configuration, which message 8 names.
        f->BtnDefaultClick();
        gewaehlt = f->Arbeitskopie();
        f->reject();
    });
    g->GraphEigenschaftenBearbeiten();
    const TAppConst& a = erster.App.AppConst;
    ASSERT_EQ(erster.Benutzer.Nummern(), QList<int>{8});
    EXPECT_TRUE(erster.Benutzer.Gezeigt[0].Text.contains(a.KonfigurationsPfad + a.UserKonfigDatei));
    EXPECT_EQ(erster.App.DefaultDiagramm, gewaehlt);
    // The main window is released before a second TAnwendung starts on the same program directory
    // and reads the defaults back.
    erster.Haupt.reset();

    // The next start on the same program directory.
    TSkriptBenutzer benutzer;
    TAnwendung zweite(benutzer);
    AnwendungStarten(zweite, erster.Pfad(QStringLiteral("orvan")), erster.Pfad());
    const TDiagramm& d = zweite.DefaultDiagramm;
    EXPECT_EQ(d.Titel, QStringLiteral("Vorlage"));
    EXPECT_EQ(d.Hintergrundfarbe, 0x00102030u);
    EXPECT_EQ(d.AchseRechts.Maximum, 250);
    EXPECT_EQ(d.AchseLinks.Gitterabstand, 2.5);
    EXPECT_EQ(d.MarkerFarbe, Farbe::clNavy);
    EXPECT_EQ(zweite.DefaultKurve.Punktbreite, 6);
    TDiagramm ohneKurven = gewaehlt;
    ohneKurven.Kurven.clear();
    // The stored default has no curves; the point width 6 comes back through DefaultKurve instead.
    EXPECT_EQ(d, ohneKurven) << "all five document sections come back";
}

} // namespace
