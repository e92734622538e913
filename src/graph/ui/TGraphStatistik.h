#pragma once

#include "graph/TAnsichtZustand.h"
#include "graph/TDiagramm.h"
#include "graph/TKurvenSummen.h"

#include <QObject>
#include <QVector>
#include <optional>

class QStatusBar;
class QToolButton;
class QWidget;
class TShellKontext;
class TStatistikTafel;

// The statistics table of a graph window and when it is computed: the table below the chart,
// its switch in the lower status bar, the figures of the range shown (or between the two
// markers), the value of each curve at the cross-hair, snapping a marker to a curve's point
// and the export. It reads the window's document and view state, never changes them, and
// computes only when it is shown and something its figures depend on has changed; several
// requests in one pass of the event loop are computed once.
class TGraphStatistik : public QObject {
    Q_OBJECT
public:
    // `fenster` carries the table and names the export file (its title); the switch goes
    // into `leiste`.
    TGraphStatistik(TShellKontext& app, const TDiagramm& diagramm, const TAnsichtZustand& zustand,
                    QWidget* fenster, QStatusBar* leiste);

    TStatistikTafel* Tafel() const { return FTafel; }
    // Shows or hides the table (the switch follows; the setting is kept for new windows).
    void Zeigen(bool an);
    // Computes the table again at the next pass of the event loop / at once.
    void Anfordern();
    void Berechnen();
    // The points or factors of a curve changed: the next pass computes anew.
    void KurvenGeaendert() { ++FStand; }
    // The "Cursor" column: each curve's value at shown X `x` (none: empty).
    void Cursor(std::optional<double> x);
    // Moves marker `m`, just set, onto the nearest point of the curve chosen in the table.
    void MarkerFangen(TDiagramm::TMarker& m) const;
    void Exportieren();

private:
    // What the shown figures were computed from, to skip a needless pass.
    struct TStand {
        double Von = 0, Bis = 0;
        bool Marker = false;
        quint64 Kurven = 0;
        bool operator==(const TStand&) const = default;
    };
    QVector<bool> XAufsteigend() const;

    TShellKontext& FApp;
    const TDiagramm& FDiagramm;
    const TAnsichtZustand& FZustand;
    QWidget* FFenster;
    TStatistikTafel* FTafel = nullptr;
    QToolButton* FKnopf = nullptr;
    bool FAusstehend = false;
    quint64 FStand = 1; // counts the rebuilds of the series
    std::optional<TStand> FBerechnet;
    QVector<qsizetype> FKurven; // curve index of each table row
    QVector<int> FStellen;      // decimals of each row on screen
    // One block summary per curve, built again only when a curve's values change, so that
    // moving a marker costs a look into the summaries rather than a pass over every point.
    QVector<TKurvenSummen> FSummen;
    std::optional<double> FCursorX;
};
