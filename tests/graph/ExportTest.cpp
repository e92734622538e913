/*
 * Checks the export of a graph's curves to text. ExportZeilen builds the lines: two columns per
 * curve, named after the curve with X and Y appended, and one row per point of the longest curve
 * plus a final empty row. FelderVerbinden joins and quotes the fields. Exportieren picks comma or
 * tab by the exact extension and ends each line with CR LF; failures come back as a false
 * TErgebnis that carries a message.
 */
#include "graph/Export.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only the name and the two value lists are set; every other curve setting keeps its default.
TKurve Kurve(const QString& name, QVector<double> x, QVector<double> y) {
    TKurve k;
    k.Name = name;
    k.Werte = {x, y};
    return k;
}

QByteArray DateiInhalt(const QString& pfad) {
    QFile f(pfad);
    // Returns a marker instead of file content, so a missing file fails the comparison rather than
    // matching an empty expectation.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

TEST(Export, TwoCurvesLineForLine) {
    TDiagramm d;
    d.Kurven = {Kurve(QStringLiteral("A"), {1, 2, 3}, {10, 20, 30}),
                Kurve(QStringLiteral("B"), {5}, {50})};
    d.Kurven[1].Sichtbar = false; // hidden curves are exported too
    // Rows run to the length of the longest curve, three here. B's missing points become empty
    // fields, and the last row is all empty.
    EXPECT_EQ(Export::ExportZeilen(d, u','),
              (QStringList{"AX,AY,BX,BY", "1,10,5,50", "2,20,,", "3,30,,", ",,,"}));

    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("a.csv"));
    ASSERT_TRUE(Export::Exportieren(csv, d));
    EXPECT_EQ(DateiInhalt(csv),
              QByteArray("AX,AY,BX,BY\r\n1,10,5,50\r\n2,20,,\r\n3,30,,\r\n,,,\r\n"));
    const QString txt = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(Export::Exportieren(txt, d));
    EXPECT_EQ(DateiInhalt(txt),
              QByteArray("AX\tAY\tBX\tBY\r\n1\t10\t5\t50\r\n2\t20\t\t\r\n3\t30\t\t\r\n\t\t\t\r\n"));
}

TEST(Export, ShownValuesInTheGeneralNumberFormat) {
    TDiagramm d;
    TKurve k = Kurve(QStringLiteral("T"), {0, 4, 45000.5}, {1, 2, 1e-20});
    k.Intervall = 2;
    k.Start = 1;
    k.YOffset = 0.5;
    k.YFaktor = 3;
    d.Kurven = {k};
    // Shown x is (x + Start) * Intervall, so 0, 4 and 45000.5 give 2, 10 and 90003. Shown y is (y
    // + YOffset) * YFaktor, so 1 and 2 give 4.5 and 7.5, and 1e-20 gives 1.5 because the tiny
    // value is lost in the sum. 90003 is written without an exponent.
    EXPECT_EQ(Export::ExportZeilen(d, u','),
              (QStringList{"TX,TY", "2,4.5", "10,7.5", "90003,1.5", ","}));
}

TEST(Export, QuotingOfFields) {
    struct TFall {
        QStringList Felder;
        QChar Trenner;
        QString Zeile;
    };
    // A blank forces quotes with either delimiter, an embedded quote is doubled, and letters such
    // as Ö need no quotes.
    const TFall faelle[] = {
        {{"Kurve 1X", "Kurve 1Y"}, u',', "\"Kurve 1X\",\"Kurve 1Y\""},
        {{"Kurve 1X", "Kurve 1Y"}, QChar(9), "\"Kurve 1X\"\t\"Kurve 1Y\""},
        {{"a,bX", "a\"bY"}, u',', "\"a,bX\",\"a\"\"bY\""},
        {{"a,bX"}, QChar(9), "a,bX"}, // the comma is no delimiter in the text export
        {{"a\tb"}, u',', "\"a\tb\""}, // control characters are quoted in both
        {{"Ölstand"}, u',', "Ölstand"},
        {{""}, u',', "\"\""}, // one empty field alone
        {{"", ""}, u',', ","},
        {{}, u',', ""},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(Export::FelderVerbinden(f.Felder, f.Trenner), f.Zeile) << f.Zeile.toStdString();
    }
}

