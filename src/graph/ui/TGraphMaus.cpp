/*
 * Routes the input on a graph window's chart into the window's zoom, pan, marker and legend
 * commands. The constructor installs this object as event filter on both the chart and the window;
 * eventFilter passes key presses on either to Taste and mouse events on the chart to Rad,
 * Druecken, Bewegen and Loslassen. A press starts at most one gesture: an axis drag (FAchsenZug),
 * a pan (FSchieben) or a zoom rectangle (FZoomZiehen). Bewegen carries it on and Loslassen ends
 * it, then calls the window's MarkerSetzen. Document changes go to the window's undo through
 * SchrittMerken with a copy taken before the change.
 */
#include "graph/ui/TGraphMaus.h"

#include "graph/ui/TGraphAbbildung.h"
#include "graph/ui/TGraphOverlay.h"
#include "graph/ui/TGraphStatistik.h"
#include "graph/ui/TMDIGraphWin.h"
#include "shell/TShellKontext.h"

#include <qcustomplot.h>

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <utility>

namespace {

// Pixels of a drag over an axis that zoom it by the factor e (right and up zoom in).
constexpr double kZugPixel = 150.0;

} // namespace

TGraphMaus::TGraphMaus(TMDIGraphWin& fenster) : QObject(&fenster), FFenster(fenster) {
    // "+" and "-" reach the window when the chart has the focus, and a click gives it.
    FFenster.Chart->setFocusPolicy(Qt::StrongFocus);
    FFenster.setFocusProxy(FFenster.Chart);
    FFenster.Chart->installEventFilter(this);
    FFenster.installEventFilter(this);
}

void TGraphMaus::KnoepfeSetzen(QAction* marker1, QAction* marker2) {
    FKnopf[0] = marker1;
    FKnopf[1] = marker2;
}

bool TGraphMaus::Scharf(int nummer) const {
    const QAction* knopf = FKnopf[nummer];
    // With a tool button its checked state decides; FArmiert is read only when no button was
    // given.
    return knopf != nullptr ? knopf->isChecked() : FArmiert[nummer];
}

void TGraphMaus::Knopf(int nummer, bool gedrueckt) {
    if (QAction* knopf = FKnopf[nummer]) {
        knopf->setChecked(gedrueckt);
    }
    // Written in both cases, so the fallback state matches the button.
    FArmiert[nummer] = gedrueckt;
}

void TGraphMaus::Schalten(int nummer) {
    TDiagramm& d = FFenster.Diagramm;
    if (d.Marker[nummer].Sichtbar) {
        // The copy holds the state before hiding, for the undo step; arming alone changes no
        // document and records nothing.
        const TDiagramm vorher = d;
        d.Marker[nummer].Sichtbar = false;
        Knopf(nummer, false);
        FFenster.MarkerSetzen();
        FFenster.SchrittMerken(FFenster.FApp.Texte.SchrittMarkerText, vorher);
    } else {
        Knopf(nummer, true);
    }
}

void TGraphMaus::FadenkreuzEntfernen() {
    TGraphOverlay& overlay = FFenster.FAbbildung->Overlay();
    // A negative x means no cross-hair is shown, so nothing is repainted then.
    if (overlay.Fadenkreuz.x() >= 0) {
        overlay.Fadenkreuz = QPoint(-1, -1);
        overlay.Neuzeichnen();
    }
}

bool TGraphMaus::eventFilter(QObject* objekt, QEvent* ereignis) {
    QCustomPlot* chart = FFenster.Chart;
    if (ereignis->type() == QEvent::KeyPress && (objekt == &FFenster || objekt == chart)) {
        // Only "+" and "-" without Ctrl or Alt are consumed; every other key passes on.
        return Taste(ereignis);
    }
    if (objekt != chart) {
        return false;
    }
    switch (ereignis->type()) {
    case QEvent::Wheel:
        Rad(static_cast<QWheelEvent*>(ereignis));
        // The wheel is always consumed, so the chart's own wheel handling never runs.
        return true;
    case QEvent::MouseButtonPress:
        return Druecken(static_cast<QMouseEvent*>(ereignis));
    case QEvent::MouseMove:
        return Bewegen(static_cast<QMouseEvent*>(ereignis));
    case QEvent::MouseButtonRelease:
        return Loslassen(static_cast<QMouseEvent*>(ereignis));
    case QEvent::Leave:
        FadenkreuzEntfernen();
        // Not consumed: the chart still sees the mouse leave.
        return false;
    default:
        return false;
    }
}

