/*
 * Checks the text table reader, from bytes or a file, against hand-written expected curves: its
 * format detection, the error positions and messages it gives, and the text form of its options.
 * Files of many shapes are written to disk and also read from memory; both must give the same
 * curves. The program's own export is read back and exported again to identical bytes, and
 * TextInDiagramm is checked for how read columns enter a graph, including units and shared X data.
 * A long file checks block reading, progress reports and cancelling.
 */
#include "graph/Export.h"
#include "graph/TextInDiagramm.h"
#include "graph/TextLeser.h"
#include "shell/DatumZeit.h"
#include "shell/Zahlen.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// NaN never equals itself, so expected gaps are matched with isnan in WerteVergleichen rather than
// by value.
constexpr double L = std::numeric_limits<double>::quiet_NaN(); // an empty cell: a gap

// Day number in the encoding the reader produces. The optional is dereferenced unchecked, so only
// valid dates are passed in these tests.
double Tag(int j, int mo, int t, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return *DatumZeit::Kodieren({j, mo, t, h, mi, s, ms});
}

// A time with a zone or a Unix time as this computer's local time, the way the reader must
// show it.
double Lokal(const QDateTime& utc) {
    // Converting to local time before encoding keeps the expected values right in whichever time
    // zone the tests run.
    return DatumZeit::AusQDateTime(utc.toLocalTime());
}
// The milliseconds are taken as UTC since the epoch, then shown as local time, as the reader must
// do for Unix columns.
double UnixLokal(qint64 ms) {
    return Lokal(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
}

struct TErwartet {
    QString Name;
    QString Einheit;
    QVector<double> X;
    QVector<double> Y;
};

// Equal value for value; NaN only where NaN is expected.
void WerteVergleichen(const QVector<double>& ist, const QVector<double>& soll, const char* was) {
    ASSERT_EQ(ist.size(), soll.size()) << was;
    for (qsizetype i = 0; i < soll.size(); ++i) {
        // Other values compare with exact equality: the reader must produce the very same double,
        // not a near one.
        if (std::isnan(soll[i])) {
            EXPECT_TRUE(std::isnan(ist[i])) << was << " [" << i << "]";
        } else {
            EXPECT_EQ(ist[i], soll[i]) << was << " [" << i << "]";
        }
    }
}

// The ASSERT on the count returns from this helper before any indexing, so a wrong curve count
// cannot read past the end.
void KurvenVergleichen(const TTextDaten& d, const QList<TErwartet>& soll) {
    ASSERT_EQ(d.Kurven.size(), soll.size());
    for (qsizetype k = 0; k < soll.size(); ++k) {
        SCOPED_TRACE(soll[k].Name.toStdString());
        EXPECT_EQ(d.Kurven[k].Name, soll[k].Name);
        EXPECT_EQ(d.Kurven[k].Einheit, soll[k].Einheit);
        WerteVergleichen(d.Kurven[k].Werte[0], soll[k].X, "X");
        WerteVergleichen(d.Kurven[k].Werte[1], soll[k].Y, "Y");
    }
}

// Jetzt is set to a fixed day before the caller's changes, so nothing read from it differs between
// runs. The caller can still override it.
TTextOptionen Mit(std::function<void(TTextOptionen&)> setzen) {
    TTextOptionen o;
    o.Jetzt = Tag(2026, 6, 1);
    setzen(o);
    return o;
}
// Options with no choice made, so separator, decimal mark, header, time column and time form are
// all detected.
const TTextOptionen kErkennen = Mit([](TTextOptionen&) {});

// Files of other loggers, spreadsheets and scripts that must read; each is written to disk
// and read through the file reader, so block reading and detection both take part.
struct TLesbar {
    const char* Name;
    QByteArray Inhalt;
    TTextOptionen Optionen;
    QList<TErwartet> Kurven;
    // True where the X values must come out as date/time day numbers.
    bool DatumZeitAchse = false;
    // The number of rows dropped because FehlerUeberspringen was set.
    qint64 Uebersprungen = 0;
};

TEST(TextImport, FilesOfEveryFormReadValueByValue) {
    const QDateTime utc0(QDate(2024, 3, 1), QTime(11, 0), Qt::UTC);
    // Worked cases among these: "13:30:00+02:00" is 11:30 UTC, 1800 s after utc0. A separate time
    // "23:59:30.5" is 86370.5 s, added as 86370.5 / 86400 of a day. Day numbers such as 45352.5
    // stay as they are on a date/time axis.
    const TLesbar faelle[] = {
        {"komma_punkt_einheiten",
         "Zeit,Temp [°C],Druck (bar)\n0,1.5,1000\n1,2.5,1001.25\n",
         kErkennen,
         {{"Temp", "°C", {0, 1}, {1.5, 2.5}}, {"Druck", "bar", {0, 1}, {1000, 1001.25}}}},
        {"deutsch_semikolon_windows1252",
         "Datum;Temperatur [\xB0"
         "C];Feuchte\r\n01.02.2024 10:00:00;21,5;45\r\n"
         "01.02.2024 10:00:01;-21,75;46\r\n",
         kErkennen,
         {{"Temperatur", "°C", {Tag(2024, 2, 1, 10), Tag(2024, 2, 1, 10, 0, 1)}, {21.5, -21.75}},
          {"Feuchte", "", {Tag(2024, 2, 1, 10), Tag(2024, 2, 1, 10, 0, 1)}, {45, 46}}},
         true},
        {"vorspann_und_datum_mit_leerzeichen", // blanks split every line in two here too
         "Logger KL-200\nZeit;Temp\n01.02.2024 10:00:00;21,5\n01.02.2024 10:00:15;22\n",
         kErkennen,
         {{"Temp", "", {Tag(2024, 2, 1, 10), Tag(2024, 2, 1, 10, 0, 15)}, {21.5, 22}}},
         true},
        {"deutsch_tausender_punkt",
         "Nr;Betrag\n1;1.234,5\n2;12.345.678,25\n3;7,5\n",
         kErkennen,
         {{"Betrag", "", {1, 2, 3}, {1234.5, 12345678.25, 7.5}}}},
        {"tab_tausender_komma",
         "n\tv\n1\t1,234.5\n2\t2,000\n",
         kErkennen,
         {{"v", "", {1, 2}, {1234.5, 2000}}}},
        {"iso_t_mit_bruchteilen",
         "time\tvalue\n2024-03-01T12:00:00.250\t1\n"
         "2024-03-01T12:00:01.5\t2e3\n",
         kErkennen,
         {{"value",
           "",
           {Tag(2024, 3, 1, 12, 0, 0, 250), Tag(2024, 3, 1, 12, 0, 1, 500)},
           {1, 2000}}},
         true},
        {"iso_leerzeichen_mit_zone",
         "stamp,a\n2024-03-01 11:00:00Z,1\n2024-03-01 13:30:00+02:00,2\n2024-03-01 10:00,3\n",
         kErkennen,
         {{"a", "", {Lokal(utc0), Lokal(utc0.addSecs(1800)), Tag(2024, 3, 1, 10)}, {1, 2, 3}}},
         true},
        {"datum_und_uhrzeit_getrennt",
         "Datum;Uhrzeit;T\n01.02.2024;10:00:00;1\n"
         "02.02.2024;23:59:30.5;2\n",
         kErkennen,
         {{"T", "", {Tag(2024, 2, 1, 10), Tag(2024, 2, 2) + (86370.5 / 86400)}, {1, 2}}},
         true},
        {"unix_sekunden",
         "ts,v\n1700000000,1\n1700000060,2\n",
         kErkennen,
         {{"v", "", {UnixLokal(1700000000000), UnixLokal(1700000060000)}, {1, 2}}},
         true},
        {"unix_millisekunden",
         "ms;v\n1700000000123;1\n1700000000456;2\n",
         kErkennen,
         {{"v", "", {UnixLokal(1700000000123), UnixLokal(1700000000456)}, {1, 2}}},
         true},
        {"leerzeichen_bom_kommentare_ohne_kopf",
         "\xEF\xBB\xBF# Logger 7\n# Seriennummer 5\n  1   2.5  3\n\n  2   3.5  -4E-3\n",
         kErkennen,
         {{"Spalte 2", "", {1, 2}, {2.5, 3.5}}, {"Spalte 3", "", {1, 2}, {3, -0.004}}}},
        {"vorspann_eines_loggers",
         "Logger: ABC 12\nExport vom 01.01.2025\nZeit;Wert\n0;1\n1;2\n",
         kErkennen,
         {{"Wert", "", {0, 1}, {1, 2}}}},
        {"leere_zellen_sind_luecken",
         "t,a,b\n0,1,\n1,,2\n2,3,4\n",
         kErkennen,
         {{"a", "", {0, 1, 2}, {1, L, 3}}, {"b", "", {0, 1, 2}, {L, 2, 4}}}},
        {"ohne_zeitspalte_zeilennummer",
         "5,3\n1,2\n4,4\n",
         kErkennen,
         {{"Spalte 1", "", {0, 1, 2}, {5, 1, 4}}, {"Spalte 2", "", {0, 1, 2}, {3, 2, 4}}}},
        {"kurzes_deutsches_datum",
         "Tag;Menge\n01.02.24;1\n02.02.24;2\n",
         kErkennen,
         {{"Menge", "", {Tag(2024, 2, 1), Tag(2024, 2, 2)}, {1, 2}}},
         true},
        {"tageszahlen_wie_der_export",
         "Zeit;Wert\n45352.5;1\n45352.75;2\n",
         kErkennen,
         {{"Wert", "", {45352.5, 45352.75}, {1, 2}}},
         true},
        {"anfuehrungszeichen",
         "\"Kanal 1\";\"Kanal; \"\"2\"\"\"\n1;\"2,5\"\n2;3\n",
         kErkennen,
         {{"Kanal; \"2\"", "", {1, 2}, {2.5, 3}}}},
        {"gewaehlte_spalten_und_form",
         "a,b,c\n3,10,20\n1,11,21\n",
         Mit([](TTextOptionen& o) {
             // Row numbers as X even though the first column would read as numbers.
             o.ZeitForm = TZeitForm::Zeilennummer;
             // Column indexes count from 0 here, and their order sets the curve order: "c" first,
             // then "a".
             o.Spalten = {2, 0};
         }),
         {{"c", "", {0, 1}, {20, 21}}, {"a", "", {0, 1}, {3, 1}}}},
        {"schlechte_zeile_uebersprungen",
         "t,v\n0,1\n1,2\n2,abc\n3,4\n4,5\n5,6\n",
         Mit([](TTextOptionen& o) { o.FehlerUeberspringen = true; }),
         {{"v", "", {0, 1, 3, 4, 5}, {1, 2, 4, 5, 6}}},
         false,
         1},
        {"nan_und_inf_wie_der_export",
         "x;y\n1;NAN\n2;-INF\n3;INF\n",
         kErkennen,
         {{"y", "", {1, 2, 3}, {L, -INFINITY, INFINITY}}}},
    };
    QTemporaryDir dir;
    for (const TLesbar& f : faelle) {
        SCOPED_TRACE(f.Name);
        // One file per case in a directory removed with the test; the name is the case name plus
        // ".csv", whatever the separator.
        const QString pfad = dir.filePath(QString::fromLatin1(f.Name) + QStringLiteral(".csv"));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(f.Inhalt);
        datei.close();
        TTextDaten d;
        const TErgebnis e = TextDateiLesen(pfad, f.Optionen, d);
        ASSERT_TRUE(e) << e.Meldung.toStdString();
        KurvenVergleichen(d, f.Kurven);
        EXPECT_EQ(d.Format.DatumZeitAchse(), f.DatumZeitAchse);
        EXPECT_EQ(d.Uebersprungen, f.Uebersprungen);
        // The same bytes in memory read alike.
        TTextDaten m;
        // The same options on the bytes in memory must give the same curves, so block reading from
        // disk changes nothing.
        ASSERT_TRUE(TextLesen(f.Inhalt, f.Optionen, m));
        KurvenVergleichen(m, f.Kurven);
    }
}

// Files that do not read: the reader stops at the first bad row and says where and what it
// expected; nothing is handed out.
struct TFalsch {
    const char* Name;
    QByteArray Inhalt;
    TTextOptionen Optionen;
    // Row numbers count file lines from 1, header included.
    qint64 Zeile; // 0: no row is named
    int Spalte;
    const char* Meldungsteil;
};

TEST(TextImport, WrongFilesStopAtTheirFirstBadRow) {
    const TFalsch faelle[] = {
        {"text_in_wertspalte", "t,v\n0,1\n1,2\n2,abc\n3,4\n4,5\n5,6\n", kErkennen, 4, 2,
         "eine Zahl erwartet, gefunden „abc“"},
        {"unmoegliches_datum",
         "Zeit;Wert\n01.02.2024 10:00:00;1\n01.02.2024 10:00:01;1\n"
         "01.02.2024 10:00:02;1\n01.02.2024 10:00:03;1\n"
         "32.13.2024 10:00:00;2\n",
         kErkennen, 6, 1, "Datum und Uhrzeit im Format „dd.MM.yyyy HH:mm:ss“ erwartet"},
        {"offenes_anfuehrungszeichen", "a;b\n1;2\n2;\"3\n", kErkennen, 3, 1,
         "schließendes Anführungszeichen"},
        {"zu_viele_felder", "a,b\n1,2\n3,4,5\n", kErkennen, 3, 3, "höchstens 2 Felder"},
        {"iso_ohne_uhrzeit_gebrochen",
         "t,v\n2024-01-01T10:00:00,1\n2024-01-01T10:00:01,1\n"
         "2024-01-01T10:00:02,1\n2024-01-01T10:00:03,1\n"
         "2024-01-01T25:00:00,1\n",
         kErkennen, 6, 1, "ISO 8601"},
        {"gewaehlter_dezimalpunkt_falsch", "Zeit;Wert\n0;1\n1;2\n2;3\n3;4\n4;5\n5;2,5\n",
         Mit([](TTextOptionen& o) { o.Dezimal = '.'; }), 7, 2, "eine Zahl erwartet"},
        {"leer", "", kErkennen, 0, 0, "keine Tabelle"},
        {"nur_text", "Hallo Welt\nwie geht es\n", kErkennen, 0, 0, "keine Tabelle mit Werten"},
        {"nur_text_spalten", "a;b\nx;y\nz;w\n", kErkennen, 0, 0, "keine Spalte mit Zahlen"},
        {"binaer", QByteArray("\x00\x01\x02\xff\xfe\n\x10\x20\x00", 9), kErkennen, 0, 0,
         "keine Tabelle mit Werten"},
        {"spalte_fehlt", "a,b\n1,2\n", Mit([](TTextOptionen& o) { o.Spalten = {5}; }), 0, 0,
         "Spalte 6 gibt es nicht"},
        {"alles_uebersprungen", "t,v\n0,x\n1,y\n", Mit([](TTextOptionen& o) {
             o.Spalten = {1};
             o.FehlerUeberspringen = true;
         }),
         2, 2, "keine Zeile der Tabelle ließ sich lesen"},
    };
    QTemporaryDir dir;
    for (const TFalsch& f : faelle) {
        SCOPED_TRACE(f.Name);
        const QString pfad = dir.filePath(QString::fromLatin1(f.Name) + QStringLiteral(".txt"));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(f.Inhalt);
        datei.close();
        TTextDaten d;
        const TErgebnis e = TextDateiLesen(pfad, f.Optionen, d);
        // A failed read must leave no curves, and the message must begin with the file path.
        ASSERT_FALSE(e);
        EXPECT_TRUE(d.Kurven.isEmpty());
        EXPECT_TRUE(e.Meldung.startsWith(pfad)) << e.Meldung.toStdString();
        EXPECT_TRUE(e.Meldung.contains(QString::fromUtf8(f.Meldungsteil)))
            << e.Meldung.toStdString();
        EXPECT_EQ(d.FehlerZeile, f.Zeile);
        EXPECT_EQ(d.FehlerSpalte, f.Spalte);
        // The "Zeile, Spalte" text is required only when a row is named and skipping is off. The
        // all-skipped case names its row through FehlerZeile alone.
        if (f.Zeile > 0 && !f.Optionen.FehlerUeberspringen) {
            EXPECT_TRUE(e.Meldung.contains(
                QStringLiteral("Zeile %1, Spalte %2").arg(f.Zeile).arg(f.Spalte)))
                << e.Meldung.toStdString();
        }
    }
}

TEST(TextImport, DetectionFindsTheChoicesAndTakesTheGivenOnes) {
    const QByteArray deutsch = "Zeit;Wert [V]\n01.02.2024 10:00:00;1,5\n";
    // From one header and one row: semicolon, decimal comma, a header line, time in column 0 read
    // by pattern, and column 1 as the only curve, all counted from 0.
    const TTextFormat f = TextFormatErkennen(deutsch, kErkennen);
    EXPECT_EQ(f.Trenner, ';');
    EXPECT_EQ(f.Dezimal, ',');
    EXPECT_TRUE(f.Kopfzeile);
    EXPECT_EQ(f.ZeitSpalte, 0);
    EXPECT_EQ(f.ZeitForm, TZeitForm::Muster);
    EXPECT_EQ(f.ZeitMuster, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    EXPECT_EQ(f.Spalten, QList<int>{1});
    EXPECT_EQ(f.Kodierung, TTextKodierung::Utf8);

    // Every choice given wins over what the file suggests.
    const TTextFormat g = TextFormatErkennen(deutsch, Mit([](TTextOptionen& o) {
                                                 o.Trenner = ',';
                                                 o.Kopfzeile = false;
                                                 o.Kodierung = TTextKodierung::Windows1252;
                                                 o.Kommentar = QByteArray("Zeit");
                                             }));
    EXPECT_EQ(g.Trenner, ',');
    EXPECT_FALSE(g.Kopfzeile);
    EXPECT_EQ(g.Kodierung, TTextKodierung::Windows1252);
    EXPECT_EQ(g.Kommentar, QByteArray("Zeit"));
}

TEST(TextImport, ChoicesSurviveTheirTextForm) {
    TTextOptionen o;
    o.Kodierung = TTextKodierung::Windows1252;
    o.Trenner = '\t';
    o.Dezimal = ',';
    o.Tausender = '.';
    o.Kopfzeile = true;
    o.Kommentar = QByteArray("//");
    o.ZeitSpalte = 1;
    o.DatumSpalte = 0;
    o.ZeitForm = TZeitForm::Muster;
    o.ZeitMuster = QStringLiteral("dd.MM.yyyy HH:mm");
    // Names with a blank, '&' and '=' must come back intact from the text form.
    o.SpaltenNamen = {QStringLiteral("Temp A"), QStringLiteral("Druck&Wert=1")};
    o.FehlerUeberspringen = true;
    EXPECT_EQ(OptionenAusText(OptionenText(o)), o);
    // Default options must also go round unchanged.
    EXPECT_EQ(OptionenAusText(OptionenText(TTextOptionen{})), TTextOptionen{});
    QString muster;
    // Unknown names give no form rather than a default one.
    EXPECT_EQ(ZeitFormAusText(QStringLiteral("unix-ms"), muster), TZeitForm::UnixMillisekunden);
    EXPECT_EQ(ZeitFormAusText(QStringLiteral("quatsch"), muster), std::nullopt);
}

// The own export read back: every curve with its name, its own X and its values exactly as
// written (15 significant digits), the closing line of empty fields ignored, and exported
// again to the same bytes; both the date/time form (day numbers) and a plain number axis.
TEST(TextImport, OwnExportReadsBackExactly) {
    TDiagramm d;
    TKurve a;
    a.Name = QStringLiteral("Temp 1, innen");
    for (int i = 0; i < 50; ++i) {
        // Steps of one second plus a third of a day: values whose decimal text is cut at 15
        // significant digits.
        a.Werte[0].append(45352.0 + i / 86400.0 + 1.0 / 3);
        a.Werte[1].append(std::sin(i) * 1e3 / 7);
    }
    // A tiny value, a value near the double limit and a gap, each of which must go round.
    a.Werte[1][3] = 1e-20;
    a.Werte[1][4] = -2.5e300;
    a.Werte[1][5] = L;
    TKurve b;
    // A name that starts with '=' and holds quotes, which the export must quote so the reader gets
    // it back as written.
    b.Name = QStringLiteral("=\"B\"");
    b.Werte = {QVector<double>{45352.5, 45353.25}, QVector<double>{0, -1}};
    // The export writes the shown values, so the expectations below apply Start, Intervall,
    // YOffset and YFaktor first.
    b.Intervall = 2; // shown values are exported, and read back as such
    b.YOffset = 0.5;
    // A curve with no points must still come back as a named empty curve.
    TKurve leer;
    leer.Name = QStringLiteral("leer");
    d.Kurven = {a, b, leer};

    QTemporaryDir dir;
    // The second pass shifts the stored X values in place by 45000, so it depends on the first
    // pass having run.
    for (const bool tage : {true, false}) {
        if (!tage) {
            for (TKurve& k : d.Kurven) {
                for (double& x : k.Werte[0]) {
                    x -= 45000; // a plain number axis
                }
            }
        }
        for (const char* endung : {"export.csv", "export.txt"}) {
            SCOPED_TRACE(endung);
            const QString pfad = dir.filePath(QString::fromLatin1(endung));
            ASSERT_TRUE(Export::Exportieren(pfad, d));
            TTextDaten gelesen;
            const TErgebnis e = TextDateiLesen(pfad, TTextOptionen{}, gelesen);
            ASSERT_TRUE(e) << e.Meldung.toStdString();
            // Paare: each curve has its own X column next to its Y column.
            EXPECT_EQ(gelesen.Format.ZeitForm, TZeitForm::Paare);
            EXPECT_EQ(gelesen.Format.DatumZeitAchse(), tage);
            QList<TErwartet> soll;
            for (const TKurve& k : d.Kurven) {
                TErwartet s{k.Name, QString(), {}, {}};
                for (qsizetype i = 0; i < k.Punkte(); ++i) {
                    // The export's text of the shown value, read as a number.
                    s.X.append(
                        Zahlen::GleitzahlText((k.Start + k.Werte[0][i]) * k.Intervall).toDouble());
                    const QString y =
                        Zahlen::GleitzahlText((k.YOffset + k.Werte[1][i]) * k.YFaktor);
                    // The export's "NAN" stands for a gap, so it is expected as NaN.
                    s.Y.append(y == u"NAN" ? L : y.toDouble());
                }
                soll.append(s);
            }
            KurvenVergleichen(gelesen, soll);

            TDiagramm wieder;
            // The read data fills an empty graph and is exported again under the same suffix. Both
            // files must be byte for byte the same.
            TextInDiagramm(gelesen, TKurve{}, {}, pfad, wieder);
            const QString nochmal =
                dir.filePath(QStringLiteral("nochmal.") + QFileInfo(pfad).suffix());
            ASSERT_TRUE(Export::Exportieren(nochmal, wieder));
            QFile erst(pfad), zweit(nochmal);
            ASSERT_TRUE(erst.open(QIODevice::ReadOnly) && zweit.open(QIODevice::ReadOnly));
            EXPECT_EQ(zweit.readAll(), erst.readAll());
        }
    }
}

TEST(TextImport, CurvesIntoTheGraph) {
    TTextDaten daten;
    ASSERT_TRUE(TextLesen(QByteArray("Zeit;A [°C];B [°C]\n01.02.2024 10:00:00;1;2\n"
                                     "01.02.2024 09:00:00;3;4\n"),
                          kErkennen, daten));
    TEinheiten celsius;
    celsius.Name = QStringLiteral("Celsius");
    celsius.Zeichen = QStringLiteral("°C");
    const TEinheitenListe einheiten = {celsius};
    TDiagramm d;
    // "°C" matches the Zeichen of the only unit, so the left axis takes its Name. The title is the
    // file name without its directory.
    TextInDiagramm(daten, TKurve{}, einheiten, QStringLiteral("/tmp/mess.csv"), d);
    EXPECT_EQ(d.Titel, QStringLiteral("mess.csv"));
    EXPECT_TRUE(d.DatumZeitAchse);
    EXPECT_EQ(d.AchseLinks.Einheit, QStringLiteral("Celsius"));
    ASSERT_EQ(d.Kurven.size(), 2);
    EXPECT_EQ(d.Kurven[0].Name, QStringLiteral("A"));
    EXPECT_NE(d.Kurven[0].Linienfarbe, d.Kurven[1].Linienfarbe);
    // The rows are not in time order; XMin is the earlier 09:00 from the second row.
    EXPECT_EQ(d.XMin, Tag(2024, 2, 1, 9));
    // The columns share one X row, as the memory budget needs.
    EXPECT_EQ(d.Kurven[0].Werte[0].constData(), d.Kurven[1].Werte[0].constData());

    // Into a graph with another unit: the unit stays in the name; title and axis kept.
    TTextDaten zweite;
    ASSERT_TRUE(TextLesen(QByteArray("t,P [bar]\n0,1\n1,2\n"), kErkennen, zweite));
    TDiagramm vorher = d;
    // "bar" matches no unit in the list, so it stays in the curve name. The existing title and
    // left axis unit are kept.
    TextInDiagramm(zweite, TKurve{}, einheiten, QStringLiteral("b.csv"), d);
    EXPECT_EQ(d.Titel, vorher.Titel);
    EXPECT_EQ(d.AchseLinks.Einheit, QStringLiteral("Celsius"));
    ASSERT_EQ(d.Kurven.size(), 3);
    EXPECT_EQ(d.Kurven[2].Name, QStringLiteral("P [bar]"));
}

TEST(TextImport, LongFileInBlocksWithProgressAndCancel) {
    // Lines cross the reader's block boundaries; values must come out whole.
    QByteArray inhalt = "i;wert\r\n";
    const int n = 400000;
    for (int i = 0; i < n; ++i) {
        // 17 significant digits write each i * 0.25 exactly, so the exact comparisons below hold.
        inhalt += QByteArray::number(i) + ';' + QByteArray::number(i * 0.25, 'g', 17) + "\r\n";
    }
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("lang.csv"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    TTextDaten d;
    qint64 meldungen = 0;
    // The callback returns true to go on. Every report must have done ≤ total, and at least one
    // report must come.
    ASSERT_TRUE(TextDateiLesen(pfad, TTextOptionen{}, d, [&](qint64 erledigt, qint64 gesamt) {
        EXPECT_LE(erledigt, gesamt);
        ++meldungen;
        return true;
    }));
    EXPECT_GT(meldungen, 0);
    ASSERT_EQ(d.Kurven.size(), 1);
    ASSERT_EQ(d.Kurven[0].Werte[1].size(), n);
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(d.Kurven[0].Werte[0][i], i);
        ASSERT_EQ(d.Kurven[0].Werte[1][i], i * 0.25);
    }
    TTextDaten abgebrochen;
    // Returning false at the first report cancels the read: the result fails, Abgebrochen is set
    // and no curves are handed out.
    const TErgebnis e =
        TextDateiLesen(pfad, TTextOptionen{}, abgebrochen, [](qint64, qint64) { return false; });
    EXPECT_FALSE(e);
    EXPECT_TRUE(abgebrochen.Abgebrochen);
    EXPECT_TRUE(abgebrochen.Kurven.isEmpty());
}

} // namespace