// A curve name that a spreadsheet would run as a formula goes out as text (a leading
// apostrophe), in the CSV and in the text export; the numbers, negative ones too, stay.
TEST(Export, NamesASpreadsheetWouldRunAreWrittenAsText) {
    struct TFall {
        const char* Name;
        const char* Csv; // the header line of the CSV export
        const char* Text; // and of the text export
    };
    const TFall faelle[] = {
        {"=HYPERLINK(1)", "'=HYPERLINK(1)X,'=HYPERLINK(1)Y", "'=HYPERLINK(1)X\t'=HYPERLINK(1)Y"},
        {"+1", "'+1X,'+1Y", "'+1X\t'+1Y"},
        {"-2+3", "'-2+3X,'-2+3Y", "'-2+3X\t'-2+3Y"},
        {"@SUM(A1)", "'@SUM(A1)X,'@SUM(A1)Y", "'@SUM(A1)X\t'@SUM(A1)Y"},
        {"\t=1", "\"'\t=1X\",\"'\t=1Y\"", "\"'\t=1X\"\t\"'\t=1Y\""},
        {"\r=1", "\"'\r=1X\",\"'\r=1Y\"", "\"'\r=1X\"\t\"'\r=1Y\""},
        // Harmless: a formula character later in the name, or none at all.
        {"a=b", "a=bX,a=bY", "a=bX\ta=bY"},
        {"Temp", "TempX,TempY", "TempX\tTempY"},
        {"'zitiert", "'zitiertX,'zitiertY", "'zitiertX\t'zitiertY"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TDiagramm d;
        d.Kurven = {Kurve(QString::fromUtf8(f.Name), {-1, 2}, {-3.5, 0.25})};
        const QStringList csv = Export::ExportZeilen(d, u',');
        EXPECT_EQ(csv.value(0), QString::fromUtf8(f.Csv));
        EXPECT_EQ(csv.mid(1), (QStringList{"-1,-3.5", "2,0.25", ","}));
        const QStringList text = Export::ExportZeilen(d, QChar(9));
        EXPECT_EQ(text.value(0), QString::fromUtf8(f.Text));
        EXPECT_EQ(text.value(1), QStringLiteral("-1\t-3.5"));
    }
    // And so in the file, byte for byte.
    QTemporaryDir dir;
    TDiagramm d;
    d.Kurven = {Kurve(QStringLiteral("=1+1"), {1}, {-2})};
    const QString csv = dir.filePath(QStringLiteral("f.csv"));
    ASSERT_TRUE(Export::Exportieren(csv, d));
    // The apostrophe is placed before the name, and the field needs no quotes.
    EXPECT_EQ(DateiInhalt(csv), QByteArray("'=1+1X,'=1+1Y\r\n1,-2\r\n,\r\n"));
}

TEST(Export, WithoutCurvesAnEmptyHeaderAndOneEmptyDataLine) {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("leer.csv"));
    ASSERT_TRUE(Export::ExportCSV(csv, TDiagramm{}));
    // Both the header line and the single data line are empty, so the file holds just two CR LF
    // pairs.
    EXPECT_EQ(DateiInhalt(csv), QByteArray("\r\n\r\n"));
}

TEST(Export, OnlyTheExactExtensionsExport) {
    QTemporaryDir dir;
    TDiagramm d;
    d.Kurven = {Kurve(QStringLiteral("A"), {1}, {2})};
    // The match is case-sensitive and uses only the last extension. Upper or mixed case, other
    // extensions, no extension and a trailing .bak all refuse, and a refused path creates no file.
    for (const char* name : {"a.CSV", "a.TXT", "a.Csv", "a.dat", "a", "a.csv.bak"}) {
        const QString pfad = dir.filePath(QLatin1String(name));
        EXPECT_EQ(Export::ArtNachEndung(pfad), Export::TArt::Keine) << name;
        EXPECT_FALSE(Export::Exportieren(pfad, d)) << name;
        EXPECT_FALSE(QFile::exists(pfad)) << name;
    }
    EXPECT_EQ(Export::ArtNachEndung(QStringLiteral("x.y.csv")), Export::TArt::CSV);
    EXPECT_EQ(Export::ArtNachEndung(QStringLiteral("x.txt")), Export::TArt::Text);
}

TEST(Export, FailedWriteReportsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("alt.csv"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    // The target lies in a directory that does not exist, so it cannot be written. The file
    // written beforehand must still hold its bytes.
    const TErgebnis e = Export::ExportCSV(dir.filePath(QStringLiteral("fehlt/x.csv")), TDiagramm{});
    EXPECT_FALSE(e);
    EXPECT_FALSE(e.Meldung.isEmpty());
    EXPECT_EQ(DateiInhalt(pfad), QByteArray("alt"));
}

} // namespace
