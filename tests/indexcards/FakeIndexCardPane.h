// An index card pane over a grid kept in memory: cells of a fixed size in a column count, a
// visible rectangle that scrolling moves, an ordered selection list, and an editor of no view.
#pragma once

#include "core/base/QSAnalytics.h"
#include "core/events/QSPlatformInput.h"
#include "indexcards/QSIndexCardPane.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/FakePreferences.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "support/text/RecordingGraphicsImp.h"
#include "views/edit/QSRozavTextEdit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qs::test {

// SetFrame stores the rectangle that GetBounds and both surfaces then use, so a test can read back
// where the pane placed its editor. Text rectangles pass through unadjusted, and the editor never
// reports the focus.
class FakeEdit : public QSRozavTextEdit {
public:
    QSGenericRect<int> GetBounds() override { return mBounds; }
    QSGenericRect<int> AdjustTextRect(const QSGenericRect<int>& rect) override { return rect; }
    QSPaintSurface GetPaintSurface() override { return ViewSurface(mBounds); }
    bool IsFocused() override { return false; }

    QSGenericRect<int> mBounds{0, 0, 300, 40};

protected:
    void AttachToView(void*, bool) override {}
    void SetFrame(const QSGenericRect<int>& rect) override { mBounds = rect; }
    QSGraphics MakeGraphics() override { return QSGraphics(); }
    QSPaintSurface MakePaintSurface() override { return ViewSurface(mBounds); }
};

// The overrides answer from the public fields below and record into them, so a test sets up the
// grid or reads its state directly, without a view.
class FakeIndexCardPane : public QSIndexCardPane {
public:
    explicit FakeIndexCardPane(QSScript* script) : QSIndexCardPane(script) {}

    int GetColumnCount() override { return mColumns; }
    void RefreshCells() override { ++mRefreshes; }
    // Both ends are included; a last index below the first leaves the selection empty.
    void SelectSceneRange(int first, int last) override {
        mSelection.clear();
        for (int index = first; index <= last; ++index)
            mSelection.push_back(index);
    }
    void DeselectAllScenes() override { mSelection.clear(); }
    // Answers from the base class's current scene, not from mSelection, so the two can differ when
    // a test changes the selection list alone.
    int GetCurrentSelectedScene() override { return GetCurrentSceneIndex(); }
    std::vector<int> GetSelectedSceneIndices() override { return mSelection; }
    QSGenericRect<int> GetVisibleRect() override { return mVisible; }
    // Cells of the grid; a count below 1 counts as 1.
    QSGenericRect<int> GetCellRect(int index) override {
        // Cells run across first, then down: with 4 columns of 200 by 150, index 5 is column 1 of
        // row 1, at (200, 150). The lower bound of 1 keeps the division and the remainder from
        // dividing by zero.
        const int columns = std::max(mColumns, 1);
        return {(index % columns) * mCell.x, (index / columns) * mCell.y, mCell.x, mCell.y};
    }
    // Nothing is clamped to the grid, and each call is logged, even one that leaves the position
    // as it was.
    void ScrollTo(int y) override {
        mScrolls.push_back(y);
        mVisible.y = y;
    }
    // Goes through ScrollTo, so the log holds absolute positions: from y 150, a delta of 100
    // records 250.
    void ScrollBy(int delta) override { ScrollTo(mVisible.y + delta); }
    QSRozavTextEdit* GetEditor() override { return &mEditor; }
    QSGenericPoint<int> GetEmptySpacePoint() override { return {0, 0}; }
    // Appends without looking for the index first, so adding a scene twice lists it twice;
    // RemoveSceneFromSelection then drops both entries.
    void AddSceneToSelection(int index) override { mSelection.push_back(index); }
    void RemoveSceneFromSelection(int index) override {
        mSelection.erase(std::remove(mSelection.begin(), mSelection.end(), index),
                         mSelection.end());
    }
    void SelectScene(int index) override { mSelection = {index}; }
    // The anchor stays first; the range runs to the index.
    void ExtendSelectionTo(int index) override {
        // The anchor must be read before the list is cleared. With an empty selection the index is
        // its own anchor, and the result is that one scene.
        const int anchor = mSelection.empty() ? index : mSelection.front();
        mSelection.clear();
        const int step = index >= anchor ? 1 : -1;
        // Stops one step past the index, so the index itself is included in either direction. From
        // anchor 5, extending to 2 gives 5, 4, 3, 2, and extending that to 7 gives 5, 6, 7.
        for (int at = anchor; at != index + step; at += step)
            mSelection.push_back(at);
    }
    int GetDropIndex() override { return mDropIndex; }
    void SetDropIndex(int index) override { mDropIndex = index; }
    QSGraphics CreateGraphics() override {
        return QSGraphics(std::make_shared<RecordingGraphicsImp>(mDrawn));
    }
    void ReloadData() override { ++mReloads; }
    int GetScrollMargin() override { return 2; }
    bool HasFocus() override { return mFocused; }
    QSGenericPoint<int> GetCellSize() override { return mCell; }
    void SetColumnCount(int count) override { mColumns = count; }
    int GetCardsAcross() override { return mColumns; }
    void ConvertSummaryFrame(QSGenericRect<int>&) override {}
    void AdjustSummaryFrame(QSGenericRect<int>& frame) override {
        // The new rectangle is worked out in full before it is assigned, so each part uses the old
        // frame. A frame of {0, 0, 200, 150} becomes {5, 5, 190, 140}.
        frame = {frame.x + 5, frame.y + 5, frame.width - 10, frame.height - 10};
    }

