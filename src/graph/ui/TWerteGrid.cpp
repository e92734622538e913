/*
 * A table view that edits a curve's X and Y values through TKurvenWerteModell. It checks a typed
 * cell when the current cell changes or focus leaves the grid, and moves back to a cell that does
 * not pass the check. Enter in the last row's Y cell appends a row whose X is the last X plus the
 * step that Intervall supplies. Clicking a column header sorts by that column, and a context menu
 * offers cut, copy, paste, insert row and delete row. FZurueck marks the grid's own moves, so that
 * moving back to a cell is not checked again.
 */
#include "graph/ui/TWerteGrid.h"

#include "graph/TKurvenWerteModell.h"
#include "graph/ui/TZahlenFeld.h"
#include "shell/Eingabepruefung.h"
#include "shell/TSprachTexte.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

TWerteGrid::TWerteGrid(TBenutzer& benutzer, const TSprachTexte& texte, QWidget* eltern)
    : TWerteTabelle(eltern), FBenutzer(benutzer), FTexte(texte) {
    FModell = new TKurvenWerteModell(this);
    setModel(FModell);
    ZellenWahlSetzen(true);
    // The rows of an item view's grid, as the dialog has always shown them.
    ZeilenabstandSetzen(6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(true);
    // The filter sees presses on the header before the header does. eventFilter returns true for
    // them, which takes them away from the header's own click handling.
    horizontalHeader()->viewport()->installEventFilter(this);

    PopupMenuValGrid = new QMenu(this);
    MenAusschneiden = PopupMenuValGrid->addAction(QString(), this, &TWerteGrid::Ausschneiden);
    MenKopieren = PopupMenuValGrid->addAction(QString(), this, &TWerteGrid::Kopieren);
    MenEinfuegen = PopupMenuValGrid->addAction(QString(), this, &TWerteGrid::Einfuegen);
    PopupMenuValGrid->addSeparator();
    MenZeileEinfuegen = PopupMenuValGrid->addAction(QString(), this, &TWerteGrid::ZeileEinfuegen);
    MenZeileLoeschen = PopupMenuValGrid->addAction(QString(), this, &TWerteGrid::ZeileLoeschen);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TWerteGrid::MenueZeigen);
    TexteSetzen();
    setCurrentIndex(FModell->index(0, 0));
}

void TWerteGrid::TexteSetzen() {
    const TSprachTexte& t = FTexte;
    FModell->UeberschriftenSetzen(t.ValGridCell00Text, t.ValGridCell10Text);
    // The text before the first '|' becomes the tool tip, and the text after the last '|' becomes
    // the status tip. For example, "Kurz|Lang" gives "Kurz" and "Lang". A text without '|' is used
    // whole for both.
    setToolTip(t.ValGridHint.section(u'|', 0, 0));
    const struct {
        QAction* Aktion;
        const QString& Text;
        const QString& Hinweis;
    } eintraege[] = {
        {MenAusschneiden, t.ValGridMenAusschneidenCaption, t.ValGridMenAusschneidenHint},
        {MenKopieren, t.ValGridMenKopierenCaption, t.ValGridMenKopierenHint},
        {MenEinfuegen, t.ValGridMenEinfuegenCaption, t.ValGridMenEinfuegenHint},
        {MenZeileEinfuegen, t.ValGridMenZeileEinfuegenCaption, t.ValGridMenZeileEinfuegenHint},
        {MenZeileLoeschen, t.ValGridMenZeileLoeschenCaption, t.ValGridMenZeileLoeschenHint},
    };
    for (const auto& e : eintraege) {
        e.Aktion->setText(e.Text);
        e.Aktion->setStatusTip(e.Hinweis.section(u'|', -1));
    }
}

bool TWerteGrid::ZellePruefen(int zeile, int spalte) {
    // Cells showing a stored value were not typed into and need no check.
    if (!FModell->Getippt(zeile, spalte)) {
        return true;
    }
    // Typed text is checked as a number within ±kGrenze.
    return Eingabepruefung::GleitzahlPruefen(FBenutzer, FTexte, FModell->Text(zeile, spalte), true,
                                             -TKurvenWerteModell::kGrenze,
                                             TKurvenWerteModell::kGrenze);
}

