/*
 * Reads an INI-style configuration file into memory line by line and writes it back with every
 * untouched line as it was, so comments, blank lines, order and line endings survive a change. The
 * constructor refuses a file that is too large or has too many lines, strips a UTF-8 byte order
 * mark, decodes the bytes in Dekodieren and splits them in Zerlegen into a preamble and sections.
 * The Lies functions find the first section and then the first key of a name, ignoring case, and
 * clean the value in WertAufbereiten. The Schreibe functions rewrite the raw text of a found line
 * or insert a new one. Text() rebuilds the file from the raw lines, and Speichern writes that text
 * through TSpeicherDatei in the encoding the file was read in, but refuses when reading had
 * failed.
 */
#include "shell/TIniDatei.h"

#include "shell/DateiPruefung.h"
#include "shell/TSpeicherDatei.h"

#include "shell/Textkodierung.h"
#include "shell/Zahlen.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Section and key names match regardless of case, so "Hardware" finds a section headed
// "[HARDWARE]".
bool GleicherName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Reads a value as the platform's INI routines did: blanks at both ends removed, one pair
// of enclosing double quotes removed.
QString WertAufbereiten(const QString& roh) {
    QString wert = roh.trimmed();
    // Only a pair at both ends is removed: `  "COM 1"  ` reads as `COM 1`, `""` reads as empty,
    // and a single `"` stays as it is because it is shorter than two characters.
    if (wert.size() >= 2 && wert.startsWith(u'"') && wert.endsWith(u'"')) {
        wert = wert.mid(1, wert.size() - 2);
    }
    return wert;
}

} // namespace

TIniDatei::TIniDatei(const QString& pfad) : FPfad(pfad) {
    // Only a regular file counts: a directory, FIFO or device of that name reads as empty
    // (and is not written over either).
    if (!DateiPruefung::Gewoehnlich(pfad)) {
        // A missing path leaves FVorhanden false and FLesefehler empty, so Speichern can create
        // the file later.
        return;
    }
    const QFileInfo info(pfad);
    QFile datei(pfad);
    FVorhanden = true;
    // The program's INI files are a few kilobytes; a huge one is refused before it costs
    // time and memory at every start.
    if (info.size() > kGroessteDatei) {
        FLesefehler = QStringLiteral("Die Datei ist mit %1 Bytes größer als die erlaubten %2 "
                                     "Bytes und wird nicht gelesen")
                          .arg(info.size())
                          .arg(kGroessteDatei);
        return;
    }
    if (!datei.open(QIODevice::ReadOnly)) {
        FLesefehler = datei.errorString();
        return;
    }
    // Read in blocks: one read of the largest allowed size would allocate and clear 4 MB for
    // every file of a few kilobytes. One byte past the limit is enough to see a file that
    // grew after its size was checked.
    QByteArray bytes;
    // Each read takes at most 64 KiB and never more than one byte past kGroessteDatei in total. An
    // empty block, which comes at the end of the file or on a read error, ends the loop early.
    while (bytes.size() <= kGroessteDatei) {
        const QByteArray block =
            datei.read(std::min<qint64>(64 * 1024, kGroessteDatei + 1 - bytes.size()));
        if (block.isEmpty()) {
            break;
        }
        bytes += block;
    }
    if (bytes.size() > kGroessteDatei) {
        FLesefehler = QStringLiteral("Die Datei ist größer als die erlaubten %1 Bytes und wird "
                                     "nicht gelesen")
                          .arg(kGroessteDatei);
        return;
    }
    // The count is the number of newlines plus one, so "a\nb\n" counts 3; a file that ends in a
    // newline is charged one line more than it holds.
    const qsizetype zeilen = bytes.count('\n') + 1;
    if (zeilen > kMeisteZeilen) {
        FLesefehler = QStringLiteral("Die Datei hat %1 Zeilen, mehr als die erlaubten %2, und "
                                     "wird nicht gelesen")
                          .arg(zeilen)
                          .arg(kMeisteZeilen);
        return;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // FBom is remembered so that Speichern writes the mark again when it writes UTF-8.
        FBom = true;
        bytes.remove(0, 3);
    }
    const QString text = Dekodieren(bytes);
    if (text.contains(QLatin1String("\r\n"))) {
        // A single CRLF anywhere in the file makes Text() end every line with CRLF.
        FZeilenende = QStringLiteral("\r\n");
    }
    Zerlegen(text);
}

