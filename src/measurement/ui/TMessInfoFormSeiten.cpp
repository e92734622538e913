// The job dialog's pages, controls and texts.
#include "catalogue/GeraeteKatalog.h"
#include "measurement/TWerteModell.h"
#include "measurement/ui/TMessInfoForm.h"
#include "shell/DatumZeit.h"
#include "shell/TShellKontext.h"
#include "shell/Uhr.h"
#include "shell/ui/TSymbole.h"
#include "shell/ui/TWerteTabelle.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes an auto-raised tool button with its object name and the named symbol, owned by `eltern`.
QToolButton* Knopf(const char* name, const char* symbol, QWidget* eltern) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QLatin1String(name));
    b->setIcon(TSymbole::Symbol(QLatin1String(symbol)));
    // Auto-raise keeps the button flat until the pointer is over it.
    b->setAutoRaise(true);
    return b;
}

} // namespace

// Creates a line edit and its label on the page, links them as buddies and records the pair so
// Beschriftung and Aktualisieren can reach the label. The label gets no object name of its own,
// and the caller places both.
QLineEdit* TMessInfoForm::Feld(const char* name, QWidget* seite) {
    auto* e = new QLineEdit(seite);
    e->setObjectName(QLatin1String(name));
    auto* l = new QLabel(seite);
    l->setBuddy(e);
    FBeschriftungen.insert(e, l);
    return e;
}

QLabel* TMessInfoForm::Beschriftung(QWidget* feld) const {
    // A widget not made by Feld yields nullptr, the hash's default value.
    return FBeschriftungen.value(feld);
}

void TMessInfoForm::Aufbauen() {
    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    // Typing cannot change the file field; only the actions set its text.
    LbeMessdatei = Feld("LbeMessdatei", this);
    LbeMessdatei->setReadOnly(true);
    BtnMessdateiAuswahl = Knopf("BtnMessdateiAuswahl", "DateiOeffnen", this);
    auto* kopfFeld = new QVBoxLayout;
    kopfFeld->setSpacing(1);
    kopfFeld->addWidget(Beschriftung(LbeMessdatei));
    auto* kopfZeile = new QHBoxLayout;
    kopfZeile->addWidget(LbeMessdatei, 1);
    kopfZeile->addWidget(BtnMessdateiAuswahl);
    kopfFeld->addLayout(kopfZeile);
    kopf->addLayout(kopfFeld, 1);
    haupt->addLayout(kopf);

    Seiten = new QTabWidget(this);
    Seiten->setObjectName(QStringLiteral("Seiten"));
    // Each page function creates its own controls, so the pointers used further down are set only
    // after these three calls.
    TabGeraet = GeraetSeite();
    TabMessauftrag = AuftragSeite();
    TabMessreihen = ReihenSeite();
    // Tabs start without text; Aktualisieren fills in their captions and hints.
    Seiten->addTab(TabGeraet, QString());
    Seiten->addTab(TabMessauftrag, QString());
    Seiten->addTab(TabMessreihen, QString());
    haupt->addWidget(Seiten, 1);

    auto* unten = new QHBoxLayout;
    BtnAbbrechen = new QPushButton(this);
    BtnAbbrechen->setObjectName(QStringLiteral("BtnAbbrechen"));
    BtnHilfe = new QPushButton(this);
    BtnHilfe->setObjectName(QStringLiteral("BtnHilfe"));
    // Neither button becomes the default, so Return in a field does not cancel the dialog.
    BtnAbbrechen->setAutoDefault(false);
    BtnHilfe->setAutoDefault(false);
    unten->addStretch(1);
    unten->addWidget(BtnAbbrechen);
    unten->addWidget(BtnHilfe);
    haupt->addLayout(unten);

    // These fields get the key filter and the focus-out check in eventFilter. The list must come
    // after the page functions, which create the fields.
    for (QLineEdit* e : {LbeMessTakte, LbeAbstandZeitstempel, LbeMessdauer, LbeAnzahl,
                         LbeMesskonstante, LbeAbstand, LbeNullwert}) {
        FZahlenFelder.append(e);
        e->installEventFilter(this);
    }
    // The check box and the series combo are watched only for losing the focus.
    ChkAktiv->installEventFilter(this);
    CmbMessreihenName->installEventFilter(this);
}

