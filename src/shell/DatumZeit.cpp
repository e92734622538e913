/*
 * Converts between calendar dates and times and a floating-point serial value, in which the whole
 * part counts days from a fixed zero point and the fraction is the time of day. Kodieren and
 * Zerlegen are the two directions that every other function builds on. Formatieren and Lesen use
 * the same pattern letters in both directions, and IsoLesen and UhrzeitLesen parse fixed ISO-style
 * text. The Unix-millisecond conversions shift by a constant number of days. For negative serials
 * the fraction still counts forward from that day's midnight, and each function here keeps to
 * that.
 */
#include "shell/DatumZeit.h"

#include <QDate>
#include <cmath>

namespace {

// Subtracting this from a Julian day gives the serial day count, so that day's serial is 0.
constexpr qint64 kJulianischerNullpunkt = 2415019; // 1899-12-30
constexpr qint64 kMsProTag = 86400000;

// Indexed by weekday with 0 for Sunday, which is the number Formatieren computes.
const char* const kTagKurz[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const char* const kTagLang[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                "Donnerstag", "Freitag", "Samstag"};
const char* const kMonatKurz[] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                  "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const char* const kMonatLang[] = {"Januar",    "Februar", "März",     "April",
                                  "Mai",       "Juni",    "Juli",     "August",
                                  "September", "Oktober", "November", "Dezember"};

QChar Gross(QChar c) {
    return c.toUpper();
}

// Length of the run of the same letter starting at `i`, ignoring case: for "dDMM" at 0 it is 2.
int Wiederholungen(const QString& muster, qsizetype i) {
    const QChar c = Gross(muster[i]);
    int n = 1;
    while (i + n < muster.size() && Gross(muster[i + n]) == c) {
        ++n;
    }
    return n;
}

// Pads with leading zeros but never truncates: Zahl(2024, 2) gives "2024".
QString Zahl(int wert, int breite) {
    return QString::number(wert).rightJustified(breite, u'0');
}

} // namespace

