// The job dialog: form set-up by the flags and the two directions between the dialog and a
// record. Its pages are built in TMessInfoFormSeiten.cpp, its actions are in
// TMessInfoFormAktionen.cpp.
#include "measurement/ui/TMessInfoForm.h"
#include "catalogue/GeraeteKatalog.h"
#include "measurement/TWerteModell.h"
#include "measurement/ui/TWerteTabelle.h"
#include "shell/DatumZeit.h"
#include "shell/TShellKontext.h"
#include "shell/Uhr.h"
#include "shell/ui/TSymbole.h"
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

// The client size the dialog is laid out for; it grows when its contents need more (large
// fonts), and Qt scales it on a high-resolution screen.
constexpr int kBreite = 442;
constexpr int kHoehe = 352;

// Only ItemIsEnabled is set, so the cell is shown but can be neither selected nor edited; the
// table the item is placed into takes ownership of it.
QTableWidgetItem* Zelle(const QString& text) {
    auto* z = new QTableWidgetItem(text);
    z->setFlags(Qt::ItemIsEnabled);
    return z;
}

} // namespace

// The widgets must exist (Aufbauen) and be connected before any state is set. FAuftragModus false
// keeps save and send disabled. The device is read into FArbeit before FormularEinstellen, so the
// form is set up from FArbeit's flags as that read left them. A failure the catalogue has already
// shown is not shown a second time.
TMessInfoForm::TMessInfoForm(TShellKontext& app, TMessDatei& arbeit, quint32& speicherbedarf,
                             QWidget* eltern)
    : QDialog(eltern), FApp(app), FArbeit(arbeit), FSpeicherbedarf(speicherbedarf) {
    setObjectName(QStringLiteral("MessInfoForm"));
    Aufbauen();
    Verbinden();
    // Creation: nothing shown yet, the device of the configuration in the record.
    FAuftragModus = false;
    Seiten->setCurrentWidget(TabGeraet);
    const QDateTime jetzt = DatumZeit::NachQDateTime(Uhr::Jetzt());
    DtpStartDatum->setDate(jetzt.date());
    DtpStartZeit->setTime(jetzt.time());
    BtnAuftragNeu->setEnabled(true);
    BtnAuftragSpeichern->setEnabled(false);
    BtnAuftragSenden->setEnabled(false);
    BtnReiheName->setEnabled(false);
    CmbEinheit->clear();
    Aktualisieren();
    const TErgebnis g = GeraetLesen(FApp, FApp.AppConst.Geraet, FArbeit);
    if (!g && !g.Gezeigt) {
        Nachricht(g.Meldung);
    }
    FormularEinstellen(FArbeit.AuftragFormFlags);
    // At least 442 by 352, more when the laid-out contents ask for it; fixed, so the user cannot
    // resize it.
    setFixedSize(sizeHint().expandedTo(QSize(kBreite, kHoehe)));
}

TMessInfoForm::~TMessInfoForm() = default;

