// orvan-cli render: the picture of a graph file without a display, as PNG, SVG and PDF.
#include "CliLauf.h"

#include "graph/GraphDatei.h"
#include "graph/SchwereGraphen.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// One colour per curve, indexed by curve number; the PNG test searches for each of these exact
// colours.
const TColor kFarben[4] = {Farbe::clRed, Farbe::clGreen, Farbe::clBlue, Farbe::clFuchsia};

// Builds four curves of 201 points, where curve c oscillates around 10*c with amplitude 3, so the
// curves never overlap. For example, curve 0 spans -3..3 and curve 1 spans 7..13.
TDiagramm Vierkurven() {
    TDiagramm d;
    d.Titel = QStringLiteral("Vier Kurven");
    d.Schriftfarbe = Farbe::clBlack;
    d.Rahmenfarbe = Farbe::clWhite;
    d.Hintergrundfarbe = Farbe::clWhite;
    d.Legende = true;
    for (TAchse* a : {&d.AchseLinks, &d.AchseUnten, &d.AchseRechts}) {
        a->MinMaxAutomatik = true;
        a->GitterAutomatik = true;
        a->Gitterfarbe = Farbe::clSilver;
    }
    for (int c = 0; c < 4; ++c) {
        TKurve k;
        k.Name = QStringLiteral("Kanal %1").arg(c + 1);
        k.Sichtbar = true;
        k.LinieSichtbar = true;
        k.Linienbreite = 3;
        k.Linienfarbe = kFarben[c];
        k.Intervall = 1;
        k.YFaktor = 1;
        for (int j = 0; j <= 200; ++j) {
            k.Werte[0] << j;
            k.Werte[1] << 10 * c + 3 * std::sin(j / 20.0);
        }
        d.Kurven << k;
    }
    return d;
}

// Red is taken from the lowest byte of TColor, green from the next and blue from the third. For
// example, 0x00FF00 gives green 255.
QColor QtFarbe(TColor f) {
    return QColor(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF));
}

// Counts the pixels in the region that satisfy the predicate. The region is first clipped to the
// image, so rectangles reaching past an edge are allowed; the loops include bottom() and right()
// because QRect treats them as inclusive.
int Pixel(const QImage& bild, QRect bereich, const std::function<bool(QColor)>& passt) {
    int n = 0;
    bereich = bereich.intersected(bild.rect());
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            n += passt(bild.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Each test gets a fresh program directory holding the four-curve graph written before it runs.
struct TRender : ::testing::Test {
    TCliHeim Heim;
    QString Graph;
    void SetUp() override {
        Graph = Heim.Pfad(QStringLiteral("vier.ogr"));
        ASSERT_TRUE(GraphDatei::GraphDateiSchreiben(Graph, Vierkurven()));
    }
};

} // namespace

// Without --size the picture is 1200x700; the @2x suffix doubles both sides, so 800x500@2x gives
// 1600x1000.
TEST_F(TRender, PngHasTheSizeTheTitleAndEveryCurveColour) {
    struct TFall {
        const char* Groesse;
        QSize Erwartet;
    } const faelle[] = {{nullptr, QSize(1200, 700)},
                        {"800x500", QSize(800, 500)},
                        {"800x500@2x", QSize(1600, 1000)}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Groesse ? f.Groesse : "default");
        const QString png = Heim.Pfad(QStringLiteral("bild.png"));
        QStringList argumente{QStringLiteral("render"), Graph, png};
        if (f.Groesse) {
            argumente << QStringLiteral("--size") << QString::fromUtf8(f.Groesse);
        }
        const TCliLauf lauf = Heim.Lauf(argumente);
        ASSERT_EQ(lauf.Ergebnis, 0) << lauf.Fehler.toStdString();
        const QImage bild(png);
        ASSERT_EQ(bild.size(), f.Erwartet);
        // The title row (the top 6 %) holds dark pixels: the title text.
        const QRect titel(0, 0, bild.width(), bild.height() * 6 / 100);
        // For a 700-pixel-high image the title band is the top 42 rows.
        EXPECT_GT(Pixel(bild, titel, [](QColor c) { return c.lightness() < 80; }), 20);
        // The left half of the plot (away from the legend in the top right corner) holds
        // every curve's colour.
        const QRect plot(bild.width() / 8, bild.height() / 8, bild.width() * 3 / 8,
                         bild.height() * 3 / 4);
        for (TColor farbe : kFarben) {
            // Exact equality counts only pixels painted in the pure curve colour, so anti-aliased
            // edge pixels do not add to the count.
            EXPECT_GT(Pixel(bild, plot, [&](QColor c) { return c == QtFarbe(farbe); }), 30)
                << "colour " << farbe;
        }
    }
}

