/*
 * Decides the layout of a text table from the first lines of a file: encoding, comment prefix,
 * delimiter, preamble, decimal and thousands separators, header, columns, time column and its
 * form, and the value columns. TextFormatErkennen runs these steps in a fixed order, each relying
 * on what the earlier ones set in the TTextFormat: the delimiter is needed to split cells, the
 * separators to tell numbers from text, the header to name columns and to separate it from the
 * data rows. Every value given in TTextOptionen wins over the one found. The helpers classify
 * cells by TArt and count the kind that nearly all cells of a column share.
 */
#include "graph/TextFormat.h"

#include "graph/TextZelle.h"
#include "shell/DatumZeit.h"
#include "shell/Textkodierung.h"
#include "shell/Uhr.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using TextZelle::TFelder;

namespace {

// What a cell of the first rows looks like.
enum class TArt { Leer, Zahl, Iso, IsoDatum, Muster, MusterDatum, Uhrzeit, Text };

// Twice this many raw lines are split; the lines with content among them are then cut to this
// many.
constexpr int kProbeZeilen = 200;

struct TProbe {
    QList<QByteArrayView> Inhalt; // lines that are neither blank nor comments
};

// Splits at '\n' into at most `hoechstens` lines, dropping one '\r' before each break so CRLF
// files give the same lines; a last line without a break is kept. The views point into `text`,
// which must outlive them.
QList<QByteArrayView> ZeilenTeilen(QByteArrayView text, int hoechstens) {
    QList<QByteArrayView> zeilen;
    qsizetype p = 0;
    while (p < text.size() && zeilen.size() < hoechstens) {
        qsizetype e = text.indexOf('\n', p);
        const qsizetype naechste = e < 0 ? text.size() : e + 1;
        if (e < 0) {
            e = text.size();
        }
        if (e > p && text[e - 1] == '\r') {
            --e;
        }
        zeilen.append(text.sliced(p, e - p));
        p = naechste;
    }
    return zeilen;
}

bool Leerzeile(QByteArrayView z) {
    return z.trimmed().isEmpty();
}

// A line that TextZelle::Zerlegen rejects becomes a line of no fields rather than being dropped,
// so the line count stays the same.
QList<TFelder> Teilen(const QList<QByteArrayView>& zeilen, char trenner) {
    QList<TFelder> alle;
    for (const QByteArrayView z : zeilen) {
        TFelder f;
        if (!TextZelle::Zerlegen(z.data(), z.data() + z.size(), trenner, f)) {
            f.clear();
        }
        alle.append(f);
    }
    return alle;
}

// The field count most lines have, and how many lines have it.
std::pair<qsizetype, qsizetype> HaeufigsteAnzahl(const QList<TFelder>& zeilen) {
    QHash<qsizetype, qsizetype> zaehler;
    std::pair<qsizetype, qsizetype> best{0, 0};
    for (const TFelder& f : zeilen) {
        const qsizetype n = ++zaehler[f.size()];
        // Ties go to the larger field count: with five lines of 3 fields and five of 4, the result
        // is {4, 5} whichever came first.
        if (n > best.second || (n == best.second && f.size() > best.first)) {
            best = {f.size(), n};
        }
    }
    return best;
}

// The first delimiter, in the order tab, semicolon, comma, blanks, that splits at least half
// of the lines into the same number (over one) of fields. Blanks come last: a date and a time
// stand side by side with one between them in many files of the other delimiters.
char TrennerFinden(const QList<QByteArrayView>& inhalt) {
    for (const char kandidat : {'\t', ';', ',', ' '}) {
        const auto [anzahl, zeilen] = HaeufigsteAnzahl(Teilen(inhalt, kandidat));
        // Example: of 10 lines, 6 that split by ',' into 5 fields give 12 ≥ 10, so ',' is taken
        // unless tab or semicolon passed before it.
        if (anzahl > 1 && zeilen * 2 >= inhalt.size()) {
            return kandidat;
        }
    }
    return '\t'; // one column: a tab never splits a value
}

bool HatStunde(const QString& muster) {
    return muster.contains(u'H', Qt::CaseInsensitive);
}

// Order matters: a cell that reads as a number is Zahl before any date test, and an ISO value with
// ':' counts as date and time, without it as a date only. musterIndex is set only when a pattern
// reads.
TArt Art(const TextZelle::TFeld& feld, const TTextFormat& f, const QStringList& muster,
         int& musterIndex) {
    const QByteArrayView z = feld.Bytes();
    if (z.isEmpty()) {
        return TArt::Leer;
    }
    double wert;
    if (TextZelle::ZahlLesen(z, f.Dezimal, f.Tausender, wert)) {
        return TArt::Zahl;
    }
    if (DatumZeit::IsoLesen(z)) {
        return z.contains(':') ? TArt::Iso : TArt::IsoDatum;
    }
    if (DatumZeit::UhrzeitLesen(z)) {
        return TArt::Uhrzeit;
    }
    const QString text = QString::fromLatin1(z);
    for (int i = 0; i < muster.size(); ++i) {
        if (DatumZeit::Lesen(text, muster[i], f.Jetzt)) {
            musterIndex = i;
            return HatStunde(muster[i]) ? TArt::Muster : TArt::MusterDatum;
        }
    }
    return TArt::Text;
}

// The pattern of the first cell when (nearly) every non-empty cell of the column reads by one
// of the patterns (the seconds may have a fraction in some rows and none in others), or -1.
int GemeinsamesMuster(const QList<TFelder>& daten, int spalte, const QStringList& muster,
                      double jetzt) {
    // Each non-empty cell counts once, by the first pattern in the list that reads it. At most one
    // cell in five may fail: 8 of 10 gives 2 × 5 ≤ 10 and a pattern, 7 of 10 gives 15 > 10 and -1.
    qsizetype passend = 0, zellen = 0;
    int erstes = -1;
    for (const TFelder& z : daten) {
        if (spalte < z.size() && !z[spalte].Leer()) {
            ++zellen;
            const QString text = QString::fromLatin1(z[spalte].Bytes());
            for (int i = 0; i < muster.size(); ++i) {
                if (DatumZeit::Lesen(text, muster[i], jetzt)) {
                    ++passend;
                    erstes = erstes < 0 ? i : erstes;
                    break;
                }
            }
        }
    }
    return passend > 0 && (zellen - passend) * 5 <= zellen ? erstes : -1;
}

bool ZeitName(const QString& name) {
    // A case-insensitive match anywhere in the name, so "Timestamp" and "Messzeit" both count.
    static const QRegularExpression zeit(
        QStringLiteral("zeit|time|datum|date|uhr|tag|day|stamp|epoch|unix"),
        QRegularExpression::CaseInsensitiveOption);
    return zeit.match(name).hasMatch();
}

// The kind of number a numeric time column holds, by the size of its values.
TZeitForm ZahlForm(const QList<double>& werte, bool zeitName) {
    if (werte.isEmpty()) {
        return TZeitForm::Zahl;
    }
    const auto [lo, hi] = std::minmax_element(werte.cbegin(), werte.cend());
    const bool bruch =
        std::any_of(werte.cbegin(), werte.cend(), [](double v) { return v != std::floor(v); });
    // The ranges are tried in this order; values from 1.7e9 to 1.8e9, for example, give
    // UnixSekunden.
    if (*lo >= 9.4e8 && *hi <= 4.2e9) {
        return TZeitForm::UnixSekunden;
    }
    if (*lo >= 9.4e11 && *hi <= 4.2e12) {
        return TZeitForm::UnixMillisekunden;
    }
    // Whole numbers in this range could just as well be counts, so they are taken as day numbers
    // only with a time-like column name or a value with a fraction.
    if (*lo >= 18264 && *hi <= 73051 && (zeitName || bruch)) {
        return TZeitForm::Tageszahl; // 1950 to 2100
    }
    return TZeitForm::Zahl;
}

} // namespace

