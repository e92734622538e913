// The main window's CSV and text import: the files other loggers, spreadsheets and scripts
// write, and this program's own export, as the curves of a graph.
#include "app/TAnwendung.h"
#include "app/ui/TMainForm.h"

void TMainForm::TextDateiInGraph(const QString& datei, bool neu, TMDIGraphWin* ziel) {
    std::optional<TTextDaten> daten = TextImportAblauf::Lesen(FApp, this, datei, TextImportFrage);
    if (!daten) {
        return;
    }
    TMDIGraphWin* fenster = neu ? DateiNeuClick() : ziel != nullptr ? ziel : AktivesGraphFenster();
    if (fenster != nullptr) {
        ZuletztEintragen(datei);
        fenster->TextInDiagramm(*daten, datei);
    }
}
