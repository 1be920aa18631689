/*
 * Checks the default layout, goal texts and borders of beat cards. Loose items, which have specs
 * but no list item, cover the control specs and the static formatters. Cards on the fixture's
 * board cover layout and borders, since those depend on the attributes and colour of the list item
 * behind the card. A layout check sets the attributes, invalidates the layout and then reads the
 * rectangles back from the specs. Drawing is compared as text: a recording back end logs a line
 * per call, so the order of the calls counts too.
 */
#include "board/items/QSBeatItem.h"

#include "board/items/QSStructurePointItem.h"
#include "support/board/CardBoard.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace QSListItemKeys;

using qs::test::CardBoardTest;

namespace {

using Rect = QSGenericRect<int>;

// The formatters accept weak pointers, so the caller has to keep the result in a variable for as
// long as a formatter should find the value.
std::shared_ptr<QSAttributeValue<double>> Number(double value) {
    auto number = std::make_shared<QSAttributeValue<double>>();
    number->SetValue(value);
    return number;
}

} // namespace

TEST(QSBeatItem, ANewCardHasSixSpecsLaidOutWithoutGoals) {
    QSBeatItem card;
    EXPECT_EQ(card.GetItemType(), 2);
    // The rectangles are those of a card 240 wide and 100 high. The content starts at (13, 34) and
    // keeps 10 units clear on the right and below: 240 - 13 - 10 = 217 and 100 - 34 - 10 = 56.
    // Both goal texts have no width yet and stand on the right margin at x = 230.
    struct Case {
        const char* key;
        int type;
        uint64_t id;
        bool firstFocus, truncate;
        const char* placeholder;
        int alignment;
        Rect rect;
    } cases[] = {
        {"Title", 1, 0, true, true, "Beat Title", 0, {10, 10, 218, 18}},
        {"PageGoal", 0, 1, false, false, "", 2, {230, 9, 0, 16}},
        {"Content", 2, 2, false, false, "Body", 0, {13, 34, 217, 56}},
        {"Color", -1, 3, false, false, "", 0, {0, 0, 0, 0}},
        {"GoalLength", 0, 4, false, false, "", 2, {230, 9, 0, 16}},
        {"IsSelected", -1, 5, false, false, "", 0, {0, 0, 0, 0}},
    };
    const QSItem::ControlSpecs& specs = card.GetControlSpecs();
    EXPECT_EQ(specs.size(), 6u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QSAttributeControlSpec* spec = card.FindControlSpec(c.key);
        // Ends the test on a missing key, because the checks below dereference the pointer.
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->mControlType, c.type);
        EXPECT_EQ(spec->mEditControlID, c.id);
        EXPECT_EQ(spec->mWantsFirstFocus, c.firstFocus);
        EXPECT_EQ(spec->mTruncateWhenIdle, c.truncate);
        EXPECT_EQ(std::string(spec->mPlaceholder.CStr()), c.placeholder);
        EXPECT_EQ(spec->mAlignment, c.alignment);
        EXPECT_EQ(spec->mRect, c.rect);
    }
    const QSAttributeControlSpec* title = card.FindControlSpec("Title");
    EXPECT_EQ(title->mFont.GetName(), "DefaultGuiFont");
    EXPECT_EQ(title->mFont.GetSize(), -1);
    EXPECT_TRUE(title->mFont.HasStyle(QSFontSpec::kBold));
    EXPECT_TRUE(card.FindControlSpec("PageGoal")->mFont.HasStyle(QSFontSpec::kItalic));
    EXPECT_EQ(card.FindControlSpec("PageGoal")->mFont.GetSize(), 8);
    EXPECT_EQ(card.FindControlSpec("Content")->mFont.GetName(), "Arial");
    EXPECT_EQ(card.FindControlSpec("Missing"), nullptr);
}

