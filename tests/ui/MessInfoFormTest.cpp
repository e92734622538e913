// The measurement information and job dialog, offscreen, with a scripted user: form set-up,
// field checks and editing.
#include "MessInfoFormHilfen.h"

#include <gtest/gtest.h>

// The tests open the job dialog on the five-device catalogue of MessInfoFormHilfen.h with the
// clock fixed, find its controls by object name through Element, and answer its prompts from a
// scripted list. A test first opens the dialog or makes a new job, then types into fields and
// leaves them through EditFeldExit, picks series, or clicks. It then checks what the dialog shows,
// the record it keeps in Messung() and the message numbers the user saw. Device entries in the
// catalogue decide the channels, spacings, memory size and form flags each test meets.
TEST(MessInfoForm, NewJobForThreeChannelsShowsCountsOfEachSpacing) {
    TDialogProgramm p;
    TMessInfoForm& d = p.NeuerAuftrag();
    EXPECT_TRUE(d.AuftragModus());
    EXPECT_TRUE(Element<QToolButton>(d, "BtnAuftragSpeichern")->isEnabled());
    EXPECT_TRUE(Element<QToolButton>(d, "BtnAuftragSenden")->isEnabled());
    EXPECT_EQ(Element<QLineEdit>(d, "LbeMessdatei")->text(), "Drei_20260304_1020");
    ASSERT_EQ(Element<QComboBox>(d, "CmbMessreihenName")->count(), 3);
    // Spacings 1, 2 and 4 split the 1000 cycles into 1000, 500 and 250 values, shown in the count
    // field of the selected series.
    const char* zaehler[] = {"1000", "500", "250"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The record itself holds 1000 for every series of a new job; the divided counts are
        // written only once cycles are entered, as the next test shows.
        EXPECT_EQ(p.Dialog->Messung().Messreihen[i].Anzahl, 1000u);
        p.ReiheWaehlen(i);
        EXPECT_EQ(Element<QComboBox>(d, "CmbMessreihenName")->itemText(i),
                  QStringLiteral("Messreihe Kanal Nr. %1").arg(i));
        EXPECT_EQ(Element<QLineEdit>(d, "LbeAnzahl")->text(), zaehler[i]);
        EXPECT_EQ(Element<QLabel>(d, "LblKanal")->text(),
                  QStringLiteral("Nr.: %1, Typ: Analog, Bit: 12, Abstand: %2").arg(i).arg(1 << i));
    }
    EXPECT_EQ(Element<QLineEdit>(d, "LbeAuftragName")->text(), "Messauftrag für  Drei");
    EXPECT_EQ(Element<QLineEdit>(d, "LbeMessTakte")->text(), "1000");
    EXPECT_EQ(Element<QTableWidget>(d, "VGrKanalInfo")->rowCount(), 3);
    // Row 2, column 3 of the channel table is the third channel's spacing 4.
    EXPECT_EQ(Element<QTableWidget>(d, "VGrKanalInfo")->item(2, 3)->text(), "4");
    EXPECT_EQ(Element<QLineEdit>(d, "LbeAnzahlReihen")->text(), "3");
    EXPECT_EQ(Element<QDateEdit>(d, "DtpStartDatum")->date(), QDate(2026, 3, 4));
}

TEST(MessInfoForm, CyclesChangedSetTheCountsOfAllSeries) {
    TDialogProgramm p;
    TMessInfoForm& d = p.NeuerAuftrag();
    p.ReiheWaehlen(1);
    ASSERT_TRUE(p.Eingeben(Element<QLineEdit>(d, "LbeMessTakte"), "101"));
    EXPECT_EQ(p.Dialog->Messung().Auftrag.MessTakte, 101u);
    // 101 cycles over spacings 1, 2 and 4 round up: 101, 50.5 to 51, 25.25 to 26.
    const quint32 erwartet[] = {101, 51, 26};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Dialog->Messung().Messreihen[i].Anzahl, erwartet[i]);
    }
    // The count field follows for series 1, the selected one, and no message appears.
    EXPECT_EQ(Element<QLineEdit>(d, "LbeAnzahl")->text(), "51");
    EXPECT_TRUE(p.Benutzer.Gezeigt.isEmpty());
}

