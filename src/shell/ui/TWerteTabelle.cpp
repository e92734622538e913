/*
 * A table drawn directly onto a scroll area's viewport, with a QHeaderView above it for the column
 * widths. The vertical bar counts rows, not pixels. Einrichten recomputes the header position, bar
 * ranges and editor geometry whenever size, rows, row spacing or column widths change. With
 * FZellenWahl on there is a current cell (FZeile, FSpalte), moved by mouse, keys and Tab, and at
 * most one QLineEdit editor over it. The editor's text goes to the model through setData when it
 * closes. ZelleGewechselt, EditorEinrichten and EditorGeschlossen are called at those points and
 * do nothing here.
 */
#include "shell/ui/TWerteTabelle.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

TWerteTabelle::TWerteTabelle(QWidget* eltern)
    : QAbstractScrollArea(eltern), FKopf(new QHeaderView(Qt::Horizontal, this)) {
    // Columns are resized only by dragging the header. Clicks do not sort, and the last column
    // takes the leftover width.
    FKopf->setSectionResizeMode(QHeaderView::Interactive);
    FKopf->setStretchLastSection(true);
    FKopf->setSectionsClickable(false);
    // A new column width changes the header length and so the horizontal range, and it moves the
    // editor.
    connect(FKopf, &QHeaderView::sectionResized, this, [this] {
        Einrichten();
        viewport()->update();
    });
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Kept always on so the viewport width does not change as rows come and go.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
}

void TWerteTabelle::setModel(QAbstractItemModel* modell) {
    FModell = modell;
    FKopf->setModel(modell);
    // A reset drops an open editor without taking its text, because its row may no longer exist.
    connect(modell, &QAbstractItemModel::modelReset, this, [this] {
        EditorSchliessen(false, false);
        verticalScrollBar()->setValue(0);
        ZeilenGeaendert();
    });
    connect(modell, &QAbstractItemModel::layoutChanged, this, [this] {
        // Rows moved (sorting): the view stays where it was.
        if (!FZellenWahl) {
            verticalScrollBar()->setValue(0);
        }
        ZeilenGeaendert();
    });
    // Row count changes only re-clamp the current row and the bar range; the scroll position is
    // kept.
    connect(modell, &QAbstractItemModel::rowsInserted, this, &TWerteTabelle::ZeilenGeaendert);
    connect(modell, &QAbstractItemModel::rowsRemoved, this, &TWerteTabelle::ZeilenGeaendert);
    // Changed values need only a repaint.
    connect(modell, &QAbstractItemModel::dataChanged, viewport(), qOverload<>(&QWidget::update));
    Einrichten();
}

void TWerteTabelle::ZeilenGeaendert() {
    // Keeps the current row inside the table. With 0 rows FZeile becomes -1 and currentIndex is
    // then invalid.
    const int zeilen = FModell->rowCount();
    if (FZeile >= zeilen) {
        FZeile = zeilen - 1;
    }
    Einrichten();
    viewport()->update();
}

void TWerteTabelle::setColumnWidth(int spalte, int breite) {
    FKopf->resizeSection(spalte, breite);
}

int TWerteTabelle::Zeilenhoehe() const {
    // Every row has the same height, which is what lets a row number and a pixel offset be
    // converted by plain multiplication and division.
    return fontMetrics().height() + FZeilenabstand;
}

void TWerteTabelle::ZeilenabstandSetzen(int abstand) {
    FZeilenabstand = abstand;
    Einrichten();
    viewport()->update();
}

int TWerteTabelle::ErsteZeile() const {
    // The bar value is the index of the first visible row.
    return verticalScrollBar()->value();
}

void TWerteTabelle::scrollToBottom() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TWerteTabelle::scrollToTop() {
    verticalScrollBar()->setValue(0);
}

