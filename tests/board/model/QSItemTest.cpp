#include "board/model/QSItem.h"

#include "core/prefs/QSThemes.h"
#include "support/board/BoardFixture.h"
#include "support/core/EventRecorder.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qs::test::BoardTest;

namespace {

using Rect = QSGenericRect<int>;

// A card with two text controls between a label and a colour watcher, for the control cycle.
class ControlledCard : public QSItem {
public:
    ControlledCard() {
        AddControl("Label", 0, QSAttributeControlSpec::kLabel, {0, 0, 50, 10});
        AddControl("Title", 1, QSAttributeControlSpec::kTextField, {0, 20, 100, 20});
        AddControl("Body", 2, QSAttributeControlSpec::kRichText, {0, 50, 100, 40});
        AddControl("Color", 3, QSAttributeControlSpec::kNoControl, {0, 0, 0, 0});
    }

private:
    void AddControl(const std::string& name, uint64_t id, int type, const Rect& rect) {
        QSAttributeControlSpec& spec = mControlSpecs[name];
        spec.mEditControlID = id;
        spec.mControlType = type;
        spec.mRect = rect;
    }
};

class ItemTest : public BoardTest {
protected:
    // A card of a board showing the script's list of the kind.
    std::shared_ptr<QSItem> CardOn(QSListItemType listKind, const Rect& start) {
        std::shared_ptr<RecordingBoardDelegate> delegate;
        mBoards.push_back(MakeBoard(delegate, listKind));
        const QSUUID id = AddCard(*mBoards.back(), "card " + std::to_string(mBoards.size()));
        std::shared_ptr<QSItem> item = mBoards.back()->FindItem(id);
        item->SetRect(start);
        return item;
    }