// A field with its label above it, placed into a grid cell.
static void Platzieren(QGridLayout* g, QLabel* l, QWidget* e, int zeile, int spalte,
                       int breite = 1) {
    // Each logical row takes two grid rows, label above field; row 3, for example, uses grid rows
    // 6 and 7.
    g->addWidget(l, zeile * 2, spalte, 1, breite);
    g->addWidget(e, zeile * 2 + 1, spalte, 1, breite);
}

QWidget* TMessInfoForm::GeraetSeite() {
    auto* s = new QWidget;
    s->setObjectName(QStringLiteral("TabGeraet"));
    auto* h = new QHBoxLayout(s);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(1);
    LbeGeraetName = Feld("LbeGeraetName", s);
    LbeVarekSNr = Feld("LbeVarekSNr", s);
    LbeVersion = Feld("LbeVersion", s);
    LbeSerienNummer = Feld("LbeSerienNummer", s);
    LbeFirmware = Feld("LbeFirmware", s);
    LbeSpeicher = Feld("LbeSpeicher", s);
    LbeKanalAnzahl = Feld("LbeKanalAnzahl", s);
    LbeTakt = Feld("LbeTakt", s);
    LbeTeiler = Feld("LbeTeiler", s);
    LbeMessfrequenz = Feld("LbeMessfrequenz", s);
    LbeMessTakt = Feld("LbeMessTakt", s);
    LbeDatum = Feld("LbeDatum", s);
    LbeZeit = Feld("LbeZeit", s);
    // At most 11 characters can be entered here.
    LbeVarekSNr->setMaxLength(11);
    // Fields are laid out in two columns, pair by pair. A nullptr leaves its cell empty, as beside
    // LbeMessTakt.
    const QLineEdit* reihenfolge[][2] = {
        {LbeGeraetName, LbeVarekSNr}, {LbeVersion, LbeFirmware},    {LbeSerienNummer, LbeSpeicher},
        {LbeKanalAnzahl, LbeTakt},    {LbeTeiler, LbeMessfrequenz}, {LbeMessTakt, nullptr},
        {LbeDatum, LbeZeit}};
    int zeile = 0;
    for (const auto& paar : reihenfolge) {
        for (int sp = 0; sp < 2; ++sp) {
            if (auto* e = const_cast<QLineEdit*>(paar[sp])) {
                Platzieren(g, Beschriftung(e), e, zeile, sp);
            }
        }
        ++zeile;
    }
    // Seven pairs fill grid rows 0 to 13; the stretch on row 14 keeps them at the top.
    g->setRowStretch(zeile * 2, 1);
    h->addLayout(g, 1);

    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(1);
    LblVGrKanalInfo = new QLabel(s);
    LblVGrKanalInfo->setObjectName(QStringLiteral("LblVGrKanalInfo"));
    // Four read-only columns, with no selection and no row numbers.
    VGrKanalInfo = new QTableWidget(0, 4, s);
    VGrKanalInfo->setObjectName(QStringLiteral("VGrKanalInfo"));
    VGrKanalInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VGrKanalInfo->setSelectionMode(QAbstractItemView::NoSelection);
    VGrKanalInfo->verticalHeader()->hide();
    VGrKanalInfo->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are four pixels taller than the font.
    VGrKanalInfo->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    const int breiten[] = {25, 80, 25, 51};
    int summe = 0;
    for (int i = 0; i < 4; ++i) {
        // At least the text's width, so that larger fonts stay readable.
        const int b =
            qMax(breiten[i], fontMetrics().horizontalAdvance(QStringLiteral("System-Analog")) *
                                 breiten[i] / 80);
        // Example: if "System-Analog" is 96 pixels wide, the widths become max(25, 30) = 30,
        // max(80, 96) = 96, max(25, 30) = 30 and max(51, 61) = 61, using integer division.
        VGrKanalInfo->setColumnWidth(i, b);
        summe += b;
    }
    // The table is fixed to the width of its columns plus both frames and a further 18 pixels.
    VGrKanalInfo->setFixedWidth(summe + VGrKanalInfo->frameWidth() * 2 + 18);
    LblVGrKanalInfo->setBuddy(VGrKanalInfo);
    rechts->addWidget(LblVGrKanalInfo);
    rechts->addWidget(VGrKanalInfo, 1);
    h->addLayout(rechts);
    return s;
}