void TWerteTabelle::Einrichten() {
    // The viewport is shifted down by the header height and the header is placed in that gap.
    const int kopf = FKopf->sizeHint().height();
    setViewportMargins(0, kopf, 0, 0);
    const QRect v = viewport()->geometry();
    FKopf->setGeometry(v.left(), v.top() - kopf, v.width(), kopf);
    const int zeilen = FModell ? FModell->rowCount() : 0;
    // Example: a 200 px viewport with 20 px rows gives 10 visible rows. With 25 rows the bar runs
    // from 0 to 15 with a page of 10. A viewport shorter than one row still counts as 1.
    const int sichtbar = qMax(1, v.height() / Zeilenhoehe());
    // One step of the bar is one row: the bar's range is the number of rows, not pixels,
    // so it holds any number of rows an int can count.
    QScrollBar* senkrecht = verticalScrollBar();
    senkrecht->setRange(0, qMax(0, zeilen - sichtbar));
    senkrecht->setPageStep(sichtbar);
    senkrecht->setSingleStep(1);
    QScrollBar* waagrecht = horizontalScrollBar();
    // Horizontally the bar counts pixels: total column width minus the visible width.
    waagrecht->setRange(0, qMax(0, FKopf->length() - v.width()));
    waagrecht->setPageStep(v.width());
    FKopf->setOffset(waagrecht->value());
    if (FEditor != nullptr) {
        const QRect r = ZellenRechteck(FEditZeile, FEditSpalte);
        FEditor->setGeometry(r);
        // An editor on a row scrolled out of view is hidden rather than closed.
        FEditor->setVisible(r.isValid());
    }
}

void TWerteTabelle::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    Einrichten();
}

// The scroll deltas are ignored because everything is drawn from the bar values; the whole
// viewport is repainted.
void TWerteTabelle::scrollContentsBy(int, int) {
    FKopf->setOffset(horizontalScrollBar()->value());
    if (FEditor != nullptr) {
        const QRect r = ZellenRechteck(FEditZeile, FEditSpalte);
        FEditor->setGeometry(r);
        FEditor->setVisible(r.isValid());
    }
    viewport()->update();
}

// Returns the cell's rectangle in viewport pixels, or an invalid rectangle when the row is above
// the first visible row or starts below the bottom. Example: first row 5, row 7 and 20 px rows
// give y = 40.
QRect TWerteTabelle::ZellenRechteck(int zeile, int spalte) const {
    const int erste = ErsteZeile();
    const int y = (zeile - erste) * Zeilenhoehe();
    if (zeile < erste || y >= viewport()->height()) {
        return QRect();
    }
    const int x = FKopf->sectionPosition(spalte) - horizontalScrollBar()->value();
    return QRect(x, y, FKopf->sectionSize(spalte), Zeilenhoehe());
}

void TWerteTabelle::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QPalette& pal = palette();
    const QPalette::ColorGroup gruppe = isEnabled() ? QPalette::Active : QPalette::Disabled;
    // The background is filled first, so an empty table or one with no model shows the base
    // colour.
    p.fillRect(viewport()->rect(), pal.color(gruppe, QPalette::Base));
    if (!FModell) {
        return;
    }
    const int hoehe = Zeilenhoehe();
    const int zeilen = FModell->rowCount();
    const int spalten = FModell->columnCount();
    const int erste = ErsteZeile();
    const int versatz = horizontalScrollBar()->value();
    const QColor linie = pal.color(QPalette::Mid);
    const QColor schrift = pal.color(gruppe, QPalette::Text);
    // The current cell is marked as a selected cell of an item view: strong while the table
    // has the focus, faint otherwise.
    const QPalette::ColorGroup wahl = hasFocus() ? gruppe : QPalette::Inactive;
    int y = 0;
    // Only rows from the first visible one down to the viewport bottom are drawn; columns are
    // positioned from the header minus the horizontal offset.
    for (int z = erste; z < zeilen && y < viewport()->height(); ++z, y += hoehe) {
        for (int s = 0; s < spalten; ++s) {
            const int x = FKopf->sectionPosition(s) - versatz;
            const int b = FKopf->sectionSize(s);
            const QRect zelle(x, y, b, hoehe);
            const bool aktuell = FZellenWahl && z == FZeile && s == FSpalte;
            if (aktuell) {
                p.fillRect(zelle, pal.color(wahl, QPalette::Highlight));
            }
            p.setPen(aktuell ? pal.color(wahl, QPalette::HighlightedText) : schrift);
            // Text comes from the display role; the 3 px inset keeps it off the grid lines.
            const QString text = FModell->index(z, s).data().toString();
            p.drawText(zelle.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
            p.setPen(linie);
            // Each cell draws its right and bottom edge, so together they form the grid.
            p.drawLine(zelle.topRight(), zelle.bottomRight());
            p.drawLine(zelle.bottomLeft(), zelle.bottomRight());
        }
    }
}

