/*
 * Maintains the list of recently used files in section "Zuletzt" of a TIniDatei. Eintragen and
 * Entfernen return new lists and leave the passed list untouched. Lesen and Schreiben move the
 * list between that section and memory through the keys Datei1 to Datei8.
 */
#include "shell/ZuletztGeoeffnet.h"

#include "shell/TIniDatei.h"

#include <QDir>
#include <QFileInfo>

namespace ZuletztGeoeffnet {

namespace {

const QString kAbschnitt = QStringLiteral("Zuletzt");

QString Schluessel(qsizetype nr) {
    return QStringLiteral("Datei%1").arg(nr);
}

QString Vergleichsform(const QString& datei) {
    // A relative or untidy name is made absolute and cleaned before comparing, so "Daten/../a.dat"
    // and the full path of "a.dat" count as the same file.
    return QDir::cleanPath(QFileInfo(datei).absoluteFilePath());
}

} // namespace

QStringList Entfernen(const QStringList& liste, const QString& datei) {
    const QString form = Vergleichsform(datei);
    QStringList neu;
    for (const QString& eintrag : liste) {
        if (Vergleichsform(eintrag) != form) {
            neu.append(eintrag);
        }
    }
    return neu;
}

QStringList Eintragen(const QStringList& liste, const QString& datei) {
    QStringList neu = Entfernen(liste, datei);
    // The stored entry is the cleaned absolute form, not the text that was passed in.
    neu.prepend(Vergleichsform(datei));
    while (neu.size() > kAnzahl) {
        neu.removeLast();
    }
    return neu;
}

bool Vorhanden(const TIniDatei& ini) {
    return ini.AbschnittVorhanden(kAbschnitt);
}

QStringList Lesen(const TIniDatei& ini) {
    QStringList liste;
    for (qsizetype nr = 1; nr <= kAnzahl; ++nr) {
        const QString datei = ini.LiesText(kAbschnitt, Schluessel(nr), QString()).trimmed();
        if (!datei.isEmpty()) {
            liste.append(datei);
        }
    }
    return liste;
}

void Schreiben(TIniDatei& ini, const QStringList& liste) {
    // Deleting the section first removes keys beyond the new list's length, such as Datei8 left
    // over from a longer list. The rewritten section is appended at the end of the file.
    ini.AbschnittLoeschen(kAbschnitt);
    for (qsizetype i = 0; i < liste.size() && i < kAnzahl; ++i) {
        ini.SchreibeText(kAbschnitt, Schluessel(i + 1), liste[i]);
    }
}

} // namespace ZuletztGeoeffnet
