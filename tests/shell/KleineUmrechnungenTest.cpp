// Small conversions of the shell: style names, instrument versions, checks of typed numbers,
// packed BCD bytes and directory texts.
#include "TestHilfen.h"
#include "shell/Bcd.h"
#include "shell/Eingabepruefung.h"
#include "shell/Geraeteversion.h"
#include "shell/Stilnamen.h"
#include "shell/Verzeichnis.h"

#include <gtest/gtest.h>

namespace {

using namespace Bcd;
using namespace Eingabepruefung;
using namespace Geraeteversion;
using namespace Stilnamen;
using namespace Verzeichnis;

// Line styles 0 to 6 and point styles 0 to 8 have names, and any other index gives an empty text.
// The reverse lookup gives 0 for any text it does not match exactly, so a lower-case name, an
// empty text or a trailing blank falls back to style 0.
TEST(KleineUmrechnungen, StyleNames) {
    EXPECT_EQ(LinienstilText(0), "psSolid");
    EXPECT_EQ(LinienstilText(6), "psInsideFrame");
    EXPECT_EQ(LinienstilText(0x80 | 2), "psDot"); // only the low seven bits count
    EXPECT_EQ(LinienstilText(7), "");
    EXPECT_EQ(PunktstilText(8), "psSmallDot");
    EXPECT_EQ(PunktstilText(9), "");
    for (quint8 i = 0; i < 7; ++i) {
        EXPECT_EQ(LinienstilWert(LinienstilText(i)), i);
    }
    for (quint8 i = 0; i < 9; ++i) {
        EXPECT_EQ(PunktstilWert(PunktstilText(i)), i);
    }
    EXPECT_EQ(LinienstilWert("pssolid"), 0);
    EXPECT_EQ(LinienstilWert("psdash"), 0);
    EXPECT_EQ(LinienstilWert(""), 0);
    EXPECT_EQ(PunktstilWert("psStar "), 0);
}

// Versions up to 999 show as V, the hundreds, '_' and two more digits (103 gives V1_03), and they
// read back exactly. Reading refuses a missing digit or a non-digit.
TEST(KleineUmrechnungen, VersionTexts) {
    EXPECT_EQ(VersionText(103), "V1_03");
    EXPECT_EQ(VersionText(5), "V0_05");
    EXPECT_EQ(VersionText(0), "V0_00");
    EXPECT_EQ(VersionText(1234), "V1_23");
    for (int n = 0; n <= 999; ++n) {
        ASSERT_EQ(VersionWert(VersionText(n)), n) << n;
    }
    EXPECT_EQ(VersionWert("V1_0"), std::nullopt);
    EXPECT_EQ(VersionWert("Vx_03"), std::nullopt);
    EXPECT_EQ(VersionWert("V1_0a"), std::nullopt);
}

// '1' is a set bit and any other character a clear one, so '1x1' gives 5. Up to 255 characters are
// read and 256 are refused. Bit positions wrap at 32: a 1 in the 33rd place from the right lands
// in bit 0.
TEST(KleineUmrechnungen, BitTexts) {
    EXPECT_EQ(BitTextWert("00000101"), 5u);
    EXPECT_EQ(BitTextWert("1x1"), 5u);
    EXPECT_EQ(BitTextWert(""), 0u);
    EXPECT_EQ(BitTextWert(QString(33, u'0').replace(0, 1, "1")), 1u); // bit 32 wraps to bit 0
    EXPECT_EQ(BitTextWert(QString(255, u'1')), 0xFFFFFFFFu);
    EXPECT_EQ(BitTextWert(QString(256, u'0')), std::nullopt);
}

// Numbers from 100 up give 0. BcdZuZahl does not refuse nibbles above 9: 0x1A gives 20 and 0xA0
// gives 0.
TEST(KleineUmrechnungen, BcdBytes) {
    EXPECT_EQ(ZahlZuBcd(99), 0x99);
    EXPECT_EQ(ZahlZuBcd(47), 0x47);
    EXPECT_EQ(ZahlZuBcd(100), 0);
    EXPECT_EQ(BcdZuZahl(0x64), 64);
    EXPECT_EQ(BcdZuZahl(0x99), 99);
    EXPECT_EQ(BcdZuZahl(0xA0), 0);
    EXPECT_EQ(BcdZuZahl(0x1A), 20);
    for (int n = 0; n < 100; ++n) {
        ASSERT_EQ(BcdZuZahl(ZahlZuBcd(quint8(n))), n);
    }
}

// An empty path becomes '/', and a separator is added only when the text does not already end in
// one.
TEST(KleineUmrechnungen, BackslashAnhaengen) {
    QString leer;
    BackslashAnhaengen(leer);
    EXPECT_EQ(leer, "/");
    QString mit = "/daten/";
    BackslashAnhaengen(mit);
    EXPECT_EQ(mit, "/daten/");
    QString ohne = "/daten";
    BackslashAnhaengen(ohne);
    EXPECT_EQ(ohne, "/daten/");
}

// Every range check: which message it shows (0 = none) and with which text.
TEST(KleineUmrechnungen, RangeChecksShowMessage5Or6) {
    // Message 5 names the allowed range and comes only for a readable number outside it. Message 6
    // comes for text that does not parse: letters, a decimal comma, a negative or over-large
    // cardinal, or a bit text that is too long. '$' marks a hex number. With the last argument
    // false no message is shown.
    struct Fall {
        const char* Name;
        std::function<bool(TShellKontext&)> Pruefung;
        bool Ergebnis;
        int Nachricht;
        const char* Text;
    };
    const Fall faelle[] = {
        {"bit in range", [](TShellKontext& a) { return BitTextPruefen(a, 0, 255, "101", true); }, true,
         0, ""},
        {"bit 511", [](TShellKontext& a) { return BitTextPruefen(a, 0, 255, "111111111", true); },
         false, 5, "0 ... 255"},
        {"bit too long",
         [](TShellKontext& a) { return BitTextPruefen(a, 0, 255, QString(256, u'1'), true); }, false,
         6, ""},
        {"int hex", [](TShellKontext& a) { return GanzzahlPruefen(a, 0, 300, "$FF", true); }, true, 0,
         ""},
        {"int negative out", [](TShellKontext& a) { return GanzzahlPruefen(a, -5, 5, "-6", true); },
         false, 5, "-5 ... 5"},
        {"int letters", [](TShellKontext& a) { return GanzzahlPruefen(a, 0, 9, "12a", true); }, false,
         6, ""},
        {"card -1", [](TShellKontext& a) { return KardinalzahlPruefen(a, 0, 10, "-1", true); }, false,
         6, ""},
        {"card too big",
         [](TShellKontext& a) { return KardinalzahlPruefen(a, 0, 4294967295u, "4294967296", true); },
         false, 6, ""},
        {"card max",
         [](TShellKontext& a) { return KardinalzahlPruefen(a, 1, 4000000000u, "4000000001", true); },
         false, 5, "1 ... 4000000000"},
        {"float 1e10",
         [](TShellKontext& a) {
             return GleitzahlPruefen(a, "1e10", true, -4294967294.0, 4294967294.0);
         },
         false, 5, "-4294967294 ... 4294967294"},
        {"float comma", [](TShellKontext& a) { return GleitzahlPruefen(a, "2,5", true, 0, 10); },
         false, 6, ""},
        {"float small bounds",
         [](TShellKontext& a) { return GleitzahlPruefen(a, "1", true, 1e-5, 0.5); }, false, 5,
         "1E-5 ... 0.5"},
        {"silent", [](TShellKontext& a) { return GanzzahlPruefen(a, 0, 9, "x", false); }, false, 0,
         ""},
    };
    for (const Fall& f : faelle) {
        // Each case gets a fresh program, so the messages it records belong to that case alone.
        TTestProgramm t;
        EXPECT_EQ(f.Pruefung(t.App), f.Ergebnis) << f.Name;
        if (f.Nachricht == 0) {
            EXPECT_TRUE(t.Benutzer.Gezeigt.isEmpty()) << f.Name;
            continue;
        }
        ASSERT_EQ(t.Benutzer.Nummern(), QList<int>({f.Nachricht})) << f.Name;
        // Message 5 puts the range between carriage returns, and the bounds print in the general
        // number format, as '1E-5'.
        if (f.Nachricht == 5) {
            EXPECT_EQ(t.Benutzer.Gezeigt[0].Text,
                      QString("(5) Zahl muß im Bereich\r%1\rliegen!").arg(f.Text))
                << f.Name;
        } else {
            EXPECT_EQ(t.Benutzer.Gezeigt[0].Text, "(6) Bitte nur ganze Zahlen eingeben!");
        }
    }
}

} // namespace
