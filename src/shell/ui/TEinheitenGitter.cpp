/*
 * Edits the list of units in a five-column table whose rows are exchanged as string lists with
 * EinheitenTabelle, which builds, checks and sorts them. A cell is checked when the current cell
 * moves away from it, when the focus leaves the table for another control of the window, and
 * before a new row is inserted. On a faulty cell the selection goes back to it and a message is
 * shown. FUngeprueft silences the checks while the code moves the selection itself, and FPruefung
 * silences them while a message is open.
 */
#include "shell/ui/TEinheitenGitter.h"

#include "shell/Nachricht.h"
#include "shell/TSprachTexte.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

using namespace EinheitenTabelle;

// Editors of the cells: plain line edits; those of the number columns filter what is typed.
class TEinheitenGitter::TDelegat : public QStyledItemDelegate {
public:
    // The delegate is a child of the grid, so the grid owns and deletes it.
    explicit TDelegat(TEinheitenGitter& gitter) : QStyledItemDelegate(&gitter), FGitter(gitter) {}

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(eltern);
        editor->setFrame(false);
        if (index.column() == Faktor || index.column() == Offset) {
            // textEdited fires only for typing, not for setText, so setting the filtered text does
            // not start this handler again.
            QObject::connect(editor, &QLineEdit::textEdited, editor, [editor](const QString& text) {
                const QString gefiltert = ZahlFiltern(text);
                if (gefiltert != text) {
                    // The cursor stays behind what was typed, less what was dropped.
                    const int cursor = int(ZahlFiltern(text.left(editor->cursorPosition())).size());
                    editor->setText(gefiltert);
                    editor->setCursorPosition(cursor);
                }
            });
        }
        // The grid keeps the last editor created so that EditorUebernehmen can commit its text.
        FGitter.FEditor = editor;
        return editor;
    }

private:
    TEinheitenGitter& FGitter;
};

