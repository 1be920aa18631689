/*
 * Tests the sorted table of installed font families. It is filled once, from a given list or from
 * the platform's provider, and stores a compact name without spaces beside each family name.
 * Sorting ignores case, but lookups by either name are exact.
 */
#include "text/formats/QSFontTable.h"

#include "support/core/ScopedFake.h"
#include "text/formats/QSFontFamilyProvider.h"

#include <gtest/gtest.h>

namespace {

// Reads the names through GetCount and GetItem, so comparing them checks the table's order too.
std::vector<std::string> FamilyNames(const QSFontTable& table) {
    std::vector<std::string> names;
    for (int i = 0; i < table.GetCount(); i++)
        names.push_back(table.GetItem(i)->mFamilyName);
    return names;
}

class FixedFamilies : public QSFontFamilyProvider {
public:
    std::vector<std::string> GetAvailableFontFamilies() const override {
        // Deliberately out of order, so the test sees the table sort what the platform returns.
        return {"FreeSerif", "Courier Quillstone", "FreeMono"};
    }
};

} // namespace

TEST(QSFontTable, FillsFromTheInstalledPlatformFamilies) {
    EXPECT_EQ(QSFontTable().GetCount(), 0) << "no platform installed: an empty table";
    // The table keeps what it read once the platform is gone.
    const QSFontTable table = [] {
        // The provider is installed only until this lambda returns. The table is used after that
        // and must hold its own copies.
        const ScopedFake<QSFontFamilyProvider, FixedFamilies> platform;
        return QSFontTable();
    }();
    const std::vector<std::string> expected = {"Courier Quillstone", "FreeMono", "FreeSerif"};
    EXPECT_EQ(FamilyNames(table), expected);
    EXPECT_TRUE(table.Contains("CourierQuillstone"));
}

TEST(QSFontTable, SortsCaseInsensitivelyWithPrefixesFirst) {
    const QSFontTable table({"Times", "arial", "Courier New", "Arial Black", "Écrit", "Courier"});
    // "É" upper-cases to itself and sorts after the ASCII letters bytewise.
    const std::vector<std::string> expected = {"arial",       "Arial Black", "Courier",
                                               "Courier New", "Times",       "Écrit"};
    EXPECT_EQ(FamilyNames(table), expected);
    // Item 3 is "Courier New" after sorting, not its place in the input.
    EXPECT_EQ(table.GetItem(3)->mCompactName, "CourierNew");
}

TEST(QSFontTable, LooksUpFamilyAndCompactNamesExactly) {
    const QSFontTable table({"Courier New", "Arial", "CourierNew Bold"});
    struct Case {
        const char* name;
        bool found;
        const char* family;
    };
    // "Courier  New" has two spaces, so it equals neither the family name nor "CourierNew".
    // Requested names are not compacted before they are compared.
    const Case cases[] = {
        {"Courier New", true, "Courier New"},
        {"CourierNew", true, "Courier New"},
        {"CourierNewBold", true, "CourierNew Bold"},
        {"Arial", true, "Arial"},
        {"arial", false, ""},
        {"Courier  New", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = table.IndexOf(c.name);
        EXPECT_EQ(table.Contains(c.name), c.found);
        if (c.found)
            EXPECT_EQ(table.GetItem(index)->mFamilyName, c.family);
        else
            EXPECT_EQ(index, -1);
    }
}

TEST(QSFontTable, FirstEntryWinsWhenNamesCollide) {
    // "A B" compacts to "AB", which is also the family name of a later entry.
    const QSFontTable table({"AB", "A B"});
    // The space sorts before "B", so "A B" comes first whatever the input order.
    EXPECT_EQ(table.GetItem(0)->mFamilyName, "A B");
    // The compact name at index 0 wins over the exact family name at index 1, so the search goes
    // entry by entry and not family names first.
    EXPECT_EQ(table.IndexOf("AB"), 0);
}

TEST(QSFontTable, ItemsOutsideTheTableAreNone) {
    const QSFontTable table({"Arial"});
    EXPECT_NE(table.GetItem(0), nullptr);
    // An index of -1 is what a failed IndexOf returns, so passing it straight to GetItem gives
    // null.
    EXPECT_EQ(table.GetItem(-1), nullptr);
    EXPECT_EQ(table.GetItem(1), nullptr);
    const QSFontTable empty(std::vector<std::string>{});
    EXPECT_EQ(empty.IndexOf("Arial"), -1);
    EXPECT_EQ(empty.GetItem(0), nullptr);
}

TEST(QSFontTable, CompareNames) {
    EXPECT_TRUE(QSFontTable::CompareNames("arial", "Times"));
    EXPECT_TRUE(QSFontTable::CompareNames("Courier", "courier new"));
    // Names that differ only in case must give false both ways round. Sorting needs a strict
    // order, and answering true for equal names would break it.
    EXPECT_FALSE(QSFontTable::CompareNames("ARIAL", "arial"));
    EXPECT_FALSE(QSFontTable::CompareNames("arial", "ARIAL"));
}
