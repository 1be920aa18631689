/*
 * Drives the cards' commands by their numeric identifiers and checks what they do to the script,
 * the selection, the undo manager and the usage events. UpdateCommandUI() asks whether a command
 * is enabled and DoCommand() carries it out; both act on the pane's current mSelection, so the
 * tests set that first. Fakes stand in for the colour picker and the usage tracker. Copied scenes
 * stay on the clipboard when the pane is rebuilt, which the paste tests rely on.
 */
#include "outline/QSScenePaneCommands.h"

#include "FakeIndexCardPane.h"

#include "core/base/QSAnalytics.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/ui/QSColorPicker.h"
#include "outline/QSScenePaneCommandFactory.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "support/core/FakeCommandUIObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

namespace {

using namespace qs::test;

// A picker in which the user cancels: it notes the colour it was opened with and answers kInvalid.
class CancellingPicker : public QSColorPicker {
public:
    explicit CancellingPicker(std::vector<QSColor>& starts) : mStarts(starts) {}
    QSColor ChooseColor(const QSColor& start) override {
        mStarts.push_back(start);
        return QSColor::kInvalid;
    }
    // Refers to the factory's list, so the starting colours can still be read after the picker
    // itself is gone.
    std::vector<QSColor>& mStarts;
};

class CancellingPickers : public QSColorPickerFactory {
public:
    std::unique_ptr<QSColorPicker> CreateColorPicker() override {
        return std::make_unique<CancellingPicker>(mStarts);
    }
    std::vector<QSColor> mStarts;
};

// Keeps each reported event with its category.
class CategoryRecorder : public QSAnalyticsTracker {
public:
    // The events go into the caller's vector, which must outlive the recorder.
    explicit CategoryRecorder(std::vector<std::pair<std::string, std::string>>& events)
        : mEvents(events) {}
    void TrackEvent(const std::string& event, const std::string& category,
                    const std::string&) override {
        mEvents.emplace_back(event, category);
    }
    std::vector<std::pair<std::string, std::string>>& mEvents;
};

class QSScenePaneCommandsTest : public ScenePaneTest {
protected:
    // Whether the pane's command for the id enables its item; empty commands leave it.
    std::pair<bool, bool> Update(int32_t id) {
        // The first of the pair tells whether the pane knew the command, the second whether the
        // item ended up enabled. A disabled command is still a handled one: {true, false}.
        auto element = std::make_shared<FakeCommandUIObject>(id);
        QSCommandUIObject ui(element);
        const bool handled = mPane->UpdateCommandUI(ui);
        return {handled, element->mEnabled};
    }
    void SixScenes() { BuildScenes(6); }

