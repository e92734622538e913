// The settings dialog through the scripted user: which page opens first, the directory
// choosers and the switch of the configuration directory, the device list, saving and
// cancelling, the clock parameter, the serial devices behind the port numbers and the
// units table.
#include "UiTestHilfen.h"

#include "shell/Einheiten.h"
#include "shell/TIniDatei.h"
#include "shell/ui/TEinheitenGitter.h"
#include "shell/ui/TMainCfgForm.h"
#include "shell/ui/TMainCfgHardware.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "graph/ui/TGraphWinCfgForm.h"
#include "measurement/ui/TMessInfoForm.h"

namespace {

// Creates or overwrites the file with exactly these bytes. A failed open ends only this helper
// through ASSERT_TRUE, so the calling test goes on with the old file. The data reaches the disk
// when `datei` is closed at the end of scope.
void DateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// The main window started on a program directory of its own, and the dialog opened over it
// as the settings command opens it, with its services (devices, files) real.
struct TCfgProgramm : TUiProgramm {
    // Keeps the dialog alive between calls, so a test can hold the reference returned by Oeffnen;
    // a second Oeffnen replaces and destroys the earlier dialog.
    std::unique_ptr<TMainCfgForm> Dialog;

    // Started with a device type of the shipped catalogue selected (a first start has none,
    // and the dialog would say so with message 3 each time it opens).
    TMainForm& Start() {
        TMainForm& h = Starten();
        // Set after Starten, so it overrides whatever device type the start read from the
        // configuration.
        App.AppConst.Geraet = QStringLiteral("VL-4 Kompakt");
        return h;
    }

