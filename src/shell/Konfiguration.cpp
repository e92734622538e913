/*
 * Maps TAppConst to and from the sections Allgemein, Einheiten and Hardware of a TIniDatei.
 * AppConstLesen and AppConstSchreiben do the key-by-key work, and window keys go through two
 * shared tables whose entries point at either an int or a bool member of TAppConst. The public
 * reading and saving functions open a TIniDatei from a directory and a name, read it or write all
 * or part of it, and report failures through app.Nachricht, returning false. The partial writers
 * start from the file as it is on disk, so keys they do not write are saved back unchanged.
 */
#include "shell/Konfiguration.h"
#include "shell/ZuletztGeoeffnet.h"

#include "shell/HilfeSeite.h"

#include "shell/Einheiten.h"
#include "shell/KommaText.h"
#include "shell/Meldungen.h"
#include "shell/TIniDatei.h"
#include "shell/TShellKontext.h"
#include "shell/Zahlen.h"

#include <QDir>

namespace {

const QString kAllgemein = QStringLiteral("Allgemein");
const QString kEinheiten = QStringLiteral("Einheiten");
const QString kHardware = QStringLiteral("Hardware");

// The window keys, shared by the complete write and by FensterPositionSpeichern.
struct TFensterSchluessel {
    // Each entry sets exactly one of Zahl and Schalter; FensterLesen and FensterSchreiben test
    // Zahl and otherwise use Schalter.
    const char* Schluessel;
    int TAppConst::*Zahl;
    bool TAppConst::*Schalter;
};
constexpr TFensterSchluessel kHauptfenster[] = {
    {"Links", &TAppConst::Links, nullptr},         {"Oben", &TAppConst::Oben, nullptr},
    {"Hoehe", &TAppConst::Hoehe, nullptr},         {"Breite", &TAppConst::Breite, nullptr},
    {"Maximiert", nullptr, &TAppConst::Maximiert},
};
constexpr TFensterSchluessel kGraphfenster[] = {
    {"Fenster Links", &TAppConst::FensterLinks, nullptr},
    {"Fenster Oben", &TAppConst::FensterOben, nullptr},
    {"Fenster Hoehe", &TAppConst::FensterHoehe, nullptr},
    {"Fenster Breite", &TAppConst::FensterBreite, nullptr},
    {"Fenster Maximiert", nullptr, &TAppConst::FensterMaximiert},
    {"Fenster Statistik", nullptr, &TAppConst::FensterStatistik},
};

template <size_t N>
void FensterLesen(const TIniDatei& ini, TAppConst& a, const TFensterSchluessel (&liste)[N]) {
    // Defaults come from a fresh TAppConst, not from `a`, so a key missing from the user file
    // resets the field to its built-in value instead of keeping what the program file set.
    const TAppConst vorgaben;
    for (const auto& s : liste) {
        const QString key = QLatin1String(s.Schluessel);
        if (s.Zahl) {
            a.*s.Zahl = ini.LiesGanzzahl(kAllgemein, key, vorgaben.*s.Zahl);
        } else {
            a.*s.Schalter = ini.LiesBool(kAllgemein, key, vorgaben.*s.Schalter);
        }
    }
}

template <size_t N>
void FensterSchreiben(TIniDatei& ini, const TAppConst& a, const TFensterSchluessel (&liste)[N]) {
    for (const auto& s : liste) {
        const QString key = QLatin1String(s.Schluessel);
        if (s.Zahl) {
            ini.SchreibeGanzzahl(kAllgemein, key, a.*s.Zahl);
        } else {
            ini.SchreibeBool(kAllgemein, key, a.*s.Schalter);
        }
    }
}

// Units are merged by exact name: a name already in a.Einheiten, from the defaults or an earlier
// file, keeps its entry, and this file's value for it is ignored.
void EinheitenLesen(const TIniDatei& ini, TAppConst& a) {
    for (const QString& name : ini.Schluessel(kEinheiten)) {
        const bool bekannt = std::any_of(a.Einheiten.cbegin(), a.Einheiten.cend(),
                                         [&](const TEinheiten& e) { return e.Name == name; });
        if (bekannt) {
            continue;
        }
        // A damaged entry is kept with defaults for what cannot be read, so that the next
        // complete write does not silently drop the user's unit.
        const QStringList felder = KommaTextZerlegen(ini.LiesText(kEinheiten, name, QString()));
        TEinheiten e;
        e.Name = name;
        // The fields are symbol, factor, offset and reference, in that order; a missing field
        // reads as empty through value(), so an entry with two fields gets offset 0 and an empty
        // reference.
        e.Zeichen = felder.value(0);
        e.Faktor = Zahlen::GleitzahlLesen(felder.value(1)).value_or(1.0);
        e.Offset = Zahlen::GleitzahlLesen(felder.value(2)).value_or(0.0);
        e.Bezug = felder.value(3);
        a.Einheiten.append(e);
    }
}

// On failure, the native path and the reason are shown on two lines joined by a carriage return.
bool Speichern(TShellKontext& app, const TIniDatei& ini) {
    const TErgebnis e = ini.Speichern();
    if (e) {
        return true;
    }
    // The reason goes with the name: a full disk needs another remedy than a missing right.
    app.Nachricht(Meldung::DateiNichtAnlegbar,
                  QDir::toNativeSeparators(ini.Pfad()) + QChar(13) + e.Meldung);
    return false;
}

void LesefehlerMelden(TShellKontext& app, const TIniDatei& ini) {
    if (!ini.Lesefehler().isEmpty()) {
        app.Nachricht(Meldung::Allgemein, ini.Pfad() + QStringLiteral(": ") + ini.Lesefehler());
    }
}

} // namespace

