#pragma once

#include "graph/TDiagramm.h"

#include <QString>

// One change of a graph document that can be taken back and done again: the document before
// and after it, under a name the user reads ("Rückgängig: NAME").
//
// The two documents cost little: copies of a document share their point arrays and curve
// list until one side changes them (Qt's containers copy on write), so a step holds memory
// of its own only for what the change replaced, such as the points of a curve it computed
// anew or the curves it removed. A marker or colour change on a graph of ten million
// points keeps a few hundred bytes.
class TDokumentSchritt {
public:
    TDokumentSchritt(QString name, TDiagramm vorher, TDiagramm nachher);

    const QString& Name() const { return FName; }
    // The document as the step leaves it, and as it was before.
    void Anwenden(TDiagramm& d) const { d = FNachher; }
    void Zuruecknehmen(TDiagramm& d) const { d = FVorher; }
    const TDiagramm& Vorher() const { return FVorher; }
    const TDiagramm& Nachher() const { return FNachher; }

    // Whether going between the two documents changes what the chart's series are built
    // from (curves added, removed or reordered, their points, factors, axis side or the
    // date/time axis); otherwise looks, axes and markers are enough to draw again.
    bool KurvenGeaendert() const;
    // Whether the axes' own settings differ (limits, automatic, steps, titles, units).
    bool AchsenGeaendert() const;

private:
    QString FName;
    TDiagramm FVorher;
    TDiagramm FNachher;
};