    TMainCfgForm& Oeffnen(bool einheitenZuerst = false) {
        // Starts only if no test started before, so settings a test changed between Start and
        // Oeffnen (units, device type) are what the dialog reads.
        if (!Haupt) {
            Start();
        }
        // The services come from the main window, so the dialog's choosers, messages and file
        // writes go through the scripted user and the real files of the test directory.
        Dialog = std::make_unique<TMainCfgForm>(App.AppConst, App.Texte, Benutzer,
                                                Haupt->EinstellungenDienste(), einheitenZuerst,
                                                Haupt.get());
        Dialog->show();
        // Handles the events that showing queues before the test reads widget states.
        QCoreApplication::processEvents();
        return *Dialog;
    }
    QString UserDatei() const {
        // The configuration path is kept with its trailing separator (the switch tests expect it),
        // so plain concatenation gives the file path.
        return App.AppConst.KonfigurationsPfad + App.AppConst.UserKonfigDatei;
    }
};

// Runs `pruefen` on the modal dialog that the next call opens, then closes it.
void ImModalenDialog(std::function<void(TMainCfgForm&)> pruefen) {
    // The dialog's own call blocks in a modal loop, so the check must be queued before that call;
    // the zero timer fires inside that loop. reject ends the loop so the call returns.
    QTimer::singleShot(0, [pruefen] {
        auto* d = qobject_cast<TMainCfgForm*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        pruefen(*d);
        d->reject();
    });
}

// Types into cell (zeile, spalte) as a user does: the editor opens on the first key.
void Tippen(TEinheitenGitter& g, int zeile, int spalte, const QString& text) {
    // Focus and current cell first, so the editor that editItem opens belongs to this cell.
    g.setFocus();
    g.setCurrentCell(zeile, spalte);
    g.editItem(g.item(zeile, spalte));
    // The open editor is found as the index widget of the cell; without one the helper stops.
    auto* editor = qobject_cast<QLineEdit*>(g.indexWidget(g.model()->index(zeile, spalte)));
    ASSERT_NE(editor, nullptr);
    // Selecting all makes the keys replace the old text: typing "0" into "0.001" leaves "0", not
    // "0.0010".
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

QStringList Spalte(TEinheitenGitter& g, int spalte) {
    QStringList texte;
    // value() yields an empty string for a row shorter than `spalte`, so the list always has one
    // entry per row.
    for (const QStringList& z : g.Zeilen()) {
        texte.append(z.value(spalte));
    }
    return texte;
}

// Fields in the order of the table columns: name, symbol, factor, offset, reference unit. "ms"
// refers to "Sekunde" with factor 0.001, which the merge and sorting tests rely on.
TEinheitenListe DreiEinheiten() {
    return {{"Sekunde", "s", 1, 0, "Sekunde"},
            {"ms", "ms", 0.001, 0, "Sekunde"},
            {"Digit", "D", 1, 0, "Digit"}};
}

} // namespace

TEST(MainCfgForm, UnitsPageFirstOnlyFromTheUnitButtonsOfOtherDialogs) {
    TCfgProgramm p;
    TMainForm& h = p.Start();
    // The two dialogs whose unit buttons open the settings on the units page.
    TGraphWinCfgForm graph(p.App.DefaultDiagramm, p.App.AppConst, p.App.Texte, p.Benutzer,
                           p.App.DefaultKurve, p.App.DefaultDiagramm, [] { return true; });
    TMessInfoForm mess(p.App, p.App.ArbeitsDatei, p.App.Speicherbedarf);
    // The choice depends only on which dialog asks: the graph settings and the measurement info
    // open on the units page, the main window and a null caller do not.
    EXPECT_TRUE(TMainCfgForm::EinheitenZuerst(&graph));
    EXPECT_TRUE(TMainCfgForm::EinheitenZuerst(&mess));
    EXPECT_FALSE(TMainCfgForm::EinheitenZuerst(&h));
    EXPECT_FALSE(TMainCfgForm::EinheitenZuerst(nullptr));

    // Each check is queued before the call that opens the modal dialog.
    ImModalenDialog([](TMainCfgForm& d) {
        EXPECT_EQ(d.PageControl->currentWidget(), d.TabEinheiten);
        EXPECT_EQ(d.windowTitle(), "Einstellungen");
    });
    h.EinheitenBearbeiten(&graph);
    ImModalenDialog(
        [](TMainCfgForm& d) { EXPECT_EQ(d.PageControl->currentWidget(), d.TabEinheiten); });
    h.EinstellungenClick(&mess);
    ImModalenDialog([](TMainCfgForm& d) {
        EXPECT_EQ(d.PageControl->currentWidget(), d.TabAllgemein);
        // Opened from the main window's command, the clock field and the baud list are expected
        // disabled.
        EXPECT_FALSE(d.TabHardware->LbeDatumUhr->isEnabled());
        EXPECT_FALSE(d.TabHardware->CmbBaud->isEnabled());
    });
    h.ActEinstellungen->trigger();
}

TEST(MainCfgForm, CaptionsAndHintsComeFromTheLanguageTexts) {
    TCfgProgramm p;
    TMainCfgForm& d = p.Oeffnen();
    EXPECT_EQ(d.PageControl->tabText(1), "Hardware");
    EXPECT_EQ(d.LblDatenVerzeichnis->text(), "Daten - Verzeichnis:");
    EXPECT_EQ(d.LbeFirma->toolTip(), "Firmen-Name eingeben...");
    EXPECT_EQ(d.TabHardware->ChkLogFile->toolTip(), "Schnittstellen-Protokoll anlegen...");
    EXPECT_EQ(d.BtnSpeichern->text(), "Speichern");
    EXPECT_EQ(d.BtnHilfe->toolTip(), "Hilfe aufrufen...");
    EXPECT_EQ(d.VGrEinheiten->horizontalHeaderItem(4)->text(), "Bezugs - Einheit");
    d.BtnHilfe->click();
    QTest::keyClick(&d, Qt::Key_F1);
    // The button and the F1 key each request help context 180, so the scripted user records it
    // twice.
    EXPECT_EQ(p.Benutzer.HilfeKontexte, (QList<int>{180, 180}));
}

TEST(MainCfgForm, TypingTheCurrentConfigurationDirectoryDoesNothing) {
    TCfgProgramm p;
    TMainCfgForm& d = p.Oeffnen();
    const QByteArray vorher = DateiInhalt(p.UserDatei());
    // The same directory without its trailing separator must count as unchanged too.
    QString ohneTrenner = p.App.AppConst.KonfigurationsPfad;
    ohneTrenner.chop(1);
    for (const QString& text : {p.App.AppConst.KonfigurationsPfad, ohneTrenner}) {
        SCOPED_TRACE(text.toStdString());
        d.LbeKonfigVerzeichnis->setText(text);
        // Called directly, as leaving the field would call it.
        d.KonfigVerzeichnisExit();
        EXPECT_TRUE(p.Benutzer.Gezeigt.isEmpty());
        // No message and a byte-for-byte unchanged user file show that nothing was written.
        EXPECT_EQ(DateiInhalt(p.UserDatei()), vorher);
    }
}

TEST(MainCfgForm, SwitchToAnEmptyDirectoryWritesTheShownValuesThere) {
    TCfgProgramm p;
    TMainCfgForm& d = p.Oeffnen();
    // Pfad returns the path without a trailing separator; the switch must add it.
    const QString neu = p.Pfad("Anderswo/Konfig");
    d.LbeFirma->setText("Neue Firma");
    d.LbeKonfigVerzeichnis->setText(neu); // without its separator
    // Leaving the field for another control of the dialog is what switches.
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(d.LbeKonfigVerzeichnis, &weg);

    EXPECT_EQ(p.App.AppConst.KonfigurationsPfad, neu + "/");
    EXPECT_EQ(d.LbeKonfigVerzeichnis->text(), neu + "/");
    // Message 20 comes first and names the new user file, then message 21.
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{20, 21}));
    EXPECT_EQ(p.Benutzer.Gezeigt[0].Text.contains(neu + "/" + p.App.AppConst.UserKonfigDatei),
              true);
    const TIniDatei user(neu + "/" + p.App.AppConst.UserKonfigDatei);
    ASSERT_TRUE(user.Vorhanden());
    // The firm name typed before the switch is what lands in the new file, not the saved value.
    EXPECT_EQ(user.LiesText("Allgemein", "Firmen-Name", ""), "Neue Firma");
    const TIniDatei prg(p.App.AppConst.PrgKonfigPfad + p.App.AppConst.PrgKonfigDatei);
    // The program configuration file records the new directory, so the next start uses it.
    EXPECT_EQ(prg.LiesText("Allgemein", "Konfigurations-Pfad", ""), neu + "/");
    EXPECT_EQ(d.PageControl->currentIndex(), 0);
}