void AppConstLesen(const TIniDatei& ini, TAppConst& a) {
    const TAppConst v; // fixed defaults
    auto text = [&](const char* key, const QString& vorgabe) {
        return ini.LiesText(kAllgemein, QLatin1String(key), vorgabe);
    };
    // The three paths default to the current value in `a`, not to v, so a path the user file lacks
    // keeps what the program file read before set; every other key falls back to the built-in
    // default.
    a.DatenPfad = text("Daten-Pfad", a.DatenPfad);
    a.HilfePfad = text("Hilfe-Pfad", a.HilfePfad);
    a.KonfigurationsPfad = text("Konfigurations-Pfad", a.KonfigurationsPfad);
    a.FirmenName = text("Firmen-Name", v.FirmenName);
    a.Abteilung = text("Abteilung", v.Abteilung);
    a.Benutzer = text("Benutzer", v.Benutzer);
    a.LogFile = ini.LiesBool(kAllgemein, QStringLiteral("LogFile"), v.LogFile);
    a.AlteFileDialoge =
        ini.LiesBool(kAllgemein, QStringLiteral("Alte File-Dialoge"), v.AlteFileDialoge);
    FensterLesen(ini, a, kHauptfenster);
    FensterLesen(ini, a, kGraphfenster);
    a.ZeitformatKurz = text("Zeitformat kurz", v.ZeitformatKurz);
    a.ZeitformatLang = text("Zeitformat lang", v.ZeitformatLang);
    a.DatumsformatKurz = text("Datumsformat kurz", v.DatumsformatKurz);
    a.DatumsformatLang = text("Datumsformat lang", v.DatumsformatLang);
    a.ZeitDatumsformat = text("Zeit/Datumsformat", v.ZeitDatumsformat);
    a.Dezimaltrenner = text("Dezimaltrenner", v.Dezimaltrenner);
    a.Sprache = text("Sprache", v.Sprache);
    // This value is derived, not stored: it is recomputed from AlteFileDialoge on each read and
    // never written.
    a.DialogOptionen = ofHideReadOnly | (a.AlteFileDialoge ? ofOldStyleDialog : 0);

    a.SeriellePortNr =
        ini.LiesGanzzahl(kHardware, QStringLiteral("Serielle Port-Nr."), v.SeriellePortNr);
    a.Geraet = ini.LiesText(kHardware, QStringLiteral("Geraet"), v.Geraet);
    // Only keys accepted by PortNummer fill PortGeraete. An entry that is empty after trimming is
    // stored too, and PortGeraet then treats it as absent.
    for (const QString& key : ini.Schluessel(kHardware)) {
        if (const auto nr = PortNummer(key)) {
            a.PortGeraete[*nr] = ini.LiesText(kHardware, key, QString()).trimmed();
        }
    }

    EinheitenLesen(ini, a);
    // Only the user file has the list; the program file read before it leaves it alone.
    if (ZuletztGeoeffnet::Vorhanden(ini)) {
        a.ZuletztGeoeffnet = ZuletztGeoeffnet::Lesen(ini);
    }
}

