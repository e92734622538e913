// graph [FILE.ome...] [--into G.ogr] --out OUT.ogr: measurement files into a graph file, as
// the main window's "load into a new graph" and "load into the active graph" do. The graph
// file is written all the same when a calculated series had to be left out (its formula
// refused) or an input file holds fewer measurements than its job planned; the exit status
// is then 5, so that a script can tell such a graph from a whole one.
#include "cli/GraphTextOptionen.h"
#include "cli/TCliKontext.h"
#include "formula/TParser.h"
#include "graph/DateiInDiagramm.h"
#include "graph/GraphDatei.h"
#include "graph/TextLeser.h"
#include "measurement/MessDateiLeser.h"
#include "shell/DateiPruefung.h"
#include "shell/Meldungen.h"

namespace {

int GraphBefehl(TCliKontext& k, const QStringList& argumente) {
    QStringList dateien;
    QString into;
    QString out;
    TTextOptionen textOptionen;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        QString falsch;
        if (const int t = TextOptionLesen(k, argumente, i, textOptionen, falsch); t != 0) {
            if (t < 0) {
                Fehlerausgabe(QStringLiteral("graph: ") + falsch);
                return cliAufruf;
            }
        } else if ((k.Option(argumente, i, "--into") || k.Option(argumente, i, "--out")) &&
                   i + 1 < argumente.size()) {
            (a == u"--into" ? into : out) = argumente[++i];
        } else if (k.SiehtAusWieOption(argumente, i)) {
            out.clear();
            break;
        } else {
            dateien << a;
        }
    }
    if (out.isEmpty()) {
        Fehlerausgabe(QStringLiteral(
            "usage: graph [FILE.ome|FILE.csv...] [--into G.ogr] --out OUT.ogr [CSV options]"));
        return cliAufruf;
    }

    TAnwendung& app = k.App;
    TDiagramm d = app.DefaultDiagramm;
    if (!into.isEmpty() && !GraphDatei::GraphDateiOeffnen(app, into, d)) {
        return cliAbgelehnt;
    }
    // One evaluator for the whole document, as a graph window owns one.
    TParser parser;
    QStringList ausgelassen;
    QStringList unvollstaendig;
    bool zeilenAusgelassen = false;
    // One record for every file, as the main window reads each into its one record.
    TMessDatei messung;
    for (const QString& datei : dateien) {
        if (IstTextTabelle(datei)) {
            const int t = TextTabelleInGraph(k, datei, textOptionen, d);
            if (t != cliFertig && t != cliTeilweise) {
                return t;
            }
            zeilenAusgelassen = zeilenAusgelassen || t == cliTeilweise;
            continue;
        }
        const TEinleseErgebnis e = MessDateiEinlesen(app, datei, false, messung);
        if (e.Weg == TEinleseWeg::Abgelehnt) {
            return cliAbgelehnt;
        }
        if (e.Weg == TEinleseWeg::Fehler) {
            // A missing file or a FIFO is not a file of the wrong format.
            if (DateiPruefung::Lesbar(datei).isEmpty()) {
                app.Nachricht(Meldung::FalschesDateiformat, datei);
            }
            Fehlerausgabe(QStringLiteral("graph: ") + e.Lesen.Meldung);
            return cliAbgelehnt;
        }
        if (e.Lesen.Unvollstaendig) {
            unvollstaendig << datei;
        }
        const TErgebnis i =
            DateiInDiagramm(app, app.DefaultKurve, parser, messung, d,
                            TImportQuelle{datei, e.Weg == TEinleseWeg::RohGelesen}, &ausgelassen);
        if (!i) {
            Fehlerausgabe(QStringLiteral("graph: %1: %2").arg(datei, i.Meldung));
            return cliFehler;
        }
    }
    if (const TErgebnis e = GraphDatei::GraphDateiSchreiben(out, d); !e) {
        app.Nachricht(Meldung::DateiNichtAnlegbar, out + QChar(13) + e.Meldung);
        Fehlerausgabe(QStringLiteral("graph: cannot write %1: %2").arg(out, e.Meldung));
        return cliFehler;
    }
    for (const QString& reihe : std::as_const(ausgelassen)) {
        Fehlerausgabe(QStringLiteral("graph: series left out (formula refused): ") + reihe);
    }
    for (const QString& datei : std::as_const(unvollstaendig)) {
        Fehlerausgabe(
            QStringLiteral("graph: fewer measurements than the job planned (truncated?): ") +
            datei);
    }
    return ausgelassen.isEmpty() && unvollstaendig.isEmpty() && !zeilenAusgelassen ? cliFertig
                                                                                   : cliTeilweise;
}

const TCliBefehl befehl(
    "graph", "graph [FILE.ome|FILE.csv...] [--into G.ogr] --out OUT.ogr [CSV options]", GraphBefehl,
    "Puts the series of the measurement files, with their calculated curves, into a new\n"
    "graph (from the default graph) or into the graph file --into, and saves it as OUT.ogr.\n"
    "Exit status 5: the graph was saved, but a calculated series was left out (its formula\n"
    "refused) or an input file holds fewer measurements than its job planned; both are named\n"
    "on standard error, as are rows of CSV and text files skipped on request.\n"
    "CSV and text files (.csv, .txt, .tsv, .dat) become curves: every numeric column over\n"
    "the time column. The layout is found from the file; these options fix it:\n"
    "  --delimiter , | ; | tab | space      --decimal . | ,\n"
    "  --header yes|no                      --encoding utf-8 | windows-1252\n"
    "  --time-column N | N+M | none         (from 1; N+M: a date column and a time column)\n"
    "  --time-format iso | days | unix | unix-ms | number | index | PATTERN\n"
    "                                       (PATTERN such as \"dd.MM.yyyy HH:mm:ss\")\n"
    "  --columns 2,4 | NAME,NAME            the value columns to take\n"
    "  --skip-bad-rows                      skip rows that do not read (exit status 5)\n"
    "A row that does not read otherwise stops the import with its line and column (exit 2).");

} // namespace