// ---------------------------------------------------------------- the current cell

void TWerteTabelle::ZellenWahlSetzen(bool an) {
    FZellenWahl = an;
    viewport()->update();
}

QModelIndex TWerteTabelle::currentIndex() const {
    // Without cell selection there is no current cell, even though FZeile and FSpalte keep their
    // values.
    return FModell && FZellenWahl ? FModell->index(FZeile, FSpalte) : QModelIndex();
}

void TWerteTabelle::setCurrentIndex(const QModelIndex& index) {
    if (!FModell || !FZellenWahl || !index.isValid()) {
        return;
    }
    // Taken before the editor closes, so ZelleGewechselt gets the cell that was left.
    const QModelIndex vorher = currentIndex();
    if (FEditor != nullptr) {
        // An open editor is committed even when the same cell is given again.
        EditorSchliessen(true, false);
    }
    if (index.row() == FZeile && index.column() == FSpalte) {
        return;
    }
    FZeile = index.row();
    FSpalte = index.column();
    // Brings the new row into view before the repaint.
    scrollTo(index);
    viewport()->update();
    ZelleGewechselt(currentIndex(), vorher);
}

void TWerteTabelle::scrollTo(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    // Only vertical: pageStep is the number of visible rows. Example: first row 10, 10 visible,
    // row 25 sets the first row to 16, so row 25 is the last one shown.
    QScrollBar* senkrecht = verticalScrollBar();
    const int erste = senkrecht->value();
    const int sichtbar = senkrecht->pageStep();
    if (index.row() < erste) {
        senkrecht->setValue(index.row());
    } else if (index.row() >= erste + sichtbar) {
        senkrecht->setValue(index.row() - sichtbar + 1);
    }
}

QModelIndex TWerteTabelle::indexAt(const QPoint& punkt) const {
    if (!FModell || punkt.y() < 0) {
        return QModelIndex();
    }
    // The row comes from the y offset divided by the row height; the column comes from the header,
    // which gives -1 beside all columns.
    const int zeile = ErsteZeile() + punkt.y() / Zeilenhoehe();
    const int spalte = FKopf->logicalIndexAt(punkt.x());
    return spalte < 0 ? QModelIndex() : FModell->index(zeile, spalte);
}

void TWerteTabelle::ZelleGewechselt(const QModelIndex&, const QModelIndex&) {}

void TWerteTabelle::EditorEinrichten(QLineEdit*) {}

void TWerteTabelle::EditorGeschlossen(bool) {}

// ---------------------------------------------------------------- editing