TEST(MainCfgForm, SwitchToADirectoryWithAUserFileLoadsItAndMergesUnits) {
    TCfgProgramm p;
    // Started before the units are set, so the dialog's table shows the three units.
    p.Start();
    p.App.AppConst.Einheiten = DreiEinheiten();
    TMainCfgForm& d = p.Oeffnen();
    const QString neu = p.Pfad("Team/");
    QDir().mkpath(neu);
    // The file brings its own firm name, language and two units: "ms" with other values and
    // "Zoll", which the table lacks.
    DateiSchreiben(neu + p.App.AppConst.UserKonfigDatei,
                   "[Allgemein]\nFirmen-Name=Team GmbH\nSprache=English\n"
                   "[Einheiten]\nms=x,5,0,y\nZoll=in,0.0254,0,Meter\n");
    d.LbeKonfigVerzeichnis->setText(neu);
    d.KonfigVerzeichnisExit();

    // Only message 21 appears, unlike the switch to an empty directory, which also showed 20.
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{21}));
    EXPECT_EQ(p.App.AppConst.KonfigurationsPfad, neu);
    EXPECT_EQ(d.LbeFirma->text(), "Team GmbH");
    // Known units keep their values, new ones are appended.
    EXPECT_EQ(Spalte(*d.VGrEinheiten, 0), (QStringList{"Sekunde", "ms", "Digit", "Zoll"}));
    // "ms" keeps 0.001 and ignores the file's 5; "Zoll" brings its 0.0254.
    EXPECT_EQ(Spalte(*d.VGrEinheiten, 2), (QStringList{"1", "0.001", "1", "0.0254"}));
    // The language of that file, in the dialog and in the main window.
    EXPECT_EQ(p.App.AppConst.Sprache, "English");
    EXPECT_EQ(d.BtnAbbrechen->text(), p.App.Texte.BtnEinstellungAbbrechenCaption);
    // The cancel button shows the English text, which differs from the German one.
    EXPECT_NE(d.BtnAbbrechen->text(), "Abbrechen");
    EXPECT_EQ(p.Haupt->ActEinstellungen->text(), p.App.Texte.EinstellungenCaption);
    const TIniDatei prg(p.App.AppConst.PrgKonfigPfad + p.App.AppConst.PrgKonfigDatei);
    EXPECT_EQ(prg.LiesText("Allgemein", "Konfigurations-Pfad", ""), neu);
}

TEST(MainCfgForm, ChosenDataDirectoryTakesEffectAtOnceAndSurvivesCancel) {
    TCfgProgramm p;
    TMainCfgForm& d = p.Oeffnen();
    const QString alt = p.App.AppConst.DatenPfad;
    d.LbeFirma->setText("ungespeichert");
    // Answers for the directory choosers in order: the first data chooser is cancelled, the second
    // returns "Messungen", the help chooser returns "Hilfe2".
    p.Benutzer.Verzeichnisse = {std::nullopt, p.Pfad("Messungen"), p.Pfad("Hilfe2")};
    d.BtnDatenVerzeichnis->click(); // cancelled
    EXPECT_EQ(p.App.AppConst.DatenPfad, alt);
    d.BtnDatenVerzeichnis->click();
    // The chosen directory gets a trailing separator and becomes the data path at once.
    EXPECT_EQ(p.App.AppConst.DatenPfad, p.Pfad("Messungen/"));
    EXPECT_EQ(d.LbeDatenVerzeichnis->text(), p.Pfad("Messungen/"));
    // Refilling from the configuration drops what was typed and not saved.
    EXPECT_EQ(d.LbeFirma->text(), p.App.AppConst.FirmenName);
    d.BtnHilfeVerzeichnis->click();
    // The help file is the chosen directory plus the fixed help file name.
    EXPECT_EQ(p.App.HilfeDatei, p.Pfad("Hilfe2/") + Dateinamen::HilfeDatei);
    d.BtnAbbrechen->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // Cancel does not undo the directory choice made earlier.
    EXPECT_EQ(p.App.AppConst.DatenPfad, p.Pfad("Messungen/"));
    // The choosers were directory choosers; no file dialog was opened.
    EXPECT_EQ(p.Benutzer.DateiDialoge.size(), 0);
}

