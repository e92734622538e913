// The XMODEM receiver as a state machine, fed with byte arrays.
#include "device/TXModemEmpfaenger.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

using X = TXModemEmpfaenger;

QByteArray Block(quint8 nummer, QByteArray daten) {
    daten = daten.leftJustified(X::BlockGroesse, '\x1A', true);
    QByteArray b;
    b += X::SOH;
    b += char(nummer);
    b += char(0xFF - nummer);
    b += daten;
    quint8 summe = 0;
    for (char c : daten) {
        summe = quint8(summe + quint8(c));
    }
    b += char(summe);
    return b;
}

QByteArray Muster(int laenge, int saat) {
    QByteArray d;
    for (int i = 0; i < laenge; ++i) {
        d += char((i * 7 + saat) & 0xFF);
    }
    return d;
}

// A file of `laenge` bytes that announces its length in its first four bytes, as a
// measurement file does.
QByteArray Datei(int laenge, int saat) {
    QByteArray d = Muster(laenge, saat);
    for (int i = 0; i < 4; ++i) {
        d[i] = char((laenge >> (8 * i)) & 0xFF);
    }
    return d;
}

// Its blocks from the first, numbered from 1, each as the sender puts it on the line.
QList<QByteArray> Bloecke(const QByteArray& datei) {
    QList<QByteArray> b;
    for (qsizetype pos = 0; pos < datei.size(); pos += X::BlockGroesse) {
        b.append(Block(quint8(b.size() + 1), datei.mid(pos, X::BlockGroesse)));
    }
    return b;
}

TEST(XModemEmpfaenger, StartsWithNakAndAcksBlocksUntilEot) {
    X x;
    EXPECT_EQ(x.Starten(), QByteArray(1, X::NAK));
    const QByteArray datei = Datei(228, 1);
    const QByteArray a = datei.left(128), b = datei.mid(128);
    EXPECT_EQ(x.Zufuehren(Block(1, a)), QByteArray(1, X::ACK));
    EXPECT_EQ(x.Angekuendigt(), 228);
    EXPECT_EQ(x.Zufuehren(Block(2, b)), QByteArray(1, X::ACK));
    EXPECT_EQ(x.Zufuehren(QByteArray(1, X::EOT)), QByteArray(1, X::ACK));
    EXPECT_EQ(x.Zustand(), X::TZustand::Fertig);
    EXPECT_EQ(x.Fehlercode(), 0);
    // The last block keeps its padding; the file's own length says where its data ends.
    EXPECT_EQ(x.DatenNehmen(), a + b.leftJustified(128, '\x1A'));
    EXPECT_EQ(x.Bytes(), 256);
}

TEST(XModemEmpfaenger, BytesMayArriveInAnyPieces) {
    X x;
    x.Starten();
    const QByteArray datei = Datei(256, 3);
    const QByteArray strom = Block(1, datei.left(128)) + Block(2, datei.mid(128)) + X::EOT;
    QByteArray antworten;
    for (char c : strom) {
        antworten += x.Zufuehren(QByteArray(1, c));
    }
    EXPECT_EQ(antworten, QByteArray(3, X::ACK));
    EXPECT_EQ(x.DatenNehmen(), datei);
    EXPECT_EQ(x.Zustand(), X::TZustand::Fertig);
}

