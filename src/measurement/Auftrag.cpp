/*
 * Turns a job record into the byte sequence of the send-job command and computes the figures the
 * job dialog shows. AuftragErzeugen walks AuftragSendFlags in position order: first the header
 * fields, then the block of positions 11 to 17 once per channel. Every step runs only while the
 * result is still ok. Berechnungen derives memory use, share, series count and duration. Each
 * failure there keeps the figures computed before it.
 */
#include "measurement/Auftrag.h"

#include "measurement/ByteFolge.h"
#include "measurement/Wertbreite.h"
#include "measurement/Zeitstempel.h"
#include "shell/TSprachTexte.h"

#include <cmath>

namespace {

// Positions of AuftragSendFlags.
enum : int {
    fMarke = 0,
    fAuftragName = 1,
    // Positions 2 to 6 hold Firma to Nummer, reached as fAuftragName + k in the order of `texte`.
    fKanalAnzahl = 7,
    fAbstandZeitstempel = 8,
    fMessTakte = 9,
    fStart = 10,
    fAktiv = 11,
    fKanal = 12,
    fMesskonstante = 13,
    fNullwert = 14,
    fAbstand = 15,
    fName = 16,
    fEinheit = 17,
};

} // namespace

TErgebnisWert<QByteArray> AuftragErzeugen(TMessDatei& d, double jetzt) {
    using namespace ByteFolge;
    TErgebnisWert<QByteArray> e;
    const QVector<bool>& f = d.AuftragSendFlags;
    // A missing position turns `e` into a failure and returns false. The field is then skipped,
    // and every later step stops because `e` tests false.
    auto flag = [&](int k) {
        if (k >= f.size()) {
            e = TErgebnis::Fehler(
                QStringLiteral("AuftragSendFlags hat nur %1 Einträge, Eintrag %2 fehlt")
                    .arg(f.size())
                    .arg(k));
            return false;
        }
        return f[k];
    };
    // The helper appends to e.Wert and reports false for a text too long to encode; `feld` only
    // names the field in the message.
    auto text = [&](const QString& t, const char* feld) {
        if (!Text(e.Wert, t)) {
            e = TErgebnis::Fehler(QStringLiteral("Der Text \"%1\" ist länger als 65535 Zeichen")
                                      .arg(QLatin1String(feld)));
        }
    };
    QByteArray& b = e.Wert;
    TAuftrag& a = d.Auftrag;
    const std::pair<const char*, const QString*> texte[] = {
        {"AuftragName", &a.AuftragName}, {"Firma", &a.Firma},         {"Abteilung", &a.Abteilung},
        {"Bearbeiter", &a.Bearbeiter},   {"Kommentar", &a.Kommentar}, {"Nummer", &a.Nummer}};

    if (flag(fMarke)) {
        b.append(4, char(0xFF));
    }
    for (int k = 0; k < 6 && e; ++k) {
        if (flag(fAuftragName + k)) {
            text(*texte[k].second, texte[k].first);
        }
    }
    if (e && flag(fKanalAnzahl)) {
        Zahl<quint8>(b, d.KanalAnzahl);
    }
    if (e && flag(fAbstandZeitstempel)) {
        Zahl<quint32>(b, a.AbstandZeitstempel);
    }
    if (e && flag(fMessTakte)) {
        Zahl<quint32>(b, a.MessTakte);
    }
    if (e && flag(fStart)) {
        // The start is only ever moved forward, and the record itself keeps the new time.
        if (jetzt > a.Start) {
            a.Start = jetzt;
        }
        const TZeitstempel s = ZeitstempelKodieren(a.Start);
        b.append(reinterpret_cast<const char*>(s.data()), 6);
        // Six encoded bytes plus two zero bytes fill the start field to eight bytes.
        b.append(2, '\0');
    }
    for (int c = 0; e && c < d.KanalAnzahl; ++c) {
        // The series is looked up by channel index, not by its Kanal field. A channel without a
        // series fails only when one of positions 11 to 17 is set.
        const TMessreihe* r = c < d.Messreihen.size() ? &d.Messreihen[c] : nullptr;
        for (int k = fAktiv; e && k <= fEinheit; ++k) {
            if (!flag(k)) {
                continue;
            }
            if (!r) {
                e = TErgebnis::Fehler(QStringLiteral("Zu Kanal %1 gibt es keine Messreihe").arg(c));
                break;
            }
            switch (k) {
            case fAktiv:
                Zahl<quint8>(b, r->Aktiv);
                break;
            case fKanal:
                Zahl<quint8>(b, r->Kanal);
                break;
            case fMesskonstante:
                Zahl<double>(b, r->Messkonstante);
                break;
            case fNullwert:
                Zahl<double>(b, r->Nullwert);
                break;
            case fAbstand:
                Zahl<quint32>(b, r->Abstand);
                break;
            case fName:
                text(r->Name, "Name");
                break;
            case fEinheit:
                text(r->Einheit, "Einheit");
                break;
            }
        }
    }
    if (!e) {
        // On failure the bytes are cleared, so a partial command cannot be sent.
        b.clear();
    }
    return e;
}

