/*
 * Reads the CSV and text-table options of the graph command and imports one text table into a
 * graph. The command's argument loop calls TextOptionLesen at each position. It returns 1 when it
 * took an option, having moved i past any value, 0 when the argument is none of its options, and
 * -1 with a message in fehler. TextTabelleInGraph adds the configured date patterns to a copy of
 * the options, imports the file into the diagram, and turns the outcome into an exit status.
 */
#include "cli/GraphTextOptionen.h"

#include "graph/TextInDiagramm.h"

// i is read and written: for an option with a value it is left on the value, so the caller's ++i
// moves to the next argument.
int TextOptionLesen(const TCliKontext& k, const QStringList& argumente, qsizetype& i,
                    TTextOptionen& o, QString& fehler) {
    if (k.Option(argumente, i, "--skip-bad-rows")) {
        o.FehlerUeberspringen = true;
        return 1;
    }
    static const char* const mitWert[] = {"--delimiter", "--decimal",     "--header",
                                          "--encoding",  "--time-column", "--time-format",
                                          "--columns"};
    const char* name = nullptr;
    for (const char* n : mitWert) {
        if (k.Option(argumente, i, n)) {
            name = n;
        }
    }
    if (!name) {
        return 0;
    }
    // An option given as the last argument fails with its own message, and i stays where it is.
    if (i + 1 >= argumente.size()) {
        fehler = QStringLiteral("%1 needs a value").arg(QLatin1String(name));
        return -1;
    }
    const QString wert = argumente[++i];
    const QLatin1String option(name);
    // The message is set before any check, so every -1 below carries it; --columns replaces it
    // with its own text.
    fehler = QStringLiteral("%1: not a valid value: %2").arg(option, wert);
    if (option == u"--delimiter") {
        o.Trenner = TrennerAusText(wert);
        // TrennerAusText's result is both stored and tested, so a bad value overwrites any earlier
        // delimiter before failing.
        return o.Trenner ? 1 : -1;
    }
    if (option == u"--decimal") {
        if (wert != u"." && wert != u",") {
            return -1;
        }
        // Only "." or "," gets here, and its single character is stored.
        o.Dezimal = wert[0].toLatin1();
        return 1;
    }
    if (option == u"--header") {
        if (wert != u"yes" && wert != u"no") {
            return -1;
        }
        o.Kopfzeile = wert == u"yes";
        return 1;
    }
    if (option == u"--encoding") {
        if (wert.compare(u"utf-8", Qt::CaseInsensitive) == 0) {
            o.Kodierung = TTextKodierung::Utf8;
        } else if (wert.compare(u"windows-1252", Qt::CaseInsensitive) == 0) {
            o.Kodierung = TTextKodierung::Windows1252;
        } else {
            return -1;
        }
        return 1;
    }
    if (option == u"--time-column") {
        if (wert == u"none") {
            // "none" also switches the time form to row numbers, so every row's X is its position.
            o.ZeitSpalte = -1;
            o.ZeitForm = TZeitForm::Zeilennummer;
            return 1;
        }
        // A part counts from 1 and is stored from 0. "3+4" gives date column 2 and time column 3,
        // and "3" gives time column 2 with the date column untouched. "0", "3+", "x" and "1+2+3"
        // all fail; ok2 starts true so a single part passes its check.
        const QStringList teile = wert.split(u'+');
        bool ok1 = false, ok2 = true;
        const int erste = teile.value(0).toInt(&ok1);
        const int zweite = teile.size() == 2 ? teile[1].toInt(&ok2) : 0;
        if (!ok1 || !ok2 || teile.size() > 2 || erste < 1 || (teile.size() == 2 && zweite < 1)) {
            return -1;
        }
        if (teile.size() == 2) {
            o.DatumSpalte = erste - 1;
            o.ZeitSpalte = zweite - 1;
        } else {
            o.ZeitSpalte = erste - 1;
        }
        return 1;
    }
    if (option == u"--time-format") {
        // ZeitFormAusText may also fill ZeitMuster, which a PATTERN value needs.
        o.ZeitForm = ZeitFormAusText(wert, o.ZeitMuster);
        return o.ZeitForm ? 1 : -1;
    }
    // --columns: numbers from 1 or header names, separated by commas.
    o.Spalten.clear();
    o.SpaltenNamen.clear();
    // Empty parts are dropped, so "2,,4" has two parts. A trimmed whole number of at least 1
    // becomes a 0-based index, and anything else, "0" included, a name. "2,4" gives {1,3}, while
    // "2,Temp" mixes both and fails. A value of only commas leaves no parts and fails with the
    // same message.
    const QStringList teile = wert.split(u',', Qt::SkipEmptyParts);
    for (const QString& t : teile) {
        bool zahl = false;
        const int n = t.trimmed().toInt(&zahl);
        if (zahl && n >= 1) {
            o.Spalten.append(n - 1);
        } else {
            o.SpaltenNamen.append(t.trimmed());
        }
    }
    if (teile.isEmpty() || (!o.Spalten.isEmpty() && !o.SpaltenNamen.isEmpty())) {
        fehler = QStringLiteral("--columns: give numbers or names, not both: %1").arg(wert);
        return -1;
    }
    return 1;
}

// The options are copied so that adding date patterns never changes the caller's options, which
// the next file reuses.
int TextTabelleInGraph(TCliKontext& k, const QString& datei, const TTextOptionen& optionen,
                       TDiagramm& d) {
    TTextOptionen o = optionen;
    o.DatumMuster = KonfigurierteDatumMuster(k.App.AppConst);
    qint64 uebersprungen = 0;
    const TErgebnis e = TextDateiInDiagramm(datei, o, k.App.DefaultKurve, k.App.AppConst.Einheiten,
                                            d, &uebersprungen);
    if (!e) {
        Fehlerausgabe(QStringLiteral("graph: ") + e.Meldung);
        // The graph command returns this status at once, so a failed table stops the whole import.
        return cliAbgelehnt;
    }
    // Skipped rows are named here, and cliTeilweise lets the graph command carry on and later exit
    // with the partial status.
    if (uebersprungen > 0) {
        Fehlerausgabe(QStringLiteral("graph: %1: %2 rows skipped (did not read)")
                          .arg(datei)
                          .arg(uebersprungen));
        return cliTeilweise;
    }
    return cliFertig;
}