namespace DatumZeit {

// Rejects impossible dates (such as 31 February) and out-of-range clock fields instead of rolling
// them over. Example: 1900-01-01 12:00 gives 2 + 0.5 = 2.5, and 1899-12-29 06:00 gives -1 - 0.25 =
// -1.25.
std::optional<double> Kodieren(const TTeile& t) {
    const QDate datum(t.Jahr, t.Monat, t.Tag);
    if (!datum.isValid() || t.Stunde < 0 || t.Stunde > 23 || t.Minute < 0 || t.Minute > 59 ||
        t.Sekunde < 0 || t.Sekunde > 59 || t.Millisekunde < 0 || t.Millisekunde > 999) {
        return std::nullopt;
    }
    const double tage = double(datum.toJulianDay() - kJulianischerNullpunkt);
    const double zeit =
        (((t.Stunde * 60.0 + t.Minute) * 60.0 + t.Sekunde) * 1000.0 + t.Millisekunde) / kMsProTag;
    // Before the zero point the old runtime counted the time of day away from zero.
    return tage >= 0 ? tage + zeit : tage - zeit;
}

// Truncates toward zero and reads the fraction's magnitude as the time, so -1.25 becomes day -1
// (1899-12-29) at 06:00. A fraction that rounds to a full day, such as 0.9999999999, carries to
// the next day away from zero at 00:00.
TTeile Zerlegen(double wert) {
    double ganz = std::trunc(wert);
    qint64 ms = std::llround(std::fabs(wert - ganz) * kMsProTag);
    if (ms >= kMsProTag) {
        ms -= kMsProTag;
        ganz += wert < 0 ? -1 : 1;
    }
    const QDate datum = QDate::fromJulianDay(qint64(ganz) + kJulianischerNullpunkt);
    TTeile t;
    t.Jahr = datum.year();
    t.Monat = datum.month();
    t.Tag = datum.day();
    t.Millisekunde = int(ms % 1000);
    t.Sekunde = int(ms / 1000 % 60);
    t.Minute = int(ms / 60000 % 60);
    t.Stunde = int(ms / 3600000);
    return t;
}

double AusQDateTime(const QDateTime& zeit) {
    const QDate d = zeit.date();
    const QTime z = zeit.time();
    // A date or time that Kodieren rejects yields 0.0, the zero point.
    return Kodieren({d.year(), d.month(), d.day(), z.hour(), z.minute(), z.second(), z.msec()})
        .value_or(0.0);
}

QDateTime NachQDateTime(double wert) {
    const TTeile t = Zerlegen(wert);
    return QDateTime(QDate(t.Jahr, t.Monat, t.Tag),
                     QTime(t.Stunde, t.Minute, t.Sekunde, t.Millisekunde));
}

// Each run of one pattern letter is a single token whose length picks the form. Quoted text is
// copied without its quotes, and '/' prints as '.'.
QString Formatieren(const QString& muster, double wert) {
    const TTeile t = Zerlegen(wert);
    const int wochentag = QDate(t.Jahr, t.Monat, t.Tag).dayOfWeek() % 7; // 0 = Sunday
    QString text;
    QChar letzterBuchstabe;
    qsizetype i = 0;
    while (i < muster.size()) {
        const QChar c = muster[i];
        // An unclosed quote takes the rest of the pattern; `i` then lands past the end and the
        // loop stops.
        if (c == u'\'' || c == u'"') {
            const qsizetype ende = muster.indexOf(c, i + 1);
            const qsizetype bis = ende < 0 ? muster.size() : ende;
            text += muster.mid(i + 1, bis - i - 1);
            i = bis + 1;
            continue;
        }
        QChar token = Gross(c);
        const int n = token.isLetter() ? Wiederholungen(muster, i) : 1;
        if (token.isLetter()) {
            // An M run that comes right after an H run means minutes, so "hh:mm" gives minutes
            // while "dd.mm" gives the month. Because the last letter then becomes N, a later "ss"
            // is unaffected.
            if (token == u'M' && letzterBuchstabe == u'H') {
                token = u'N';
            }
            letzterBuchstabe = token;
        }
        switch (token.unicode()) {
        case u'D':
            if (n <= 2) {
                text += Zahl(t.Tag, n);
            } else if (n == 3) {
                text += QLatin1String(kTagKurz[wochentag]);
            } else if (n == 4) {
                text += QLatin1String(kTagLang[wochentag]);
            } else {
                // Five or more D letters format the whole date through a nested call. In
                // "dd.mm.yyyy" the mm follows a D, so it is the month.
                text += Formatieren(n == 5 ? QStringLiteral("dd.mm.yyyy")
                                           : QStringLiteral("dddd, d. mmmm yyyy"),
                                    wert);
            }
            break;
        case u'M':
            if (n <= 2) {
                text += Zahl(t.Monat, n);
            } else if (n == 3) {
                text += QLatin1String(kMonatKurz[t.Monat - 1]);
            } else {
                text += QString::fromUtf8(kMonatLang[t.Monat - 1]);
            }
            break;
        case u'Y':
            // One or two Y letters give the last two digits; any longer run gives four.
            text += n <= 2 ? Zahl(t.Jahr % 100, 2) : Zahl(t.Jahr, 4);
            break;
        case u'H':
            text += Zahl(t.Stunde, qMin(n, 2));
            break;
        case u'N':
            text += Zahl(t.Minute, qMin(n, 2));
            break;
        case u'S':
            text += Zahl(t.Sekunde, qMin(n, 2));
            break;
        case u'Z':
            // Up to two Z letters print milliseconds without padding (7), and three or more print
            // "007".
            text += n <= 2 ? QString::number(t.Millisekunde) : Zahl(t.Millisekunde, 3);
            break;
        case u'/':
            text += u'.';
            break;
        default:
            // Other letters repeat as often as they appear; non-letters always have a run of 1.
            text += QString(n, c);
            break;
        }
        i += n;
    }
    return text;
}

// Walks the pattern token by token over the text. On failure it reports the text position `p` it
// reached. Number fields read up to a fixed digit count whatever the run length, so "d" also
// accepts "12".
TErgebnisWert<double> Lesen(const QString& text, const QString& muster, double jetzt) {
    TTeile t;
    bool mitDatum = false;
    int jahrZiffern = 4;
    QChar letzterBuchstabe;
    qsizetype p = 0; // position in the text
    const auto passtNicht = [&] {
        return TErgebnis::Fehler(
            QStringLiteral("\"%1\" passt nicht zum Muster \"%2\"").arg(text, muster), p);
    };
    // Skips leading spaces, then takes only ASCII digits. It records how many it read in
    // `jahrZiffern` on every call, but only the Y case looks at that count.
    auto zahlLesen = [&](int maxZiffern) -> std::optional<int> {
        while (p < text.size() && text[p] == u' ') {
            ++p;
        }
        int wert = 0;
        int ziffern = 0;
        while (p < text.size() && ziffern < maxZiffern && text[p].isDigit() &&
               text[p].unicode() < 128) {
            wert = wert * 10 + (text[p].unicode() - u'0');
            ++p;
            ++ziffern;
        }
        jahrZiffern = ziffern;
        return ziffern > 0 ? std::optional<int>(wert) : std::nullopt;
    };
    qsizetype i = 0;
    while (i < muster.size()) {
        const QChar c = muster[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype ende = muster.indexOf(c, i + 1);
            const qsizetype bis = ende < 0 ? muster.size() : ende;
            const QString literal = muster.mid(i + 1, bis - i - 1);
            if (text.mid(p, literal.size()) != literal) {
                return passtNicht();
            }
            p += literal.size();
            i = bis + 1;
            continue;
        }
        QChar token = Gross(c);
        const int n = token.isLetter() ? Wiederholungen(muster, i) : 1;
        if (token.isLetter()) {
            if (token == u'M' && letzterBuchstabe == u'H') {
                token = u'N';
            }
            letzterBuchstabe = token;
        }
        std::optional<int> wert;
        switch (token.unicode()) {
        case u'D':
            mitDatum = true;
            if (!(wert = zahlLesen(2))) {
                return passtNicht();
            }
            t.Tag = *wert;
            break;
        case u'M':
            mitDatum = true;
            if (!(wert = zahlLesen(2))) {
                return passtNicht();
            }
            t.Monat = *wert;
            break;
        case u'Y':
            mitDatum = true;
            if (!(wert = zahlLesen(4))) {
                return passtNicht();
            }
            t.Jahr = *wert;
            // The count of digits actually read decides: "24" under "yyyy" with `jetzt` in 2025
            // becomes 2000 + 24 = 2024.
            if (jahrZiffern <= 2) {
                t.Jahr += Zerlegen(jetzt).Jahr / 100 * 100;
            }
            break;
        case u'H':
        case u'N':
        case u'S':
        case u'Z':
            if (!(wert = zahlLesen(token == u'Z' ? 3 : 2))) {
                return passtNicht();
            }
            (token == u'H'   ? t.Stunde
             : token == u'N' ? t.Minute
             : token == u'S' ? t.Sekunde
                             : t.Millisekunde) = *wert;
            break;
        default: {
            // A space in the pattern accepts any run of spaces, none included. '/' expects '.',
            // matching what Formatieren writes.
            const QChar erwartet = c == u'/' ? QChar(u'.') : c;
            if (erwartet == u' ') {
                while (p < text.size() && text[p] == u' ') {
                    ++p;
                }
            } else if (p < text.size() && text[p] == erwartet) {
                ++p;
            } else {
                return passtNicht();
            }
            break;
        }
        }
        i += n;
    }
    // Trailing spaces are allowed, but any other leftover text fails.
    while (p < text.size() && text[p] == u' ') {
        ++p;
    }
    if (p != text.size()) {
        return passtNicht();
    }
    // Without a date field the result is the zero-point day plus the time, which is just the day
    // fraction.
    if (!mitDatum) {
        t.Jahr = 1899;
        t.Monat = 12;
        t.Tag = 30;
    }
    if (const auto wert = Kodieren(t)) {
        return *wert;
    }
    return TErgebnis::Fehler(QStringLiteral("\"%1\" ist kein gültiger Zeitpunkt").arg(text));
}

} // namespace DatumZeit

