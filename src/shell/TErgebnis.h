#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>

// The outcome of anything that can fail: reading and writing files, the catalogue, exports,
// the measurement import, the device link, checks of what the user typed. On failure
// `Meldung` says in plain words what went wrong (with the file name where a file was
// involved) and `Position`, where there is one, where it was found: the byte offset in a
// file, or the character index in a text. `Nummer` is the numbered message (Meldungen.h)
// that tells the user, where the failure has one. A function either shows its failure or
// returns it to be shown; one that must show it itself (the catalogue, a device run) says so
// in `Gezeigt`, and its callers show nothing more.
struct [[nodiscard]] TErgebnis {
    bool Ok = true;
    QString Meldung;
    qint64 Position = -1;
    int Nummer = 0;
    bool Gezeigt = false;

    explicit operator bool() const { return Ok; }

    static TErgebnis Fehler(const QString& meldung, qint64 position = -1) {
        return {false, meldung, position};
    }
    static TErgebnis FehlerNummer(int nummer, const QString& meldung) {
        return {false, meldung, -1, nummer};
    }
    // A failure the user has been shown already: message `nummer` with `meldung`.
    static TErgebnis FehlerGezeigt(int nummer, const QString& meldung) {
        return {false, meldung, -1, nummer, true};
    }
};

// The same outcome with the value on success: `Wert` holds it (and is default-constructed
// on failure). Built from a value (success) or from a failed TErgebnis.
template <typename T> struct [[nodiscard]] TErgebnisWert : TErgebnis {
    T Wert{};

    TErgebnisWert() = default;
    TErgebnisWert(T wert) : Wert(std::move(wert)) {}
    TErgebnisWert(TErgebnis fehler) : TErgebnis(std::move(fehler)) {}

    const T& operator*() const { return Wert; }
    T& operator*() { return Wert; }
    const T* operator->() const { return &Wert; }
};
