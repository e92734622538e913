// The CSV and text import in the windows: the open flows through the user seam (the import
// dialog's question answered by the test), the choices remembered per file pattern, and the
// import dialog itself with its preview.
#include "UiTestHilfen.h"

#include "graph/TextImportWahl.h"
#include "graph/ui/TTextImportForm.h"
#include "shell/DatumZeit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Semicolon separators, decimal commas, a logger line before the header, a day-first date and time
// in the first column, and an empty Temp cell in the second data row. The tests read these back as
// 21.5, NaN and 22.25.
const QByteArray kDeutsch = "Logger KL-200\nZeit;Temp [°C];Feuchte\n"
                            "01.02.2024 10:00:00;21,5;45\n01.02.2024 10:00:15;;46\n"
                            "01.02.2024 10:00:30;22,25;47\n";

// The QFile is closed when it goes out of scope on return, so the content is flushed before the
// caller uses the path. A failed open is recorded but does not stop the test.
QString Schreiben(const TUiProgramm& p, const QString& name, const QByteArray& inhalt) {
    const QString pfad = p.Pfad(QStringLiteral("Daten/") + name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return pfad;
}

} // namespace

TEST(TextImportFenster, OpenAsksRemembersPerPatternAndMakesANewGraph) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    const QString erste = Schreiben(p, QStringLiteral("kessel_2024.csv"), kDeutsch);
    QList<TTextOptionen> gefragt;
    // The test stands in for the import dialog: it keeps the options it was offered, picks the
    // Temp column by name and accepts.
    h.TextImportFrage = [&](const QString&, const QByteArray& anfang, TTextOptionen& o) {
        EXPECT_EQ(anfang, kDeutsch); // the whole small file is the preview's beginning
        gefragt.append(o);
        o.SpaltenNamen = {QStringLiteral("Temp")};
        return true;
    };
    // The scripted file dialog answers with this file.
    p.Benutzer.Dateien = {erste};
    h.DateiOeffnenClick();
    // Exactly one file dialog, and its filter must offer the text patterns.
    ASSERT_EQ(p.Benutzer.DateiDialoge.size(), 1);
    EXPECT_TRUE(
        p.Benutzer.DateiDialoge[0].Filter.contains(QStringLiteral("*.csv;*.txt;*.tsv;*.dat")));
    ASSERT_EQ(h.GraphFenster().size(), 1);
    const TDiagramm& d = h.GraphFenster()[0]->Diagramm;
    ASSERT_EQ(d.Kurven.size(), 1);
    // The curve is chosen by "Temp" but carries the file's full header.
    EXPECT_EQ(d.Kurven[0].Name, QStringLiteral("Temp [°C]"));
    // Dates in the first column give a date-time X axis.
    EXPECT_TRUE(d.DatumZeitAchse);
    ASSERT_EQ(d.Kurven[0].Werte[1].size(), 3);
    EXPECT_EQ(d.Kurven[0].Werte[1][0], 21.5);
    // An empty cell is read as NaN, not as zero.
    EXPECT_TRUE(std::isnan(d.Kurven[0].Werte[1][1]));
    // The third row's X is 1 February 2024 10:00:30, so "01.02.2024" is read day first.
    EXPECT_EQ(d.Kurven[0].Werte[0][2], *DatumZeit::Kodieren({2024, 2, 1, 10, 0, 30, 0}));
    EXPECT_TRUE(p.Benutzer.Gezeigt.isEmpty());

    // The next file of the same logger starts with the choices of the first.
    const QString zweite = Schreiben(p, QStringLiteral("kessel_2025.csv"), kDeutsch);
    // Before the second file is opened, the choice stored for the first already applies to this
    // new name.
    EXPECT_EQ(TextImportWahl::Lesen(p.App, zweite).SpaltenNamen, QStringList{"Temp"});
    // Opening by path shows no file dialog, but the import question is still asked.
    h.DateienOeffnen({zweite});
    ASSERT_EQ(gefragt.size(), 2);
    // The first question found nothing stored; the second was offered the remembered Temp column.
    EXPECT_TRUE(gefragt[0].SpaltenNamen.isEmpty());
    EXPECT_EQ(gefragt[1].SpaltenNamen, QStringList{"Temp"});
    EXPECT_EQ(h.GraphFenster().size(), 2);
}

TEST(TextImportFenster, IntoTheActiveGraphAsOneStepOrNothingWhenCancelled) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    // An empty graph window, which becomes the active graph for the import.
    TMDIGraphWin* fenster = h.DateiNeuClick();
    ASSERT_NE(fenster, nullptr);
    const QString csv = Schreiben(p, QStringLiteral("werte.csv"), "t,a,b\n0,1,2\n1,3,4\n");
    bool antwort = false;
    h.TextImportFrage = [&](const QString&, const QByteArray&, TTextOptionen&) { return antwort; };

    p.Benutzer.Dateien = {csv};
    // The question is refused: the graph keeps no curves and no message is shown.
    h.InGraphLadenClick();
    EXPECT_TRUE(fenster->Diagramm.Kurven.isEmpty());
    EXPECT_TRUE(p.Benutzer.Gezeigt.isEmpty());

    antwort = true;
    p.Benutzer.Dateien = {csv};
    h.InGraphLadenClick();
    ASSERT_EQ(h.GraphFenster().size(), 1);
    // Columns a and b become two curves against t, so the second curve's Y values are b's 2 and 4.
    ASSERT_EQ(fenster->Diagramm.Kurven.size(), 2);
    EXPECT_EQ(fenster->Diagramm.Kurven[1].Werte[1], (QVector<double>{2, 4}));
    EXPECT_FALSE(fenster->Gespeichert);
    // One step, undone as one.
    ASSERT_EQ(fenster->Schritte()->count(), 1);
    EXPECT_EQ(fenster->Schritte()->undoText(), p.App.Texte.SchrittKurvenText);
    fenster->Schritte()->undo();
    EXPECT_TRUE(fenster->Diagramm.Kurven.isEmpty());
}