TEST(MainCfgForm, SavingWritesTheFileShowsMessage13AndRefreshesTheStatusBar) {
    TCfgProgramm p;
    TMainCfgForm& d = p.Oeffnen();
    const QStringList geraete = p.App.AppConst.GeraeteListe;
    ASSERT_GE(geraete.size(), 2);
    d.LbeBenutzer->setText("Erika");
    // Saved with a separator appended (checked below).
    d.LbeDatenVerzeichnis->setText(p.Pfad("ohneTrenner"));
    // Index 2 is port number 3 in the saved file.
    d.TabHardware->CmbPort->setCurrentIndex(2);
    d.LbeZeitKurzFormat->setText("hh:nn");
    // The preview of the short time format is refilled on every edit; "hh:nn" gives five
    // characters.
    EXPECT_EQ(d.EdiZeitKurz->text().size(), 5); // the preview follows the typing
    d.BtnSpeichern->click();

    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Message 13 alone, and it names the written user file.
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{13}));
    EXPECT_TRUE(p.Benutzer.Gezeigt[0].Text.contains(p.UserDatei()));
    const TIniDatei user(p.UserDatei());
    EXPECT_EQ(user.LiesText("Allgemein", "Benutzer", ""), "Erika");
    EXPECT_EQ(user.LiesText("Allgemein", "Daten-Pfad", ""), p.Pfad("ohneTrenner/"));
    EXPECT_EQ(user.LiesText("Allgemein", "Zeitformat kurz", ""), "hh:nn");
    EXPECT_EQ(user.LiesGanzzahl("Hardware", "Serielle Port-Nr.", 0), 3);
    // Units were saved with the neutral unit in front.
    EXPECT_TRUE(user.SchluesselVorhanden("Einheiten", "<>"));
    // The status bar panel 1 is refreshed and starts with the current device's name.
    EXPECT_TRUE(p.Haupt->StatusText(1).startsWith(p.App.AktuellesGeraet.Name));
}

TEST(MainCfgForm, AnotherDeviceTypeReplacesTheLineSettingsAndRefillsEveryPage) {
    TCfgProgramm p;
    TMainCfgForm& d = p.Oeffnen();
    const QStringList geraete = p.App.AppConst.GeraeteListe;
    const int anderes = int(geraete.indexOf("VL-8 Analog"));
    ASSERT_GE(anderes, 0);
    d.LbeAbteilung->setText("ungespeichert");
    d.TabHardware->CmbGeraet->setCurrentIndex(anderes);
    // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so the
    // test emits it as the user would.
    emit d.TabHardware->CmbGeraet->activated(anderes);
    EXPECT_EQ(p.App.AppConst.Geraet, "VL-8 Analog");
    EXPECT_EQ(p.App.AktuellesGeraet.Name, "VL-8 Analog");
    // The line settings come from the catalogue entry of the new type, here 38400 baud.
    EXPECT_EQ(d.TabHardware->CmbBaud->currentText(), "38400");
    // All pages are refilled from the configuration, dropping the unsaved department.
    EXPECT_EQ(d.LbeAbteilung->text(), p.App.AppConst.Abteilung);
    // Cancel keeps the selected device for the run.
    d.BtnAbbrechen->click();
    EXPECT_EQ(p.App.AppConst.Geraet, "VL-8 Analog");
}

TEST(MainCfgForm, ParityOneIsKeptBySaving) {
    TCfgProgramm p;
    const QString katalog = p.Pfad("Config/Geraete.cfg");
    QByteArray text = DateiInhalt(katalog);
    // The parity is changed only in the "VL-8 Analog" section: the search for "Parity=0" starts at
    // its header and the 8 characters are replaced by "Parity=1".
    const qsizetype abschnitt = text.indexOf("[VL-8 Analog]");
    ASSERT_GE(abschnitt, 0);
    text.replace(text.indexOf("Parity=0", abschnitt), 8, "Parity=1");
    // Written before Start, so the started program reads the changed catalogue.
    QFile::remove(katalog);
    DateiSchreiben(katalog, text);
    p.Start();
    p.App.AppConst.Geraet = "VL-8 Analog";
    TMainCfgForm& d = p.Oeffnen();
    // Parity 1 is shown as "Ungerade".
    EXPECT_EQ(d.TabHardware->LbeParity->text(), "Ungerade");
    d.BtnSpeichern->click();
    // Saving keeps parity 1 for the current device instead of resetting it.
    EXPECT_EQ(p.App.AktuellesGeraet.Parity, 1);
    // The catalogue itself is never written.
    EXPECT_EQ(DateiInhalt(katalog), text);
}

