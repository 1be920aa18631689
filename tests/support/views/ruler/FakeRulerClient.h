// A text pane as a ruler sees it: one paragraph format and its tab stops, an undo manager that
// records what the ruler writes, and a log of the guide and double clicks.
#pragma once

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoable.h"
#include "core/notify/QSSubject.h"
#include "views/panes/QSRulerClient.h"
#include "views/ruler/QSRuler.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

class FakeRulerClient : public QSRulerClient, public QSUndoable, public QSSubject {
public:
    int GetScaling() override { return mScaling; }
    // The pane answers its text's one scaling to both.
    int GetBaseScaling() override { return mScaling; }
    QSParagraphDesc GetParagraphDesc(const QSRangeSpec&) override {
        ++mDescReads;
        return mDesc;
    }
    void SetParagraphDesc(const QSParagraphDesc& desc, const QSRangeSpec&) override {
        mWrittenDesc = desc;
        mWroteWhileRecording.push_back(mUndo.IsRecording());
    }
    // Letter paper, 8.5 inches at the scaling, from the view's x mPageX.
    QSGenericRect<int> GetPageRect() override { return {mPageX, 0, 612 * mScaling / 1000, 792}; }
    std::vector<QSTabstop> GetTabStops(const QSRangeSpec&) override { return mStops; }
    // Changes the tab stops the way a text does: the open recording learns how to put them back.
    void SetTabStop(const QSTabstop& tab, const QSRangeSpec&) override {
        mWroteWhileRecording.push_back(mUndo.IsRecording());
        mTabWrites.emplace_back(tab.GetPosition(), tab.GetKind());
        // The first write of a step keeps the stops the step began with.
        if (QSUndoObject* open = mUndo.GetCurrentUndo(); open && open->IsEmpty())
            SetUndoHandler(Restore(mStops));
        std::erase_if(mStops,
                      [&](const QSTabstop& t) { return t.GetPosition() == tab.GetPosition(); });
        if (tab.GetKind() != 0)
            mStops.push_back(tab);
    }
    double GetDefaultTabSpacing(const QSRangeSpec&) override { return 0.5; }
    QSGenericPoint<int> GetLeftOffset() override { return mLeftOffset; }
    void ShowGuide(int x) override { mGuide = x; }
    void HideGuide() override { mGuide.reset(); }
    void RulerDoubleClicked(int what) override { mDoubleClicks.push_back(what); }
    bool IsSelectionShown() override { return true; }
    bool IsReadOnly() override { return mReadOnly; }

    QSUndoMgr* GetUndoMgr() override { return &mUndo; }
    std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t actionId) override {
        mActions.push_back(actionId);
        return std::make_unique<QSUndoObject>("Ruler");
    }

    // Indents 1.5 and 6.5 inches, the first line half an inch in; tabs at 2 (Left) and 4 inches
    // (Right).
    void SetSampleParagraph() {
        mDesc.SetLeftIndent(108);
        mDesc.SetRightIndent(468);
        mDesc.SetFirstIndent(36);
        mStops = {QSTabstop(144, QSTabstop::kLeft, true), QSTabstop(288, QSTabstop::kRight, true)};
    }

    // The tab stops in order, as (points, kind).
    std::vector<std::pair<int, int>> SortedStops() const {
        std::vector<std::pair<int, int>> stops;
        for (const QSTabstop& stop : mStops)
            stops.emplace_back(stop.GetPosition(), stop.GetKind());
        std::sort(stops.begin(), stops.end());
        return stops;
    }

    QSUndoObject::Handler Restore(std::vector<QSTabstop> stops) {
        return [this, stops](QSUndoObject&, QSUndoObject& redo) {
            redo.SetUndoHandler(Restore(mStops));
            mStops = stops;
        };
    }

    int mScaling = 1000;
    int mPageX = 0;
    QSGenericPoint<int> mLeftOffset;
    bool mReadOnly = false;
    QSParagraphDesc mDesc = QSParagraphDesc(QSParagraphSpec());
    std::vector<QSTabstop> mStops;
    QSUndoMgr mUndo;

    int mDescReads = 0;
    std::optional<QSParagraphDesc> mWrittenDesc;
    std::vector<std::pair<int, int>> mTabWrites;
    std::vector<bool> mWroteWhileRecording;
    std::vector<std::int32_t> mActions;
    std::optional<int> mGuide;
    std::vector<int> mDoubleClicks;
};

// A ruler 800 by mHeight pixels whose page starts at the view's x mOrigin.
class FakeRuler : public QSRuler {
public:
    bool IsVisible() override { return mVisible; }
    int GetOrigin() override { return mOrigin; }
    QSGenericRect<int> GetRulerRect() override { return {0, 0, 800, mHeight}; }
    void InvalidateRect(const QSGenericRect<int>&) override { ++mInvalidations; }
    void Redraw() override { ++mRedraws; }
    int ToViewX(int x) override { return x + mOrigin; }

    bool mVisible = true;
    int mOrigin = 0;
    int mHeight = 30;
    int mInvalidations = 0;
    int mRedraws = 0;
};