TEinheitenGitter::TEinheitenGitter(const TSprachTexte& texte, TBenutzer& benutzer, QWidget* eltern)
    : QTableWidget(0, SpaltenAnzahl, eltern), FTexte(texte), FBenutzer(benutzer) {
    setObjectName(QStringLiteral("VGrEinheiten"));
    setItemDelegate(new TDelegat(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TEinheitenGitter::SpalteSortieren);
    // The signal is application-wide; FokusGewechselt itself narrows it down to moves out of this
    // table.
    connect(qApp, &QApplication::focusChanged, this, &TEinheitenGitter::FokusGewechselt);
    Aktualisieren();
    Lesen({});
}

void TEinheitenGitter::Aktualisieren() {
    setHorizontalHeaderLabels({FTexte.VgrEinheitenNameCaption, FTexte.VgrEinheitenZeichenCaption,
                               FTexte.VgrEinheitenFaktorCaption, FTexte.VgrEinheitenOffsetCaption,
                               FTexte.VgrEinheitenBezugCaption});
    // The widths the table always had, widened where a caption would not fit.
    const int breiten[SpaltenAnzahl] = {100, 53, 50, 50, 100};
    for (int s = 0; s < SpaltenAnzahl; ++s) {
        const int caption = horizontalHeader()->fontMetrics().horizontalAdvance(
                                model()->headerData(s, Qt::Horizontal).toString()) +
                            16;
        setColumnWidth(s, std::max(breiten[s], caption));
    }
    setToolTip(FTexte.VGrEinheitenHint);
}

void TEinheitenGitter::ZeileFuellen(int zeile, const QStringList& zellen) {
    for (int s = 0; s < SpaltenAnzahl; ++s) {
        // `value` gives an empty string for a missing cell, so a short list still fills the whole
        // row.
        setItem(zeile, s, new QTableWidgetItem(zellen.value(s)));
    }
}

void TEinheitenGitter::ZeilenSetzen(const TZeilen& zeilen) {
    // The flag is saved and restored instead of reset to false, so a call made while checks are
    // already off keeps them off.
    const bool vorher = FUngeprueft;
    FUngeprueft = true;
    setRowCount(0);
    setRowCount(int(zeilen.size()));
    for (int z = 0; z < zeilen.size(); ++z) {
        ZeileFuellen(z, zeilen[z]);
    }
    setCurrentCell(0, Name);
    FUngeprueft = vorher;
}

void TEinheitenGitter::Lesen(const TEinheitenListe& liste) {
    ZeilenSetzen(EinheitenTabelle::Zeilen(liste));
}

void TEinheitenGitter::EditorUebernehmen() {
    // Typed text reaches the cell only when it is committed; without this the cells would be read
    // without what is being typed.
    if (FEditor && state() == QAbstractItemView::EditingState) {
        QLineEdit* editor = FEditor;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

TZeilen TEinheitenGitter::Zeilen() {
    EditorUebernehmen();
    TZeilen zeilen;
    for (int z = 0; z < rowCount(); ++z) {
        QStringList zellen;
        for (int s = 0; s < SpaltenAnzahl; ++s) {
            const QTableWidgetItem* zelle = item(z, s);
            zellen.append(zelle != nullptr ? zelle->text() : QString());
        }
        zeilen.append(zellen);
    }
    return zeilen;
}

std::optional<TEinheitenListe> TEinheitenGitter::Liste() {
    const EinheitenTabelle::TListenErgebnis e = EinheitenTabelle::Liste(Zeilen(), FTexte);
    if (!e) {
        // The faulty cell becomes current without being checked again, and then the message is
        // shown.
        UngeprueftSetzen(e.Zeile, e.Spalte);
        Nachricht(FBenutzer, FTexte, e.Nummer, e.Meldung);
        return std::nullopt;
    }
    return e.Wert;
}

bool TEinheitenGitter::ZellePruefen(int zeile, int spalte) {
    const TErgebnis p = EinheitenTabelle::ZellePruefen(Zeilen(), zeile, spalte, FTexte);
    if (p) {
        return true;
    }
    // While the message is open, the focus changes and cell moves it causes start no second check.
    FPruefung = true;
    Nachricht(FBenutzer, FTexte, p.Nummer, p.Meldung);
    FPruefung = false;
    return false;
}

void TEinheitenGitter::UngeprueftSetzen(int zeile, int spalte) {
    const bool vorher = FUngeprueft;
    FUngeprueft = true;
    setCurrentCell(zeile, spalte);
    FUngeprueft = vorher;
}

void TEinheitenGitter::currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) {
    // The base class hands an open editor's text to its cell first.
    QTableWidget::currentChanged(aktuell, vorher);
    // Checks are skipped for moves the code makes itself, during a message, for the first
    // selection, for a move to the same cell and for a row that no longer exists.
    if (FUngeprueft || FPruefung || !vorher.isValid() || vorher == aktuell ||
        vorher.row() >= rowCount()) {
        return;
    }
    if (!ZellePruefen(vorher.row(), vorher.column())) {
        // The selection goes back; the cell being left was faulty.
        const int zeile = vorher.row();
        const int spalte = vorher.column();
        // The selection goes back at once and again from the event loop once the current event has
        // been handled; the deferred call first makes sure the row still exists.
        QTimer::singleShot(0, this, [this, zeile, spalte] {
            if (zeile < rowCount()) {
                UngeprueftSetzen(zeile, spalte);
            }
        });
        UngeprueftSetzen(zeile, spalte);
    }
}

// The result is true when the table may be left. Otherwise the focus is put back on the table and
// a message has been shown.
bool TEinheitenGitter::VerlassenPruefen() {
    if (currentRow() < 0 || currentColumn() < 0) {
        return true;
    }
    // A row with nothing in it is not stored (a list without units shows one): leaving the
    // table from there is no fault.
    const QStringList zeile = Zeilen().value(currentRow());
    if (std::all_of(zeile.cbegin(), zeile.cend(),
                    [](const QString& zelle) { return zelle.trimmed().isEmpty(); })) {
        return true;
    }
    if (ZellePruefen(currentRow(), currentColumn())) {
        return true;
    }
    setFocus(Qt::OtherFocusReason);
    return false;
}

void TEinheitenGitter::FokusGewechselt(QWidget* alt, QWidget* neu) {
    // Only a move to another control of the same window counts: a message box opening or
    // the window losing the activation is no leaving of the table.
    if (FPruefung || alt == nullptr || neu == nullptr || neu->window() != window()) {
        return;
    }
    const bool warDrin = alt == this || isAncestorOf(alt);
    const bool istDrin = neu == this || isAncestorOf(neu);
    if (warDrin && !istDrin && !FOhnePruefung.contains(neu)) {
        // The check runs after the focus change has been handled, and not at all if a check has
        // started in the meantime.
        QTimer::singleShot(0, this, [this] {
            if (!FPruefung) {
                VerlassenPruefen();
            }
        });
    }
}

void TEinheitenGitter::NeueEinheit() {
    const int zeile = currentRow();
    const int spalte = std::max(currentColumn(), 0);
    // A faulty current cell stops the insertion. With no current row, -1 makes the new row row 0.
    if (zeile >= 0 && !ZellePruefen(zeile, spalte)) {
        return;
    }
    // The new row goes right below the current one: from row 2 it becomes row 3.
    const int neu = zeile + 1;
    {
        const bool vorher = FUngeprueft;
        FUngeprueft = true;
        insertRow(neu);
        ZeileFuellen(neu, QStringList(SpaltenAnzahl, QString()));
        FUngeprueft = vorher;
    }
    // The row below takes the selection in the same column; going from there to its name
    // cell is a move like any other and checks the cell it leaves.
    UngeprueftSetzen(neu, spalte);
    if (spalte != Name) {
        setCurrentCell(neu, Name);
    }
    // The editor opens only if the move to the name cell held; a failed check moves the selection
    // back to the cell left.
    if (currentRow() == neu && currentColumn() == Name) {
        editItem(item(neu, Name));
    }
}

void TEinheitenGitter::EinheitLoeschen() {
    EditorUebernehmen();
    const int zeile = std::max(currentRow(), 0);
    UngeprueftSetzen(zeile, Name);
    // The only row is never removed, but the selection still moves to its name cell.
    if (rowCount() <= 1) {
        return;
    }
    const bool vorher = FUngeprueft;
    FUngeprueft = true;
    removeRow(zeile);
    // The selection stays at the same index, or at the new last row: removing row 4 of 5 selects
    // row 3.
    setCurrentCell(std::min(zeile, rowCount() - 1), Name);
    FUngeprueft = vorher;
}

void TEinheitenGitter::SpalteSortieren(int spalte) {
    TZeilen zeilen = Zeilen();
    // Sorting works on the cell texts, and ZeilenSetzen then rebuilds the table and selects the
    // first name cell without a check.
    Sortieren(zeilen, spalte);
    ZeilenSetzen(zeilen);
}
