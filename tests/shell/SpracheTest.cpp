/*
 * Tests for the language texts. The shipped Sprache.cfg must hold exactly the program's keys in
 * its German and English sections, and SpracheLesen must copy each value into the matching
 * TSprachTexte member. TSprachTexte::Liste pairs each key with a member pointer, so the tests
 * reach every text without naming it. The helpers write a language file into a test program's
 * configuration directory. A marker is set in every text before a load, so a later comparison
 * shows which texts the load set. SprachListeLesen is checked for its section list and its
 * messages.
 */
#include "shell/Sprache.h"
#include "TestHilfen.h"
#include "shell/Nachricht.h"
#include "shell/TIniDatei.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The macro is joined to the literal, so the tests read the shipped file from the source tree.
const QString kSprachDatei = QStringLiteral(ORVAN_SOURCE_DIR "/resources/Sprache.cfg");

QString Key(const TSprachTexte::TEintrag& e) {
    return QString::fromLatin1(e.Schluessel);
}

// The keys whose text differs from the built-in default.
QStringList Geaendert(const TSprachTexte& texte) {
    const TSprachTexte vorgabe;
    QStringList namen;
    for (const auto& e : TSprachTexte::Liste()) {
        // Each text is compared through its member pointer with a freshly built set of defaults.
        if (texte.*e.Text != vorgabe.*e.Text) {
            namen.append(Key(e));
        }
    }
    return namen;
}

// Every text set to a value that no language file holds, to see which ones a load replaced.
void AllesUeberschreiben(TSprachTexte& texte) {
    for (const auto& e : TSprachTexte::Liste()) {
        texte.*e.Text = QStringLiteral("\x01");
    }
}

// A program whose configuration directory holds the given language file.
void SprachDateiAnlegen(TTestProgramm& t, const QByteArray& inhalt) {
    QDir().mkpath(t.Pfad("Config"));
    t.App.AppConst.PrgKonfigPfad = t.Pfad("Config/");
    DateiSchreiben(t.Pfad("Config/Sprache.cfg"), inhalt);
}

void MitAusgelieferterDatei(TTestProgramm& t) {
    // The shipped file is copied into the test program's configuration directory, so it is loaded
    // the same way as any other language file.
    SprachDateiAnlegen(t, DateiLesen(kSprachDatei));
}

TEST(SprachDatei, BothLanguagesHoldExactlyTheKeysOfTheProgram) {
    QStringList programm;
    QSet<QString> klein;
    for (const auto& e : TSprachTexte::Liste()) {
        programm.append(Key(e));
        // Keys are looked up without regard to case, so two may not differ only in case.
        EXPECT_FALSE(klein.contains(Key(e).toLower())) << "key twice: " << e.Schluessel;
        klein.insert(Key(e).toLower());
    }

    // The file must have exactly these two sections in this order. Each section is checked both
    // ways against the program's keys and for repeated keys, with keys compared with case here.
    const TIniDatei ini(kSprachDatei);
    ASSERT_TRUE(ini.Vorhanden()) << kSprachDatei.toStdString();
    EXPECT_EQ(ini.Abschnitte(), QStringList({"Deutsch", "English"}));
    for (const QString& sprache : ini.Abschnitte()) {
        const QStringList datei = ini.Schluessel(sprache);
        QStringList fehlend, fremd, doppelt;
        for (const QString& k : programm) {
            if (!datei.contains(k)) {
                fehlend.append(k);
            }
        }
        QSet<QString> gesehen;
        for (const QString& k : datei) {
            if (!programm.contains(k)) {
                fremd.append(k);
            }
            if (gesehen.contains(k)) {
                doppelt.append(k);
            }
            gesehen.insert(k);
        }
        EXPECT_TRUE(fehlend.isEmpty())
            << sprache.toStdString() << " lacks: " << fehlend.join(", ").toStdString();
        EXPECT_TRUE(fremd.isEmpty())
            << sprache.toStdString() << " has unknown keys: " << fremd.join(", ").toStdString();
        EXPECT_TRUE(doppelt.isEmpty())
            << sprache.toStdString() << " repeats: " << doppelt.join(", ").toStdString();
    }
}

TEST(SprachDatei, DeutschReadsBackAsTheBuiltInDefaults) {
    TTestProgramm t;
    MitAusgelieferterDatei(t);
    // After the marker, German must give back every default and show no message, so the German
    // section and the built-in texts agree text for text.
    AllesUeberschreiben(t.App.Texte);
    SpracheLesen(t.App, "Deutsch");
    EXPECT_TRUE(t.Benutzer.Nummern().isEmpty());
    const TSprachTexte vorgabe;
    for (const auto& e : TSprachTexte::Liste()) {
        EXPECT_EQ((t.App.Texte.*e.Text).toStdString(), (vorgabe.*e.Text).toStdString())
            << e.Schluessel;
    }
}

