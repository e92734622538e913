/*
 * Converts the units table between a unit list and rows of cell texts, and checks those rows.
 * Zeilen builds the rows from a list. ZellePruefen judges one cell against the whole set of rows.
 * Liste walks the rows, fills blank number cells, runs ZellePruefen on name, factor and offset,
 * and stops at the first failure. ZahlFiltern and ZeichenErlaubt shape what is typed into number
 * cells, and Sortieren reorders rows by a key that raises only a to z; the functions keep no
 * state, and only Sortieren changes the rows it is given.
 */
#include "shell/EinheitenTabelle.h"

#include "shell/Einheiten.h"
#include "shell/Meldungen.h"
#include "shell/TSprachTexte.h"
#include "shell/Zahlen.h"

#include <utility>

namespace EinheitenTabelle {

namespace {

// A row or column past the end gives an empty string through value(), so short rows and missing
// rows read as empty cells instead of failing.
QString Zelle(const TZeilen& zeilen, int zeile, int spalte) {
    return zeilen.value(zeile).value(spalte);
}

// Only the letters a to z are raised, as the table always did; umlauts keep their case.
QString SortierSchluessel(const QString& text) {
    // Subtracting the distance from 'a' to 'A' turns 'm' into 'M'; 'ä' lies outside the range and
    // stays as it is.
    QString s = text;
    for (QChar& c : s) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - (u'a' - u'A'));
        }
    }
    return s;
}

} // namespace

TZeilen Zeilen(const TEinheitenListe& liste) {
    TZeilen zeilen;
    for (const TEinheiten& e : liste) {
        zeilen.append({e.Name, e.Zeichen, Zahlen::GleitzahlText(e.Faktor),
                       Zahlen::GleitzahlText(e.Offset), e.Bezug});
    }
    // Without this row, a table filled from an empty list would offer nothing to start typing
    // into.
    if (zeilen.isEmpty()) {
        zeilen.append(QStringList(SpaltenAnzahl, QString()));
    }
    return zeilen;
}

// '=' and ',' are refused anywhere, ';' and '[' only at the start, so "a;b" passes while ";ab"
// fails.
bool NameSpeicherbar(const QString& name) {
    return !name.contains(u'=') && !name.contains(u',') && !name.startsWith(u';') &&
           !name.startsWith(u'[');
}

TErgebnis ZellePruefen(const TZeilen& zeilen, int zeile, int spalte, const TSprachTexte& texte) {
    const QString text = Zelle(zeilen, zeile, spalte);
    switch (spalte) {
    case Name: {
        if (text.isEmpty()) {
            return TErgebnis::FehlerNummer(Meldung::EinheitenName, QString());
        }
        // Every other row is compared by exact, case-sensitive equality, so "kg" and "KG" may
        // coexist; a duplicate puts the name into the message, while an empty name gives an empty
        // text.
        for (int i = 0; i < zeilen.size(); ++i) {
            if (i != zeile && Zelle(zeilen, i, Name) == text) {
                return TErgebnis::FehlerNummer(Meldung::EinheitenName, text);
            }
        }
        if (!NameSpeicherbar(text)) {
            return TErgebnis::FehlerNummer(Meldung::EinheitenName,
                                           text + QStringLiteral(" - ") +
                                               texte.EinheitNameUngueltigText);
        }
        return {};
    }
    case Faktor: {
        const auto zahl = Zahlen::GleitzahlLesen(text);
        if (!zahl) {
            return TErgebnis::FehlerNummer(Meldung::NurZeichen, texte.ZahlenText);
        }
        // Readable numbers of 0 or below, such as "0" or "-2", fail with the numbers text followed
        // by " >0".
        if (*zahl <= 0) {
            return TErgebnis::FehlerNummer(Meldung::NurZeichen, QStringLiteral(" ") +
                                                                    texte.ZahlenText +
                                                                    QStringLiteral(" >0"));
        }
        return {};
    }
    // Any readable number passes, zero and negatives included; only unreadable text fails.
    case Offset:
        if (!Zahlen::GleitzahlLesen(text)) {
            return TErgebnis::FehlerNummer(Meldung::NurZeichen, texte.ZahlenText);
        }
        return {};
    // Zeichen, Bezug and any column outside the enum always pass.
    default:
        return {};
    }
}

