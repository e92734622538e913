#pragma once

#include "graph/TextFormat.h"
#include "measurement/TMesswerte.h"
#include "shell/TErgebnis.h"

#include <QList>
#include <QString>
#include <functional>

// Reads a CSV or text table into curves: bytes in, curves or the place where the table stops
// reading out. Every value column becomes one curve over the time column (all of them
// share one X row); an empty cell is a gap (NaN), never a zero. The own export's pairs of
// columns give each curve its own X. The import dialog, the open flows and orvan-cli call
// these.

struct TTextKurve {
    QString Name;
    QString Einheit;
    TMesswerte Werte;
};

struct TTextDaten {
    TTextFormat Format;
    QList<TTextKurve> Kurven;
    qint64 Zeilen = 0;        // table rows taken
    qint64 Uebersprungen = 0; // rows that did not read and were skipped on request
    // Where the first row that did not read is (line and column from 1, 0 when none), and
    // what was expected there.
    qint64 FehlerZeile = 0;
    int FehlerSpalte = 0;
    QString Erwartet;
    bool Abgebrochen = false;
};

// Called about every few megabytes with the bytes done and the whole; false cancels.
using TTextFortschritt = std::function<bool(qint64 erledigt, qint64 gesamt)>;

// The beginning of a file the format is found from (whole lines).
constexpr qint64 kTextProbeBytes = 64 * 1024;

// The whole table in memory: the format is found from its beginning with `optionen`.
TErgebnis TextLesen(QByteArrayView bytes, const TTextOptionen& optionen, TTextDaten& daten);
// The same with a format decided before (the import dialog's).
TErgebnis TextLesen(QByteArrayView bytes, const TTextFormat& format, TTextDaten& daten);

// A file, read in blocks of a few megabytes. On failure `daten` holds no curve and the
// message names the file, the line and the column; a cancel says so (Abgebrochen).
TErgebnis TextDateiLesen(const QString& datei, const TTextOptionen& optionen, TTextDaten& daten,
                         const TTextFortschritt& fortschritt = {});
TErgebnis TextDateiLesen(const QString& datei, const TTextFormat& format, TTextDaten& daten,
                         const TTextFortschritt& fortschritt = {});

// The first `bytes` of a file cut after its last whole line; empty with `fehler` set when
// the file cannot be read.
QByteArray TextDateiAnfang(const QString& datei, QString& fehler, qint64 bytes = kTextProbeBytes);

// Whether the name ends in one of the extensions the CSV and text import opens
// (.csv, .txt, .tsv, .dat, in any case).
bool IstTextTabelle(const QString& datei);
