#pragma once

#include "measurement/TMessDatei.h"
#include "shell/TErgebnis.h"

#include <QString>

class TGeraetUmgebung;
class TShellKontext;

// Sending a job to the instrument, as the job dialog and orvan-cli send-job both do it.
struct TSendung {
    bool Gesendet = false; // the command run finished without a failure (it showed its own)
    QString Parameter;     // the parameter string the run was given
    QString Teil;          // after an interrupted nested read-out: the file keeping what arrived
};

// Builds the job command from `datei` (a start time in the past moves to now, in `datei`
// too) and runs the send-job command of `datei`'s device with the progress display, which
// closes when done. The run's send-job step checks the instrument's status and asks the
// user before the job is transmitted character by character.
// `aktuell` is the selected device type (the status command stores the instrument's state
// in it); `umgebung` gives the port and the progress display. Fails when the job command
// cannot be built: nothing was sent, and the caller tells the user why.
TErgebnisWert<TSendung> AuftragSenden(TShellKontext& app, TGeraetUmgebung& umgebung,
                                      TGeraet& aktuell, TMessDatei& datei);