bool TGraphMaus::Taste(QEvent* ereignis) {
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    if (taste->key() == Qt::Key_Plus) {
        FFenster.ZoomGross();
        return true;
    }
    if (taste->key() == Qt::Key_Minus) {
        FFenster.ZoomKlein();
        return true;
    }
    return false;
}

void TGraphMaus::Rad(QWheelEvent* rad) {
    // With Shift some systems turn the wheel into a horizontal one.
    const int winkel = rad->angleDelta().y() != 0 ? rad->angleDelta().y() : rad->angleDelta().x();
    FFenster.RadZoomen(rad->position().toPoint(), winkel, rad->modifiers());
}

bool TGraphMaus::Druecken(QMouseEvent* ereignis) {
    const QPoint p = ereignis->position().toPoint();
    const bool imPlot = FFenster.PlotRechteck().contains(p);
    if (ereignis->button() == Qt::LeftButton) {
        // A legend entry shows or hides its curve; a drag starting on an axis zooms it.
        if (const auto kurve = FFenster.FAbbildung->LegendenKurve(p)) {
            FFenster.KurveUmschalten(*kurve);
            return true;
        }
        if (!imPlot) {
            // The values are computed once; the axes are tried bottom, left, right, and the first
            // one whose selectTest hits (not negative) starts the drag with the value on that
            // axis.
            const TMDIGraphWin::TRealWerte w = FFenster.BerechneRealWerte(p.x(), p.y());
            for (const auto& [nummer, wert] :
                 {std::pair{1, w.X}, std::pair{0, w.YLinks}, std::pair{2, w.YRechts}}) {
                if (FFenster.Achse(nummer)->selectTest(p, false) >= 0) {
                    FFenster.AnsichtMerken();
                    FAchsenZug = nummer;
                    FAchsenZugPunkt = wert;
                    FAchsenZugLetzte = p;
                    return true;
                }
            }
            // A left press outside the plot and off every axis is left to the chart.
            return false;
        }
    }
    if (!imPlot) {
        return false;
    }
    if (ereignis->button() == Qt::RightButton) {
        FFenster.AnsichtMerken();
        FSchieben = true;
        FSchiebeLetzte = p;
        // The pan starts but the press is not consumed.
        return false;
    }
    if (ereignis->button() != Qt::LeftButton) {
        return false;
    }
    // Armed markers take the click; only without them does a zoom rectangle begin.
    if (!MarkerSetzenBei(p)) {
        FZiehStart = p;
        FZoomZiehen = true;
    }
    return false;
}

bool TGraphMaus::MarkerSetzenBei(QPoint p) {
    bool gesetzt = false;
    TDiagramm& d = FFenster.Diagramm;
    // One copy for both markers: if both are armed, one click sets both at the same point, as one
    // undo step.
    const TDiagramm vorher = d;
    for (int nummer = 0; nummer < 2; ++nummer) {
        TDiagramm::TMarker& m = d.Marker[nummer];
        if (Scharf(nummer) && !m.Sichtbar) {
            // Disarmed at once, so one click sets a marker only once.
            Knopf(nummer, false);
            const TMDIGraphWin::TRealWerte w = FFenster.BerechneRealWerte(p.x(), p.y());
            m = {w.X, w.YLinks, w.YRechts, true};
            FFenster.Statistik().MarkerFangen(m);
            FFenster.MarkerSetzen();
            gesetzt = true;
        }
    }
    if (gesetzt) {
        FFenster.SchrittMerken(FFenster.FApp.Texte.SchrittMarkerText, vorher);
    }
    return gesetzt;
}