// A buffer that is valid UTF-8 as a whole is decoded in one piece and leaves FUtf8 true; only a
// buffer that is not takes the line-by-line path below.
QString TIniDatei::Dekodieren(const QByteArray& bytes) {
    FUtf8 = Textkodierung::IstGueltigesUtf8(bytes);
    if (FUtf8) {
        return QString::fromUtf8(bytes);
    }
    // Line by line: a UTF-8 file with one stray byte keeps its other lines intact. The file
    // is written back as UTF-8 when any line holds UTF-8 beyond plain ASCII.
    QString text;
    text.reserve(bytes.size());
    bool utf8Zeichen = false;
    qsizetype anfang = 0;
    int nummer = 1;
    // Each piece runs up to and including its '\n'. The break below ends the loop both after a
    // last line without a newline and right after a final newline, so no empty piece is added past
    // the end.
    while (anfang <= bytes.size()) {
        qsizetype ende = bytes.indexOf('\n', anfang);
        ende = ende < 0 ? bytes.size() : ende + 1;
        const QByteArray zeile = bytes.mid(anfang, ende - anfang);
        if (Textkodierung::IstGueltigesUtf8(zeile)) {
            const QString z = QString::fromUtf8(zeile);
            // A line's character count differs from its byte count only when it holds a multi-byte
            // sequence: "Größe" is 7 bytes but 5 characters, while a pure ASCII line leaves the
            // flag unchanged.
            utf8Zeichen = utf8Zeichen || z.size() != zeile.size();
            text += z;
        } else {
            text += Textkodierung::AusWindows1252(zeile);
            if (FWindowsZeile == 0) {
                // This keeps the 1-based number of the first line that was not UTF-8; later lines
                // of the same kind do not change it.
                FWindowsZeile = nummer;
            }
        }
        anfang = ende;
        ++nummer;
        if (ende == bytes.size()) {
            break;
        }
    }
    // The flag now says whether the text should be written back as UTF-8. A file with only ASCII
    // and Windows-1252 lines goes back out as Windows-1252.
    FUtf8 = utf8Zeichen;
    return text;
}

// Lines before the first section header go to FVorspann, and each later line goes to the section
// opened most recently.
void TIniDatei::Zerlegen(const QString& text) {
    QStringList zeilen = text.split(u'\n');
    // The empty piece after a final newline is dropped, because Text() ends every line itself;
    // without this, each load and save would add one blank line.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) {
        zeilen.removeLast();
    }
    QVector<TZeile>* ziel = &FVorspann;
    for (QString roh : zeilen) {
        if (roh.endsWith(u'\r')) {
            roh.chop(1);
        }
        const QString getrimmt = roh.trimmed();
        if (getrimmt.startsWith(u'[')) {
            const qsizetype ende = getrimmt.indexOf(u']');
            // A header needs a ']' after the '['. The name is the trimmed text between them, and
            // anything after the ']' survives only in the raw header. "[]" gives a section with an
            // empty name, and "[Abc" without a ']' is kept as an ordinary line.
            if (ende > 0) {
                FAbschnitte.append({getrimmt.mid(1, ende - 1).trimmed(), roh, {}});
                ziel = &FAbschnitte.last().Zeilen;
                continue;
            }
        }
        TZeile zeile{roh, {}, {}};
        const qsizetype gleich = roh.indexOf(u'=');
        // A line is a key line only when '=' is not its first character and it is not a ';'
        // comment. The key is trimmed but the value keeps its blanks, so " Port = 3 " gives key
        // "Port" and value " 3 ", which WertAufbereiten cleans on reading.
        if (gleich > 0 && !getrimmt.startsWith(u';')) {
            zeile.Schluessel = roh.left(gleich).trimmed();
            zeile.Wert = roh.mid(gleich + 1);
        }
        ziel->append(zeile);
    }
}