bool ZeichenErlaubt(QChar zeichen) {
    return (zeichen >= u'0' && zeichen <= u'9') || zeichen == u'+' || zeichen == u',' ||
           zeichen == u'-' || zeichen == u'.' || zeichen == u'/';
}

// Digits pass and a comma becomes a point, so typing "1,5e3" leaves "1.53".
QString ZahlFiltern(const QString& getippt) {
    QString ergebnis;
    for (const QChar c : getippt) {
        if (ZeichenErlaubt(c)) {
            ergebnis += c == u',' ? QChar(u'.') : c;
        }
    }
    return ergebnis;
}

void Sortieren(TZeilen& zeilen, int spalte) {
    // Neighbour swaps until a pass swaps nothing: rows with equal keys keep their order.
    bool getauscht = true;
    // With fewer than two rows, the inner loop never runs and the first pass ends the loop.
    while (getauscht) {
        getauscht = false;
        for (int i = 0; i + 1 < zeilen.size(); ++i) {
            const QString a = SortierSchluessel(Zelle(zeilen, i, spalte));
            const QString b = SortierSchluessel(Zelle(zeilen, i + 1, spalte));
            // Only a result strictly above zero swaps; "apfel" and "Apfel" both become "APFEL",
            // compare equal and keep their order.
            if (QString::localeAwareCompare(a, b) > 0) {
                std::swap(zeilen[i], zeilen[i + 1]);
                getauscht = true;
            }
        }
    }
}

TListenErgebnis Liste(const TZeilen& zeilen, const TSprachTexte& texte) {
    TListenErgebnis ergebnis;
    // A copy is used so that padding rows and filling blank number cells never touch the caller's
    // rows; empty rows are skipped, not removed, so Zeile in a failure is the caller's row index.
    TZeilen z = zeilen;
    for (int i = 0; i < z.size(); ++i) {
        // resize pads a short row with empty cells and cuts a long one, so the column indexes
        // below are valid.
        z[i].resize(SpaltenAnzahl);
        const QStringList& zeile = z[i];
        // The row counts as empty only when every cell is blank after trimming, so a row of spaces
        // is skipped.
        bool leer = true;
        for (const QString& zelle : zeile) {
            leer = leer && zelle.trimmed().isEmpty();
        }
        if (leer) {
            continue;
        }
        // A number cell never typed into takes the value of the neutral unit.
        if (zeile[Faktor].trimmed().isEmpty()) {
            z[i][Faktor] = QStringLiteral("1");
        }
        if (zeile[Offset].trimmed().isEmpty()) {
            z[i][Offset] = QStringLiteral("0");
        }
        // Name is checked first, so a row with both a bad name and a bad factor reports the name
        // column. The checks see the copy with its filled-in 1 and 0.
        for (const int spalte : {int(Name), int(Faktor), int(Offset)}) {
            const TErgebnis p = ZellePruefen(z, i, spalte, texte);
            if (!p) {
                // Only the TErgebnis part of the failure is copied, and Wert is cleared, so units
                // converted from earlier rows are not returned.
                static_cast<TErgebnis&>(ergebnis) = p;
                ergebnis.Zeile = i;
                ergebnis.Spalte = spalte;
                ergebnis.Wert.clear();
                return ergebnis;
            }
        }
        TEinheiten e;
        e.Name = z[i][Name];
        e.Zeichen = z[i][Zeichen];
        e.Faktor = Zahlen::GleitzahlLesen(z[i][Faktor]).value_or(1.0);
        e.Offset = Zahlen::GleitzahlLesen(z[i][Offset]).value_or(0.0);
        e.Bezug = z[i][Bezug];
        ergebnis.Wert.append(e);
    }
    // Reached only after every row has converted, so a failure returns without the neutral unit.
    NeutraleEinheitEinfuegen(ergebnis.Wert);
    return ergebnis;
}

} // namespace EinheitenTabelle
