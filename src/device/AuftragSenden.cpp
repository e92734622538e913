#include "device/AuftragSenden.h"

#include "device/GeraetBefehl.h"
#include "measurement/Auftrag.h"
#include "shell/Textkodierung.h"
#include "shell/Uhr.h"

TErgebnisWert<TSendung> AuftragSenden(TShellKontext& app, TGeraetUmgebung& umgebung,
                                      TGeraet& aktuell, TMessDatei& datei) {
    const TErgebnisWert<QByteArray> nutzlast = AuftragErzeugen(datei, Uhr::Jetzt());
    if (!nutzlast) {
        return TErgebnis(nutzlast);
    }
    TSendung e;
    e.Parameter = Textkodierung::AusWindows1252(nutzlast.Wert);
    // The run works on its own copy of the device; the record may change under it no more.
    const TGeraet geraet = datei;
    TLaufBericht bericht;
    e.Gesendet = GeraetBefehl(app, umgebung, aktuell, geraet.AuftragSendenBefehl, e.Parameter,
                              geraet, true, true, &bericht);
    e.Teil = bericht.Teil;
    return e;
}
