// The value grid of the graph properties dialog: Enter in the last row, editing a cell in
// place, the context menu, sorting by a header click and the checks before storing.
#include "GraphWinCfgFormHilfen.h"

#include <QLineEdit>
#include <cstdlib>

namespace {

// The value grid of a dialog showing one curve with the given points.
struct TGridFall {
    // Mit sets the first curve's points, opens the properties dialog on the curves page and runs
    // the given steps on its value grid.
    TCfgProgramm P;
    void Mit(QVector<double> x, QVector<double> y,
             const std::function<void(TGraphWinCfgForm&, TWerteGrid&)>& schritte) {
        TDiagramm d = MitKurveA();
        d.Kurven[0].Werte = {x, y};
        P.Mit(d);
        P.Bearbeiten([&](TGraphWinCfgForm& f) {
            f.PageControl->setCurrentWidget(f.TabKurven);
            schritte(f, *f.ValGrid);
        });
    }
};

// Column 0 of the model holds X, column 1 holds Y.
QVector<double> Spalte(TWerteGrid& grid, int spalte) {
    return grid.Modell().Werte()[spalte];
}

TEST(GraphWinCfgForm, EnterInTheLastYCellAppendsARowOneIntervallFurther) {
    TGridFall t;
    // With an interval of 0.5, Enter in the last Y cell after X 3 appends a row with X 3.5 and Y
    // 0, and the cursor moves to the new Y cell.
    t.Mit({1, 3}, {5, 6}, [](TGraphWinCfgForm& f, TWerteGrid& grid) {
        f.LbeIntervall->setText(QStringLiteral("0.5"));
        grid.setFocus();
        grid.ZelleWaehlen(0, 1);
        // Row 0 is not the last row, so Enter there must leave two rows.
        QTest::keyClick(&grid, Qt::Key_Return); // not the last row: nothing
        EXPECT_EQ(grid.Modell().rowCount(), 2);
        grid.ZelleWaehlen(1, 1);
        QTest::keyClick(&grid, Qt::Key_Return);
        ASSERT_EQ(grid.Modell().rowCount(), 3);
        EXPECT_EQ(grid.Modell().Text(2, 0), QStringLiteral("3.5"));
        EXPECT_EQ(grid.Modell().Text(2, 1), QStringLiteral("0"));
        EXPECT_EQ(grid.currentIndex().row(), 2);
        EXPECT_EQ(grid.currentIndex().column(), 1);
    });
}

// The cell editor of the grid: a typed character opens it, Enter and moving on hand its text
// to the model, Escape drops it, and a typed value that fails its check brings the cell back.
TEST(GraphWinCfgForm, TheGridEditsACellInPlace) {
    TGridFall t;
    t.Mit({1, 2, 3}, {10, 20, 30}, [&](TGraphWinCfgForm&, TWerteGrid& grid) {
        // The open editor (a closed one is hidden until the event loop deletes it).
        const auto editor = [&grid]() -> QLineEdit* {
            // Closed editors stay as hidden children until deleted, so only a visible one counts.
            // Aborting stops the run at once instead of going on with no editor.
            for (QLineEdit* e : grid.findChildren<QLineEdit*>()) {
                if (!e->isHidden()) {
                    return e;
                }
            }
            ADD_FAILURE() << "no editor open";
            std::abort();
        };
        grid.ZelleWaehlen(0, 1);
        // A typed character opens the editor with that character as its text.
        QTest::keyClicks(&grid, QStringLiteral("7"));
        ASSERT_TRUE(grid.Bearbeitet());
        EXPECT_EQ(editor()->text(), QStringLiteral("7"));
        QTest::keyClicks(editor(), QStringLiteral("5"));
        QTest::keyClick(editor(), Qt::Key_Return);
        EXPECT_FALSE(grid.Bearbeitet());
        // "7" and then "5" typed in the editor, handed over with Enter, give "75".
        EXPECT_EQ(grid.Modell().Text(0, 1), QStringLiteral("75"));
        EXPECT_EQ(grid.Modell().rowCount(), 3) << "Enter appends only in the last row";

        grid.ZelleWaehlen(1, 0);
        // F2 opens the editor on the shown "2"; Escape then drops the typed "9".
        QTest::keyClick(&grid, Qt::Key_F2);
        ASSERT_TRUE(grid.Bearbeitet());
        EXPECT_EQ(editor()->text(), QStringLiteral("2")) << "F2 edits the shown value";
        QTest::keyClicks(editor(), QStringLiteral("9"));
        QTest::keyClick(editor(), Qt::Key_Escape);
        EXPECT_FALSE(grid.Bearbeitet());
        EXPECT_EQ(grid.Modell().Text(1, 0), QStringLiteral("2"));

        // A typed "4" replaces the value, and Down hands it to the model before moving to row 2.
        QTest::keyClicks(&grid, QStringLiteral("4"));
        QTest::keyClick(editor(), Qt::Key_Down);
        EXPECT_EQ(grid.Modell().Text(1, 0), QStringLiteral("4"));
        EXPECT_EQ(grid.currentIndex().row(), 2);
        EXPECT_EQ(grid.currentIndex().column(), 0);

        // Out of range: leaving the cell shows message 5 and the cell is current again.
        QTest::keyClicks(&grid, QStringLiteral("70000"));
        QTest::keyClick(editor(), Qt::Key_Up);
        EXPECT_EQ(grid.currentIndex().row(), 2);
        EXPECT_EQ(grid.currentIndex().column(), 0);
    });
    // Over the whole test only message 5 was shown, once.
    EXPECT_EQ(t.P.Benutzer.Nummern(), QList<int>{5});
}

TEST(GraphWinCfgForm, ContextMenuInsertsBetweenRowsOrAfterTheLastAndDeletesOneRow) {
    TGridFall t;
    t.Mit({1, 2, 3}, {10, 20, 30}, [](TGraphWinCfgForm& f, TWerteGrid& grid) {
        // With an interval of 1, inserting after X 2 (next X 3) gives the midpoint 2.5, and
        // inserting after the last X 3 gives 3 + 1 = 4. Inserted rows get Y 0.
        f.LbeIntervall->setText(QStringLiteral("1"));
        grid.ZelleWaehlen(1, 0);
        grid.MenZeileEinfuegen->trigger();
        EXPECT_EQ(Spalte(grid, 0), (QVector<double>{1, 2, 2.5, 3}));
        EXPECT_EQ(grid.currentIndex().row(), 2);
        grid.ZelleWaehlen(3, 0);
        grid.MenZeileEinfuegen->trigger();
        EXPECT_EQ(Spalte(grid, 0), (QVector<double>{1, 2, 2.5, 3, 4}));
        EXPECT_EQ(Spalte(grid, 1), (QVector<double>{10, 20, 0, 30, 0}));
        grid.ZelleWaehlen(3, 0);
        // Deleting row 3 removes X 3 and leaves 1, 2, 2.5, 4.
        grid.MenZeileLoeschen->trigger();
        EXPECT_EQ(Spalte(grid, 0), (QVector<double>{1, 2, 2.5, 4}));
        EXPECT_EQ(grid.currentIndex().column(), 1);
    });
}

TEST(GraphWinCfgForm, AClickOnTheXHeaderSortsWholeRows) {
    TGridFall t;
    t.Mit({3, 1, 2}, {30, 10, 20}, [](TGraphWinCfgForm& f, TWerteGrid& grid) {
        // The resize lays out the header, so the computed centre of the X section is a valid
        // point.
        f.resize(700, 500);
        QHeaderView* kopf = grid.horizontalHeader();
        const QPoint mitte(kopf->sectionViewportPosition(0) + kopf->sectionSize(0) / 2,
                           kopf->height() / 2);
        // A right click on the X header sorts 3, 1, 2 into 1, 2, 3, and the Y values move with
        // their rows.
        QTest::mouseClick(kopf->viewport(), Qt::RightButton, {}, mitte);
        EXPECT_EQ(Spalte(grid, 0), (QVector<double>{1, 2, 3}));
        EXPECT_EQ(Spalte(grid, 1), (QVector<double>{10, 20, 30}));
    });
}

TEST(GraphWinCfgForm, TheGridIsCheckedAsAWholeBeforeTheCurveIsStored) {
    struct TFall {
        const char* Name;
        // The grid cell counted row by row: row = Zelle / 2, column = Zelle % 2. So 3 is row 1's Y
        // and 2 is row 1's X.
        int Zelle;
        const char* Text;
        int Nachricht;
    } const faelle[] = {
        {"a cut cell that was never left", 1, "", 6},
        {"a typed value out of range", 3, "70000", 5},
        {"a typed X that repeats an earlier X", 2, "1", 11},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TGridFall t;
        const QVector<double> vorher{1, 2, 3};
        t.Mit(vorher, {10, 20, 30}, [&](TGraphWinCfgForm& f, TWerteGrid& grid) {
            // Setting row 1's X to "1" gives X 1, 1, 3, a repeated X.
            grid.Modell().TextSetzen(fall.Zelle / 2, fall.Zelle % 2, QLatin1String(fall.Text));
            f.BtnSpeichernClick();
            EXPECT_EQ(grid.currentIndex().row(), fall.Zelle / 2) << "the faulty cell is shown";
        });
        EXPECT_EQ(t.P.Benutzer.Nummern(), QList<int>{fall.Nachricht});
        // The store is refused: the window stays saved and its X values are unchanged.
        EXPECT_TRUE(t.P.Fenster->Gespeichert);
        EXPECT_EQ(t.P.Fenster->Diagramm.Kurven[0].Werte[0], vorher);
    }
}

TEST(GraphWinCfgForm, DuplicateXFromTheDocumentAreStoredWhenTheGridWasNotEdited) {
    TGridFall t;
    // X values 1, 1, 2 come from the document, not from an edit: message 7 is shown and the curve
    // keeps them.
    t.Mit({1, 1, 2}, {1, 2, 3}, [](TGraphWinCfgForm& f, TWerteGrid&) { f.BtnSpeichernClick(); });
    EXPECT_EQ(t.P.Benutzer.Nummern(), QList<int>{7});
    EXPECT_EQ(t.P.Fenster->Diagramm.Kurven[0].Werte[0], (QVector<double>{1, 1, 2}));
}

} // namespace