bool TGraphMaus::Bewegen(QMouseEvent* ereignis) {
    const QPoint p = ereignis->position().toPoint();
    TGraphOverlay& overlay = FFenster.FAbbildung->Overlay();
    if (FAchsenZug >= 0) {
        const QPoint d = p - FAchsenZugLetzte;
        FAchsenZugLetzte = p;
        // Rightward for the X axis, upward for the Y axes (pixel y grows downward). The factor is
        // exp(-step/150): a 150-pixel drag to the right gives about 0.37, and the per-move factors
        // multiply to exp(-total/150).
        const double schritt = FAchsenZug == 1 ? d.x() : -d.y();
        FFenster.AchseZoomen(FAchsenZug, FAchsenZugPunkt, std::exp(-schritt / kZugPixel));
        FFenster.Neuzeichnen();
        return true;
    }
    if (FSchieben) {
        // Panning: the curves follow the mouse on all three axes.
        const QPoint delta = p - FSchiebeLetzte;
        FSchiebeLetzte = p;
        const QRect r = FFenster.PlotRechteck();
        // Guards the divisions below against an empty plot.
        if (r.width() > 0 && r.height() > 0) {
            const auto& b = FFenster.FZustand.Bereich;
            // Pixels become values by span per pixel, e.g. a span of 100 on 500 pixels and a
            // 10-pixel drag right shift X by -2; Y is not negated because pixel y runs downward.
            FFenster.Verschieben(1, -delta.x() * b[1].Spanne() / r.width());
            FFenster.Verschieben(0, delta.y() * b[0].Spanne() / r.height());
            FFenster.Verschieben(2, delta.y() * b[2].Spanne() / r.height());
            overlay.Fadenkreuz = QPoint(-1, -1);
            // The series are kept (kurvenNeu false); the replot is queued so fast moves draw once.
            FFenster.FAbbildung->Anwenden(FFenster.Ansicht(), FFenster.Diagramm, false);
            FFenster.Chart->replot(QCustomPlot::rpQueuedReplot);
        }
        return false;
    }
    const QRect plot = FFenster.PlotRechteck();
    if (FZoomZiehen) {
        // Normalized so a drag in any direction gives a valid rectangle, and kept inside the plot.
        overlay.Zoomrahmen = QRect(FZiehStart, p).normalized().intersected(plot);
    }
    if (!plot.contains(p)) {
        FFenster.Chart->setCursor(Qt::ArrowCursor);
        FadenkreuzEntfernen();
        return false;
    }
    FFenster.Chart->setCursor(Qt::CrossCursor);
    overlay.Fadenkreuz = p;
    overlay.Neuzeichnen();
    FFenster.Panelsetzen(p.x(), p.y());
    // The statistics table's cursor column follows the X under the mouse.
    FFenster.Statistik().Cursor(FFenster.BerechneRealWerte(p.x(), p.y()).X);
    return false;
}

bool TGraphMaus::Loslassen(QMouseEvent* ereignis) {
    if (FAchsenZug >= 0) {
        // Any button release ends an axis drag.
        FAchsenZug = -1;
        FFenster.Neuzeichnen();
        FFenster.MarkerSetzen();
        return true;
    }
    if (ereignis->button() == Qt::RightButton && FSchieben) {
        FSchieben = false;
        FFenster.MarkerSetzen();
        return false;
    }
    if (ereignis->button() != Qt::LeftButton || !FZoomZiehen) {
        return false;
    }
    FZoomZiehen = false;
    TGraphOverlay& overlay = FFenster.FAbbildung->Overlay();
    const QRect rahmen = overlay.Zoomrahmen;
    overlay.Zoomrahmen = QRect();
    // A frame under 4 pixels in either direction is not a zoom; the frame is cleared either way.
    if (rahmen.width() >= 4 && rahmen.height() >= 4) {
        FFenster.AnsichtMerken();
        // Screen top-left holds the smallest X and largest Y values, bottom-right the opposite, so
        // each TBereich is built low to high, in axis order left, bottom, right.
        const auto obenLinks = FFenster.BerechneRealWerte(rahmen.left(), rahmen.top());
        const auto untenRechts = FFenster.BerechneRealWerte(rahmen.right(), rahmen.bottom());
        FFenster.FZustand.Setzen(
            {TAnsichtZustand::TBereich{untenRechts.YLinks, obenLinks.YLinks},
             TAnsichtZustand::TBereich{obenLinks.X, untenRechts.X},
             TAnsichtZustand::TBereich{untenRechts.YRechts, obenLinks.YRechts}});
        FFenster.Neuzeichnen();
    }
    // Called after every left-drag end, whether or not the view changed.
    FFenster.MarkerSetzen();
    return false;
}
