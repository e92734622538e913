/*
 * Checks DateiInDiagramm, which turns the active series of a measurement into curves appended to a
 * graph, copying most curve settings from a template and evaluating formula series with the given
 * parser. Messung builds measurements with known times and values, and the fixture fills the
 * template with distinctive values so each test can tell template fields from those the import
 * sets. The tests cover which channel types give curves, colours by series index, calculated
 * series and what they write back, left-out formulas, failure that leaves the graph as it was,
 * repeated imports and raw-byte sources.
 */
#include "graph/DateiInDiagramm.h"
#include "shell/TShellKontext.h"
#include "formula/TParser.h"
#include "graph/Farben.h"
#include "shell/TSkriptBenutzer.h"

#include <gtest/gtest.h>

namespace {

// A measurement with the given channel types; one active series per channel, Kanal = index,
// series i with n_i points at times 100 + i + j.
TMessDatei Messung(const QVector<quint8>& typen, const QVector<int>& punkte) {
    // The four channel-info vectors run in parallel, one entry per channel, and only the type
    // vector varies between tests. Point j of series i gets time 100+i+j and value 10*i+j, so
    // series 2 with three points has times 102..104 and values 20..22.
    TMessDatei m;
    m.KanalAnzahl = quint8(typen.size());
    m.KanalInfo = {typen, QVector<quint8>(typen.size(), 12), QVector<quint8>(typen.size(), 255),
                   QVector<quint8>(typen.size(), 1)};
    m.Auftrag.AuftragName = QStringLiteral("Auftrag 7");
    m.Auftrag.Kommentar = QStringLiteral("Kommentar");
    for (int i = 0; i < punkte.size(); ++i) {
        TMessreihe r;
        r.Aktiv = 1;
        r.Kanal = quint8(i);
        r.Messkonstante = 1;
        r.Name = QStringLiteral("Reihe %1").arg(i);
        r.Anzahl = quint32(punkte[i]);
        for (int j = 0; j < punkte[i]; ++j) {
            r.Messwerte[0].append(100 + i + j);
            r.Messwerte[1].append(10 * i + j);
        }
        m.Messreihen.append(r);
    }
    return m;
}

class DateiInDiagrammTest : public ::testing::Test {
protected:
    // Each field is set away from the neutral value the import uses, e.g. 9 for the factors, so a
    // curve showing 1 or 0 proves that the import reset that field.
    DateiInDiagrammTest() {
        App.DefaultKurve.Name = QStringLiteral("Default");
        App.DefaultKurve.Sichtbar = true;
        App.DefaultKurve.AchseRechts = true;
        App.DefaultKurve.Linienstil = 2;
        App.DefaultKurve.Linienbreite = 4;
        App.DefaultKurve.Punktstil = 6;
        App.DefaultKurve.Intervall = 9;
        App.DefaultKurve.YFaktor = 9;
        App.DefaultKurve.Start = 9;
        App.DefaultKurve.YOffset = 9;
    }
    // Curve names in graph order, used to compare which series became curves.
    QStringList Namen() const {
        QStringList n;
        for (const TKurve& k : D.Kurven) {
            n << k.Name;
        }
        return n;
    }

