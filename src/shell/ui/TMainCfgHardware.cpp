/*
 * Builds the hardware settings page and moves values between it, the application configuration
 * (TAppConst) and the services in TMainCfgDienste, each of which is called only when it is set.
 * HardwareLesen fills the controls from the configuration and from GeraetWerte, and HardwareSetzen
 * writes them back and hands the line settings to GeraetWerteSetzen. The serial device for each
 * port number is edited in the private map FPortGeraete. PortGeraetUebernehmen stores the combo's
 * path under FPortNr, and PortGeraeteFuellen rebuilds the combo for FPortNr, so the map must be
 * stored before FPortNr changes. The clock buttons read the instrument's clock through UhrLesen
 * and set it through UhrSetzen.
 */
#include "shell/ui/TMainCfgHardware.h"

#include "shell/DatumZeit.h"
#include "shell/Konfiguration.h"
#include "shell/Meldungen.h"
#include "shell/Nachricht.h"
#include "shell/TAppConst.h"
#include "shell/TSprachTexte.h"
#include "shell/Uhr.h"
#include "shell/UhrText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Held as strings so that a baud value can be found by its text with indexOf and read back with
// toInt.
const QStringList kBaudraten = {QStringLiteral("300"),   QStringLiteral("600"),
                                QStringLiteral("1200"),  QStringLiteral("2400"),
                                QStringLiteral("4800"),  QStringLiteral("9600"),
                                QStringLiteral("19200"), QStringLiteral("38400"),
                                QStringLiteral("57600"), QStringLiteral("115200")};

// A read-only display field: a disabled line edit with an object name, owned by the given parent.
QLineEdit* Anzeige(QWidget* eltern, const char* name) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setEnabled(false);
    return feld;
}

// "ttyUSB0 - FTDI USB Serial (FTDI, A12345)": what the system tells about a port.
QString PortText(const TSeriellerPortInfo& p) {
    // Manufacturer comes before serial number, and empty ones are left out. With neither of them
    // the parentheses are omitted too, so a bare "ttyS0" stays "ttyS0".
    QStringList zusatz;
    for (const QString& s : {p.Hersteller, p.SerienNummer}) {
        if (!s.isEmpty()) {
            zusatz.append(s);
        }
    }
    QString text = p.Pfad;
    if (!p.Beschreibung.isEmpty()) {
        text += QStringLiteral(" - ") + p.Beschreibung;
    }
    if (!zusatz.isEmpty()) {
        text += QStringLiteral(" (") + zusatz.join(QStringLiteral(", ")) + u')';
    }
    return text;
}

} // namespace

