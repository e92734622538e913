/*
 * Tests of the program file ORVANPrg.cfg and the user file ORVANUser.cfg as start-up and the
 * writers handle them. A first start creates both files with every default. The user file is read
 * from the program file's Konfigurations-Pfad, and it overrides only some of its keys. Damaged
 * entries fall back to defaults. Saving the window position rewrites only its own lines. Each test
 * runs in its own program directory, and the messages it shows are collected as numbers in
 * t.Benutzer.
 */
#include "app/AppTestHilfen.h"
#include "shell/Konfiguration.h"
#include "app/AnwendungStarten.h"
#include "shell/TIniDatei.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The keys of [Allgemein], in the order both files must hold them after a first start. The test
// compares the whole list, so adding, dropping or moving a key breaks it.
const QStringList kAllgemeinSchluessel = {
    "Daten-Pfad",        "Hilfe-Pfad",       "Konfigurations-Pfad", "Firmen-Name",
    "Abteilung",         "Benutzer",         "LogFile",             "Alte File-Dialoge",
    "Links",             "Oben",             "Hoehe",               "Breite",
    "Maximiert",         "Fenster Links",    "Fenster Oben",        "Fenster Hoehe",
    "Fenster Breite",    "Fenster Maximiert", "Fenster Statistik", "Zeitformat kurz",    "Zeitformat lang",
    "Datumsformat kurz", "Datumsformat lang", "Zeit/Datumsformat",  "Dezimaltrenner",
    "Sprache"};

// Runs the whole start-up, with the test's own directory as the program directory.
void Starten(TAppTestProgramm& t) { AnwendungStarten(t.App, QString(), t.Pfad()); }

TEST(ProgrammStart, FirstStartCreatesBothFilesWithEveryDefault) {
    TAppTestProgramm t;
    Starten(t);
    const QString config = t.Pfad("Config/");
    const TAppConst& a = t.App.AppConst;
    EXPECT_EQ(a.InternerName, "ORVAN");
    EXPECT_EQ(a.Beschreibung, "Kurven-Auswertungs-Software");
    EXPECT_EQ(a.Version, "0.31/29");
    EXPECT_EQ(a.PrgKonfigPfad, config);
    EXPECT_EQ(a.DatenPfad, t.Pfad("Daten/"));
    for (const QString& datei : {QStringLiteral("ORVANPrg.cfg"), QStringLiteral("ORVANUser.cfg")}) {
        const TIniDatei ini(config + datei);
        ASSERT_TRUE(ini.Vorhanden()) << datei.toStdString();
        // Only the first two sections are checked for order. [Einheiten] must be absent while no
        // unit is defined.
        EXPECT_EQ(ini.Abschnitte().mid(0, 2), QStringList({"Allgemein", "Hardware"}));
        EXPECT_FALSE(ini.AbschnittVorhanden("Einheiten"));
        EXPECT_EQ(ini.Schluessel("Allgemein"), kAllgemeinSchluessel);
        EXPECT_EQ(ini.Schluessel("Hardware"), QStringList({"Serielle Port-Nr.", "Geraet"}));
        EXPECT_EQ(ini.LiesText("Allgemein", "Konfigurations-Pfad", ""), config);
        EXPECT_EQ(ini.LiesText("Allgemein", "Zeit/Datumsformat", ""), "dd.MM.yyyy HH:mm:ss.zzz");
        EXPECT_EQ(ini.LiesText("Allgemein", "Maximiert", ""), "1");
        EXPECT_EQ(ini.LiesText("Hardware", "Geraet", ""), "unbekannt");
    }
}