TEST(MainCfgForm, ClockFieldBecomesTheSetParameterAndFailuresChangeNoConvention) {
    TCfgProgramm p;
    p.Start();
    TMainCfgDienste dienste = p.Haupt->EinstellungenDienste();
    QStringList gesendet;
    // Records every parameter the dialog sends and reports success, so the test sees what the
    // clock command would receive.
    dienste.UhrSetzen = [&gesendet](QString& parameter) {
        gesendet.append(parameter);
        return true;
    };
    const TAppConst vorher = p.App.AppConst;
    // Built without a parent and never shown; the buttons work through click().
    TMainCfgForm d(p.App.AppConst, p.App.Texte, p.Benutzer, dienste, false);
    TMainCfgHardware& hw = *d.TabHardware;
    struct Fall {
        const char* Feld;
        const char* Parameter;
        QList<int> Nachrichten;
    } faelle[] = {
        {"08.12.26 22:15:30", "22:15:30 08.12.26", {}},
        {"kein Datum", "", {31}},
        {"", "", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Feld);
        p.Benutzer.Gezeigt.clear();
        gesendet.clear();
        hw.LbeDatumUhr->setText(f.Feld);
        hw.BtnUhrzeitSetzen->click();
        EXPECT_EQ(gesendet, QStringList{f.Parameter});
        EXPECT_EQ(p.Benutzer.Nummern(), f.Nachrichten);
        // Reading the field must leave the three date and time formats of the configuration as
        // they were.
        EXPECT_EQ(p.App.AppConst.ZeitformatKurz, vorher.ZeitformatKurz);
        EXPECT_EQ(p.App.AppConst.DatumsformatKurz, vorher.DatumsformatKurz);
        EXPECT_EQ(p.App.AppConst.ZeitDatumsformat, vorher.ZeitDatumsformat);
    }
}

TEST(MainCfgForm, ClockReplyIsShownOrReported) {
    TCfgProgramm p;
    p.Start();
    TMainCfgDienste dienste = p.Haupt->EinstellungenDienste();
    QString antwort;
    // The reply is handed back through the parameter; "-" stands for a failed read.
    dienste.UhrLesen = [&antwort](QString& parameter) {
        parameter = antwort;
        return antwort != "-";
    };
    TMainCfgForm d(p.App.AppConst, p.App.Texte, p.Benutzer, dienste, false);
    TMainCfgHardware& hw = *d.TabHardware;
    // Set after the dialog is built; the reply is formatted with the value current when it
    // arrives.
    p.App.AppConst.ZeitDatumsformat = "yyyy-mm-dd hh:nn:ss";

    antwort = "08.12.2026 22:15:30";
    hw.BtnUhrzeitLesen->click();
    // The reply "08.12.2026 22:15:30" is shown in the format "yyyy-mm-dd hh:nn:ss" as "2026-12-08
    // 22:15:30".
    EXPECT_EQ(hw.LbeDatumUhr->text(), "2026-12-08 22:15:30");
    EXPECT_TRUE(hw.LbeDatumUhr->isEnabled());
    // A successful read also sets the devices online.
    EXPECT_TRUE(p.App.Geraete.Online());

    antwort = "-";
    hw.BtnUhrzeitLesen->click();
    EXPECT_EQ(hw.LbeDatumUhr->text(), "");
    EXPECT_FALSE(hw.LbeDatumUhr->isEnabled());
    EXPECT_FALSE(p.App.Geraete.Online());
    // A failed read empties and disables the field, sets the devices offline and shows message 31.
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{31}));
}

