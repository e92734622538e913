#pragma once

#include "shell/TErgebnis.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// How much memory the program may still take: what the system reports as available
// (MemAvailable), and no more than the process's own address-space limit leaves. Readers
// check every reservation that a file's size makes possible against it, so that a file too
// large for the machine gets a message instead of ending the program.
namespace Arbeitsspeicher {

// Bytes that may still be allocated; a very large number where the system does not say.
qint64 Verfuegbar();

// Fails when `bytes` more do not fit, with the message that says how much `wofuer` would
// need and how much there is.
TErgebnis Pruefen(qint64 bytes, const QString& wofuer);

// The message for an allocation that failed all the same.
QString ErschoepftText();

// Makes `liste` hold `n` value-initialised elements in a block of exactly that size, or
// throws std::bad_alloc. Growing a Qt container rounds a large block up to the next power
// of two (up to twice the memory the pre-checks budget), and one made at its size in a
// single step does not throw when the block is refused: it holds none, and filling it ends
// the program.
template <typename T> void Anlegen(QList<T>& liste, qsizetype n) {
    liste.reserve(n); // exact; on refusal the list stays without a block
    liste.resize(n);  // within the block; without one it asks again, and throws on refusal
}

// Asks the system to back the block at `anfang` of `bytes` bytes with large pages before it
// is first written. Filling a block of many megabytes otherwise costs a page fault for every
// 4 KB, which on this class of machine takes longer than reading the data. Only a hint:
// where the system has no large pages nothing changes.
void GrosseSeitenAnraten(void* anfang, qint64 bytes);

} // namespace Arbeitsspeicher