namespace {

// Reads exactly `n` ASCII digits at `p`.
bool Ziffern(QByteArrayView t, qsizetype& p, int n, int& wert) {
    // `p` moves only when all `n` digits are present, so on failure it stays where the read
    // started.
    if (p + n > t.size()) {
        return false;
    }
    wert = 0;
    for (int i = 0; i < n; ++i) {
        const char c = t[p + i];
        if (c < '0' || c > '9') {
            return false;
        }
        wert = wert * 10 + (c - '0');
    }
    p += n;
    return true;
}

// HH:mm[:ss[.fraction]] from `p` on: whole seconds, and the fraction as the milliseconds
// and what is left below them (in seconds).
bool UhrzeitTeile(QByteArrayView t, qsizetype& p, DatumZeit::TTeile& teile, double& rest) {
    // Hours and minutes are required, while seconds and a fraction after '.' or ',' are optional.
    // `++p` in an argument steps over the separator before the next digits are read.
    rest = 0;
    if (!Ziffern(t, p, 2, teile.Stunde) || p >= t.size() || t[p] != ':' ||
        !Ziffern(t, ++p, 2, teile.Minute)) {
        return false;
    }
    if (p < t.size() && t[p] == ':') {
        if (!Ziffern(t, ++p, 2, teile.Sekunde)) {
            return false;
        }
        if (p < t.size() && (t[p] == '.' || t[p] == ',')) {
            ++p;
            // As integers over their power of ten: summing digit by digit would round.
            qint64 zaehler = 0;
            qint64 nenner = 1;
            int ms = 0;
            int stellen = 0;
            const qsizetype anfang = p;
            // The first three digits become milliseconds, digits 4 to 15 form the rest, and
            // further digits are consumed but ignored. Example: ".1234" gives ms 123, zaehler 4
            // and nenner 10, so rest = 0.0004 s.
            while (p < t.size() && t[p] >= '0' && t[p] <= '9') {
                if (stellen < 3) {
                    ms = ms * 10 + (t[p] - '0');
                } else if (stellen < 15) {
                    zaehler = zaehler * 10 + (t[p] - '0');
                    nenner *= 10;
                }
                ++stellen;
                ++p;
            }
            if (p == anfang) {
                return false;
            }
            // Pads a short fraction to milliseconds: ".5" gives 500.
            for (int i = stellen; i < 3; ++i) {
                ms *= 10;
            }
            teile.Millisekunde = ms;
            rest = double(zaehler) / double(nenner) / 1000.0;
        }
    }
    // Range checks come after parsing, so "24:00" is rejected here rather than by Ziffern.
    return teile.Stunde <= 23 && teile.Minute <= 59 && teile.Sekunde <= 59;
}

} // namespace

