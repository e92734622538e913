/*
 * Compares an undo step's two documents to tell whether the chart's series need rebuilding or only
 * the axes changed.
 */
#include "graph/TDokumentSchritt.h"

#include <utility>

TDokumentSchritt::TDokumentSchritt(QString name, TDiagramm vorher, TDiagramm nachher)
    : FName(std::move(name)), FVorher(std::move(vorher)), FNachher(std::move(nachher)) {}

bool TDokumentSchritt::KurvenGeaendert() const {
    const QVector<TKurve>& a = FVorher.Kurven;
    const QVector<TKurve>& b = FNachher.Kurven;
    // A changed date/time flag counts as a curve change even when every point matches.
    if (FVorher.DatumZeitAchse != FNachher.DatumZeitAchse || a.size() != b.size()) {
        return true;
    }
    // Curves are paired by position, so a mere reordering reports a change.
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Point rows shared by both documents compare at the cost of a pointer.
        if (a[i].Werte != b[i].Werte || a[i].Start != b[i].Start ||
            a[i].Intervall != b[i].Intervall || a[i].YOffset != b[i].YOffset ||
            a[i].YFaktor != b[i].YFaktor || a[i].AchseRechts != b[i].AchseRechts ||
            a[i].Name != b[i].Name) {
            return true;
        }
    }
    return false;
}

bool TDokumentSchritt::AchsenGeaendert() const {
    // Titles, colours and markers count for neither method.
    return !(FVorher.AchseLinks == FNachher.AchseLinks &&
             FVorher.AchseUnten == FNachher.AchseUnten &&
             FVorher.AchseRechts == FNachher.AchseRechts);
}
