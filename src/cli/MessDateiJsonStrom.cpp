/*
 * Writes a measurement file as indented JSON to a stream without building the value arrays as
 * JSON. MessDateiNachJson(d, false) gives an object in which each series' Messwerte is a marker
 * string. The object and the `zusatz` entries are rendered by QJsonDocument. The text is then
 * copied piece by piece into a TAusgabe buffer, and each marker is replaced by the series' two
 * arrays written directly in the same layout.
 */
#include "cli/MessDateiJsonStrom.h"

#include "cli/MessDateiJson.h"
#include "shell/Standardausgabe.h"

#include <QJsonDocument>
#include <QLocale>
#include <bit>
#include <cerrno>
#include <cmath>

namespace {

// Collects output and hands it on in blocks.
class TAusgabe {
public:
    explicit TAusgabe(std::FILE* aus) : FAus(aus) {}
    ~TAusgabe() { Leeren(); }

    void operator+=(QByteArrayView text) {
        FPuffer.append(text);
        // The buffer goes out in blocks of at least 64 KiB (1 << 16 bytes) rather than on every
        // append.
        if (FPuffer.size() >= (1 << 16)) {
            Leeren();
        }
    }
    void Einzug(qsizetype n) { FPuffer.append(n, ' '); }
    bool Leeren() {
        // errno is cleared so that FehlerMerken gets the error of this fwrite and no older one.
        errno = 0;
        if (!FPuffer.isEmpty() && std::fwrite(FPuffer.constData(), 1, size_t(FPuffer.size()),
                                              FAus) != size_t(FPuffer.size())) {
            // FOk is never set back to true: one failed block fails the whole output, even if
            // later blocks are written.
            FOk = false;
            if (FAus == stdout) {
                Standardausgabe::FehlerMerken(errno);
            }
        }
        FPuffer.clear();
        return FOk;
    }

private:
    std::FILE* FAus;
    QByteArray FPuffer;
    bool FOk = true;
};

// A value as MessDateiNachJson stores it and QJsonDocument writes it.
void Zahl(TAusgabe& aus, double wert) {
    // Negative zero, NaN and the infinities go to the else branch.
    if (std::isfinite(wert) && !(wert == 0 && std::signbit(wert))) {
        aus += QByteArray::number(wert, 'g', QLocale::FloatingPointShortest);
    } else {
        // The raw bit pattern as 16 hex digits in quotes; -0.0, for example, becomes
        // "0x8000000000000000".
        aus += "\"0x" +
               QByteArray::number(std::bit_cast<quint64>(wert), 16).rightJustified(16, '0') + '"';
    }
}

// One array of values at `einzug` blanks, in QJsonDocument's indented layout.
void Feld(TAusgabe& aus, const QVector<double>& werte, qsizetype einzug) {
    aus += "[\n";
    for (qsizetype i = 0; i < werte.size(); ++i) {
        aus.Einzug(einzug + 4);
        Zahl(aus, werte[i]);
        aus += i + 1 < werte.size() ? ",\n" : "\n";
    }
    aus.Einzug(einzug);
    aus += "]";
}

} // namespace

bool MessDateiJsonSchreiben(const TMessDatei& d, const QJsonObject& zusatz, std::FILE* aus) {
    QJsonObject o = MessDateiNachJson(d, false);
    for (auto it = zusatz.begin(); it != zusatz.end(); ++it) {
        o.insert(it.key(), it.value());
    }
    const QByteArray text = QJsonDocument(o).toJson(QJsonDocument::Indented);
    TAusgabe ausgabe(aus);
    qsizetype pos = 0;
    for (int i = 0; i < d.Messreihen.size(); ++i) {
        const QByteArray schluessel = "\"Messwerte\": ";
        const QByteArray marke = schluessel + '"' + MesswerteMarke(i).toUtf8() + '"';
        // Each search starts at `pos`, so the markers must appear in the series' order. A missing
        // one returns false, and the rest of the text is not written.
        const qsizetype stelle = text.indexOf(marke, pos);
        if (stelle < 0) {
            return false;
        }
        const qsizetype zeilenAnfang = text.lastIndexOf('\n', stelle) + 1;
        // The column of the key on its line; the inner arrays sit 4 blanks deeper, so a key at
        // column 12 gives arrays at 16 and values at 20.
        const qsizetype einzug = stelle - zeilenAnfang;
        ausgabe += QByteArrayView(text).sliced(pos, stelle + schluessel.size() - pos);
        const TMesswerte& w = d.Messreihen[i].Messwerte;
        ausgabe += "[\n";
        ausgabe.Einzug(einzug + 4);
        Feld(ausgabe, w[0], einzug + 4);
        ausgabe += ",\n";
        ausgabe.Einzug(einzug + 4);
        Feld(ausgabe, w[1], einzug + 4);
        ausgabe += "\n";
        ausgabe.Einzug(einzug);
        ausgabe += "]";
        // Moves past the closing quote, so the marker string itself is never copied.
        pos = stelle + marke.size();
    }
    ausgabe += QByteArrayView(text).sliced(pos);
    // Success needs both the last block and the stream's flush.
    return ausgabe.Leeren() && std::fflush(aus) == 0;
}