QWidget* TMessInfoForm::AuftragSeite() {
    auto* s = new QWidget;
    s->setObjectName(QStringLiteral("TabMessauftrag"));
    auto* g = new QGridLayout(s);
    g->setVerticalSpacing(1);
    LbeAuftragName = Feld("LbeAuftragName", s);
    LbeNummer = Feld("LbeNummer", s);
    LbeFirma = Feld("LbeFirma", s);
    LbeAbteilung = Feld("LbeAbteilung", s);
    LbeBearbeiter = Feld("LbeBearbeiter", s);
    LbeKommentar = Feld("LbeKommentar", s);
    LbeAnzahlReihen = Feld("LbeAnzahlReihen", s);
    LbeMessTakte = Feld("LbeMessTakte", s);
    LbeAbstandZeitstempel = Feld("LbeAbstandZeitstempel", s);
    LbeMessdauer = Feld("LbeMessdauer", s);
    // Platzieren rows 0 to 5 fill grid rows 0 to 11, so the memory bar's label and the button row
    // follow directly at 12 and 13.
    Platzieren(g, Beschriftung(LbeAuftragName), LbeAuftragName, 0, 0, 2);
    Platzieren(g, Beschriftung(LbeNummer), LbeNummer, 0, 2);
    Platzieren(g, Beschriftung(LbeFirma), LbeFirma, 1, 0);
    Platzieren(g, Beschriftung(LbeAbteilung), LbeAbteilung, 1, 1);
    Platzieren(g, Beschriftung(LbeBearbeiter), LbeBearbeiter, 1, 2);
    Platzieren(g, Beschriftung(LbeKommentar), LbeKommentar, 2, 0, 3);
    Platzieren(g, Beschriftung(LbeAnzahlReihen), LbeAnzahlReihen, 3, 0);
    Platzieren(g, Beschriftung(LbeMessTakte), LbeMessTakte, 3, 1);
    Platzieren(g, Beschriftung(LbeAbstandZeitstempel), LbeAbstandZeitstempel, 3, 2);

    LblStartDatum = new QLabel(s);
    LblStartDatum->setObjectName(QStringLiteral("LblStartDatum"));
    LblStartZeit = new QLabel(s);
    LblStartZeit->setObjectName(QStringLiteral("LblStartZeit"));
    DtpStartDatum = new QDateEdit(s);
    DtpStartDatum->setObjectName(QStringLiteral("DtpStartDatum"));
    // The date picker opens a calendar.
    DtpStartDatum->setCalendarPopup(true);
    DtpStartZeit = new QTimeEdit(s);
    DtpStartZeit->setObjectName(QStringLiteral("DtpStartZeit"));
    LblStartDatum->setBuddy(DtpStartDatum);
    LblStartZeit->setBuddy(DtpStartZeit);
    // Start date and time share row 4, which is grid rows 8 and 9.
    Platzieren(g, LblStartDatum, DtpStartDatum, 4, 0);
    Platzieren(g, LblStartZeit, DtpStartZeit, 4, 1);
    // The duration text ("1 Tage 12 Std 0 Min 0.000 Sek") needs the whole width.
    Platzieren(g, Beschriftung(LbeMessdauer), LbeMessdauer, 5, 0, 3);

    LblPrbSpeicher = new QLabel(s);
    LblPrbSpeicher->setObjectName(QStringLiteral("LblPrbSpeicher"));
    PrbSpeicher = new QProgressBar(s);
    PrbSpeicher->setObjectName(QStringLiteral("PrbSpeicher"));
    // The bar counts in percent; Berechnungen sets its value and text.
    PrbSpeicher->setRange(0, 100);
    PrbSpeicher->setValue(0);
    LblPrbSpeicher->setBuddy(PrbSpeicher);
    BtnAuftragNeu = Knopf("BtnAuftragNeu", "DateiNeu", s);
    BtnAuftragSpeichern = Knopf("BtnAuftragSpeichern", "DateiSpeichern", s);
    BtnAuftragSenden = Knopf("BtnAuftragSenden", "ScrollRechts", s);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(PrbSpeicher, 1);
    knoepfe->addWidget(BtnAuftragNeu);
    knoepfe->addWidget(BtnAuftragSpeichern);
    knoepfe->addWidget(BtnAuftragSenden);
    // The label and the button row span all three columns.
    g->addWidget(LblPrbSpeicher, 12, 0, 1, 3);
    g->addLayout(knoepfe, 13, 0, 1, 3);
    // Row 14 stretches so the page's controls stay at the top.
    g->setRowStretch(14, 1);
    return s;
}