TErgebnisWert<TBerechnungen> Berechnungen(const TMessDatei& d, const TSprachTexte& texte) {
    TErgebnisWert<TBerechnungen> ergebnis;
    TBerechnungen& e = ergebnis.Wert;
    // A failure keeps the figures computed so far.
    auto fehler = [&ergebnis](const QString& meldung) {
        // Only the TErgebnis base is overwritten, so Wert keeps its figures.
        static_cast<TErgebnis&>(ergebnis) = TErgebnis::Fehler(meldung);
        return ergebnis;
    };
    quint64 speicher = 0;
    for (int i = 0; i < d.Messreihen.size(); ++i) {
        const TMessreihe& r = d.Messreihen[i];
        if (!r.Aktiv) {
            continue;
        }
        ++e.AnzahlReihen;
        // Once the memory is full, further series add nothing.
        if (speicher < d.Speicher) {
            // The check comes before the addition, so the last series added may push the sum past
            // Speicher. Example: Speicher 1000 and series of 800 and 400 bytes give 1200, and a
            // third series adds nothing.
            speicher += quint64(r.Anzahl) * quint64(WertBreite(d, i));
        }
    }
    speicher += quint64(d.Auftrag.AbstandZeitstempel) * 8;
    if (speicher > 0xFFFFFFFFu) {
        return fehler(QStringLiteral("Der Speicherbedarf von %1 Bytes übersteigt den Zahlenbereich")
                          .arg(speicher));
    }
    e.Speicherbedarf = quint32(speicher);
    // This is checked after Speicherbedarf is set, so that figure survives the failure.
    if (d.Speicher == 0) {
        return fehler(QStringLiteral("Die Speichergröße des Geräts ist 0: der Anteil lässt sich "
                                     "nicht berechnen"));
    }
    // Example: 1500 of 1000 bytes gives Prozent 150, Fortschritt 150 and Rot true.
    e.Prozent = double(e.Speicherbedarf) / double(d.Speicher) * 100.0;
    e.Fortschritt = int(std::trunc(e.Prozent));
    e.Rot = e.Prozent > 100.0;

    if (d.Messfrequenz == 0) {
        return fehler(QStringLiteral("Die Messfrequenz ist 0: die Messdauer lässt sich nicht "
                                     "berechnen"));
    }
    // The duration in days. Example: 129600 cycles at 1 Hz give t = 1.5, which yields 1 day, 12
    // hours, 0 minutes and 0.000 seconds.
    const double t = double(d.Auftrag.MessTakte) / (d.Messfrequenz * 86400.0);
    const double tage = std::trunc(t);
    // Each unit is the remainder after the larger units are taken off, truncated.
    const double stunden = std::trunc(std::fabs(t - tage) * 24);
    const double m = tage + stunden / 24;
    const double minuten = std::trunc(std::fabs(t - m) * 1440);
    const double sekunden = std::trunc(std::fabs(t - (m + minuten / 1440)) * 86400);
    const double ms = std::trunc(std::fabs(t - (m + minuten / 1440 + sekunden / 86400)) * 86400000);
    auto zahl = [](double wert) { return QString::number(qint64(wert)); };
    // The milliseconds are padded to three digits, so 5 prints as "005".
    e.Messdauer = zahl(tage) + u' ' + texte.TageKurzText + u' ' + zahl(stunden) + u' ' +
                  texte.StundenKurzText + u' ' + zahl(minuten) + u' ' + texte.MinutenKurzText +
                  u' ' + zahl(sekunden) + u'.' + zahl(ms).rightJustified(3, u'0') + u' ' +
                  texte.SekundenKurzText;
    return ergebnis;
}