TEST(SprachDatei, EnglishReplacesEveryTextAndKeepsTheBlanksAtItsEnds) {
    TTestProgramm t;
    MitAusgelieferterDatei(t);
    AllesUeberschreiben(t.App.Texte);
    SpracheLesen(t.App, "English");
    const TSprachTexte deutsch;
    for (const auto& e : TSprachTexte::Liste()) {
        const QString& englisch = t.App.Texte.*e.Text;
        const QString& vorgabe = deutsch.*e.Text;
        // A marker still in place means the English section lacks that key.
        ASSERT_NE(englisch, "\x01") << e.Schluessel << " was not read";
        SCOPED_TRACE(englisch.toStdString());
        EXPECT_FALSE(englisch.trimmed().isEmpty()) << e.Schluessel;
        // Composed texts rely on these blanks.
        EXPECT_EQ(englisch.startsWith(u' '), vorgabe.startsWith(u' ')) << e.Schluessel;
        EXPECT_EQ(englisch.endsWith(u' '), vorgabe.endsWith(u' ')) << e.Schluessel;
    }
    // Quotes at one end of a text survive the file, as the composed message shows.
    EXPECT_EQ(NachrichtZusammensetzen(9, "Temp", t.App.Texte).Text,
              "(9) Curve named \" Temp \" already exists!\rPlease enter another name!");
    EXPECT_EQ(NachrichtZusammensetzen(18, "3", t.App.Texte).Text,
              "(18) The serial port no.  3  is busy!");
}

TEST(SprachDatei, BlanksAtTheEndsOfTheDefaultsAreKept) {
    const TSprachTexte t;
    // Each of these defaults begins or ends with a blank, and a load must not trim it away.
    const struct {
        const QString* Text;
        const char* Erwartet;
    } faelle[] = {
        {&t.Nachricht4Text1, "Pfad: "},
        {&t.Nachricht18Text1, " ist besetzt!"},
        {&t.NeuerAuftragText1, " vom "},
        {&t.DruckDatumText, " Ausdruck vom "},
        {&t.ProtokollFehlerText, "Protokollfehler: "},
        {&t.GraphEigenschaftenFormCaption, "Graph Eigenschaften von "},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.Text->toStdString(), f.Erwartet);
    }
}

// One line of a language section and the text it gives; every other text stays as it was.
TEST(SpracheLesen, ValueFormsOfTheFile) {
    // A key matches regardless of case and of surrounding blanks, and an unquoted value is
    // trimmed. Double quotes at both ends keep the inner blanks, and doubled quotes inside become
    // one. A quote at one end only is kept as written.
    const struct {
        const char* Zeile;
        const char* OnlineText;
    } faelle[] = {
        {"OnlineText=Verbunden", "Verbunden"},
        {"oNLINEtEXT=Verbunden", "Verbunden"},
        {"  OnlineText  =   Verbunden   ", "Verbunden"},
        {"OnlineText=\" ist besetzt!\"", " ist besetzt!"},
        {"OnlineText= ist besetzt!", "ist besetzt!"},
        {"OnlineText=\"\"zitiert\"\"", "\"zitiert\""},
        {"OnlineText=\" offen", "\" offen"},
        {"OnlineText=zu \"", "zu \""},
    };
    for (const auto& f : faelle) {
        TTestProgramm t;
        SprachDateiAnlegen(t, QByteArray("[Probe]\n") + f.Zeile + "\n");
        SpracheLesen(t.App, "Probe");
        EXPECT_EQ(t.App.Texte.OnlineText.toStdString(), f.OnlineText) << f.Zeile;
        // Only OnlineText may differ from the defaults and no message may show, so a line sets
        // just the key it names.
        EXPECT_EQ(Geaendert(t.App.Texte), QStringList{"OnlineText"}) << f.Zeile;
        EXPECT_TRUE(t.Benutzer.Nummern().isEmpty()) << f.Zeile;
    }
}