TEST(MainCfgForm, PortNumbersShowTheirDevicesAndStoreTheChoice) {
    TCfgProgramm p;
    p.Start();
    // Port 2 is assigned a device that the list of present ports lacks.
    p.App.AppConst.PortGeraete = {{2, "/dev/ttyUSB9"}};
    TMainCfgDienste dienste = p.Haupt->EinstellungenDienste();
    // Two present ports: one USB port with description, manufacturer and serial number, one plain
    // port with none.
    dienste.PortsVorhanden = [] {
        return QList<TSeriellerPortInfo>{
            {"ttyUSB0", "/dev/ttyUSB0", "USB Serial", "FTDI", "A12345"},
            {"ttyS0", "/dev/ttyS0", "", "", ""}};
    };
    TMainCfgForm d(p.App.AppConst, p.App.Texte, p.Benutzer, dienste, false);
    TMainCfgHardware& hw = *d.TabHardware;
    QComboBox& geraet = *hw.CmbPortGeraet;
    // Port 1 without entry: the first serial port, which is present.
    EXPECT_EQ(hw.CmbPort->currentText(), "Com1");
    // Port 1 without an entry takes "/dev/ttyS0", not the USB port listed first.
    EXPECT_EQ(geraet.currentData().toString(), "/dev/ttyS0");
    // A listed port shows its path, a dash, the description, and manufacturer and serial number in
    // parentheses.
    EXPECT_EQ(geraet.itemText(0), "/dev/ttyUSB0 - USB Serial (FTDI, A12345)");
    // Port 2 names a device that is gone: shown as such, kept.
    hw.CmbPort->setCurrentIndex(1);
    EXPECT_EQ(geraet.currentText(), "/dev/ttyUSB9 (nicht vorhanden)");
    EXPECT_EQ(geraet.currentData().toString(), "/dev/ttyUSB9");
    // Port 1 gets a pseudo-terminal typed by hand, port 3 a listed port.
    hw.CmbPort->setCurrentIndex(0);
    // Typed text in the editable list is kept for port 1 when the port number changes; the saved
    // "Com1" shows it.
    geraet.setEditText(p.Pfad("tty"));
    hw.CmbPort->setCurrentIndex(2);
    const int usb = geraet.findData("/dev/ttyUSB0");
    geraet.setCurrentIndex(usb);
    // Emitted by hand, as setCurrentIndex does not emit activated.
    emit geraet.activated(usb);
    d.BtnSpeichern->click();

    const TIniDatei user(p.UserDatei());
    EXPECT_EQ(user.LiesText("Hardware", "Com1", ""), p.Pfad("tty"));
    EXPECT_EQ(user.LiesText("Hardware", "Com2", ""), "/dev/ttyUSB9");
    EXPECT_EQ(user.LiesText("Hardware", "Com3", ""), "/dev/ttyUSB0");
    // The port number selected last is the one saved.
    EXPECT_EQ(user.LiesGanzzahl("Hardware", "Serielle Port-Nr.", 0), 3);
}

TEST(MainCfgForm, UnitFactorsAreCheckedWhenTheCellIsLeft) {
    TCfgProgramm p;
    p.Start();
    p.App.AppConst.Einheiten = DreiEinheiten();
    TMainCfgForm& d = p.Oeffnen(true);
    TEinheitenGitter& g = *d.VGrEinheiten;
    for (const char* falsch : {"0", "-2"}) {
        SCOPED_TRACE(falsch);
        p.Benutzer.Gezeigt.clear();
        // Row 1 is "ms"; its factor is replaced by the typed text.
        Tippen(g, 1, EinheitenTabelle::Faktor, falsch);
        g.setCurrentCell(1, EinheitenTabelle::Bezug);
        // Zero and negative factors are refused with message 36, whose text asks for numbers >0.
        EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{36}));
        EXPECT_EQ(p.Benutzer.Gezeigt.value(0).Text.contains(" Zahlen >0"), true);
        // The cursor returns to the refused cell instead of moving to the reference column.
        EXPECT_EQ(g.currentRow(), 1);
        EXPECT_EQ(g.currentColumn(), int(EinheitenTabelle::Faktor));
    }
    p.Benutzer.Gezeigt.clear();
    // "2,5E" is accepted and stored as "2.5", and the cursor moves on to row 2 without a message.
    Tippen(g, 1, EinheitenTabelle::Faktor, "2,5E");
    g.setCurrentCell(2, EinheitenTabelle::Faktor);
    EXPECT_TRUE(p.Benutzer.Gezeigt.isEmpty());
    EXPECT_EQ(g.item(1, EinheitenTabelle::Faktor)->text(), "2.5");
    EXPECT_EQ(g.currentRow(), 2);
}

