// Undo and redo of a graph window on ten million points. Two kinds of step: a legend toggle
// (the points stay) and a calculated curve replaced by one of other values (the chart's series
// are built anew). Each is timed against its anchor measured in the same run: the same change
// made directly in the window (the toggle; the curve set and drawn). Prints the times, the
// ratios, and the memory one step keeps. Targets: a step that leaves the points undone in
// under 100 ms, keeping no point of its own; a step that replaced ten million points undone
// at no more than 1.3 times the cost of making that change (both hand the chart new series).
#include "common/BenchKurven.h"
#include "graph/TDokumentSchritt.h"
#include "graph/ui/TMDIGraphWin.h"
#include "shell/TShellKontext.h"
#include "shell/TSkriptBenutzer.h"

#include <QApplication>
#include <QFile>
#include <QUndoStack>
#include <cstdio>
#include <unistd.h>

namespace {

using BenchKurven::Bestzeit;
using BenchKurven::Messkurve;

// Resident memory in bytes (Linux).
double Resident() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> teile = f.readAll().split(' ');
    return teile.size() > 1 ? teile[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication qapp(argc, argv);
    TSkriptBenutzer benutzer;
    TShellKontext app(benutzer);
    const TDiagramm vorlage;
    const TKurve kurvenVorlage;
    const qsizetype n = 10'000'000;

    TMDIGraphWin fenster(app, vorlage, kurvenVorlage, QStringLiteral("Graph1"), false);
    fenster.Diagramm.Kurven = {Messkurve(n), Messkurve(1000)};
    fenster.Diagramm.Legende = true;
    fenster.Diagramm.DatumZeitAchse = true;
    fenster.Diagramm.AchseUnten.MinMaxAutomatik = true;
    fenster.Diagramm.AchseLinks.MinMaxAutomatik = true;
    fenster.resize(1200, 700);
    fenster.show();
    fenster.GraphEigenschaftenSetzen();
    QCoreApplication::processEvents();
    QUndoStack& stapel = *fenster.Schritte();

    // A legend toggle: the step against the toggle itself.
    const double anker1 = Bestzeit(10, [&] { fenster.KurveUmschalten(1); });
    stapel.clear();
    const double vorSchritt = Resident();
    fenster.KurveUmschalten(1);
    const double proSchritt = Resident() - vorSchritt;
    const double undo1 = Bestzeit(10, [&] {
        stapel.undo();
        stapel.redo();
    }) / 2;

    // A curve of ten million points replaced: the step against setting the curve directly.
    TKurve anders = Messkurve(n);
    for (double& y : anders.Werte[1]) {
        y += 1;
    }
    const TKurve erste = fenster.Diagramm.Kurven[0];
    bool wechsel = false;
    const double anker2 = Bestzeit(5, [&] {
        fenster.Diagramm.Kurven[0] = wechsel ? erste : anders;
        wechsel = !wechsel;
        fenster.GraphEigenschaftenKurvenSetzen();
    });
    fenster.Diagramm.Kurven[0] = erste;
    fenster.GraphEigenschaftenKurvenSetzen();
    stapel.clear();
    const TDiagramm vorher = fenster.Diagramm;
    fenster.Diagramm.Kurven[0] = anders;
    fenster.GraphEigenschaftenKurvenSetzen();
    fenster.SchrittMerken(QStringLiteral("Kurve"), vorher);
    const double undo2 = Bestzeit(5, [&] {
        stapel.undo();
        stapel.redo();
    }) / 2;

    std::printf("%lld points, legend toggle step: undo/redo %.1f ms (target: under 100 ms), the "
                "toggle itself %.1f ms, ratio %.2f; memory kept by the step %.0f bytes\n",
                static_cast<long long>(n), undo1, anker1, undo1 / anker1, proSchritt);
    std::printf("%lld points, curve replaced: undo/redo %.1f ms, setting the curve directly "
                "%.1f ms, ratio %.2f (target: at most 1.30)\n",
                static_cast<long long>(n), undo2, anker2, undo2 / anker2);
    return undo1 < 100 && undo2 / anker2 <= 1.3 ? 0 : 1;
}
