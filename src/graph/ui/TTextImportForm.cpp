/*
 * A dialog that reads only the start of a text file (FAnfang) and lets the user override each
 * choice the format detection made. The constructor builds the controls, sets them from the
 * options it was given, connects their signals, and then calls Aktualisieren. Any later change
 * goes through AuswahlSetzen or SpaltenSetzen, which copy the controls into FOptionen and call
 * Aktualisieren. Aktualisieren runs the detection and a trial read again, relabels each
 * "Automatisch" item with what was detected, rebuilds the column lists and hands the result to
 * VorschauZeigen. FSetzt is true while the code itself fills controls, so the signals this raises
 * do not loop back into FOptionen.
 */
#include "graph/ui/TTextImportForm.h"

#include "shell/DatumZeit.h"
#include "shell/TSprachTexte.h"
#include "shell/Zahlen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kVorschauZeilen = 20;
// Stored as the data of item 0 in every combo box; it differs from every other item's data,
// including the -1 of "Keine" and the 0 of "Keine" among the thousands separators.
constexpr int kAuto = -1000; // the item "Automatisch" of every choice

// Item 0 has empty text; Aktualisieren later fills it with the detected value. Index 0 therefore
// always means "leave it to detection".
QComboBox* Auswahl(QWidget* eltern, const char* name,
                   std::initializer_list<std::pair<QString, int>> eintraege) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QLatin1String(name));
    c->addItem(QString(), kAuto);
    for (const auto& [text, wert] : eintraege) {
        c->addItem(text, wert);
    }
    return c;
}

// The item with `wert` chosen, or "Automatisch" when the option is not given.
template <typename T> void Waehlen(QComboBox* c, const std::optional<T>& wert) {
    // A value that is set but has no item (for example a separator '|') gives findData -1, so the
    // box falls back to Automatisch.
    const int i = wert ? c->findData(int(*wert)) : 0;
    c->setCurrentIndex(i < 0 ? 0 : i);
}

// The item data is cast back to T. Separators come back as char codes, and "Keine" for the
// thousands separator comes back as char 0, which is a set value and not nullopt.
template <typename T> std::optional<T> Gewaehlt(const QComboBox* c) {
    const int wert = c->currentData().toInt();
    return wert == kAuto ? std::nullopt : std::optional<T>(T(wert));
}

// The text of the value in `c` (the one found, shown beside "Automatisch").
QString EintragText(const QComboBox* c, int wert) {
    // i > 0 skips item 0, so a value without its own item gives an empty name in the "Automatisch
    // (…)" label.
    const int i = c->findData(wert);
    return i > 0 ? c->itemText(i) : QString();
}

} // namespace