    int mColumns = 4;
    QSGenericPoint<int> mCell{200, 150};
    // Holds two full rows of the default grid: 4 cells of 200 across and 2 of 150 down.
    QSGenericRect<int> mVisible{0, 0, 800, 300};
    std::vector<int> mSelection;
    std::vector<int> mScrolls;
    int mDropIndex = -1;
    int mRefreshes = 0;
    int mReloads = 0;
    bool mFocused = true;
    FakeEdit mEditor;
    std::vector<std::string> mDrawn;
};

// Keeps each event as "category/event", or as the event alone when the category is empty. The
// third argument is dropped, so tests cannot check it.
class UsageEvents : public QSAnalyticsTracker {
public:
    void TrackEvent(const std::string& event, const std::string& category,
                    const std::string&) override {
        mEvents.push_back(category.empty() ? event : category + "/" + event);
    }
    std::vector<std::string> mEvents;
};

// Fixes the input state, with no modifier keys, no pressed buttons and a double-click interval of
// 0.5, so results do not depend on the machine running the tests.
class HalfSecondClicks : public QSPlatformInput {
public:
    uint32_t GetModifierFlags() const override { return 0; }
    double GetDoubleClickInterval() const override { return 0.5; }
    uint32_t GetPressedMouseButtons() const override { return 0; }
};

// A script of n scenes "S0" … with an action line each, shown in a fake card pane.
class ScenePaneTest : public ScriptTextTest {
protected:
    void SetUp() override { BuildScenes(10); }
    // A test that needs another number of scenes can call this again; the pane is then replaced by
    // a new one, with its logs and selection back at their defaults.
    void BuildScenes(int count) {
        std::vector<Paragraph> paragraphs;
        for (int n = 0; n < count; ++n) {
            paragraphs.push_back({QSElement::kSceneHeading, "S" + std::to_string(n)});
            paragraphs.push_back({QSElement::kAction, "a" + std::to_string(n)});
        }
        Build(paragraphs);
        // Drops the undo steps that building the script may have left, so a test finds only its
        // own.
        mScript->GetUndoMgr().ClearUndo();
        // Made after Build, because the pane takes the script's plain pointer and does not own it.
        mPane = std::make_unique<FakeIndexCardPane>(mScript.get());
        mPane->AttachToScript(mScript.get());
    }
    // The one-shot timers still waiting.
    std::vector<std::shared_ptr<FakePeriodicActionFactory::Timer>> PendingStarts() {
        std::vector<std::shared_ptr<FakePeriodicActionFactory::Timer>> pending;
        for (const auto& timer : mTimers->Alive())
            if (timer->mKind == FakePeriodicActionFactory::Kind::kOneShot)
                pending.push_back(timer);
        return pending;
    }
    // Joins the headings in script order with single spaces, such as "S0 S1 S2", so a move or a
    // deletion can be checked against one string.
    std::string Headings() {
        std::string headings;
        for (int n = 0; n < mScript->GetSceneCount(); ++n)
            headings += (n ? " " : "") + mScript->GetScene(n).GetSceneHeading();
        return headings;
    }

    FakePreferences mPreferences;
    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> mTimers;
    ScopedFake<QSAnalyticsTracker, UsageEvents> mUsage;
    ScopedFake<QSPlatformInput, HalfSecondClicks> mInput;
    // Declared after the fakes, so it is destroyed before them and they are still installed while
    // it goes.
    std::unique_ptr<FakeIndexCardPane> mPane;
};

} // namespace qs::test
