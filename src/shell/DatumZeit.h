#pragma once

#include "shell/TErgebnis.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

// Dates and times as TDateTime: a double counting days since 1899-12-30, the fraction being
// the time of day. Format patterns follow the old runtime: letters without regard to case,
// d dd ddd dddd day, m mm mmm mmmm month (minutes directly after an hour letter), yy yyyy year,
// h hh hour, n nn minutes, s ss seconds, z zzz milliseconds, "/" and ":" the date and time
// separators ("." and ":"), text in single or double quotes literal.
namespace DatumZeit {

struct TTeile {
    int Jahr = 1899;
    int Monat = 12;
    int Tag = 30;
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    int Millisekunde = 0;
};

// nullopt for an impossible date or time.
std::optional<double> Kodieren(const TTeile& teile);
TTeile Zerlegen(double wert);

double AusQDateTime(const QDateTime& zeit);
QDateTime NachQDateTime(double wert);

QString Formatieren(const QString& muster, double wert);
// Reads `text` by `muster`; a two-digit year lies in the century of `jetzt`. Fails, at the
// character where the text stops matching, or for a date that does not exist.
TErgebnisWert<double> Lesen(const QString& text, const QString& muster, double jetzt);

// ISO 8601 as loggers and scripts write it: yyyy-MM-dd, optionally followed by "T" or one
// blank and HH:mm[:ss[.fraction]], optionally followed by "Z" or an offset +HH:mm, +HHmm or
// +HH. `versatz` (when given) receives the offset in minutes, or nullopt when the text names
// no zone. The value is the time as written, the offset not applied.
std::optional<double> IsoLesen(QByteArrayView text, std::optional<int>* versatz = nullptr);
// A time of day alone, HH:mm[:ss[.fraction]], as the fraction of a day.
std::optional<double> UhrzeitLesen(QByteArrayView text);

// A count of milliseconds since 1970-01-01 (a Unix time, or one already moved into a zone)
// as days since 1899-12-30, and the reverse (nullopt beyond the calendar's years).
double AusUnixMillisekunden(qint64 ms);
std::optional<qint64> UnixMillisekunden(double wert);

} // namespace DatumZeit