void TWerteTabelle::edit(const QModelIndex& index) {
    // Only one editor at a time, and only on a cell the model marks editable.
    if (!FModell || !FZellenWahl || !index.isValid() || FEditor != nullptr ||
        !(FModell->flags(index) & Qt::ItemIsEditable)) {
        return;
    }
    if (index.row() != FZeile || index.column() != FSpalte) {
        // Moving the current cell first triggers ZelleGewechselt, as a click would.
        setCurrentIndex(index);
    }
    scrollTo(index);
    FEditZeile = index.row();
    FEditSpalte = index.column();
    FEditor = new QLineEdit(viewport());
    FEditor->setFrame(false);
    FEditor->setText(index.data(Qt::EditRole).toString());
    FEditor->selectAll();
    // Its keys and focus loss are handled in eventFilter.
    FEditor->installEventFilter(this);
    // Called before the geometry is set, so that settings made there apply before the editor is
    // shown.
    EditorEinrichten(FEditor);
    FEditor->setGeometry(ZellenRechteck(FEditZeile, FEditSpalte));
    FEditor->show();
    FEditor->setFocus();
}

void TWerteTabelle::EditorSchliessen(bool uebernehmen, bool enter) {
    if (FEditor == nullptr) {
        return;
    }
    QLineEdit* editor = FEditor;
    // Cleared before anything else, together with removing the filter, so that the FocusOut caused
    // by hiding the editor does not re-enter this method through eventFilter.
    FEditor = nullptr;
    const bool hatteFokus = editor->hasFocus();
    editor->removeEventFilter(this);
    if (uebernehmen && FModell) {
        FModell->setData(FModell->index(FEditZeile, FEditSpalte), editor->text(), Qt::EditRole);
    }
    editor->hide();
    // deleteLater, because this can run inside the editor's own key event.
    editor->deleteLater();
    // The focus goes back to the table only if the editor had it, so that a click elsewhere keeps
    // its target.
    if (hatteFokus) {
        setFocus();
    }
    viewport()->update();
    // The hook is told true only when the text was committed with Enter.
    EditorGeschlossen(enter && uebernehmen);
}

bool TWerteTabelle::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == FEditor && FEditor != nullptr) {
        if (ereignis->type() == QEvent::KeyPress) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            // Left, Right, Home and End are not caught, so they move the cursor inside the editor.
            switch (taste->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                EditorSchliessen(true, true);
                return true;
            case Qt::Key_Escape:
                EditorSchliessen(false, false);
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // Moving on hands the text over, as leaving the cell does.
                EditorSchliessen(true, false);
                Bewegen(taste->key(), taste->modifiers());
                return true;
            default:
                break;
            }
        } else if (ereignis->type() == QEvent::FocusOut) {
            // The focus went elsewhere (not to a menu or another window): the text is kept.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
            // Losing focus to the window being deactivated or to a popup keeps the editor open.
            if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
                EditorSchliessen(true, false);
            }
        }
    }
    return QAbstractScrollArea::eventFilter(objekt, ereignis);
}

// ---------------------------------------------------------------- mouse and keys

bool TWerteTabelle::Bewegen(int key, Qt::KeyboardModifiers tasten) {
    if (!FModell || !FZellenWahl) {
        return false;
    }
    const int zeilen = FModell->rowCount();
    const int spalten = FModell->columnCount();
    if (zeilen == 0 || spalten == 0) {
        return false;
    }
    // With no current cell (-1) moving starts from the first row or column.
    int z = qMax(FZeile, 0);
    int s = qMax(FSpalte, 0);
    const int seite = qMax(1, verticalScrollBar()->pageStep());
    switch (key) {
    case Qt::Key_Up:
        --z;
        break;
    case Qt::Key_Down:
        ++z;
        break;
    case Qt::Key_Left:
        --s;
        break;
    case Qt::Key_Right:
        ++s;
        break;
    case Qt::Key_PageUp:
        z -= seite;
        break;
    case Qt::Key_PageDown:
        z += seite;
        break;
    case Qt::Key_Home:
        (tasten & Qt::ControlModifier ? z : s) = 0;
        break;
    case Qt::Key_End:
        (tasten & Qt::ControlModifier ? z : s) =
            tasten & Qt::ControlModifier ? zeilen - 1 : spalten - 1;
        break;
    case Qt::Key_Tab:
        // Tab wraps to the first column of the next row: with 3 columns, cell (2, 2) becomes (3,
        // 0).
        if (++s >= spalten) {
            s = 0;
            ++z;
        }
        break;
    case Qt::Key_Backtab:
        if (--s < 0) {
            s = spalten - 1;
            --z;
        }
        break;
    default:
        return false;
    }
    // The result is clamped into the table. The key counts as handled even when the cell does not
    // change.
    setCurrentIndex(FModell->index(qBound(0, z, zeilen - 1), qBound(0, s, spalten - 1)));
    return true;
}