void TWerteGrid::ZelleWaehlen(qsizetype zeile, int spalte) {
    // setCurrentIndex triggers ZelleGewechselt. The flag stops that call from checking the cell
    // that is being left, so two invalid cells cannot keep sending the selection back and forth.
    FZurueck = true;
    const QModelIndex ziel = FModell->index(int(zeile), spalte);
    setCurrentIndex(ziel);
    scrollTo(ziel);
    FZurueck = false;
}

void TWerteGrid::ZelleGewechselt(const QModelIndex&, const QModelIndex& vorher) {
    // The table has handed an open editor's text to the model before.
    if (FZurueck || !vorher.isValid() || vorher.row() >= FModell->rowCount()) {
        return;
    }
    if (!ZellePruefen(vorher.row(), vorher.column())) {
        ZelleWaehlen(vorher.row(), vorher.column());
    }
}

void TWerteGrid::EditorEinrichten(QLineEdit* editor) {
    // Cell editors accept the keys of the number fields.
    TZahlenFeld::NurZahlen(editor);
}

void TWerteGrid::EditorGeschlossen(bool enter) {
    // Enter in an editor: the grid appends a row after the editor has closed, when it was
    // the last row's Y cell.
    if (enter) {
        EnterGedrueckt();
    }
}

void TWerteGrid::keyPressEvent(QKeyEvent* ereignis) {
    // Only while Bearbeitet() is false does Enter go to EnterGedrueckt. Otherwise the base class
    // handles the key.
    if ((ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) && !Bearbeitet()) {
        EnterGedrueckt();
        return;
    }
    TWerteTabelle::keyPressEvent(ereignis);
}

void TWerteGrid::focusOutEvent(QFocusEvent* ereignis) {
    TWerteTabelle::focusOutEvent(ereignis);
    const Qt::FocusReason grund = ereignis->reason();
    QWidget* neu = QApplication::focusWidget();
    // Focus moving to another window, to a popup such as the context menu, or to a child such as
    // the cell editor does not count as leaving the grid. Otherwise, an invalid current cell takes
    // the focus back.
    if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason ||
        (neu != nullptr && isAncestorOf(neu))) {
        return;
    }
    const QModelIndex z = currentIndex();
    if (z.isValid() && !ZellePruefen(z.row(), z.column())) {
        setFocus();
    }
}

void TWerteGrid::EnterGedrueckt() {
    const QModelIndex z = currentIndex();
    const int letzte = FModell->rowCount() - 1;
    // Only the Y cell of the last row appends a row.
    if (!z.isValid() || z.column() != 1 || z.row() != letzte) {
        return;
    }
    if (!Eingabepruefung::GleitzahlPruefen(FBenutzer, FTexte, FModell->Text(letzte, 1), true,
                                           -TKurvenWerteModell::kGrenze,
                                           TKurvenWerteModell::kGrenze)) {
        return;
    }
    const std::optional<double> x = FModell->Wert(letzte, 0);
    const std::optional<double> schritt = Intervall ? Intervall() : std::nullopt;
    if (!x || !schritt) {
        return;
    }
    // For example, a last X of 10 and an Intervall of 0.5 give a new row with X 10.5, whose Y cell
    // is then selected. No row is added without a number in X or without a step.
    FModell->ZeileEinfuegen(letzte + 1, *x + *schritt, 0);
    ZelleWaehlen(letzte + 1, 1);
}

void TWerteGrid::KopfGeklickt(int spalte) {
    // Sortieren returns the position of a cell it could not read. That cell is checked again with
    // the usual number check and then selected.
    if (const auto fehler = FModell->Sortieren(spalte)) {
        Eingabepruefung::GleitzahlPruefen(
            FBenutzer, FTexte, FModell->Text(fehler->Zeile, fehler->Spalte), true,
            -TKurvenWerteModell::kGrenze, TKurvenWerteModell::kGrenze);
        ZelleWaehlen(fehler->Zeile, fehler->Spalte);
    }
}

