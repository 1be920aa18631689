// The tag manager's tables: names, counters, the tag-number walk, deletions and merges, and
// what loading leaves.
#include "script/tags/QSTagManager.h"

#include "script/tags/QSDefaultTagCategories.h"
#include "script/tags/TagTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace qs::test {
namespace {

using Codes = std::vector<std::int32_t>;

QSUUID Id(const char* text) {
    return QSUUIDTools::FromString(text);
}

TEST(QSTagManager, CategoryNamesAreTrimmedAndUniqueIgnoringCase) {
    QSTagManager manager(nullptr);
    const QSFontDesc look;
    const QSUUID props = QSUUIDTools::Generate();
    // White space around the name is cut off, and a sort order of 0 asks for the next one, which
    // is 1 in an empty table.
    ASSERT_TRUE(manager.AddCategory(" Props\t", props, look, 0));
    EXPECT_EQ(manager.FindCategory(props)->GetName(), "Props");
    EXPECT_EQ(manager.FindCategory(props)->GetSortOrder(), 1);
    // Names are compared after trimming and without regard to case, so "  PROPS " clashes with
    // "Props". A name of white space alone is empty once trimmed and is refused like "".
    struct Case {
        const char* name;
        bool added;
    } cases[] = {
        {"props", false}, {"  PROPS ", false}, {"\r", false}, {"", false}, {"Props2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager.AddCategory(c.name, QSUUIDTools::Generate(), look, 0), c.added);
    }
    // A known ID edits the category and keeps its sort order.
    ASSERT_TRUE(manager.AddCategory("Things", props, QSFontDesc::MakeAddStyle(1), 9));
    EXPECT_EQ(manager.FindCategory(props)->GetName(), "Things");
    EXPECT_EQ(manager.FindCategory(props)->GetSortOrder(), 1);
    // The edit replaces the look, while the 9 passed as sort order was dropped.
    EXPECT_EQ(manager.FindCategory(props)->GetFontDesc()->GetValidStyleMask(), 1u);
}

TEST(QSTagManager, CategoryCopiesTakeTheFirstFreeSuffix) {
    QSTagManager manager(nullptr);
    const QSFontDesc look;
    const QSUUID mine = QSUUIDTools::Generate();
    ASSERT_TRUE(manager.AddCategory("Props", mine, look, 0));
    // Differs from the existing name in case alone, which is still a clash. The copy keeps its own
    // spelling and gets the suffix: "props_1".
    const QSTagCategory first("props", QSUUIDTools::Generate(), nullptr, 0);
    ASSERT_TRUE(manager.AddCategoryCopy(first));
    EXPECT_EQ(manager.FindCategory(first.GetID())->GetName(), "props_1");
    // Read without a look, it is given an empty one.
    ASSERT_NE(manager.FindCategory(first.GetID())->GetFontDesc(), nullptr);
    // "Props" is taken, and "Props_1" clashes with "props_1" when case is ignored, so the first
    // free suffix is 2.
    const QSTagCategory second("Props", QSUUIDTools::Generate(), &look, 0);
    ASSERT_TRUE(manager.AddCategoryCopy(second));
    EXPECT_EQ(manager.FindCategory(second.GetID())->GetName(), "Props_2");
    // The copy of a known category updates it under its own name.
    ASSERT_TRUE(manager.AddCategoryCopy(QSTagCategory("Props", mine, &look, 0)));
    EXPECT_EQ(manager.FindCategory(mine)->GetName(), "Props");
    // The user's own category and the two renamed copies make three; the update of a known ID
    // added none.
    EXPECT_EQ(manager.GetCategoryCount(), 3);
}

TEST(QSTagManager, DefinitionNumbersCountOnAndNamesAreUniquePerCategory) {
    QSTagManager manager(nullptr);
    const QSUUID props = QSUUIDTools::Generate();
    const QSUUID wardrobe = QSUUIDTools::Generate();
    const QSUUID first = QSUUIDTools::Generate();
    // Number 0 asks for the next number, here 1.
    ASSERT_TRUE(manager.AddDefinition("gun", first, props, 0));
    EXPECT_EQ(manager.FindDefinition(first)->GetNumber(), 1);
    const QSUUID seventh = QSUUIDTools::Generate();
    // An explicit number above the counter pulls the counter along: after 7 the next definition
    // gets 8, and 2 to 6 stay unused.
    ASSERT_TRUE(manager.AddDefinition("knife", seventh, props, 7));
    const QSUUID eighth = manager.CreateDefinition("coat", props);
    EXPECT_EQ(manager.FindDefinition(eighth)->GetNumber(), 8);
    EXPECT_FALSE(manager.AddDefinition(" GUN ", QSUUIDTools::Generate(), props, 0));
    // The same name is free in another category, as names have to be unique within one category
    // and not across the table.
    EXPECT_TRUE(manager.AddDefinition("gun", QSUUIDTools::Generate(), wardrobe, 0));
    // A definition needs an ID of its own and a category ID; a nil ID for either is refused.
    EXPECT_FALSE(manager.AddDefinition("x", QSUUIDTools::Nil(), props, 0));
    EXPECT_FALSE(manager.AddDefinition("x", QSUUIDTools::Generate(), QSUUIDTools::Nil(), 0));
    // The same ID again: true only when it is this definition.
    EXPECT_TRUE(manager.AddDefinition("gun", first, props, 0));
    // Number 0 fits whatever number is stored, so the call above passes, as does the true number
    // 1. In the next two calls, 2 contradicts the stored number and "rifle" the stored name.
    EXPECT_TRUE(manager.AddDefinition("gun", first, props, 1));
    EXPECT_FALSE(manager.AddDefinition("gun", first, props, 2));
    EXPECT_FALSE(manager.AddDefinition("rifle", first, props, 0));
    // Its own name is no clash.
    EXPECT_TRUE(manager.EditDefinition("Gun", first, props, {}));
    // "knife" belongs to another definition of the same category. The refused edit leaves the name
    // "Gun" as it was.
    EXPECT_FALSE(manager.EditDefinition("knife", first, props, {}));
    EXPECT_EQ(manager.FindDefinition(first)->GetName(), "Gun");
}

TEST(QSTagManager, AddTagWalksTheLinksDepthFirstBeforeTheDefinition) {
    QSTagManager manager(nullptr);
    const QSUUID props = QSUUIDTools::Generate();
    const QSUUID a = Id("a0000000-0000-4000-8000-000000000000");
    const QSUUID b = Id("b0000000-0000-4000-8000-000000000000");
    const QSUUID c = Id("c0000000-0000-4000-8000-000000000000");
    for (const auto& [name, id] : {std::pair{"a", a}, {"b", b}, {"c", c}})
        ASSERT_TRUE(manager.AddDefinition(name, id, props, 0));
    // The links form a circle between a and b, with c hanging off b. Starting at a, the walk takes
    // b, skips the way back to a, takes c and puts a itself last, which gives b, c, a. Without a
    // memory of where it has been, the walk would go round for ever.
    manager.AddLink(a, b);
    manager.AddLink(b, a);
    manager.AddLink(b, c);
    // A link to nothing is neither followed nor added.
    manager.AddLink(c, QSUUIDTools::Generate());
    ASSERT_TRUE(manager.AddTag(0, a, true));
    EXPECT_EQ(manager.GetDefinitionIDsForTagNumber(1), (std::list<QSUUID>{b, c, a}));
    // An unknown definition has to be refused without leaving an empty tag number behind, so the
    // count stays at 1.
    EXPECT_FALSE(manager.AddTag(0, QSUUIDTools::Generate(), true));
    EXPECT_EQ(manager.GetTagNumberCount(), 1);
}

// These tests have a script behind the manager, so tag numbers on the text and reported changes
// can be checked along with the tables.
class TagManagerScriptTest : public TagScriptTest {};

TEST_F(TagManagerScriptTest, AddingOneDefinitionTwiceReportsOneAppend) {
    const QSUUID a = AddProp("gun");
    Codes codes;
    {
        // Codes are gathered while this scope lives. The definition was made before it, so its own
        // changes are not in the list.
        const auto scope = LogChanges(codes);
        ASSERT_TRUE(Tags().AddTag(5, a, false));
        ASSERT_TRUE(Tags().AddTag(5, a, false));
    }
    // Both codes come from the first call, which makes number 5 and appends the definition to it.
    // The second call finds the definition there, succeeds and reports nothing.
    EXPECT_EQ(codes,
              (Codes{QSTagChangeCodes::kTagNumberInserted, QSTagChangeCodes::kDefinitionAppended}));
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(5), (std::list<QSUUID>{a}));
}

TEST_F(TagManagerScriptTest, RemovingTheLastDefinitionOfANumberUntagsItsText) {
    const QSUUID a = AddProp("gun");
    ASSERT_TRUE(Tags().AddTag(3, a, false));
    Stamp(mStarts[1], mStarts[1] + 3, 3);
    EXPECT_TRUE(Tags().RemoveDefinitionFromTagNumbers(a, true).empty());
    // The gun was the one definition under number 3, so the entry goes with it, and the text that
    // carried 3 falls back to 0, which means untagged.
    EXPECT_EQ(Tags().GetTagNumberCount(), 0);
    EXPECT_EQ(NumberAt(mStarts[1]), 0);
}

TEST_F(TagManagerScriptTest, DeletingACategoryClearsItsSharedNumberOnce) {
    const QSUUID gun = AddProp("gun");
    const QSUUID knife = AddProp("knife");
    const QSUUID other = Tags().CreateCategory("Other", QSFontDesc());
    const QSUUID hat = Tags().CreateDefinition("hat", other);
    Tags().AddLink(hat, gun);
    // Two definitions of the same category share number 4. Deleting the category removes both, yet
    // the text must be cleared, and the change reported, a single time.
    ASSERT_TRUE(Tags().AddTag(4, gun, false));
    ASSERT_TRUE(Tags().AddTag(4, knife, false));
    Stamp(mStarts[1], mStarts[1] + 3, 4);
    Codes codes;
    {
        const auto scope = LogChanges(codes);
        Tags().DeleteCategory(PropsID());
    }
    EXPECT_EQ(std::count(codes.begin(), codes.end(), QSTagChangeCodes::kTextTagNumberChanged), 1);
    EXPECT_EQ(NumberAt(mStarts[1]), 0);
    // The hat belongs to the other category and survives, but its link to the deleted gun has to
    // go, or it would lead to nothing.
    EXPECT_EQ(Tags().GetDefinitionCount(), 1);
    EXPECT_TRUE(Tags().FindDefinition(hat)->GetLinks().empty());
    EXPECT_EQ(Tags().FindCategory(PropsID()), nullptr);
}

TEST_F(TagManagerScriptTest, MergingMovesNumbersAndLinksAndNeverDeletesItself) {
    const QSUUID gun = AddProp("gun");
    const QSUUID pistol = AddProp("pistol");
    const QSUUID hero = AddProp("hero");
    // Links in both directions make the merge redirect what points at the gun and also hand over
    // what the gun points at.
    Tags().AddLink(hero, gun);
    Tags().AddLink(gun, hero);
    ASSERT_TRUE(Tags().AddTag(2, gun, false));
    Stamp(mStarts[1], mStarts[1] + 3, 2);

    // Merging a definition into itself succeeds and changes nothing. Treated like any other merge,
    // it would delete the definition that is meant to survive.
    EXPECT_TRUE(Tags().MergeDefinitions(gun, gun));
    EXPECT_NE(Tags().FindDefinition(gun), nullptr);
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(2), (std::list<QSUUID>{gun}));