TEST(SpracheLesen, ALanguageTheFileLacksChangesNothingSilently) {
    TTestProgramm t;
    SprachDateiAnlegen(t, "[English]\nOnlineText=Connected\nNachricht5Text=(5) Range\n");
    // A section the file lacks leaves every text as it was and shows nothing.
    SpracheLesen(t.App, "Deutsch");
    EXPECT_TRUE(Geaendert(t.App.Texte).isEmpty());
    EXPECT_TRUE(t.Benutzer.Nummern().isEmpty());
    // The section name matches without regard to case, as every INI name does.
    SpracheLesen(t.App, "english");
    EXPECT_EQ(t.App.Texte.OnlineText, "Connected");
    // Only the first part of message 5 is read from the file; 'liegen!' is a separate text the
    // file does not set, so it stays German.
    EXPECT_EQ(NachrichtZusammensetzen(5, "1 ... 2", t.App.Texte).Text,
              "(5) Range\r1 ... 2\rliegen!");
}

TEST(SpracheLesen, KeysTheNextLanguageLacksKeepThePreviousLanguage) {
    TTestProgramm t;
    SprachDateiAnlegen(t, "[English]\nOnlineText=Online\nOfflineText=Not connected\n"
                          "[Bairisch]\nOnlineText=Verbundn\n");
    // A load is applied on top of the current texts, not on the defaults, so a key the second
    // section lacks keeps the first section's value.
    SpracheLesen(t.App, "English");
    SpracheLesen(t.App, "Bairisch");
    EXPECT_EQ(t.App.Texte.OnlineText, "Verbundn");
    EXPECT_EQ(t.App.Texte.OfflineText, "Not connected");
}

TEST(SpracheLesen, WithoutLanguageFileMessage27AndNothingChanges) {
    TTestProgramm t;
    // The directory is named but never created, so no file exists. The list call and the load each
    // show message 27, and the list is cleared.
    t.App.AppConst.PrgKonfigPfad = t.Pfad("Config/");
    t.App.Texte.OnlineText = "Connected";
    QStringList liste{"alt"};
    SprachListeLesen(t.App, liste);
    SpracheLesen(t.App, "English");
    EXPECT_TRUE(liste.isEmpty());
    EXPECT_EQ(t.App.Texte.OnlineText, "Connected");
    ASSERT_EQ(t.Benutzer.Nummern(), QList<int>({27, 27}));
    EXPECT_EQ(t.Benutzer.Gezeigt[1].Text, "(27) Keine Sprach-Datei vorhanden!\rSprache.cfg");
}

// The shipped file with one stray Windows-1252 byte in a comment line: every text still
// reads as the built-in default, umlauts included.
TEST(SprachDatei, OneStrayByteLeavesTheOtherTextsIntact) {
    TTestProgramm t;
    // The stray byte sits in a comment line ahead of the whole shipped file.
    SprachDateiAnlegen(t, "; Stra\xDF"
                          "e\n" +
                              DateiLesen(kSprachDatei));
    AllesUeberschreiben(t.App.Texte);
    SpracheLesen(t.App, "Deutsch");
    const TSprachTexte vorgabe;
    for (const auto& e : TSprachTexte::Liste()) {
        EXPECT_EQ((t.App.Texte.*e.Text).toStdString(), (vorgabe.*e.Text).toStdString())
            << e.Schluessel;
    }
}

// A language file of absurd size is not read; the list of languages says why.
TEST(SprachListeLesen, AHugeFileIsRefusedWithAMessage) {
    TTestProgramm t;
    // 5 << 20 gives five MiB of value text. The list call refuses the file, clears the list and
    // shows one message with number 0 that names the file and the size limit.
    SprachDateiAnlegen(t, "[Deutsch]\nOnlineText=" + QByteArray(5 << 20, 'x') + "\n");
    QStringList liste{"alt"};
    SprachListeLesen(t.App, liste);
    EXPECT_TRUE(liste.isEmpty());
    ASSERT_EQ(t.Benutzer.Nummern(), QList<int>({0}));
    EXPECT_TRUE(t.Benutzer.Gezeigt[0].Text.contains("Sprache.cfg"));
    EXPECT_TRUE(t.Benutzer.Gezeigt[0].Text.contains("größer als"));
}

TEST(SprachListeLesen, SectionsInFileOrder) {
    TTestProgramm t;
    // Comment and blank lines are skipped, and sections are listed in file order with their
    // spelling kept, empty ones included.
    SprachDateiAnlegen(t, "; Sprachen\n[Zweite]\nOnlineText=2\n\n[Erste]\n[deutsch]\n");
    QStringList liste{"alt"};
    SprachListeLesen(t.App, liste);
    EXPECT_EQ(liste, QStringList({"Zweite", "Erste", "deutsch"}));
    EXPECT_TRUE(t.Benutzer.Nummern().isEmpty());
}

} // namespace
