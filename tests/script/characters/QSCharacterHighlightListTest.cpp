// The highlight list: look-ups that register names in magenta, toggles and colours, and the
// script's list of its speakers' entries.
#include "script/characters/QSCharacterHighlightList.h"

#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace qs::test {
namespace {

// A match returns the stored entry with its stored spelling; a miss adds the name as typed, not
// highlighted, so even a look-up can make the list longer. "ANN" then finds "Ann" and the count
// stays 2.
TEST(QSCharacterHighlightList, LookupFindsAnyCaseAndRegistersNewNamesInMagenta) {
    QSCharacterHighlightList list;
    list.Add("JOHN", true, QSColor(0, 0, 65535));
    const CharacterHighlightInfo john = list.Lookup("John");
    EXPECT_EQ(john.mCharacterName, "JOHN");
    EXPECT_TRUE(john.mHighlighted);
    EXPECT_EQ(list.Count(), 1u);

    const CharacterHighlightInfo ann = list.Lookup("Ann");
    EXPECT_EQ(ann.mCharacterName, "Ann");
    EXPECT_FALSE(ann.mHighlighted);
    // Not white: checked on, the speeches must show on the white page.
    EXPECT_EQ(ann.mHighlightColor, QSColor(65535, 0, 65535));
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.Lookup("ANN").mCharacterName, "Ann");
    EXPECT_EQ(list.Count(), 2u);
}

TEST(QSCharacterHighlightList, TogglesColoursAndAll) {
    QSCharacterHighlightList list;
    // An empty list does not count as all highlighted.
    EXPECT_FALSE(list.AllHighlighted());
    list.Add("A", false, QSColor());
    list.Add("B", true, QSColor());
    EXPECT_FALSE(list.AllHighlighted());
    // Giving a colour also turns the highlight on: A was added with it off.
    list.SetHighlightColor(0, QSColor(1, 2, 3));
    EXPECT_TRUE(list.At(0).mHighlighted);
    EXPECT_EQ(list.At(0).mHighlightColor, QSColor(1, 2, 3));
    EXPECT_TRUE(list.AllHighlighted());
    list.ToggleHighlight(1);
    EXPECT_FALSE(list.AllHighlighted());
    list.HighlightAll();
    EXPECT_TRUE(list.AllHighlighted());
    list.UnhighlightAll();
    EXPECT_FALSE(list.At(0).mHighlighted);
    EXPECT_FALSE(list.At(1).mHighlighted);
    EXPECT_THROW(list.At(2), std::out_of_range);
    EXPECT_THROW(list.ToggleHighlight(2), std::out_of_range);
    EXPECT_THROW(list.SetHighlightColor(5, QSColor()), std::out_of_range);
}

class ScriptHighlightsTest : public ScriptTextTest {};

// NOBODY is not among the speakers, so the handed list leaves it out, while BOB, a speaker without
// an entry, gets one in the stored list: two entries plus BOB make 3. `stored` is a reference and
// sees that; `handed` is a value of its own.
TEST_F(ScriptHighlightsTest, TheScriptHandsOutItsSpeakersEntries) {
    QSCharacterHighlightList& stored = mText->GetCharacterHighlightList();
    stored.Add("mary", true, QSColor(65535, 0, 0));
    stored.Add("NOBODY", true, QSColor(65535, 0, 0));
    const QSCharacterHighlightList handed = mScript->GetCharacterHighlights();
    ASSERT_EQ(handed.Count(), 2u);
    EXPECT_EQ(handed.At(0).mCharacterName, "BOB");
    EXPECT_FALSE(handed.At(0).mHighlighted);
    EXPECT_EQ(handed.At(1).mCharacterName, "mary");
    EXPECT_TRUE(handed.At(1).mHighlighted);
    // BOB was registered.
    EXPECT_EQ(stored.Count(), 3u);

    // Setting replaces the stored list whole, so NOBODY goes and 3 entries become 2.
    mScript->SetCharacterHighlights(handed);
    EXPECT_EQ(mText->GetCharacterHighlightList().Count(), 2u);
}

} // namespace
} // namespace qs::test