// The program file moves the configuration path to anderswo/tief/, so the user file is read from
// there.
TEST(ProgrammStart, UserFileOverridesWithFixedDefaultsButKeepsThePathsOfTheProgramFile) {
    TAppTestProgramm t;
    QDir().mkpath(t.Pfad("Config"));
    QDir().mkpath(t.Pfad("anderswo"));
    DateiSchreiben(t.Pfad("Config/ORVANPrg.cfg"),
                   "[Allgemein]\nKonfigurations-Pfad=" + t.Pfad("anderswo/tief/").toUtf8() +
                       "\nDaten-Pfad=/daten/prg/\nFirmen-Name=Programmfirma\n"
                       "[Einheiten]\nDigit=dig,1,0,Digit\nSekunde=s,1,0,Sekunde\n");
    QDir().mkpath(t.Pfad("anderswo/tief"));
    DateiSchreiben(t.Pfad("anderswo/tief/ORVANUser.cfg"),
                   "[Allgemein]\nBenutzer=Hans\n[Einheiten]\nDigit=D,4,0,Digit\n"
                   "ms=ms,0.001,0,Sekunde\n");
    Starten(t);
    const TAppConst& a = t.App.AppConst;
    EXPECT_EQ(a.KonfigurationsPfad, t.Pfad("anderswo/tief/"));
    // The paths come from the program file. Firmen-Name falls back to the fixed "Ihre Firma" and
    // does not take the program file's "Programmfirma".
    EXPECT_EQ(a.DatenPfad, "/daten/prg/");
    EXPECT_EQ(a.FirmenName, "Ihre Firma");
    EXPECT_EQ(a.Benutzer, "Hans");
    // Three units: the program file's Digit and Sekunde are kept as they are, the user file's own
    // Digit (D,4) does not replace the first one, and its new ms is appended.
    ASSERT_EQ(a.Einheiten.size(), 3);
    EXPECT_EQ(a.Einheiten[0], (TEinheiten{"Digit", "dig", 1, 0, "Digit"}));
    EXPECT_EQ(a.Einheiten[1], (TEinheiten{"Sekunde", "s", 1, 0, "Sekunde"}));
    EXPECT_EQ(a.Einheiten[2], (TEinheiten{"ms", "ms", 0.001, 0, "Sekunde"}));
}

TEST(ProgrammStart, UserFileInAMissingDirectoryIsCreatedWithItsParents) {
    TAppTestProgramm t;
    QDir().mkpath(t.Pfad("Config"));
    // None of neu/a/b exists yet; start-up must create the whole chain to write the user file.
    const QString ziel = t.Pfad("neu/a/b/");
    DateiSchreiben(t.Pfad("Config/ORVANPrg.cfg"),
                   "[Allgemein]\nKonfigurations-Pfad=" + ziel.toUtf8() + "\n");
    Starten(t);
    EXPECT_TRUE(QFile::exists(ziel + "ORVANUser.cfg"));
    // Holds exactly when message 4 was not shown.
    EXPECT_TRUE(t.Benutzer.Nummern().isEmpty() || !t.Benutzer.Nummern().contains(4));
}

// A unit value is split at commas into symbol, factor, offset and base. Missing fields read as
// factor 1, offset 0 and an empty base (Kurz, Leer). Fields that are not numbers read as 1 and 0
// (Falsch). A damaged entry is still stored under its key.
TEST(Konfiguration, DamagedUnitEntriesDoNotStopReadingAndAreKept) {
    TAppTestProgramm t;
    DateiSchreiben(t.Pfad("u.cfg"), "[Einheiten]\nGrad C=deg C,1,0,K\nKurz=k\nLeer=\n"
                                    "Gut=g,2.5,1,Gramm\nFalsch=f,x,y,F\n");
    TAppConst a;
    AppConstLesen(t.Pfad(), "u.cfg", a);
    ASSERT_EQ(a.Einheiten.size(), 5);
    // "deg C" without quotes splits into one field more: factor "C" is no number.
    EXPECT_EQ(a.Einheiten[0], (TEinheiten{"Grad C", "deg", 1, 1, "0"}));
    EXPECT_EQ(a.Einheiten[1], (TEinheiten{"Kurz", "k", 1, 0, ""}));
    EXPECT_EQ(a.Einheiten[2], (TEinheiten{"Leer", "", 1, 0, ""}));
    EXPECT_EQ(a.Einheiten[3], (TEinheiten{"Gut", "g", 2.5, 1, "Gramm"}));
    EXPECT_EQ(a.Einheiten[4], (TEinheiten{"Falsch", "f", 1, 0, "F"}));
}

TEST(Konfiguration, MalformedNumbersReadAsDefaults) {
    TAppTestProgramm t;
    DateiSchreiben(t.Pfad("m.cfg"), "[Allgemein]\nLinks=zehn\nMaximiert=ja\nFenster Hoehe=$40\n"
                                    "[Hardware]\nSerielle Port-Nr.=2.5\n");
    TAppConst a;
    // The preset 99 shows that a malformed value does not keep the earlier value: it is replaced
    // by the default.
    a.Links = 99;
    AppConstLesen(t.Pfad(), "m.cfg", a);
    EXPECT_EQ(a.Links, 10);
    EXPECT_TRUE(a.Maximiert);
    EXPECT_EQ(a.FensterHoehe, 64);
    EXPECT_EQ(a.SeriellePortNr, 1);
}

