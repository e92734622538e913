/*
 * Wraps every instrument command in a TGeraetLauf and allows only one at a time. It also builds on
 * this: a read-out that checks whether a new file really arrived, the message for a failed one,
 * and a result-returning read.
 */
#include "device/GeraetBefehl.h"

#include "device/TGeraetLauf.h"
#include "shell/Meldungen.h"
#include "shell/TShellKontext.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool gLaufAktiv = false;
} // namespace

bool GeraetBefehl(TShellKontext& app, TGeraetUmgebung& umgebung, TGeraet& aktuell,
                  const QString& befehl, QString& parameter, const TGeraet& geraet,
                  bool dialogZeigen, bool autoSchliessen, TLaufBericht* bericht) {
    // A call made while a run is going, for example from events the run lets in, is refused rather
    // than opening the port twice.
    if (gLaufAktiv) {
        return false; // one run at a time: the port is taken
    }
    gLaufAktiv = true;
    bool ok = false;
    {
        // The inner scope destroys the run, which closes its port, before the flag is cleared. The
        // report is copied while the run still exists.
        TGeraetLauf lauf(app, umgebung, aktuell, geraet, dialogZeigen, autoSchliessen);
        ok = lauf.Ausfuehren(befehl, parameter);
        if (bericht) {
            bericht->Teil = lauf.TeilDatei();
            bericht->Abgebrochen = lauf.Abgebrochen();
        }
    }
    gLaufAktiv = false;
    return ok;
}

QString EmpfangsPfad(const TShellKontext& app, const QString& datei) {
    // Only the file name is kept: "/tmp/x/a.dat" lands at DatenPfad/a.dat.
    return QDir(app.AppConst.DatenPfad).filePath(QFileInfo(datei).fileName());
}

TAuslesen GeraetAuslesen(TShellKontext& app, TGeraetUmgebung& umgebung, TGeraet& aktuell,
                         const QString& datei) {
    TAuslesen a;
    QString parameter = datei;
    const QString ziel = EmpfangsPfad(app, datei);
    // This time is invalid when no file was there yet; then existence alone counts below.
    const QDateTime vorher = QFileInfo(ziel).lastModified();
    if (!GeraetBefehl(app, umgebung, aktuell, aktuell.DatenLesenBefehl, parameter, aktuell, true,
                      true, &a.Bericht)) {
        return a;
    }
    // A run that ended without a finished transfer (cancelled before it began) left no new
    // file: the old one must not pass for the read-out.
    const QFileInfo info(ziel);
    if (!info.exists() || (vorher.isValid() && info.lastModified() == vorher)) {
        return a;
    }
    a.Datei = ziel;
    return a;
}

void AuslesenFehlschlagMelden(TShellKontext& app, const TAuslesen& auslesen) {
    // After the user's cancel, no message is shown.
    if (!auslesen.Datei && !auslesen.Bericht.Abgebrochen) {
        app.Nachricht(Meldung::MessdateiLesefehler);
    }
}

TErgebnisWert<QString> GeraetDatenLesen(TShellKontext& app, TGeraetUmgebung& umgebung,
                                        TGeraet& aktuell, const QString& datei) {
    const TAuslesen a = GeraetAuslesen(app, umgebung, aktuell, datei);
    if (!a.Datei) {
        TErgebnis e = TErgebnis::Fehler(QStringLiteral("Das Auslesen hat keine Datei gebracht"));
        // The run has already shown why, so callers should not report it again.
        e.Gezeigt = true;
        return e;
    }
    return *a.Datei;
}