TTextImportForm::TTextImportForm(const TSprachTexte& t, const QString& datei,
                                 const QByteArray& anfang, const TTextOptionen& optionen,
                                 const QString& zeitFormat, QWidget* eltern)
    : QDialog(eltern), FTexte(t), FAnfang(anfang), FOptionen(optionen), FZeitFormat(zeitFormat) {
    setObjectName(QStringLiteral("TextImportForm"));
    setWindowTitle(t.TextImportCaption + QStringLiteral(" - ") + QFileInfo(datei).fileName());
    CmbKodierung = Auswahl(this, "CmbKodierung",
                           {{QStringLiteral("UTF-8"), int(TTextKodierung::Utf8)},
                            {QStringLiteral("Windows-1252"), int(TTextKodierung::Windows1252)}});
    CmbTrenner = Auswahl(this, "CmbTrenner",
                         {{t.TextKommaText, ','},
                          {t.TextSemikolonText, ';'},
                          {t.TextTabulatorText, '\t'},
                          {t.TextLeerzeichenText, ' '}});
    CmbDezimal = Auswahl(this, "CmbDezimal", {{t.TextPunktText, '.'}, {t.TextKommaText, ','}});
    CmbTausender = Auswahl(this, "CmbTausender",
                           {{t.TextKeineText, 0},
                            {t.TextPunktText, '.'},
                            {t.TextKommaText, ','},
                            {t.TextLeerzeichenText, ' '},
                            {t.TextApostrophText, '\''}});
    CmbKopfzeile = Auswahl(this, "CmbKopfzeile", {{t.TextJaText, 1}, {t.TextNeinText, 0}});
    // Item 1 is "Keine" with data -1. Aktualisieren appends one item per table column from index 2
    // onwards.
    CmbZeitSpalte = Auswahl(this, "CmbZeitSpalte", {{t.TextKeineText, -1}});
    CmbZeitForm = Auswahl(this, "CmbZeitForm",
                          {{t.TextZeilennummerText, int(TZeitForm::Zeilennummer)},
                           {t.TextZahlText, int(TZeitForm::Zahl)},
                           {t.TextTageszahlText, int(TZeitForm::Tageszahl)},
                           {t.TextUnixSekundenText, int(TZeitForm::UnixSekunden)},
                           {t.TextUnixMillisekundenText, int(TZeitForm::UnixMillisekunden)},
                           {t.TextIsoText, int(TZeitForm::Iso)},
                           {t.TextPaareText, int(TZeitForm::Paare)}});
    // One entry per date/time pattern, so that a pattern is a choice like the others.
    for (qsizetype i = 0; i < FOptionen.DatumMuster.size(); ++i) {
        // Pattern items carry 100 + their index in DatumMuster. AuswahlSetzen and Aktualisieren
        // read any data of 100 or more as a pattern and subtract 100 to find it.
        CmbZeitForm->addItem(t.TextMusterText + QStringLiteral(" ") + FOptionen.DatumMuster[i],
                             int(100 + i));
    }
    ChkUeberspringen = new QCheckBox(t.TextUeberspringenCaption, this);
    ChkUeberspringen->setObjectName(QStringLiteral("ChkUeberspringen"));
    LstSpalten = new QListWidget(this);
    LstSpalten->setObjectName(QStringLiteral("LstSpalten"));
    VGrVorschau = new QTableWidget(this);
    VGrVorschau->setObjectName(QStringLiteral("VGrVorschau"));
    VGrVorschau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VGrVorschau->verticalHeader()->setDefaultSectionSize(20);
    LblMeldung = new QLabel(this);
    LblMeldung->setObjectName(QStringLiteral("LblMeldung"));
    LblMeldung->setWordWrap(true);
    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* formular = new QFormLayout;
    formular->addRow(t.TextKodierungCaption, CmbKodierung);
    formular->addRow(t.TextTrennerCaption, CmbTrenner);
    formular->addRow(t.TextDezimalCaption, CmbDezimal);
    formular->addRow(t.TextTausenderCaption, CmbTausender);
    formular->addRow(t.TextKopfzeileCaption, CmbKopfzeile);
    formular->addRow(t.TextZeitSpalteCaption, CmbZeitSpalte);
    formular->addRow(t.TextZeitFormCaption, CmbZeitForm);
    formular->addRow(ChkUeberspringen);
    auto* links = new QVBoxLayout;
    links->addLayout(formular);
    links->addWidget(new QLabel(t.TextSpaltenCaption, this));
    links->addWidget(LstSpalten, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(t.TextVorschauCaption, this));
    rechts->addWidget(VGrVorschau, 1);
    rechts->addWidget(LblMeldung);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(rechts, 1);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(new QLabel(t.TextImportDateiText + QStringLiteral(" ") + datei, this));
    aufbau->addLayout(oben, 1);
    aufbau->addWidget(Knoepfe);
    resize(1100, 620);

    // The combo handlers are connected only below, so these selections leave FOptionen exactly as
    // it was passed in. An option that has no item shows as Automatisch here, but it still holds
    // its value until the user changes some choice.
    FSetzt = true;
    Waehlen(CmbKodierung, FOptionen.Kodierung);
    Waehlen(CmbTrenner, FOptionen.Trenner);
    Waehlen(CmbDezimal, FOptionen.Dezimal);
    Waehlen(CmbTausender, FOptionen.Tausender);
    Waehlen(CmbKopfzeile, FOptionen.Kopfzeile);
    if (FOptionen.ZeitForm == TZeitForm::Muster) {
        // A pattern that is not in DatumMuster gives indexOf -1, so the lookup is for data 99.
        // When no item carries that data, the box shows Automatisch.
        const int i =
            CmbZeitForm->findData(100 + int(FOptionen.DatumMuster.indexOf(FOptionen.ZeitMuster)));
        CmbZeitForm->setCurrentIndex(i < 0 ? 0 : i);
    } else {
        Waehlen(CmbZeitForm, FOptionen.ZeitForm);
    }
    ChkUeberspringen->setChecked(FOptionen.FehlerUeberspringen);
    FSetzt = false;
    for (QComboBox* c : {CmbKodierung, CmbTrenner, CmbDezimal, CmbTausender, CmbKopfzeile,
                         CmbZeitSpalte, CmbZeitForm}) {
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] {
            if (!FSetzt) {
                // These three choices change which columns exist or how they are numbered, so
                // chosen column indexes would point at other data. Encoding, decimal and thousands
                // changes keep them.
                if (c == CmbZeitSpalte || c == CmbTrenner || c == CmbKopfzeile) {
                    // Other columns: the chosen value columns no longer fit.
                    FOptionen.Spalten.clear();
                    FOptionen.SpaltenNamen.clear();
                }
                AuswahlSetzen();
            }
        });
    }
    connect(ChkUeberspringen, &QCheckBox::toggled, this, [this] {
        if (!FSetzt) {
            AuswahlSetzen();
        }
    });
    // itemChanged also fires while Aktualisieren creates and checks the items. FSetzt is true at
    // that point, so only the user's own check toggles reach SpaltenSetzen.
    connect(LstSpalten, &QListWidget::itemChanged, this, [this] {
        if (!FSetzt) {
            SpaltenSetzen();
        }
    });
    Aktualisieren();
}

