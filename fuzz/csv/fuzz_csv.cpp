// Arbitrary bytes as a CSV or text table, once with everything found from the bytes and once
// with choices that fight them: the reader must end, must hand out no curve on failure, and
// every curve it hands out must have rows of one length that come from rows of the bytes.
#include "graph/TextLeser.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Pruefen(QByteArrayView bytes, const TTextOptionen& optionen) {
    TTextDaten daten;
    const TErgebnis e = TextLesen(bytes, optionen, daten);
    if (!e) {
        if (!daten.Kurven.isEmpty()) {
            std::abort(); // a failed read handed out curves
        }
        return;
    }
    const qint64 zeilen = bytes.count('\n') + 1;
    for (const TTextKurve& k : daten.Kurven) {
        if (k.Werte[0].size() != k.Werte[1].size() || k.Werte[0].size() > zeilen ||
            k.Werte[0].size() > daten.Zeilen) {
            std::abort();
        }
    }
    if (daten.Zeilen + daten.Uebersprungen > zeilen) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TTextOptionen erkennen;
    erkennen.Jetzt = 46000;
    Pruefen(bytes, erkennen);
    TTextOptionen gegen = erkennen;
    gegen.Trenner = ';';
    gegen.Dezimal = ',';
    gegen.Tausender = '.';
    gegen.ZeitSpalte = 1;
    gegen.DatumSpalte = 0;
    gegen.FehlerUeberspringen = true;
    Pruefen(bytes, gegen);
    gegen.DatumSpalte.reset();
    gegen.ZeitForm = TZeitForm::UnixMillisekunden;
    gegen.Spalten = {0, 2};
    Pruefen(bytes, gegen);
    return 0;
}
