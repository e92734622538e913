#pragma once

#include <QString>

// The end of every program that writes to standard output or standard error (orvan-cli and
// each of its commands, orvan-render, orvan-sim, orvan's --help, --version and start-up
// check): what was written must have arrived. Output sent into a full disk or /dev/full
// fails only at the flush or the close, long after the write "succeeded"; a script that
// takes the exit status must not see 0 for a half-written file.
namespace Standardausgabe {

// The exit status for "error while writing" (the vocabulary of orvan-cli).
constexpr int kSchreibfehler = 3;

// Flushes and closes standard output, flushes standard error, and returns `ergebnis` when
// both took everything. Otherwise the program failed to write: a failure of standard output
// is said on standard error ("error: writing to standard output failed: REASON"), and the
// result is `ergebnis` when that already says failure, else kSchreibfehler. When standard
// error itself fails, nothing can be said, but the result is non-zero all the same. Call
// it once, as the program's last act; later calls return `ergebnis` unchanged.
int Abschliessen(int ergebnis);

// Empties standard output now (before a line on standard error, so that both keep their
// order). A failure, here or reported by the caller with `fehlernummer` (the errno of a
// failed fwrite), is remembered with its reason for Abschliessen: once a failed block is
// dropped, a later flush has nothing left to fail on and could no longer say why.
void Leeren();
void FehlerMerken(int fehlernummer);

// True when nothing written to standard output so far has failed (for a program that must
// stop as soon as its output is lost, as orvan-sim when nobody can read its link).
bool AusgabeOk();

} // namespace Standardausgabe