// Every control is read, not only the one that changed, so FOptionen afterwards matches the whole
// dialog.
void TTextImportForm::AuswahlSetzen() {
    FOptionen.Kodierung = Gewaehlt<TTextKodierung>(CmbKodierung);
    FOptionen.Trenner = Gewaehlt<char>(CmbTrenner);
    FOptionen.Dezimal = Gewaehlt<char>(CmbDezimal);
    FOptionen.Tausender = Gewaehlt<char>(CmbTausender);
    const std::optional<int> kopf = Gewaehlt<int>(CmbKopfzeile);
    FOptionen.Kopfzeile = kopf ? std::optional<bool>(*kopf != 0) : std::nullopt;
    const std::optional<int> spalte = Gewaehlt<int>(CmbZeitSpalte);
    FOptionen.ZeitSpalte = spalte;
    // Automatisch leaves both the time column and the date column to detection. An explicit
    // choice, including "Keine" (-1), sets DatumSpalte to -1 instead of leaving it to detection.
    if (!spalte) {
        FOptionen.DatumSpalte.reset();
    } else {
        FOptionen.DatumSpalte = -1;
    }
    const std::optional<int> form = Gewaehlt<int>(CmbZeitForm);
    FOptionen.ZeitMuster.clear();
    if (form && *form >= 100) {
        FOptionen.ZeitForm = TZeitForm::Muster;
        // value() returns an empty pattern when the index is outside DatumMuster.
        FOptionen.ZeitMuster = FOptionen.DatumMuster.value(*form - 100);
    } else {
        FOptionen.ZeitForm = form ? std::optional<TZeitForm>(TZeitForm(*form)) : std::nullopt;
    }
    FOptionen.FehlerUeberspringen = ChkUeberspringen->isChecked();
    Aktualisieren();
}

// The list is rebuilt in list order. UserRole holds the table index rather than the list row,
// because the time, date and pair-X columns have no list item.
void TTextImportForm::SpaltenSetzen() {
    FOptionen.Spalten.clear();
    FOptionen.SpaltenNamen.clear();
    for (int i = 0; i < LstSpalten->count(); ++i) {
        const QListWidgetItem* eintrag = LstSpalten->item(i);
        if (eintrag->checkState() == Qt::Checked) {
            const int spalte = eintrag->data(Qt::UserRole).toInt();
            FOptionen.Spalten.append(spalte);
            FOptionen.SpaltenNamen.append(FFormat.Tabelle.value(spalte).Name);
        }
    }
    Aktualisieren();
}

