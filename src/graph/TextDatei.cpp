// The file side of the CSV and text import that needs no reader: which names it opens, and the
// beginning of a file the layout is found from.
#include "graph/TextLeser.h"

#include "shell/DateiPruefung.h"

#include <QFile>
#include <QFileInfo>

QByteArray TextDateiAnfang(const QString& datei, QString& fehler, qint64 bytes) {
    fehler = DateiPruefung::Lesbar(datei);
    if (!fehler.isEmpty()) {
        return {};
    }
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = f.errorString();
        return {};
    }
    QByteArray anfang = f.read(bytes);
    if (!f.atEnd()) {
        const qsizetype n = anfang.lastIndexOf('\n');
        if (n > 0) {
            anfang.truncate(n + 1);
        }
    }
    return anfang;
}

bool IstTextTabelle(const QString& datei) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    return endung == u"csv" || endung == u"txt" || endung == u"tsv" || endung == u"dat";
}
