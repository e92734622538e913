// message N [TEXT]: how numbered message N is composed.
#include "cli/TCliKontext.h"
#include "shell/Nachricht.h"
#include "shell/Nachrichtenzeile.h"

namespace {

// A value outside the five listed types falls through the switch and is printed as "custom".
const char* TypName(TNachrichtTyp typ) {
    switch (typ) {
    case TNachrichtTyp::Warnung:
        return "warning";
    case TNachrichtTyp::Fehler:
        return "error";
    case TNachrichtTyp::Information:
        return "information";
    case TNachrichtTyp::Bestaetigung:
        return "confirmation";
    case TNachrichtTyp::Eigen:
        return "custom";
    }
    return "custom";
}

// A value outside the three listed button sets falls through and is printed as "ok,help".
const char* KnopfNamen(TNachrichtKnoepfe knoepfe) {
    switch (knoepfe) {
    case TNachrichtKnoepfe::OkHilfe:
        return "ok,help";
    case TNachrichtKnoepfe::JaNeinHilfe:
        return "yes,no,help";
    case TNachrichtKnoepfe::JaNeinAbbrechenHilfe:
        return "yes,no,cancel,help";
    }
    return "ok,help";
}

// With no argument, value(0) is an empty string and toInt fails, so this prints the usage too.
// TEXT is optional: value(1) is empty when it is absent. More than two arguments are refused even
// when N reads.
int Message(TCliKontext& k, const QStringList& argumente) {
    bool ok = false;
    const int nummer = argumente.value(0).toInt(&ok);
    if (!ok || argumente.size() > 2) {
        Fehlerausgabe(QStringLiteral("usage: message N [TEXT]"));
        return cliAufruf;
    }
    const TNachrichtInhalt n = NachrichtZusammensetzen(nummer, argumente.value(1), k.App.Texte);
    Ausgabe(QStringLiteral("type: ") + QLatin1String(TypName(n.Typ)));
    Ausgabe(QStringLiteral("buttons: ") + QLatin1String(KnopfNamen(n.Knoepfe)));
    Ausgabe(QStringLiteral("help: ") + QString::number(n.HilfeKontext));
    // Only the text goes through Nachrichtenzeile::Maskiert; the other three lines print their
    // values as they are.
    Ausgabe(QStringLiteral("text: ") + Nachrichtenzeile::Maskiert(n.Text));
    return cliFertig;
}

const TCliBefehl befehl(
    "message", "message N [TEXT]", Message,
    "Composes the numbered message N with TEXT as the program would show it and prints its\n"
    "type, buttons, help context and text.");

} // namespace
