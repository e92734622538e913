// Graph files that once made drawing slow, drawn by `orvan-cli render` to PNG and opened in
// the graph window (the real program's start-up check, ORVAN_STARTPROBE, offscreen):
//   - 5,000 curves of three points each (goal: under 2 s),
//   - 50,000 curves without points (goal: under 5 s),
//   - one curve of 1,000 points drawn with line width 100000, its points shown as small
//     symbols outlined with that width (16 KB; goal: under 1 s).
// The anchor of each is the same graph with a single curve, and with line width 1 for the
// wide one, drawn and opened the same way in the same run: the ratio shows what the file's
// own content costs beyond starting the program. Prints the times in ms and the ratios.
//
// BENCH_BIN_DIR names another directory holding orvan, orvan-cli and orvan-render (to
// measure an older build with the same files); BENCH_RUNDEN the rounds per figure (3).
#include "common/BenchKurven.h"
#include "graph/GraphDatei.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

namespace {

TDiagramm Grundgraph() {
    TDiagramm d;
    d.Titel = QStringLiteral("Viele Kurven");
    d.Legende = true;
    d.Rahmenfarbe = 0xC0C0C0;
    d.Hintergrundfarbe = 0xFFFFFF;
    for (TAchse* a : {&d.AchseLinks, &d.AchseUnten, &d.AchseRechts}) {
        a->MinMaxAutomatik = true;
        a->GitterAutomatik = true;
        a->Gitterfarbe = 0x808080;
    }
    return d;
}

TKurve Kurve(int nummer, qsizetype punkte, qint32 breite, bool symbole) {
    TKurve k;
    k.Name = QStringLiteral("Kurve %1").arg(nummer);
    k.Sichtbar = true;
    k.LinieSichtbar = true;
    k.Linienbreite = breite;
    k.PunktSichtbar = symbole;
    k.Punktbreite = 3;
    k.Punktfarbe = 0x000080;
    k.Linienfarbe = TColor(nummer * 2654435761u) & 0xFFFFFF;
    for (qsizetype j = 0; j < punkte; ++j) {
        k.Werte[0].append(double(j));
        k.Werte[1].append(std::sin(0.01 * j + nummer) * 10 + nummer % 7);
    }
    return k;
}

TDiagramm Kurven(int anzahl, qsizetype punkte, qint32 breite, bool symbole = false) {
    TDiagramm d = Grundgraph();
    d.Kurven.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        d.Kurven << Kurve(i, punkte, breite, symbole);
    }
    return d;
}

struct TFall {
    const char* Name;
    const char* Ziel;
    TDiagramm Graph;
    TDiagramm Anker;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString bin = qEnvironmentVariableIsSet("BENCH_BIN_DIR")
                            ? qEnvironmentVariable("BENCH_BIN_DIR")
                            : QStringLiteral(ORVAN_BIN_DIR);
    const int runden = qMax(1, qEnvironmentVariableIntValue("BENCH_RUNDEN") > 0
                                   ? qEnvironmentVariableIntValue("BENCH_RUNDEN")
                                   : 3);
    const auto render = [&](const QString& graph) {
        const QString bild = dir.filePath(QStringLiteral("bild.png"));
        return BenchKurven::Bestzeit(runden, [&] {
            QFile::remove(bild);
            // The programs' messages (an empty program directory has no configuration) are
            // not the figures.
            QProcess cli;
            cli.setStandardOutputFile(QProcess::nullDevice());
            cli.setStandardErrorFile(QProcess::nullDevice());
            cli.start(bin + QStringLiteral("/orvan-cli"), {QStringLiteral("--home"), dir.path(),
                                                           QStringLiteral("render"), graph, bild});
            if (!cli.waitForFinished(-1) || cli.exitCode() != 0 || QFileInfo(bild).size() == 0) {
                std::fprintf(stderr, "bench_render_hostile: render of %s failed\n",
                             qPrintable(graph));
                std::exit(1);
            }
        });
    };
    const auto fenster = [&](const QString& graph) {
        return BenchKurven::Bestzeit(runden, [&] {
            QProcess orvan;
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            umgebung.insert(QStringLiteral("ORVAN_HOME"), dir.path());
            umgebung.insert(QStringLiteral("ORVAN_STARTPROBE"), QStringLiteral("1"));
            umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            orvan.setProcessEnvironment(umgebung);
            orvan.setStandardErrorFile(QProcess::nullDevice());
            orvan.start(bin + QStringLiteral("/orvan"), {graph});
            if (!orvan.waitForFinished(-1) || orvan.exitCode() != 0 ||
                !orvan.readAllStandardOutput().startsWith("window\t")) {
                std::fprintf(stderr, "bench_render_hostile: opening %s failed\n",
                             qPrintable(graph));
                std::exit(1);
            }
        });
    };

    const TFall faelle[] = {
        {"5,000 curves of 3 points", "< 2000 ms", Kurven(5000, 3, 1), Kurven(1, 3, 1)},
        {"50,000 empty curves", "< 5000 ms", Kurven(50000, 0, 1), Kurven(1, 0, 1)},
        {"1 curve with symbols, line width 100000", "< 1000 ms", Kurven(1, 1000, 100000, true),
         Kurven(1, 1000, 1, true)},
    };
    int nummer = 0;
    for (const TFall& f : faelle) {
        const QString graph = dir.filePath(QStringLiteral("g%1.ogr").arg(nummer));
        const QString anker = dir.filePath(QStringLiteral("a%1.ogr").arg(nummer));
        ++nummer;
        if (!GraphDatei::GraphDateiSchreiben(graph, f.Graph) ||
            !GraphDatei::GraphDateiSchreiben(anker, f.Anker)) {
            std::fprintf(stderr, "bench_render_hostile: cannot write the graph files\n");
            return 1;
        }
        const double ankerRender = render(anker);
        const double ankerFenster = fenster(anker);
        const double zeitRender = render(graph);
        const double zeitFenster = fenster(graph);
        std::printf("%s (%.0f KB)\n", f.Name, QFileInfo(graph).size() / 1024.0);
        std::printf("  anchor render   %8.1f ms   window %8.1f ms   (one curve%s)\n", ankerRender,
                    ankerFenster, nummer == 3 ? ", line width 1" : "");
        std::printf("  render          %8.1f ms   ratio %6.2f   (goal %s)\n", zeitRender,
                    zeitRender / ankerRender, f.Ziel);
        std::printf("  window          %8.1f ms   ratio %6.2f   (goal %s)\n", zeitFenster,
                    zeitFenster / ankerFenster, f.Ziel);
        std::fflush(stdout);
    }
    return 0;
}