bool TWerteGrid::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Any mouse button on a column header sorts by that column.
    if (objekt == horizontalHeader()->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
        const int spalte =
            horizontalHeader()->logicalIndexAt(static_cast<QMouseEvent*>(ereignis)->pos());
        if (spalte >= 0) {
            KopfGeklickt(spalte);
        }
        return true;
    }
    return TWerteTabelle::eventFilter(objekt, ereignis);
}

void TWerteGrid::MenueZeigen(const QPoint& stelle) {
    const QMimeData* inhalt = QApplication::clipboard()->mimeData();
    // Paste is enabled only when the clipboard holds text at the moment the menu opens.
    MenEinfuegen->setEnabled(inhalt != nullptr && inhalt->hasText());
    PopupMenuValGrid->popup(viewport()->mapToGlobal(stelle));
}

void TWerteGrid::Bearbeiten() {
    if (currentIndex().isValid()) {
        edit(currentIndex());
    }
}

void TWerteGrid::Ausschneiden() {
    const QModelIndex z = currentIndex();
    if (!z.isValid()) {
        return;
    }
    QApplication::clipboard()->setText(FModell->Text(z.row(), z.column()));
    // The cut cell is emptied and then opened for editing.
    FModell->TextSetzen(z.row(), z.column(), QString());
    Bearbeiten();
}

void TWerteGrid::Kopieren() {
    const QModelIndex z = currentIndex();
    if (z.isValid()) {
        QApplication::clipboard()->setText(FModell->Text(z.row(), z.column()));
        Bearbeiten();
    }
}

void TWerteGrid::Einfuegen() {
    const QModelIndex z = currentIndex();
    const QMimeData* inhalt = QApplication::clipboard()->mimeData();
    if (z.isValid() && inhalt != nullptr && inhalt->hasText()) {
        FModell->TextSetzen(z.row(), z.column(), inhalt->text());
        Bearbeiten();
    }
}

void TWerteGrid::ZeileEinfuegen() {
    const QModelIndex z = currentIndex();
    if (!z.isValid()) {
        return;
    }
    const int zeile = z.row();
    const std::optional<double> x = FModell->Wert(zeile, 0);
    std::optional<double> schritt;
    // On the last row the step comes from Intervall. Elsewhere it is half the gap to the next X,
    // so X 2 followed by X 4 gives a new row with X 3 between them.
    if (zeile == FModell->rowCount() - 1) {
        schritt = Intervall ? Intervall() : std::nullopt;
    } else if (const auto naechstes = FModell->Wert(zeile + 1, 0); naechstes && x) {
        schritt = (*naechstes - *x) / 2;
    }
    if (!x || !schritt) {
        // An X cell without a number gives no X for the new row: say so there.
        const int fehlerZeile = x ? zeile + 1 : zeile;
        Eingabepruefung::GleitzahlPruefen(FBenutzer, FTexte, FModell->Text(fehlerZeile, 0), true,
                                          -TKurvenWerteModell::kGrenze,
                                          TKurvenWerteModell::kGrenze);
        ZelleWaehlen(fehlerZeile, 0);
        return;
    }
    FModell->ZeileEinfuegen(zeile + 1, *x + *schritt, 0);
    ZelleWaehlen(zeile + 1, 1);
}

void TWerteGrid::ZeileLoeschen() {
    const QModelIndex z = currentIndex();
    // Nothing changes when there is no current cell or the model refuses the deletion.
    if (!z.isValid() || !FModell->ZeileLoeschen(z.row())) {
        return;
    }
    // The same row index stays selected, or the new last row when the last row was deleted. For
    // example, deleting row 4 of 5 selects row 3.
    ZelleWaehlen(qMin(z.row(), FModell->rowCount() - 1), 1);
}
