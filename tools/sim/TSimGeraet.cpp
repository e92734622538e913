/*
 * Simulates an instrument on a pseudo-terminal: Laufen reads bytes, Eingang gathers them into
 * FPuffer until they form one of the device description's commands, and Ausfuehren answers it with
 * echoes, the clock, a status, a received job, a memory clear or an XModem transfer of the given
 * data. A command that is also the start of a longer one, and raw "S077," text, run only when the
 * line has been idle for 100 ms. FFlags and FUhrVersatz carry state between commands, and
 * FOpt.Fehler selects faults that silence, garble or break the answers and the transfer. Each
 * action is reported on standard error.
 */
#include "TSimGeraet.h"

#include "TSimPty.h"
#include "shell/DatumZeit.h"
#include "shell/Uhr.h"

#include <cstdio>

namespace {

// XModem control bytes: block start, end of transfer, acknowledge, negative acknowledge and
// cancel.
constexpr char SOH = 0x01, EOT = 0x04, ACK = 0x06, NAK = 0x15, CAN = 0x18;
const QByteArray kCrLf("\r\n");
// Used both to format the clock answer and, by its 17 characters, to tell how many characters a
// clock set reads.
const QString kUhrMuster = QStringLiteral("hh:nn:ss dd.mm.yy");
// Where stall, cancel, hangup and the noise EOT strike, and the bad block.
constexpr int kStoerBlock = 3;

void Meldung(const QString& text) {
    // The flush lets a reader of standard error see each action as it happens.
    std::fprintf(stderr, "orvan-sim: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

// Only non-empty command texts are listed, since an empty one could never be received. The raw
// prefix comes last. A Status of 24 gives FZehner 2 and FFlags 4; without a Status, bit 4 is set
// only when there is data. A given clock becomes an offset from now, so it keeps running.
TSimGeraet::TSimGeraet(TSimPty& pty, const TSimOptionen& optionen) : FPty(pty), FOpt(optionen) {
    const TGeraet& g = FOpt.Geraet;
    const std::pair<const QString*, TArt> liste[] = {
        {&g.ResetBefehl, TArt::Reset},
        {&g.UhrLesenBefehl, TArt::UhrLesen},
        {&g.UhrSetzenBefehl, TArt::UhrSetzen},
        {&g.GeraeteZustandBefehl, TArt::Zustand},
        {&g.MessungAbbrechenBefehl, TArt::Abbrechen},
        {&g.AuftragSendenBefehl, TArt::Auftrag},
        {&g.DatenLesenBefehl, TArt::Lesen},
        {&g.SpeicherTestBefehl, TArt::Test},
        {&g.SpeicherLeerenBefehl, TArt::Leeren},
    };
    for (const auto& [text, art] : liste) {
        if (!text->isEmpty()) {
            FBefehle.append({text->toLatin1(), art});
        }
    }
    FBefehle.append({QByteArray("S077,"), TArt::Roh});
    if (FOpt.Status >= 0) {
        FZehner = (FOpt.Status / 10) % 10;
        FFlags = FOpt.Status % 10;
    } else {
        FFlags = FOpt.Daten.isEmpty() ? 0 : 4;
    }
    if (FOpt.Uhr != 0) {
        FUhrVersatz = FOpt.Uhr - Uhr::Jetzt();
    }
}

// True once the signal flag is set, the run time is used up or the terminal is closed; FEnde is
// null until Laufen sets it.
bool TSimGeraet::Vorbei() const {
    return (FEnde && *FEnde) || FLaufzeit.elapsed() >= qint64(FOpt.MaxSekunden) * 1000 ||
           !FPty.IstOffen();
}

// Reads in slices of at most 100 ms, so the end is noticed between slices. It returns the byte, -1
// once ms have passed without one, or -2 at the end. With ms = 250 the slices are 100, 100 and 50,
// then -1. A negative ms waits until a byte arrives or the run ends.
int TSimGeraet::Warten(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (!Vorbei()) {
        const int rest = ms < 0 ? 100 : int(std::min<qint64>(100, ms - uhr.elapsed()));
        if (rest <= 0) {
            return -1;
        }
        const int c = FPty.Lesen(rest);
        if (c != -1) {
            return c;
        }
    }
    return -2;
}

int TSimGeraet::Laufen(volatile std::sig_atomic_t& ende) {
    FEnde = &ende;
    FLaufzeit.start();
    while (!Vorbei()) {
        // 100 ms without a byte counts as an idle line.
        const int c = Warten(100);
        if (c == -2) {
            break;
        }
        if (c == -1) {
            // The line is idle: a raw exchange or a command that is also the start of a
            // longer one is complete now.
            if (FPuffer.startsWith("S077,")) {
                Ausfuehren(TArt::Roh);
            } else {
                // Here a command that waited because a longer one starts with it runs; any other
                // leftover is dropped below.
                for (const TBefehl& b : FBefehle) {
                    if (FPuffer == b.Text) {
                        FPuffer.clear();
                        Ausfuehren(b.Art);
                        break;
                    }
                }
            }
            FPuffer.clear();
            continue;
        }
        Eingang(char(c));
    }
    return 0;
}

// Runs a command as soon as FPuffer equals one and no longer command starts with it, and waits
// while it could still grow into one. Otherwise the first byte is dropped and the rest is tried
// again: with a command "A" and no longer command starting with "A", "xA" loses the "x" and runs
// "A".
void TSimGeraet::Eingang(char c) {
    FPuffer += c;
    if (FPuffer.startsWith("S077,")) {
        return; // raw text runs until the line is idle
    }
    while (!FPuffer.isEmpty()) {
        const TBefehl* gleich = nullptr;
        bool laenger = false;
        for (const TBefehl& b : FBefehle) {
            if (b.Text == FPuffer) {
                gleich = &b;
            } else if (b.Text.startsWith(FPuffer)) {
                laenger = true;
            }
        }
        if (gleich && !laenger) {
            const TArt art = gleich->Art;
            FPuffer.clear();
            Ausfuehren(art);
            return;
        }
        if (gleich || laenger) {
            return; // wait for more or for the idle line
        }
        FPuffer.remove(0, 1); // not the start of any command
    }
}

void TSimGeraet::Antworten(const QByteArray& text) {
    // FStumm, set by a stall, and "no-echo" silence every answer; "garble" turns each character
    // except CR and LF into '#', so the line structure stays.
    if (FStumm || FOpt.Fehler == u"no-echo") {
        return;
    }
    QByteArray raus = text;
    if (FOpt.Fehler == u"garble") {
        for (char& c : raus) {
            if (c != '\r' && c != '\n') {
                c = '#';
            }
        }
    }
    FPty.Schreiben(raus);
}

QByteArray TSimGeraet::UhrText() const {
    return DatumZeit::Formatieren(kUhrMuster, Uhr::Jetzt() + FUhrVersatz).toLatin1();
}

void TSimGeraet::Ausfuehren(TArt art) {
    const TGeraet& g = FOpt.Geraet;
    switch (art) {
    case TArt::Reset:
        Meldung(QStringLiteral("reset"));
        Antworten(g.ResetBefehl.toLatin1() + g.Name.toLatin1() + kCrLf);
        break;
    case TArt::UhrLesen:
        Meldung(QStringLiteral("clock read"));
        // The answer starts with the first three characters of the clock-read command, padded with
        // spaces to three.
        Antworten(g.UhrLesenBefehl.toLatin1().left(3).leftJustified(3, ' ') + UhrText() + kCrLf);
        break;
    case TArt::UhrSetzen:
        UhrSetzen();
        break;
    case TArt::Zustand:
        // The answer is the command, a colon, the tens digit and the flags digit.
        Meldung(QStringLiteral("status %1%2").arg(FZehner).arg(Flags()));
        Antworten(g.GeraeteZustandBefehl.toLatin1() + ':' + QByteArray::number(FZehner) +
                  QByteArray::number(Flags()) + kCrLf);
        break;
    case TArt::Abbrechen:
        Meldung(QStringLiteral("abort"));
        FFlags &= ~2;
        Antworten(g.MessungAbbrechenBefehl.toLatin1() + kCrLf);
        break;
    case TArt::Auftrag:
        AuftragEmpfangen();
        break;
    case TArt::Lesen:
        Meldung(QStringLiteral("read data"));
        Antworten(g.DatenLesenBefehl.toLatin1());
        // The transfer starts only when the echo actually went out.
        if (FOpt.Fehler != u"no-echo" && FOpt.Fehler != u"garble" && !FStumm) {
            XModemSenden();
        }
        break;
    case TArt::Test:
        Meldung(QStringLiteral("memory test"));
        Antworten(g.SpeicherTestBefehl.toLatin1());
        // The "-" line follows only while bit 4 of Flags() is clear.
        if ((Flags() & 4) == 0) {
            Antworten(QByteArray("-") + kCrLf);
        }
        break;
    case TArt::Leeren:
        Loeschen();
        break;
    case TArt::Roh:
        Meldung(QStringLiteral("raw ") + QString::fromLatin1(FPuffer));
        // The whole raw text is echoed with a line end; Laufen clears the buffer again after this.
        Antworten(FPuffer + kCrLf);
        FPuffer.clear();
        break;
    }
}

// Reads up to 17 characters, each within 1 s, and stops early on a timeout. Only a text that
// parses moves the clock, but the received text is echoed either way.
void TSimGeraet::UhrSetzen() {
    QByteArray text;
    while (text.size() < kUhrMuster.size()) {
        const int c = Warten(1000);
        if (c < 0) {
            break;
        }
        text += char(c);
    }
    Meldung(QStringLiteral("clock set ") + QString::fromLatin1(text));
    const auto wert = DatumZeit::Lesen(QString::fromLatin1(text), kUhrMuster, Uhr::Jetzt());
    if (wert) {
        FUhrVersatz = *wert - Uhr::Jetzt();
    }
    Antworten(FOpt.Geraet.UhrSetzenBefehl.toLatin1() + text + kCrLf);
}

void TSimGeraet::AuftragEmpfangen() {
    Antworten(FOpt.Geraet.AuftragSendenBefehl.toLatin1());
    FAuftrag.clear();
    // The sender puts a "." between two job characters and a CR after the last one. The
    // character after a separator belongs to the job whatever it is, so a "." or a CR inside
    // the job (a job number "Nr. 1A", a text of 13 characters) is received as such.
    bool nachTrenner = true;
    while (true) {
        const int c = Warten(2000);
        // 2 s without a byte also ends the job.
        if (c < 0) {
            break;
        }
        if (!nachTrenner) {
            if (c == '.') {
                nachTrenner = true;
                continue;
            }
            if (c == '\r') {
                break;
            }
        } else if (c == '\r' && FAuftrag.isEmpty()) {
            break; // an empty job
        }
        FAuftrag += char(c);
        nachTrenner = false;
        Antworten(QByteArray(1, char(c)));
    }
    Meldung(QStringLiteral("job of %1 characters").arg(FAuftrag.size()));
    // Bit 1 is set even for an empty job or one cut off by a timeout.
    FFlags |= 1;
}

void TSimGeraet::Loeschen() {
    Meldung(QStringLiteral("clear memory"));
    Antworten(FOpt.Geraet.SpeicherLeerenBefehl.toLatin1());
    QElapsedTimer uhr;
    uhr.start();
    // Sends a '.' after each PunktMs wait until LoeschMs have passed. A byte received only
    // shortens a wait. When Warten reports the end, the function returns before the memory is
    // cleared.
    while (uhr.elapsed() < FOpt.LoeschMs && !Vorbei()) {
        if (Warten(FOpt.PunktMs) == -2) {
            return;
        }
        Antworten(".");
    }
    FFlags &= ~4;
    FOpt.Daten.clear();
    Antworten(QByteArray("-") + kCrLf);
}

void TSimGeraet::XModemSenden() {
    // Wait for the receiver's NAK (a 'C' asks for the CRC variant, which we do not speak).
    int c = -1;
    // Waits up to 60 s for the NAK; any other byte, such as 'C', is ignored.
    for (int i = 0; i < 60 && c != NAK; ++i) {
        c = Warten(1000);
        if (c == -2) {
            return;
        }
    }
    if (c != NAK) {
        Meldung(QStringLiteral("no NAK from the receiver"));
        return;
    }
    if (FOpt.Daten.isEmpty()) {
        // Empty memory cancels the transfer with two CAN bytes instead of sending blocks.
        FPty.Schreiben(QByteArray(2, CAN));
        Meldung(QStringLiteral("memory empty: transfer cancelled"));
        return;
    }
    const QByteArray& daten = FOpt.Daten;
    // Blocks of 128 bytes, rounded up: 300 bytes give 3 blocks, the last one padded with 0x1A.
    const int bloecke = int((daten.size() + 127) / 128);
    int gesendet = 0;
    for (int n = 0; n < bloecke; ++n) {
        // With "early-eot" the blocks stop before block index EotNach, and the usual end follows
        // as if the data ended there.
        if (FOpt.Fehler == u"early-eot" && n == FOpt.EotNach) {
            // The instrument ends the transfer as if its memory ended here.
            Meldung(QStringLiteral("early EOT after %1 of %2 blocks").arg(n).arg(bloecke));
            break;
        }
        if (n == kStoerBlock && FOpt.Fehler == u"noise-eot") {
            // A 0x04 of line noise between two blocks; the instrument knows nothing of it and
            // sends the next block at once.
            Meldung(QStringLiteral("noise EOT before block %1").arg(n + 1));
            FPty.Schreiben(QByteArray(1, EOT));
        }
        // Stall, cancel and hangup strike before block index 3, that is after three acknowledged
        // blocks.
        if (n == kStoerBlock) {
            if (FOpt.Fehler == u"stall") {
                Meldung(QStringLiteral("stall"));
                FStumm = true;
                return;
            }
            if (FOpt.Fehler == u"cancel") {
                Meldung(QStringLiteral("cancel"));
                FPty.Schreiben(QByteArray(3, CAN));
                return;
            }
            if (FOpt.Fehler == u"hangup") {
                Meldung(QStringLiteral("hang up"));
                FPty.Schliessen();
                return;
            }
        }
        QByteArray block;
        block += SOH;
        // The block number counts from 1 modulo 256 and is followed by its complement: block 1
        // sends 0x01, 0xFE.
        block += char((n + 1) & 0xFF);
        block += char(0xFF - ((n + 1) & 0xFF));
        const QByteArray teil = daten.mid(qsizetype(n) * 128, 128).leftJustified(128, 0x1A);
        block += teil;
        // The checksum is the sum of the 128 data bytes modulo 256.
        quint8 summe = 0;
        for (char b : teil) {
            summe = quint8(summe + quint8(b));
        }
        block += char(summe);
        bool bestaetigt = false;
        // Up to ten tries per block; a NAK or 10 s without an answer starts the next try.
        for (int versuch = 0; versuch < 10 && !bestaetigt; ++versuch) {
            QByteArray raus = block;
            if (FOpt.Fehler == u"bad-block" && n == kStoerBlock && versuch == 0) {
                // Byte 131 is the checksum, after SOH, the number, its complement and 128 data
                // bytes, so only the first try of block index 3 fails its check.
                raus[131] = char(raus[131] ^ 0x5A);
            }
            FPty.Schreiben(raus);
            c = Warten(10000);
            // Other bytes are skipped while waiting for ACK, NAK or CAN.
            while (c >= 0 && c != ACK && c != NAK && c != CAN) {
                c = Warten(10000);
            }
            if (c == -2 || c == CAN) {
                Meldung(QStringLiteral("transfer ended by the receiver"));
                return;
            }
            bestaetigt = c == ACK;
        }
        if (!bestaetigt) {
            Meldung(QStringLiteral("no ACK for block %1").arg(n + 1));
            return;
        }
        gesendet = n + 1;
    }
    // The end, repeated until the receiver acknowledges it (or ten times).
    bool eotBestaetigt = false;
    for (int versuch = 0; versuch < 10 && !eotBestaetigt; ++versuch) {
        FPty.Schreiben(QByteArray(1, EOT));
        c = Warten(5000);
        if (c == -2) {
            return;
        }
        eotBestaetigt = c == ACK;
    }
    // gesendet counts acknowledged blocks, so after an early EOT it is less than bloecke.
    Meldung(QStringLiteral("sent %1 of %2 blocks, EOT %3")
                .arg(gesendet)
                .arg(bloecke)
                .arg(eotBestaetigt ? QStringLiteral("acknowledged") : QStringLiteral("refused")));
    FPty.Schreiben(kCrLf); // the instrument ends the read-out with a line end
}