namespace DatumZeit {

// Requires YYYY-MM-DD, then optionally 'T' or a space and a time, then optionally a zone. The zone
// is only reported through `versatz`: the value is the wall time as written, not shifted.
std::optional<double> IsoLesen(QByteArrayView t, std::optional<int>* versatz) {
    qsizetype p = 0;
    TTeile teile;
    if (!Ziffern(t, p, 4, teile.Jahr) || p >= t.size() || t[p] != '-' ||
        !Ziffern(t, ++p, 2, teile.Monat) || p >= t.size() || t[p] != '-' ||
        !Ziffern(t, ++p, 2, teile.Tag)) {
        return std::nullopt;
    }
    double rest = 0;
    if (p < t.size() && (t[p] == 'T' || t[p] == ' ')) {
        ++p;
        if (!UhrzeitTeile(t, p, teile, rest)) {
            return std::nullopt;
        }
    }
    std::optional<int> zone;
    if (p < t.size() && t[p] == 'Z') {
        zone = 0;
        ++p;
    } else if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
        // Accepts "+02", "+0200" and "+02:00", with missing minutes counting as 0. The offset is
        // stored in minutes with its sign, so "-05:30" gives -330.
        const int vorzeichen = t[p] == '-' ? -1 : 1;
        int h = 0;
        int m = 0;
        if (!Ziffern(t, ++p, 2, h)) {
            return std::nullopt;
        }
        if (p < t.size() && t[p] == ':') {
            ++p;
        }
        if (p < t.size() && !Ziffern(t, p, 2, m)) {
            return std::nullopt;
        }
        if (h > 23 || m > 59) {
            return std::nullopt;
        }
        zone = vorzeichen * (h * 60 + m);
    }
    if (p != t.size()) {
        return std::nullopt;
    }
    const std::optional<double> tag = Kodieren(teile);
    if (!tag) {
        return std::nullopt;
    }
    // `versatz` is written only on success, and it is cleared when the text has no zone.
    if (versatz) {
        *versatz = zone;
    }
    // The sub-millisecond rest is applied away from zero, following Kodieren's sign rule.
    const double bruch = rest / 86400.0;
    return *tag >= 0 ? *tag + bruch : *tag - bruch;
}

// The whole text must be a time; the result is only the day fraction, for example "06:00" gives
// 0.25.
std::optional<double> UhrzeitLesen(QByteArrayView t) {
    qsizetype p = 0;
    TTeile teile;
    double rest = 0;
    if (!UhrzeitTeile(t, p, teile, rest) || p != t.size()) {
        return std::nullopt;
    }
    const qint64 ms =
        ((teile.Stunde * 60 + teile.Minute) * 60 + teile.Sekunde) * 1000 + teile.Millisekunde;
    return double(ms) / kMsProTag + rest / 86400.0;
}

double AusUnixMillisekunden(qint64 ms) {
    // Floor division, so times before the epoch fall on the earlier day. Example: ms = -1 gives
    // tage = -1 and zeit = 86399999/86400000, so the serial is 25568.99999….
    const qint64 tage = (ms >= 0 ? ms : ms - (kMsProTag - 1)) / kMsProTag;
    // 25569 shifts the day count from the Unix epoch to this serial's zero point.
    const double tag = double(tage + 25569);
    const double zeit = double(ms - tage * kMsProTag) / kMsProTag;
    return tag >= 0 ? tag + zeit : tag - zeit;
}

std::optional<qint64> UnixMillisekunden(double wert) {
    // The bound keeps the millisecond product inside qint64: 1e8 days times 86400000 is about
    // 8.64e15.
    if (!std::isfinite(wert) || std::fabs(wert) > 1e8) {
        return std::nullopt;
    }
    const double ganz = std::trunc(wert);
    const double zeit = std::fabs(wert - ganz);
    // The fraction's magnitude counts forward from the truncated day for either sign, the reverse
    // of AusUnixMillisekunden.
    return (qint64(ganz) - 25569) * kMsProTag + std::llround(zeit * kMsProTag);
}

} // namespace DatumZeit
