#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QMouseEvent;
class QWheelEvent;
class TMDIGraphWin;

// The mouse and the keys on a graph window's chart, and the two measuring markers they set:
// one event filter on the chart (and the window, for "+" and "-") sees every event. A left
// click on a legend entry shows or hides that curve, dragging over an axis zooms that axis,
// the wheel zooms about the mouse; on the plot a left click sets an armed marker, otherwise
// a left drag draws the zoom rectangle and a right drag pans; moving shows the cross-hair and
// its read-out. The view and the document stay the window's: this class tells it what to do.
class TGraphMaus : public QObject {
    Q_OBJECT
public:
    explicit TGraphMaus(TMDIGraphWin& fenster);

    // The main window's marker tool buttons (checkable); without them the armed state is
    // kept here.
    void KnoepfeSetzen(QAction* marker1, QAction* marker2);
    // Whether marker `nummer` waits for a click on the plot.
    bool Scharf(int nummer) const;
    // The command "Marker 1" / "Marker 2": a marker that is shown goes; one that is not is
    // armed (the next left click on the plot sets it).
    void Schalten(int nummer);
    // The cross-hair goes (the mouse left the plot).
    void FadenkreuzEntfernen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool Taste(QEvent* ereignis);
    bool Druecken(QMouseEvent* ereignis);
    bool Bewegen(QMouseEvent* ereignis);
    bool Loslassen(QMouseEvent* ereignis);
    void Rad(QWheelEvent* ereignis);
    void Knopf(int nummer, bool gedrueckt);
    // Sets the armed markers at `p`; false when none was armed.
    bool MarkerSetzenBei(QPoint p);

    TMDIGraphWin& FFenster;
    QAction* FKnopf[2] = {};
    bool FArmiert[2] = {};
    // Zoom rectangle (left button) and panning (right button).
    QPoint FZiehStart{-1, -1};
    bool FZoomZiehen = false;
    bool FSchieben = false;
    QPoint FSchiebeLetzte;
    // An axis being dragged (-1: none) with the value under the mouse where the drag began.
    int FAchsenZug = -1;
    double FAchsenZugPunkt = 0;
    QPoint FAchsenZugLetzte;
};
