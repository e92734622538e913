/*
 * Builds the port behaviour the command run needs on top of the four device primitives: opening
 * with remembered settings and reopening later, sending with a trace, and an input buffer that
 * Empfangen fills and that Nehmen, EingangLeeren or a wait drains. Waits consume the buffer byte
 * by byte and compare its tail with one or several texts, either blocking in GeraetLesen or
 * running the event loop in slices of up to 50 ms. Arrival and loss of the line are signalled
 * through queued calls. Timer triggers are single-shot QTimers looked up by a 16-bit handle.
 */
#include "device/TSeriellerPort.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

// Indexed by TPortEinstellungen::Parity; Oeffnen maps values outside 0 to 4 to index 0 before
// indexing.
const char* const kParityNamen[] = {"N", "O", "E", "M", "S"};

bool GleichOhneFall(char a, char b) {
    // Only ASCII A to Z are folded; every other byte must match exactly.
    auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return klein(a) == klein(b);
}

// Checks only the tail: gesehen "xxOK" with text "ok" and case ignored gives true.
bool EndetMit(const QByteArray& gesehen, const QByteArray& text, bool grossKleinEgal) {
    if (gesehen.size() < text.size()) {
        return false;
    }
    const qsizetype start = gesehen.size() - text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char a = gesehen[start + i];
        if (grossKleinEgal ? !GleichOhneFall(a, text[i]) : a != text[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

TSeriellerPort::TSeriellerPort(QObject* eltern) : QObject(eltern) {}

TSeriellerPort::~TSeriellerPort() {
    AlleTriggerEntfernen();
}

bool TSeriellerPort::Oeffnen(const TPortEinstellungen& einstellungen) {
    if (FOffen) {
        Schliessen();
    }
    FEinstellungen = einstellungen;
    // Settings and the opened-once flag are kept even when the open fails, so OffenHalten retries
    // with them.
    FGeoeffnetGewesen = true;
    // Reset first, so only this attempt's GeraetOeffnen can set it.
    FGibtEsNicht = false;
    const int parity =
        (einstellungen.Parity >= 0 && einstellungen.Parity <= 4) ? einstellungen.Parity : 0;
    FProtokoll.Notiz(QStringLiteral("Öffnen %1 %2 %3%4%5")
                         .arg(einstellungen.Name)
                         .arg(einstellungen.Baud)
                         .arg(einstellungen.DatenBits)
                         .arg(QLatin1String(kParityNamen[parity]))
                         .arg(einstellungen.StopBits));
    if (const TErgebnis e = GeraetOeffnen(einstellungen); !e) {
        FFehlertext = e.Meldung;
        FProtokoll.Notiz(QStringLiteral("Öffnen fehlgeschlagen: ") + e.Meldung);
        return false;
    }
    FFehlertext.clear();
    // Only a successful open clears a recorded loss of the line.
    FGetrennt = false;
    FOffen = true;
    return true;
}

void TSeriellerPort::Schliessen() {
    if (!FOffen) {
        return;
    }
    GeraetSchliessen();
    FOffen = false;
    // Bytes not yet taken do not survive a close.
    FEingang.clear();
    FProtokoll.Notiz(QStringLiteral("Schließen"));
}

// An open port whose line was lost is not reopened here and gives false until Oeffnen runs again.
bool TSeriellerPort::OffenHalten() {
    if (FOffen) {
        return !FGetrennt;
    }
    if (!FGeoeffnetGewesen) {
        FFehlertext = QStringLiteral("Schnittstelle nicht geöffnet");
        return false;
    }
    FProtokoll.Notiz(QStringLiteral("Erneut öffnen"));
    return Oeffnen(FEinstellungen);
}

bool TSeriellerPort::ZeichenSenden(char zeichen) {
    return Senden(QByteArray(1, zeichen));
}

bool TSeriellerPort::Senden(const QByteArray& daten) {
    if (!OffenHalten()) {
        return false;
    }
    FProtokoll.Trace(true, daten);
    if (!GeraetSchreiben(daten)) {
        FProtokoll.Notiz(QStringLiteral("Senden fehlgeschlagen"));
        return false;
    }
    return true;
}

void TSeriellerPort::Empfangen(const QByteArray& daten) {
    // An empty read is neither traced nor announced.
    if (daten.isEmpty()) {
        return;
    }
    FProtokoll.Trace(false, daten);
    FEingang += daten;
    AnkuendigungPlanen();
}

// Many Empfangen calls before the event loop runs lead to one DatenVorhanden, and none if the
// buffer was emptied meanwhile.
void TSeriellerPort::AnkuendigungPlanen() {
    if (FAnkuendigungGeplant) {
        return;
    }
    FAnkuendigungGeplant = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FAnkuendigungGeplant = false;
            if (!FEingang.isEmpty()) {
                emit DatenVorhanden();
            }
        },
        Qt::QueuedConnection);
}

void TSeriellerPort::Verloren(const QString& grund) {
    // Only the first loss is noted and signalled until an open clears FGetrennt.
    if (FGetrennt) {
        return;
    }
    FGetrennt = true;
    FProtokoll.Notiz(QStringLiteral("Verbindung verloren: ") + grund);
    QMetaObject::invokeMethod(this, &TSeriellerPort::VerbindungVerloren, Qt::QueuedConnection);
}

int TSeriellerPort::Wartend() {
    if (FOffen && !FGetrennt) {
        // Polling with 0 ms routes waiting device bytes through Empfangen, so they are traced
        // before they are counted.
        Empfangen(GeraetLesen(0));
    }
    return int(FEingang.size());
}

QByteArray TSeriellerPort::Ansehen(int anzahl) {
    return FEingang.left(anzahl);
}

QByteArray TSeriellerPort::Nehmen(int anzahl) {
    // Asking for more than is waiting gives all that is waiting.
    QByteArray teil = FEingang.left(anzahl);
    FEingang.remove(0, teil.size());
    return teil;
}

void TSeriellerPort::EingangLeeren() {
    // Polls first, so bytes already at the device are dropped too.
    Wartend();
    FEingang.clear();
}

bool TSeriellerPort::WartenAuf(const QByteArray& text, int ticks, bool schleife,
                               bool grossKleinEgal) {
    return Suchen({text}, ticks, schleife, grossKleinEgal) == 1;
}

int TSeriellerPort::WartenAufEines(const QByteArray& texte, int ticks, bool schleife,
                                   bool grossKleinEgal, char trenner) {
    return Suchen(texte.split(trenner), ticks, schleife, grossKleinEgal);
}

int TSeriellerPort::Suchen(const QList<QByteArray>& texte, int ticks, bool schleife,
                           bool grossKleinEgal) {
    // An empty text matches before the port is even checked.
    for (int i = 0; i < texte.size(); ++i) {
        if (texte[i].isEmpty()) {
            return i + 1;
        }
    }
    if (!OffenHalten()) {
        return 0;
    }
    // The window of seen bytes never grows past the longest text, which is enough to test every
    // text's ending. When several texts end on the same byte, the lower index wins, and bytes
    // after the match stay in FEingang.
    qsizetype laengste = 0;
    for (const QByteArray& t : texte) {
        laengste = std::max(laengste, t.size());
    }
    QElapsedTimer uhr;
    uhr.start();
    // Negative ticks count as 0; 10 ticks give 550 ms.
    const qint64 frist = qint64(std::max(ticks, 0)) * TickMs;
    QByteArray gesehen;
    while (true) {
        while (!FEingang.isEmpty()) {
            const char c = FEingang.front();
            FEingang.remove(0, 1);
            if (BeiWarteZeichen) {
                BeiWarteZeichen(c);
            }
            gesehen += c;
            if (gesehen.size() > laengste) {
                gesehen.remove(0, gesehen.size() - laengste);
            }
            for (int i = 0; i < texte.size(); ++i) {
                if (EndetMit(gesehen, texte[i], grossKleinEgal)) {
                    return i + 1;
                }
            }
        }
        const qint64 rest = frist - uhr.elapsed();
        if (rest <= 0 || FGetrennt || !FOffen) {
            return 0;
        }
        // With the event loop, a wait ends on new data, a lost line or at most 50 ms (rest 120
        // gives 50), then polls. Without it, GeraetLesen blocks for the whole remaining time.
        if (schleife) {
            QEventLoop schleifeObjekt;
            QTimer wecker;
            wecker.setSingleShot(true);
            connect(&wecker, &QTimer::timeout, &schleifeObjekt, &QEventLoop::quit);
            connect(this, &TSeriellerPort::DatenVorhanden, &schleifeObjekt, &QEventLoop::quit);
            connect(this, &TSeriellerPort::VerbindungVerloren, &schleifeObjekt, &QEventLoop::quit);
            wecker.start(int(std::min<qint64>(rest, 50)));
            schleifeObjekt.exec();
            if (FOffen && !FGetrennt) {
                Empfangen(GeraetLesen(0));
            }
        } else {
            Empfangen(GeraetLesen(int(rest)));
        }
    }
}

void TSeriellerPort::Pause(int ms) {
    QEventLoop schleife;
    QTimer::singleShot(std::max(ms, 0), &schleife, &QEventLoop::quit);
    schleife.exec();
}

quint16 TSeriellerPort::TimerHinzufuegen() {
    const quint16 handle = FNaechsterHandle++;
    // Handles run from 1 and skip 0 after wrapping past 65535.
    if (FNaechsterHandle == 0) {
        FNaechsterHandle = 1;
    }
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, handle] { emit TimerAbgelaufen(handle); });
    FTimer.insert(handle, timer);
    return handle;
}

void TSeriellerPort::TimerSetzen(quint16 handle, int ticks) {
    QTimer* timer = FTimer.value(handle);
    if (!timer) {
        return;
    }
    // A tick count of 0 or less stops the timer; 4 ticks start it with 220 ms.
    if (ticks <= 0) {
        timer->stop();
    } else {
        timer->start(ticks * TickMs);
    }
}

void TSeriellerPort::AlleTriggerEntfernen() {
    // Handles given out earlier become unknown afterwards, and TimerSetzen ignores them.
    qDeleteAll(FTimer);
    FTimer.clear();
}