// Each field owns a pair of flags: the even index enables it and the next one makes it read-only.
// With fewer than kFormFlagsNoetig entries the whole dialog becomes display-only. The method also
// clears every shown value, so any filling must come after it.
void TMessInfoForm::FormularEinstellen(const QVector<bool>& flags) {
    TMessDatei& d = FArbeit;
    const QString flagFehler = MessInfo::FormFlagsFehler(d);
    FNurAnzeige = flags.size() < kFormFlagsNoetig;
    // A text is shown only when it differs from the one last reported, so calling this again for
    // the same record does not repeat the message.
    if (FNurAnzeige && flagFehler != FGemeldeteFlags) {
        FGemeldeteFlags = flagFehler;
        Nachricht(flagFehler.isEmpty() ? QStringLiteral("AuftragFormFlags: %1 von %2 Einträgen")
                                             .arg(flags.size())
                                             .arg(kFormFlagsNoetig)
                                       : flagFehler);
    }
    BtnAuftragSpeichern->setEnabled(FAuftragModus && !FNurAnzeige);
    BtnAuftragSenden->setEnabled(FAuftragModus && !FNurAnzeige);
    BtnReiheName->setEnabled(!d.Messreihen.isEmpty() && !FNurAnzeige);

    // A flag that the array does not have leaves its field shown but not editable.
    const auto flag = [&](int n, bool fehlt) { return n < flags.size() ? flags[n] : fehlt; };
    // Missing flags count as true, so the field is enabled and read-only. Example: with 30 flags,
    // LbeAbstand (48) is shown but cannot be edited. The label follows the field's enabled state.
    const auto feld = [&](QLineEdit* e, int n) {
        e->clear();
        e->setEnabled(flag(n, true));
        e->setReadOnly(FNurAnzeige || flag(n + 1, true));
        Beschriftung(e)->setEnabled(e->isEnabled());
    };
    // LbeDatum and LbeZeit share flag 18. Flags 20, 40, 42, 44 and 46 are applied to the channel
    // table, the start, the series name, the unit and the active box further down.
    const std::pair<QLineEdit*, int> felder[] = {{LbeGeraetName, 0},   {LbeVarekSNr, 2},
                                                 {LbeVersion, 4},      {LbeSerienNummer, 6},
                                                 {LbeFirmware, 8},     {LbeSpeicher, 10},
                                                 {LbeKanalAnzahl, 12}, {LbeTakt, 14},
                                                 {LbeTeiler, 16},      {LbeDatum, 18},
                                                 {LbeZeit, 18},        {LbeAuftragName, 22},
                                                 {LbeNummer, 24},      {LbeFirma, 26},
                                                 {LbeAbteilung, 28},   {LbeBearbeiter, 30},
                                                 {LbeKommentar, 32},   {LbeAnzahlReihen, 34},
                                                 {LbeMessTakte, 36},   {LbeAbstandZeitstempel, 38},
                                                 {LbeAbstand, 48},     {LbeMesskonstante, 50},
                                                 {LbeNullwert, 52}};
    for (const auto& [e, n] : felder) {
        feld(e, n);
    }
    // Values the dialog computes itself: always enabled and never editable, whatever the flags
    // say.
    for (QLineEdit* e : {LbeMessfrequenz, LbeMessTakt, LbeMessdauer, LbeAnzahl}) {
        e->clear();
        e->setEnabled(true);
        e->setReadOnly(true);
        Beschriftung(e)->setEnabled(true);
    }
    VGrKanalInfo->setEnabled(flag(20, true));
    LblVGrKanalInfo->setEnabled(flag(20, true));
    for (QWidget* w : std::initializer_list<QWidget*>{DtpStartDatum, DtpStartZeit, LblStartDatum,
                                                      LblStartZeit}) {
        w->setEnabled(flag(40, true));
    }
    DtpStartDatum->setReadOnly(FNurAnzeige);
    DtpStartZeit->setReadOnly(FNurAnzeige);
    CmbMessreihenName->setEnabled(flag(42, true));
    LblMessreihenName->setEnabled(flag(42, true));
    CmbEinheit->setEnabled(flag(44, true) && !FNurAnzeige);
    LblEinheit->setEnabled(flag(44, true));
    BtnEinheit->setEnabled(!FNurAnzeige);
    ChkAktiv->setEnabled(flag(46, true) && !FNurAnzeige);

    // Blocking signals keeps the series-change handling from running while the combo is emptied.
    // FAngezeigt false makes MessAuftragSetzen take nothing over until a record has been shown
    // again.
    VGrKanalInfo->setRowCount(0);
    WerteModell->Leeren();
    LblKanal->clear();
    CmbMessreihenName->blockSignals(true);
    CmbMessreihenName->clear();
    CmbMessreihenName->blockSignals(false);
    FAngezeigteReihe = -1;
    FAngezeigt = false;
    EinheitenFuellen();
}

// FEinheitenNamen runs parallel to the combo entries ("Name / Zeichen"), so a combo index maps
// back to a unit name in EinheitWaehlen and ReihenFelderHolen.
void TMessInfoForm::EinheitenFuellen() {
    CmbEinheit->clear();
    FEinheitenNamen.clear();
    for (const TEinheiten& e : FApp.AppConst.Einheiten) {
        CmbEinheit->addItem(e.Name + QStringLiteral(" / ") + e.Zeichen);
        FEinheitenNamen.append(e.Name);
    }
}

// An unknown name falls back to the first entry, or to -1 when the combo is empty; a name listed
// twice selects its last occurrence. Example: with names V, mA, V, "V" gives 2 and "bar" gives 0.
void TMessInfoForm::EinheitWaehlen(const QString& name) {
    int position = CmbEinheit->count() > 0 ? 0 : -1;
    for (int i = 0; i < FEinheitenNamen.size(); ++i) {
        if (FEinheitenNamen[i] == name) {
            position = i; // the last one of that name
        }
    }
    CmbEinheit->setCurrentIndex(position);
}

