// The arrangement of a split view as the document stores it and collaborators exchange it.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "document/QSSPWindowPanes.h"
#include "views/wrappers/QSView.h"

#include <cstdint>

class QSSplitView;

class QSSplitViewState : public QSStreamObject {
public:
    // The characters S, p, l, t.
    static constexpr int32_t kTag = 0x53706C74;
    static constexpr int32_t kVersion = 1;
    // The bytes that Write gives.
    static constexpr int kStreamSize = 24;

    // The neutral state: every field 0, which is not valid.
    QSSplitViewState() = default;
    QSSplitViewState(int16_t splitterPosition, int16_t splitState, int16_t firstPanelType,
                     int16_t secondPanelType, int16_t activePanel, int32_t firstPaneMode,
                     int32_t secondPaneMode);
    explicit QSSplitViewState(const QSPaneArrangement& arrangement);
    // The arrangement that the split view shows now.
    explicit QSSplitViewState(const QSSplitView& splitView);
    QSSplitViewState(const QSSplitViewState&) = default;
    QSSplitViewState& operator=(const QSSplitViewState&) = default;

    // Takes the numbers as they come; a stored outline pane of the old type 4 comes back as
    // type 5 in mode 5. Bytes that end early raise "Corrupted file" and leave the neutral state.
    void Read(QSIStream& stream) override;
    // Raises QSAssert for a state that is not valid.
    void Write(QSOStream& stream) const override;
    bool IsValid() const;

    int32_t GetTag() const { return mTag; }
    int32_t GetVersion() const { return mVersion; }
    const QSPaneArrangement& GetArrangement() const { return mPanes; }
    int16_t GetSplitterPosition() const { return mPanes.mSplitterPosition; }
    int16_t GetSplitState() const { return mPanes.mSplitState; }
    QSPanelType GetFirstPanelType() const {
        return static_cast<QSPanelType>(mPanes.mFirstPanelType);
    }
    int32_t GetFirstPaneMode() const { return mPanes.mFirstPaneMode; }
    QSPanelType GetSecondPanelType() const {
        return static_cast<QSPanelType>(mPanes.mSecondPanelType);
    }
    int32_t GetSecondPaneMode() const { return mPanes.mSecondPaneMode; }
    // 0 none, 1 the first pane, 2 the second.
    int16_t GetActivePanel() const { return mPanes.mActivePanel; }
    // Not stored: handed to the split view's commands when the state is applied.
    bool GetCommandFlag() const { return mCommandFlag; }
    void SetCommandFlag(bool flag) { mCommandFlag = flag; }

private:
    int32_t mTag = 0;
    int32_t mVersion = 0;
    QSPaneArrangement mPanes;
    bool mCommandFlag = false;
};
