#include "shell/Standardausgabe.h"

#include "shell/TErgebnis.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Standardausgabe {

namespace {

bool gAbgeschlossen = false;
// The reason of the first failure on standard output, when it was seen as it happened.
QString gGrund;

// Empties the stream's buffer and, with `schliessen`, closes it. Fails when any write to it
// failed, now or before, with the system's reason when it is known (else an empty text).
TErgebnis Leeren(std::FILE* strom, bool schliessen) {
    bool ok = std::ferror(strom) == 0;
    QString grund;
    errno = 0;
    if (std::fflush(strom) != 0) {
        ok = false;
        grund = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (schliessen) {
        errno = 0;
        // A stream whose descriptor was closed before the program began ("1>&-") and that was
        // never written to has nothing to lose: its EBADF is no failure.
        if (std::fclose(strom) != 0 && errno != EBADF) {
            ok = false;
            if (grund.isEmpty()) {
                grund = QString::fromLocal8Bit(std::strerror(errno));
            }
        }
    }
    return ok ? TErgebnis() : TErgebnis::Fehler(grund);
}

} // namespace

void FehlerMerken(int fehlernummer) {
    if (gGrund.isEmpty() && fehlernummer != 0) {
        gGrund = QString::fromLocal8Bit(std::strerror(fehlernummer));
    }
}

void Leeren() {
    errno = 0;
    if (std::fflush(stdout) != 0) {
        FehlerMerken(errno);
    }
}

bool AusgabeOk() {
    return std::ferror(stdout) == 0 && std::fflush(stdout) == 0;
}

int Abschliessen(int ergebnis) {
    if (gAbgeschlossen) {
        return ergebnis;
    }
    gAbgeschlossen = true;
    const int fehler = ergebnis != 0 ? ergebnis : kSchreibfehler;
    const TErgebnis ausgabe = Leeren(stdout, true);
    QString grund = ausgabe.Meldung;
    if (grund.isEmpty()) {
        grund = gGrund;
    }
    if (!ausgabe) {
        const QByteArray zeile =
            (QStringLiteral("error: writing to standard output failed") +
             (grund.isEmpty() ? QString() : QStringLiteral(": ") + grund) + u'\n')
                .toUtf8();
        std::fwrite(zeile.constData(), 1, size_t(zeile.size()), stderr);
    }
    const bool fehlerausgabe = bool(Leeren(stderr, false));
    return ausgabe && fehlerausgabe ? ergebnis : fehler;
}

} // namespace Standardausgabe