    TSkriptBenutzer Benutzer;
    // The shell's records and the curve template the import starts every curve from.
    struct TImportKontext : TShellKontext {
        using TShellKontext::TShellKontext;
        TKurve DefaultKurve;
    };
    // Built from Benutzer, which is declared earlier and so is constructed first.
    TImportKontext App{Benutzer};
    TParser Parser;
    TDiagramm D;
};

TEST_F(DateiInDiagrammTest, CurvesByChannelTypeColouredBySeriesIndex) {
    // The parameter channel gives no curve, yet the third series keeps colour index 2 (green)
    // rather than index 1.
    TMessDatei m = Messung({ktAna, ktPara, ktAna}, {3, 3, 3});
    ASSERT_TRUE(DateiInDiagramm(App, App.DefaultKurve, Parser, m, D));
    ASSERT_EQ(Namen(), (QStringList{"Reihe 0", "Reihe 2"}));
    EXPECT_EQ(D.Kurven[0].Linienfarbe, Farbe::clBlack);
    EXPECT_EQ(D.Kurven[1].Linienfarbe, Farbe::clGreen);
    EXPECT_EQ(D.Kurven[1].Punktfarbe, Farbe::clGreen);
    EXPECT_EQ(D.Titel, QStringLiteral("Auftrag 7"));
    EXPECT_EQ(D.Fusszeile, QStringLiteral("Kommentar"));
    EXPECT_TRUE(D.Legende && D.DatumZeitAchse);
    EXPECT_TRUE(D.AchseLinks.MinMaxAutomatik && D.AchseUnten.MinMaxAutomatik &&
                D.AchseRechts.MinMaxAutomatik);

    const TKurve& k = D.Kurven[1];
    EXPECT_EQ(k.Werte[0], (QVector<double>{102, 103, 104}));
    EXPECT_EQ(k.Werte[1], (QVector<double>{20, 21, 22}));
    EXPECT_EQ(k.Anzahl, 3u);
    // Neutral factors; the rest from DefaultKurve.
    EXPECT_EQ(k.Intervall, 1);
    EXPECT_EQ(k.YFaktor, 1);
    EXPECT_EQ(k.Start, 0);
    EXPECT_EQ(k.YOffset, 0);
    EXPECT_TRUE(k.Sichtbar && k.AchseRechts);
    EXPECT_EQ(k.Linienstil, 2);
    EXPECT_EQ(k.Linienbreite, 4);
    EXPECT_EQ(k.Punktstil, 6);
}

TEST_F(DateiInDiagrammTest, InactiveAndUnknownSeriesGiveNoCurve) {
    TMessDatei m = Messung({ktNul, ktBin, ktSBin, ktSAna, 7, ktAna}, {1, 1, 1, 1, 1, 1});
    m.Messreihen[1].Aktiv = 0;
    // Series 4 has type code 7, which is none of the named types, and also gives no curve.
    m.Messreihen[5].Aktiv = 2; // only the lowest bit counts
    ASSERT_TRUE(DateiInDiagramm(App, App.DefaultKurve, Parser, m, D));
    EXPECT_EQ(Namen(), (QStringList{"Reihe 0", "Reihe 2", "Reihe 3"}));
}

TEST_F(DateiInDiagrammTest, SeventeenthSeriesIsBlackAgain) {
    TMessDatei m = Messung(QVector<quint8>(17, ktAna), QVector<int>(17, 1));
    ASSERT_TRUE(DateiInDiagramm(App, App.DefaultKurve, Parser, m, D));
    ASSERT_EQ(D.Kurven.size(), 17);
    for (int i = 0; i < 17; ++i) {
        // The sixteen colours cycle by series index, so series 16 takes index 0.
        EXPECT_EQ(D.Kurven[i].Linienfarbe, Farben::KurvenFarben[i % 16]) << i;
    }
    EXPECT_EQ(D.Kurven[16].Linienfarbe, Farbe::clBlack);
}

TEST_F(DateiInDiagrammTest, SeriesWithoutChannelAreCalculated) {
    // Series 2 and 3 lie beyond the two channels, so the import computes them from the formula
    // after '='. Both come out with four points: Summe adds M0's values 0..3 to M1's 10..13,
    // giving 10, 12, 14, 16, and IGR gives the running sums of 0, 1, 2, 3.
    TMessDatei m = Messung({ktAna, ktAna}, {5, 5, 0, 0});
    m.Messreihen[2].Name = QStringLiteral("Summe=M0+M1");
    m.Messreihen[2].Anzahl = 77; // set to 0 by the import
    m.Messreihen[3].Name = QStringLiteral("Flaeche=IGR(M0)");
    ASSERT_TRUE(DateiInDiagramm(App, App.DefaultKurve, Parser, m, D));
    ASSERT_EQ(D.Kurven.size(), 4);
    EXPECT_EQ(D.Kurven[2].Werte[0], (QVector<double>{100, 101, 102, 103}));
    EXPECT_EQ(D.Kurven[2].Werte[1], (QVector<double>{10, 12, 14, 16}));
    EXPECT_EQ(D.Kurven[2].Anzahl, 0u);
    EXPECT_EQ(D.Kurven[3].Werte[1], (QVector<double>{0, 1, 3, 6}));
    // The caller's record holds the computed values too.
    EXPECT_EQ(m.Messreihen[2].Messwerte, D.Kurven[2].Werte);
    EXPECT_EQ(m.Messreihen[2].Anzahl, 0u);
}

TEST_F(DateiInDiagrammTest, CompChannelIsCalculatedAndAFaultyFormulaIsLeftOutByName) {
    // Channels 1 and 2 are of the computed type. The faulty formula is dropped from the curves but
    // named in ausgelassen, and the script user gets exactly one entry.
    TMessDatei m = Messung({ktAna, ktComp, ktComp, ktAna}, {3, 0, 0, 2});
    m.Messreihen[1].Name = QStringLiteral("Doppelt=M0*2");
    m.Messreihen[2].Name = QStringLiteral("Falsch=M0**");
    m.Messreihen[2].Nullwert = 1;
    m.Messreihen[2].Messkonstante = 5;
    QStringList ausgelassen;
    ASSERT_TRUE(DateiInDiagramm(App, App.DefaultKurve, Parser, m, D, {}, &ausgelassen));
    EXPECT_EQ(Namen(), (QStringList{"Reihe 0", "Doppelt=M0*2", "Reihe 3"}));
    EXPECT_EQ(D.Kurven[1].Werte[1], (QVector<double>{0, 2}));
    EXPECT_EQ(ausgelassen, QStringList{"Falsch=M0**"});
    EXPECT_EQ(Benutzer.Nummern(), (QList<int>{35}));
    // The curves after the left-out one keep the colours of their series.
    EXPECT_EQ(D.Kurven[2].Linienfarbe, Farben::KurvenFarben[3]);
}

TEST_F(DateiInDiagrammTest, XMinComesFromThisCallsFirstPointOnwards) {
    D.XMin = -50; // from an earlier read: not kept
    TKurve alt;
    alt.Name = QStringLiteral("alt");
    D.Kurven = {alt};
    TMessDatei m = Messung({ktAna, ktAna, ktAna}, {0, 2, 3});
    // Times become 101, 102 for series 1 and 102, 103, 90 for series 2. The smallest of them, 90,
    // is the expected XMin, and the earlier -50 does not survive.
    m.Messreihen[2].Messwerte[0][2] = 90;
    ASSERT_TRUE(DateiInDiagramm(App, App.DefaultKurve, Parser, m, D));
    EXPECT_EQ(Namen(), (QStringList{"alt", "Reihe 0", "Reihe 1", "Reihe 2"}));
    // An empty series still becomes a curve, just one with no values.
    EXPECT_TRUE(D.Kurven[1].Werte[0].isEmpty() && D.Kurven[1].Werte[1].isEmpty());
    EXPECT_EQ(D.XMin, 90);

    // Importing the same measurement again appends every curve a second time.
    ASSERT_TRUE(DateiInDiagramm(App, App.DefaultKurve, Parser, m, D));
    EXPECT_EQ(D.Kurven.size(), 7);

    // No point at all: XMin stays.
    TMessDatei leer = Messung({ktAna}, {0});
    ASSERT_TRUE(DateiInDiagramm(App, App.DefaultKurve, Parser, leer, D));
    EXPECT_EQ(D.XMin, 90);
}

TEST_F(DateiInDiagrammTest, ErrorInACalculatedSeriesLeavesTheDocument) {
    D.Titel = QStringLiteral("vorher");
    TMessDatei m = Messung({ktAna, ktAna}, {3, 3, 0});
    // One failing evaluation makes the whole call fail with a message.
    m.Messreihen[2].Name = QStringLiteral("Q=M0/M1");
    m.Messreihen[1].Messwerte[1][0] = 0; // division by zero in the first point
    // A copy taken before the call; equality afterwards shows that no curve, title or setting
    // changed.
    const TDiagramm vorher = D;
    const TErgebnis e = DateiInDiagramm(App, App.DefaultKurve, Parser, m, D);
    EXPECT_FALSE(e);
    EXPECT_FALSE(e.Meldung.isEmpty());
    EXPECT_EQ(D, vorher);
}

} // namespace