TEST(MainCfgForm, UnitNamesThatTheFileCannotHoldAreRefused) {
    TCfgProgramm p;
    p.Start();
    p.App.AppConst.Einheiten = DreiEinheiten();
    TMainCfgForm& d = p.Oeffnen(true);
    TEinheitenGitter& g = *d.VGrEinheiten;
    // Refused names: ones with "=" or ",", ones starting with ";" or "[", the existing "ms", and
    // the empty name.
    for (const char* name : {"a=b", ";a", "[a", "a,b", "ms", ""}) {
        SCOPED_TRACE(name);
        p.Benutzer.Gezeigt.clear();
        // Set directly without the editor; the check runs on leaving the cell.
        g.item(0, 0)->setText(name);
        // Entering cell (0, 0) first makes the next move leave that cell.
        g.setCurrentCell(0, 0);
        g.setCurrentCell(0, 1);
        EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{37}));
        // The cursor stays in the name column after the refusal.
        EXPECT_EQ(g.currentColumn(), 0);
        // Saving refuses as well, and writes nothing.
        const QByteArray vorher = DateiInhalt(p.UserDatei());
        p.Benutzer.Gezeigt.clear();
        d.BtnSpeichern->click();
        EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{37}));
        // The dialog stays open and the user file is unchanged byte for byte.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(DateiInhalt(p.UserDatei()), vorher);
    }
}

TEST(MainCfgForm, NewUnitFromTheFactorColumnStopsAtTheNewRowsEmptyFactor) {
    TCfgProgramm p;
    p.Start();
    p.App.AppConst.Einheiten = DreiEinheiten();
    TMainCfgForm& d = p.Oeffnen(true);
    TEinheitenGitter& g = *d.VGrEinheiten;
    g.setCurrentCell(0, EinheitenTabelle::Faktor);
    // From the factor column the new row goes below the current one and the cursor goes to its
    // empty factor, which is refused with message 36 at once.
    d.BtnEinheitNeu->click();
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(Spalte(g, 0), (QStringList{"Sekunde", "", "ms", "Digit"}));
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{36}));
    EXPECT_EQ(g.currentRow(), 1);
    EXPECT_EQ(g.currentColumn(), int(EinheitenTabelle::Faktor));

    // From the symbol column the new row is entered at its name.
    p.Benutzer.Gezeigt.clear();
    // The new row is filled, so leaving it no longer raises a message.
    g.item(1, EinheitenTabelle::Faktor)->setText("4");
    g.item(1, EinheitenTabelle::Offset)->setText("0");
    g.item(1, 0)->setText("Viertel");
    g.setCurrentCell(1, EinheitenTabelle::Zeichen);
    // From the symbol column the next new row goes below row 1, and the cursor enters it at the
    // name, with the editor open.
    d.BtnEinheitNeu->click();
    EXPECT_TRUE(p.Benutzer.Gezeigt.isEmpty());
    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_EQ(g.currentRow(), 2);
    EXPECT_EQ(g.currentColumn(), 0);
    EXPECT_NE(qobject_cast<QLineEdit*>(g.indexWidget(g.currentIndex())), nullptr);
}

TEST(MainCfgForm, DeletingTheSecondToLastUnitMovesTheLastUp) {
    TCfgProgramm p;
    p.Start();
    p.App.AppConst.Einheiten = DreiEinheiten();
    TMainCfgForm& d = p.Oeffnen(true);
    TEinheitenGitter& g = *d.VGrEinheiten;
    // Row 1 is "ms", the second to last.
    g.setCurrentCell(1, EinheitenTabelle::Bezug);
    d.BtnEinheitLoeschen->click();
    EXPECT_EQ(Spalte(g, 0), (QStringList{"Sekunde", "Digit"}));
    EXPECT_EQ(g.currentRow(), 1);
    // After the delete, the former last row is current, in the name column.
    EXPECT_EQ(g.currentColumn(), 0);
    d.BtnEinheitLoeschen->click(); // the last row: the selection goes to the new last
    EXPECT_EQ(Spalte(g, 0), QStringList{"Sekunde"});
    EXPECT_EQ(g.currentRow(), 0);
    // Deleting the single remaining row is refused.
    d.BtnEinheitLoeschen->click(); // the only row stays
    EXPECT_EQ(Spalte(g, 0), QStringList{"Sekunde"});
}

TEST(MainCfgForm, SavedUnitsStartWithTheNeutralUnitOnce) {
    TCfgProgramm p;
    p.Start();
    p.App.AppConst.Einheiten = DreiEinheiten();
    // The first save puts the neutral unit in front: three units become four.
    p.Oeffnen(true).BtnSpeichern->click();
    ASSERT_EQ(p.App.AppConst.Einheiten.size(), 4);
    EXPECT_EQ(p.App.AppConst.Einheiten[0], NeutraleEinheit());
    TMainCfgForm& d = p.Oeffnen(true);
    // Sorting by name moves the neutral unit; saving must still give exactly one "<>", in first
    // place.
    d.VGrEinheiten->SpalteSortieren(0);
    d.BtnSpeichern->click();
    EXPECT_EQ(p.App.AppConst.Einheiten.size(), 4);
    EXPECT_EQ(std::count_if(p.App.AppConst.Einheiten.cbegin(), p.App.AppConst.Einheiten.cend(),
                            [](const TEinheiten& e) { return e.Name == "<>"; }),
              1);
    // The order of the rows after sorting by name.
    QStringList namen;
    for (const TEinheiten& e : p.App.AppConst.Einheiten) {
        namen.append(e.Name);
    }
    // Expected order: the neutral unit, then the names as the table sorted them.
    EXPECT_EQ(namen, (QStringList{"<>", "Digit", "ms", "Sekunde"}));
}

