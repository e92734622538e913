#pragma once

#include "catalogue/TGeraet.h"
#include "device/TGeraetUmgebung.h"
#include "shell/TShellKontext.h"
#include "shell/TSkriptBenutzer.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// What a device run needs of the program-wide records: the shell's, the selected device type,
// and where runs get their port and progress display.
struct TGeraeteKontext : TShellKontext {
    using TShellKontext::TShellKontext;
    TGeraet AktuellesGeraet;
    TGeraetUmgebung Geraete;
};

// A program directory for one device test: Config/Geraete.cfg with the instrument types
// TypA and TypB (commands R01, U01, U02, M01, Z01, I01, A01, D01, T01, L01), Daten/, and an
// device context on it with TypA selected and a scripted user.
class TTestHeim {
public:
    explicit TTestHeim(int wartezeitMs = 1000);

    QString Heim() const { return FVerzeichnis.path(); }
    QString DatenPfad() const { return FVerzeichnis.path() + QStringLiteral("/Daten/"); }
    QString Pfad(const QString& name) const { return FVerzeichnis.filePath(name); }
    void Schreiben(const QString& pfad, const QByteArray& daten) const;
    QByteArray Lesen(const QString& pfad) const;

    // A measurement file of TypA (one ANA channel, 12 bits) of about `bytes` bytes.
    QByteArray Messdatei(int bytes) const;
    // Both files read as measurements and hold the same series (gtest checks).
    void GleicheMessung(const QString& a, const QString& b);

    TSkriptBenutzer Benutzer;
    TGeraeteKontext App{Benutzer};

private:
    QTemporaryDir FVerzeichnis;
};