// For Paare the answer is PaareTage, set when the own export's first X column holds day numbers.
bool TTextFormat::DatumZeitAchse() const {
    switch (ZeitForm) {
    case TZeitForm::Tageszahl:
    case TZeitForm::UnixSekunden:
    case TZeitForm::UnixMillisekunden:
    case TZeitForm::Iso:
    case TZeitForm::Muster:
        return true;
    case TZeitForm::Paare:
        return PaareTage;
    case TZeitForm::Zeilennummer:
    case TZeitForm::Zahl:
        break;
    }
    return false;
}

namespace {

void ZeitSpalteErkennen(TTextFormat& f, const QList<TFelder>& daten, const TTextOptionen& o) {
    const QStringList& muster = o.DatumMuster;
    const auto spaltenArten = [&](int spalte) {
        QList<TArt> arten;
        for (const TFelder& z : daten) {
            int index = -1;
            if (spalte < z.size() && !z[spalte].Leer()) {
                arten.append(Art(z[spalte], f, muster, index));
            }
        }
        return arten;
    };
    // Nearly all: a bad cell among the first rows must not hide the column's kind, so that
    // the reader can name its line.
    const auto alle = [](const QList<TArt>& arten, std::initializer_list<TArt> erlaubt) {
        const qsizetype passend = std::count_if(arten.cbegin(), arten.cend(), [&](TArt a) {
            return std::find(erlaubt.begin(), erlaubt.end(), a) != erlaubt.end();
        });
        return passend > 0 && (arten.size() - passend) * 5 <= arten.size();
    };
    const auto zahlen = [&](int spalte) {
        QList<double> werte;
        for (const TFelder& z : daten) {
            double v;
            if (spalte < z.size() &&
                TextZelle::ZahlLesen(z[spalte].Bytes(), f.Dezimal, f.Tausender, v)) {
                werte.append(v);
            }
        }
        return werte;
    };
    const auto name = [&](int spalte) {
        return spalte < f.Tabelle.size() ? f.Tabelle[spalte].Name : QString();
    };
    // The form of a time column that is known (given or found).
    const auto formFinden = [&](int spalte) {
        const QList<TArt> arten = spaltenArten(spalte);
        if (alle(arten, {TArt::Iso, TArt::IsoDatum})) {
            f.ZeitForm = TZeitForm::Iso;
        } else if (const int i = GemeinsamesMuster(daten, spalte, muster, f.Jetzt); i >= 0) {
            f.ZeitForm = TZeitForm::Muster;
            f.ZeitMuster = muster[i];
            f.WeitereMuster = muster;
        } else {
            f.ZeitForm = ZahlForm(zahlen(spalte), ZeitName(name(spalte)));
        }
    };

    // Options come first: a given time column brings its given date column or none, and a given
    // time form other than row numbers, without a column, means column 0.
    if (o.ZeitSpalte) {
        f.ZeitSpalte = *o.ZeitSpalte;
        f.DatumSpalte = o.DatumSpalte.value_or(-1);
    } else if (o.ZeitForm && *o.ZeitForm != TZeitForm::Zeilennummer) {
        f.ZeitSpalte = 0;
    }
    if (o.ZeitForm) {
        f.ZeitForm = *o.ZeitForm;
        f.ZeitMuster = o.ZeitMuster;
        // Row numbers need no column, so any given or implied column is dropped.
        if (f.ZeitForm == TZeitForm::Zeilennummer) {
            f.ZeitSpalte = f.DatumSpalte = -1;
        }
    } else if (o.ZeitSpalte) {
        // A column of -1 means row numbers, and a separate date column means the time is read by
        // pattern.
        if (f.ZeitSpalte < 0) {
            f.ZeitForm = TZeitForm::Zeilennummer;
        } else if (f.DatumSpalte >= 0) {
            f.ZeitForm = TZeitForm::Muster;
        } else {
            formFinden(f.ZeitSpalte);
        }
    } else if (!daten.isEmpty()) {
        // Found: the first column when it holds dates and times, increases, or is named so.
        const QList<TArt> erste = spaltenArten(0);
        const QList<TArt> zweite = spaltenArten(1);
        const QList<double> werte = zahlen(0);
        // A date-only first column beside a time-of-day second one is read as a date and time
        // pair.
        if (alle(erste, {TArt::IsoDatum, TArt::MusterDatum}) && alle(zweite, {TArt::Uhrzeit})) {
            f.DatumSpalte = 0;
            f.ZeitSpalte = 1;
            f.ZeitForm = TZeitForm::Muster;
        } else if (alle(erste, {TArt::Iso, TArt::IsoDatum, TArt::Muster, TArt::MusterDatum})) {
            f.ZeitSpalte = 0;
            formFinden(0);
        } else if (alle(erste, {TArt::Zahl})) {
            // A numeric first column is the time only when it strictly increases over at least two
            // values or has a time-like name: 1, 2, 2, 3 does not increase.
            bool steigend = werte.size() > 1;
            for (qsizetype i = 1; i < werte.size() && steigend; ++i) {
                steigend = werte[i] > werte[i - 1];
            }
            if (steigend || ZeitName(name(0))) {
                f.ZeitSpalte = 0;
                f.ZeitForm = ZahlForm(werte, ZeitName(name(0)));
            }
        }
    }
    // Runs for given and found date columns alike; DatumMuster stays empty when nearly all cells
    // are ISO dates, and falls back to dd.MM.yyyy when no date-only pattern is shared.
    if (f.DatumSpalte >= 0) {
        // A separate date column: ISO dates or the first date-only pattern that fits.
        const QList<TArt> arten = spaltenArten(f.DatumSpalte);
        f.DatumMuster.clear();
        if (!alle(arten, {TArt::IsoDatum})) {
            QStringList nurDatum;
            for (const QString& m : muster) {
                if (!HatStunde(m)) {
                    nurDatum << m;
                }
            }
            const int i = GemeinsamesMuster(daten, f.DatumSpalte, nurDatum, f.Jetzt);
            f.DatumMuster = i >= 0 ? nurDatum[i] : QStringLiteral("dd.MM.yyyy");
        }
    }
    // A pattern form with neither a date column nor a given pattern takes the first configured
    // one, or an empty one when the list is empty.
    if (f.ZeitForm == TZeitForm::Muster && f.ZeitMuster.isEmpty() && f.DatumSpalte < 0) {
        f.ZeitMuster = muster.value(0);
    }
}

// The own export: a header of pairs "<Name>X", "<Name>Y".
bool EigenerExport(const TTextFormat& f) {
    // Needs a header of an even number, at least two, of columns where each pair is "<Name>X",
    // "<Name>Y" with the same name of at least one character, such as "TempX", "TempY".
    const qsizetype n = f.Tabelle.size();
    if (!f.Kopfzeile || n < 2 || n % 2 != 0) {
        return false;
    }
    for (qsizetype i = 0; i < n; i += 2) {
        const QString& x = f.Tabelle[i].Name;
        const QString& y = f.Tabelle[i + 1].Name;
        if (x.size() < 2 || !x.endsWith(u'X') || !y.endsWith(u'Y') ||
            x.chopped(1) != y.chopped(1)) {
            return false;
        }
    }
    return true;
}

void SpaltenWaehlen(TTextFormat& f, const TTextOptionen& o) {
    f.Spalten.clear();
    // In the own export every odd column (1, 3, 5, ...) is a Y column, and the column options are
    // not used.
    if (f.ZeitForm == TZeitForm::Paare) {
        for (int i = 1; i < f.Tabelle.size(); i += 2) {
            f.Spalten.append(i);
        }
        return;
    }
    // Indices win over names; the first one outside the table sets Fehler with its 1-based number
    // and ends the choice, keeping the columns taken before it.
    if (!o.Spalten.isEmpty()) {
        for (const int s : o.Spalten) {
            if (s < 0 || s >= f.Tabelle.size()) {
                f.Fehler = QStringLiteral("Spalte %1 gibt es nicht (die Tabelle hat %2)")
                               .arg(s + 1)
                               .arg(f.Tabelle.size());
                return;
            }
            f.Spalten.append(s);
        }
        return;
    }
    if (!o.SpaltenNamen.isEmpty()) {
        // A name matches a whole header name regardless of case, the requested name trimmed first;
        // the first column of that name is taken.
        for (const QString& name : o.SpaltenNamen) {
            qsizetype i = 0;
            while (i < f.Tabelle.size() &&
                   f.Tabelle[i].Name.compare(name.trimmed(), Qt::CaseInsensitive) != 0) {
                ++i;
            }
            if (i == f.Tabelle.size()) {
                f.Fehler = QStringLiteral("keine Spalte heißt „%1“").arg(name);
                return;
            }
            f.Spalten.append(int(i));
        }
        return;
    }
    // Default: every numeric column except the time and date columns.
    for (int i = 0; i < f.Tabelle.size(); ++i) {
        if (f.Tabelle[i].Zahlen && i != f.ZeitSpalte && i != f.DatumSpalte) {
            f.Spalten.append(i);
        }
    }
}

} // namespace

