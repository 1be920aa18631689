/*
 * Checks the elements a new script starts with and the way heights are written as pages and
 * eighths. MakeDefaultElements fills a list, which the tests read by position and by name.
 * FormatEighths is a plain calculation from two heights, tested with a table of values around its
 * rounding edges.
 */
#include "script/document/QSScriptUtils.h"

#include "script/elements/QSElementList.h"
#include "text/formats/QSFontMappingMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QSScriptUtilsTest, ANewScriptHasTheSixteenBuiltInElementsInOrder) {
    QSElementList list;
    // An element is in the list beforehand to show that the defaults replace the contents: the
    // count is 16 afterwards, not 17.
    list.AppendElement(QSElement());
    QSScriptUtils::MakeDefaultElements(list);

    const std::vector<int> types = {
        QSElement::kGeneral,    QSElement::kSceneHeading,  QSElement::kAction,
        QSElement::kCharacter,  QSElement::kParenthetical, QSElement::kDialogue,
        QSElement::kTransition, QSElement::kShot,          QSElement::kCastList,
        QSElement::kNewAct,     QSElement::kEndOfAct,      QSElement::kOutlineBody,
        QSElement::kOutline1,   QSElement::kOutline2,      QSElement::kOutline3,
        QSElement::kOutline4};
    // The loop indexes types by position, so a different count has to stop the test here.
    ASSERT_EQ(list.GetCount(), 16);
    for (int position = 0; position < list.GetCount(); ++position) {
        const QSElement& element = list.ElementAt(position);
        SCOPED_TRACE(element.GetName());
        EXPECT_EQ(element.GetType(), types[static_cast<size_t>(position)]);
        EXPECT_EQ(element.GetFontSpec().GetName(), QSFontMappingMgr::kScriptFontName);
        EXPECT_EQ(element.GetFontSpec().GetSize(), 12);
        EXPECT_EQ(element.GetPaginateAsType(), element.GetType());
        // The return key names another element, so a name that is missing from the list would lead
        // nowhere.
        EXPECT_NE(list.FindElementByName(element.GetReturnKey()), nullptr)
            << "Return leads to an element of the list";
    }
    // GetAction points into the list itself, at the third element, and not to a copy.
    EXPECT_EQ(list.GetAction(), &list.ElementAt(2));
}

TEST(QSScriptUtilsTest, TheDefaultElementsFollowTheUsualScreenplayLayout) {
    QSElementList list;
    QSScriptUtils::MakeDefaultElements(list);
    struct Case {
        const char* name;
        int left;
        int right;
        int alignment;
        int spaceBefore; // in lines
        bool capitals;
        const char* returnKey;
    } cases[] = {
        {"Scene Heading", 108, 540, QSParagraphSpec::kAlignLeft, 1, true, "Action"},
        {"Action", 108, 540, QSParagraphSpec::kAlignLeft, 1, false, "Action"},
        {"Character", 266, 540, QSParagraphSpec::kAlignLeft, 1, true, "Dialogue"},
        {"Parenthetical", 223, 389, QSParagraphSpec::kAlignLeft, 0, false, "Dialogue"},
        {"Dialogue", 180, 432, QSParagraphSpec::kAlignLeft, 0, false, "Action"},
        {"Transition", 396, 540, QSParagraphSpec::kAlignRight, 1, true, "Scene Heading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSElement* element = list.FindElementByName(c.name);
        ASSERT_NE(element, nullptr);
        // Both indents are positions counted from the same side, not margin widths: Dialogue runs
        // from 180 to 432 and is 252 wide.
        const QSParagraphSpec& paragraph = element->GetParagraphSpec();
        EXPECT_EQ(paragraph.GetLeftIndent(), c.left);
        EXPECT_EQ(paragraph.GetRightIndent(), c.right);
        EXPECT_EQ(paragraph.GetAlignment(), c.alignment);
        EXPECT_EQ(paragraph.GetSpaceBefore(), c.spaceBefore);
        EXPECT_EQ(element->GetFontSpec().HasStyle(QSFontSpec::kAllCaps), c.capitals);
        EXPECT_EQ(element->GetReturnKey(), c.returnKey);
    }
    EXPECT_EQ(list.FindElementByName("Scene Heading")->GetShortcut(), "Ctrl+1");
    EXPECT_EQ(list.FindElementByName("Scene Heading")->GetWinShortcut(), "Ctrl+1");
}

TEST(QSScriptUtilsTest, HeightsReadAsPagesAndEighthsRoundedUp) {
    struct Case {
        int height;
        int pageHeight;
        const char* text;
    };
    // An eighth is the page height divided by 8 in whole numbers, and a started eighth counts in
    // full. For 648 it is 81, so 81 gives "1/8", 82 gives "2/8", and 972 is 12 eighths, "1 4/8",
    // with the fraction left unreduced. For 650 it is also 81, so a height of 650 takes nine
    // eighths and reads "1 1/8". For a page of 4 the division gives 0, which is raised to 1, and 5
    // reads "5/8".
    const Case cases[] =
        {
            {648, 648, "1"},     {972, 648, "1 4/8"}, {12, 648, "1/8"}, {0, 648, "0"},
            {650, 650, "1 1/8"}, {81, 648, "1/8"},    {82, 648, "2/8"}, {1296, 648, "2"},
            {5, 4, "5/8"}, // an eighth of under a point counts as one point
        };
    for (const Case& c : cases)
        EXPECT_EQ(QSScriptUtils::FormatEighths(c.height, c.pageHeight), c.text)
            << c.height << " of " << c.pageHeight;
}
