// Tagging and untagging ranges of script text, stamped numbers, and what a range carries.
#include "script/tags/QSTagManager.h"

#include "script/tags/TagTestSupport.h"

#include <gtest/gtest.h>

#include <list>
#include <set>

namespace qs::test {
namespace {

using Ids = std::list<QSUUID>;

// Tags words of a small script and checks that the numbers in the text and the manager's table of
// definition lists stay in step. The text stores just a number per character, and the table says
// which definitions that number means. AddTag with a range changes both sides, while AddTag with a
// number fills the table only, so tests pair it with Stamp to build a given state. Ranges are
// half-open and are worked out from the paragraph starts on each call.
class TagRangesTest : public TagScriptTest {
protected:
    // "Bob cooks.": "Bob" and "cooks".
    QSGenericRange<int> Bob() { return {mStarts[1], mStarts[1] + 3}; }
    // Offset 4 skips "Bob " and offset 9 is the full stop, so the range holds the five letters
    // alone.
    QSGenericRange<int> Cooks() { return {mStarts[1] + 4, mStarts[1] + 9}; }
};

TEST_F(TagRangesTest, TaggingAgainGivesAFreshNumberAndKeepsTheOldMeaning) {
    const QSUUID a = AddProp("gun");
    const QSUUID b = AddProp("knife");
    const std::uint16_t n = Tags().AddTag(a, Bob(), false);
    // 0 means untagged, so a successful AddTag must not answer it.
    ASSERT_NE(n, 0);
    EXPECT_EQ(NumberAt(Bob().start), n);
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(n), (Ids{a}));
    const std::uint16_t m = Tags().AddTag(b, Bob(), false);
    EXPECT_NE(m, n);
    EXPECT_EQ(NumberAt(Bob().start), m);
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(m), (Ids{a, b}));
    // The old number keeps its entry although Bob's text no longer carries it; text elsewhere with
    // that number would otherwise change its meaning.
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(n), (Ids{a}));
    // Outside the range nothing changed.
    EXPECT_EQ(NumberAt(Bob().end), 0);
}

TEST_F(TagRangesTest, EveryRunOfARangeGetsItsOwnNumber) {
    const QSUUID a = AddProp("gun");
    const QSUUID b = AddProp("knife");
    ASSERT_TRUE(Tags().AddTag(5, a, false));
    Stamp(Cooks().start, Cooks().end, 5);
    // The range holds two runs: "Bob " without a number and "cooks" with 5. Each gets a new
    // number, and the answer is the number of the last run.
    const std::uint16_t last =
        Tags().AddTag(b, QSGenericRange<int>(Bob().start, Cooks().end), false);
    const std::uint16_t first = NumberAt(Bob().start);
    EXPECT_EQ(NumberAt(Cooks().start), last);
    EXPECT_NE(first, last);
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(first), (Ids{b}));
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(last), (Ids{a, b}));
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(5), (Ids{a}));
    // A number without entry counts as untagged.
    Stamp(Bob().start, Bob().end, 900);
    const std::uint16_t fresh = Tags().AddTag(a, Bob(), false);
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(fresh), (Ids{a}));
}

TEST_F(TagRangesTest, NothingToTagChangesNothing) {
    const QSUUID a = AddProp("gun");
    // Both kinds of empty range are tried, a zero-length one inside the text and a default-made
    // one. Either answers 0 and adds no table entry.
    EXPECT_EQ(Tags().AddTag(a, QSGenericRange<int>(Bob().start, Bob().start), false), 0);
    EXPECT_EQ(Tags().AddTag(a, QSGenericRange<int>(), false), 0);
    EXPECT_EQ(Tags().GetTagNumberCount(), 0);
}

TEST_F(TagRangesTest, RemovingATagFromTheOnlyNumberThatCarriesItErasesTheTag) {
    const QSUUID a = AddProp("gun");
    const QSUUID linker = AddProp("hero");
    Tags().AddLink(linker, a);
    const std::uint16_t n = Tags().AddTag(a, Bob(), false);
    // One removal sets off a chain: the number loses its last tag, so the text goes back to 0 and
    // the entry disappears; no number carries the definition then, so it is erased together with
    // the link to it.
    Tags().RemoveTagFromRange(Bob(), a);
    EXPECT_EQ(NumberAt(Bob().start), 0);
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(n), Ids{});
    EXPECT_EQ(Tags().GetTagNumberCount(), 0);
    EXPECT_EQ(Tags().FindDefinition(a), nullptr);
    EXPECT_TRUE(Tags().FindDefinition(linker)->GetLinks().empty());
}

TEST_F(TagRangesTest, RemovingATagTakesItOffTheNumberEverywhere) {
    const QSUUID a = AddProp("gun");
    const QSUUID b = AddProp("knife");
    ASSERT_TRUE(Tags().AddTag(7, a, false));
    ASSERT_TRUE(Tags().AddTag(7, b, false));
    Stamp(Bob().start, Bob().end, 7);
    // This word lies outside the range given to the removal but shares number 7. Since the entry
    // itself is edited, it loses the tag too, and both words keep 7 because the knife is still on
    // it.
    Stamp(mStarts[4], mStarts[4] + 4, 7);
    Tags().RemoveTagFromRange(Bob(), a);
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(7), (Ids{b}));
    EXPECT_EQ(NumberAt(Bob().start), 7);
    EXPECT_EQ(NumberAt(mStarts[4]), 7);
    EXPECT_EQ(Tags().FindDefinition(a), nullptr);
}