// Only the first section of a name is found. A later section with the same name is still written
// by Text(), but no lookup reaches it.
const TIniDatei::TAbschnitt* TIniDatei::AbschnittSuchen(const QString& name) const {
    for (const auto& a : FAbschnitte) {
        if (GleicherName(a.Name, name)) {
            return &a;
        }
    }
    return nullptr;
}

TIniDatei::TAbschnitt* TIniDatei::AbschnittSuchen(const QString& name) {
    // The non-const lookup calls the const one so that both use the same search.
    return const_cast<TAbschnitt*>(std::as_const(*this).AbschnittSuchen(name));
}

const TIniDatei::TZeile* TIniDatei::ZeileSuchen(const QString& abschnitt,
                                                const QString& schluessel) const {
    const TAbschnitt* a = AbschnittSuchen(abschnitt);
    if (!a) {
        return nullptr;
    }
    for (const auto& z : a->Zeilen) {
        // Comments, blank lines and lines that are not key lines have an empty key and are
        // skipped.
        if (!z.Schluessel.isEmpty() && GleicherName(z.Schluessel, schluessel)) {
            return &z;
        }
    }
    return nullptr;
}

QString TIniDatei::LiesText(const QString& abschnitt, const QString& schluessel,
                            const QString& vorgabe) const {
    const TZeile* z = ZeileSuchen(abschnitt, schluessel);
    return z ? WertAufbereiten(z->Wert) : vorgabe;
}

qint32 TIniDatei::LiesGanzzahl(const QString& abschnitt, const QString& schluessel,
                               qint32 vorgabe) const {
    const TZeile* z = ZeileSuchen(abschnitt, schluessel);
    if (!z) {
        return vorgabe;
    }
    // Text that Zahlen cannot read as an integer yields the default, just as a missing key does.
    return Zahlen::GanzzahlLesen(WertAufbereiten(z->Wert)).value_or(vorgabe);
}

bool TIniDatei::LiesBool(const QString& abschnitt, const QString& schluessel, bool vorgabe) const {
    // Any non-zero integer reads as true. An unreadable value gives the default, because the
    // default is passed on as 1 or 0.
    return LiesGanzzahl(abschnitt, schluessel, vorgabe ? 1 : 0) != 0;
}

double TIniDatei::LiesGleitzahl(const QString& abschnitt, const QString& schluessel,
                                double vorgabe) const {
    const TZeile* z = ZeileSuchen(abschnitt, schluessel);
    if (!z) {
        return vorgabe;
    }
    return Zahlen::GleitzahlLesen(WertAufbereiten(z->Wert)).value_or(vorgabe);
}

void TIniDatei::SchreibeText(const QString& abschnitt, const QString& schluessel,
                             const QString& wert) {
    // A missing section is added at the end of the file with the header "[name]", spelled as the
    // caller passed it.
    TAbschnitt* a = AbschnittSuchen(abschnitt);
    if (!a) {
        FAbschnitte.append({abschnitt, QLatin1Char('[') + abschnitt + QLatin1Char(']'), {}});
        a = &FAbschnitte.last();
    }
    qsizetype letzterSchluessel = -1;
    for (qsizetype i = 0; i < a->Zeilen.size(); ++i) {
        TZeile& z = a->Zeilen[i];
        if (z.Schluessel.isEmpty()) {
            continue;
        }
        if (GleicherName(z.Schluessel, schluessel)) {
            z.Wert = wert;
            // The raw line is rebuilt without the spacing it had around '='. The key keeps the
            // spelling found in the file, not the one passed in.
            z.Roh = z.Schluessel + QLatin1Char('=') + wert;
            return;
        }
        letzterSchluessel = i;
    }
    // A new key goes right after the last key of its section, ahead of trailing blank lines.
    qsizetype stelle = letzterSchluessel + 1;
    // When the section has no key yet, the new line goes before the first blank line: for the
    // lines ";x", "" and ";y" it lands at position 1.
    if (letzterSchluessel < 0) {
        stelle = 0;
        while (stelle < a->Zeilen.size() && !a->Zeilen[stelle].Roh.trimmed().isEmpty()) {
            ++stelle;
        }
    }
    // The value is stored unquoted and as given, so a value with blanks at its ends or with
    // enclosing quotes reads back changed by WertAufbereiten.
    a->Zeilen.insert(stelle, TZeile{schluessel + QLatin1Char('=') + wert, schluessel, wert});
}

