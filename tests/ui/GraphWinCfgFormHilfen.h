#pragma once

// The graph properties dialog opened from a graph window the way the window opens it, with
// the units the tests of the dialog use.
#include "UiTestHilfen.h"
#include "graph/TKurvenWerteModell.h"
#include "graph/ui/TFarbListe.h"
#include "graph/ui/TGraphWinCfgForm.h"
#include "graph/ui/TWerteGrid.h"
#include "graph/ui/TZahlenFeld.h"
#include "shell/Einheiten.h"
#include "shell/Konfiguration.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

inline TKurve Kurve(const QString& name, QVector<double> x, QVector<double> y) {
    TKurve k;
    k.Name = name;
    k.Sichtbar = true;
    k.LinieSichtbar = true;
    k.PunktSichtbar = true;
    k.Linienbreite = 1;
    k.Punktbreite = 3;
    k.Werte = {x, y};
    return k;
}

// Text typed into a field: the field counts as changed by the user.
inline void Tippen(TZahlenFeld* feld, const QString& text) {
    feld->Edit->setText(text);
    feld->Edit->setModified(true);
}

// A graph window with a document of its own and the dialog opened on it the way the
// window opens it; `Schritte` runs inside the modal dialog, which is then cancelled.
struct TCfgProgramm : TGraphProgramm {
    TCfgProgramm() {
        App.AppConst.Einheiten = {
            NeutraleEinheit(),
            {QStringLiteral("Sekunde"), QStringLiteral("s"), 1, 0, QStringLiteral("Sekunde")},
            {QStringLiteral("ms"), QStringLiteral("ms"), 0.001, 0, QStringLiteral("Sekunde")},
            {QStringLiteral("V"), QStringLiteral("V"), 1, 0, QStringLiteral("Volt")},
            {QStringLiteral("mV"), QStringLiteral("mV"), 0.001, 0, QStringLiteral("Volt")}};
    }

    TMDIGraphWin& Mit(const TDiagramm& d) {
        TMDIGraphWin& g = Neu();
        g.Diagramm = d;
        g.GraphEigenschaftenSetzen();
        return g;
    }

    void Bearbeiten(const std::function<void(TGraphWinCfgForm&)>& schritte) {
        bool gelaufen = false;
        QTimer::singleShot(0, Fenster.get(), [&] {
            auto* dialog = Fenster->findChild<TGraphWinCfgForm*>();
            if (dialog != nullptr) {
                schritte(*dialog);
                gelaufen = true;
                dialog->reject();
            }
        });
        Fenster->GraphEigenschaftenBearbeiten();
        EXPECT_TRUE(gelaufen) << "the window opened no properties dialog";
    }
};

inline TDiagramm MitKurveA() {
    TDiagramm d;
    d.Titel = QStringLiteral("Versuch");
    d.Legende = true;
    d.Rahmenfarbe = Farbe::clSilver;
    d.Hintergrundfarbe = Farbe::clWhite;
    d.AchseLinks = {QStringLiteral("U"), -10, 10, false, 5, 4, 2, false, Farbe::clGray, {}};
    d.AchseUnten = {QStringLiteral("t"),      0, 10, false, 1, 10, 2, false, Farbe::clGray,
                    QStringLiteral("Sekunde")};
    d.AchseRechts = {QStringLiteral("R"), 0, 100, false, 10, 10, 2, false, Farbe::clGray, {}};
    TKurve a = Kurve(QStringLiteral("A"), {1, 2, 3}, {10, 20, 30});
    a.Linienfarbe = Farbe::clRed;
    a.Punktfarbe = Farbe::clBlue;
    a.Punktbreite = 5;
    a.Linienstil = 1;
    a.Intervall = 0.5;
    d.Kurven = {a};
    return d;
}