TEST_F(TagRangesTest, TheLowestUnsignedSortOrderDecidesTheLook) {
    const QSUUID props = Tags().CreateCategory("Props", QSFontDesc());
    const QSUUID cast = Tags().CreateCategory("Cast Members", QSFontDesc());
    Tags().EditCategory(props, "Props", QSFontDesc::MakeAddStyle(2), 6);
    Tags().EditCategory(cast, "Cast Members", QSFontDesc::MakeAddStyle(1), 2);
    // A negative order is the highest when read unsigned.
    const QSUUID last = QSUUIDTools::Generate();
    const QSFontDesc none;
    Tags().InsertCategory(QSTagCategory("Last", last, &none, -1));
    const QSUUID gun = Tags().CreateDefinition("gun", props);
    const QSUUID bob = Tags().CreateDefinition("bob", cast);
    const QSUUID end = Tags().CreateDefinition("end", last);
    // The gun goes on first, so the order of adding would pick Props; sort order 2 beats 6 and
    // picks the cast category.
    ASSERT_TRUE(Tags().AddTag(1, gun, false));
    ASSERT_TRUE(Tags().AddTag(1, bob, false));
    EXPECT_EQ(Tags().GetDisplayCategory(1)->GetID(), cast);
    EXPECT_EQ(Tags().GetTagFontDesc(1)->GetValidStyleMask(), 1u);
    // Read unsigned, -1 is 4294967295, which puts "Last" behind Props with its 6.
    ASSERT_TRUE(Tags().AddTag(2, end, false));
    ASSERT_TRUE(Tags().AddTag(2, gun, false));
    EXPECT_EQ(Tags().GetDisplayCategory(2)->GetID(), props);
    // Number 3 has no entry, so there is neither a category nor a look, and both answers are null.
    EXPECT_EQ(Tags().GetDisplayCategory(3), nullptr);
    EXPECT_EQ(Tags().GetTagFontDesc(3), nullptr);
}

TEST_F(TagRangesTest, ACaretFindsTheWholeStretchOfContiguousRunsCarryingATag) {
    const QSUUID a = AddProp("gun");
    const QSUUID b = AddProp("knife");
    for (std::uint16_t n = 1; n <= 3; ++n)
        ASSERT_TRUE(Tags().AddTag(n, a, false));
    ASSERT_TRUE(Tags().AddTag(2, b, false));
    const int s = mStarts[1];
    Stamp(s, s + 2, 1);
    Stamp(s + 2, s + 5, 2);
    Stamp(s + 5, s + 8, 3);
    // The caret sits in the middle run, the one numbered 2. The gun is on all three adjoining runs
    // and so reaches from s to s + 8, while the knife stays within s + 2 to s + 5.
    const std::set<QSTagDefinitionRange> ranges =
        Tags().GetDefinitionRangesInRange(QSGenericRange<int>(s + 3, s + 3));
    // The loop takes any ID other than the gun's for the knife's, so the count has to be right
    // first.
    ASSERT_EQ(ranges.size(), 2u);
    for (const QSTagDefinitionRange& record : ranges) {
        if (record.mDefinitionID == a)
            EXPECT_EQ(record.mRange, QSGenericRange<int>(s, s + 8));
        else
            EXPECT_EQ(record.mRange, QSGenericRange<int>(s + 2, s + 5));
    }
}

TEST_F(TagRangesTest, ApplyingANumberAnswersWhatUndoesIt) {
    Stamp(Bob().start, Bob().end, 9);
    // The answer has the same form as the argument, with the number that was there before, so
    // passing it back restores the text.
    const QSTagApplication before = Tags().ApplyTagNumber({12, Bob()});
    EXPECT_EQ(before.mTagNumber, 9);
    EXPECT_EQ(before.mRange, Bob());
    EXPECT_EQ(NumberAt(Bob().start), 12);
    Tags().ApplyTagNumber(before);
    EXPECT_EQ(NumberAt(Bob().start), 9);
    // Numbers above 32767 survive the text's 16-bit storage.
    Tags().ApplyTagNumber({40000, Bob()});
    // As a signed 16-bit value 40000 is -25536; NumberAt casts it back to unsigned before
    // comparing.
    EXPECT_EQ(NumberAt(Bob().start), 40000);
    EXPECT_EQ(Tags().GetTagNumsInRange(Bob()), (QSTagManager::TagNumberSet{40000}));
}

TEST_F(TagRangesTest, RemovingATagFromASceneTakesItsRange) {
    const QSUUID a = AddProp("gun");
    Tags().AddTag(a, QSGenericRange<int>(mStarts[9], mStarts[9] + 4), false);
    Tags().AddTag(a, Bob(), false);
    // Scene 1 takes in paragraph 9 but not Bob's paragraph, so the same tag survives there.
    Tags().RemoveTagFromScene(1, a);
    EXPECT_EQ(NumberAt(mStarts[9]), 0);
    EXPECT_NE(NumberAt(Bob().start), 0);
    Tags().RemoveTagFromScene(7, a);
    EXPECT_NE(NumberAt(Bob().start), 0);
}

TEST_F(TagRangesTest, TheElementsLookPutBackKeepsTheTags) {
    const QSUUID a = AddProp("gun");
    const std::uint16_t n = Tags().AddTag(a, Bob(), false);
    ASSERT_NE(n, 0);
    // The range covers a tagged and an untagged word: the first must keep its number, and the
    // second must not gain one.
    ASSERT_TRUE(mText->ApplyDefaultFontSpec(QSRangeSpec(mStarts[1], Cooks().end), false));
    EXPECT_EQ(NumberAt(Bob().start), n);
    EXPECT_EQ(NumberAt(Cooks().start), 0);
}

} // namespace
} // namespace qs::test
