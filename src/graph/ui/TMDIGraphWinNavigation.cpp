// The graph window's ways of moving about: the mouse wheel, "+" and "-", dragging over an axis,
// the zoom history, going to a time, and showing or hiding a curve from the legend.
#include "graph/ui/TMDIGraphWin.h"

#include "graph/AnsichtNavigation.h"
#include "graph/ui/TGraphAbbildung.h"
#include "graph/ui/TGraphStatistik.h"
#include "shell/DatumZeit.h"
#include "shell/Meldungen.h"
#include "shell/TBenutzer.h"
#include "shell/TShellKontext.h"
#include "shell/Uhr.h"
#include "shell/Zahlen.h"

#include <qcustomplot.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <utility>

// A snapshot of the three axes' limits and automatic flags (0 left, 1 bottom, 2 right), as stored
// in the zoom history.
TAnsichtsStand TMDIGraphWin::AnsichtStand() const {
    TAnsichtsStand s;
    for (int i = 0; i < 3; ++i) {
        s.Minimum[i] = FZustand.Bereich[i].Min;
        s.Maximum[i] = FZustand.Bereich[i].Max;
        s.Automatik[i] = FZustand.Automatik[i];
    }
    return s;
}

// This must run before each change of the view, so that the history holds the view being left. The
// signal lets the main window update its back and forward buttons.
void TMDIGraphWin::AnsichtMerken() {
    FVerlauf.Merken(AnsichtStand());
    emit AnsichtGeaendert();
}

// Clearing the history also emits the signal, so the buttons grey out.
void TMDIGraphWin::VerlaufLeeren() {
    FVerlauf.Leeren();
    emit AnsichtGeaendert();
}

// Limits and flags are restored first. Neuzeichnen then refits the axes that are automatic, and
// MarkerSetzen runs afterwards so the markers follow the new limits.
void TMDIGraphWin::AnsichtSetzen(const TAnsichtsStand& stand) {
    for (int i = 0; i < 3; ++i) {
        FZustand.Bereich[i] = {stand.Minimum[i], stand.Maximum[i]};
        FZustand.Automatik[i] = stand.Automatik[i];
    }
    Neuzeichnen();
    MarkerSetzen();
    emit AnsichtGeaendert();
}

void TMDIGraphWin::ZoomZurueck() {
    // The current view is passed in. When the history has no earlier view, the result is empty and
    // nothing changes.
    if (const auto stand = FVerlauf.Zurueck(AnsichtStand())) {
        AnsichtSetzen(*stand);
    }
}

void TMDIGraphWin::ZoomVor() {
    if (const auto stand = FVerlauf.Vor(AnsichtStand())) {
        AnsichtSetzen(*stand);
    }
}

void TMDIGraphWin::AchseZoomen(int nummer, double punkt, double faktor) {
    const TAnsichtZustand::TBereich& b = FZustand.Bereich[nummer];
    const AnsichtNavigation::TBereich neu =
        AnsichtNavigation::UmPunktZoomen({b.Min, b.Max}, punkt, faktor);
    FZustand.AchseSetzen(nummer, {neu.Minimum, neu.Maximum});
}

void TMDIGraphWin::RadZoomen(QPoint position, int winkel, Qt::KeyboardModifiers tasten) {
    const QRect plot = PlotRechteck();
    // A zero angle or a degenerate plot does nothing. This also avoids remembering a view that
    // does not change.
    if (winkel == 0 || plot.width() <= 0 || plot.height() <= 0) {
        return;
    }
    const double faktor = AnsichtNavigation::RadFaktor(winkel);
    // Values under the mouse are read before any axis moves, so every axis zooms about the same
    // point.
    const TRealWerte w = BerechneRealWerte(position.x(), position.y());
    // Over an axis the wheel zooms that axis alone; over the plot Shift keeps Y and Ctrl
    // keeps X.
    bool x = !(tasten & Qt::ControlModifier);
    // Inside the plot, Shift zooms X only and Ctrl the Y axes only. Shift and Ctrl together return
    // without change.
    bool y = !(tasten & Qt::ShiftModifier);
    if (!plot.contains(position)) {
        // Outside the plot the modifiers are ignored. Each axis the position hits (selectTest ≥ 0)
        // is zoomed on its own.
        x = Chart->xAxis->selectTest(position, false) >= 0;
        const bool links = Chart->yAxis->selectTest(position, false) >= 0;
        const bool rechts = Chart->yAxis2->selectTest(position, false) >= 0;
        if (!x && !links && !rechts) {
            return;
        }
        // The view is remembered only once it is sure some axis will change, so the history gets
        // no idle entries.
        AnsichtMerken();
        if (x) {
            AchseZoomen(1, w.X, faktor);
        }
        if (links) {
            AchseZoomen(0, w.YLinks, faktor);
        }
        if (rechts) {
            AchseZoomen(2, w.YRechts, faktor);
        }
    } else {
        if (!x && !y) {
            return;
        }
        AnsichtMerken();
        if (x) {
            AchseZoomen(1, w.X, faktor);
        }
        if (y) {
            AchseZoomen(0, w.YLinks, faktor);
            AchseZoomen(2, w.YRechts, faktor);
        }
    }
    // One redraw follows all axis changes, then the markers are placed again.
    Neuzeichnen();
    MarkerSetzen();
}

