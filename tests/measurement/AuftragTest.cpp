/*
 * Tests the building of the job bytes sent to the instrument and the figures derived from a job.
 * Both take a TMessDatei made from BeispielAuftrag and changed per case. AuftragErzeugen takes the
 * record by reference and can write a new start time back into it. It returns a TErgebnisWert:
 * success, the bytes in Wert and a message in Meldung. Berechnungen returns memory need, progress
 * percent, the red flag, active series count and the duration text.
 */
#include "measurement/Auftrag.h"
#include "MessTestHilfen.h"

#include <gtest/gtest.h>

namespace {

// Builds a sendable job with a fixed name, a start in 2031 and series name "B". Each character of
// flags becomes one send flag, '1' giving true and any other character false. The string's length
// therefore sets how many flags the job has.
TMessDatei Sendbar(const char* flags) {
    TMessDatei d = BeispielAuftrag();
    d.Auftrag.AuftragName = "A";
    d.Auftrag.Start = Zeit(2031, 2, 3, 4, 5, 6);
    d.Messreihen[0].Name = "B";
    for (const char* c = flags; *c; ++c) {
        d.AuftragSendFlags.append(*c == '1');
    }
    return d;
}

// The reference "now" for most cases; it lies before the 2031 start that Sendbar sets.
const double kJetzt = Zeit(2025, 1, 1, 12, 0, 0);

TEST(AuftragErzeugen, EveryFlagSet) {
    // Eighteen set flags: one for each field the test expects, so every field appears in the
    // bytes.
    TMessDatei d = Sendbar("111111111111111111");
    const TErgebnisWert<QByteArray> e = AuftragErzeugen(d, kJetzt);
    ASSERT_TRUE(e) << e.Meldung.toStdString();
    EXPECT_EQ(e.Wert.toHex(' '),
              Hex("FFFFFFFF 010041 0000 0000 0000 0000 0000 01 00000000 E8030000"
                  "3102030405060000 01 00 000000000000F03F 0000000000000000 01000000"
                  "010042 0300426974")
                  .toHex(' '));
    EXPECT_EQ(d.Auftrag.Start, Zeit(2031, 2, 3, 4, 5, 6)) << "a start in the future stays";
}

TEST(AuftragErzeugen, FlagsChooseFieldsAndStartMovesToNow) {
    // Only flags 0 and 7 are set, so only two fields are written and all others are left out.
    TMessDatei d = Sendbar("100000010000000000");
    EXPECT_EQ(AuftragErzeugen(d, kJetzt).Wert, Hex("FFFFFFFF 01"));

    // Flag 10 alone is set, with a start in the past.
    d = Sendbar("000000000010000000");
    d.Auftrag.Start = Zeit(2024, 1, 1, 0, 0, 0, 500);
    const TErgebnisWert<QByteArray> e = AuftragErzeugen(d, Zeit(2025, 1, 1, 12, 0, 0, 700));
    EXPECT_EQ(e.Wert, Hex("2501011200000000")) << "milliseconds are never sent";
    // A start earlier than now is replaced by now, including its 700 ms, and written back into the
    // record even though the bytes drop the milliseconds.
    EXPECT_EQ(d.Auftrag.Start, Zeit(2025, 1, 1, 12, 0, 0, 700));

    // Flags 11 to 17 again for every channel.
    d = Sendbar("000000000000000011");
    // Two channels, each with its own series, so flags 16 and 17 produce one group per channel.
    // The second series has a null unit and still yields its field.
    Kanaele(d, 2);
    d.Messreihen = {Reihe(1, "a"), Reihe(1, "b")};
    d.Messreihen[1].Einheit = QString();
    EXPECT_EQ(AuftragErzeugen(d, kJetzt).Wert, Hex("010061 0300426974 010062 0000"));
}

TEST(AuftragErzeugen, JobsThatCannotBeBuilt) {
    // Each case builds a job from Flags, changes it with Aendern, and names a substring expected
    // in the error message.
    const struct {
        const char* Name;
        const char* Flags;
        void (*Aendern)(TMessDatei&);
        const char* ImFehler;
    } faelle[] = {
        {"default flags of the catalogue", "11111111111111111", [](TMessDatei&) {},
         "Eintrag 17 fehlt"},
        {"empty flags", "", [](TMessDatei&) {}, "Eintrag 0 fehlt"},
        {"text too long", "111111111111111111",
         [](TMessDatei& d) { d.Auftrag.Kommentar = QString(65536, u'k'); }, "Kommentar"},
        {"channel without series", "111111111111111111", [](TMessDatei& d) { Kanaele(d, 2); },
         "Kanal 1"},
    };
    // Every failing build must leave Wert empty, so a caller can never send partial bytes.
    for (const auto& f : faelle) {
        TMessDatei d = Sendbar(f.Flags);
        f.Aendern(d);
        const TErgebnisWert<QByteArray> e = AuftragErzeugen(d, kJetzt);
        EXPECT_FALSE(e) << f.Name;
        EXPECT_TRUE(e.Wert.isEmpty()) << f.Name;
        EXPECT_TRUE(e.Meldung.contains(QString::fromUtf8(f.ImFehler))) << e.Meldung.toStdString();
    }
}

TEST(Berechnungen, MemoryShareAndColour) {
    TMessDatei d = BeispielAuftrag();
    // Three channels of type 2 at 16 bits, with a time stamp every 10 cycles. Three series of 1000
    // values each, the third inactive.
    Kanaele(d, 3, 2, 16);
    d.Auftrag.AbstandZeitstempel = 10;
    d.Messreihen = {Reihe(1), Reihe(1), Reihe(1)};
    d.Messreihen[0].Anzahl = d.Messreihen[1].Anzahl = d.Messreihen[2].Anzahl = 1000;
    d.Messreihen[2].Aktiv = 0;
    TSprachTexte texte;
    d.Speicher = 4096;
    TErgebnisWert<TBerechnungen> b = Berechnungen(d, texte);
    ASSERT_TRUE(b) << b.Meldung.toStdString();
    // With 4096 bytes of memory the 4080 needed bytes give 4080 * 100 / 4096 = 99.6, cut to 99
    // percent, which is not red.
    EXPECT_EQ(b->Speicherbedarf, 4080u);
    EXPECT_EQ(b->Fortschritt, 99);
    EXPECT_FALSE(b->Rot);
    EXPECT_EQ(b->AnzahlReihen, 2);
    d.Speicher = 4000;
    b = Berechnungen(d, texte);
    EXPECT_EQ(b->Speicherbedarf, 4080u);
    // The same 4080 bytes against 4000 give 102 percent, above 100, so Rot is set.
    EXPECT_EQ(b->Fortschritt, 102);
    EXPECT_TRUE(b->Rot);
    // A series met when the memory is already full adds nothing.
    d.Speicher = 1000;
    d.Messreihen[2].Aktiv = 1;
    EXPECT_EQ(Berechnungen(d, texte)->Speicherbedarf, 2080u);
    // AnzahlReihen counts the third series once it is active, even though it adds no bytes.
    EXPECT_EQ(Berechnungen(d, texte)->AnzahlReihen, 3);
}

TEST(Berechnungen, Duration) {
    TSprachTexte texte;
    const struct {
        quint32 Takte;
        quint32 Takt, Teiler;
        const char* Text;
    } faelle[] = {
        {129600, 1, 1, "1 Tage 12 Std 0 Min 0.000 Sek"},
        {1000, 1000, 10, "0 Tage 0 Std 0 Min 10.000 Sek"},
        {5, 1000, 1, "0 Tage 0 Std 0 Min 0.005 Sek"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Text);
        TMessDatei d = BeispielAuftrag();
        d.Auftrag.MessTakte = f.Takte;
        // The measuring frequency is given as Takt divided by Teiler.
        d.Messfrequenz = double(f.Takt) / f.Teiler;
        EXPECT_EQ(Berechnungen(d, texte)->Messdauer.toStdString(), f.Text);
    }
}

TEST(Berechnungen, FiguresThatCannotBeComputed) {
    TSprachTexte texte;
    TMessDatei d = BeispielAuftrag();
    d.Speicher = 0;
    TErgebnisWert<TBerechnungen> b = Berechnungen(d, texte);
    EXPECT_FALSE(b);
    EXPECT_TRUE(b.Meldung.contains("Speicher"));
    // On failure the result still carries a TBerechnungen, with the duration text left empty.
    EXPECT_TRUE(b->Messdauer.isEmpty());
    d = BeispielAuftrag();
    d.Messfrequenz = 0;
    b = Berechnungen(d, texte);
    EXPECT_FALSE(b);
    EXPECT_TRUE(b.Meldung.contains("Messfrequenz"));
    d = BeispielAuftrag();
    // Both the memory size and the stamp spacing at the largest 32-bit value must also be refused.
    d.Speicher = 0xFFFFFFFF;
    d.Auftrag.AbstandZeitstempel = 0xFFFFFFFF;
    EXPECT_FALSE(Berechnungen(d, texte));
}

} // namespace