TEST(MainCfgForm, HeaderClickSortsAndLeavingTheTableChecksTheCell) {
    TCfgProgramm p;
    p.Start();
    p.App.AppConst.Einheiten = DreiEinheiten();
    TMainCfgForm& d = p.Oeffnen(true);
    TEinheitenGitter& g = *d.VGrEinheiten;
    // The header click sorts by that column: column 2 holds the factors, so 0.001 comes first.
    emit g.horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(Spalte(g, 2), (QStringList{"0.001", "1", "1"}));
    g.item(0, EinheitenTabelle::Offset)->setText("x");
    g.setCurrentCell(0, EinheitenTabelle::Offset);
    // An offset "x" makes leaving the table fail with message 36.
    EXPECT_FALSE(g.VerlassenPruefen());
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{36}));
}

TEST(MainCfgForm, TheEmptyRowOfAnEmptyListCanBeLeftAndSaved) {
    TCfgProgramm p;
    p.Start();
    p.App.AppConst.Einheiten.clear();
    TMainCfgForm& d = p.Oeffnen(true);
    TEinheitenGitter& g = *d.VGrEinheiten;
    // An empty list is shown as one empty row.
    ASSERT_EQ(g.rowCount(), 1);
    // The empty row alone can be left without a message.
    EXPECT_TRUE(g.VerlassenPruefen());
    // Moving inside the row still checks the cell being left.
    g.setCurrentCell(0, EinheitenTabelle::Zeichen);
    // Moving to the symbol column checks the empty name and refuses it with message 37.
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{37}));
    p.Benutzer.Gezeigt.clear();
    d.BtnSpeichern->click();
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{13}));
    // The empty row is not saved; the list holds only the neutral unit.
    EXPECT_EQ(p.App.AppConst.Einheiten, (TEinheitenListe{NeutraleEinheit()}));
}

TEST(MainCfgForm, AFileThatCannotBeWrittenIsReportedAndNothingSwitches) {
    TCfgProgramm p;
    TMainCfgForm& d = p.Oeffnen();
    // A directory below a plain file cannot be created.
    DateiSchreiben(p.Pfad("Datei"), "x");
    const QString alt = p.App.AppConst.KonfigurationsPfad;
    // The new directory would lie below the plain file "Datei", so it cannot be created.
    d.LbeKonfigVerzeichnis->setText(p.Pfad("Datei/Konfig/"));
    d.KonfigVerzeichnisExit();
    // Message 4 only; the path, the field and the program configuration stay at the old directory.
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{4}));
    EXPECT_EQ(p.App.AppConst.KonfigurationsPfad, alt);
    EXPECT_EQ(d.LbeKonfigVerzeichnis->text(), alt);
    const TIniDatei prg(p.App.AppConst.PrgKonfigPfad + p.App.AppConst.PrgKonfigDatei);
    EXPECT_NE(prg.LiesText("Allgemein", "Konfigurations-Pfad", ""), p.Pfad("Datei/Konfig/"));

    // Saving into such a directory: message 4, no message 13, the dialog stays open.
    p.Benutzer.Gezeigt.clear();
    p.App.AppConst.KonfigurationsPfad = p.Pfad("Datei/Konfig/");
    // Refills the pages from the configuration, so the save below targets the directory that
    // cannot be written.
    d.AllgemeinLesen();
    d.BtnSpeichern->click();
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{4}));
    // Result 0: neither accepted nor rejected, and the dialog stays open.
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(d.isVisible());
}

TEST(MainCfgForm, ATypeTheCatalogueLacksKeepsItsNameWhenSaving) {
    TCfgProgramm p;
    // Starten instead of Start, so no catalogue type is set before the unknown name below.
    p.Starten();
    p.App.AppConst.Geraet = "Altgeraet";
    TMainCfgForm& d = p.Oeffnen();
    // Opening with a type the catalogue lacks shows message 3, and the device list has no
    // selection.
    EXPECT_EQ(p.Benutzer.Nummern(), (QList<int>{3}));
    EXPECT_EQ(d.TabHardware->CmbGeraet->currentIndex(), -1);
    d.BtnSpeichern->click();
    // Saving writes the unknown type's name back unchanged.
    EXPECT_EQ(TIniDatei(p.UserDatei()).LiesText("Hardware", "Geraet", ""), "Altgeraet");
}