TEST(MessInfoForm, FieldChecksShowMessages5And6AndReturnTheFocus) {
    struct TFall {
        const char* Name;
        const char* Feld;
        const char* Text;
        int Nachricht;
        const char* Bereich;
    };
    // Spacing and stamp spacing are bounded by the new job's 1000 cycles; message 5 carries the
    // range, while message 6 for non-numbers gets an empty range, which any text contains.
    const TFall faelle[] = {
        {"spacing 0", "LbeAbstand", "0", 5, "1 ... 1000"},
        {"spacing above the cycles", "LbeAbstand", "1001", 5, "1 ... 1000"},
        {"cycles 0", "LbeMessTakte", "0", 5, "1 ... 4294967294"},
        {"stamps above the cycles", "LbeAbstandZeitstempel", "1001", 5, "0 ... 1000"},
        {"letters", "LbeMessTakte", "zehn", 6, ""},
        {"factor too large", "LbeMesskonstante", "5000000000", 5, "-4294967294 ... 4294967294"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TDialogProgramm p;
        TMessInfoForm& d = p.NeuerAuftrag();
        Element<QTabWidget>(d, "Seiten")->setCurrentWidget(Element<QWidget>(d, "TabMessreihen"));
        p.ReiheWaehlen(0);
        const TMessDatei vorher = p.Dialog->Messung();
        QLineEdit* feld = Element<QLineEdit>(d, fall.Feld);
        // Focus is put elsewhere first, so focus on the tested field afterwards can only come from
        // the check.
        Element<QLineEdit>(d, "LbeNummer")->setFocus();
        EXPECT_FALSE(p.Eingeben(feld, fall.Text));
        QCoreApplication::processEvents();
        ASSERT_EQ(p.Benutzer.Nummern(), QList<int>({fall.Nachricht}));
        EXPECT_TRUE(p.Benutzer.Gezeigt[0].Text.contains(fall.Bereich))
            << p.Benutzer.Gezeigt[0].Text.toStdString();
        EXPECT_EQ(d.focusWidget(), feld);
        // A refused value leaves the record exactly as before.
        EXPECT_EQ(p.Dialog->Messung(), vorher);
    }
}

TEST(MessInfoForm, RenamingToAnExistingOrTheOwnNameAsksAgain) {
    TDialogProgramm p;
    TMessInfoForm& d = p.NeuerAuftrag();
    p.ReiheWaehlen(1);
    // Answers are taken in order: series 0's name in lower case is refused as existing, so names
    // are compared ignoring case; the series' own name is refused too; Druck is accepted on the
    // third prompt.
    p.Benutzer.Eingaben = {QString("messreihe kanal nr. 0"), QString("Messreihe Kanal Nr. 1"),
                           QString("Druck")};
    d.MessReiheUmbenennen();
    EXPECT_EQ(p.Benutzer.Nummern(), QList<int>({23, 23}));
    EXPECT_EQ(p.Benutzer.EingabeFragen.size(), 3);
    EXPECT_EQ(Element<QComboBox>(d, "CmbMessreihenName")->itemText(1), "Druck");
    EXPECT_EQ(p.Dialog->Messung().Messreihen[1].Name, "Druck");
    EXPECT_EQ(p.Dialog->Messung().Messreihen[0].Name, "Messreihe Kanal Nr. 0");
    // Cancelled: nothing changes.
    p.Benutzer.Eingaben = {std::nullopt};
    d.MessReiheUmbenennen();
    EXPECT_EQ(p.Dialog->Messung().Messreihen[1].Name, "Druck");
}

TEST(MessInfoForm, TypingFilterTakesTheDecimalSeparatorInEffect) {
    for (const char* trenner : {",", "."}) {
        SCOPED_TRACE(trenner);
        TDialogProgramm p;
        p.App.AppConst.Dezimaltrenner = trenner;
        TMessInfoForm& d = p.NeuerAuftrag();
        const QString t = QLatin1String(trenner);
        Element<QLineEdit>(d, "LbeMesskonstante")->clear();
        // Letters and spaces are dropped and either separator typed becomes the one in effect, so
        // "-1,5x e" becomes -1, the separator and 5.
        QTest::keyClicks(Element<QLineEdit>(d, "LbeMesskonstante"), "-1,5x e");
        EXPECT_EQ(Element<QLineEdit>(d, "LbeMesskonstante")->text(), "-1" + t + "5");
        ASSERT_TRUE(d.EditFeldExit(Element<QLineEdit>(d, "LbeMesskonstante")));
        Element<QLineEdit>(d, "LbeMesskonstante")->clear();
        QTest::keyClicks(Element<QLineEdit>(d, "LbeMesskonstante"), "2.5");
        EXPECT_EQ(Element<QLineEdit>(d, "LbeMesskonstante")->text(), "2" + t + "5");
        EXPECT_TRUE(p.Benutzer.Gezeigt.isEmpty());
        TMessDatei ziel = p.Dialog->Messung();
        // Whichever separator is shown, converting the page gives 2.5.
        ASSERT_TRUE(d.MessAuftragSetzen(ziel));
        EXPECT_EQ(ziel.Messreihen[0].Messkonstante, 2.5);
    }
}

TEST(MessInfoForm, GaugeAt99PercentNormalAt102PercentRed) {
    // The same 4080 bytes fill 4096 bytes to about 99.6 %, shown as 99, so the percentage is cut,
    // not rounded; against 4000 bytes they make 102 %, which keeps the bar at 100 but shows 102 in
    // its text and turns it red.
    const std::tuple<const char*, int, bool> faelle[] = {{"Zwei4096", 99, false},
                                                         {"Zwei4000", 100, true}};
    for (const auto& [geraet, balken, rot] : faelle) {
        SCOPED_TRACE(geraet);
        TDialogProgramm p(geraet);
        TMessInfoForm& d = p.NeuerAuftrag();
        // Two active series of 1000 values and a stamp every 10 cycles: 4080 bytes.
        ASSERT_TRUE(p.Eingeben(Element<QLineEdit>(d, "LbeAbstandZeitstempel"), "10"));
        EXPECT_EQ(d.Speicherbedarf(), 4080u);
        EXPECT_EQ(Element<QProgressBar>(d, "PrbSpeicher")->value(), balken);
        EXPECT_EQ(Element<QProgressBar>(d, "PrbSpeicher")->format(), rot ? "102 %" : "99 %");
        EXPECT_EQ(Element<QProgressBar>(d, "PrbSpeicher")->property("rot").toBool(), rot);
        EXPECT_EQ(Element<QProgressBar>(d, "PrbSpeicher")->palette().color(QPalette::Highlight) ==
                      QColor(Qt::red),
                  rot);
    }
}

TEST(MessInfoForm, ParameterChannelRelabelsAndHidesTheCount) {
    // Para's channel 1 has type 5 in the catalogue; selecting it swaps three fields' captions and
    // hints for parameter texts and hides the count, and selecting channel 0 puts them back.
    TDialogProgramm p("Para");
    TMessInfoForm& d = p.NeuerAuftrag();
    const TSprachTexte& t = p.App.Texte;
    p.ReiheWaehlen(1);
    EXPECT_EQ(d.Beschriftung(Element<QLineEdit>(d, "LbeAbstand"))->text(), t.LbeParameter1Caption);
    EXPECT_EQ(d.Beschriftung(Element<QLineEdit>(d, "LbeMesskonstante"))->text(),
              t.LbeParameter2Caption);
    EXPECT_EQ(d.Beschriftung(Element<QLineEdit>(d, "LbeNullwert"))->toolTip(), t.LbeParameter3Hint);
    EXPECT_TRUE(Element<QLineEdit>(d, "LbeAnzahl")->isHidden());
    p.ReiheWaehlen(0);
    EXPECT_EQ(d.Beschriftung(Element<QLineEdit>(d, "LbeAbstand"))->text(), t.LbeAbstandCaption);
    EXPECT_EQ(Element<QLineEdit>(d, "LbeMesskonstante")->toolTip(), t.LbeMesskonstanteHint);
    EXPECT_FALSE(Element<QLineEdit>(d, "LbeAnzahl")->isHidden());
}

TEST(MessInfoForm, ShortFormFlagsAreNamedAndTheDialogOnlyShows) {
    // Alt has no flag entries in the catalogue, so opening reports message 0 naming the device in
    // quotes and the missing key.
    TDialogProgramm p("Alt");
    TMessInfoForm& d = p.Oeffnen();
    ASSERT_EQ(p.Benutzer.Nummern(), QList<int>({0}));
    EXPECT_TRUE(p.Benutzer.Gezeigt[0].Text.contains("\"Alt\""));
    EXPECT_TRUE(p.Benutzer.Gezeigt[0].Text.contains("AuftragFormFlags"));
    d.BtnAuftragNeuClick();
    EXPECT_EQ(p.Benutzer.Nummern().size(), 1); // not repeated for the same device
    // The dialog stays display-only: both tool buttons are disabled and the listed fields are
    // read-only.
    EXPECT_TRUE(d.NurAnzeige());
    EXPECT_FALSE(Element<QToolButton>(d, "BtnAuftragSpeichern")->isEnabled());
    EXPECT_FALSE(Element<QToolButton>(d, "BtnAuftragSenden")->isEnabled());
    EXPECT_EQ(Element<QLineEdit>(d, "LbeGeraetName")->text(), "Alt");
    for (QLineEdit* e :
         {Element<QLineEdit>(d, "LbeGeraetName"), Element<QLineEdit>(d, "LbeAuftragName"),
          Element<QLineEdit>(d, "LbeMessTakte"), Element<QLineEdit>(d, "LbeAbstand")}) {
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    }
}

TEST(MessInfoForm, FormFlagsSetEnabledAndReadOnly) {
    TDialogProgramm p;
    QByteArray flags = QByteArray("10").repeated(27);
    flags[1] = '1';  // LbeGeraetName read-only
    flags[22] = '0'; // LbeAuftragName disabled
    flags[42] = '0'; // series list disabled
    QByteArray katalog = kKatalog;
    katalog.replace("[Drei]\n", "[Drei]\nAuftragFormFlags=" + flags + "\n");
    // The catalogue is rewritten after set-up but before the new job, and the changed flags take
    // effect, so they are read from the file in place at that point.
    DateiSchreiben(p.Pfad("Config/Geraete.cfg"), katalog);
    TMessInfoForm& d = p.NeuerAuftrag();
    EXPECT_TRUE(Element<QLineEdit>(d, "LbeGeraetName")->isEnabled());
    EXPECT_TRUE(Element<QLineEdit>(d, "LbeGeraetName")->isReadOnly());
    EXPECT_FALSE(Element<QLineEdit>(d, "LbeAuftragName")->isEnabled());
    // Disabling a field disables its caption with it.
    EXPECT_FALSE(d.Beschriftung(Element<QLineEdit>(d, "LbeAuftragName"))->isEnabled());
    EXPECT_FALSE(Element<QComboBox>(d, "CmbMessreihenName")->isEnabled());
    // Controls whose flags are unchanged keep the state shown here: the serial number editable,
    // frequency and count read-only.
    EXPECT_FALSE(Element<QLineEdit>(d, "LbeVarekSNr")->isReadOnly());
    EXPECT_TRUE(Element<QLineEdit>(d, "LbeMessfrequenz")->isReadOnly());
    EXPECT_TRUE(Element<QLineEdit>(d, "LbeAnzahl")->isReadOnly());
}

TEST(MessInfoForm, UnitButtonAsksForTheSettingsAndReloadsTheUnits) {
    TDialogProgramm p;
    TMessInfoForm& d = p.NeuerAuftrag();
    Element<QComboBox>(d, "CmbEinheit")->setCurrentIndex(1);
    QObject::connect(&d, &TMessInfoForm::EinheitenBearbeitenGewuenscht, [&] {
        p.App.AppConst.Einheiten.prepend({"Volt", "V", 1, 0, ""});
    });
    // The click only emits the request; the handler edits the unit list, and the dialog reloads
    // the combo afterwards. Prepending Volt moves Grad Celsius to index 2, and the selection
    // follows the name, not the index.
    d.EinheitClick();
    ASSERT_EQ(Element<QComboBox>(d, "CmbEinheit")->count(), 3);
    EXPECT_EQ(Element<QComboBox>(d, "CmbEinheit")->currentText(), "Grad Celsius / °C");
    QObject::disconnect(&d, &TMessInfoForm::EinheitenBearbeitenGewuenscht, nullptr, nullptr);
    QObject::connect(&d, &TMessInfoForm::EinheitenBearbeitenGewuenscht,
                     [&] { p.App.AppConst.Einheiten.removeLast(); });
    // When the selected unit is removed, the selection falls back to the first entry.
    d.EinheitClick();
    EXPECT_EQ(Element<QComboBox>(d, "CmbEinheit")->currentIndex(), 0);
}

TEST(MessInfoForm, StartDatePickedAsTodaySetsTheTimeToNow) {
    TDialogProgramm p;
    TMessInfoForm& d = p.NeuerAuftrag();
    // The program's patterns in the pickers' letters ("m" after an hour means minutes).
    EXPECT_EQ(Element<QDateEdit>(d, "DtpStartDatum")->displayFormat(), "dd.MM.yy");
    EXPECT_EQ(Element<QTimeEdit>(d, "DtpStartZeit")->displayFormat(), "HH:mm:ss");
    // Moving from one day to another keeps the set time; picking the fixed clock's day sets the
    // clock's time, 10:20:30.
    Element<QDateEdit>(d, "DtpStartDatum")->setDate(QDate(2026, 3, 10));
    Element<QTimeEdit>(d, "DtpStartZeit")->setTime(QTime(8, 0));
    Element<QDateEdit>(d, "DtpStartDatum")->setDate(QDate(2026, 3, 11));
    EXPECT_EQ(Element<QTimeEdit>(d, "DtpStartZeit")->time(), QTime(8, 0));
    Element<QDateEdit>(d, "DtpStartDatum")->setDate(QDate(2026, 3, 4));
    EXPECT_EQ(Element<QTimeEdit>(d, "DtpStartZeit")->time(), QTime(10, 20, 30));
}

TEST(MessInfoForm, ValueGridShowsTheSeriesThroughTheModel) {
    TDialogProgramm p;
    TMessDatei m = BeispielAuftrag();
    m.Name = "Drei";
    // Messwerte[0] holds two time stamps 10 ms apart and Messwerte[1] their values; the model
    // shows one row per value with row number, date, time with milliseconds and value.
    m.Messreihen[0].Messwerte = {
        QVector<double>{Zeit(2024, 5, 6, 7, 8, 9, 120), Zeit(2024, 5, 6, 7, 8, 9, 130)},
        QVector<double>{1.5, -2}};
    p.Messung = m;
    TMessInfoForm& d = p.Oeffnen();
    d.MessAuftragLesen(m);
    QAbstractItemModel* w = Element<TWerteTabelle>(d, "VGrWerte")->model();
    ASSERT_EQ(w->rowCount(), 2);
    EXPECT_EQ(w->headerData(3, Qt::Horizontal).toString(), "Werte");
    EXPECT_EQ(w->index(0, 0).data().toString(), "0");
    EXPECT_EQ(w->index(0, 1).data().toString(), "06.05.24");
    EXPECT_EQ(w->index(1, 2).data().toString(), "07:08:09.130");
    EXPECT_EQ(w->index(0, 3).data().toString(), "1.5");
    // Values are shown but cannot be edited in the grid.
    EXPECT_FALSE(w->flags(w->index(0, 3)).testFlag(Qt::ItemIsEditable));
}

// The job the dialog would send and orvan-cli payload of the job file it saved agree.
// Every device the program ships with makes a job that the dialog can edit and whose job
// command can be built for all of its channels.
TEST(MessInfoForm, HelpKeyAndHelpButtonOpenTheirTopics) {
    TDialogProgramm p;
    TMessInfoForm& d = p.Oeffnen();
    QTest::keyClick(&d, Qt::Key_F1);
    Element<QPushButton>(d, "BtnHilfe")->click();
    // F1 and the help button each record a help context, in the order pressed: 190 for the key,
    // 180 for the button.
    EXPECT_EQ(p.Benutzer.HilfeKontexte, QList<int>({190, 180}));
}