void TTextImportForm::Aktualisieren() {
    // Detection and the trial read both work on FAnfang only, so the preview and the OK button
    // reflect the start of the file and not its whole content.
    FFormat = TextFormatErkennen(FAnfang, FOptionen);
    TTextDaten daten;
    const TErgebnis e = TextLesen(FAnfang, FFormat, daten);

    // The removeItem, addItem, setCurrentIndex, clear and setCheckState calls below all emit
    // signals. Without FSetzt, those signals would recurse into AuswahlSetzen and clear the chosen
    // columns.
    FSetzt = true;
    const QString erkannt = FTexte.TextAutomatischText + QStringLiteral(" (") +
                            FTexte.TextErkanntText + QStringLiteral(": %1)");
    CmbKodierung->setItemText(0, erkannt.arg(EintragText(CmbKodierung, int(FFormat.Kodierung))));
    CmbTrenner->setItemText(0, erkannt.arg(EintragText(CmbTrenner, FFormat.Trenner)));
    CmbDezimal->setItemText(0, erkannt.arg(EintragText(CmbDezimal, FFormat.Dezimal)));
    CmbTausender->setItemText(0, erkannt.arg(EintragText(CmbTausender, FFormat.Tausender)));
    CmbKopfzeile->setItemText(0, erkannt.arg(EintragText(CmbKopfzeile, FFormat.Kopfzeile)));
    const int formWert = FFormat.ZeitForm == TZeitForm::Muster
                             ? 100 + int(FOptionen.DatumMuster.indexOf(FFormat.ZeitMuster))
                             : int(FFormat.ZeitForm);
    QString formText = EintragText(CmbZeitForm, formWert);
    // When a separate date column was detected, date and time are read from two columns, and the
    // label shows the generic pattern text instead of one form.
    if (FFormat.DatumSpalte >= 0) {
        formText = FTexte.TextMusterText;
    }
    CmbZeitForm->setItemText(0, erkannt.arg(formText));

    // The time column's list follows the table's columns.
    const QVariant gewaehlt = CmbZeitSpalte->currentData();
    while (CmbZeitSpalte->count() > 2) {
        CmbZeitSpalte->removeItem(2);
    }
    // Columns are numbered from 1 for display, so table index 0 shows as "Spalte 1: name".
    const auto spaltenText = [&](int i) {
        return QStringLiteral("%1 %2: %3")
            .arg(FTexte.TextSpalteText)
            .arg(i + 1)
            .arg(FFormat.Tabelle[i].Name);
    };
    for (int i = 0; i < FFormat.Tabelle.size(); ++i) {
        CmbZeitSpalte->addItem(spaltenText(i), i);
    }
    CmbZeitSpalte->setCurrentIndex(qMax(0, CmbZeitSpalte->findData(gewaehlt)));
    QString zeitText = FFormat.ZeitSpalte >= 0 && FFormat.ZeitSpalte < FFormat.Tabelle.size()
                           ? spaltenText(FFormat.ZeitSpalte)
                           : FTexte.TextKeineText;
    // The label becomes "date column + time column", or "date column + Keine" when no time column
    // lies within the table.
    if (FFormat.DatumSpalte >= 0 && FFormat.DatumSpalte < FFormat.Tabelle.size()) {
        zeitText = spaltenText(FFormat.DatumSpalte) + QStringLiteral(" + ") + zeitText;
    }
    if (FFormat.ZeitForm == TZeitForm::Paare) {
        zeitText = FTexte.TextPaareText;
    }
    CmbZeitSpalte->setItemText(0, erkannt.arg(zeitText));

    LstSpalten->clear();
    // The time and date columns are left out, and so are the even indexes (0, 2, 4…) in pair form,
    // where those hold each pair's X. What remains are the possible curves.
    for (int i = 0; i < FFormat.Tabelle.size(); ++i) {
        if (i == FFormat.ZeitSpalte || i == FFormat.DatumSpalte ||
            (FFormat.ZeitForm == TZeitForm::Paare && i % 2 == 0)) {
            continue;
        }
        const TTextSpalte& s = FFormat.Tabelle[i];
        auto* eintrag = new QListWidgetItem(
            s.Einheit.isEmpty() ? s.Name : QStringLiteral("%1 [%2]").arg(s.Name, s.Einheit),
            LstSpalten);
        eintrag->setData(Qt::UserRole, i);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        // The check state comes from the detected format's Spalten and not from FOptionen
        // directly.
        eintrag->setCheckState(FFormat.Spalten.contains(i) ? Qt::Checked : Qt::Unchecked);
    }
    FSetzt = false;
    VorschauZeigen(daten, e);
}

