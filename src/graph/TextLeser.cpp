/*
 * Parses delimited text tables into one curve per selected column, either from bytes held in
 * memory or from a file streamed in blocks. Zeilen splits a buffer into lines and hands each one
 * to a TLeser. The reader skips blank, comment, preamble and header lines, splits the fields,
 * reads the row's X by the format's time form and appends one value per selected column. Abschluss
 * then moves the collected lists into `daten.Kurven`, and Beenden clears the curves on any
 * failure. The file reader carries an unfinished last line over to the next block, doubles its
 * buffer for long lines, reports progress and turns allocation failures into an error.
 */
#include "graph/TextLeser.h"

#include "graph/TextZelle.h"
#include "shell/Arbeitsspeicher.h"
#include "shell/DateiPruefung.h"
#include "shell/DatumZeit.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace {

// The file is read in blocks of 4 MiB.
constexpr qint64 kBlock = 4 << 20;
// The buffer doubles for a single line only up to 64 MiB; a line that still does not fit stops the
// read.
constexpr qint64 kLaengsteZeile = 64 << 20;
// An empty cell is stored as NaN, a gap rather than a zero.
constexpr double kLuecke = std::numeric_limits<double>::quiet_NaN();

// Appends within the reserved block; grows by half when it is full and says so when the
// system refuses (a Qt container that cannot grow would otherwise end the program).
inline void Anhaengen(QList<double>& liste, double wert) {
    // Capacity grows by half with a minimum of 1024 (1024 → 1536 → 2304). A reserve that falls
    // short throws bad_alloc, which BytesLesen and TextDateiLesen catch: they clear the curves and
    // report exhausted memory.
    if (liste.size() == liste.capacity()) [[unlikely]] {
        const qsizetype neu = qMax<qsizetype>(1024, liste.capacity() + liste.capacity() / 2);
        liste.reserve(neu);
        if (liste.capacity() < neu) {
            throw std::bad_alloc();
        }
    }
    liste.append(wert);
}

// Error messages show at most the first 40 bytes of the field, as Latin-1 in quotes; an empty
// field gets its own wording.
QString Gefunden(const TextZelle::TFeld& feld) {
    if (feld.Leer()) {
        return QStringLiteral("ein leeres Feld");
    }
    QString text =
        QString::fromLatin1(feld.Bytes().first(qMin<qsizetype>(feld.Bytes().size(), 40)));
    return QStringLiteral("„%1“").arg(text);
}

class TLeser {
public:
    // Y holds one list per selected column, and PX is filled only in pair mode, where each curve
    // has its own X. Breite is the table's column count. Werte and WerteY are per-row scratch
    // arrays, one slot per selected column.
    TLeser(const TTextFormat& f, TTextDaten& d) : F(f), D(d) {
        Paare = F.ZeitForm == TZeitForm::Paare;
        Y.resize(F.Spalten.size());
        if (Paare) {
            PX.resize(F.Spalten.size());
        }
        Breite = int(F.Tabelle.size());
        Werte.resize(F.Spalten.size());
        WerteY.resize(F.Spalten.size());
    }

    // Reserves for the rows a file of `bytes` bytes is expected to hold.
    void Vorbereiten(qint64 bytes, qint64 zeilenlaenge) {
        // Nothing is reserved without a line length from the probe, or in pair mode, where a row
        // need not add a point to every curve.
        if (zeilenlaenge <= 0 || Paare) {
            return;
        }
        // Expected rows plus a sixteenth plus 16: for a 100,000,000-byte file with 50-byte lines
        // this is 2,000,000 + 125,000 + 16 = 2,125,016.
        const qint64 zeilen = bytes / zeilenlaenge + bytes / zeilenlaenge / 16 + 16;
        // The check counts 8 bytes per value for X and for each Y list. If the check fails,
        // nothing is reserved and the lists grow one step at a time through Anhaengen.
        if (!Arbeitsspeicher::Pruefen(zeilen * 8 * (Y.size() + 1), QString())) {
            return;
        }
        X.reserve(zeilen);
        Arbeitsspeicher::GrosseSeitenAnraten(X.data(), X.capacity() * qint64(sizeof(double)));
        for (QList<double>& y : Y) {
            y.reserve(zeilen);
            Arbeitsspeicher::GrosseSeitenAnraten(y.data(), y.capacity() * qint64(sizeof(double)));
        }
    }

