/*
 * Converts the instrument clock between text and the numeric date-time values of DatumZeit. The
 * clock's answer must match a fixed digit mask, the user's entry follows the configured short
 * formats, and the set command gets its own order of fields.
 */
#include "shell/UhrText.h"

#include "shell/DatumZeit.h"

namespace UhrText {

std::optional<double> AntwortLesen(const QString& text, double jetzt) {
    // Exactly two digits for day, month, hours, minutes and seconds and four for the year.
    static const QString kForm = QStringLiteral("99.99.9999 99:99:99");
    if (text.size() != kForm.size()) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool ziffer = text[i] >= u'0' && text[i] <= u'9';
        // Each '9' in the mask needs a digit and every other character must match exactly, so
        // "1.2.2024 10:00:00" is refused because of its length and "01/02/2024 10:00:00" because
        // of its separators.
        if (kForm[i] == u'9' ? !ziffer : text[i] != kForm[i]) {
            return std::nullopt;
        }
    }
    if (const auto wert = DatumZeit::Lesen(text, QStringLiteral("dd.mm.yyyy hh:nn:ss"), jetzt)) {
        return *wert;
    }
    return std::nullopt;
}

std::optional<double> FeldLesen(const QString& text, const QString& datumKurz,
                                const QString& zeitKurz, double jetzt) {
    const QString mitZeit = datumKurz + QStringLiteral(" ") + zeitKurz;
    // The date with the time is tried first, then the same with milliseconds, then the date alone;
    // the first pattern that reads wins.
    for (const QString& muster : {mitZeit, mitZeit + QStringLiteral(".zzz"), datumKurz}) {
        if (const auto wert = DatumZeit::Lesen(text.trimmed(), muster, jetzt)) {
            return *wert;
        }
    }
    return std::nullopt;
}

QString SetzenParameter(double wert) {
    // The time comes before the date here and the year has two digits, unlike the answer that
    // AntwortLesen reads.
    return DatumZeit::Formatieren(QStringLiteral("hh:nn:ss dd.mm.yy"), wert);
}

} // namespace UhrText
