// The start-up of the whole application context: the records of every floor read from the
// program directory (language, device catalogue, graph defaults).
#include "app/AnwendungStarten.h"
#include "app/AppTestHilfen.h"
#include "graph/GraphDefaults.h"
#include "shell/TIniDatei.h"
#include "shell/TSprachTexte.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The language file shipped in the source tree; tests copy it into their own Config directory so
// that start-up finds a complete list of languages.
const QString kSprachDatei = QStringLiteral(ORVAN_SOURCE_DIR "/resources/Sprache.cfg");

// The keys whose text differs from the built-in default.
QStringList Geaendert(const TSprachTexte& texte) {
    // A default-built TSprachTexte holds the built-in texts. Each entry of Liste() pairs a key
    // with a member pointer, so `texts.*e.Text` reads the same member in both objects. An empty
    // result means no text was changed from the built-in one.
    const TSprachTexte vorgabe;
    QStringList namen;
    for (const auto& e : TSprachTexte::Liste()) {
        if (texte.*e.Text != vorgabe.*e.Text) {
            namen.append(QString::fromLatin1(e.Schluessel));
        }
    }
    return namen;
}

// The user file names English and the language file is present: both languages are listed, the
// English text replaces the German one, and message 27 is not shown.
TEST(ProgrammStart, LoadsTheLanguageStoredByTheUser) {
    TAppTestProgramm t;
    QDir().mkpath(t.Pfad("Config"));
    DateiSchreiben(t.Pfad("Config/Sprache.cfg"), DateiLesen(kSprachDatei));
    DateiSchreiben(t.Pfad("Config/ORVANUser.cfg"), "[Allgemein]\nSprache=English\n");
    AnwendungStarten(t.App, QString(), t.Pfad());
    EXPECT_EQ(t.App.AppConst.SprachenListe, QStringList({"Deutsch", "English"}));
    EXPECT_EQ(t.App.Texte.NeuLadenText, "Please enter a name for the target file...");
    EXPECT_FALSE(t.Benutzer.Nummern().contains(27));
}

// With no Sprache.cfg the language list stays empty, message 27 comes twice, and every text keeps
// its built-in value.
TEST(ProgrammStart, WithoutLanguageFileShowsMessage27TwiceAndKeepsGerman) {
    TAppTestProgramm t;
    QDir().mkpath(t.Pfad("Config"));
    DateiSchreiben(t.Pfad("Config/ORVANUser.cfg"), "[Allgemein]\nSprache=English\n");
    AnwendungStarten(t.App, QString(), t.Pfad());
    EXPECT_TRUE(t.App.AppConst.SprachenListe.isEmpty());
    EXPECT_EQ(t.Benutzer.Nummern().count(27), 2);
    EXPECT_TRUE(Geaendert(t.App.Texte).isEmpty());
}

TEST(GeraeteKatalog, StartUpLoadsListAndSelectedDevice) {
    TAppTestProgramm t;
    QDir().mkpath(t.Pfad("Config"));
    DateiSchreiben(t.Pfad("Config/Geraete.cfg"), "[A]\nVersion=1\n[B]\nVersion=2\n");
    {
        TIniDatei user(t.Pfad("Config/ORVANUser.cfg"));
        user.SchreibeText("Hardware", "Geraet", "B");
        ASSERT_TRUE(user.Speichern());
    }
    AnwendungStarten(t.App, QString(), t.Pfad());
    // The list follows the section order of Geraete.cfg; the chosen device B takes its Version
    // from its own section.
    EXPECT_EQ(t.App.AppConst.GeraeteListe, (QStringList{"A", "B"}));
    EXPECT_EQ(t.App.AktuellesGeraet.Name, "B");
    EXPECT_EQ(t.App.AktuellesGeraet.Version, 2);
}

TEST(GeraeteKatalog, StartUpReportsFaultySelectedDevice) {
    TAppTestProgramm t;
    QDir().mkpath(t.Pfad("Config"));
    // A catalogue whose only device has Teiler=0: start-up reports message 0 and leaves no current
    // device.
    DateiSchreiben(t.Pfad("Config/Geraete.cfg"), "[A]\nTeiler=0\n");
    TIniDatei user(t.Pfad("Config/ORVANUser.cfg"));
    user.SchreibeText("Hardware", "Geraet", "A");
    ASSERT_TRUE(user.Speichern());
    AnwendungStarten(t.App, QString(), t.Pfad());
    EXPECT_TRUE(t.Benutzer.Nummern().contains(0));
    EXPECT_TRUE(t.App.AktuellesGeraet.Name.isEmpty());
}

// A round trip: EinstellungenSchreiben puts the default diagram and curve values into the user
// file, and a fresh TAnwendung sharing the same benutzer gets them back through
// EinstellungenLesen.
TEST(GraphDefaults, TheUserFileCarriesTheDefaults) {
    QTemporaryDir Dir;
    TSkriptBenutzer benutzer;
    TAnwendung app(benutzer);
    const QString verzeichnis = Dir.path() + u'/';
    app.AppConst.UserKonfigDatei = QStringLiteral("ORVANUser.cfg");
    app.DefaultDiagramm.Titel = QStringLiteral("Vorlage");
    app.DefaultDiagramm.MarkerFarbe = 0x00ABCDEF;
    app.DefaultKurve.Punktbreite = 6;
    ASSERT_TRUE(EinstellungenSchreiben(app, verzeichnis, app.AppConst.UserKonfigDatei));

    TAnwendung neu(benutzer);
    neu.AppConst.UserKonfigDatei = app.AppConst.UserKonfigDatei;
    EinstellungenLesen(neu, verzeichnis, neu.AppConst.UserKonfigDatei);
    EXPECT_EQ(neu.DefaultDiagramm.Titel, QStringLiteral("Vorlage"));
    EXPECT_EQ(neu.DefaultDiagramm.MarkerFarbe, 0x00ABCDEFu);
    EXPECT_EQ(neu.DefaultKurve.Punktbreite, 6);
}

} // namespace
