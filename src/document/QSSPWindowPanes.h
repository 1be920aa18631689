// The panes of a script window as its document's saved split state reaches them: the
// arrangement of the window's split view, and what each pane shows. The script window
// implements it; the document's file format reads and writes through it.
#pragma once

#include <cstdint>
#include <vector>

// The numbers of a split view's arrangement, as the file format keeps them.
struct QSPaneArrangement {
    int16_t mSplitterPosition = 0;
    // 0 one pane, 1 stacked, 2 side by side.
    int16_t mSplitState = 0;
    // A pane's type is 0 when the pane has no view.
    int16_t mFirstPanelType = 0;
    int32_t mFirstPaneMode = 0;
    int16_t mSecondPanelType = 0;
    int32_t mSecondPaneMode = 0;
    // 1 or 2; 0 when no pane is active.
    int16_t mActivePanel = 0;
};

// What a document's file asks of its script window's panes: an arrangement, then the type and
// mode of each pane it names.
struct QSSavedPanes {
    struct Pane {
        int16_t mPanelType = 0;
        int32_t mPaneMode = 0;
    };
    // False when the file kept no panes: the window shows its default.
    bool mSaved = false;
    QSPaneArrangement mArrangement;
    // At most two, for panes 1 and 2.
    std::vector<Pane> mPanes;
};

// Panes are numbered 1 and 2; a pane without a view answers type 0 and mode 0 and ignores what
// it is told.
class QSSPWindowPanes {
public:
    virtual ~QSSPWindowPanes() = default;

    // What the window shows now; all zero without a split view.
    virtual QSPaneArrangement GetCurrentArrangement() const = 0;
    // Applies a valid arrangement; any other gives the window one script pane.
    virtual void ApplyArrangement(const QSPaneArrangement& arrangement) = 0;
    virtual bool HasSplitView() const = 0;
    virtual bool IsSplit() const = 0;
    virtual int16_t GetPaneType(int pane) const = 0;
    virtual int32_t GetPaneMode(int pane) const = 0;
    virtual void SetPane(int pane, int16_t panelType, int32_t paneMode) = 0;
    virtual void SetActiveView(int pane) = 0;
    // The text display of the pane, when it shows one, takes over its text's selection, or
    // draws itself anew.
    virtual void SyncSelection(int pane) = 0;
    virtual void RefreshText(int pane) = 0;
};