QWidget* TMessInfoForm::ReihenSeite() {
    auto* s = new QWidget;
    s->setObjectName(QStringLiteral("TabMessreihen"));
    auto* v = new QVBoxLayout(s);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(1);
    LblMessreihenName = new QLabel(s);
    LblMessreihenName->setObjectName(QStringLiteral("LblMessreihenName"));
    CmbMessreihenName = new QComboBox(s);
    CmbMessreihenName->setObjectName(QStringLiteral("CmbMessreihenName"));
    // The series list is not editable; names change only through MessReiheUmbenennen.
    CmbMessreihenName->setEditable(false);
    LblMessreihenName->setBuddy(CmbMessreihenName);
    BtnReiheName = Knopf("BtnReiheName", "GraphEigenschaften", s);
    ChkAktiv = new QCheckBox(s);
    ChkAktiv->setObjectName(QStringLiteral("ChkAktiv"));
    auto* reihe = new QHBoxLayout;
    reihe->addWidget(CmbMessreihenName, 1);
    reihe->addWidget(BtnReiheName);
    reihe->addSpacing(8);
    reihe->addWidget(ChkAktiv);
    // The name row, the channel label and the four series fields share a four-column grid, and the
    // unit row spans all of it.
    g->addWidget(LblMessreihenName, 0, 0, 1, 4);
    g->addLayout(reihe, 1, 0, 1, 4);

    LblKanal = new QLabel(s);
    LblKanal->setObjectName(QStringLiteral("LblKanal"));
    g->addWidget(LblKanal, 2, 0, 1, 4);

    LbeAbstand = Feld("LbeAbstand", s);
    LbeAnzahl = Feld("LbeAnzahl", s);
    LbeMesskonstante = Feld("LbeMesskonstante", s);
    LbeNullwert = Feld("LbeNullwert", s);
    g->addWidget(Beschriftung(LbeAbstand), 3, 0);
    g->addWidget(LbeAbstand, 4, 0);
    g->addWidget(Beschriftung(LbeAnzahl), 3, 1);
    g->addWidget(LbeAnzahl, 4, 1);
    g->addWidget(Beschriftung(LbeMesskonstante), 3, 2);
    g->addWidget(LbeMesskonstante, 4, 2);
    g->addWidget(Beschriftung(LbeNullwert), 3, 3);
    g->addWidget(LbeNullwert, 4, 3);

    LblEinheit = new QLabel(s);
    LblEinheit->setObjectName(QStringLiteral("LblEinheit"));
    CmbEinheit = new QComboBox(s);
    CmbEinheit->setObjectName(QStringLiteral("CmbEinheit"));
    CmbEinheit->setEditable(false);
    LblEinheit->setBuddy(CmbEinheit);
    BtnEinheit = Knopf("BtnEinheit", "Einstellungen", s);
    auto* einheit = new QHBoxLayout;
    einheit->addWidget(LblEinheit);
    einheit->addWidget(CmbEinheit, 1);
    einheit->addWidget(BtnEinheit);
    g->addLayout(einheit, 5, 0, 1, 4);
    v->addLayout(g);

    LblVGrWerte = new QLabel(s);
    LblVGrWerte->setObjectName(QStringLiteral("LblVGrWerte"));
    // The model's parent is the dialog, not the page, so the dialog owns it.
    WerteModell = new TWerteModell(this);
    VGrWerte = new TWerteTabelle(s);
    VGrWerte->setObjectName(QStringLiteral("VGrWerte"));
    VGrWerte->setModel(WerteModell);
    // The given widths, or the width of a typical cell where the font needs more.
    const int breiten[] = {32, 65, 75, 125};
    const QString muster[] = {QStringLiteral("000000"), QStringLiteral("00.00.0000"),
                              QStringLiteral("00:00:00.000"), QString()};
    // Each column takes its pattern's width plus 10 pixels when that is more than the given width.
    // The last pattern is empty, so its 10 pixels never exceed 125.
    for (int i = 0; i < 4; ++i) {
        VGrWerte->setColumnWidth(i,
                                 qMax(breiten[i], fontMetrics().horizontalAdvance(muster[i]) + 10));
    }
    LblVGrWerte->setBuddy(VGrWerte);
    v->addWidget(LblVGrWerte);
    v->addWidget(VGrWerte, 1);
    return s;
}