    // One line without its line end; false when the read stops here.
    bool Zeile(const char* a, const char* e, qint64 nummer) {
        // Blank lines and comments; most lines start with something else and skip the check.
        if (a == e || *a == ' ' || *a == '\t' || (!F.Kommentar.isEmpty() && *a == F.Kommentar[0])) {
            // Only lines that start with a blank, a tab or the comment's first character are
            // trimmed and checked, and a comment must begin the trimmed line with the whole
            // comment string.
            const QByteArrayView z = QByteArrayView(a, e - a).trimmed();
            if (z.isEmpty() || (!F.Kommentar.isEmpty() && z.startsWith(F.Kommentar))) {
                return true;
            }
        }
        if (Inhalt++ < F.Vorspann + (F.Kopfzeile ? 1 : 0)) {
            return true;
        }
        // Zerlegen fails on an unclosed quote, which is reported at column 1.
        if (!TextZelle::Zerlegen(a, e, F.Trenner, Felder)) {
            return Fehler(nummer, 1, QStringLiteral("ein schließendes Anführungszeichen"),
                          QStringLiteral("das Zeilenende"));
        }
        bool leer = true;
        for (const TextZelle::TFeld& feld : Felder) {
            leer = leer && feld.Leer();
        }
        if (leer) {
            return true; // the closing line of the own export, or a line of empty fields
        }
        // Fields beyond the table's width are allowed only when empty, as after a trailing
        // delimiter; the first one that is not empty is reported at its 1-based column.
        for (qsizetype i = Breite; i < Felder.size(); ++i) {
            if (!Felder[i].Leer()) {
                return Fehler(nummer, int(i) + 1, QStringLiteral("höchstens %1 Felder").arg(Breite),
                              Gefunden(Felder[i]));
            }
        }
        return Paare ? PaarZeile(nummer) : TabellenZeile(nummer);
    }

    TErgebnis Abschluss() {
        // No row taken is an error; the message tells apart "everything was skipped" from "there
        // was nothing to read".
        if (D.Zeilen == 0) {
            return TErgebnis::Fehler(
                D.Uebersprungen > 0 ? QStringLiteral("keine Zeile der Tabelle ließ sich lesen")
                                    : QStringLiteral("die Datei enthält keine Tabelle mit Werten"));
        }
        for (qsizetype k = 0; k < F.Spalten.size(); ++k) {
            const TTextSpalte& s = F.Tabelle[F.Spalten[k]];
            TTextKurve kurve{s.Name, s.Einheit, {}};
            kurve.Werte[0] = Paare ? std::move(PX[k]) : X; // the rows share one X
            kurve.Werte[1] = std::move(Y[k]);
            D.Kurven.append(std::move(kurve));
        }
        return {};
    }

    // Meldung holds the error that stopped the read and stays Ok while failing rows are only being
    // skipped.
    TErgebnis Meldung;
    qint64 Position = -1;

private:
    const TTextFormat& F;
    TTextDaten& D;
    bool Paare = false;
    int Breite = 0;
    qint64 Inhalt = 0;
    TextZelle::TFelder Felder;
    QList<double> X;
    QList<QList<double>> Y;
    QList<QList<double>> PX;
    QVarLengthArray<double, 32> Werte;
    QVarLengthArray<double, 32> WerteY;
    qint64 VersatzStunde = std::numeric_limits<qint64>::min();
    qint64 VersatzMs = 0;

    // An index out of range, including -1 for a missing date or time column, gives an empty field
    // instead of a crash.
    TextZelle::TFeld Feld(qsizetype i) const {
        return i >= 0 && i < Felder.size() ? Felder[i] : TextZelle::TFeld{};
    }

    // Only the first failure's place and expectation are recorded. When skipping is enabled, the
    // row is counted as skipped and reading goes on; otherwise Meldung is set and false stops the
    // read.
    bool Fehler(qint64 zeile, int spalte, const QString& erwartet, const QString& gefunden) {
        if (D.FehlerZeile == 0) {
            D.FehlerZeile = zeile;
            D.FehlerSpalte = spalte;
            D.Erwartet = erwartet;
        }
        if (F.FehlerUeberspringen) {
            ++D.Uebersprungen;
            return true;
        }
        Meldung = TErgebnis::Fehler(QStringLiteral("Zeile %1, Spalte %2: %3 erwartet, gefunden %4")
                                        .arg(zeile)
                                        .arg(spalte)
                                        .arg(erwartet, gefunden));
        return false;
    }