void TMDIGraphWin::GeheZuZeitpunkt() {
    const TSprachTexte& t = FApp.Texte;
    const TAppConst& a = FApp.AppConst;
    const bool datumZeit = Diagramm.DatumZeitAchse;
    const TAnsichtZustand::TBereich bereich = FZustand.Bereich[1];
    // The midpoint is the proposal: a range of 0 to 100 offers 50.
    const double mitte = (bereich.Min + bereich.Max) / 2;
    const QString vorgabe = datumZeit ? DatumZeit::Formatieren(a.ZeitDatumsformat, mitte)
                                      : Zahlen::GleitzahlText(mitte);
    const QString frage =
        datumZeit ? t.GeheZuDatumFrageText + QStringLiteral(" (") + a.ZeitDatumsformat + u')'
                  : t.GeheZuZahlFrageText;
    const auto eingabe = FApp.Benutzer->Eingabe(t.GeheZuTitelText, frage, vorgabe);
    if (!eingabe) {
        return;
    }
    const auto wert =
        AnsichtNavigation::ZeitpunktLesen(*eingabe, datumZeit, a.ZeitDatumsformat,
                                          a.DatumsformatLang, a.ZeitformatKurz, Uhr::Jetzt());
    // Unreadable input is reported with the trimmed text and leaves the view as it is.
    if (!wert) {
        FApp.Nachricht(Meldung::Allgemein,
                       eingabe->trimmed() + QChar(13) + t.ZeitpunktUnlesbarText);
        return;
    }
    const auto daten = AnsichtNavigation::DatenBereichX(Diagramm);
    // The time must lie within the data's X range. With no data range, every time is refused, and
    // the message then omits the range.
    if (!daten || *wert < daten->Minimum || *wert > daten->Maximum) {
        const auto text = [&](double x) {
            return datumZeit ? DatumZeit::Formatieren(a.ZeitDatumsformat, x)
                             : Zahlen::GleitzahlText(x);
        };
        QString meldung = eingabe->trimmed() + QChar(13) + t.ZeitpunktAusserhalbText;
        if (daten) {
            meldung +=
                QChar(13) + text(daten->Minimum) + QStringLiteral(" - ") + text(daten->Maximum);
        }
        FApp.Nachricht(Meldung::Allgemein, meldung);
        return;
    }
    // The view is remembered only after the input has passed every check.
    AnsichtMerken();
    const AnsichtNavigation::TBereich neu =
        AnsichtNavigation::Zentrieren({bereich.Min, bereich.Max}, *wert);
    FZustand.AchseSetzen(1, {neu.Minimum, neu.Maximum});
    Neuzeichnen();
    MarkerSetzen();
}

void TMDIGraphWin::KurveUmschalten(qsizetype index) {
    // An index outside the curve list is ignored.
    if (index < 0 || index >= Diagramm.Kurven.size()) {
        return;
    }
    // The copy taken before the toggle is the undo step's starting document.
    const TDiagramm vorher = Diagramm;
    TKurve& k = Diagramm.Kurven[index];
    k.Sichtbar = !k.Sichtbar;
    // Shown or hidden is part of the graph: the file keeps it.
    Gespeichert = false;
    FStatistik->KurvenGeaendert();
    Neuzeichnen();
    MarkerSetzen();
    // The step is recorded after the redraw, from the copy to the toggled document.
    SchrittMerken(FApp.Texte.SchrittKurveZeigenText, vorher);
}