// An EOT before the file's announced length has arrived (the sender stopped early) is
// refused like a damaged block; the sender repeats it, and the tenth refusal ends the
// transfer as incomplete with what did arrive handed out for the part file. A file exactly
// as long as its blocks, and one shorter than its last block, end at the first EOT.
TEST(XModemEmpfaenger, EotBeforeTheAnnouncedLengthIsRefusedUntilTheFailuresRunOut) {
    struct TFall {
        const char* Name;
        int Laenge;   // the announced and real length of the file
        int Gesendet; // blocks sent before the EOT
        bool Ganz;
    };
    const TFall faelle[] = {
        {"lone EOT", 1000, 0, false},
        {"after one block", 1000, 1, false},
        {"after three blocks", 1000, 3, false},
        {"after all but one block", 1000, 7, false},
        {"after all blocks", 1000, 8, true},
        {"whole blocks, after all of them", 1024, 8, true},
        {"whole blocks, after all but one", 1024, 7, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        const QByteArray datei = Datei(f.Laenge, 9);
        const QList<QByteArray> bloecke = Bloecke(datei);
        X x;
        x.Starten();
        for (int i = 0; i < f.Gesendet; ++i) {
            ASSERT_EQ(x.Zufuehren(bloecke[i]), QByteArray(1, X::ACK)) << i;
        }
        const QByteArray angekommen = x.DatenNehmen();
        EXPECT_EQ(angekommen, datei.left(f.Gesendet * 128).leftJustified(f.Gesendet * 128, '\x1A'));
        if (f.Ganz) {
            EXPECT_EQ(x.Zufuehren(QByteArray(1, X::EOT)), QByteArray(1, X::ACK));
            EXPECT_EQ(x.Zustand(), X::TZustand::Fertig);
            continue;
        }
        for (int i = 1; i < X::MaxFehler; ++i) {
            ASSERT_EQ(x.Zufuehren(QByteArray(1, X::EOT)), QByteArray(1, X::NAK)) << i;
            ASSERT_TRUE(x.Laeuft());
        }
        EXPECT_TRUE(x.Zufuehren(QByteArray(1, X::EOT)).startsWith(QByteArray(2, X::CAN)));
        EXPECT_EQ(x.Zustand(), X::TZustand::Fehler);
        EXPECT_EQ(x.Fehlercode(), X::xmUnvollstaendig);
        EXPECT_EQ(x.Bytes(), f.Gesendet * 128);
        EXPECT_FALSE(X::FehlerText(x.Fehlercode()).startsWith(QStringLiteral("Unbekannt")));
    }
}

// A 0x04 of line noise where a block should start is refused, and the transfer goes on with
// the next block, whether the noise comes alone or in one piece with that block.
TEST(XModemEmpfaenger, NoiseEotBetweenTwoBlocksIsRefusedAndTheTransferGoesOn) {
    const QByteArray datei = Datei(500, 4);
    const QList<QByteArray> b = Bloecke(datei);
    for (const bool einStueck : {false, true}) {
        SCOPED_TRACE(einStueck ? "noise and block in one piece" : "noise alone");
        X x;
        x.Starten();
        QByteArray antworten = x.Zufuehren(b[0]);
        if (einStueck) {
            antworten += x.Zufuehren(X::EOT + b[1]);
        } else {
            antworten += x.Zufuehren(QByteArray(1, X::EOT));
            antworten += x.Zufuehren(b[1]);
        }
        antworten += x.Zufuehren(b[2] + b[3] + X::EOT);
        EXPECT_EQ(antworten, QByteArray("\x06\x15\x06\x06\x06\x06"));
        EXPECT_EQ(x.Zustand(), X::TZustand::Fertig);
        EXPECT_EQ(x.DatenNehmen(), datei.leftJustified(512, '\x1A'));
    }
}

// A first block that announces no length (a job file's -1, or no measurement at all) leaves
// nothing to check the end against: the transfer is cancelled, its block handed out.
TEST(XModemEmpfaenger, FirstBlockWithoutALengthCancels) {
    X x;
    x.Starten();
    QByteArray erster = Muster(128, 2);
    erster.replace(0, 4, QByteArray(4, '\xFF'));
    EXPECT_TRUE(x.Zufuehren(Block(1, erster)).startsWith(QByteArray(2, X::CAN)));
    EXPECT_EQ(x.Fehlercode(), X::xmLaengeFehlt);
    EXPECT_EQ(x.DatenNehmen(), erster);
}

// A damaged block is answered with NAK and taken when it comes again correctly.
TEST(XModemEmpfaenger, DamagedBlocksAreRefusedThenTakenWhenRepeated) {
    struct TFall {
        const char* Name;
        int Stelle; // byte offset inside the block that is changed
    };
    const TFall faelle[] = {{"complement", 2}, {"data", 40}, {"checksum", 131}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        X x;
        x.Starten();
        QByteArray schlecht = Block(1, Muster(128, 5));
        schlecht[f.Stelle] = char(schlecht[f.Stelle] ^ 0x40);
        EXPECT_EQ(x.Zufuehren(schlecht), QByteArray(1, X::NAK));
        EXPECT_TRUE(x.DatenNehmen().isEmpty());
        EXPECT_EQ(x.Zufuehren(Block(1, Muster(128, 5))), QByteArray(1, X::ACK));
        EXPECT_EQ(x.DatenNehmen(), Muster(128, 5));
        EXPECT_TRUE(x.Laeuft());
    }
}

TEST(XModemEmpfaenger, RepeatedBlockIsAcknowledgedAndDropped) {
    X x;
    x.Starten();
    const QByteArray datei = Datei(256, 6);
    x.Zufuehren(Block(1, datei.left(128)));
    EXPECT_EQ(x.Zufuehren(Block(1, datei.left(128))), QByteArray(1, X::ACK));
    x.Zufuehren(Block(2, datei.mid(128)));
    EXPECT_EQ(x.Zufuehren(QByteArray(1, X::EOT)), QByteArray(1, X::ACK));
    EXPECT_EQ(x.DatenNehmen(), datei);
}

TEST(XModemEmpfaenger, BlockNumbersWrapAfter255) {
    X x;
    x.Starten();
    const QByteArray datei = Datei(300 * 128, 5);
    for (int i = 1; i <= 300; ++i) {
        ASSERT_EQ(x.Zufuehren(Block(quint8(i), datei.mid((i - 1) * 128, 128))),
                  QByteArray(1, X::ACK))
            << i;
    }
    EXPECT_EQ(x.Zufuehren(QByteArray(1, X::EOT)), QByteArray(1, X::ACK));
    EXPECT_EQ(x.DatenNehmen(), datei);
}

TEST(XModemEmpfaenger, BlockOutOfSequenceEndsWithCancel) {
    X x;
    x.Starten();
    x.Zufuehren(Block(1, Muster(128, 8)));
    const QByteArray antwort = x.Zufuehren(Block(3, Muster(128, 9)));
    EXPECT_TRUE(antwort.startsWith(QByteArray(2, X::CAN)));
    EXPECT_EQ(x.Zustand(), X::TZustand::Fehler);
    EXPECT_EQ(x.Fehlercode(), X::xmBlockfolge);
}

TEST(XModemEmpfaenger, TenFailuresEndTheTransfer) {
    {
        SCOPED_TRACE("bad blocks");
        X x;
        x.Starten();
        QByteArray schlecht = Block(1, Muster(128, 1));
        schlecht[131] = char(schlecht[131] + 1);
        for (int i = 1; i < X::MaxFehler; ++i) {
            ASSERT_EQ(x.Zufuehren(schlecht), QByteArray(1, X::NAK)) << i;
        }
        EXPECT_TRUE(x.Zufuehren(schlecht).startsWith(X::CAN));
        EXPECT_EQ(x.Fehlercode(), X::xmZuVieleFehler);
    }
    {
        SCOPED_TRACE("silent line");
        X x;
        x.Starten();
        for (int i = 1; i < X::MaxFehler; ++i) {
            ASSERT_EQ(x.Zeitablauf(), QByteArray(1, X::NAK)) << i;
        }
        EXPECT_TRUE(x.Zeitablauf().startsWith(X::CAN));
        EXPECT_EQ(x.Fehlercode(), X::xmZeitueberschritt);
        EXPECT_FALSE(X::FehlerText(x.Fehlercode()).isEmpty());
    }
}

TEST(XModemEmpfaenger, GoodBlockResetsTheFailureCount) {
    X x;
    x.Starten();
    for (int i = 0; i < X::MaxFehler - 1; ++i) {
        x.Zeitablauf();
    }
    x.Zufuehren(Block(1, Muster(128, 2)));
    for (int i = 0; i < X::MaxFehler - 1; ++i) {
        ASSERT_EQ(x.Zeitablauf(), QByteArray(1, X::NAK));
    }
    EXPECT_TRUE(x.Laeuft());
}

TEST(XModemEmpfaenger, TimeoutInsideABlockDropsThePartAndAsksAgain) {
    X x;
    x.Starten();
    x.Zufuehren(Block(1, Muster(128, 3)).left(60));
    EXPECT_EQ(x.ZeitlimitMs(), x.ZeichenZeitMs);
    EXPECT_EQ(x.Zeitablauf(), QByteArray(1, X::NAK));
    EXPECT_EQ(x.ZeitlimitMs(), x.KopfZeitMs);
    EXPECT_EQ(x.Zufuehren(Block(1, Muster(128, 3))), QByteArray(1, X::ACK));
    EXPECT_EQ(x.DatenNehmen(), Muster(128, 3));
}

TEST(XModemEmpfaenger, NoiseBeforeABlockIsDroppedUntilTheLineIsSilent) {
    X x;
    x.Starten();
    EXPECT_TRUE(x.Zufuehren("garbage\x01\x01\xFE").isEmpty());
    EXPECT_EQ(x.Zeitablauf(), QByteArray(1, X::NAK));
    EXPECT_EQ(x.Zufuehren(Block(1, Muster(128, 4))), QByteArray(1, X::ACK));
}

TEST(XModemEmpfaenger, CancelBySenderNeedsTwoCan) {
    {
        X x;
        x.Starten();
        x.Zufuehren(Block(1, Muster(128, 5)));
        EXPECT_TRUE(x.Zufuehren(QByteArray(2, X::CAN)).isEmpty());
        EXPECT_EQ(x.Fehlercode(), X::xmSenderAbbruch);
        EXPECT_EQ(x.Zustand(), X::TZustand::Fehler);
    }
    {
        // A single CAN followed by something else is noise.
        X x;
        x.Starten();
        x.Zufuehren(QByteArray(1, X::CAN) + 'x');
        EXPECT_TRUE(x.Laeuft());
        EXPECT_EQ(x.Zeitablauf(), QByteArray(1, X::NAK));
        EXPECT_EQ(x.Zufuehren(Block(1, Muster(128, 6))), QByteArray(1, X::ACK));
    }
    {
        // CAN inside the data of a block is data.
        X x;
        x.Starten();
        EXPECT_EQ(x.Zufuehren(Block(1, QByteArray(128, X::CAN))), QByteArray(1, X::ACK));
        EXPECT_TRUE(x.Laeuft());
    }
}

TEST(XModemEmpfaenger, CancelOnOurSide) {
    X x;
    EXPECT_TRUE(x.Abbrechen().isEmpty()); // nothing running
    x.Starten();
    EXPECT_TRUE(x.Abbrechen().startsWith(QByteArray(2, X::CAN)));
    EXPECT_EQ(x.Fehlercode(), X::xmAbbruch);
    EXPECT_TRUE(x.Zufuehren(Block(1, Muster(128, 1))).isEmpty()); // ended: nothing more
}

} // namespace