    // A Unix time in milliseconds as the local time of this computer, in days. The zone's
    // offset is asked once per hour of data, not for every row.
    double Lokal(qint64 ms) {
        // Floor division, so that times before 1970 fall into the right hour: ms = -1 gives (-1 -
        // 3599999) / 3600000 = -1, not 0.
        const qint64 stunde = ms >= 0 ? ms / 3600000 : (ms - 3599999) / 3600000;
        if (stunde != VersatzStunde) {
            VersatzStunde = stunde;
            // offsetFromUtc is in seconds and is turned into milliseconds; it is recomputed only
            // when the hour changes.
            VersatzMs = qint64(QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc()) * 1000;
        }
        return DatumZeit::AusUnixMillisekunden(ms + VersatzMs);
    }

    // The X of the row, or false with the error reported.
    bool XLesen(qint64 nummer, double& x) {
        const TextZelle::TFeld zeit = Feld(F.ZeitSpalte);
        const auto falsch = [&](const QString& erwartet, const TextZelle::TFeld& feld, int spalte) {
            // The comma operator reports the error and still yields false.
            return Fehler(nummer, spalte + 1, erwartet, Gefunden(feld)), false;
        };
        switch (F.ZeitForm) {
        case TZeitForm::Zeilennummer:
        case TZeitForm::Paare:
            // X is the count of rows taken so far, so skipped rows leave no gap: the first row
            // taken has X 0.
            x = double(D.Zeilen);
            return true;
        case TZeitForm::Zahl:
        case TZeitForm::Tageszahl:
        case TZeitForm::UnixSekunden:
        case TZeitForm::UnixMillisekunden:
            // Infinite and NaN results are rejected, as well as text that does not parse.
            if (!TextZelle::ZahlLesen(zeit.Bytes(), F.Dezimal, F.Tausender, x) ||
                !std::isfinite(x)) {
                return falsch(F.ZeitForm == TZeitForm::Zahl ? QStringLiteral("eine Zahl")
                              : F.ZeitForm == TZeitForm::Tageszahl
                                  ? QStringLiteral("eine Tageszahl")
                                  : QStringLiteral("eine Unix-Zeit"),
                              zeit, F.ZeitSpalte);
            }
            if (F.ZeitForm == TZeitForm::UnixSekunden ||
                F.ZeitForm == TZeitForm::UnixMillisekunden) {
                // Seconds are scaled first, so 1.7e9 s becomes 1.7e12 ms, well inside the limit,
                // and are then rounded to whole milliseconds.
                const double ms = F.ZeitForm == TZeitForm::UnixSekunden ? x * 1000 : x;
                if (std::fabs(ms) > 2.5e14) { // beyond the years 1899 to 9999
                    return falsch(QStringLiteral("eine Unix-Zeit"), zeit, F.ZeitSpalte);
                }
                x = Lokal(std::llround(ms));
            }
            return true;
        case TZeitForm::Iso: {
            std::optional<int> zone;
            const std::optional<double> t = DatumZeit::IsoLesen(zeit.Bytes(), &zone);
            if (!t) {
                return falsch(
                    QStringLiteral("Datum und Uhrzeit nach ISO 8601 (yyyy-MM-ddTHH:mm:ss)"), zeit,
                    F.ZeitSpalte);
            }
            x = *t;
            // With a zone offset (in minutes), the time is turned into Unix milliseconds, shifted
            // by that offset and shown as local time. Without a zone the time stays as written,
            // and it also stays so when the conversion fails.
            if (zone) {
                if (const std::optional<qint64> ms = DatumZeit::UnixMillisekunden(*t)) {
                    x = Lokal(*ms - qint64(*zone) * 60000);
                }
            }
            return true;
        }
        case TZeitForm::Muster:
            break;
        }
        // Without a separate date column, the main pattern and then each further pattern are tried
        // in order until one parses; an empty field is rejected even when a pattern would accept
        // it.
        if (F.DatumSpalte < 0) {
            const QString text = QString::fromLatin1(zeit.Bytes());
            TErgebnisWert<double> t = DatumZeit::Lesen(text, F.ZeitMuster, F.Jetzt);
            for (qsizetype i = 0; !t && i < F.WeitereMuster.size(); ++i) {
                t = DatumZeit::Lesen(text, F.WeitereMuster[i], F.Jetzt);
            }
            if (!t || zeit.Leer()) {
                return falsch(QStringLiteral("Datum und Uhrzeit im Format „%1“").arg(F.ZeitMuster),
                              zeit, F.ZeitSpalte);
            }
            x = *t;
            return true;
        }
        const TextZelle::TFeld datum = Feld(F.DatumSpalte);
        std::optional<double> tag;
        // The date column is read as ISO when no date pattern is set, and by the pattern
        // otherwise.
        if (F.DatumMuster.isEmpty()) {
            tag = DatumZeit::IsoLesen(datum.Bytes());
        } else if (const TErgebnisWert<double> gelesen = DatumZeit::Lesen(
                       QString::fromLatin1(datum.Bytes()), F.DatumMuster, F.Jetzt)) {
            tag = *gelesen;
        }
        if (!tag || datum.Leer()) {
            return falsch(F.DatumMuster.isEmpty()
                              ? QStringLiteral("ein Datum nach ISO 8601 (yyyy-MM-dd)")
                              : QStringLiteral("ein Datum im Format „%1“").arg(F.DatumMuster),
                          datum, F.DatumSpalte);
        }
        const std::optional<double> uhr = DatumZeit::UhrzeitLesen(zeit.Bytes());
        if (!uhr) {
            return falsch(QStringLiteral("eine Uhrzeit (HH:mm:ss)"), zeit, F.ZeitSpalte);
        }
        // For a day value below zero the time of day is subtracted, not added: a day of -2 at
        // 06:00 (0.25) gives -2.25.
        x = *tag >= 0 ? *tag + *uhr : *tag - *uhr;
        return true;
    }

