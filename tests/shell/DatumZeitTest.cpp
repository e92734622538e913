/*
 * Tests for the date-time conversions: calendar parts encoded to a day count, decoded back to
 * parts with millisecond rounding, formatted by configuration patterns, and read from text by
 * pattern against a reference date that settles two-digit years. Datum unwraps the optional that
 * Kodieren returns, so only valid dates go through it. Invalid dates are tested on Kodieren
 * directly.
 */
#include "shell/DatumZeit.h"

#include <gtest/gtest.h>

namespace {

using namespace DatumZeit;

// value() throws std::bad_optional_access when the parts are no valid date, so only valid parts
// may be passed here.
double Datum(int j, int m, int t, int h = 0, int n = 0, int s = 0, int z = 0) {
    return Kodieren({j, m, t, h, n, s, z}).value();
}

TEST(DatumZeit, CountsDaysFromTheZeroPoint) {
    // Day 0 is 30.12.1899, so 1.1.1900 is two days later. The fraction of a day carries the time,
    // and noon adds 0.5.
    EXPECT_EQ(Datum(1899, 12, 30), 0.0);
    EXPECT_EQ(Datum(1900, 1, 1), 2.0);
    EXPECT_EQ(Datum(2000, 1, 1), 36526.0);
    EXPECT_DOUBLE_EQ(Datum(2000, 1, 1, 12), 36526.5);
    // Before the zero point the time is subtracted from the day: day -1 at 06:00 gives -1 - 0.25 =
    // -1.25, not -0.75.
    EXPECT_DOUBLE_EQ(Datum(1899, 12, 29, 6), -1.25);
    // 2001 is no leap year and hour 24 is out of range, so both give no value instead of rolling
    // over.
    EXPECT_EQ(Kodieren({2001, 2, 29, 0, 0, 0, 0}), std::nullopt);
    EXPECT_EQ(Kodieren({2001, 1, 1, 24, 0, 0, 0}), std::nullopt);
}

TEST(DatumZeit, DecodingRoundsToTheMillisecond) {
    const TTeile t = Zerlegen(Datum(2002, 12, 24, 12, 30, 45, 999));
    EXPECT_EQ(t.Jahr, 2002);
    EXPECT_EQ(t.Monat, 12);
    EXPECT_EQ(t.Tag, 24);
    EXPECT_EQ(t.Stunde, 12);
    EXPECT_EQ(t.Minute, 30);
    EXPECT_EQ(t.Sekunde, 45);
    EXPECT_EQ(t.Millisekunde, 999);
    // Just short of midnight rounds up into the next day.
    const TTeile m = Zerlegen(Datum(2002, 12, 24) + 0.9999999999);
    EXPECT_EQ(m.Tag, 25);
    EXPECT_EQ(m.Stunde, 0);
    // Decoding applies the same sign rule in reverse: -1.25 gives 29.12.1899 06:00.
    const TTeile v = Zerlegen(-1.25);
    EXPECT_EQ(v.Tag, 29);
    EXPECT_EQ(v.Stunde, 6);
}

TEST(DatumZeit, FormatsThePatternsOfTheConfiguration) {
    const double w = Datum(2003, 4, 5, 6, 7, 8, 9);
    struct Fall {
        const char* Muster;
        const char* Text;
    };
    // The cases show the pattern rules. mm is the month, except right after an hour field, where
    // it means minutes as nn does. Single letters drop leading zeros. Text in single or double
    // quotes is copied as it stands. '/' becomes the date separator, a dot here. ddd to mmmm give
    // German short and long day and month names.
    const Fall faelle[] = {
        {"dd.MM.yyyy HH:mm:ss.zzz", "05.04.2003 06:07:08.009"},
        {"HH:mm:ss", "06:07:08"},
        {"dd.MM.yy", "05.04.03"},
        {"d.m.yyyy h:n:s.z", "5.4.2003 6:7:8.9"},
        {"hh:nn:ss dd.mm.yy", "06:07:08 05.04.03"},
        {"hh 'Uhr' mm", "06 Uhr 07"},
        {"dd/mm/yyyy", "05.04.2003"},
        {"ddd dddd mmm mmmm", "Sa Samstag Apr April"},
        {"\"m\"m", "m4"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Formatieren(QString::fromUtf8(f.Muster), w), QString::fromUtf8(f.Text))
            << f.Muster;
    }
}

TEST(DatumZeit, ReadsByPatternWithTwoDigitYearsInTheCurrentCentury) {
    // The reference date only settles the century of two-digit years.
    const double jetzt = Datum(2026, 12, 10);
    struct Fall {
        const char* Text;
        const char* Muster;
        std::optional<double> Wert;
        qint64 Position = -1; // where a text that does not match stops matching
    };
    // Fields the pattern lacks keep the values of the zero point: a time alone lands on
    // 30.12.1899. A failed match reports where it stopped: at the dash in '12-30', at the 'x' in
    // '12:30 x', and at 0 for an empty text.
    const Fall faelle[] = {
        {"12:30:45 24.12.02", "hh:nn:ss dd.mm.yy", Datum(2002, 12, 24, 12, 30, 45)},
        {"05.04.2003 06:07:08.009", "dd.MM.yyyy HH:mm:ss.zzz", Datum(2003, 4, 5, 6, 7, 8, 9)},
        {"1.2.03", "dd.MM.yy", Datum(2003, 2, 1)},
        {"99", "yy", Datum(2099, 12, 30)}, // day and month stay at 30.12.
        {"12:30", "hh:nn", Datum(1899, 12, 30, 12, 30)},
        {"31.02.2003", "dd.MM.yyyy", std::nullopt},
        {"12:61", "hh:nn", std::nullopt},
        {"12-30", "hh:nn", std::nullopt, 2},
        {"12:30 x", "hh:nn", std::nullopt, 6},
        {"", "hh:nn", std::nullopt, 0},
    };
    for (const Fall& f : faelle) {
        const auto wert = Lesen(QString::fromUtf8(f.Text), QString::fromUtf8(f.Muster), jetzt);
        if (f.Wert) {
            ASSERT_TRUE(wert) << f.Text;
            EXPECT_NEAR(*wert, *f.Wert, 1e-9) << f.Text;
        } else {
            EXPECT_FALSE(wert) << f.Text;
            EXPECT_EQ(wert.Position, f.Position) << f.Text;
            // The failure message quotes the text that was read.
            EXPECT_TRUE(wert.Meldung.contains(QString::fromUtf8(f.Text))) << f.Text;
        }
    }
    // The same '03' gives 2003 against a 2026 reference and 1903 against 1999, so the century
    // follows the reference date.
    EXPECT_EQ(Zerlegen(Lesen("01.01.03", "dd.mm.yy", jetzt).Wert).Jahr, 2003);
    EXPECT_EQ(Zerlegen(Lesen("01.01.03", "dd.mm.yy", Datum(1999, 1, 1)).Wert).Jahr, 1903);
}

} // namespace
