// stats G.ogr [--from X] [--to X]: the figures of every visible curve between two X, as the
// graph window's statistics table shows them, as tab-separated text.
#include "cli/TCliKontext.h"
#include "graph/GraphDatei.h"
#include "graph/Statistik.h"
#include "graph/StatistikTabelle.h"
#include "shell/DatumZeit.h"
#include "shell/Uhr.h"
#include "shell/Zahlen.h"

#include <limits>

namespace {

const char* const kAufruf = "stats G.ogr [--from X] [--to X]";

// A number, or a date and time in the user's format ("ZeitDatumsformat").
std::optional<double> XLesen(const TAnwendung& app, const QString& text) {
    // A number is tried first, so a text that reads as both a number and a date counts as a
    // number. The date reading gets the trimmed text, the user's format and the current clock
    // time.
    if (const auto zahl = Zahlen::GleitzahlLesen(text)) {
        return zahl;
    }
    if (const auto wert =
            DatumZeit::Lesen(text.trimmed(), app.AppConst.ZeitDatumsformat, Uhr::Jetzt())) {
        return *wert;
    }
    return std::nullopt;
}

// A repeated --from or --to overwrites the earlier value. Any other "--" argument or a second file
// name marks the call wrong, and the loop runs on. A trailing "--from" without a value also lands
// there.
int StatsBefehl(TCliKontext& k, const QStringList& argumente) {
    QString graph;
    QString vonText, bisText;
    bool vonDa = false, bisDa = false;
    bool aufruf = true;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if ((a == u"--from" || a == u"--to") && i + 1 < argumente.size()) {
            (a == u"--from" ? vonText : bisText) = argumente[++i];
            (a == u"--from" ? vonDa : bisDa) = true;
        } else if (a.startsWith(QStringLiteral("--")) || !graph.isEmpty()) {
            aufruf = false;
        } else {
            graph = a;
        }
    }
    if (!aufruf || graph.isEmpty()) {
        Fehlerausgabe(QStringLiteral("usage: ") + QLatin1String(kAufruf));
        return cliAufruf;
    }
    TAnwendung& app = k.App;
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    // Both bounds start infinite, so "--from 10" alone gives the range from 10 upward.
    Statistik::TBereich bereich{-unendlich, unendlich, false};
    // Each given bound is read and written through its pointer; a bound not given keeps its
    // infinity.
    for (const auto& [text, da, ziel] :
         {std::tuple{vonText, vonDa, &bereich.Von}, std::tuple{bisText, bisDa, &bereich.Bis}}) {
        if (!da) {
            continue;
        }
        const auto x = XLesen(app, text);
        if (!x) {
            Fehlerausgabe(QStringLiteral("stats: not a number nor a date and time in the "
                                         "format %1: %2")
                              .arg(app.AppConst.ZeitDatumsformat, text));
            // A bound that does not read is a refused input (cliAbgelehnt), not a usage error.
            return cliAbgelehnt;
        }
        *ziel = *x;
    }

    TDiagramm d = app.DefaultDiagramm;
    if (!GraphDatei::GraphDateiOeffnen(app, graph, d)) {
        return cliAbgelehnt;
    }
    // Without a range given, the markers stored with the graph, else every point.
    QString art = QStringLiteral("Eingabe");
    // With neither bound given, Statistik::Bereich picks the range from the graph. The label is
    // then empty when the stored markers were used, and "Alle Punkte" otherwise; with any bound
    // given it stays "Eingabe".
    if (!vonDa && !bisDa) {
        bereich = Statistik::Bereich(d, -unendlich, unendlich);
        art = bereich.Marker ? QString() : QStringLiteral("Alle Punkte");
    }
    StatistikTabelle::TFormat f =
        StatistikTabelle::FormatFuer(d, app.AppConst.Einheiten, app.AppConst.ZeitDatumsformat);
    // The number formatter from FormatFuer is replaced by ZahlText for text output.
    f.Zahl = ZahlText;
    // The range row comes first, then the header, then one row per evaluated curve.
    QList<QStringList> zeilen{StatistikTabelle::BereichZeile(bereich, f, art),
                              StatistikTabelle::Kopf(f)};
    for (const TKurvenStatistik& s : Statistik::DiagrammAuswerten(d, bereich.Von, bereich.Bis)) {
        zeilen << StatistikTabelle::Zeile(s, f);
    }
    QString text = StatistikTabelle::TabText(zeilen);
    text.chop(1);
    Ausgabe(text);
    return cliFertig;
}

const TCliBefehl
    befehl("stats", kAufruf, StatsBefehl,
           "Prints the statistics table of the graph window for every visible curve as\n"
           "tab-separated text, between --from and --to (numbers or dates), else between the\n"
           "markers, else over every point.");

} // namespace
