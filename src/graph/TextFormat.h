#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The layout of a CSV or text table of another logger, a spreadsheet, a script or this
// program's own export: what the user may choose (TTextOptionen, every field left empty is
// found from the file itself) and what was decided for one file (TTextFormat).

enum class TTextKodierung { Utf8, Windows1252 };

// How the X of a row is found.
enum class TZeitForm {
    Zeilennummer,      // no time column: the row index 0, 1, 2, ...
    Zahl,              // a plain number axis
    Tageszahl,         // days since 1899-12-30, as the own export writes a date/time axis
    UnixSekunden,      // seconds since 1970-01-01 UTC
    UnixMillisekunden, // the same in milliseconds
    Iso,               // ISO 8601 text
    Muster,            // date/time text by a pattern (the configured German formats)
    Paare,             // the own export: every curve has its own X and Y column
};

struct TTextOptionen {
    std::optional<TTextKodierung> Kodierung;
    std::optional<char> Trenner;   // ',', ';', '\t' or ' ' (runs of blanks)
    std::optional<char> Dezimal;   // '.' or ','
    std::optional<char> Tausender; // 0 for none
    std::optional<bool> Kopfzeile;
    std::optional<QByteArray> Kommentar; // prefix of comment lines; empty for none
    // Columns count from 0; -1 for none. A separate date column goes with a time column.
    std::optional<int> ZeitSpalte;
    std::optional<int> DatumSpalte;
    std::optional<TZeitForm> ZeitForm;
    QString ZeitMuster;               // for TZeitForm::Muster
    QList<int> Spalten;               // the value columns to take; empty for every numeric one
    QStringList SpaltenNamen;         // the same by header name (taken when Spalten is empty)
    bool FehlerUeberspringen = false; // rows that do not read are counted, not fatal
    // The configured date/time formats tried for text time columns, longest first.
    QStringList DatumMuster = {QStringLiteral("dd.MM.yyyy HH:mm:ss.zzz"),
                               QStringLiteral("dd.MM.yyyy HH:mm:ss"),
                               QStringLiteral("dd.MM.yyyy HH:mm"),
                               QStringLiteral("dd.MM.yyyy"),
                               QStringLiteral("dd.MM.yy HH:mm:ss"),
                               QStringLiteral("dd.MM.yy HH:mm"),
                               QStringLiteral("dd.MM.yy")};
    double Jetzt = 0; // the current date for two-digit years; 0: the program's clock

    bool operator==(const TTextOptionen&) const = default;
};

// One column of the table as it will be read.
struct TTextSpalte {
    QString Name;        // from the header without its unit, or "Spalte N"
    QString Einheit;     // from "Name [unit]" or "Name (unit)"
    bool Zahlen = false; // its cells read as numbers (or are empty)
};

struct TTextFormat {
    TTextKodierung Kodierung = TTextKodierung::Utf8;
    qsizetype Bom = 0; // bytes of a byte order mark at the start
    char Trenner = ',';
    char Dezimal = '.';
    char Tausender = 0;
    bool Kopfzeile = false;
    QByteArray Kommentar = "#";
    qsizetype Vorspann = 0; // lines before the table (a logger's preamble) that are skipped
    int ZeitSpalte = -1;
    int DatumSpalte = -1;
    TZeitForm ZeitForm = TZeitForm::Zeilennummer;
    QString ZeitMuster;
    // Found, not chosen: the other patterns a cell may be in when it is not in ZeitMuster.
    QStringList WeitereMuster;
    QString DatumMuster;        // pattern of a separate date column ("" for ISO dates)
    QList<TTextSpalte> Tabelle; // every column of the table
    QList<int> Spalten;         // the value columns read as curves, in order
    bool FehlerUeberspringen = false;
    double Jetzt = 0;
    bool PaareTage = false; // the own export's X values are day numbers
    QString Fehler;         // a choice that does not fit the table (a column that is not there)

    // Whether X is a date and time (the graph then gets a date/time axis).
    bool DatumZeitAchse() const;
};

// Decides the format from the beginning of a file (`probe`, whole lines, a few ten
// kilobytes), taking every choice the options make. The result is complete even for a file
// that will not read: the reader then says where.
TTextFormat TextFormatErkennen(QByteArrayView probe, const TTextOptionen& optionen);

// The words of the command line and of the remembered choices: "," ";" "tab" "space";
// "." ","; the time forms "index", "number", "days", "unix", "unix-ms", "iso", or a pattern
// such as "dd.MM.yyyy HH:mm:ss". nullopt for a word that is none of them.
std::optional<char> TrennerAusText(const QString& text);
QString TrennerText(char trenner);
std::optional<TZeitForm> ZeitFormAusText(const QString& text, QString& muster);
QString ZeitFormText(TZeitForm form, const QString& muster);

// The remembered choices of one file pattern as one line of the user configuration, and
// back; unknown or damaged parts are left out.
QString OptionenText(const TTextOptionen& o);
TTextOptionen OptionenAusText(const QString& text);

struct TAppConst;
// The configured date and time formats first (date and time, long and short), then the
// built-in German ones, as the patterns a text time column is tried with.
QStringList KonfigurierteDatumMuster(const TAppConst& konfiguration);
