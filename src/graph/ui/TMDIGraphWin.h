#pragma once

#include "graph/DateiInDiagramm.h"
#include "graph/TextLeser.h"
#include "graph/TAnsichtZustand.h"
#include "graph/TDiagramm.h"
#include "graph/TGraphAnsicht.h"
#include "graph/TZoomVerlauf.h"
#include "shell/TErgebnis.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSharedPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCPAxis;
class QCPAbstractPlottable;
class QCPTextElement;
class QCustomPlot;
class QLabel;
class QPrinter;
class QStatusBar;
class TGraphAbbildung;
class TShellKontext;
class TParser;
class TGraphMaus;
class TGraphStatistik;
class QUndoStack;
class TDokumentSchritt;
struct TMessDatei;

// A graph window: one graph document shown in a chart, with zoom, scroll, the date/time
// switch, two measuring markers and the cross-hair read-out under the mouse. The document and
// the view state (TAnsichtZustand: limits changed by zoom and scroll) are the master copies;
// the chart is drawn from the view model worked out of both (TGraphAnsicht, TGraphAbbildung)
// and never read back. The limits shown belong to the view state alone; the document's axes
// hold the limits the graph file stores, and GraphEigenschaftenLesen takes the shown ones
// into them at the three points where the document follows the view: before the properties
// dialog, in the refresh and in the date/time switch. The mouse and the markers are
// TGraphMaus, the statistics table and its scheduling TGraphStatistik.
class TMDIGraphWin : public QWidget {
    Q_OBJECT
public:
    // `name`: the caption of a new graph, or the graph file to open (`oeffnen`). A new graph
    // starts as `vorlage`; every curve of a measurement import starts as `kurvenVorlage`
    // (the graph defaults; both are read when used, so changed defaults apply).
    TMDIGraphWin(TShellKontext& app, const TDiagramm& vorlage, const TKurve& kurvenVorlage,
                 const QString& name, bool oeffnen, QWidget* eltern = nullptr);
    ~TMDIGraphWin() override;

    TDiagramm Diagramm;
    // Whether the document is as last saved (or opened); it follows the undo stack, so that
    // taking every change back to the saved state makes the window unchanged again.
    bool Gespeichert = true;
    double DatumZeitIntervall = 1.0;

    // The main window's marker tool buttons (checkable); without them the window keeps the
    // armed state itself.
    void MarkerKnoepfeSetzen(QAction* marker1, QAction* marker2);
    // The program's printer (the printer set-up dialog works on it).
    void DruckerSetzen(QPrinter* drucker);
    // What the properties dialog edits beyond the document: the program's graph defaults,
    // and the writer of the whole user configuration file for its button Default. The main
    // window sets them; without them the dialog edits copies and Default writes nothing.
    struct TVorgaben {
        TDiagramm* DefaultDiagramm = nullptr;
        TKurve* DefaultKurve = nullptr;
        std::function<bool()> Schreiben;
    };
    void VorgabenSetzen(TVorgaben vorgaben);

    // Undo and redo (TMDIGraphWinSchritte.cpp): every change of the document is one step with
    // a name, kept in the window's undo stack; the view (zoom, scroll) has its own history.
    QUndoStack* Schritte() const { return FSchritte; }
    // After a change: records it as the step `name` from the document `vorher` to the
    // document now (nothing when the document did not change).
    void SchrittMerken(const QString& name, const TDiagramm& vorher);
    // Shows the document a step leaves (`vor`) or the one it started from.
    void SchrittZeigen(const TDokumentSchritt& schritt, bool vor);

    // Commands of the main window.
    void DateiSpeichern();
    void DateiSpeichernUnter();
    void GraphDateiSpeichern(const QString& vorschlag);
    void DateiExportieren();
    void GraphDateiExportieren(const QString& name);
    void GraphDrucken();
    void DateiInDiagramm(TMessDatei& messung, const TImportQuelle& quelle = {});
    // The curves of a CSV or text file (TextInDiagramm), as one undoable step.
    void TextInDiagramm(TTextDaten& daten, const QString& datei);
    void GraphEigenschaftenBearbeiten();
    void ZoomGross();
    void ZoomKlein();
    void ScrollLinks();
    void ScrollRechts();
    void ScrollOben();
    void ScrollUnten();
    void Marker1();
    void Marker2();
    void DatumZeit();
    void GraphRefresh();
    void Aktualisieren();

    // Document and chart.
    void GraphEigenschaftenSetzen();
    void GraphEigenschaftenAllgemeinSetzen();
    void GraphEigenschaftenAchsenSetzen();
    void GraphEigenschaftenKurvenSetzen();
    // The limits and automatic flags the view shows into the document's axes.
    void GraphEigenschaftenLesen();
    void MarkerSetzen();