TMainCfgHardware::TMainCfgHardware(TAppConst& appConst, const TSprachTexte& texte,
                                   TBenutzer& benutzer, TMainCfgDienste& dienste, QWidget* eltern)
    : QWidget(eltern), FAppConst(appConst), FTexte(texte), FBenutzer(benutzer), FDienste(dienste) {
    auto* raster = new QGridLayout(this);
    LblGeraet = new QLabel(this);
    CmbGeraet = new QComboBox(this);
    CmbGeraet->setObjectName(QStringLiteral("CmbGeraet"));
    LblPort = new QLabel(this);
    CmbPort = new QComboBox(this);
    CmbPort->setObjectName(QStringLiteral("CmbPort"));
    // The port number is the list index plus one: Com1 is number 1.
    CmbPort->addItems({QStringLiteral("Com1"), QStringLiteral("Com2"), QStringLiteral("Com3"),
                       QStringLiteral("Com4")});
    LblPortGeraet = new QLabel(this);
    CmbPortGeraet = new QComboBox(this);
    CmbPortGeraet->setObjectName(QStringLiteral("CmbPortGeraet"));
    // Editable so that a path the system does not list can be typed. NoInsert keeps typed text
    // from being added as a new entry.
    CmbPortGeraet->setEditable(true);
    CmbPortGeraet->setInsertPolicy(QComboBox::NoInsert);
    CmbPortGeraet->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CmbPortGeraet->setMinimumContentsLength(28);
    ChkLogFile = new QCheckBox(this);
    ChkLogFile->setObjectName(QStringLiteral("ChkLogFile"));

    raster->addWidget(LblGeraet, 0, 0);
    raster->addWidget(CmbGeraet, 0, 1, 1, 3);
    raster->addWidget(LblPort, 1, 0);
    raster->addWidget(CmbPort, 1, 1);
    raster->addWidget(LblPortGeraet, 1, 2);
    raster->addWidget(CmbPortGeraet, 1, 3);
    raster->addWidget(ChkLogFile, 2, 1, 1, 3);

    // The selected device's line settings and clock: shown, not edited.
    auto* gruppe = new QGroupBox(this);
    auto* g = new QGridLayout(gruppe);
    LblBaud = new QLabel(gruppe);
    CmbBaud = new QComboBox(gruppe);
    CmbBaud->setObjectName(QStringLiteral("CmbBaud"));
    CmbBaud->addItems(kBaudraten);
    CmbBaud->setEnabled(false);
    LblSerNr = new QLabel(gruppe);
    LbeSerNr = Anzeige(gruppe, "LbeSerNr");
    LblParity = new QLabel(gruppe);
    LbeParity = Anzeige(gruppe, "LbeParity");
    LblStopBits = new QLabel(gruppe);
    LbeStopBits = Anzeige(gruppe, "LbeStopBits");
    LblDataBits = new QLabel(gruppe);
    LbeDataBits = Anzeige(gruppe, "LbeDataBits");
    LblDatumUhr = new QLabel(gruppe);
    LbeDatumUhr = Anzeige(gruppe, "LbeDatumUhr");
    ChkAutoStart = new QCheckBox(gruppe);
    ChkAutoStart->setEnabled(false);
    ChkAutoAus = new QCheckBox(gruppe);
    ChkAutoAus->setEnabled(false);
    BtnUhrzeitLesen = new QToolButton(gruppe);
    BtnUhrzeitLesen->setObjectName(QStringLiteral("BtnUhrzeitLesen"));
    BtnUhrzeitLesen->setText(QStringLiteral("<"));
    BtnUhrzeitSetzen = new QToolButton(gruppe);
    BtnUhrzeitSetzen->setObjectName(QStringLiteral("BtnUhrzeitSetzen"));
    BtnUhrzeitSetzen->setText(QStringLiteral(">"));
    BtnAktualisieren = new QToolButton(gruppe);
    BtnAktualisieren->setObjectName(QStringLiteral("BtnAktualisieren"));
    BtnAktualisieren->setText(QStringLiteral("↻"));

    g->addWidget(LblSerNr, 0, 0);
    g->addWidget(LbeSerNr, 0, 1);
    g->addWidget(LblBaud, 0, 2);
    g->addWidget(CmbBaud, 0, 3);
    g->addWidget(LblParity, 1, 0);
    g->addWidget(LbeParity, 1, 1);
    g->addWidget(LblStopBits, 1, 2);
    g->addWidget(LbeStopBits, 1, 3);
    g->addWidget(LblDataBits, 2, 0);
    g->addWidget(LbeDataBits, 2, 1);
    g->addWidget(ChkAutoStart, 2, 2, 1, 2);
    g->addWidget(ChkAutoAus, 3, 2, 1, 2);
    g->addWidget(LblDatumUhr, 4, 0);
    auto* uhr = new QHBoxLayout;
    uhr->addWidget(LbeDatumUhr, 1);
    uhr->addWidget(BtnUhrzeitLesen);
    uhr->addWidget(BtnUhrzeitSetzen);
    uhr->addWidget(BtnAktualisieren);
    g->addLayout(uhr, 4, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    raster->addWidget(gruppe, 3, 0, 1, 4);
    raster->setColumnStretch(3, 1);
    raster->setRowStretch(4, 1);

    // activated fires only on a user choice, so filling the list in HardwareLesen does not emit
    // GeraetGewaehlt.
    connect(CmbGeraet, &QComboBox::activated, this,
            [this](int index) { emit GeraetGewaehlt(CmbGeraet->itemText(index)); });
    // Order matters: the old port's device is stored under the old FPortNr before the number
    // changes. The list is then rebuilt for the new number, so choosing Com3 (index 2) leaves
    // FPortNr at 3.
    connect(CmbPort, &QComboBox::currentIndexChanged, this, [this](int index) {
        PortGeraetUebernehmen();
        FPortNr = index + 1;
        PortGeraeteFuellen();
    });
    // Choosing an entry and finishing typed text both store the path at once.
    connect(CmbPortGeraet, &QComboBox::activated, this, [this] { PortGeraetUebernehmen(); });
    connect(CmbPortGeraet->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { PortGeraetUebernehmen(); });
    connect(BtnUhrzeitLesen, &QToolButton::clicked, this, &TMainCfgHardware::BtnUhrzeitLesenClick);
    connect(BtnUhrzeitSetzen, &QToolButton::clicked, this,
            &TMainCfgHardware::BtnUhrzeitSetzenClick);
    // Sets the texts right away so that the page has captions before its first HardwareLesen.
    Aktualisieren();
}

void TMainCfgHardware::Aktualisieren() {
    const TSprachTexte& t = FTexte;
    LblGeraet->setText(t.LblGeraetCaption);
    CmbGeraet->setToolTip(t.CmbGeraetHint);
    LblPort->setText(t.LblPortCaption);
    CmbPort->setToolTip(t.CmbPortHint);
    LblPortGeraet->setText(t.LblPortGeraetCaption);
    CmbPortGeraet->setToolTip(t.CmbPortGeraetHint);
    ChkLogFile->setText(t.ChkLogFileCaption);
    ChkLogFile->setToolTip(t.ChkLogFileHint);
    LblBaud->setText(t.LblBaudCaption);
    CmbBaud->setToolTip(t.CmbBaudHint);
    LblSerNr->setText(t.LbeSerNrEditLabelCaption);
    LbeSerNr->setToolTip(t.LbeSerNrHint);
    LblParity->setText(t.LbeParityEditLabelCaption);
    LbeParity->setToolTip(t.LbeParityHint);
    LblStopBits->setText(t.LbeStopBitsEditLabelCaption);
    LbeStopBits->setToolTip(t.LbeStopBitsHint);
    LblDataBits->setText(t.LbeDataBitsEditLabelCaption);
    LbeDataBits->setToolTip(t.LbeDataBitsHint);
    LblDatumUhr->setText(t.LbeDatumUhrEditLabelCaption);
    LbeDatumUhr->setToolTip(t.LbeDatumUhrHint);
    BtnUhrzeitLesen->setToolTip(t.BtnUhrzeitLesenHint);
    BtnUhrzeitSetzen->setToolTip(t.BtnUhrzeitSetzenHint);
    ChkAutoStart->setText(t.ChkAutoStartCaption);
    ChkAutoStart->setToolTip(t.ChkAutoStartHint);
    ChkAutoAus->setText(t.ChkAutoAusCaption);
    ChkAutoAus->setToolTip(t.ChkAutoAusHint);
    BtnAktualisieren->setToolTip(t.BtnAktualisierenHint);
    // The line settings and the clock stay shown only until the clock has been read.
    LbeDatumUhr->setEnabled(false);
}

void TMainCfgHardware::HardwareLesen() {
    const TAppConst& a = FAppConst;
    // Without the service, a default-constructed set of values is shown.
    const TGeraeteWerte g = FDienste.GeraetWerte ? FDienste.GeraetWerte() : TGeraeteWerte{};
    CmbGeraet->clear();
    CmbGeraet->addItems(a.GeraeteListe);
    // A configured type missing from the list gives index -1, which means no selection.
    // HardwareSetzen then keeps the configured name.
    CmbGeraet->setCurrentIndex(int(a.GeraeteListe.indexOf(a.Geraet)));
    FPortGeraete = a.PortGeraete;
    FPortNr = a.SeriellePortNr;
    {
        // Blocked so that the port lambda does not run and copy the combo's previous text into the
        // freshly loaded map.
        const QSignalBlocker sperre(CmbPort);
        CmbPort->setCurrentIndex(a.SeriellePortNr - 1);
    }
    PortGeraeteFuellen();
    ChkLogFile->setChecked(a.LogFile);
    LbeSerNr->setText(g.SerNr);
    // A rate missing from kBaudraten leaves no selection, and HardwareSetzen then keeps the
    // device's value.
    CmbBaud->setCurrentIndex(int(kBaudraten.indexOf(QString::number(g.Baud))));
    const QString paritaet[3] = {FTexte.ParityText10, FTexte.ParityText11, FTexte.ParityText12};
    // A parity the list has no word for is shown as its number, so that it is not lost.
    LbeParity->setText(g.Parity <= 2 ? paritaet[g.Parity] : QString::number(g.Parity));
    LbeStopBits->setText(QString::number(g.StopBits));
    LbeDataBits->setText(QString::number(g.DatenBits));
    ChkAutoStart->setChecked(g.AutoStart);
    ChkAutoAus->setChecked(g.AutoAus);
    // The field starts with the current time from Uhr::Jetzt, not the instrument's time; it stays
    // disabled until a successful read.
    LbeDatumUhr->setText(DatumZeit::Formatieren(a.ZeitDatumsformat, Uhr::Jetzt()));
}

void TMainCfgHardware::HardwareSetzen() {
    TAppConst& a = FAppConst;
    // With no entry selected (a type the catalogue lacks) the configured name stays.
    if (CmbGeraet->currentIndex() >= 0) {
        a.Geraet = CmbGeraet->currentText();
    }
    // Same mapping as the port combo: index 0 is port 1.
    a.SeriellePortNr = CmbPort->currentIndex() + 1;
    a.LogFile = ChkLogFile->isChecked();
    // Takes over a path still being typed, so that the map written to the configuration includes
    // it.
    PortGeraetUebernehmen();
    a.PortGeraete = FPortGeraete;
    // Without both services the line settings are not written; the configuration fields above are
    // kept.
    if (!FDienste.GeraetWerte || !FDienste.GeraetWerteSetzen) {
        return;
    }
    // Starts from the device's current values, so fields this page does not show are kept.
    TGeraeteWerte g = FDienste.GeraetWerte();
    // A baud rate the list does not hold stays as the catalogue has it.
    if (CmbBaud->currentIndex() >= 0) {
        g.Baud = CmbBaud->currentText().toInt();
    }
    const QString worte[3] = {FTexte.ParityText10, FTexte.ParityText11, FTexte.ParityText12};
    bool ok = false;
    const int zahl = LbeParity->text().toInt(&ok);
    // The field holds either a parity word or a bare number. A number is taken as is, anything
    // else gives 0, and a matching word overrides it: the second word gives 1, "5" gives 5, and
    // "x" gives 0.
    g.Parity = ok ? quint8(zahl) : 0;
    for (quint8 i = 0; i < 3; ++i) {
        if (LbeParity->text() == worte[i]) {
            g.Parity = i;
        }
    }
    // toUInt gives 0 for text that is not a number.
    g.StopBits = quint8(LbeStopBits->text().toUInt());
    g.DatenBits = quint8(LbeDataBits->text().toUInt());
    g.AutoAus = ChkAutoAus->isChecked();
    g.AutoStart = ChkAutoStart->isChecked();
    FDienste.GeraetWerteSetzen(g);
}

void TMainCfgHardware::PortGeraeteFuellen() {
    const QSignalBlocker sperre(CmbPortGeraet);
    CmbPortGeraet->clear();
    // PortGeraet takes a TAppConst, so a temporary one carries this page's edited map instead of
    // the saved configuration.
    TAppConst mitAuswahl;
    mitAuswahl.PortGeraete = FPortGeraete;
    const QString gewaehlt = PortGeraet(mitAuswahl, FPortNr);
    const QList<TSeriellerPortInfo> vorhanden =
        FDienste.PortsVorhanden ? FDienste.PortsVorhanden() : QList<TSeriellerPortInfo>{};
    bool dabei = false;
    for (const TSeriellerPortInfo& p : vorhanden) {
        // The item text is the readable description, while the item data holds the bare path that
        // the map stores.
        CmbPortGeraet->addItem(PortText(p), p.Pfad);
        dabei = dabei || p.Pfad == gewaehlt;
    }
    if (!dabei) {
        // Typed by hand (a pseudo-terminal the system does not list), or a port that went:
        // shown as such at the top, never dropped.
        const bool da = QFileInfo::exists(gewaehlt);
        CmbPortGeraet->insertItem(
            0, da ? gewaehlt : gewaehlt + QStringLiteral(" ") + FTexte.PortNichtVorhandenText,
            gewaehlt);
    }
    // The chosen path is now always in the list, either among the ports present or inserted at the
    // top, so findData finds it.
    CmbPortGeraet->setCurrentIndex(CmbPortGeraet->findData(gewaehlt));
}

void TMainCfgHardware::PortGeraetUebernehmen() {
    // A chosen entry stands for its device path; a typed text is the path itself.
    const int index = CmbPortGeraet->currentIndex();
    QString pfad = CmbPortGeraet->currentText().trimmed();
    // If the shown text still equals the entry's text, the user picked it and its path is used. An
    // edited text no longer matches and is taken as the path.
    if (index >= 0 && pfad == CmbPortGeraet->itemText(index)) {
        pfad = CmbPortGeraet->itemData(index).toString();
    }
    // An empty combo text leaves the stored device unchanged.
    if (!pfad.isEmpty()) {
        FPortGeraete[FPortNr] = pfad;
    }
}

void TMainCfgHardware::OnlineSetzen(bool online) {
    if (FDienste.OnlineSetzen) {
        FDienste.OnlineSetzen(online);
    }
}

void TMainCfgHardware::BtnUhrzeitLesenClick() {
    QString text;
    if (FDienste.UhrLesen) {
        // The service writes its answer into text; without it text stays empty and the last branch
        // below applies.
        FDienste.UhrLesen(text);
    }
    // The answer is interpreted against the current time.
    if (const auto wert = UhrText::AntwortLesen(text, Uhr::Jetzt())) {
        OnlineSetzen(true);
        LbeDatumUhr->setEnabled(true);
        LbeDatumUhr->setText(DatumZeit::Formatieren(FAppConst.ZeitDatumsformat, *wert));
    } else if (!text.isEmpty()) {
        // Also the run's "-" (clock not read): the instrument does not count as online then.
        LbeDatumUhr->clear();
        if (text == QStringLiteral("-")) {
            OnlineSetzen(false);
            LbeDatumUhr->setEnabled(false);
        }
        Nachricht(FBenutzer, FTexte, Meldung::ZeitDatumsfehler, text);
    } else {
        OnlineSetzen(false);
        LbeDatumUhr->setEnabled(false);
    }
    // The status bar is refreshed after every outcome.
    if (FDienste.StatusBarSetzen) {
        FDienste.StatusBarSetzen();
    }
}

void TMainCfgHardware::BtnUhrzeitSetzenClick() {
    QString parameter;
    const QString feld = LbeDatumUhr->text();
    // An empty field, or one that cannot be read with the short date and time formats, leaves the
    // parameter empty. UhrSetzen is still called then; an unreadable field also shows the error
    // message.
    if (!feld.trimmed().isEmpty()) {
        const auto wert = UhrText::FeldLesen(feld, FAppConst.DatumsformatKurz,
                                             FAppConst.ZeitformatKurz, Uhr::Jetzt());
        if (wert) {
            parameter = UhrText::SetzenParameter(*wert);
        } else {
            Nachricht(FBenutzer, FTexte, Meldung::ZeitDatumsfehler, feld);
        }
    }
    if (FDienste.UhrSetzen) {
        FDienste.UhrSetzen(parameter);
    }
}
