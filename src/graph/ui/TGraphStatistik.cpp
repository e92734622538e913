// The statistics table of a graph window: what it shows, when it is computed again, the value
// of each curve at the cross-hair, snapping a marker to a curve's point and the export.
#include "graph/ui/TGraphStatistik.h"

#include "graph/SpeicherAblauf.h"
#include "graph/Statistik.h"
#include "graph/StatistikTabelle.h"
#include "graph/ui/TStatistikTafel.h"
#include "shell/DateiDialoge.h"
#include "shell/TShellKontext.h"
#include "shell/Zahlen.h"

#include <QFileInfo>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

TGraphStatistik::TGraphStatistik(TShellKontext& app, const TDiagramm& diagramm,
                                 const TAnsichtZustand& zustand, QWidget* fenster,
                                 QStatusBar* leiste)
    : QObject(fenster), FApp(app), FDiagramm(diagramm), FZustand(zustand), FFenster(fenster) {
    FTafel = new TStatistikTafel(FApp.Texte, fenster);
    FTafel->setMinimumHeight(110);
    FTafel->setVisible(FApp.AppConst.FensterStatistik);
    FKnopf = new QToolButton(fenster);
    FKnopf->setObjectName(QStringLiteral("BtnStatistik"));
    FKnopf->setText(FApp.Texte.BtnStatistikCaption);
    FKnopf->setToolTip(FApp.Texte.BtnStatistikHint);
    FKnopf->setCheckable(true);
    FKnopf->setChecked(FApp.AppConst.FensterStatistik);
    leiste->addPermanentWidget(FKnopf);
    connect(FKnopf, &QToolButton::toggled, this, &TGraphStatistik::Zeigen);
    connect(FTafel, &TStatistikTafel::ExportGewuenscht, this, &TGraphStatistik::Exportieren);
}

void TGraphStatistik::Zeigen(bool an) {
    FApp.AppConst.FensterStatistik = an;
    if (FKnopf->isChecked() != an) {
        FKnopf->setChecked(an);
    }
    FTafel->setVisible(an);
    if (an) {
        Berechnen();
    }
}

void TGraphStatistik::Anfordern() {
    // Several changes in one pass of the event loop (a zoom redraws, then sets the markers)
    // are computed once.
    if (FAusstehend) {
        return;
    }
    FAusstehend = true;
    QTimer::singleShot(0, this, [this] { Berechnen(); });
}

QVector<bool> TGraphStatistik::XAufsteigend() const {
    // The chart draws a curve with rising X as a graph and any other in point order: the
    // order has been found out already when the series was made.
    QVector<bool> aufsteigend;
    if (FZustand.Kurven.size() == FDiagramm.Kurven.size()) {
        for (const TAnsichtZustand::TKurvenBereich& k : FZustand.Kurven) {
            aufsteigend << k.Steigend;
        }
    }
    return aufsteigend;
}

void TGraphStatistik::Berechnen() {
    FAusstehend = false;
    if (!FTafel->isVisibleTo(FFenster)) {
        return;
    }
    const Statistik::TBereich bereich =
        Statistik::Bereich(FDiagramm, FZustand.Bereich[1].Min, FZustand.Bereich[1].Max);
    const TStand stand{bereich.Von, bereich.Bis, bereich.Marker, FStand};
    if (stand == FBerechnet) {
        return; // nothing the figures depend on has changed
    }
    FBerechnet = stand;
    // The full form for copy and export, the short form for the eye.
    StatistikTabelle::TFormat f = StatistikTabelle::FormatFuer(FDiagramm, FApp.AppConst.Einheiten,
                                                               FApp.AppConst.ZeitDatumsformat);
    f.Cursor = true;
    f.Texte = StatistikTabelle::Beschriftung(FApp.Texte);
    StatistikTabelle::TFormat kurz = f;
    kurz.Anzeige = true;
    kurz.Texte = StatistikTabelle::Beschriftung(FApp.Texte, true);
    Statistik::SummenNachfuehren(FDiagramm, FSummen);
    const QVector<TKurvenStatistik> liste =
        Statistik::DiagrammAuswerten(FDiagramm, bereich.Von, bereich.Bis, FSummen);
    QList<QStringList> zeilen{StatistikTabelle::BereichZeile(bereich, f),
                              StatistikTabelle::Kopf(f)};
    QList<QStringList> anzeige{StatistikTabelle::BereichZeile(bereich, kurz),
                               StatistikTabelle::Kopf(kurz)};
    QStringList namen;
    FKurven.clear();
    FStellen.clear();
    for (const TKurvenStatistik& s : liste) {
        zeilen << StatistikTabelle::Zeile(s, f);
        anzeige << StatistikTabelle::Zeile(s, kurz);
        namen << s.Name;
        FKurven << s.Kurve;
        FStellen << StatistikTabelle::AnzeigeStellen(s);
    }
    FTafel->Zeigen(zeilen, anzeige);
    FTafel->FangKurvenSetzen(namen);
    Cursor(FCursorX);
}

void TGraphStatistik::Cursor(std::optional<double> x) {
    FCursorX = x;
    if (!FTafel->isVisibleTo(FFenster)) {
        return;
    }
    const QVector<bool> aufsteigend = XAufsteigend();
    QStringList werte, anzeige;
    for (qsizetype r = 0; r < FKurven.size(); ++r) {
        const qsizetype i = FKurven[r];
        std::optional<double> wert;
        if (x && i < FDiagramm.Kurven.size()) {
            wert = Statistik::WertBei(FDiagramm.Kurven[i], *x,
                                      i < aufsteigend.size() ? std::optional<bool>(aufsteigend[i])
                                                             : std::nullopt);
        }
        werte << (wert ? Zahlen::GleitzahlText(*wert) : QString());
        anzeige << (wert ? StatistikTabelle::AnzeigeZahl(*wert, FStellen.value(r)) : QString());
    }
    FTafel->CursorZeigen(werte, anzeige);
}

void TGraphStatistik::MarkerFangen(TDiagramm::TMarker& m) const {
    const int wahl = FTafel->FangKurve();
    if (wahl < 0 || wahl >= FKurven.size() || FKurven[wahl] >= FDiagramm.Kurven.size()) {
        return;
    }
    const qsizetype i = FKurven[wahl];
    const TKurve& k = FDiagramm.Kurven[i];
    const QVector<bool> aufsteigend = XAufsteigend();
    const auto p = Statistik::NaechsterPunkt(
        k, m.X, i < aufsteigend.size() ? std::optional<bool>(aufsteigend[i]) : std::nullopt);
    if (!p) {
        return;
    }
    m.X = p->X;
    // The value on the curve's own axis; the other axis keeps the clicked value.
    (k.AchseRechts ? m.YRechts : m.YLinks) = p->Y;
}

void TGraphStatistik::Exportieren() {
    const TSprachTexte& t = FApp.Texte;
    TDateiDialog dialog = DateiDialogVorlage(FApp, t.StatistikExportCaption,
                                             t.ExportTextDateienText, QStringLiteral(".txt"));
    dialog.DateiName = QFileInfo(FFenster->windowTitle()).completeBaseName() + t.StatistikDateiText;
    SpeicherAblauf::TSchritte schritte;
    schritte.Schreiben = [this](const QString& name) -> bool {
        Berechnen();
        return bool(StatistikTabelle::Speichern(name, FTafel->Zeilen()));
    };
    SpeicherAblauf::Ausfuehren(FApp, dialog, schritte);
}
