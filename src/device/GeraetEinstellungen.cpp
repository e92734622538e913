/*
 * Links the configuration dialog's services in `TMainCfgDienste` to the selected device `aktuell`
 * and the environment. The lambdas hold references to `app`, `umgebung` and `aktuell`, so these
 * must outlive every use of `d`.
 */
#include "device/GeraetEinstellungen.h"

#include "catalogue/GeraeteKatalog.h"
#include "device/GeraetBefehl.h"
#include "device/TGeraetUmgebung.h"
#include "shell/TShellKontext.h"

TGeraeteWerte GeraeteWerte(const TGeraet& g) {
    // Copies eight fields of the device into the values the dialog sees.
    return TGeraeteWerte{g.Name,     g.VarekSNr,  g.Baud,      g.Parity,
                         g.StopBits, g.DatenBits, g.AutoStart, g.AutoAus};
}

void GeraetDiensteSetzen(TShellKontext& app, TGeraetUmgebung& umgebung, TGeraet& aktuell,
                         TMainCfgDienste& d) {
    d.GeraetWerte = [&aktuell] { return GeraeteWerte(aktuell); };
    // Loads the named device into `aktuell` and gives its values; nullopt when loading fails.
    d.GeraetLesen = [&app, &aktuell](const QString& name) -> std::optional<TGeraeteWerte> {
        if (!GeraetLesen(app, name, aktuell)) {
            return std::nullopt;
        }
        return GeraeteWerte(aktuell);
    };
    // In memory only: the catalogue is never written.
    d.GeraetWerteSetzen = [&aktuell](const TGeraeteWerte& w) {
        // Name and VarekSNr are not taken over; only the line settings and the two Auto flags
        // change.
        TGeraet& g = aktuell;
        g.Baud = w.Baud;
        g.Parity = w.Parity;
        g.StopBits = w.StopBits;
        g.DatenBits = w.DatenBits;
        g.AutoStart = w.AutoStart;
        g.AutoAus = w.AutoAus;
    };
    d.OnlineSetzen = [&umgebung](bool online) { umgebung.OnlineSetzen(online); };
    // The run reports its own failures (no answer: message 17).
    d.UhrLesen = [&app, &umgebung, &aktuell](QString& parameter) {
        // The run gets its own copy, since the status command may write into `aktuell` while it
        // runs. Without the display, the clock reply is written back into `parameter`.
        const TGeraet geraet = aktuell;
        return GeraetBefehl(app, umgebung, aktuell, geraet.UhrLesenBefehl, parameter, geraet, false,
                            true);
    };
    d.UhrSetzen = [&app, &umgebung, &aktuell](QString& parameter) {
        const TGeraet geraet = aktuell;
        return GeraetBefehl(app, umgebung, aktuell, geraet.UhrSetzenBefehl, parameter, geraet,
                            false, true);
    };
}
