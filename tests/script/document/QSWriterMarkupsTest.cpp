/*
 * Checks that a markup filed by writer number ends up holding that writer's stored identifier,
 * under a fresh UUID. AddMarkup returns the UUID as text, which has to go through
 * QSUUIDTools::FromString before Find can look the entry up, while SetMarkup files under an
 * identifier the caller already has.
 */
#include "script/document/QSWriterMarkups.h"

#include "core/documents/QSWriterManager.h"

#include <gtest/gtest.h>

#include <string>

TEST(QSWriterMarkupsTest, EachMarkupFilesTheWriterOfItsNumberUnderANewIdentifier) {
    QSWriterManager writers;
    writers.AddWriter(QSWriter("Ann", QSColor(), "ann-id"));
    writers.AddWriter(QSWriter("Ben", QSColor(), "ben-id"));
    QSWriterMarkups markups;
    const std::string first = markups.AddMarkup(QSWriterMarkups::kTextAdded, 2, writers);
    const std::string second = markups.AddMarkup(QSWriterMarkups::kTextAdded, 2, writers);
    EXPECT_NE(first, second);
    // The text form of a UUID is 32 hexadecimal digits and 4 hyphens.
    ASSERT_EQ(first.size(), 36u);
    for (char c : first)
        EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << first;
    const QSWriterMarkups::Entry* entry = markups.Find(QSUUIDTools::FromString(first));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mType, "TextAdded");
    // Writers are numbered from 1 in the order they were added, so 2 is Ben.
    EXPECT_EQ(entry->mWriterID, "ben-id");

    // Numbers that name no writer, 32769 among them, which a 16-bit number would take for 1.
    for (int number : {0, -1, 3, 32769}) {
        const std::string id = markups.AddMarkup(QSWriterMarkups::kTextDeleted, number, writers);
        const QSWriterMarkups::Entry* nobody = markups.Find(QSUUIDTools::FromString(id));
        ASSERT_NE(nobody, nullptr);
        EXPECT_EQ(nobody->mWriterID, "") << number;
    }
    // Two entries from above and four from the loop: a number that names no writer still files an
    // entry.
    EXPECT_EQ(markups.GetEntries().size(), 6u);
    markups.Clear();
    EXPECT_TRUE(markups.GetEntries().empty());
}

TEST(QSWriterMarkupsTest, AStoredMarkupReplacesTheEntryOfItsIdentifier) {
    QSWriterMarkups markups;
    const QSUUID id = QSUUIDTools::FromString("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
    EXPECT_EQ(markups.Find(id), nullptr);
    markups.SetMarkup(id, QSWriterMarkups::kTextAdded, "ann-id");
    markups.SetMarkup(id, QSWriterMarkups::kTextDeleted, "ben-id");
    ASSERT_EQ(markups.GetEntries().size(), 1u);
    EXPECT_EQ(markups.Find(id)->mType, "TextDeleted");
    EXPECT_EQ(markups.Find(id)->mWriterID, "ben-id");
}
