// The graph window's way out: saving the graph file, the picture for the clipboard, the printout
// and the export.
#include "graph/ui/TMDIGraphWin.h"

#include "graph/Export.h"
#include "graph/GraphBildFormat.h"
#include "graph/GraphDatei.h"
#include "graph/SpeicherAblauf.h"
#include "graph/ui/GraphBildSchreiben.h"
#include "graph/ui/TGraphAbbildung.h"
#include "graph/ui/TMDIGraphWin.h"
#include "shell/DateiDialoge.h"
#include "shell/DatumZeit.h"
#include "shell/Fehleranzeige.h"
#include "shell/Konfiguration.h"
#include "shell/Meldungen.h"
#include "shell/TBenutzer.h"
#include "shell/TShellKontext.h"
#include "shell/Uhr.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QScopeGuard>
#include <cmath>

// A dialog pre-filled with only the file-name part of `vorschlag` asks for the target, and
// SpeicherAblauf::Ausfuehren runs the dialog and the write. Only when it hands back a name does
// the window count as saved and take that name as its title. Later calls of DateiSpeichern then
// write straight to that title.
void TMDIGraphWin::GraphDateiSpeichern(const QString& vorschlag) {
    const TSprachTexte& t = FApp.Texte;
    TDateiDialog dialog =
        DateiDialogVorlage(FApp, t.GraphDateiSpeichernText, t.GraphDateienText, GraphDatei::Endung);
    dialog.DateiName = QFileInfo(vorschlag).fileName();
    SpeicherAblauf::TSchritte schritte;
    // The writer reads Diagramm only when it is called, so the file gets the document as it stands
    // at writing time.
    schritte.Schreiben = [this](const QString& name) -> bool {
        return bool(GraphDatei::GraphDateiSchreiben(name, Diagramm));
    };
    if (const auto gespeichert = SpeicherAblauf::Ausfuehren(FApp, dialog, schritte)) {
        AlsGespeichertMerken();
        setWindowTitle(*gespeichert);
        emit DateiGespeichert(*gespeichert);
    }
}

namespace {
// The suffix test ignores case. A new graph's title is its caption, so it fails this test until
// the graph is first saved.
bool IstGraphDatei(const QString& name) {
    return name.endsWith(GraphDatei::Endung, Qt::CaseInsensitive);
}
} // namespace

// A cancelled dialog or a failed write leaves the window unsaved, so that closing it still
// asks; only a written file counts as saved.
void TMDIGraphWin::DateiSpeichern() {
    // The window title is also the path of the graph file once one exists.
    const QString name = windowTitle();
    if (!IstGraphDatei(name)) {
        // A graph that has no file yet goes through the dialog. For the caption "Graph1" it
        // proposes the data directory plus "Graph1" and the graph extension, and the dialog shows
        // only the file-name part.
        GraphDateiSpeichern(FApp.AppConst.DatenPfad + name + GraphDatei::Endung);
        return;
    }
    SpeicherAblauf::TSchritte schritte;
    schritte.Schreiben = [this](const QString& datei) -> bool {
        return bool(GraphDatei::GraphDateiSchreiben(datei, Diagramm));
    };
    // This writes to the known name without any dialog. Saved state and the signal follow only if
    // the write succeeded.
    if (SpeicherAblauf::Schreiben(FApp, name, schritte)) {
        AlsGespeichertMerken();
        emit DateiGespeichert(name);
    }
}

void TMDIGraphWin::DateiSpeichernUnter() {
    const QString name = windowTitle();
    if (!IstGraphDatei(name)) {
        // Both branches end in the dialog. A new graph gets the extension added to its caption; an
        // existing file keeps its own name, moved into the data directory.
        GraphDateiSpeichern(FApp.AppConst.DatenPfad + name + GraphDatei::Endung);
    } else {
        // Only the file-name part reaches the dialog: it offers the current name in the
        // data directory.
        GraphDateiSpeichern(FApp.AppConst.DatenPfad + QFileInfo(name).fileName());
    }
}

// ---------------------------------------------------------------- picture and printout

QImage TMDIGraphWin::Bild() {
    // The picture has the chart widget's current size.
    return FAbbildung->Bild(Chart->size());
}

QRect TMDIGraphWin::DruckRechteck(int breite, int hoehe) {
    // 5 % of each side, rounded to the nearest pixel with halves to the even neighbour.
    const int mx = int(std::nearbyint(breite * 5 / 100.0));
    const int my = int(std::nearbyint(hoehe * 5 / 100.0));
    return QRect(QPoint(mx, my), QPoint(breite - mx, hoehe - my));
}

