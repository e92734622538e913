#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>

// The shipped configuration files for a test's own program directory, taken from the source
// tree by the one list of them (resources/config-dateien.txt). Never from the build's program
// directory: starting build/bin/orvan by hand writes the user's settings there (language,
// port, windows), and a test that copied them would test that hand-run instead of the program.
namespace GelieferteDateien {

inline QStringList Namen() {
    QStringList namen;
    QFile liste(QStringLiteral(ORVAN_SOURCE_DIR "/resources/config-dateien.txt"));
    if (!liste.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return namen;
    }
    while (!liste.atEnd()) {
        const QString name = QString::fromUtf8(liste.readLine()).trimmed();
        if (!name.isEmpty()) {
            namen << name;
        }
    }
    return namen;
}

// Copies every shipped file from `quelle` into the directory `config` (made when missing).
// False when the list is empty or a file is missing in `quelle` or cannot be copied.
inline bool Kopieren(const QString& config,
                     const QString& quelle = QStringLiteral(ORVAN_SOURCE_DIR "/resources")) {
    const QStringList namen = Namen();
    if (namen.isEmpty() || !QDir().mkpath(config)) {
        return false;
    }
    for (const QString& name : namen) {
        const QString ziel = config + u'/' + name;
        QFile::remove(ziel);
        if (!QFile::copy(quelle + u'/' + name, ziel)) {
            return false;
        }
    }
    return true;
}

} // namespace GelieferteDateien