    ScopedFake<QSColorPickerFactory, CancellingPickers> mPickers;
};

TEST_F(QSScenePaneCommandsTest, TheFactoryAnswersByIdentifier) {
    QSScenePaneCommandFactory factory;
    const auto made = [&](int32_t id) { return factory.CreateCommand(id, *mPane); };
    EXPECT_TRUE(QSScenePaneCommandFactory::IsNeverExecuted(1423));
    EXPECT_FALSE(QSScenePaneCommandFactory::IsNeverExecuted(2002));
    // The identifier is -(10682368 + 4) = -10682372, so the look-up has to cope with negative
    // values as well as small positive ones.
    EXPECT_TRUE(QSScenePaneCommandFactory::IsNeverExecuted(-(163 * 65536 + 4)));
    EXPECT_EQ(Update(1423), std::make_pair(true, false)) << "never executed: disabled";
    EXPECT_EQ(Update(1424), std::make_pair(true, true)) << "a colour";
    EXPECT_EQ(Update(1442), std::make_pair(true, true)) << "the custom colour";
    EXPECT_TRUE(made(1443).IsEmpty()) << "no command";
    // An empty command can be executed without harm; it reports false.
    EXPECT_FALSE(made(1443).Execute());
    // 1211 with no scene, one and two selected.
    EXPECT_TRUE(made(1211).IsEnabled());
    mPane->mSelection = {1};
    EXPECT_TRUE(made(1211).IsEnabled());
    mPane->mSelection = {1, 2};
    EXPECT_FALSE(made(1211).IsEnabled());
    // A read-only script disables everything.
    mText->SetReadOnly(true);
    EXPECT_EQ(Update(1701), std::make_pair(true, false));
    EXPECT_EQ(Update(12), std::make_pair(true, false));
}

TEST_F(QSScenePaneCommandsTest, CommandsReportTheirEventsUnderTheCardsCategory) {
    SixScenes();
    mPane->mSelection = {1};
    const struct {
        int32_t id;
        const char* event;
    } cases[] = {
        {1701, "New Scene"},
        {1702, "Send to Script"},
        {1708, "HideShowSceneViewAction"},
        {1709, "HideShowSceneViewTitle"},
        {1707, "HideShowSceneViewSummary"},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> events;
        // The tracker is replaced for one pass of the loop. The vector is declared before it and
        // so is destroyed after it.
        ScopedFake<QSAnalyticsTracker, CategoryRecorder> tracker{events};
        // The cases share one pane, so what one command changes is still there for the next; just
        // the event is compared.
        mPane->DoCommand(c.id);
        ASSERT_EQ(events.size(), 1u) << c.id;
        EXPECT_EQ(events[0], std::make_pair(std::string(c.event), std::string("Cards"))) << c.id;
    }
}

// With scenes 2 and 3 cleared, the last cleared index, 3, now holds S5, and that is selected. With
// 4 and 5 cleared, index 5 is past the four scenes left, so the selection falls back to 3.
TEST_F(QSScenePaneCommandsTest, ClearingSelectsTheSceneNowAtTheLastIndex) {
    const struct {
        std::vector<int> selected;
        std::string left;
        int selectedAfter;
    } cases[] = {
        {{2, 3}, "S0 S1 S4 S5", 3},
        {{4, 5}, "S0 S1 S2 S3", 3},
    };
    for (const auto& c : cases) {
        // Built afresh, because the case before removed two scenes.
        SixScenes();
        mPane->mSelection = c.selected;
        EXPECT_TRUE(mPane->DoCommand(15));
        EXPECT_EQ(Headings(), c.left);
        EXPECT_EQ(mPane->mSelection, (std::vector<int>{c.selectedAfter}));
    }
}

TEST_F(QSScenePaneCommandsTest, PastedScenesGoAfterTheCurrentOneAndAreSelected) {
    EXPECT_EQ(Update(14), std::make_pair(true, false)) << "nothing to paste";
    mPane->mSelection = {0, 1, 2};
    // Copies S0 to S2; from here on command 14 has something to paste.
    EXPECT_TRUE(mPane->DoCommand(13));
    mPane->mSelection = {5};
    EXPECT_EQ(Update(14), std::make_pair(true, true));
    EXPECT_TRUE(mPane->DoCommand(14));
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S4 S5 S0 S1 S2 S6 S7 S8 S9");
    // Pasted after index 5, the three copies take indexes 6 to 8.
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{6, 7, 8}));
}

TEST_F(QSScenePaneCommandsTest, PastingIntoAPaneWithoutScenesSelectsWhatItPasted) {
    mPane->mSelection = {3, 4};
    EXPECT_TRUE(mPane->DoCommand(13));
    // Empties the pane after the copy: there is no current scene to paste after, and the copies
    // start at index 0.
    BuildScenes(0);
    EXPECT_EQ(Update(14), std::make_pair(true, true));
    EXPECT_TRUE(mPane->DoCommand(14));
    EXPECT_EQ(Headings(), "S3 S4");
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{0, 1}));
}