// The texts are formatted by MessInfo::GeraetFelderLesen. The cursor is set to 0 so a long text
// shows its beginning. Each channel row fills four columns, and value() gives an empty text for a
// short row.
void TMessInfoForm::GeraetInfoLesen(const TMessDatei& d) {
    TMessInfoFelder f;
    MessInfo::GeraetFelderLesen(d, FApp.AppConst, FApp.Texte, f);
    const std::pair<QLineEdit*, const QString*> felder[] = {{LbeGeraetName, &f.GeraetName},
                                                            {LbeVarekSNr, &f.VarekSNr},
                                                            {LbeVersion, &f.Version},
                                                            {LbeSerienNummer, &f.SerienNummer},
                                                            {LbeFirmware, &f.Firmware},
                                                            {LbeSpeicher, &f.Speicher},
                                                            {LbeKanalAnzahl, &f.KanalAnzahl},
                                                            {LbeTakt, &f.Takt},
                                                            {LbeTeiler, &f.Teiler},
                                                            {LbeMessfrequenz, &f.Messfrequenz},
                                                            {LbeMessTakt, &f.MessTakt},
                                                            {LbeDatum, &f.Datum},
                                                            {LbeZeit, &f.Zeit}};
    for (const auto& [e, text] : felder) {
        e->setText(*text);
        e->setCursorPosition(0);
    }
    VGrKanalInfo->setRowCount(int(f.Kanaele.size()));
    for (int c = 0; c < f.Kanaele.size(); ++c) {
        for (int sp = 0; sp < 4; ++sp) {
            VGrKanalInfo->setItem(c, sp, Zelle(f.Kanaele[c].value(sp)));
        }
    }
}

// The start date and time go through StartSetzen rather than through a text field.
void TMessInfoForm::AuftragLesen(const TAuftrag& a) {
    TMessInfoFelder f;
    MessInfo::AuftragFelderLesen(a, f);
    const std::pair<QLineEdit*, const QString*> felder[] = {
        {LbeAuftragName, &f.AuftragName},
        {LbeNummer, &f.Nummer},
        {LbeFirma, &f.Firma},
        {LbeAbteilung, &f.Abteilung},
        {LbeBearbeiter, &f.Bearbeiter},
        {LbeKommentar, &f.Kommentar},
        {LbeMessTakte, &f.MessTakte},
        {LbeAbstandZeitstempel, &f.AbstandZeitstempel}};
    for (const auto& [e, text] : felder) {
        e->setText(*text);
        e->setCursorPosition(0);
    }
    StartSetzen(a.Start);
}

// The order matters: FormularEinstellen clears every field and the series combo, so it comes
// first. The fields are filled next, then the computed values. FAngezeigt is set before the first
// series is shown.
void TMessInfoForm::MessAuftragLesen(TMessDatei d) {
    FormularEinstellen(d.AuftragFormFlags);
    GeraetInfoLesen(d);
    AuftragLesen(d.Auftrag);
    Berechnungen();
    // One item per series, so that positions and series always match (a file may hold two
    // series of the same name).
    CmbMessreihenName->blockSignals(true);
    for (const TMessreihe& r : d.Messreihen) {
        CmbMessreihenName->addItem(r.Name);
    }
    CmbMessreihenName->setCurrentIndex(d.Messreihen.isEmpty() ? -1 : 0);
    CmbMessreihenName->blockSignals(false);
    FAngezeigt = true;
    // Index -1 when there are no series, which clears the values table and the channel label.
    MessreiheLesen(d.Messreihen.isEmpty() ? -1 : 0);
}

// The same three fields show either series captions and hints or parameter captions and hints. For
// a parameter channel, the count field and its label are hidden.
void TMessInfoForm::ParameterBeschriftung(bool parameter) {
    const TSprachTexte& t = FApp.Texte;
    const std::tuple<QLineEdit*, const QString*, const QString*, const QString*, const QString*>
        felder[] = {{LbeAbstand, &t.LbeAbstandCaption, &t.LbeAbstandHint, &t.LbeParameter1Caption,
                     &t.LbeParameter1Hint},
                    {LbeMesskonstante, &t.LbeMesskonstanteCaption, &t.LbeMesskonstanteHint,
                     &t.LbeParameter2Caption, &t.LbeParameter2Hint},
                    {LbeNullwert, &t.LbeNullwertCaption, &t.LbeNullwertHint,
                     &t.LbeParameter3Caption, &t.LbeParameter3Hint}};
    for (const auto& [e, caption, hint, pCaption, pHint] : felder) {
        Beschriftung(e)->setText(parameter ? *pCaption : *caption);
        Beschriftung(e)->setToolTip(parameter ? *pHint : *hint);
        e->setToolTip(parameter ? *pHint : *hint);
    }
    LbeAnzahl->setVisible(!parameter);
    Beschriftung(LbeAnzahl)->setVisible(!parameter);
}

void TMessInfoForm::ReihenFelderZeigen(const TReiheFelder& f) {
    ChkAktiv->setChecked(f.Aktiv);
    LbeAbstand->setText(f.Abstand);
    LbeAnzahl->setText(f.Anzahl);
    LbeMesskonstante->setText(f.Messkonstante);
    LbeNullwert->setText(f.Nullwert);
    EinheitWaehlen(f.Einheit);
}

