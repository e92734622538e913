// The rules of the units table: the check of a cell, the typing filter, sorting and the
// list the rows stand for.
#include "shell/EinheitenTabelle.h"
#include "shell/DatumZeit.h"
#include "shell/TSprachTexte.h"
#include "shell/UhrText.h"

#include <gtest/gtest.h>

using namespace EinheitenTabelle;

namespace {

// Three valid rows in column order name, symbol, factor, offset, reference. Each test copies them
// and changes cells as it needs.
TZeilen Beispiel() {
    return {{"Sekunde", "s", "1", "0", "Sekunde"},
            {"ms", "ms", "0.001", "0", "Sekunde"},
            {"Digit", "D", "1", "0", "Digit"}};
}

} // namespace

TEST(EinheitenTabelle, CellChecks) {
    const TSprachTexte t;
    const QString reason = t.EinheitNameUngueltigText;
    // Each case sets one cell of the first row and expects a message number (0 = accepted) and the
    // text added to it. A factor must parse, exponent form included, and be above zero; an offset
    // only has to parse. A name must not be empty or equal another row's name, compared with case.
    // It must hold no '=' or ',' and may not start with ';' or '['. Symbol and reference are not
    // checked.
    struct Fall {
        const char* Name;
        int Spalte;
        QString Text;
        int Nachricht;
        QString Meldung;
    } faelle[] = {
        {"factor 0", Faktor, "0", 36, " Zahlen >0"},
        {"factor -2", Faktor, "-2", 36, " Zahlen >0"},
        {"factor no number", Faktor, "1/2", 36, "Zahlen"},
        {"factor empty", Faktor, "", 36, "Zahlen"},
        {"factor 2.5", Faktor, "2.5", 0, ""},
        {"factor with exponent", Faktor, "1E-5", 0, ""},
        {"offset no number", Offset, "x", 36, "Zahlen"},
        {"offset negative", Offset, "-3", 0, ""},
        {"name empty", Name, "", 37, ""},
        {"name of another row", Name, "ms", 37, "ms"},
        {"name differs in case only", Name, "MS", 0, ""},
        {"name with =", Name, "a=b", 37, "a=b - " + reason},
        {"name starting with ;", Name, ";x", 37, ";x - " + reason},
        {"name starting with [", Name, "[x", 37, "[x - " + reason},
        {"name with comma", Name, "a,b", 37, "a,b - " + reason},
        {"name with ; inside", Name, "x;y", 0, ""},
        {"symbol takes anything", Zeichen, "=,;[", 0, ""},
        {"reference takes anything", Bezug, "", 0, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TZeilen z = Beispiel();
        // Only row 0 is checked, so a duplicate name is found against rows 1 and 2.
        z[0][f.Spalte] = f.Text;
        const TErgebnis p = ZellePruefen(z, 0, f.Spalte, t);
        EXPECT_EQ(p.Nummer, f.Nachricht);
        EXPECT_EQ(p.Meldung, f.Meldung);
    }
}

TEST(EinheitenTabelle, TypingFilterKeepsWhatANumberCanHold) {
    // Only digits, signs, '/' and '.' survive. A comma turns into a dot, and every other character
    // is dropped, E included.
    EXPECT_EQ(ZahlFiltern("2,5"), "2.5");
    EXPECT_EQ(ZahlFiltern("1E5"), "15");
    EXPECT_EQ(ZahlFiltern("+-/.09"), "+-/.09");
    EXPECT_EQ(ZahlFiltern("a b\t€"), "");
}

// Sorting compares cells as text without regard to case, and rows with equal keys keep their
// order, so A stays ahead of a.
TEST(EinheitenTabelle, SortingIsStableAndComparesTexts) {
    TZeilen z = {{"b", "1", "10", "", "x"},
                 {"A", "2", "9", "", "y"},
                 {"a", "3", "2", "", "x"},
                 {"B", "4", "1", "", "y"}};
    Sortieren(z, Name);
    // a and A have the same key: they keep their order, as do b and B.
    EXPECT_EQ((QStringList{z[0][Zeichen], z[1][Zeichen], z[2][Zeichen], z[3][Zeichen]}),
              (QStringList{"2", "3", "1", "4"}));
    // Factors are compared as text, so '10' sorts before '2' and '9'.
    Sortieren(z, Faktor);
    EXPECT_EQ((QStringList{z[0][Faktor], z[1][Faktor], z[2][Faktor], z[3][Faktor]}),
              (QStringList{"1", "10", "2", "9"}));
    // Rows with equal references keep the order the factor sort left them in: x gives 10 then 2, y
    // gives 1 then 9.
    Sortieren(z, Bezug);
    EXPECT_EQ((QStringList{z[0][Faktor], z[1][Faktor], z[2][Faktor], z[3][Faktor]}),
              (QStringList{"10", "2", "1", "9"}));
}

TEST(EinheitenTabelle, FillingShowsTheGeneralNumberFormat) {
    // Numbers go into cells in a general format: 1e-5 shows as '1E-5', and whole values show
    // without decimals.
    const TZeilen z = Zeilen({{"ms", "ms", 0.001, 0, "s"}, {"us", "us", 1e-5, 2.5, "s"}});
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0], (QStringList{"ms", "ms", "0.001", "0", "s"}));
    EXPECT_EQ(z[1], (QStringList{"us", "us", "1E-5", "2.5", "s"}));
    // An empty list still gives one row of SpaltenAnzahl blank cells.
    EXPECT_EQ(Zeilen({}), (TZeilen{QStringList(SpaltenAnzahl, QString())}));
}

