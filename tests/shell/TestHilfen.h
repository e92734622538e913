#pragma once

#include "shell/TShellKontext.h"
#include "shell/TSkriptBenutzer.h"

#include <QFile>
#include <QTemporaryDir>

// A program directory of its own for each test, with a scripted user and a context: the
// shell's records here, the whole application context for the tests of the start-up
// (app/AppTestHilfen.h).
template <typename TKontext>
struct TTestHeimVon {
    QTemporaryDir Verzeichnis;
    TSkriptBenutzer Benutzer;
    TKontext App{Benutzer};

    QString Pfad(const QString& relativ = QString()) const {
        return Verzeichnis.path() + u'/' + relativ;
    }
};
using TTestProgramm = TTestHeimVon<TShellKontext>;

inline void DateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write(inhalt);
    }
}

inline QByteArray DateiLesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}