    bool TabellenZeile(qint64 nummer) {
        double x = 0;
        if (!XLesen(nummer, x)) {
            // XLesen returns false even when the row was only skipped, and Meldung.Ok then turns
            // that into "continue".
            return Meldung.Ok; // skipped on request, or the read stops here
        }
        // All cells are parsed before anything is appended, so a bad cell leaves X and every Y the
        // same length.
        for (qsizetype k = 0; k < F.Spalten.size(); ++k) {
            const TextZelle::TFeld feld = Feld(F.Spalten[k]);
            if (feld.Leer()) {
                Werte[k] = kLuecke;
            } else if (!TextZelle::ZahlLesen(feld.Bytes(), F.Dezimal, F.Tausender, Werte[k])) {
                return Fehler(nummer, F.Spalten[k] + 1, QStringLiteral("eine Zahl"),
                              Gefunden(feld));
            }
        }
        Anhaengen(X, x);
        for (qsizetype k = 0; k < F.Spalten.size(); ++k) {
            Anhaengen(Y[k], Werte[k]);
        }
        ++D.Zeilen;
        return true;
    }

    // The own export: each curve its X and Y; a pair of empty fields is no point.
    bool PaarZeile(qint64 nummer) {
        for (qsizetype k = 0; k < F.Spalten.size(); ++k) {
            // The X of a pair is the column just left of its Y column.
            const TextZelle::TFeld xf = Feld(F.Spalten[k] - 1);
            const TextZelle::TFeld yf = Feld(F.Spalten[k]);
            WerteY[k] = kLuecke;
            // NaN in Werte marks "no point" for the append loop below.
            if (xf.Leer() && yf.Leer()) {
                Werte[k] = kLuecke; // no point of this curve in this row
                continue;
            }
            // X must be a number that is not NaN, while an empty Y is allowed and becomes a NaN
            // gap.
            if (!TextZelle::ZahlLesen(xf.Bytes(), F.Dezimal, F.Tausender, Werte[k]) ||
                std::isnan(Werte[k])) {
                // The X column's 1-based number is its index (Spalten[k] - 1) plus 1.
                return Fehler(nummer, F.Spalten[k], QStringLiteral("ein X-Wert"), Gefunden(xf));
            }
            if (!yf.Leer() &&
                !TextZelle::ZahlLesen(yf.Bytes(), F.Dezimal, F.Tausender, WerteY[k])) {
                return Fehler(nummer, F.Spalten[k] + 1, QStringLiteral("eine Zahl"), Gefunden(yf));
            }
        }
        // A second pass appends only after the whole row has passed, and keeps each PX and its Y
        // list the same length.
        for (qsizetype k = 0; k < F.Spalten.size(); ++k) {
            if (!std::isnan(Werte[k])) {
                Anhaengen(PX[k], Werte[k]);
                Anhaengen(Y[k], WerteY[k]);
            }
        }
        ++D.Zeilen;
        return true;
    }
};

} // namespace