TEST(TextImportFenster, ARowThatDoesNotReadIsReportedOrSkippedWithItsCount) {
    TUiProgramm p;
    TMainForm& h = p.Starten();
    const QString csv =
        Schreiben(p, QStringLiteral("schlecht.txt"), "t\tv\n0\t1\n1\t2\n2\tx\n3\t4\n4\t5\n5\t6\n");
    bool ueberspringen = false;
    h.TextImportFrage = [&](const QString&, const QByteArray&, TTextOptionen& o) {
        o.FehlerUeberspringen = ueberspringen;
        return true;
    };
    h.DateienOeffnen({csv});
    // Without skipping, the bad row stops the whole import: no window, one message.
    EXPECT_TRUE(h.GraphFenster().isEmpty());
    ASSERT_EQ(p.Benutzer.Gezeigt.size(), 1);
    EXPECT_TRUE(p.Benutzer.Gezeigt[0].Text.contains(QStringLiteral("Zeile 4, Spalte 2")))
        << p.Benutzer.Gezeigt[0].Text.toStdString();

    p.Benutzer.Gezeigt.clear();
    ueberspringen = true;
    h.DateienOeffnen({csv});
    ASSERT_EQ(h.GraphFenster().size(), 1);
    // With skipping, only the bad row is dropped, and the message ends with the skipped count,
    // here 1.
    EXPECT_EQ(h.GraphFenster()[0]->Diagramm.Kurven[0].Werte[1], (QVector<double>{1, 2, 4, 5, 6}));
    ASSERT_EQ(p.Benutzer.Gezeigt.size(), 1);
    EXPECT_TRUE(p.Benutzer.Gezeigt[0].Text.endsWith(p.App.Texte.TextUebersprungenText + u'1'))
        << p.Benutzer.Gezeigt[0].Text.toStdString();
}

TEST(TextImportFenster, DialogShowsWhatWasFoundAndPreviewsTheChoices) {
    TUiProgramm p;
    p.Starten();
    TTextOptionen o;
    o.Jetzt = *DatumZeit::Kodieren({2026, 1, 1});
    TTextImportForm dialog(p.App.Texte, QStringLiteral("a.csv"), kDeutsch, o,
                           QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    // The first entry of each list names what was detected in the file: the semicolon separator
    // and the decimal comma.
    EXPECT_TRUE(dialog.CmbTrenner->itemText(0).contains(p.App.Texte.TextSemikolonText));
    EXPECT_TRUE(dialog.CmbDezimal->itemText(0).contains(p.App.Texte.TextKommaText));
    // Three data rows are previewed, without the logger line or the header, and three columns.
    ASSERT_EQ(dialog.VGrVorschau->rowCount(), 3);
    ASSERT_EQ(dialog.VGrVorschau->columnCount(), 3);
    EXPECT_EQ(dialog.VGrVorschau->item(0, 0)->text(), QStringLiteral("01.02.2024 10:00:00"));
    // The previewed value is the number read, shown with a point although the file has a comma.
    EXPECT_EQ(dialog.VGrVorschau->item(0, 1)->text(), QStringLiteral("21.5"));
    EXPECT_EQ(dialog.VGrVorschau->item(1, 1)->text(), QString()); // the gap
    // Two columns can be chosen; the date column is not among them.
    EXPECT_EQ(dialog.LstSpalten->count(), 2);
    auto* ok = dialog.Knoepfe->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());

    // Only one column: the choice and the preview follow.
    dialog.LstSpalten->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dialog.Optionen().Spalten, QList<int>{1});
    EXPECT_EQ(dialog.Optionen().SpaltenNamen, QStringList{"Temp"});
    EXPECT_EQ(dialog.VGrVorschau->columnCount(), 2);

    // A decimal point where the file has commas: the preview says where it stops and OK waits.
    dialog.CmbDezimal->setCurrentIndex(dialog.CmbDezimal->findData(int('.')));
    EXPECT_EQ(dialog.Optionen().Dezimal, '.');
    EXPECT_TRUE(dialog.LblMeldung->text().contains(QStringLiteral("Zeile 3, Spalte 2")))
        << dialog.LblMeldung->text().toStdString();
    EXPECT_FALSE(ok->isEnabled());
    dialog.ChkUeberspringen->setChecked(true);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(dialog.LblMeldung->text().contains(p.App.Texte.TextUebersprungenText));

    // Given choices are shown as chosen, not as found.
    TTextOptionen gemerkt = o;
    // A given separator of ',' must be shown even though the file's content points to a semicolon.
    gemerkt.Trenner = ',';
    TTextImportForm zweiter(p.App.Texte, QStringLiteral("a.csv"), kDeutsch, gemerkt,
                            QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    EXPECT_EQ(zweiter.CmbTrenner->currentData().toInt(), int(','));
}