    EXPECT_TRUE(Tags().MergeDefinitions(gun, pistol));
    EXPECT_EQ(Tags().FindDefinition(gun), nullptr);
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(2), (std::list<QSUUID>{pistol}));
    // The text holds the number and not the definition, so it keeps 2 while the entry behind 2
    // changes from gun to pistol.
    EXPECT_EQ(NumberAt(mStarts[1]), 2);
    EXPECT_EQ(Tags().FindDefinition(hero)->GetLinks(), (QSTagDefinition::Links{pistol}));
    EXPECT_EQ(Tags().FindDefinition(pistol)->GetLinks(), (QSTagDefinition::Links{hero}));
}

TEST_F(TagManagerScriptTest, TheCastCategoryIsMadeOnceUnderANewID) {
    // With false the call merely looks and gives null when there is no such category; with true it
    // makes the missing one.
    EXPECT_EQ(Tags().GetCastMembersCategory(false), nullptr);
    const QSTagCategory* cast = Tags().GetCastMembersCategory(true);
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast->GetName(), "Cast Members");
    EXPECT_NE(cast->GetID(), QSDefaultTagCategories::Get()[1].GetID());
    EXPECT_EQ(cast->GetFontDesc()->GetTextColor(), QSColor(0x0000, 0x3600, 0xB700));
    EXPECT_EQ(cast->GetFontDesc()->GetValidStyleMask(), QSFontSpec::kBold);
    // A second request gives back the same object, so the number of categories stays at 1.
    EXPECT_EQ(Tags().GetCastMembersCategory(true), cast);
    EXPECT_EQ(Tags().GetCategoryCount(), 1);
}