TEST_F(QSScenePaneCommandsTest, ColoursAreOneStepAndACancelledPickerChangesNothing) {
    QSInstallSceneUndoMakers();
    mScript->GetScene(2).SetColor(QSColor::kGreen);
    mPane->mSelection = {2, 3};
    EXPECT_TRUE(mPane->DoCommand(1426));
    EXPECT_EQ(mScript->GetScene(2).GetColor().GetColor(), QSColor::kRed);
    EXPECT_EQ(mScript->GetScene(3).GetColor().GetColor(), QSColor::kRed);
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetScene(2).GetColor().GetColor(), QSColor::kGreen);
    EXPECT_EQ(mScript->GetScene(3).GetColor().GetColor(), QSColor::kNone);
    // No step remains after one undo: both scenes were coloured in a single step, and the direct
    // SetColor() above recorded none.
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());

    EXPECT_TRUE(mPane->DoCommand(1442));
    // The picker opens once, with the colour of scene 2, the first one selected.
    EXPECT_EQ(mPickers->mStarts, (std::vector<QSColor>{QSColor::kGreen}));
    EXPECT_EQ(mScript->GetScene(2).GetColor().GetColor(), QSColor::kGreen);
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QSScenePaneCommandsTest, SummariesBecomeActionParagraphsAtTheEndOfTheirScenes) {
    BuildScenes(3);
    // The blank line between the two lines makes no paragraph of its own.
    mScript->GetScene(1).SetSummaryText("First line.\n\nSecond line.");
    mScript->GetScene(2).SetSummaryText("Last.");
    // The selection is out of order; each summary must still land in its own scene.
    mPane->mSelection = {2, 1};
    EXPECT_EQ(Update(1702), std::make_pair(true, true));
    EXPECT_TRUE(mPane->DoCommand(1702));
    EXPECT_EQ(mScript->GetScene(1).GetText(), "S1\ra1\rFirst line.\rSecond line.\r");
    // The last scene ends without a paragraph mark, so one is put in after "a2" before the summary
    // follows.
    EXPECT_EQ(mScript->GetScene(2).GetText(), "S2\ra2\rLast.");
    // "S1\r" and "a1\r" take three characters each, so 6 past the start of the scene is the first
    // character of "First line.".
    const int added = mScript->GetScene(1).GetParagraphIndex() + 6;
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(added)), QSElement::kAction);
    // Both scenes' insertions go at once.
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetScene(1).GetText(), "S1\ra1\r");
    EXPECT_EQ(mScript->GetScene(2).GetText(), "S2\ra2");
    // Script cards show no summary to send.
    mPane->SetDisplayMode(4);
    EXPECT_EQ(Update(1702), std::make_pair(true, false));
}

// 11 is the highest count accepted; 0, -4 and 12 are replaced by 2 rather than moved to the
// nearest limit. The document and the pane must agree on the result.
TEST_F(QSScenePaneCommandsTest, CardsAcrossOutsideTheOfferedCountsAreTheDefault) {
    const struct {
        int asked;
        int stored;
    } cases[] = {{3, 3}, {11, 11}, {0, 2}, {-4, 2}, {12, 2}};
    for (const auto& c : cases) {
        mPane->SetCardsAcross(c.asked);
        EXPECT_EQ(mText->GetTextData().GetCardsAcross(), c.stored) << c.asked;
        EXPECT_EQ(mPane->mColumns, c.stored) << c.asked;
    }
}

TEST_F(QSScenePaneCommandsTest, TheContextMenuNeedsASelectionForSendingAndColours) {
    QSContextMenuItems items = mPane->GetContextMenuItems();
    // Guards the fixed positions 4, 6 and 8 read below.
    ASSERT_GT(items.size(), 8u);
    EXPECT_EQ(items[4]->mTitle, "Insert Non-Speaking Character  ");
    EXPECT_EQ(items[6]->mTitle, "Send to Script  ");
    EXPECT_FALSE(items[6]->mEnabled);
    EXPECT_FALSE(items[8]->mEnabled);
    mPane->mSelection = {1};
    // Fetched again, since the first list keeps the state it had without a selection.
    items = mPane->GetContextMenuItems();
    EXPECT_TRUE(items[6]->mEnabled);
    EXPECT_TRUE(items[8]->mEnabled);
    EXPECT_TRUE(items[8]->mChecked) << "the scene's colour, None, is checked";
}

} // namespace