namespace {

// Feeds the whole lines of [anfang, ende) to the reader; `rest` gets where the last,
// unfinished line starts (the end when `letzter` block: then it is read as a line too).
bool Zeilen(TLeser& leser, const char* anfang, const char* ende, bool letzter, qint64& nummer,
            const char*& rest) {
    const char* p = anfang;
    for (;;) {
        // memchr finds each line end, and a CR just before the LF is dropped, so CRLF and LF files
        // read alike.
        const char* n = static_cast<const char*>(std::memchr(p, '\n', size_t(ende - p)));
        if (!n) {
            break;
        }
        const char* e = n > p && n[-1] == '\r' ? n - 1 : n;
        if (!leser.Zeile(p, e, ++nummer)) {
            return false;
        }
        p = n + 1;
    }
    rest = p;
    // In the last block, trailing bytes without a newline are still one line, and rest moves to
    // the end so nothing is carried over.
    if (letzter && p < ende) {
        // p < ende here, so ende[-1] is a valid byte.
        const char* e = ende[-1] == '\r' ? ende - 1 : ende;
        rest = ende;
        return leser.Zeile(p, e, ++nummer);
    }
    return true;
}

// The average line length of the beginning, to reserve for the whole file at once.
qint64 Zeilenlaenge(QByteArrayView probe) {
    const qsizetype zeilen = probe.count('\n');
    // Without any newline in the probe this gives 0, and Vorbereiten then reserves nothing.
    return zeilen > 0 ? qMax<qint64>(1, probe.size() / zeilen) : 0;
}

// The checks run in order: no table, then the format's own error, then no value column.
TErgebnis Pruefen(const TTextFormat& f) {
    if (f.Tabelle.isEmpty()) {
        return TErgebnis::Fehler(QStringLiteral("die Datei enthält keine Tabelle mit Werten"));
    }
    if (!f.Fehler.isEmpty()) {
        return TErgebnis::Fehler(f.Fehler);
    }
    if (f.Spalten.isEmpty()) {
        return TErgebnis::Fehler(QStringLiteral("die Tabelle hat keine Spalte mit Zahlen"));
    }
    return {};
}

TErgebnis Beenden(TLeser& leser, TTextDaten& daten, bool ok) {
    // On failure the curves are discarded and the reader's message is passed on.
    if (!ok) {
        daten.Kurven.clear();
        return leser.Meldung;
    }
    TErgebnis e = leser.Abschluss();
    if (!e) {
        daten.Kurven.clear();
    }
    return e;
}

TErgebnis BytesLesen(QByteArrayView bytes, const TTextFormat& format, TTextDaten& daten) {
    // daten is reset first, so nothing of an earlier read survives any of the returns below.
    daten = TTextDaten{};
    daten.Format = format;
    if (TErgebnis e = Pruefen(format); !e) {
        return e;
    }
    try {
        TLeser leser(daten.Format, daten);
        qint64 nummer = 0;
        const char* rest = nullptr;
        // The BOM's length is skipped, clamped to the buffer size for a buffer shorter than the
        // BOM.
        const char* anfang = bytes.data() + qMin<qsizetype>(format.Bom, bytes.size());
        const bool ok = Zeilen(leser, anfang, bytes.data() + bytes.size(), true, nummer, rest);
        return Beenden(leser, daten, ok);
    } catch (const std::bad_alloc&) {
        daten.Kurven.clear();
        return TErgebnis::Fehler(Arbeitsspeicher::ErschoepftText());
    }
}

TErgebnis MitDatei(const QString& datei, TErgebnis e) {
    if (!e) {
        e.Meldung = datei + QStringLiteral(": ") + e.Meldung;
    }
    return e;
}

} // namespace

TErgebnis TextLesen(QByteArrayView bytes, const TTextFormat& format, TTextDaten& daten) {
    return BytesLesen(bytes, format, daten);
}

TErgebnis TextLesen(QByteArrayView bytes, const TTextOptionen& optionen, TTextDaten& daten) {
    // The probe is at most kTextProbeBytes, cut after its last newline so that detection sees
    // whole lines; when the probe holds no newline, it is used as is.
    qsizetype probe = qMin<qsizetype>(bytes.size(), kTextProbeBytes);
    if (probe < bytes.size()) {
        const qsizetype n = bytes.first(probe).lastIndexOf('\n');
        probe = n > 0 ? n + 1 : probe;
    }
    return BytesLesen(bytes, TextFormatErkennen(bytes.first(probe), optionen), daten);
}