    std::vector<std::shared_ptr<qs::test::TestBoard>> mBoards;
};

TEST_F(ItemTest, ANewItemIsShownAtTheDefaultCardSizeWithNoOtherState) {
    const QSItem item;
    EXPECT_EQ(item.GetRect(), Rect(0, 0, 240, 100));
    EXPECT_EQ(item.GetBounds(), Rect(0, 0, 0, 0));
    EXPECT_EQ(item.GetID(), QSUUIDTools::Nil());
    EXPECT_EQ(item.GetFlags(), 0u + QSDisplayData::kShown);
    EXPECT_EQ(item.GetEditSelection(), QSGenericRange<int>());
    EXPECT_EQ(item.GetSavedSelection(), QSGenericRange<int>());
    EXPECT_EQ(QSItem::GetTextHeight(3), 58);
}

TEST_F(ItemTest, TheFrameFollowsTheRuleOfTheBoardsListKind) {
    struct Case {
        const char* name;
        QSListItemType listKind;
        Rect start;
        Rect asked;
        Rect frame;
        Rect bounds;
    };
    const Case cases[] = {
        {"constrained: too small",
         0,
         {0, 0, 240, 100},
         {0, 0, 100, 20},
         {0, 0, 180, 40},
         {0, 0, 180, 40}},
        {"constrained: left of the origin",
         0,
         {0, 0, 240, 100},
         {-20, 0, 300, 50},
         {0, 0, 300, 50},
         {0, 0, 300, 50}},
        {"constrained: left edge dragged right",
         0,
         {100, 0, 180, 100},
         {130, 0, 150, 100},
         {100, 0, 180, 100},
         {100, 0, 180, 100}},
        {"constrained: left edge dragged far left",
         0,
         {2000, 0, 180, 100},
         {800, 0, 1380, 100},
         {1180, 0, 1000, 100},
         {1180, 0, 1000, 100}},
        {"constrained: top edge dragged down",
         0,
         {0, 100, 240, 100},
         {0, 180, 240, 20},
         {0, 164, 240, 40},
         {0, 164, 240, 40}},
        // The far edge cannot stay where it was asked to be without the card leaving the
        // board: it stops at the origin.
        {"constrained: moved past the left edge",
         0,
         {50, 0, 240, 100},
         {-150, 0, 240, 100},
         {0, 0, 240, 100},
         {0, 0, 240, 100}},
        {"constrained: narrow near the left edge",
         0,
         {0, 0, 240, 100},
         {40, 80, 2, 100},
         {0, 80, 180, 100},
         {0, 80, 180, 100}},
        {"constrained: short near the top edge",
         0,
         {0, 100, 240, 100},
         {0, 10, 240, 20},
         {0, 0, 240, 40},
         {0, 0, 240, 40}},
        {"constrained: a huge rectangle",
         0,
         {0, 0, 240, 100},
         {2147483600, 0, 2147483647, 100},
         {2147482647, 0, 1000, 100},
         {2147482647, 0, 1000, 100}},
        {"default-sized: all zero",
         1,
         {10, 10, 240, 100},
         {0, 0, 0, 0},
         {0, 0, 240, 100},
         {0, 0, 240, 100}},
        {"default-sized: kept",
         1,
         {0, 0, 240, 100},
         {5, 5, 10, 10},
         {5, 5, 10, 10},
         {5, 5, 10, 10}},
        {"square bounds",
         2,
         {0, 0, 240, 100},
         {10, 20, 30, 70},
         {10, 20, 30, 70},
         {10, 20, 30, 30}},
        {"no rule", 5, {0, 0, 240, 100}, {-5, -5, 1, 1}, {-5, -5, 1, 1}, {-5, -5, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSItem> item = CardOn(c.listKind, c.start);
        item->SetRect(c.asked);
        EXPECT_EQ(item->GetRect(), c.frame);
        EXPECT_EQ(item->GetBounds(), c.bounds);
    }
}

TEST_F(ItemTest, WithoutItsBoardAnItemKeepsTheRectangleAndItsBounds) {
    std::shared_ptr<QSItem> item = CardOn(0, {0, 0, 240, 100});
    const Rect bounds = item->GetBounds();
    mScript.RemoveBoard(mBoards.back()->GetSubscriberID());
    mBoards.clear();
    ASSERT_EQ(item->GetDisplayBoard(), nullptr);
    item->SetRect({-20, 0, 10, 10});
    EXPECT_EQ(item->GetRect(), Rect(-20, 0, 10, 10));
    EXPECT_EQ(item->GetBounds(), bounds);
}

TEST_F(ItemTest, HitCodesNameTheEdgesUnlessTheCardMovesWithOthers) {
    const std::shared_ptr<QSItem> card = CardOn(1, {0, 0, 200, 100});
    struct Case {
        const char* name;
        QSGenericPoint<int> point;
        int edges;
        int code;
    };
    const Case cases[] = {
        {"top left corner", {5, 5}, 20, 20},
        {"bottom right corner", {195, 95}, 40, 40},
        {"middle", {100, 50}, 0, 2},
        {"outside", {200, 50}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(card->HitTestEdges(c.point), c.edges);
        EXPECT_EQ(card->GetHitCode(c.point), c.code);
    }

    // Two cards selected on one board: the edges are skipped, the card may take its size.
    std::shared_ptr<RecordingBoardDelegate> delegate;
    const std::shared_ptr<qs::test::TestBoard> board = MakeBoard(delegate, 1);
    const std::shared_ptr<QSItem> a = board->FindItem(AddCard(*board, "a"));
    const std::shared_ptr<QSItem> b = board->FindItem(AddCard(*board, "b"));
    a->SetRect({0, 0, 200, 100});
    board->SelectItemByID(a->GetID());
    board->SelectItem(mScript.FindListItem(b->GetID()));
    ASSERT_EQ(board->GetSelectedItemCount(), 2u);
    EXPECT_EQ(a->GetHitCode({5, 5}), 3);
}

TEST_F(ItemTest, APointInTheEditedTextControlIsTheControls) {
    ControlledCard card;
    card.SetRect({0, 0, 200, 100});
    EXPECT_EQ(card.GetHitCode({20, 30}), 2);
    card.SetEditState(1);
    EXPECT_EQ(card.GetHitCode({20, 30}), 64 | 0);
    EXPECT_EQ(card.GetHitCode({20, 60}), 64);
    EXPECT_EQ(card.GetHitCode({20, 5}), 16);
    EXPECT_EQ(card.GetHitCode({150, 45}), 2);
}

TEST_F(ItemTest, ControlsCycleThroughTheTextControlsOnly) {
    ControlledCard card;
    card.SetEditState(1);
    card.ActivateNextControl();
    EXPECT_EQ(card.GetEditState(), 2);
    // Past the colour watcher and the label, round to the title.
    card.ActivateNextControl();
    EXPECT_EQ(card.GetEditState(), 1);
    card.ActivatePreviousControl();
    EXPECT_EQ(card.GetEditState(), 2);

    QSItem plain;
    plain.ActivateNextControl();
    EXPECT_FALSE(plain.IsEditing());
}

TEST_F(ItemTest, EditingTheBodyIsReportedOncePerActivation) {
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker{events};
    ControlledCard card;
    card.SetEditState(2);
    card.SetEditState(2);
    EXPECT_EQ(events, std::vector<std::string>{"EditBeatBody"});
    card.SetEditState(QSItem::kNotEditing);
    EXPECT_EQ(card.GetLastEditState(), 2);
    card.SetEditState(2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ItemTest, TheSavedSelectionOutlivesEmptySelectionsUntilEditingStartsAgain) {
    ControlledCard card;
    card.SetEditState(1);
    card.SetEditSelection({3, 7});
    card.SetEditSelection({0, 0});
    card.SetEditSelection(QSGenericRange<int>());
    EXPECT_EQ(card.GetEditSelection(), QSGenericRange<int>());
    EXPECT_EQ(card.GetSavedSelection(), QSGenericRange<int>(3, 7));
    card.SetEditState(QSItem::kNotEditing);
    EXPECT_EQ(card.GetSavedSelection(), QSGenericRange<int>(3, 7));
    card.SetEditState(2);
    EXPECT_EQ(card.GetSavedSelection(), QSGenericRange<int>());
    card.SetEditSelection({1, 2});
    card.ResetLastEditState();
    EXPECT_EQ(card.GetSavedSelection(), QSGenericRange<int>());
    EXPECT_EQ(card.GetLastEditState(), QSItem::kNotEditing);
}

TEST_F(ItemTest, WhiteCardsTakeTheThemesBeatColour) {
    const std::shared_ptr<QSListItem> item = std::make_shared<QSListItem>(1);
    QSItem card;
    card.mListItem = item.get();
    QSThemes& themes = QSThemes::The();
    const std::string before = themes.GetCurrentThemeName();
    themes.SetCurrentTheme(QSThemes::kNightMode);
    const QSColor night = themes.GetColor(nullptr, QSThemes::kBeatBkgColor);
    ASSERT_NE(night, QSColor::White());
    item->SetColor(QSColor::White());
    EXPECT_EQ(card.GetBackgroundColor(), night);
    item->SetColor(QSColor(100, 200, 300));
    EXPECT_EQ(card.GetBackgroundColor(), QSColor(100, 200, 300));
    themes.SetCurrentTheme(before);
}

} // namespace
