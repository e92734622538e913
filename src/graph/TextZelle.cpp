/*
 * Splits a table line into fields that point into the line's own bytes, reads such fields as
 * numbers, and turns header cells into name, unit and text. Splitting only records ranges; Text
 * copies the bytes only when a field is needed as text. Number reading first tries a plain-decimal
 * fast path, then std::from_chars, and rewrites other decimal and thousands separators into a
 * stack buffer first; the two tests for how numbers look are built on that reader.
 */
#include "graph/TextZelle.h"

#include "shell/Textkodierung.h"

#include <charconv>
#include <cstring>

namespace TextZelle {

namespace {

// With a tab as delimiter the tab does not count as a blank, so it is never skipped or trimmed;
// passing 0 counts both space and tab.
bool Leerzeichen(char c, char trenner) {
    return (c == ' ' || c == '\t') && c != trenner;
}

bool Ziffer(char c) {
    return c >= '0' && c <= '9';
}

// The common plain decimal ("-12.345", at most 19 digits, no exponent) without from_chars:
// the digits as one integer of at most 2^53 and one division by an exact power of ten give
// the correctly rounded value. Anything else is left to from_chars (false).
inline bool SchnellLesen(const char* p, const char* e, double& wert) {
    static constexpr double kZehnHoch[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negativ = p < e && *p == '-';
    p += negativ;
    quint64 m = 0;
    int ziffern = 0;
    int nachKomma = 0;
    while (p < e && Ziffer(*p)) {
        m = m * 10 + quint64(*p++ - '0');
        ++ziffern;
    }
    if (p < e && *p == '.') {
        ++p;
        while (p < e && Ziffer(*p)) {
            m = m * 10 + quint64(*p++ - '0');
            ++ziffern;
            ++nachKomma;
        }
    }
    // Rejected: trailing characters (an exponent, a second point), no digit at all, or a mantissa
    // past 2^53, where the integer would stop being exact as a double. Example "-12.345": m =
    // 12345, nachKomma = 3, value 12345 / 1e3, negated.
    if (p != e || ziffern == 0 || ziffern > 19 || m > (quint64(1) << 53)) {
        return false;
    }
    // Both operands are exact (powers of ten up to 1e22 are), so the one division rounds only
    // once; nachKomma is at most 19, inside the table.
    const double d = double(m) / kZehnHoch[nachKomma];
    wert = negativ ? -d : d;
    return true;
}

} // namespace

QByteArray TFeld::Text() const {
    QByteArray text(Anfang, Ende - Anfang);
    if (Maskiert) {
        // Inside quotes a doubled quote stands for one; only fields flagged while splitting pay
        // for the copy and the replace.
        text.replace("\"\"", "\"");
    }
    return text;
}

bool Zerlegen(const char* anfang, const char* ende, char trenner, TFelder& felder) {
    felder.clear();
    const bool blanks = trenner == ' ';
    const char* p = anfang;
    if (blanks) {
        while (p < ende && Leerzeichen(*p, 0)) {
            ++p;
        }
        if (p == ende) {
            return true; // a blank line has no field
        }
    }
    for (;;) {
        while (p < ende && Leerzeichen(*p, trenner)) {
            ++p;
        }
        TFeld feld;
        const char* weiter = nullptr; // where the field ends (at the delimiter or the line end)
        if (p < ende && *p == '"') {
            const char* q = p + 1;
            for (;;) {
                // memchr is never given a zero length; when no closing quote is found, z stays
                // null and the whole line fails.
                const size_t rest = q < ende ? size_t(ende - q) : 0;
                const char* z =
                    rest > 0 ? static_cast<const char*>(std::memchr(q, '"', rest)) : nullptr;
                if (!z) {
                    return false;
                }
                // A doubled quote is part of the text: it is skipped and the search for the
                // closing quote goes on after it.
                if (z + 1 < ende && z[1] == '"') {
                    feld.Maskiert = true;
                    q = z + 2;
                    continue;
                }
                feld.Anfang = p + 1;
                feld.Ende = z;
                weiter = z + 1;
                break;
            }
            while (weiter < ende && Leerzeichen(*weiter, trenner)) {
                ++weiter;
            }
            // In blank mode text right after the closing quote is not an error: the loop starts
            // the next field there.
            if (weiter < ende && *weiter != trenner && !blanks) {
                return false; // text after the closing quote
            }
        } else {
            const char* z;
            if (blanks) {
                z = p;
                // In blank mode an unquoted field ends at the next space or tab.
                while (z < ende && *z != ' ' && *z != '\t') {
                    ++z;
                }
            } else {
                const size_t rest = p < ende ? size_t(ende - p) : 0;
                z = rest > 0 ? static_cast<const char*>(std::memchr(p, trenner, rest)) : nullptr;
                if (!z) {
                    z = ende;
                }
            }
            const char* e = z;
            // Blanks between the field and its delimiter are trimmed off the end; the delimiter
            // position itself is kept in weiter.
            while (e > p && Leerzeichen(e[-1], trenner)) {
                --e;
            }
            feld.Anfang = p;
            feld.Ende = e;
            weiter = z;
        }
        felder.append(feld);
        if (blanks) {
            p = weiter;
            while (p < ende && Leerzeichen(*p, 0)) {
                ++p;
            }
            if (p == ende) {
                return true;
            }
            continue;
        }
        if (weiter >= ende) {
            return true;
        }
        // Example with ';': "a;b;" gives the fields "a", "b" and "".
        p = weiter + 1; // past the delimiter; a delimiter at the line end gives an empty field
    }
}

bool ZahlLesen(QByteArrayView feld, char dezimal, char tausender, double& wert) {
    const char* p = feld.data();
    const char* e = p + feld.size();
    // from_chars takes no plus sign, so one is dropped here; "+-5" and "++5" are refused instead
    // of being read with the second sign.
    if (p < e && *p == '+') {
        ++p;
        if (p < e && (*p == '-' || *p == '+')) {
            return false;
        }
    }
    if (p == e) {
        return false;
    }
    // Point as decimal separator and no thousands separator: the field can be read where it
    // stands, without the buffer.
    if (dezimal == '.' && tausender == 0) {
        if (SchnellLesen(feld.data(), e, wert)) {
            return true;
        }
        const auto [ende, fehler] = std::from_chars(p, e, wert);
        return fehler == std::errc() && ende == e;
    }
    // Rewritten into the form from_chars reads: the decimal separator as a point, the
    // thousands separators left out where they stand between groups of three digits.
    char puffer[96];
    qsizetype n = 0;
    // Fields of 96 bytes or more are refused; the rewrite never lengthens the text, so every kept
    // byte fits.
    if (e - p >= qsizetype(sizeof puffer)) {
        return false;
    }
    bool komma = false;
    bool exponent = false;
    for (const char* q = p; q < e; ++q) {
        const char c = *q;
        if (c == dezimal && !komma && !exponent) {
            puffer[n++] = '.';
            komma = true;
        } else if (tausender != 0 && c == tausender) {
            // A thousands separator must follow a digit, come before the decimal separator and any
            // exponent, and be followed by exactly three digits. With ',' decimal and '.'
            // thousands, "1.234,5" becomes "1234.5"; "12.34" and "1.2345" fail.
            if (komma || exponent || q == p || !Ziffer(q[-1]) || e - q < 4 || !Ziffer(q[1]) ||
                !Ziffer(q[2]) || !Ziffer(q[3]) || (e - q > 4 && Ziffer(q[4]))) {
                return false;
            }
        } else if (c == '.' || c == ',') {
            return false; // the other separator, where it does not belong
        } else {
            // After an e or E, a later decimal separator is no longer taken as one.
            exponent = exponent || c == 'e' || c == 'E';
            puffer[n++] = c;
        }
    }
    const auto [ende, fehler] = std::from_chars(puffer, puffer + n, wert);
    return fehler == std::errc() && ende == puffer + n;
}

bool SiehtAusWieZahl(QByteArrayView feld, char dezimal) {
    double wert;
    return ZahlLesen(feld, dezimal, 0, wert);
}

bool HatTausenderGruppen(QByteArrayView feld, char tausender, char dezimal) {
    double wert;
    // A field without the separator is not counted, even when it reads as a number.
    return feld.contains(tausender) && ZahlLesen(feld, dezimal, tausender, wert);
}

void NameUndEinheit(const QString& kopf, QString& name, QString& einheit) {
    const QString k = kopf.trimmed();
    name = k;
    einheit.clear();
    // Square brackets are tried before round ones; the unit is what lies between the last opener
    // and the closing character at the end.
    for (const auto& [auf, zu] : {std::pair{u'[', u']'}, std::pair{u'(', u')'}}) {
        if (k.endsWith(zu)) {
            const qsizetype i = k.lastIndexOf(auf);
            // An opener at position 0, or none (i = -1), leaves the header whole, so "[°C]" alone
            // stays a name. Example "Temp [°C]": i = 5, name "Temp", unit mid(6, 2) = "°C".
            const QString vorne = i > 0 ? k.left(i).trimmed() : QString();
            if (!vorne.isEmpty()) {
                name = vorne;
                einheit = k.mid(i + 1, k.size() - i - 2).trimmed();
                return;
            }
        }
    }
}

QString KopfText(const TFeld& feld, bool utf8) {
    const QByteArray bytes = feld.Text();
    QString text = utf8 ? QString::fromUtf8(bytes) : Textkodierung::AusWindows1252(bytes);
    // Only an apostrophe followed by one of = + - @ tab or carriage return is dropped: "'=Summe"
    // gives "=Summe"; a lone apostrophe stays.
    if (text.size() > 1 && text[0] == u'\'' && QStringView(u"=+-@\t\r").contains(text[1])) {
        text.remove(0, 1);
    }
    return text;
}

} // namespace TextZelle