// Without pairs, all curves share one X column, headed by the time column's name or by the
// row-number text. With pairs, each curve gets its own X and Y columns.
void TTextImportForm::VorschauZeigen(const TTextDaten& daten, const TErgebnis& e) {
    VGrVorschau->clear();
    const bool paare = FFormat.ZeitForm == TZeitForm::Paare;
    QStringList kopf;
    if (!paare) {
        kopf << (FFormat.ZeitSpalte >= 0 && FFormat.ZeitSpalte < FFormat.Tabelle.size()
                     ? FFormat.Tabelle[FFormat.ZeitSpalte].Name
                     : FTexte.TextZeilennummerText);
    }
    qsizetype zeilen = 0;
    for (const TTextKurve& k : daten.Kurven) {
        if (paare) {
            kopf << k.Name + u'X';
        }
        kopf << (k.Einheit.isEmpty() ? k.Name : QStringLiteral("%1 [%2]").arg(k.Name, k.Einheit)) +
                    (paare ? QStringLiteral("Y") : QString());
        // Werte[0] holds X and Werte[1] holds Y. The row count is the longest curve, capped at
        // kVorschauZeilen. For example, curves of 5, 40 and 12 values give 20 rows.
        zeilen = qMax(zeilen, k.Werte[0].size());
    }
    zeilen = qMin<qsizetype>(zeilen, kVorschauZeilen);
    VGrVorschau->setColumnCount(int(kopf.size()));
    VGrVorschau->setHorizontalHeaderLabels(kopf);
    VGrVorschau->setRowCount(int(zeilen));
    // On a date/time axis, X is shown with the caller's time format instead of as a number.
    const bool datum = FFormat.DatumZeitAchse();
    const auto xText = [&](double x) {
        return datum ? DatumZeit::Formatieren(FZeitFormat, x) : Zahlen::GleitzahlText(x);
    };
    const auto yText = [](double y) {
        // A NaN Y is shown as an empty cell.
        return std::isnan(y) ? QString() : Zahlen::GleitzahlText(y);
    };
    for (int z = 0; z < zeilen; ++z) {
        int spalte = 0;
        for (qsizetype k = 0; k < daten.Kurven.size(); ++k) {
            const TMesswerte& w = daten.Kurven[k].Werte;
            // A curve shorter than the current row gets empty cells there.
            const bool da = z < w[0].size();
            // Without pairs, the shared X column is filled from the first curve only.
            if (paare || k == 0) {
                VGrVorschau->setItem(z, spalte++,
                                     new QTableWidgetItem(da ? xText(w[0][z]) : QString()));
            }
            auto* zelle = new QTableWidgetItem(da ? yText(w[1][z]) : QString());
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            VGrVorschau->setItem(z, spalte++, zelle);
        }
    }
    VGrVorschau->resizeColumnsToContents();
    // A failed read shows its reason in red. A successful read reports how many lines were
    // skipped, if any.
    if (!e) {
        LblMeldung->setStyleSheet(QStringLiteral("color: #b00000"));
        LblMeldung->setText(FTexte.TextNichtLesbarText + e.Meldung);
    } else if (daten.Uebersprungen > 0) {
        LblMeldung->setStyleSheet(QString());
        LblMeldung->setText(FTexte.TextUebersprungenText + QString::number(daten.Uebersprungen));
    } else {
        LblMeldung->setStyleSheet(QString());
        LblMeldung->clear();
    }
    // OK is enabled only when the trial read of the start succeeded.
    Knoepfe->button(QDialogButtonBox::Ok)->setEnabled(bool(e));
}

// The reader's progress is mapped onto 0…1000. For example, 250 of 1000 done gives 250. A total of
// 0 gives 0, and qMin caps any overshoot at 1000.
TErgebnis MitFortschritt(const TSprachTexte& texte, QWidget* eltern,
                         const std::function<TErgebnis(const TTextFortschritt&)>& lesen) {
    QProgressDialog dialog(texte.TextLesenText, QString(), 0, 1000, eltern);
    dialog.setObjectName(QStringLiteral("TextFortschritt"));
    dialog.setCancelButtonText(QCoreApplication::translate("QProgressDialog", "Cancel"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(1000); // shown only for files that take longer than a second
    // Without auto close and auto reset, reaching 1000 neither hides nor resets the dialog, so a
    // cancel stays visible to wasCanceled until the function returns.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);
    return lesen([&](qint64 erledigt, qint64 gesamt) {
        dialog.setValue(gesamt > 0 ? int(qMin<qint64>(1000, erledigt * 1000 / gesamt)) : 0);
        // Events are processed so the dialog repaints and a click on Cancel registers. The
        // callback then returns false, which lets the reader stop.
        QCoreApplication::processEvents();
        return !dialog.wasCanceled();
    });
}
