#include "shell/TSpeicherDatei.h"

#include "shell/DateiPruefung.h"
#include "shell/Systemname.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

TSpeicherDatei::TSpeicherDatei(const QString& pfad) : FPfad(pfad), FDatei(pfad) {}

TSpeicherDatei::~TSpeicherDatei() {
    Verwerfen();
}

void TSpeicherDatei::FehlerSetzen(const QString& grund) {
    if (FFehler.isEmpty()) {
        FFehler = grund.isEmpty() ? QStringLiteral("unbekannter Fehler") : grund;
    }
}

bool TSpeicherDatei::Oeffnen() {
    if (FOffen) {
        return Ok();
    }
    const QString art = DateiPruefung::Beschreibbar(FPfad);
    if (!art.isEmpty()) {
        FehlerSetzen(art);
        return false;
    }
    // A name that is not UTF-8 is opened through a stand-in; saving would replace the
    // stand-in, not the file it stands for.
    if (Systemname::IstErsatz(FPfad)) {
        FehlerSetzen(QStringLiteral("Der Name von \"%1\" ist kein UTF-8; die Datei wird nur "
                                    "gelesen, nicht überschrieben.")
                         .arg(FPfad));
        return false;
    }
    if (!FDatei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        FehlerSetzen(FDatei.errorString());
        return false;
    }
    FOffen = true;
    return true;
}

bool TSpeicherDatei::Schreiben(const char* daten, qsizetype anzahl) {
    if (!FOffen || !Ok()) {
        FehlerSetzen(QStringLiteral("Die Datei ist nicht offen."));
        return false;
    }
    if (anzahl <= 0) {
        return true;
    }
    // A disk that runs full takes part of a block and reports nothing for it: Qt hands on the
    // short count without an error ("Unknown error"). Only the next write of the rest brings
    // the system's reason ("No space left on device"), so the rest is written until it is
    // all there or the system refuses.
    while (anzahl > 0) {
        const qint64 geschrieben = FDatei.write(daten, anzahl);
        if (geschrieben <= 0) {
            FehlerSetzen(FDatei.error() != QFileDevice::NoError
                             ? FDatei.errorString()
                             : QStringLiteral("Die Daten ließen sich nicht schreiben."));
            FDatei.cancelWriting();
            return false;
        }
        daten += geschrieben;
        anzahl -= geschrieben;
    }
    return true;
}

bool TSpeicherDatei::Abschliessen() {
    if (!FOffen) {
        FehlerSetzen(QStringLiteral("Die Datei ist nicht offen."));
        return false;
    }
    if (Ok() && !FDatei.flush()) {
        FehlerSetzen(FDatei.errorString());
    }
#ifdef Q_OS_UNIX
    // Some file systems only find out at the sync that the blocks do not fit; QSaveFile
    // syncs too but ignores the answer.
    if (Ok() && FDatei.handle() >= 0 && ::fsync(FDatei.handle()) != 0 && errno != EINVAL) {
        FehlerSetzen(QString::fromLocal8Bit(std::strerror(errno)));
    }
#endif
    if (!Ok()) {
        Verwerfen();
        return false;
    }
    FOffen = false;
    if (!FDatei.commit()) {
        FehlerSetzen(FDatei.errorString());
        return false;
    }
    return true;
}

void TSpeicherDatei::Verwerfen() {
    if (!FOffen) {
        return;
    }
    FOffen = false;
    FDatei.cancelWriting();
    FDatei.commit(); // with the writing cancelled this only removes the temporary file
}

TErgebnis TSpeicherDatei::Alles(const QString& pfad, const QByteArray& bytes) {
    TSpeicherDatei datei(pfad);
    if (datei.Oeffnen() && datei.Schreiben(bytes) && datei.Abschliessen()) {
        return {};
    }
    return TErgebnis::Fehler(datei.Fehler());
}