TEST_F(TRender, SvgAndPdfOpenAndKeepTheAspect) {
    const QString svg = Heim.Pfad(QStringLiteral("bild.svg"));
    ASSERT_EQ(Heim.Lauf({QStringLiteral("render"), Graph, svg, QStringLiteral("--size"),
                         QStringLiteral("900x450")})
                  .Ergebnis,
              0);
    // Loading the SVG through QImage needs Qt's SVG image plugin; it renders at the requested
    // 900x450.
    const QImage svgBild(svg);
    ASSERT_FALSE(svgBild.isNull());
    EXPECT_EQ(svgBild.size(), QSize(900, 450));

    const QString pdf = Heim.Pfad(QStringLiteral("bild.pdf"));
    ASSERT_EQ(Heim.Lauf({QStringLiteral("render"), Graph, pdf, QStringLiteral("--size"),
                         QStringLiteral("900x450")})
                  .Ergebnis,
              0);
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // A PDF file starts with the %PDF header.
    EXPECT_TRUE(datei.read(5).startsWith("%PDF"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Without pdftoppm only the header is checked and the rest of the test is skipped.
    if (pdftoppm.isEmpty()) {
        GTEST_SKIP() << "pdftoppm is missing (scripts/setup-deps installs poppler-utils)";
    }
    const QString ausgabe = Heim.Pfad(QStringLiteral("seite"));
    // With -singlefile, pdftoppm writes ausgabe plus ".png", which is why that suffix is added
    // when the page is loaded.
    ASSERT_EQ(QProcess::execute(pdftoppm,
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                 QStringLiteral("-singlefile"), pdf, ausgabe}),
              0);
    const QImage seite(ausgabe + QStringLiteral(".png"));
    ASSERT_FALSE(seite.isNull());
    // A 900x450 request must give a page ratio of 2.0, allowing a tolerance of 0.02 for rounding
    // in the page size.
    EXPECT_NEAR(double(seite.width()) / seite.height(), 2.0, 0.02);
    // The colour test is loose because rasterising the PDF need not reproduce the exact red.
    EXPECT_GT(Pixel(seite, seite.rect(),
                    [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }),
              10)
        << "the red curve is on the page";
}

// Usage errors must end with exit code 1 and an unreadable graph with exit code 2. Every case must
// print an error and create no picture.
TEST_F(TRender, WrongCallsAreRefusedAndWriteNothing) {
    struct TFall {
        const char* Name;
        QStringList Argumente;
        int Ergebnis;
    } const faelle[] = {
        {"unknown extension", {Graph, Heim.Pfad(QStringLiteral("a.bmp"))}, 1},
        {"bad size",
         {Graph, Heim.Pfad(QStringLiteral("a.png")), QStringLiteral("--size"),
          QStringLiteral("10x10")},
         1},
        {"missing graph",
         {Heim.Pfad(QStringLiteral("fehlt.ogr")), Heim.Pfad(QStringLiteral("a.png"))},
         2},
        {"one name", {Graph}, 1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        const TCliLauf lauf = Heim.Lauf(QStringList{QStringLiteral("render")} + f.Argumente);
        EXPECT_EQ(lauf.Ergebnis, f.Ergebnis) << lauf.Fehler.toStdString();
        EXPECT_FALSE(lauf.Fehler.isEmpty());
        // Every case targets either a.png or a.bmp, so checking both after each case covers all of
        // them.
        EXPECT_FALSE(QFileInfo::exists(Heim.Pfad(QStringLiteral("a.png"))));
        EXPECT_FALSE(QFileInfo::exists(Heim.Pfad(QStringLiteral("a.bmp"))));
    }
}

TEST_F(TRender, NamesAfterDoubleDashAreFilesEvenWhenTheyStartWithDashes) {
    // Names relative to the working directory, so that they start with "--".
    const QString graph = QStringLiteral("--g.ogr");
    const QString bild = QStringLiteral("--x.png");
    // The copy gives the graph a file name that starts with dashes, inside the program directory.
    ASSERT_TRUE(QFile::copy(Graph, Heim.Pfad(graph)));
    struct TFall {
        const char* Name;
        QStringList Argumente;
        int Ergebnis;
    } const faelle[] = {
        {"a name like an option before --", {graph, bild}, 1},
        {"both names after --", {QStringLiteral("--"), graph, bild}, 0},
        {"size before --, names after it",
         {QStringLiteral("--size"), QStringLiteral("300x200"), QStringLiteral("--"), graph, bild},
         0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        // Removing the picture first makes the existence check below reflect only the current
        // case.
        QFile::remove(Heim.Pfad(bild));
        // The program directory is passed as the working directory, so the relative names
        // beginning with "--" resolve there.
        const TCliLauf lauf =
            Heim.Lauf(QStringList{QStringLiteral("render")} + f.Argumente, 60000, Heim.Pfad());
        EXPECT_EQ(lauf.Ergebnis, f.Ergebnis) << lauf.Fehler.toStdString();
        EXPECT_EQ(QFileInfo::exists(Heim.Pfad(bild)), f.Ergebnis == 0);
        if (f.Ergebnis == 0) {
            EXPECT_FALSE(QImage(Heim.Pfad(bild)).isNull());
        } else {
            // Before "--" the graph name is parsed as an option, so the error names it.
            EXPECT_TRUE(lauf.Fehler.contains(QStringLiteral("unknown option: --g.ogr")))
                << lauf.Fehler.toStdString();
        }
    }
    // The size given before "--" was taken.
    EXPECT_EQ(QImage(Heim.Pfad(bild)).size(), QSize(300, 200));
}

TEST_F(TRender, MessagesOfTheDrawingProgramAreOneLineEach) {
    // A graph file cut short: the drawing program reads it and reports message 0, whose text
    // has several lines; the program directory has no language file, which the start-up
    // reports too.
    QFile ganz(Graph);
    ASSERT_TRUE(ganz.open(QIODevice::ReadOnly));
    const QString kaputt = Heim.Pfad(QStringLiteral("kaputt.ogr"));
    QFile teil(kaputt);
    ASSERT_TRUE(teil.open(QIODevice::WriteOnly));
    // Only the first 300 bytes are kept, which leaves a truncated graph file.
    teil.write(ganz.read(300));
    teil.close();
    const TCliLauf lauf =
        Heim.Lauf({QStringLiteral("render"), kaputt, Heim.Pfad(QStringLiteral("k.png"))});
    EXPECT_EQ(lauf.Ergebnis, 2);
    EXPECT_FALSE(QFileInfo::exists(Heim.Pfad(QStringLiteral("k.png"))));
    // Multi-line message texts must not reach the output with real carriage returns; they appear
    // as the two characters backslash and r.
    EXPECT_FALSE(lauf.Fehler.contains(QChar(13))) << lauf.Fehler.toStdString();
    const QStringList zeilen = lauf.Fehler.split(QChar(10), Qt::SkipEmptyParts);
    // Returns the first error line with the given prefix, or an empty string, so a missing message
    // fails the contains checks below instead of crashing.
    const auto zeile = [&](const QString& anfang) {
        for (const QString& z : zeilen) {
            if (z.startsWith(anfang)) {
                return z;
            }
        }
        return QString();
    };
    // The read error: file name, reason and position on one line, joined by \r.
    const QString lesen = zeile(QStringLiteral("message 0: "));
    EXPECT_TRUE(lesen.contains(QStringLiteral("\\r") + kaputt + QStringLiteral("\\r")))
        << lauf.Fehler.toStdString();
    EXPECT_TRUE(lesen.contains(QStringLiteral("(Byte "))) << lesen.toStdString();
    EXPECT_TRUE(zeile(QStringLiteral("message 27: ")).contains(QStringLiteral("\\r")))
        << lauf.Fehler.toStdString();
}

// Graph files that once took minutes to draw are drawn within a generous bound (the real
// figures are in bench/render_hostile). The wide line is still drawn wide: it covers most
// of the plot in its colour.
TEST_F(TRender, HostileGraphFilesAreDrawnWithinAGenerousBound) {
    // Each hard case is written to the same file names, and the old picture is removed first so
    // that a failed run cannot pass on a stale image.
    for (const SchwereGraphen::TFall& f : SchwereGraphen::Faelle()) {
        SCOPED_TRACE(f.Name);
        const QString graph = Heim.Pfad(QStringLiteral("schwer.ogr"));
        const QString bild = Heim.Pfad(QStringLiteral("schwer.png"));
        QFile::remove(bild);
        ASSERT_TRUE(GraphDatei::GraphDateiSchreiben(graph, f.Graph));
        QElapsedTimer uhr;
        uhr.start();
        // The 30000 ms timeout given to Lauf matches the bound checked on the timer.
        const TCliLauf lauf = Heim.Lauf({"render", graph, bild, "--size", "800x500"}, 30000);
        EXPECT_LT(uhr.elapsed(), 30000);
        ASSERT_EQ(lauf.Ergebnis, 0) << lauf.Fehler.toStdString();
        const QImage png(bild);
        ASSERT_EQ(png.size(), QSize(800, 500));
        // Only single-curve cases are checked for colour: red must fill more than half of the
        // 400x200 region, that is more than 40000 pixels.
        if (f.Graph.Kurven.size() == 1) {
            const int rot = Pixel(png, QRect(200, 150, 400, 200),
                                  [](QColor c) { return c == QColor(Qt::red); });
            EXPECT_GT(rot, 400 * 200 / 2);
        }
    }
}