TTextFormat TextFormatErkennen(QByteArrayView probe, const TTextOptionen& o) {
    TTextFormat f;
    f.Jetzt = o.Jetzt != 0 ? o.Jetzt : Uhr::Jetzt();
    f.FehlerUeberspringen = o.FehlerUeberspringen;
    // The UTF-8 byte order mark is counted and skipped; it also makes the encoding UTF-8 unless
    // the options give one.
    if (probe.startsWith("\xEF\xBB\xBF")) {
        f.Bom = 3;
    }
    const QByteArrayView text = probe.sliced(f.Bom);
    f.Kodierung =
        o.Kodierung.value_or(f.Bom > 0 || Textkodierung::IstGueltigesUtf8(text.toByteArray())
                                 ? TTextKodierung::Utf8
                                 : TTextKodierung::Windows1252);
    const QList<QByteArrayView> zeilen = ZeilenTeilen(text, kProbeZeilen * 2);
    if (o.Kommentar) {
        f.Kommentar = *o.Kommentar;
    } else {
        // The first line whose trimmed start is "//", "%" or "#" sets the prefix; with none the
        // default "#" of TTextFormat stays, while a given empty prefix means no comment lines.
        for (const QByteArrayView z : zeilen) {
            const QByteArrayView t = z.trimmed();
            if (t.startsWith("//") || t.startsWith('%') || t.startsWith('#')) {
                f.Kommentar = t.startsWith("//") ? "//" : t.first(1).toByteArray();
                break;
            }
        }
    }
    QList<QByteArrayView> inhalt;
    for (const QByteArrayView z : zeilen) {
        if (!Leerzeile(z) && (f.Kommentar.isEmpty() || !z.trimmed().startsWith(f.Kommentar))) {
            inhalt.append(z);
        }
    }
    if (inhalt.size() > kProbeZeilen) {
        inhalt.resize(kProbeZeilen);
    }
    f.Trenner = o.Trenner.value_or(TrennerFinden(inhalt));
    QList<TFelder> alle = Teilen(inhalt, f.Trenner);
    // A logger's preamble: the lines before the first one with the table's field count.
    const qsizetype breite = HaeufigsteAnzahl(alle).first;
    // Skips leading lines whose field count differs from the most common one, but keeps at least
    // one line; three one-field lines before 50 lines of 4 fields give Vorspann 3. Blank and
    // comment lines are not part of this count.
    while (f.Vorspann < alle.size() && alle[f.Vorspann].size() != breite &&
           alle.size() - f.Vorspann > 1) {
        ++f.Vorspann;
    }
    alle.remove(0, f.Vorspann);

    // Decimal and thousands separators by what the cells below the first line look like.
    const QList<TFelder> unten = alle.size() > 1 ? alle.mid(1) : alle;
    qsizetype punkt = 0, komma = 0;
    bool punktGruppen = false, kommaGruppen = false;
    for (const TFelder& z : unten) {
        for (const TextZelle::TFeld& feld : z) {
            const QByteArrayView b = feld.Bytes();
            const bool p = TextZelle::SiehtAusWieZahl(b, '.');
            const bool k = TextZelle::SiehtAusWieZahl(b, ',');
            const bool kg = TextZelle::HatTausenderGruppen(b, '.', ',');
            const bool pg = f.Trenner != ',' && TextZelle::HatTausenderGruppen(b, ',', '.');
            // Per cell, `punkt` gains when the cell reads as a number with '.' but not with ',',
            // or shows the groups of the second test, which is skipped with a comma delimiter;
            // `komma` gains the other way round.
            punkt += (p && !k) || pg;
            komma += (k && !p) || kg;
            punktGruppen = punktGruppen || (pg && !p);
            kommaGruppen = kommaGruppen || (kg && !k);
        }
    }
    // ',' is chosen only when the delimiter is not ',' and it has strictly more votes; a tie gives
    // '.'.
    f.Dezimal = o.Dezimal.value_or(f.Trenner != ',' && komma > punkt ? ',' : '.');
    // A thousands mark is set only when groups showed up in a cell that does not also read as a
    // plain number with the chosen decimal mark.
    f.Tausender = o.Tausender.value_or(f.Dezimal == ',' && kommaGruppen   ? '.'
                                       : f.Dezimal == '.' && punktGruppen ? ','
                                                                          : 0);

    // The header: a first line with a text cell where the lines below hold fewer.
    const auto textZellen = [&](const TFelder& z) {
        int n = 0;
        for (const TextZelle::TFeld& feld : z) {
            int index;
            n += Art(feld, f, o.DatumMuster, index) == TArt::Text;
        }
        return n;
    };
    if (o.Kopfzeile) {
        f.Kopfzeile = *o.Kopfzeile;
    } else if (!alle.isEmpty()) {
        const int oben = textZellen(alle[0]);
        // Example: "Zeit;Temp" above "01.02.2024 10:00;21,5" has 2 text cells against 0, so it is
        // a header; a single line with any text cell is one too.
        f.Kopfzeile = oben > 0 && (alle.size() == 1 || oben > textZellen(alle[1]));
    }
    const bool utf8 = f.Kodierung == TTextKodierung::Utf8;
    // The width: the header's, else what most lines have; a longer row is an error there.
    const qsizetype spalten = f.Kopfzeile && !alle.isEmpty() ? alle[0].size() : breite;
    const QList<TFelder> daten = f.Kopfzeile && !alle.isEmpty() ? alle.mid(1) : alle;
    for (qsizetype i = 0; i < spalten; ++i) {
        TTextSpalte s;
        if (f.Kopfzeile && i < alle[0].size()) {
            TextZelle::NameUndEinheit(TextZelle::KopfText(alle[0][i], utf8), s.Name, s.Einheit);
        }
        qsizetype zahlen = 0, andere = 0;
        for (const TFelder& z : daten) {
            double v;
            if (i < z.size() && !z[i].Leer()) {
                (TextZelle::ZahlLesen(z[i].Bytes(), f.Dezimal, f.Tausender, v) ? zahlen : andere)++;
            }
        }
        const bool eine = zahlen + andere > 0;
        // Nearly all cells numbers: the odd bad one is reported by the reader at its line.
        s.Zahlen = andere * 5 <= zahlen || !eine;
        if (s.Name.isEmpty()) {
            if (!eine) {
                s.Zahlen = false; // an empty column without a name: a delimiter at the line end
            }
            s.Name = QStringLiteral("Spalte %1").arg(i + 1);
        }
        f.Tabelle.append(s);
    }
    // The own export is recognised only when no time column is given and the given form, if any,
    // is Paare.
    if (!o.ZeitSpalte && (!o.ZeitForm || *o.ZeitForm == TZeitForm::Paare) && EigenerExport(f)) {
        f.ZeitForm = TZeitForm::Paare;
        for (TTextSpalte& s : f.Tabelle) {
            // The export's names carry no unit of their own: "Temp [°C]X" is curve "Temp [°C]".
            s.Einheit.clear();
        }
        for (qsizetype i = 0; i < f.Tabelle.size(); ++i) {
            // The name is the whole trimmed header text without its last letter, because
            // NameUndEinheit would have split a unit off it.
            const QString ganz = f.Kopfzeile && i < alle[0].size()
                                     ? TextZelle::KopfText(alle[0][i], utf8).trimmed()
                                     : f.Tabelle[i].Name;
            f.Tabelle[i].Name = ganz.chopped(1);
        }
        QList<double> xe;
        for (const TFelder& z : daten) {
            double v;
            if (!z.isEmpty() && TextZelle::ZahlLesen(z[0].Bytes(), f.Dezimal, f.Tausender, v)) {
                xe.append(v);
            }
        }
        // Only the first X column decides whether the X values are day numbers, with a time-like
        // name assumed.
        f.PaareTage = ZahlForm(xe, true) == TZeitForm::Tageszahl;
    } else {
        ZeitSpalteErkennen(f, daten, o);
    }
    SpaltenWaehlen(f, o);
    return f;
}