TEST(EinheitenTabelle, ListPutsTheNeutralUnitInFrontOnce) {
    const TSprachTexte t;
    // The neutral unit '<>' is put in front, so three rows give four units and 'ms' moves from
    // index 1 to 2.
    const TListenErgebnis e = Liste(Beispiel(), t);
    ASSERT_TRUE(e.Ok);
    ASSERT_EQ(e.Wert.size(), 4);
    EXPECT_EQ(e.Wert[0].Name, "<>");
    EXPECT_EQ(e.Wert[2].Name, "ms");
    EXPECT_DOUBLE_EQ(e.Wert[2].Faktor, 0.001);

    // Rows made from the list read back to the same list, so a '<>' already present is not added a
    // second time.
    const TListenErgebnis nochmal = Liste(Zeilen(e.Wert), t);
    ASSERT_TRUE(nochmal.Ok);
    EXPECT_EQ(nochmal.Wert, e.Wert);
}

TEST(EinheitenTabelle, ListCompletesRowsNeverVisitedAndStopsAtFaults) {
    const TSprachTexte t;
    TZeilen z = Beispiel();
    z.insert(1, QStringList(SpaltenAnzahl, QString())); // an empty row: left out
    z.append({"neu", "", "", "", ""});                  // numbers never typed
    // The empty row is skipped and '<>' is added, which gives five units. 'neu' at index 4 gets
    // factor 1 and offset 0 in place of its blank numbers.
    TListenErgebnis e = Liste(z, t);
    ASSERT_TRUE(e.Ok);
    ASSERT_EQ(e.Wert.size(), 5);
    EXPECT_EQ(e.Wert[4], (TEinheiten{"neu", "", 1.0, 0.0, ""}));

    // A fault returns its message number, the row and column of the cell, and an empty list. Row 4
    // counts the skipped empty row, so it is the index into the table as passed.
    z[4][Faktor] = "0";
    e = Liste(z, t);
    EXPECT_EQ(e.Nummer, 36);
    EXPECT_EQ(e.Zeile, 4);
    EXPECT_EQ(e.Spalte, Faktor);
    EXPECT_TRUE(e.Wert.isEmpty());

    z[4] = QStringList{"", "x", "", "", ""}; // a row with a symbol but no name
    e = Liste(z, t);
    EXPECT_EQ(e.Nummer, 37);
    EXPECT_EQ(e.Zeile, 4);
    EXPECT_EQ(e.Spalte, Name);
}

// The clock reply must be exactly 'dd.mm.yyyy hh:nn:ss'. A missing leading zero, a two-digit year,
// missing seconds, trailing text or an impossible day is refused.
TEST(UhrText, ClockReplyIsReadInExactlyOneForm) {
    const double jetzt = *DatumZeit::Lesen("01.01.2026", "dd.mm.yyyy", 0);
    const auto wert = UhrText::AntwortLesen("08.12.2026 22:15:30", jetzt);
    ASSERT_TRUE(wert);
    EXPECT_EQ(DatumZeit::Formatieren("yyyy-mm-dd hh:nn:ss", *wert), "2026-12-08 22:15:30");
    for (const char* falsch : {"-", "", "8.12.2026 22:15:30", "08.12.26 22:15:30",
                               "08.12.2026 22:15", "08.12.2026 22:15:30x", "32.12.2026 22:15:30"}) {
        SCOPED_TRACE(falsch);
        EXPECT_FALSE(UhrText::AntwortLesen(falsch, jetzt));
    }
}

// The field is read with the configured date and time patterns. Extra milliseconds are accepted
// and a missing time counts as midnight. In each case the parameter is written time first, as
// 'hh:nn:ss dd.mm.yy'.
TEST(UhrText, FieldTextBecomesTheSetParameter) {
    const double jetzt = *DatumZeit::Lesen("01.01.2026", "dd.mm.yyyy", 0);
    struct Fall {
        const char* Feld;
        const char* Parameter;
    } faelle[] = {
        {"08.12.26 22:15:30", "22:15:30 08.12.26"},
        {"08.12.2026 22:15:30.000", "22:15:30 08.12.26"},
        {"08.12.26", "00:00:00 08.12.26"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Feld);
        const auto wert = UhrText::FeldLesen(f.Feld, "dd.MM.yy", "HH:mm:ss", jetzt);
        ASSERT_TRUE(wert);
        EXPECT_EQ(UhrText::SetzenParameter(*wert), f.Parameter);
    }
    // Text that is no date and an impossible date both give no value.
    EXPECT_FALSE(UhrText::FeldLesen("gestern", "dd.MM.yy", "HH:mm:ss", jetzt));
    EXPECT_FALSE(UhrText::FeldLesen("31.02.26 10:00:00", "dd.MM.yy", "HH:mm:ss", jetzt));
}
