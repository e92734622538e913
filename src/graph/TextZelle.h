#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

// The pieces of one line of a CSV or text table, taken without copying: the line split into
// fields and each field read as a number or a date and time. The reader calls these for
// every cell of files of millions of rows, so nothing here allocates on the way of a number.
namespace TextZelle {

// One field of a line: its bytes without the enclosing quotes. `Maskiert` when the quoted
// text holds doubled quotes (Text() undoes them).
struct TFeld {
    const char* Anfang = nullptr;
    const char* Ende = nullptr;
    bool Maskiert = false;

    QByteArrayView Bytes() const { return {Anfang, Ende - Anfang}; }
    bool Leer() const { return Anfang == Ende; }
    QByteArray Text() const;
};

using TFelder = QVarLengthArray<TFeld, 32>;

// Splits [anfang, ende) (a line without its line end) at `trenner`; a blank as delimiter
// stands for runs of blanks and tabs, leading and trailing ones ignored. Blanks around a
// field are trimmed; a field in double quotes may hold the delimiter. False when a quote is
// not closed.
bool Zerlegen(const char* anfang, const char* ende, char trenner, TFelder& felder);

// Reads a number: optional sign, digits with the thousands separator between groups of
// three (when one is set), the decimal separator, an exponent; also "NAN", "INF" and "-INF"
// as the export writes them. Nothing else may be in the field.
bool ZahlLesen(QByteArrayView feld, char dezimal, char tausender, double& wert);

// Whether the text can be a number with the decimal separator `dezimal` and no thousands
// separator, and whether it needs `tausender` as one (used to find both).
bool SiehtAusWieZahl(QByteArrayView feld, char dezimal);
bool HatTausenderGruppen(QByteArrayView feld, char tausender, char dezimal);

// A header "Temp [°C]" or "Temp (°C)" as name "Temp" and unit "°C"; other headers as they
// are, without unit.
void NameUndEinheit(const QString& kopf, QString& name, QString& einheit);

// The text of a header cell in the file's encoding; the leading apostrophe the own export
// puts before a name that a spreadsheet would take for a formula is removed.
QString KopfText(const TFeld& feld, bool utf8);

} // namespace TextZelle
