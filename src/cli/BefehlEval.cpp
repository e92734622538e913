// eval FORMULA [NAME=VALUE]...: one formula evaluated by a fresh evaluator.
#include "cli/TCliKontext.h"
#include "formula/FormelAuswerten.h"

#include <iostream>
#include <sstream>

namespace {

// Output is collected in string streams. stdout is flushed first so earlier C stdio text comes
// before it. The exit code of FormelAuswertenCli is passed through unchanged.
int Eval(TCliKontext&, const QStringList& argumente) {
    std::vector<std::string> args;
    for (const QString& a : argumente) {
        args.push_back(a.toStdString());
    }
    std::ostringstream aus;
    std::ostringstream fehler;
    const int ergebnis = FormelAuswertenCli(args, aus, fehler);
    std::fflush(stdout);
    std::cout << aus.str() << std::flush;
    std::cerr << fehler.str() << std::flush;
    return ergebnis;
}

// Registers the command with its name, usage line, function and help text.
const TCliBefehl befehl(
    "eval", "eval FORMULA [NAME=VALUE]...", Eval,
    "Evaluates FORMULA with the formula evaluator of the calculated curves, after giving\n"
    "each variable NAME its VALUE, and prints the value. A faulty formula exits with 2, an\n"
    "arithmetic error with 3.");

} // namespace