TEST(QSBeatItem, GoalTextsShowTheRangeFromTheGoalPage) {
    // The value counts pages from zero and the text from one: goal 2.5 with length 1.0 reads as 3
    // 1/2 to 4 1/2. A length of 0 still shows an eighth of a page, and 0.3 appears as a quarter.
    // The goals 9999 and -1 leave both the label and the range empty.
    struct Case {
        double goal, length;
        const char* label;
        const char* range;
    } cases[] = {
        {2.5, 1.0, "Goal: ", "3\u00BD - 4\u00BD"},
        {2.5, 0.0, "Goal: ", "3\u00BD - 3\u215D"},
        {0.0, 0.3, "Goal: ", "1 - 1\u00BC"},
        {9999.0, 1.0, "", ""},
        {-1.0, 1.0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        auto goal = Number(c.goal);
        auto length = Number(c.length);
        EXPECT_EQ(QSBeatItem::FormatGoalLabel(goal), c.label);
        EXPECT_EQ(QSBeatItem::FormatGoalRange(goal, length), c.range);
    }
    auto goal = Number(2.5);
    // The temporary from Number dies at the end of this statement, so the weak pointer has expired
    // before it is passed on. An expired value on either side empties the whole range.
    std::weak_ptr<QSValueBase> gone = Number(1.0);
    EXPECT_EQ(QSBeatItem::FormatGoalRange(goal, gone), "");
    EXPECT_EQ(QSBeatItem::FormatGoalRange(gone, goal), "");
}

TEST(QSStructurePointItem, CarriesItsOwnPlaceholderAndWiderBorder) {
    QSStructurePointItem point;
    EXPECT_EQ(point.GetItemType(), 5);
    EXPECT_EQ(std::string(point.FindControlSpec("Title")->mPlaceholder.CStr()),
              "Structure Point Title");
    // Both widths are 2 more than those of a plain beat card, which gives 3 and 1 while neither
    // selected nor highlighted.
    EXPECT_EQ(point.GetMaxBorderWidth(), 5);
    EXPECT_EQ(point.GetBorderWidth(), 3);
}

class BeatItemTest : public CardBoardTest {};

TEST_F(BeatItemTest, ACardWithoutAGoalKeepsTwoUnitsForEachGoalText) {
    const std::shared_ptr<QSBeatItem> card = Card("a", {0, 0, 300, 120});
    card->InvalidateLayout();
    const QSItem::ControlSpecs& specs = card->GetControlSpecs();
    // The texts are placed leftwards from the margin at 290: the range from 288 to 290, the label
    // from 286 to 288. The title gets what remains, 300 - 10 - 2 - 2 - 12 = 274.
    EXPECT_EQ(specs.at("Title").mRect, Rect(10, 10, 274, 18));
    EXPECT_EQ(specs.at("PageGoal").mRect, Rect(286, 9, 2, 16));
    EXPECT_EQ(specs.at("GoalLength").mRect, Rect(288, 9, 2, 16));
    EXPECT_EQ(specs.at("Content").mRect, Rect(13, 34, 277, 76));
}

TEST_F(BeatItemTest, GoalTextsStandRightAlignedBesideEachOther) {
    const std::shared_ptr<QSBeatItem> card = Card("a", {0, 0, 300, 120});
    card->mListItem->GetAttributeValue(kPageGoal)->SetValue(2.5);
    card->mListItem->GetAttributeValue(kGoalLength)->SetValue(1.0);
    card->InvalidateLayout();
    const QSItem::ControlSpecs& specs = card->GetControlSpecs();
    const Rect label = specs.at("PageGoal").mRect;
    const Rect range = specs.at("GoalLength").mRect;
    // The formatter is handed just the goal length, yet its text begins with the goal page, so it
    // has to get the page by itself.
    EXPECT_EQ(specs.at("GoalLength").mFormatter(card->mListItem->GetSharedValue(kGoalLength)),
              "3\u00BD - 4\u00BD");
    // These checks tie the rectangles to one another, so they hold for whatever widths the texts
    // measure. Of the 12 units taken off the title, 10 are the right margin and 2 the gap before
    // the label.
    EXPECT_EQ(label.GetRight(), range.x);
    EXPECT_EQ(range.GetRight(), 290);
    EXPECT_GE(label.width, 2);
    EXPECT_GE(range.width, 2);
    EXPECT_EQ(specs.at("Title").mRect, Rect(10, 10, 300 - 10 - label.width - range.width - 12, 18));
}

TEST_F(BeatItemTest, BordersWidenAndTakeTheDelegatesColourFirst) {
    const std::shared_ptr<QSBeatItem> card = Card("a", {0, 0, 240, 100});
    card->mListItem->SetColor(QSColor(65535, 0, 32768));
    auto delegate = std::make_shared<QSDisplayDataDelegate>();
    card->SetDelegate(delegate);
    EXPECT_EQ(card->GetMaxBorderWidth(), 3);
    EXPECT_EQ(card->GetBorderWidth(), 1);
    // The border is a darker shade of the card's colour, about 0.753 of each channel: 65535 gives
    // 49344 and 32768 gives 24672.
    EXPECT_EQ(card->GetBorderColor(), QSColor(49344, 0, 24672));

    delegate->IsItemHighlighted = [](const QSDisplayData&) { return true; };
    EXPECT_EQ(card->GetBorderWidth(), 3);
    // Switched off again so that the selection alone accounts for the width of 3 below.
    delegate->IsItemHighlighted = nullptr;
    card->SetSelected(true);
    EXPECT_EQ(card->GetBorderWidth(), 3);
    EXPECT_EQ(card->GetBorderColor(), QSColor(22616, 32886, 63479));
    delegate->GetItemBorderColor = [](const QSDisplayData&) { return QSColor(1, 2, 3); };
    EXPECT_EQ(card->GetBorderColor(), QSColor(1, 2, 3));

    std::vector<std::string> log;
    QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
    // The inner frame comes first, in the card's own colour and inset by 3 units: 240 - 6 = 234
    // and 100 - 6 = 94. The outer frame follows in the border colour, with the border width as its
    // pen.
    card->DrawBorder(graphics, {0, 0, 240, 100});
    const std::vector<std::string> expected = {
        "rect " + ToText(Rect(3, 3, 234, 94)) + " pen 5x5 " + ToText(QSColor(65535, 0, 32768)) +
            " style 0 hollow",
        "rect " + ToText(Rect(0, 0, 240, 100)) + " pen 3x3 " + ToText(QSColor(1, 2, 3)) +
            " style 0 hollow",
    };
    EXPECT_EQ(log, expected);

    QSBeatItem loose;
    // The graphics object still writes to this log, so it is emptied to leave just the calls of
    // the loose item.
    log.clear();
    loose.DrawBorder(graphics, {0, 0, 240, 100});
    EXPECT_TRUE(log.empty());
}
