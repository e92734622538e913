// The legend of the one drawing: made when a layout can show it, fitted to the plot at every
// layout, and asked which curve an entry belongs to.
#include "graph/ui/TGraphAbbildung.h"

#include "graph/ui/GraphStile.h"

#include <qcustomplot.h>

bool TGraphAbbildung::LegendeMoeglich(qsizetype kurven, int plotHoehe) {
    return kurven <= plotHoehe / (2 * kLegendeKleinSchrift);
}

void TGraphAbbildung::EintragAussehen(qsizetype i) {
    // A hidden curve keeps its legend entry, greyed and in italics, so that a click on it
    // can show the curve again.
    QCPPlottableLegendItem* eintrag = FEintraege[i];
    if (eintrag == nullptr) {
        return;
    }
    const bool sichtbar = FAnsicht.Kurven[i].Sichtbar;
    eintrag->setTextColor(sichtbar ? Chart->legend->textColor() : QColor(160, 160, 160));
    QFont schrift = eintrag->font();
    schrift.setItalic(!sichtbar);
    eintrag->setFont(schrift);
}

void TGraphAbbildung::LegendeAnlegen() {
    FEintraege.reserve(FReihen.size());
    for (qsizetype i = 0; i < FReihen.size(); ++i) {
        QCPPlottableLegendItem* eintrag = nullptr;
        if (FReihen[i] != nullptr) {
            eintrag = new QCPPlottableLegendItem(Chart->legend, FReihen[i]);
            Chart->legend->addItem(eintrag);
        }
        FEintraege.append(eintrag);
        EintragAussehen(i);
    }
}

std::optional<qsizetype> TGraphAbbildung::LegendenKurve(QPoint pixel) const {
    if (!Chart->legend->visible()) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < FEintraege.size() && i < FAnsicht.Kurven.size(); ++i) {
        const QCPPlottableLegendItem* eintrag = FEintraege[i];
        if (eintrag != nullptr && eintrag->realVisibility() &&
            eintrag->outerRect().contains(pixel)) {
            return FAnsicht.Kurven[i].Index;
        }
    }
    return std::nullopt;
}

void TGraphAbbildung::LegendeEinpassen() {
    if (!FAnsicht.LegendeSichtbar || !LegendeMoeglich(FReihen.size(), PlotRechteck().height())) {
        Chart->legend->setVisible(false);
        return;
    }
    if (FEintraege.isEmpty()) {
        LegendeAnlegen();
    }
    QCPLegend* legende = Chart->legend;
    const auto groesse = [legende](int schrift, QSize symbol) {
        legende->setFont(QFont(GraphStile::Schrift(schrift, false)));
        legende->setIconSize(symbol);
        for (int i = 0; i < legende->itemCount(); ++i) {
            // Each entry keeps its own slant (a hidden curve is in italics).
            QFont eintrag = legende->font();
            eintrag.setItalic(legende->item(i)->font().italic());
            legende->item(i)->setFont(eintrag);
        }
        return legende->minimumOuterSizeHint();
    };
    const QSize voll = groesse(kLegendeSchrift, QSize(15, 10));
    const QSize klein = groesse(kLegendeKleinSchrift, QSize(10, 7));
    const QSize plot = PlotRechteck().size();
    switch (TGraphAnsicht::LegendenPlatz(plot, voll, klein)) {
    case TGraphAnsicht::TLegendenPlatz::Voll:
        groesse(kLegendeSchrift, QSize(15, 10));
        legende->setVisible(true);
        break;
    case TGraphAnsicht::TLegendenPlatz::Klein:
        legende->setVisible(true);
        break;
    case TGraphAnsicht::TLegendenPlatz::Keiner:
        legende->setVisible(false);
        break;
    }
    // The legend sits inside the plot: laying out the inset again after the change.
    QCPLayoutInset* inset = Chart->axisRect()->insetLayout();
    inset->update(QCPLayoutElement::upPreparation);
    inset->update(QCPLayoutElement::upMargins);
    inset->update(QCPLayoutElement::upLayout);
}