TEST_F(DateiInDiagrammTest, AddingToAGraphKeepsItsTextsAndGivesUnusedColours) {
    TMessDatei erste = Messung({ktAna, ktAna}, {2, 2});
    ASSERT_TRUE(DateiInDiagramm(App, App.DefaultKurve, Parser, erste, D));
    TMessDatei zweite = Messung({ktAna, ktAna, ktAna}, {2, 2, 2});
    zweite.Auftrag.AuftragName = QStringLiteral("Anderer Auftrag");
    zweite.Auftrag.Kommentar = QStringLiteral("Anderer Kommentar");
    // Traced: the first import takes indices 0 and 1 (black and maroon). Here series 0 starts at
    // index 0 and lands on green; series 1 skips maroon and the just-given green to reach olive;
    // series 2 skips green and olive to reach navy.
    ASSERT_TRUE(DateiInDiagramm(App, App.DefaultKurve, Parser, zweite, D));

    // Title and footer stay from the first import; the second measurement's texts are not used.
    EXPECT_EQ(D.Titel, QStringLiteral("Auftrag 7"));
    EXPECT_EQ(D.Fusszeile, QStringLiteral("Kommentar"));
    ASSERT_EQ(D.Kurven.size(), 5);
    // Black and maroon are taken: each new curve takes the first colour from its own on that
    // no curve has yet, counting the ones this import has just given.
    QVector<TColor> farben;
    for (const TKurve& k : D.Kurven) {
        farben.append(k.Linienfarbe);
        EXPECT_EQ(k.Punktfarbe, k.Linienfarbe) << k.Name.toStdString();
    }
    EXPECT_EQ(farben, (QVector<TColor>{Farbe::clBlack, Farbe::clMaroon, Farbe::clGreen,
                                       Farbe::clOlive, Farbe::clNavy}));
}

