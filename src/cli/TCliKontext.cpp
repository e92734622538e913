/*
 * Keeps the registry of CLI commands, which each TCliBefehl instance joins from its constructor.
 * It also holds the UTF-8 line writers for standard output and standard error, and the shortest
 * round-trip number formatting.
 */
#include "cli/TCliKontext.h"

#include "shell/Standardausgabe.h"

#include <cerrno>
#include <charconv>
#include <cstdio>

namespace {
// A function-local static is built on first use, so it exists before any other file's static
// command registers itself.
QList<const TCliBefehl*>& Verzeichnis() {
    static QList<const TCliBefehl*> befehle;
    return befehle;
}
} // namespace

TCliBefehl::TCliBefehl(const char* name, const char* aufruf, TFunktion funktion,
                       const char* beschreibung)
    : Name(name), Aufruf(aufruf), Funktion(funktion), Beschreibung(beschreibung) {
    Verzeichnis().append(this);
}

const QList<const TCliBefehl*>& TCliBefehl::Alle() {
    return Verzeichnis();
}

void Ausgabe(const QString& zeile) {
    const QByteArray bytes = zeile.toUtf8() + '\n';
    errno = 0;
    // A failed write does not stop the caller; the error is only recorded.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())) {
        Standardausgabe::FehlerMerken(errno);
    }
}

void Fehlerausgabe(const QString& zeile) {
    // Standard output is emptied before the error line is written to standard error.
    Standardausgabe::Leeren();
    const QByteArray bytes = zeile.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

QString ZahlText(double wert) {
    char puffer[64];
    // Without a format, to_chars writes the shortest text that reads back to the same double (0.1
    // gives "0.1"); 64 chars hold any double.
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return QString::fromLatin1(puffer, ergebnis.ptr - puffer);
}