TEST_F(TagManagerScriptTest, LoadingGivesAnEmptyScriptTheDefaultsAndRaisesTheCounter) {
    // A file whose text carries numbers the table lacks.
    Stamp(mStarts[1], mStarts[1] + 3, 40);
    Tags().FinishLoading();
    ASSERT_EQ(Tags().GetCategoryCount(), 29);
    // The categories do not come out in sort order, so the values are gathered and sorted before
    // they are compared with 1 to 29.
    std::vector<std::int32_t> orders;
    for (const auto& [id, category] : Tags().GetCategories())
        orders.push_back(category.GetSortOrder());
    std::sort(orders.begin(), orders.end());
    for (int n = 0; n < 29; ++n)
        EXPECT_EQ(orders[static_cast<std::size_t>(n)], n + 1);
    // A default's sort order is its place in the list plus one: the entry at index 5 gets 6.
    EXPECT_EQ(Tags().FindCategory(QSDefaultTagCategories::Get()[5].GetID())->GetSortOrder(), 6);
    // The highest number in the text is 40 although the table has no entry for it. Loading moves
    // the counter beyond it, so new tags cannot take over a number already in use.
    EXPECT_EQ(Tags().TakeNewTagNumber(), 41);
}

TEST_F(TagManagerScriptTest, PastTheCounterOnlyNumbersUnusedEverywhereAreTaken) {
    const QSUUID a = AddProp("gun");
    // 65535 is the largest number that fits 16 bits, so the counter has nowhere left to go and new
    // numbers come from a search for the lowest unused one.
    ASSERT_TRUE(Tags().AddTag(65535, a, false));
    ASSERT_TRUE(Tags().AddTag(1, a, false));
    Stamp(mStarts[1], mStarts[1] + 3, 2);
    // 1 has an entry, 2 is in the text: 3 is the lowest free number.
    EXPECT_EQ(Tags().TakeNewTagNumber(), 3);

    // Fills the table from 3 to 65534; with 1, 65535 and the 2 added after the loop, no number is
    // left.
    for (std::uint32_t n = 3; n < 65535; ++n)
        Tags().AddTagNumber(static_cast<std::uint16_t>(n));
    Tags().AddTagNumber(2);
    const int entries = Tags().GetTagNumberCount();
    // With no number left the answer is 0, and both ways of adding a tag fail without touching the
    // table or the text.
    EXPECT_EQ(Tags().TakeNewTagNumber(), 0);
    EXPECT_FALSE(Tags().AddTag(0, a, false));
    EXPECT_EQ(Tags().AddTag(a, QSGenericRange<int>(mStarts[2], mStarts[2] + 3), false), 0);
    EXPECT_EQ(Tags().GetTagNumberCount(), entries);
    EXPECT_EQ(NumberAt(mStarts[2]), 0);
}

TEST_F(TagManagerScriptTest, RemoveAllEmptiesEverythingAndUntagsTheText) {
    const QSUUID a = AddProp("gun");
    ASSERT_TRUE(Tags().AddTag(3, a, false));
    Stamp(mStarts[1], mStarts[1] + 3, 3);
    Tags().RemoveAll();
    // Counts cannot be negative, so a sum of 0 means that each of the three tables is empty.
    EXPECT_EQ(Tags().GetCategoryCount() + Tags().GetDefinitionCount() + Tags().GetTagNumberCount(),
              0);
    EXPECT_EQ(NumberAt(mStarts[1]), 0);
}

} // namespace
} // namespace qs::test