void TMessInfoForm::Aktualisieren() {
    TSprachTexte& t = FApp.Texte;
    setWindowTitle(t.MessInfoText);
    // Looks a key up in the language texts; a missing key gives an empty caption or hint.
    const auto text = [&](const char* schluessel) {
        const QString* s = t.Suchen(QString::fromLatin1(schluessel));
        return s ? *s : QString();
    };
    // Labelled fields: caption on the label, the hint on both.
    const std::pair<QLineEdit*, const char*> felder[] = {
        {LbeMessdatei, "LbeMessdatei"},
        {LbeGeraetName, "LbeGeraetName"},
        {LbeVarekSNr, "LbeVarekSNr"},
        {LbeVersion, "LbeVersion"},
        {LbeSerienNummer, "LbeSerienNummer"},
        {LbeFirmware, "LbeFirmware"},
        {LbeSpeicher, "LbeSpeicher"},
        {LbeKanalAnzahl, "LbeKanalAnzahl"},
        {LbeTakt, "LbeTakt"},
        {LbeTeiler, "LbeTeiler"},
        {LbeMessfrequenz, "LbeMessfrequenz"},
        {LbeMessTakt, "LbeMessTakt"},
        {LbeDatum, "LbeDatum"},
        {LbeZeit, "LbeZeit"},
        {LbeAuftragName, "LbeAuftragName"},
        {LbeNummer, "LbeNummer"},
        {LbeFirma, "LbeAuftragFirma"},
        {LbeAbteilung, "LbeAuftragAbteilung"},
        {LbeBearbeiter, "LbeAuftragBearbeiter"},
        {LbeKommentar, "LbeKommentar"},
        {LbeAnzahlReihen, "LbeAnzahlReihen"},
        {LbeMessTakte, "LbeMessTakte"},
        {LbeAbstandZeitstempel, "LbeAbstandZeitstempel"},
        {LbeMessdauer, "LbeMessDauer"},
        {LbeAbstand, "LbeAbstand"},
        {LbeAnzahl, "LbeAnzahl"},
        {LbeMesskonstante, "LbeMesskonstante"},
        {LbeNullwert, "LbeNullwert"},
    };
    // Keys are the entry's name plus "Caption" or "Hint". The names are not always the object
    // names: LbeFirma reads "LbeAuftragFirma" and LbeMessdauer reads "LbeMessDauer". Every field
    // here comes from Feld, so its label exists.
    for (const auto& [feld, schluessel] : felder) {
        const QByteArray s(schluessel);
        const QString hint = text(s + "Hint");
        Beschriftung(feld)->setText(text(s + "Caption"));
        Beschriftung(feld)->setToolTip(hint);
        feld->setToolTip(hint);
    }
    // Other controls: (control, caption key, hint key).
    const std::tuple<QWidget*, const char*, const char*> andere[] = {
        {BtnMessdateiAuswahl, nullptr, "LbeMessdateiAuswahlHint"},
        {LblVGrKanalInfo, "LblVGrKanalInfoCaption", "VGrKanalInfoHint"},
        {VGrKanalInfo, nullptr, "VGrKanalInfoHint"},
        {LblStartDatum, "LblStartDatumCaption", "DtpStartDatumHint"},
        {DtpStartDatum, nullptr, "DtpStartDatumHint"},
        {LblStartZeit, "LblStartZeitCaption", "DtpStartZeitHint"},
        {DtpStartZeit, nullptr, "DtpStartZeitHint"},
        {LblPrbSpeicher, "LblPrbSpeicherCaption", "PrbSpeicherHint"},
        {PrbSpeicher, nullptr, "PrbSpeicherHint"},
        {BtnAuftragNeu, nullptr, "BtnAuftragNeuHint"},
        {BtnAuftragSpeichern, nullptr, "BtnAuftragSpeichernHint"},
        {BtnAuftragSenden, nullptr, "BtnAuftragSendenHint"},
        {LblMessreihenName, "LblMessreihenNameCaption", "CmbMessreihenNameHint"},
        {CmbMessreihenName, nullptr, "CmbMessreihenNameHint"},
        {BtnReiheName, nullptr, "BtnReiheNameHint"},
        {ChkAktiv, "ChkAktivCaption", "ChkAktivHint"},
        {LblKanal, nullptr, "VGrKanalInfoHint"},
        {LblEinheit, "LbeEinheitCaption", "LbeEinheitHint"},
        {CmbEinheit, nullptr, "LbeEinheitHint"},
        {BtnEinheit, nullptr, "LbeEinheitHint"},
        {LblVGrWerte, "LblVGrWerteCaption", nullptr},
        {BtnAbbrechen, "BtnAuftragAbbrechenCaption", "BtnAuftragAbbrechenHint"},
        {BtnHilfe, "BtnAuftragHilfeCaption", "BtnAuftragHilfeHint"},
    };
    // A caption is set only on labels, check boxes and push buttons. A null key leaves that
    // caption or hint as it is.
    for (const auto& [w, caption, hint] : andere) {
        if (caption) {
            if (auto* l = qobject_cast<QLabel*>(w)) {
                l->setText(text(caption));
            } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
                c->setText(text(caption));
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                b->setText(text(caption));
            }
        }
        if (hint) {
            w->setToolTip(text(hint));
        }
    }
    const std::tuple<QWidget*, QString*, QString*> seiten[] = {
        {TabGeraet, &t.TabGeraetCaption, &t.TabGeraetHint},
        {TabMessauftrag, &t.TabMessauftragCaption, &t.TabMessauftragHint},
        {TabMessreihen, &t.TabMessreiheCaption, &t.TabMessreiheHint}};
    for (const auto& [seite, caption, hint] : seiten) {
        // Tabs are found by page, so the texts follow the pages whatever their order.
        const int i = Seiten->indexOf(seite);
        Seiten->setTabText(i, *caption);
        Seiten->setTabToolTip(i, *hint);
    }
    // Sets the channel table's four headers; the column count was fixed at four when the table was
    // created.
    VGrKanalInfo->setHorizontalHeaderLabels({t.VGrKanalInfoNrText, t.VGrKanalInfoTypText,
                                             t.VGrKanalInfoAufloesungText,
                                             t.VGrKanalInfoAbstandText});
}
