#include "shell/Systemname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Systemname {

namespace {

// The path of the stand-ins' directory once one was made, else empty.
QString gErsatzPfad;

// The private directory of this run's stand-ins, made on first use and removed (with the
// links, not what they point at) when the program ends.
QTemporaryDir* Ersatzverzeichnis() {
    static const std::unique_ptr<QTemporaryDir> verzeichnis = [] {
        auto v = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                 QStringLiteral("/orvan-namen-XXXXXX"));
        if (!v->isValid()) {
            return std::unique_ptr<QTemporaryDir>();
        }
        gErsatzPfad = v->path() + u'/';
        return v;
    }();
    return verzeichnis.get();
}

} // namespace

QString Argument(const QByteArray& bytes) {
    const QString text = QFile::decodeName(bytes);
#ifdef Q_OS_UNIX
    if (QFile::encodeName(text) == bytes) {
        return text;
    }
    struct stat s {};
    QTemporaryDir* verzeichnis = nullptr;
    if (::stat(bytes.constData(), &s) != 0 || (verzeichnis = Ersatzverzeichnis()) == nullptr) {
        return text;
    }
    QByteArray ziel = bytes;
    if (!ziel.startsWith('/')) {
        QByteArray cwd(4096, '\0');
        if (::getcwd(cwd.data(), size_t(cwd.size())) == nullptr) {
            return text;
        }
        ziel = QByteArray(cwd.constData()) + '/' + bytes;
    }
    // One subdirectory per stand-in, so that two names that read alike stay apart.
    static int nummer = 0;
    const QString ordner = verzeichnis->filePath(QString::number(++nummer));
    const QString name = QFileInfo(text).fileName();
    const QString ersatz = ordner + u'/' + (name.isEmpty() ? QStringLiteral("datei") : name);
    if (!QDir().mkpath(ordner) ||
        ::symlink(ziel.constData(), QFile::encodeName(ersatz).constData()) != 0) {
        return text;
    }
    return ersatz;
#else
    return text;
#endif
}

QStringList Argumente(int argc, char** argv, int ab) {
    QStringList liste;
    for (int i = ab; i < argc; ++i) {
        liste << Argument(QByteArray(argv[i]));
    }
    return liste;
}

bool IstErsatz(const QString& pfad) {
    // Only a run that made a stand-in has the directory; asking makes none.
    return !gErsatzPfad.isEmpty() &&
           QDir::cleanPath(QDir(pfad).absolutePath()).startsWith(gErsatzPfad);
}

} // namespace Systemname