TErgebnis TextDateiLesen(const QString& datei, const TTextOptionen& optionen, TTextDaten& daten,
                         const TTextFortschritt& fortschritt) {
    QString fehler;
    const QByteArray probe = TextDateiAnfang(datei, fehler);
    // A failed probe read also resets `daten`, so the caller finds no curves from an earlier read.
    if (!fehler.isEmpty()) {
        daten = TTextDaten{};
        return TErgebnis::Fehler(datei + QStringLiteral(": ") + fehler);
    }
    return TextDateiLesen(datei, TextFormatErkennen(probe, optionen), daten, fortschritt);
}

TErgebnis TextDateiLesen(const QString& datei, const TTextFormat& format, TTextDaten& daten,
                         const TTextFortschritt& fortschritt) {
    daten = TTextDaten{};
    daten.Format = format;
    // Readability is checked before the format, so an unreadable file reports that rather than a
    // format problem.
    if (const QString fehler = DateiPruefung::Lesbar(datei); !fehler.isEmpty()) {
        return TErgebnis::Fehler(datei + QStringLiteral(": ") + fehler);
    }
    if (TErgebnis e = Pruefen(format); !e) {
        return MitDatei(datei, e);
    }
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        return TErgebnis::Fehler(datei + QStringLiteral(": ") + f.errorString());
    }
    const qint64 gesamt = f.size();
    try {
        TLeser leser(daten.Format, daten);
        QByteArray puffer(kBlock, Qt::Uninitialized);
        // peek leaves the probe unread, so the first block still starts at the file's beginning.
        leser.Vorbereiten(gesamt, Zeilenlaenge(f.peek(kTextProbeBytes)));
        qint64 nummer = 0;
        qint64 uebertrag = 0; // bytes of an unfinished line at the start of the buffer
        qint64 erledigt = 0;
        bool erster = true;
        for (;;) {
            // A full carry-over means one line fills the whole buffer. The buffer doubles 4 → 8 →
            // 16 → 32 → 64 MiB, and at 64 MiB the read stops with an error.
            if (uebertrag == puffer.size()) {
                if (puffer.size() >= kLaengsteZeile) {
                    return MitDatei(
                        datei, TErgebnis::Fehler(QStringLiteral("Zeile %1 ist länger als %2 MB")
                                                     .arg(nummer + 1)
                                                     .arg(kLaengsteZeile >> 20)));
                }
                puffer.resize(puffer.size() * 2);
            }
            // New bytes are read in after the carried-over part of an unfinished line.
            const qint64 n = f.read(puffer.data() + uebertrag, puffer.size() - uebertrag);
            if (n < 0) {
                daten.Kurven.clear();
                return TErgebnis::Fehler(datei + QStringLiteral(": ") + f.errorString());
            }
            // A read of 0 bytes means end of file; that last pass then reads any line left over.
            const bool letzter = n == 0;
            const char* anfang = puffer.constData();
            if (erster) {
                // The BOM is skipped only in the first block.
                anfang += qMin<qint64>(format.Bom, uebertrag + n);
                erster = false;
            }
            const char* ende = puffer.constData() + uebertrag + n;
            const char* rest = nullptr;
            if (!Zeilen(leser, anfang, ende, letzter, nummer, rest)) {
                return MitDatei(datei, Beenden(leser, daten, false));
            }
            erledigt += n;
            if (letzter) {
                break;
            }
            // The unfinished line's bytes move to the start of the buffer, to be completed by the
            // next read.
            uebertrag = ende - rest;
            std::memmove(puffer.data(), rest, size_t(uebertrag));
            // Progress is asked after each block. A false answer clears the curves, sets
            // Abgebrochen and ends the read.
            if (fortschritt && !fortschritt(erledigt, gesamt)) {
                daten.Kurven.clear();
                daten.Abgebrochen = true;
                return TErgebnis::Fehler(datei + QStringLiteral(": abgebrochen"));
            }
        }
        return MitDatei(datei, Beenden(leser, daten, true));
    } catch (const std::bad_alloc&) {
        daten.Kurven.clear();
        return TErgebnis::Fehler(datei + QStringLiteral(": ") + Arbeitsspeicher::ErschoepftText());
    }
}