    // Pixel and value conversion on the plot rectangle.
    struct TRealWerte {
        double X = 0, YLinks = 0, YRechts = 0;
    };
    TRealWerte BerechneRealWerte(int x, int y) const;
    QPoint BerechnePixelWerte(double x, double yLinks) const;
    QRect PlotRechteck() const;

    static QString AchsenTitel(const QString& beschriftung) {
        return TGraphAnsicht::AchsenTitel(beschriftung);
    }
    static QString AchsenEinheit(const QString& beschriftung) {
        return TGraphAnsicht::AchsenEinheit(beschriftung);
    }

    // The chart as a picture of its full size on white, for the clipboard.
    QImage Bild();
    // Draws the chart on one landscape page of `drucker` with 5 % margins.
    TErgebnis ChartDrucken(QPrinter& drucker);
    // The rectangle of a page of that size in printer pixels that the chart is printed into.
    static QRect DruckRechteck(int breite, int hoehe);

    // Components, for the tests and the dialogs.
    QCustomPlot* Chart = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QStatusBar* StatusBar2 = nullptr;
    QString StatusText(int leiste, int panel) const;
    QCPAxis* Achse(int nummer) const; // 0 left, 1 bottom, 2 right
    bool Automatik(int nummer) const { return FZustand.Automatik[nummer]; }
    const TAnsichtZustand& Zustand() const { return FZustand; }
    // What the chart shows now.
    TGraphAnsicht Ansicht() const;
    TGraphAbbildung& Abbildung() { return *FAbbildung; }
    QPoint Fadenkreuz() const;
    TParser& Parser() { return *FParser; }

    // The statistics table below the chart.
    TGraphStatistik& Statistik() const { return *FStatistik; }

    // Moving about (TMDIGraphWinNavigation.cpp): the mouse wheel zooms about the mouse (Shift:
    // X only, Ctrl: the Y axes only), "+" and "-" zoom, dragging over an axis zooms that axis,
    // "Zoom zurück"/"Zoom vor" walk the views shown before, "Gehe zu Zeitpunkt" centres the view
    // on a typed time, and a click on a legend entry shows or hides that curve.
    void ZoomZurueck();
    void ZoomVor();
    bool KannZoomZurueck() const { return FVerlauf.KannZurueck(); }
    bool KannZoomVor() const { return FVerlauf.KannVor(); }
    void GeheZuZeitpunkt();
    void RadZoomen(QPoint position, int winkel, Qt::KeyboardModifiers tasten);
    void KurveUmschalten(qsizetype index);
    TAnsichtsStand AnsichtStand() const;

signals:
    // The properties dialog asks for the settings dialog on its units tab; the main window
    // connects it. The dialog reads the unit list again when this returns.
    void EinheitenBearbeitenGewuenscht();
    // The zoom history changed (the main window enables its back and forward buttons).
    void AnsichtGeaendert();
    // The graph was written to `datei` (the main window lists it among the recent files).
    void DateiGespeichert(const QString& datei);
    // The window closes (the user agreed to lose or saved its changes); the main window
    // keeps its place for the next new graph window.
    void Schliesst();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // The mouse tells the window what to do with its view and document.
    friend class TGraphMaus;

    void ChartAnlegen();
    void SchritteAnlegen();
    void AlsGespeichertMerken();
    // Before a change of the view: remembers the view it leaves.
    void AnsichtMerken();
    void AnsichtSetzen(const TAnsichtsStand& stand);
    void AchseZoomen(int nummer, double punkt, double faktor);
    void VerlaufLeeren();
    // Fits the automatic axes, hands the view model to the chart and redraws it.
    void Neuzeichnen(bool kurvenNeu = false);
    void Zoomen(double prozent);
    void Verschieben(int nummer, double versatz);
    QString EinheitZeichen(const QString& einheit) const;
    void Panelsetzen(int x, int y);

    TShellKontext& FApp;
    QUndoStack* FSchritte = nullptr;
    const TKurve& FKurvenVorlage;
    TVorgaben FVorgaben;
    std::unique_ptr<TParser> FParser;
    std::unique_ptr<TGraphAbbildung> FAbbildung;
    TAnsichtZustand FZustand;
    QLabel* FPanel[2][3] = {};
    TGraphMaus* FMaus = nullptr;
    QPrinter* FDrucker = nullptr;
    std::unique_ptr<QPrinter> FEigenerDrucker;
    TGraphStatistik* FStatistik = nullptr;
    // The views shown before.
    TZoomVerlauf FVerlauf;
};