TEST_F(DateiInDiagrammTest, RawBytesAreShownOverTheirIndexUnderTheFilesName) {
    TMessDatei m = Messung({ktAna}, {3});
    m.Auftrag.AuftragName = QStringLiteral("vom letzten Auftrag");
    m.Auftrag.Kommentar = QStringLiteral("alter Kommentar");
    D.Titel = QStringLiteral("Vorlage");
    // The true flag in the source marks raw bytes. The title becomes the file name, the footer is
    // cleared and the date-time axis is switched off.
    ASSERT_TRUE(DateiInDiagramm(App, App.DefaultKurve, Parser, m, D,
                                TImportQuelle{QStringLiteral("/tmp/x/notiz.ome"), true}));
    EXPECT_EQ(D.Titel, QStringLiteral("notiz.ome"));
    EXPECT_TRUE(D.Fusszeile.isEmpty());
    EXPECT_FALSE(D.DatumZeitAchse);
    EXPECT_EQ(D.XMin, 0);
    ASSERT_EQ(D.Kurven.size(), 1);
    // The x values become point indices 0, 1, 2, and XMin starts at 0. The y values equal them
    // only because series 0 has values 0..2.
    EXPECT_EQ(D.Kurven[0].Werte[0], (QVector<double>{0, 1, 2}));
    EXPECT_EQ(D.Kurven[0].Werte[1], (QVector<double>{0, 1, 2}));
    // The measurement itself keeps its time stamps.
    EXPECT_EQ(m.Messreihen[0].Messwerte[0], (QVector<double>{100, 101, 102}));
}
