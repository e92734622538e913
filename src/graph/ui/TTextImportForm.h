#pragma once

#include "graph/TextLeser.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QTableWidget;
struct TSprachTexte;

// The import dialog of a CSV or text file: the choices found from the file, each to change
// ("Automatisch" keeps what was found and names it), the columns to take as curves, and a
// preview of the first rows as they will be read (or where and why they do not read).
class TTextImportForm : public QDialog {
public:
    TTextImportForm(const TSprachTexte& texte, const QString& datei, const QByteArray& anfang,
                    const TTextOptionen& optionen, const QString& zeitFormat,
                    QWidget* eltern = nullptr);

    const TTextOptionen& Optionen() const { return FOptionen; }
    const TTextFormat& Format() const { return FFormat; }

    // The controls, for the tests.
    QComboBox *CmbKodierung, *CmbTrenner, *CmbDezimal, *CmbTausender, *CmbKopfzeile, *CmbZeitSpalte,
        *CmbZeitForm;
    QCheckBox* ChkUeberspringen;
    QListWidget* LstSpalten;
    QTableWidget* VGrVorschau;
    QLabel* LblMeldung;
    QDialogButtonBox* Knoepfe;

private:
    const TSprachTexte& FTexte;
    QByteArray FAnfang;
    TTextOptionen FOptionen;
    TTextFormat FFormat;
    QString FZeitFormat;
    bool FSetzt = false; // the controls are being filled: their signals change nothing

    void Aktualisieren();
    void AuswahlSetzen(); // the combo boxes and the check box into FOptionen
    void SpaltenSetzen(); // the checked columns into FOptionen
    void VorschauZeigen(const TTextDaten& daten, const TErgebnis& ergebnis);
};

// Reads a file while showing a progress dialog with a cancel button once the read takes
// longer than a second; `lesen` gets the progress function to hand to the reader.
TErgebnis MitFortschritt(const TSprachTexte& texte, QWidget* eltern,
                         const std::function<TErgebnis(const TTextFortschritt&)>& lesen);
