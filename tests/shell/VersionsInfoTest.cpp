/*
 * Checks the readers of version entries: VersionsInfoLesen fills a list with the entries in their
 * order and reports whether there were any, and VersionLesen prints the four version numbers
 * through a %d pattern, either for an empty name or for a given TVersionsRessource.
 */
#include "shell/VersionsInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionsInfo, ProgramEntriesInTheirPositions) {
    QStringList liste;
    ASSERT_TRUE(VersionsInfoLesen(QString(), liste));
    ASSERT_EQ(liste.size(), 7);
    EXPECT_EQ(liste[1], "Kurven-Auswertungs-Software");
    // The version is defined once, in the project's build description.
    EXPECT_EQ(liste[2], ORVAN_PROJEKT_VERSION);
    EXPECT_EQ(liste[3], "ORVAN");
    EXPECT_EQ(liste[6], "Orvan");
    const QStringList teile = QStringLiteral(ORVAN_PROJEKT_VERSION).split(u'.');
    ASSERT_EQ(teile.size(), 4);
    QString text;
    VersionLesen("%d.%d%d/%d", QString(), text);
    EXPECT_EQ(text, teile[0] + u'.' + teile[1] + teile[2] + u'/' + teile[3]);
}

TEST(VersionsInfo, VersionPatternAndMissingEntries) {
    TVersionsRessource r{true, {{"companyname", "Firma"}, {"ProductName", "P"}}, {1, 2, 3, 4}};
    EXPECT_EQ(VersionLesen("V%d.%d%d/%d", r), "V1.23/4");
    r.DateiVersion = {1, 2, 13, 4};
    // Each number is printed whole: with 13 as the third number, V%d.%d%d/%d gives V1.213/4, not a
    // fixed two-digit part.
    EXPECT_EQ(VersionLesen("V%d.%d%d/%d", r), "V1.213/4");
    QStringList liste;
    ASSERT_TRUE(VersionsInfoLesen(r, liste));
    // Without the entries between them, the product name moves up to position 1.
    EXPECT_EQ(liste, QStringList({"Firma", "P"}));

    const TVersionsRessource keine;
    EXPECT_FALSE(VersionsInfoLesen(keine, liste));
    // The failing read also empties the list, which still held Firma and P from the call before.
    EXPECT_TRUE(liste.isEmpty());
    EXPECT_EQ(VersionLesen("%d.%d%d/%d", keine), "?");
}

} // namespace