TEST(Konfiguration, CommaAsDecimalSeparatorIsKeptButNotUsed) {
    TAppTestProgramm t;
    Starten(t);
    TAppConst& a = t.App.AppConst;
    // The comma is written back as the separator, yet the unit numbers are still written with a
    // point and an exponent, e.g. 1e-5 as "1E-5".
    a.Dezimaltrenner = ",";
    a.Einheiten.append({"ms", "ms", 0.001, 1e-5, "Sekunde"});
    ASSERT_TRUE(KonfigurationSchreiben(t.App, a.KonfigurationsPfad, a.UserKonfigDatei));
    const TIniDatei ini(a.KonfigurationsPfad + a.UserKonfigDatei);
    EXPECT_EQ(ini.LiesText("Allgemein", "Dezimaltrenner", ""), ",");
    EXPECT_EQ(ini.LiesText("Einheiten", "ms", ""), "ms,0.001,1E-5,Sekunde");
}

TEST(Konfiguration, WindowPositionWritesOnlyTheWindowKeysAndTheLanguage) {
    TAppTestProgramm t;
    Starten(t);
    TAppConst& a = t.App.AppConst;
    const QString user = a.KonfigurationsPfad + a.UserKonfigDatei;
    {
        TIniDatei ini(user);
        // A hand-edited Benutzer and an unknown key Fremd must both survive a window-position
        // save.
        ini.SchreibeText("Allgemein", "Benutzer", "von Hand");
        ini.SchreibeText("Allgemein", "Fremd", "bleibt");
        ASSERT_TRUE(ini.Speichern());
    }
    const QByteArray vorher = DateiLesen(user);
    // Changed only in memory; the expectation below shows it is not written.
    a.Benutzer = "im Speicher";
    a.Links = 123;
    a.FensterMaximiert = true;
    a.Sprache = "English";
    ASSERT_TRUE(FensterPositionSpeichern(t.App));
    const TIniDatei ini(user);
    EXPECT_EQ(ini.LiesText("Allgemein", "Benutzer", ""), "von Hand");
    EXPECT_EQ(ini.LiesText("Allgemein", "Fremd", ""), "bleibt");
    EXPECT_EQ(ini.LiesGanzzahl("Allgemein", "Links", 0), 123);
    EXPECT_TRUE(ini.LiesBool("Allgemein", "Fenster Maximiert", false));
    EXPECT_EQ(ini.LiesText("Allgemein", "Sprache", ""), "English");
    // Exactly three lines changed: Links, Fenster Maximiert and Sprache.
    const auto alt = vorher.split('\n');
    const auto neu = DateiLesen(user).split('\n');
    // The same number of lines: no key was added or removed.
    ASSERT_EQ(alt.size(), neu.size());
    int geaendert = 0;
    for (qsizetype i = 0; i < alt.size(); ++i) {
        // A differing line adds 1 through the bool-to-int conversion.
        geaendert += alt[i] != neu[i];
    }
    EXPECT_EQ(geaendert, 3);
}

TEST(Konfiguration, DirectoryThatCannotBeCreatedShowsMessage4AndWritesNothing) {
    TAppTestProgramm t;
    // A plain file named blockiert stands where a directory must be created, so blockiert/unter/
    // cannot be made.
    DateiSchreiben(t.Pfad("blockiert"), "eine Datei, kein Verzeichnis");
    t.App.AppConst.UserKonfigDatei = "ORVANUser.cfg";
    EXPECT_FALSE(KonfigurationSchreiben(t.App, t.Pfad("blockiert/unter/"), "ORVANUser.cfg"));
    // Message 4 is shown only once, and its text carries the directory that failed.
    ASSERT_EQ(t.Benutzer.Nummern(), QList<int>({4}));
    EXPECT_TRUE(t.Benutzer.Gezeigt[0].Text.contains(t.Pfad("blockiert/unter/")));
}

TEST(Konfiguration, FileThatCannotBeWrittenIsReportedAndStartUpGoesOn) {
    TAppTestProgramm t;
    // A directory where the user file should be: the directory exists, the file cannot be
    // written.
    QDir().mkpath(t.Pfad("Config/ORVANUser.cfg"));
    // Start-up goes on after the failed write: it shows message 29, still writes the program file,
    // and keeps the language at Deutsch.
    Starten(t);
    EXPECT_TRUE(t.Benutzer.Nummern().contains(29));
    EXPECT_TRUE(QFile::exists(t.Pfad("Config/ORVANPrg.cfg")));
    EXPECT_EQ(t.App.AppConst.Sprache, "Deutsch");
}

} // namespace
