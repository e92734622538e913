/*
 * Reads and writes the remembered text import options of a file in the user configuration file,
 * under a key made from the file's name. Merken first makes sure the configuration directory
 * exists and returns false when that or the saving fails.
 */
#include "graph/TextImportWahl.h"

#include "shell/Konfiguration.h"
#include "shell/TIniDatei.h"
#include "shell/TShellKontext.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace TextImportWahl {

namespace {

const QString kAbschnitt = QStringLiteral("Textimport");

} // namespace

QString DateiMuster(const QString& datei) {
    // Each run of digits becomes one "*", so "data12_3.csv" gives "data*_*.csv"; the directory is
    // not part of the key.
    static const QRegularExpression ziffern(QStringLiteral("[0-9]+"));
    QString name = QFileInfo(datei).fileName();
    name.replace(ziffern, QStringLiteral("*"));
    return name;
}

TTextOptionen Lesen(const TShellKontext& app, const QString& datei) {
    const TAppConst& a = app.AppConst;
    const TIniDatei ini(a.KonfigurationsPfad + a.UserKonfigDatei);
    return OptionenAusText(ini.LiesText(kAbschnitt, DateiMuster(datei), QString()));
}

bool Merken(TShellKontext& app, const QString& datei, const TTextOptionen& optionen) {
    const TAppConst& a = app.AppConst;
    if (!KonfigVerzeichnisAnlegen(app, a.KonfigurationsPfad)) {
        return false;
    }
    TIniDatei ini(a.KonfigurationsPfad + a.UserKonfigDatei);
    ini.SchreibeText(kAbschnitt, DateiMuster(datei), OptionenText(optionen));
    return KonfigDateiSpeichern(app, ini);
}

} // namespace TextImportWahl
