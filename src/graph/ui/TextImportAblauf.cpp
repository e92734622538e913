/*
 * Brings one CSV or text file in as a table, in a fixed order. It reads the file's beginning,
 * loads the options remembered for the file and has them confirmed, either by the injected
 * question or by the import dialog. It stores the accepted options, detects the format from the
 * beginning and reads the whole file under a progress display. FilterErgaenzen adds the text-file
 * entry to a file dialog's filter string.
 */
#include "graph/ui/TextImportAblauf.h"

#include "graph/TextImportWahl.h"
#include "graph/ui/TTextImportForm.h"
#include "shell/Meldungen.h"
#include "shell/TShellKontext.h"
#include "shell/TSprachTexte.h"

namespace TextImportAblauf {

std::optional<TTextDaten> Lesen(TShellKontext& app, QWidget* eltern, const QString& datei,
                                const TFrage& frage) {
    QString fehler;
    // The beginning is read first, so a file that cannot be opened is reported before any dialog
    // appears; a non-empty `fehler` marks the failure.
    const QByteArray anfang = TextDateiAnfang(datei, fehler);
    if (!fehler.isEmpty()) {
        app.Nachricht(Meldung::Allgemein, datei + QChar(13) + fehler);
        return std::nullopt;
    }
    TTextOptionen optionen = TextImportWahl::Lesen(app, datei);
    // The date patterns always come from the configuration and replace whatever the remembered
    // options carry.
    optionen.DatumMuster = KonfigurierteDatumMuster(app.AppConst);
    if (frage) {
        if (!frage(datei, anfang, optionen)) {
            return std::nullopt;
        }
    } else {
        TTextImportForm dialog(app.Texte, datei, anfang, optionen, app.AppConst.ZeitDatumsformat,
                               eltern);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        optionen = dialog.Optionen();
    }
    // The choices are stored once accepted and before reading, so they are kept even when the read
    // below fails.
    TextImportWahl::Merken(app, datei, optionen);
    const TTextFormat format = TextFormatErkennen(anfang, optionen);
    TTextDaten daten;
    const TErgebnis e = MitFortschritt(app.Texte, eltern, [&](const TTextFortschritt& f) {
        return TextDateiLesen(datei, format, daten, f);
    });
    if (!e) {
        // A read the user cancelled ends without a message.
        if (!daten.Abgebrochen) {
            app.Nachricht(Meldung::Allgemein, e.Meldung);
        }
        return std::nullopt;
    }
    if (daten.Uebersprungen > 0) {
        app.Nachricht(Meldung::Allgemein, datei + QChar(13) + app.Texte.TextUebersprungenText +
                                              QString::number(daten.Uebersprungen));
    }
    return daten;
}

QString FilterErgaenzen(const QString& filter, const TSprachTexte& texte) {
    const QString muster = QStringLiteral("*.csv;*.txt;*.tsv;*.dat");
    const QString eintrag =
        texte.TextDateienText + QStringLiteral(" (") + muster + QStringLiteral(")|") + muster;
    QStringList teile = filter.split(u'|');
    // Example: "A|*.a|Alle|*.*" splits into 4 parts, so `vor` is 2 and the entry goes before
    // "Alle"; with fewer than 2 parts it is appended at the end.
    const qsizetype vor = teile.size() >= 2 ? teile.size() - 2 : teile.size();
    teile.insert(vor, eintrag);
    return teile.join(u'|');
}

} // namespace TextImportAblauf