// The series is taken from FArbeit by index, and the index is remembered so that FelderHolen can
// return which series the fields belong to. An index out of range only clears the values and the
// channel label; the other series fields keep what they showed.
void TMessInfoForm::MessreiheLesen(int reihe) {
    const TMessDatei& d = FArbeit;
    FAngezeigteReihe = reihe;
    if (reihe < 0 || reihe >= d.Messreihen.size()) {
        WerteModell->Leeren();
        LblKanal->clear();
        return;
    }
    const TMessreihe& r = d.Messreihen[reihe];
    TReiheFelder f;
    // The series texts depend on the job's MessTakte and the configured decimal separator.
    MessInfo::ReiheFelderLesen(r, d.Auftrag.MessTakte, FApp.AppConst.Dezimaltrenner, f);
    ReihenFelderZeigen(f);
    const QStringList kanal = MessInfo::KanalZeile(d, r.Kanal, FApp.Texte);
    LblKanal->setText(MessInfo::KanalBeschreibung(kanal, FApp.Texte));
    ParameterBeschriftung(MessInfo::IstParameterKanal(kanal, FApp.Texte));
    const TSprachTexte& t = FApp.Texte;
    WerteModell->Setzen(r.Messwerte, {FApp.AppConst.DatumsformatKurz,
                                      FApp.AppConst.ZeitformatLang,
                                      FApp.AppConst.Dezimaltrenner,
                                      {t.VGrWerteNrText, t.VGrWerteDatumText, t.VGrWerteZeitText,
                                       t.VGrWerteMesswertText}});
}

// The unit is returned by name through FEinheitenNamen; it is empty when no entry is selected.
TReiheFelder TMessInfoForm::ReihenFelderHolen() const {
    TReiheFelder f;
    f.Aktiv = ChkAktiv->isChecked();
    f.Abstand = LbeAbstand->text();
    f.Anzahl = LbeAnzahl->text();
    f.Messkonstante = LbeMesskonstante->text();
    f.Nullwert = LbeNullwert->text();
    const int e = CmbEinheit->currentIndex();
    f.Einheit = e >= 0 && e < FEinheitenNamen.size() ? FEinheitenNamen[e] : QString();
    return f;
}

// Table cells that are missing are returned as empty texts, so every channel row has four entries.
TMessInfoFelder TMessInfoForm::FelderHolen() const {
    TMessInfoFelder f;
    f.GeraetName = LbeGeraetName->text();
    f.VarekSNr = LbeVarekSNr->text();
    f.Version = LbeVersion->text();
    f.SerienNummer = LbeSerienNummer->text();
    f.Firmware = LbeFirmware->text();
    f.Speicher = LbeSpeicher->text();
    f.KanalAnzahl = LbeKanalAnzahl->text();
    f.Takt = LbeTakt->text();
    f.Teiler = LbeTeiler->text();
    f.Datum = LbeDatum->text();
    f.Zeit = LbeZeit->text();
    for (int c = 0; c < VGrKanalInfo->rowCount(); ++c) {
        QStringList zeile;
        for (int sp = 0; sp < 4; ++sp) {
            const QTableWidgetItem* z = VGrKanalInfo->item(c, sp);
            zeile.append(z ? z->text() : QString());
        }
        f.Kanaele.append(zeile);
    }
    f.AuftragName = LbeAuftragName->text();
    f.Nummer = LbeNummer->text();
    f.Firma = LbeFirma->text();
    f.Abteilung = LbeAbteilung->text();
    f.Bearbeiter = LbeBearbeiter->text();
    f.Kommentar = LbeKommentar->text();
    f.MessTakte = LbeMessTakte->text();
    f.AbstandZeitstempel = LbeAbstandZeitstempel->text();
    f.Start = StartHolen();
    for (int i = 0; i < CmbMessreihenName->count(); ++i) {
        f.ReihenNamen.append(CmbMessreihenName->itemText(i));
    }
    // The series index that the series fields were filled from.
    f.Reihe = FAngezeigteReihe;
    f.ReiheFeld = ReihenFelderHolen();
    return f;
}

// Returns true without touching `datei` when no record is shown. Otherwise
// MessInfo::MessAuftragSetzen checks the form's texts against the current time and writes them
// into `datei`. If it reports an error, the error is shown and the result is false.
bool TMessInfoForm::MessAuftragSetzen(TMessDatei& datei) {
    if (!FAngezeigt) {
        return true; // nothing shown, nothing to take over
    }
    const QString fehler =
        MessInfo::MessAuftragSetzen(FelderHolen(), FApp.AppConst, FApp.Texte, Uhr::Jetzt(), datei);
    if (!fehler.isEmpty()) {
        Nachricht(fehler);
        return false;
    }
    return true;
}
