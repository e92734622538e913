#pragma once

#include <QAbstractScrollArea>
#include <QModelIndex>

class QAbstractItemModel;
class QHeaderView;
class QLineEdit;

// A table for very long series: it paints only the rows in sight and keeps nothing per row, so
// ten million values open and scroll as fast as ten. The columns have a header whose sections
// the user may resize. Read-only as it starts (the job dialog's value table); with
// ZellenWahlSetzen it has a current cell that the mouse and the keys move, and a cell the
// model lets edit opens a line editor on F2, a double click or a typed character (the
// properties dialog's value grid builds on that).
class TWerteTabelle : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TWerteTabelle(QWidget* eltern = nullptr);

    void setModel(QAbstractItemModel* modell);
    QAbstractItemModel* model() const { return FModell; }
    QHeaderView* horizontalHeader() const { return FKopf; }
    void setColumnWidth(int spalte, int breite);
    int Zeilenhoehe() const;
    // Rows `abstand` pixels higher than the font (4 unless set).
    void ZeilenabstandSetzen(int abstand);
    // The first row in sight.
    int ErsteZeile() const;
    void scrollToBottom();
    void scrollToTop();

    // A current cell, moved by clicks and keys (off: the table only shows and scrolls).
    void ZellenWahlSetzen(bool an);
    QModelIndex currentIndex() const;
    // Makes `index` the current cell; an open editor hands its text to the model first.
    void setCurrentIndex(const QModelIndex& index);
    // Scrolls so that the row of `index` is in sight.
    void scrollTo(const QModelIndex& index);
    // The cell at a point of the viewport; invalid where there is none.
    QModelIndex indexAt(const QPoint& punkt) const;
    // Opens the editor on `index` when the model lets the cell be edited.
    void edit(const QModelIndex& index);
    // True while an editor is open.
    bool Bearbeitet() const { return FEditor != nullptr; }

protected:
    // After the current cell moved from `vorher` to `aktuell`.
    virtual void ZelleGewechselt(const QModelIndex& aktuell, const QModelIndex& vorher);
    // A new editor, before it is shown.
    virtual void EditorEinrichten(QLineEdit* editor);
    // The editor closed; `enter`: by Enter or Return, its text handed to the model.
    virtual void EditorGeschlossen(bool enter);

    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    bool focusNextPrevChild(bool naechstes) override;

private:
    void Einrichten();
    void ZeilenGeaendert();
    QRect ZellenRechteck(int zeile, int spalte) const;
    // Closes the editor; `uebernehmen` hands its text to the model first.
    void EditorSchliessen(bool uebernehmen, bool enter);
    bool Bewegen(int key, Qt::KeyboardModifiers tasten);

    QAbstractItemModel* FModell = nullptr;
    QHeaderView* FKopf;
    int FZeilenabstand = 4;
    bool FZellenWahl = false;
    int FZeile = -1;
    int FSpalte = -1;
    QLineEdit* FEditor = nullptr;
    int FEditZeile = -1;
    int FEditSpalte = -1;
};