void AppConstLesen(const QString& verzeichnis, const QString& datei, TAppConst& ziel) {
    AppConstLesen(TIniDatei(verzeichnis + datei), ziel);
}

void AppConstSchreiben(TIniDatei& ini, const TAppConst& a) {
    auto text = [&](const char* key, const QString& wert) {
        ini.SchreibeText(kAllgemein, QLatin1String(key), wert);
    };
    text("Daten-Pfad", a.DatenPfad);
    text("Hilfe-Pfad", a.HilfePfad);
    text("Konfigurations-Pfad", a.KonfigurationsPfad);
    text("Firmen-Name", a.FirmenName);
    text("Abteilung", a.Abteilung);
    text("Benutzer", a.Benutzer);
    ini.SchreibeBool(kAllgemein, QStringLiteral("LogFile"), a.LogFile);
    ini.SchreibeBool(kAllgemein, QStringLiteral("Alte File-Dialoge"), a.AlteFileDialoge);
    FensterSchreiben(ini, a, kHauptfenster);
    FensterSchreiben(ini, a, kGraphfenster);
    text("Zeitformat kurz", a.ZeitformatKurz);
    text("Zeitformat lang", a.ZeitformatLang);
    text("Datumsformat kurz", a.DatumsformatKurz);
    text("Datumsformat lang", a.DatumsformatLang);
    text("Zeit/Datumsformat", a.ZeitDatumsformat);
    text("Dezimaltrenner", a.Dezimaltrenner);
    text("Sprache", a.Sprache);
    // The list is written when there is one, or when the file already has one, so emptying the
    // list replaces the stored list; a file that never had a list gets none.
    if (!a.ZuletztGeoeffnet.isEmpty() || ZuletztGeoeffnet::Vorhanden(ini)) {
        ZuletztGeoeffnet::Schreiben(ini, a.ZuletztGeoeffnet);
    }

    // The whole section is cleared first, so a unit removed from a.Einheiten also disappears from
    // the file. Unit names are the keys.
    ini.AbschnittLoeschen(kEinheiten);
    for (const TEinheiten& e : a.Einheiten) {
        ini.SchreibeText(kEinheiten, e.Name, EinheitWertText(e));
    }

    ini.SchreibeGanzzahl(kHardware, QStringLiteral("Serielle Port-Nr."), a.SeriellePortNr);
    ini.SchreibeText(kHardware, QStringLiteral("Geraet"), a.Geraet);
    // Every "ComN" key stands for an entry of the list: one that was removed goes.
    for (const QString& key : ini.Schluessel(kHardware)) {
        // A key whose number has an empty or absent entry is deleted; a key that PortNummer
        // refuses, such as "Com01", is left as it is.
        if (const auto nr = PortNummer(key); nr && a.PortGeraete.value(*nr).isEmpty()) {
            ini.SchluesselLoeschen(kHardware, key);
        }
    }
    // Entries left empty are skipped here because the loop above has already removed their keys.
    for (auto it = a.PortGeraete.cbegin(); it != a.PortGeraete.cend(); ++it) {
        if (!it.value().isEmpty()) {
            ini.SchreibeText(kHardware, PortSchluessel(it.key()), it.value());
        }
    }
}

QString PortSchluessel(int nr) {
    return QStringLiteral("Com%1").arg(nr);
}