bool TWerteTabelle::focusNextPrevChild(bool naechstes) {
    // Tab moves from cell to cell, as in an item view; from the last cell (first, backwards)
    // it leaves the table.
    if (FZellenWahl && FModell && FModell->rowCount() > 0) {
        // At the last cell forwards, or the first cell backwards, the base class moves the focus
        // on; an empty table passes at once.
        const bool amEnde =
            naechstes ? FZeile == FModell->rowCount() - 1 && FSpalte == FModell->columnCount() - 1
                      : FZeile <= 0 && FSpalte <= 0;
        if (!amEnde) {
            return Bewegen(naechstes ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
        }
    }
    return QAbstractScrollArea::focusNextPrevChild(naechstes);
}

void TWerteTabelle::keyPressEvent(QKeyEvent* ereignis) {
    // Without cell selection the keys behave as in a plain scroll area.
    if (!FZellenWahl) {
        QAbstractScrollArea::keyPressEvent(ereignis);
        return;
    }
    if (Bewegen(ereignis->key(), ereignis->modifiers())) {
        return;
    }
    if (ereignis->key() == Qt::Key_F2) {
        edit(currentIndex());
        return;
    }
    // A typed character starts editing the current cell with it.
    const QString text = ereignis->text();
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(ereignis->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Opens the editor and clears its preselected text, so the typed character replaces the
        // value. Nothing happens if the cell is not editable.
        if (FEditor == nullptr) {
            edit(currentIndex());
            if (FEditor != nullptr) {
                FEditor->clear();
            }
        }
        if (FEditor != nullptr) {
            // The key goes to the editor as typed there, through its filters.
            QCoreApplication::sendEvent(FEditor, ereignis);
            return;
        }
    }
    // Unhandled keys, including characters on non-editable cells, go on to the parent.
    ereignis->ignore();
}

void TWerteTabelle::mousePressEvent(QMouseEvent* ereignis) {
    if (!FZellenWahl) {
        QAbstractScrollArea::mousePressEvent(ereignis);
        return;
    }
    // Takes the focus first, which also closes an open editor through its FocusOut.
    setFocus(Qt::MouseFocusReason);
    const QModelIndex ziel = indexAt(ereignis->position().toPoint());
    if (ziel.isValid()) {
        setCurrentIndex(ziel);
    }
    if (ereignis->button() != Qt::RightButton) {
        ereignis->accept();
    } else {
        ereignis->ignore(); // the context menu
    }
}

void TWerteTabelle::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (!FZellenWahl) {
        QAbstractScrollArea::mouseDoubleClickEvent(ereignis);
        return;
    }
    const QModelIndex ziel = indexAt(ereignis->position().toPoint());
    // Only a left double click on a cell opens the editor.
    if (ziel.isValid() && ereignis->button() == Qt::LeftButton) {
        edit(ziel);
    }
}

void TWerteTabelle::focusInEvent(QFocusEvent* ereignis) {
    QAbstractScrollArea::focusInEvent(ereignis);
    // Repainted so that the current cell switches between the strong and the faint highlight.
    viewport()->update();
}

void TWerteTabelle::focusOutEvent(QFocusEvent* ereignis) {
    QAbstractScrollArea::focusOutEvent(ereignis);
    viewport()->update();
}
