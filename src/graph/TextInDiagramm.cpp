/*
 * Turns a parsed text table into curves of a diagram, and reads a file into a diagram in one call.
 * The template DateiInDiagramm reads with TextDateiLesen and returns on failure before the diagram
 * is touched; only on success does TextInDiagramm run. TextInDiagramm sets the axis flags, picks
 * one left-axis unit when all columns agree, and then appends one curve per column, each built
 * from the template curve. The two public overloads differ only in whether the format is given or
 * found from options.
 */
#include "graph/TextInDiagramm.h"

#include "graph/DateiInDiagramm.h"

#include <QFileInfo>
#include <cmath>

namespace {

// The name of the units list entry `einheit` stands for, or empty.
QString EinheitName(const QString& einheit, const TEinheitenListe& einheiten) {
    // An empty unit gives an empty name, so a column without a unit keeps the left axis from
    // getting a unit at all.
    if (einheit.isEmpty()) {
        return {};
    }
    for (const TEinheiten& e : einheiten) {
        // A symbol must match exactly and a name may differ in case; the first entry in list order
        // that matches wins. The entry's name is returned either way, so a symbol and a name of
        // the same entry count as agreeing.
        if (e.Zeichen == einheit || e.Name.compare(einheit, Qt::CaseInsensitive) == 0) {
            return e.Name;
        }
    }
    return {};
}

} // namespace

void TextInDiagramm(TTextDaten& daten, const TKurve& vorlage, const TEinheitenListe& einheiten,
                    const QString& datei, TDiagramm& d) {
    // A diagram that already has curves is being extended: its title, footer, date axis and grid
    // settings stay as they are.
    const bool ergaenzen = !d.Kurven.isEmpty();
    if (!ergaenzen) {
        d.Titel = QFileInfo(datei).fileName();
        d.Fusszeile.clear();
        d.DatumZeitAchse = daten.Format.DatumZeitAchse();
        // A table's ranges are anyone's: a fixed grid distance of the defaults may put a
        // label at every unit of a range of thousands.
        d.AchseLinks.GitterAutomatik = true;
        d.AchseUnten.GitterAutomatik = true;
        d.AchseRechts.GitterAutomatik = true;
    }
    // Legend and automatic limits are set in both cases, so the new curves' ranges are included in
    // the axes.
    d.Legende = true;
    d.AchseLinks.MinMaxAutomatik = true;
    d.AchseUnten.MinMaxAutomatik = true;
    d.AchseRechts.MinMaxAutomatik = true;

    // One unit for the left axis when every column names the same known one.
    QString achsenEinheit;
    // With no columns `einig` starts false, so an empty table never sets an axis unit.
    bool einig = !daten.Kurven.isEmpty();
    for (const TTextKurve& k : std::as_const(daten.Kurven)) {
        const QString name = EinheitName(k.Einheit, einheiten);
        // Once one column gives an empty or different name, `einig` stays false for good;
        // `achsenEinheit` is overwritten on every pass and only matters while `einig` holds.
        einig = einig && !name.isEmpty() && (achsenEinheit.isEmpty() || achsenEinheit == name);
        achsenEinheit = name;
    }
    // When an extended diagram already shows a different left unit, that unit is kept, and each
    // new curve carries its own unit in its name.
    const bool aufAchse = einig && (d.AchseLinks.Einheit.isEmpty() || !ergaenzen ||
                                    d.AchseLinks.Einheit == achsenEinheit);
    if (aufAchse) {
        d.AchseLinks.Einheit = achsenEinheit;
    }

    bool erster = true;
    for (qsizetype i = 0; i < daten.Kurven.size(); ++i) {
        TTextKurve& t = daten.Kurven[i];
        TKurve k = vorlage;
        // When the unit is on the axis, or the column has none, the name stays bare; otherwise
        // column "Temp" with unit "°C" becomes "Temp [°C]".
        k.Name = aufAchse || t.Einheit.isEmpty() ? t.Name
                                                 : QStringLiteral("%1 [%2]").arg(t.Name, t.Einheit);
        k.Linienfarbe = k.Punktfarbe = NeueKurvenFarbe(i, ergaenzen, d.Kurven);
        // The count is the number of X values, capped to fit quint32: 5,000,000,000 rows would
        // give 4294967295.
        k.Anzahl = quint32(qMin<qsizetype>(t.Werte[0].size(), 0xFFFFFFFF));
        // Interval, start, offset and factor are reset whatever the template holds, so the values
        // are shown exactly as read.
        k.Intervall = 1;
        k.Start = 0;
        k.YOffset = 0;
        k.YFaktor = 1;
        k.Werte = t.Werte; // shares the rows
        // `erster` is shared across all new curves, so the first non-NaN X replaces any XMin the
        // diagram had before; for example, an old XMin of 0 and new X values from 10 up give 10.
        // XMin stays unchanged only when every new X is NaN.
        for (const double x : std::as_const(k.Werte[0])) {
            if (!std::isnan(x) && (erster || x < d.XMin)) {
                d.XMin = x;
                erster = false;
            }
        }
        d.Kurven.append(std::move(k));
    }
}

namespace {

template <typename TWahl>
TErgebnis DateiInDiagramm(const QString& datei, const TWahl& wahl, const TKurve& vorlage,
                          const TEinheitenListe& einheiten, TDiagramm& d, qint64* uebersprungen,
                          const TTextFortschritt& fortschritt) {
    TTextDaten daten;
    // The read fills `daten`; a failed read returns here and leaves `d` as it was.
    const TErgebnis e = TextDateiLesen(datei, wahl, daten, fortschritt);
    if (!e) {
        return e;
    }
    TextInDiagramm(daten, vorlage, einheiten, datei, d);
    // The skipped-row count is written only after a successful read.
    if (uebersprungen) {
        *uebersprungen = daten.Uebersprungen;
    }
    return {};
}

} // namespace

TErgebnis TextDateiInDiagramm(const QString& datei, const TTextFormat& format,
                              const TKurve& vorlage, const TEinheitenListe& einheiten, TDiagramm& d,
                              qint64* uebersprungen, const TTextFortschritt& fortschritt) {
    return DateiInDiagramm(datei, format, vorlage, einheiten, d, uebersprungen, fortschritt);
}

TErgebnis TextDateiInDiagramm(const QString& datei, const TTextOptionen& optionen,
                              const TKurve& vorlage, const TEinheitenListe& einheiten, TDiagramm& d,
                              qint64* uebersprungen, const TTextFortschritt& fortschritt) {
    return DateiInDiagramm(datei, optionen, vorlage, einheiten, d, uebersprungen, fortschritt);
}