// Accepts "Com" in any case, followed by a positive number in plain digits: "COM2" gives 2, while
// "Com", "Com0", "Com02" and "Com+2" give nothing, because the digits must equal the number
// written back.
std::optional<int> PortNummer(const QString& schluessel) {
    if (schluessel.size() < 4 ||
        !schluessel.startsWith(QStringLiteral("Com"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    bool ok = false;
    const int nr = schluessel.mid(3).toInt(&ok);
    return ok && nr > 0 && schluessel.mid(3) == QString::number(nr) ? std::optional<int>(nr)
                                                                    : std::nullopt;
}

QString PortGeraet(const TAppConst& a, int nr) {
    const QString eingetragen = a.PortGeraete.value(nr);
    // Port 3 maps to /dev/ttyS2; port 1, and any number of 0 or below through the max, map to
    // /dev/ttyS0.
    return !eingetragen.isEmpty() ? eingetragen
                                  : QStringLiteral("/dev/ttyS%1").arg(std::max(nr - 1, 0));
}

TIniDatei KonfigurationLesen(TShellKontext& app, const QString& verzeichnis, const QString& datei) {
    TIniDatei ini(verzeichnis + datei);
    // A read failure is only reported; the read goes on, and the lookups fall back to their
    // defaults.
    LesefehlerMelden(app, ini);
    AppConstLesen(ini, app.AppConst);
    // This must follow AppConstLesen, since it uses the help path and the language just read.
    app.HilfeDatei = HilfeSeite::Datei(app.AppConst.HilfePfad, app.AppConst.Sprache);
    return ini;
}

bool KonfigVerzeichnisAnlegen(TShellKontext& app, const QString& verzeichnis) {
    // mkpath also succeeds when the directory already exists, so only a directory that cannot be
    // made fails here.
    if (!QDir().mkpath(verzeichnis)) {
        app.Nachricht(Meldung::KonfigurationNichtAnlegbar, verzeichnis);
        return false;
    }
    return true;
}

bool KonfigDateiSpeichern(TShellKontext& app, const TIniDatei& ini) {
    return Speichern(app, ini);
}

bool KonfigurationSchreiben(TShellKontext& app, const QString& verzeichnis, const QString& datei) {
    // When the directory cannot be made, the function stops before touching the file, so only that
    // message appears.
    if (!KonfigVerzeichnisAnlegen(app, verzeichnis)) {
        return false;
    }
    // The file is loaded first, so sections that AppConstSchreiben does not write survive the
    // save.
    TIniDatei ini(verzeichnis + datei);
    AppConstSchreiben(ini, app.AppConst);
    return Speichern(app, ini);
}

bool KonfigPfadSpeichern(TShellKontext& app) {
    const TAppConst& a = app.AppConst;
    // Writes into the program file under PrgKonfigPfad, not into the user directory, and makes no
    // directory first.
    TIniDatei ini(a.PrgKonfigPfad + a.PrgKonfigDatei);
    ini.SchreibeText(kAllgemein, QStringLiteral("Konfigurations-Pfad"), a.KonfigurationsPfad);
    return Speichern(app, ini);
}

bool FensterPositionSpeichern(TShellKontext& app) {
    const TAppConst& a = app.AppConst;
    // Unlike ZuletztGeoeffnetSpeichern, this makes no directory first; if the user directory is
    // missing, Speichern reports the failed save.
    TIniDatei ini(a.KonfigurationsPfad + a.UserKonfigDatei);
    FensterSchreiben(ini, a, kHauptfenster);
    FensterSchreiben(ini, a, kGraphfenster);
    ini.SchreibeText(kAllgemein, QStringLiteral("Sprache"), a.Sprache);
    return Speichern(app, ini);
}

bool ZuletztGeoeffnetSpeichern(TShellKontext& app) {
    const TAppConst& a = app.AppConst;
    if (!KonfigVerzeichnisAnlegen(app, a.KonfigurationsPfad)) {
        return false;
    }
    TIniDatei ini(a.KonfigurationsPfad + a.UserKonfigDatei);
    ZuletztGeoeffnet::Schreiben(ini, a.ZuletztGeoeffnet);
    // KonfigDateiSpeichern is the same Speichern call, so a failure gives the same message as the
    // other writers.
    return KonfigDateiSpeichern(app, ini);
}
