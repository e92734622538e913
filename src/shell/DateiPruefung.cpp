#include "shell/DateiPruefung.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace DateiPruefung {

namespace {

namespace fs = std::filesystem;

// The kind of a node that is not a regular file, in the words of the messages.
QString ArtText(fs::file_type art) {
    switch (art) {
    case fs::file_type::directory:
        return QStringLiteral("ein Verzeichnis");
    case fs::file_type::fifo:
        return QStringLiteral("eine FIFO (benannte Pipe)");
    case fs::file_type::character:
    case fs::file_type::block:
        return QStringLiteral("ein Gerät");
    case fs::file_type::socket:
        return QStringLiteral("ein Socket");
    default:
        return QStringLiteral("keine gewöhnliche Datei");
    }
}

fs::file_status Status(const QString& pfad, std::error_code& fehler) {
    // status() follows symbolic links: a link to a regular file counts as one.
    return fs::status(fs::path(QFile::encodeName(pfad).toStdString()), fehler);
}

fs::file_status Status(const QString& pfad) {
    std::error_code fehler;
    return Status(pfad, fehler);
}

QString NichtLesbar(const QString& pfad, const QString& grund) {
    return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2.").arg(pfad, grund);
}

} // namespace

QString Lesbar(const QString& pfad) {
    if (pfad.isEmpty()) {
        return QStringLiteral("Kein Dateiname angegeben.");
    }
    std::error_code fehler;
    const fs::file_status s = Status(pfad, fehler);
    if (s.type() == fs::file_type::not_found) {
        return QStringLiteral("Die Datei \"%1\" gibt es nicht.").arg(pfad);
    }
    if (s.type() == fs::file_type::none) {
        // The name is there but cannot be followed: a loop of symbolic links, a directory
        // on the way that may not be searched. The system says which.
        return NichtLesbar(pfad, QString::fromLocal8Bit(fehler.message()));
    }
    if (s.type() != fs::file_type::regular) {
        return QStringLiteral("\"%1\" ist %2, keine gewöhnliche Datei; es wird nicht gelesen.")
            .arg(pfad, ArtText(s.type()));
    }
    // A file the program may not open is not one of a foreign format: say so with the
    // system's reason before any reader takes the failed open for an unknown instrument.
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return NichtLesbar(pfad, datei.errorString());
    }
    return {};
}

bool Gewoehnlich(const QString& pfad) {
    return Status(pfad).type() == fs::file_type::regular;
}

QString Beschreibbar(const QString& pfad) {
    if (pfad.isEmpty()) {
        return QStringLiteral("Kein Dateiname angegeben.");
    }
    const fs::file_status s = Status(pfad);
    if (s.type() == fs::file_type::not_found || s.type() == fs::file_type::regular) {
        return {};
    }
    if (s.type() == fs::file_type::none) {
        return QStringLiteral("Der Zustand von \"%1\" lässt sich nicht feststellen.").arg(pfad);
    }
    return QStringLiteral("\"%1\" ist %2, keine gewöhnliche Datei; es wird nicht überschrieben.")
        .arg(pfad, ArtText(s.type()));
}

} // namespace DateiPruefung