void TIniDatei::SchreibeGanzzahl(const QString& abschnitt, const QString& schluessel, qint32 wert) {
    SchreibeText(abschnitt, schluessel, QString::number(wert));
}

void TIniDatei::SchreibeBool(const QString& abschnitt, const QString& schluessel, bool wert) {
    SchreibeText(abschnitt, schluessel, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniDatei::SchreibeGleitzahl(const QString& abschnitt, const QString& schluessel,
                                  double wert) {
    SchreibeText(abschnitt, schluessel, Zahlen::GleitzahlText(wert));
}

// The names come in file order, and a section that appears twice is listed twice.
QStringList TIniDatei::Abschnitte() const {
    QStringList namen;
    for (const auto& a : FAbschnitte) {
        namen.append(a.Name);
    }
    return namen;
}

QStringList TIniDatei::Schluessel(const QString& abschnitt) const {
    QStringList namen;
    if (const TAbschnitt* a = AbschnittSuchen(abschnitt)) {
        for (const auto& z : a->Zeilen) {
            if (!z.Schluessel.isEmpty()) {
                namen.append(z.Schluessel);
            }
        }
    }
    return namen;
}

bool TIniDatei::AbschnittVorhanden(const QString& abschnitt) const {
    return AbschnittSuchen(abschnitt) != nullptr;
}

bool TIniDatei::SchluesselVorhanden(const QString& abschnitt, const QString& schluessel) const {
    return ZeileSuchen(abschnitt, schluessel) != nullptr;
}

// Only the first section of that name is removed, together with all its lines; the result says
// whether one was found.
bool TIniDatei::AbschnittLoeschen(const QString& abschnitt) {
    for (qsizetype i = 0; i < FAbschnitte.size(); ++i) {
        if (GleicherName(FAbschnitte[i].Name, abschnitt)) {
            FAbschnitte.removeAt(i);
            return true;
        }
    }
    return false;
}

// Only the first line with that key is removed; comments around it stay.
bool TIniDatei::SchluesselLoeschen(const QString& abschnitt, const QString& schluessel) {
    TAbschnitt* a = AbschnittSuchen(abschnitt);
    if (!a) {
        return false;
    }
    for (qsizetype i = 0; i < a->Zeilen.size(); ++i) {
        if (!a->Zeilen[i].Schluessel.isEmpty() &&
            GleicherName(a->Zeilen[i].Schluessel, schluessel)) {
            a->Zeilen.removeAt(i);
            return true;
        }
    }
    return false;
}

QString TIniDatei::Text() const {
    QString text;
    // Every line, the last one included, is followed by FZeilenende, so a file read without a
    // final line ending gets one when it is saved.
    auto zeilenSchreiben = [&](const QVector<TZeile>& zeilen) {
        for (const auto& z : zeilen) {
            text += z.Roh;
            text += FZeilenende;
        }
    };
    zeilenSchreiben(FVorspann);
    for (const auto& a : FAbschnitte) {
        text += a.Kopf;
        text += FZeilenende;
        zeilenSchreiben(a.Zeilen);
    }
    return text;
}

TErgebnis TIniDatei::Speichern() const {
    // A file that exists but could not be read would be replaced by what little was set.
    if (!FLesefehler.isEmpty()) {
        // The message of the failed read is returned as the reason the file was not saved.
        return TErgebnis::Fehler(FLesefehler);
    }
    const QString text = Text();
    QByteArray bytes;
    bool verlustfrei = true;
    if (!FUtf8) {
        // A file read as Windows-1252 is tried in that code page first; `verlustfrei` turns false
        // when the text holds a character that code page lacks.
        bytes = Textkodierung::NachWindows1252(text, &verlustfrei);
    }
    // A text that the old code page cannot hold is written as UTF-8 rather than lost.
    if (FUtf8 || !verlustfrei) {
        bytes = text.toUtf8();
        // The mark is added only when the output is UTF-8 and the file had one when it was read.
        if (FBom) {
            bytes.prepend("\xEF\xBB\xBF");
        }
    }
    return TSpeicherDatei::Alles(FPfad, bytes);
}
