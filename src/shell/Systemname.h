#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names as the system gives them. Qt takes every name for UTF-8 text, so a name whose
// bytes are not UTF-8 (a file from an old Latin-1 system, say "Messung_\xe4.ome") turns into
// replacement characters on the way in and no longer names its file. Such a name, when the
// file exists, is taken as it is: the program opens it through a stand-in, a symbolic link
// in a private directory of this run whose own name is the readable part (the bytes that are
// not UTF-8 shown as U+FFFD) and whose target is the original bytes. The stand-in keeps the
// extension, so the file's kind is found as for any other name; the directory goes when the
// program ends. A stand-in is only read: saving to it is refused (TSpeicherDatei), as the
// file behind it could not be replaced under its real name.
namespace Systemname {

// The program argument `bytes` as a name the program can open: its text when it is UTF-8,
// else the stand-in when the file exists, else the text with replacement characters (which
// names no file, so the usual "does not exist" follows).
QString Argument(const QByteArray& bytes);
// Arguments `ab` ... argc - 1, each as Argument().
QStringList Argumente(int argc, char** argv, int ab = 1);

// True when `pfad` is a stand-in made by Argument().
bool IstErsatz(const QString& pfad);

} // namespace Systemname