TErgebnis TMDIGraphWin::ChartDrucken(QPrinter& drucker) {
    QCPPainter maler;
    if (!maler.begin(&drucker)) {
        return TErgebnis::Fehler(QStringLiteral("Der Druckauftrag kann nicht begonnen werden."));
    }
    // Page size in printer device pixels, taken from the painter that has already begun.
    const QRect ziel = DruckRechteck(maler.device()->width(), maler.device()->height());
    // The chart is laid out as on the screen (fonts and lines keep their proportions) and
    // scaled into the page rectangle.
    const int breite = qMax(Chart->width(), 800);
    // The layout is at least 800 wide, and its height follows the page rectangle's aspect ratio.
    // For a 600-wide chart and a 3000×2000 target: breite 800, hoehe round(533.3) = 533, faktor
    // 3.75.
    const int hoehe = qMax(1, int(std::lround(breite * double(ziel.height()) / ziel.width())));
    const double faktor = double(ziel.width()) / breite;
    maler.translate(ziel.topLeft());
    maler.scale(faktor, faktor);
    // Vectorized mode and no caching make the chart drawn directly onto the printer page rather
    // than through cached pixmaps.
    maler.setMode(QCPPainter::pmVectorized);
    maler.setMode(QCPPainter::pmNoCaching);
    FAbbildung->Zeichnen(maler, breite, hoehe);
    // A failed end aborts the job, so nothing half-printed is left queued.
    if (!maler.end()) {
        drucker.abort();
        return TErgebnis::Fehler(
            QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
    }
    return {};
}

void TMDIGraphWin::GraphDrucken() {
    // The program's printer comes first. Otherwise the window's own printer is created once and
    // then kept, so print-dialog choices stay for the next printout.
    QPrinter* drucker = FDrucker;
    if (drucker == nullptr) {
        if (!FEigenerDrucker) {
            FEigenerDrucker = std::make_unique<QPrinter>();
        }
        drucker = FEigenerDrucker.get();
    }
    // A cancelled print dialog returns before orientation or cursor are touched.
    if (!FApp.Benutzer->DruckDialog(*drucker)) {
        return;
    }
    // Orientation and cursor come back whatever happens while printing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The orientation the user had is saved before it is forced to landscape; the guard puts it
    // back.
    const QPageLayout::Orientation vorher = drucker->pageLayout().orientation();
    const auto zurueck = qScopeGuard([drucker, vorher] {
        drucker->setPageOrientation(vorher);
        QApplication::restoreOverrideCursor();
    });
    drucker->setPageOrientation(QPageLayout::Landscape);
    // The job name is the internal program name, the print-date text and the current time in the
    // configured format.
    drucker->setDocName(FApp.AppConst.InternerName + u' ' + FApp.Texte.DruckDatumText +
                        DatumZeit::Formatieren(FApp.AppConst.ZeitDatumsformat, Uhr::Jetzt()));
    // A failed printout is shown to the user; the scope guard still restores orientation and
    // cursor afterwards.
    if (const TErgebnis e = ChartDrucken(*drucker); !e) {
        FehlerZeigen(FApp.Benutzer, e.Meldung);
    }
}

// ---------------------------------------------------------------- export

void TMDIGraphWin::DateiExportieren() {
    GraphDateiExportieren(windowTitle());
}

void TMDIGraphWin::GraphDateiExportieren(const QString& name) {
    const TSprachTexte& t = FApp.Texte;
    // The suffix is stripped: "a/b.gra" becomes "a/b", and the dialog then gets "b". A title
    // without a suffix stays whole.
    QString ohneEndung = name;
    const QFileInfo info(name);
    if (!info.suffix().isEmpty()) {
        ohneEndung.chop(info.suffix().size() + 1);
    }
    TDateiDialog dialog = DateiDialogVorlage(FApp, t.GraphDateiExportierenText,
                                             t.ExportCSVDateienText, QStringLiteral(".csv"));
    dialog.DateiName = QFileInfo(ohneEndung).fileName();
    dialog.Filter = DateiFilter({{t.ExportCSVDateienText, QStringLiteral(".csv")},
                                 {t.ExportTextDateienText, QStringLiteral(".txt")},
                                 {t.ExportPNGDateienText, QStringLiteral(".png")},
                                 {t.ExportSVGDateienText, QStringLiteral(".svg")},
                                 {t.ExportPDFDateienText, QStringLiteral(".pdf")},
                                 {t.AlleDateienText, QStringLiteral(".*")}});
    // The picture size starts as the chart's size. Pruefen may replace it and Schreiben reads it;
    // both lambdas capture by reference, so they rely on the check running before the write.
    GraphBildFormat::TGroesse groesse{Chart->size(), 1.0};
    SpeicherAblauf::TSchritte schritte;
    schritte.Pruefen = [&](const QString& gewaehlt) {
        // Picture extensions are tested first. Only they need a size.
        if (GraphBildFormat::ArtNachEndung(gewaehlt) != GraphBildFormat::TArt::Keine) {
            // A picture: its size, proposed as the chart's own.
            const auto text = FApp.Benutzer->Eingabe(t.BildGroesseCaption, t.BildGroesseText,
                                                     GraphBildFormat::GroesseText(groesse));
            // A cancelled size input returns false, which ends the export without writing.
            if (!text) {
                return false;
            }
            const auto gelesen = GraphBildFormat::GroesseLesen(*text);
            if (!gelesen) {
                // An unreadable size is reported together with the typed text, and the export
                // stops.
                FApp.Nachricht(Meldung::Allgemein, t.BildGroesseFehlerText + *text);
                return false;
            }
            groesse = *gelesen;
            return true;
        }
        if (Export::ArtNachEndung(gewaehlt) == Export::TArt::Keine) {
            // Only these kinds exist; a name that is none of them is not silently dropped.
            FApp.Nachricht(Meldung::Allgemein,
                           gewaehlt + QStringLiteral(": nur die Endungen .csv, .txt, .png, "
                                                     ".svg und .pdf können exportiert "
                                                     "werden!"));
            return false;
        }
        return true;
    };
    schritte.Schreiben = [&](const QString& gewaehlt) -> bool {
        // The kind is chosen in the same order as in Pruefen. A picture is written at the checked
        // size; any other kind exports the document's data.
        if (GraphBildFormat::ArtNachEndung(gewaehlt) != GraphBildFormat::TArt::Keine) {
            return bool(GraphBildSchreiben::Schreiben(*FAbbildung, gewaehlt, groesse));
        }
        return bool(Export::Exportieren(gewaehlt, Diagramm));
    };
    // The result is not used: an export never changes the saved state or the title.
    SpeicherAblauf::Ausfuehren(FApp, dialog, schritte);
}
