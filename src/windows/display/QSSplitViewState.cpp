/*
 * Converts the arrangement of a split view to and from a fixed record of numbers. A state comes
 * from a live view, from given numbers or from a stream, and Write stores it in the order in which
 * Read expects it. Read does not judge the numbers beyond updating old outline panes, whereas
 * Write refuses whatever IsValid refuses, so a caller learns from IsValid whether a state it has
 * read can be used.
 */
#include "windows/display/QSSplitViewState.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSSplitView.h"

namespace {

// The outline pane had a type of its own in older documents; it shows in its own mode.
constexpr int16_t kOldOutlineType = static_cast<int16_t>(QSPanelType::kOldOutline);
constexpr int16_t kOutlineType = static_cast<int16_t>(QSPanelType::kOutline);
constexpr int32_t kOutlineMode = 5;

// The upper bound for both panes; a panel type numbered above it is refused until this constant
// moves.
constexpr int16_t kLastPanelType = static_cast<int16_t>(QSPanelType::kRuruRired);

// Type and mode change together: type 4 in mode 0 becomes type 5 in mode 5, and other types pass
// untouched.
void UpdateOldOutline(int16_t& panelType, int32_t& paneMode) {
    if (panelType == kOldOutlineType) {
        panelType = kOutlineType;
        paneMode = kOutlineMode;
    }
}

} // namespace

QSSplitViewState::QSSplitViewState(int16_t splitterPosition, int16_t splitState,
                                   int16_t firstPanelType, int16_t secondPanelType,
                                   int16_t activePanel, int32_t firstPaneMode,
                                   int32_t secondPaneMode)
    : QSSplitViewState(QSPaneArrangement{splitterPosition, splitState, firstPanelType,
                                         firstPaneMode, secondPanelType, secondPaneMode,
                                         activePanel}) {}

QSSplitViewState::QSSplitViewState(const QSPaneArrangement& arrangement)
    : mTag(kTag), mVersion(kVersion), mPanes(arrangement) {}

QSSplitViewState::QSSplitViewState(const QSSplitView& splitView) : mVersion(kVersion) {
    // Without a first view the type stays 0, which IsValid refuses.
    if (QSView* first = splitView.GetFirstView()) {
        mPanes.mFirstPanelType = static_cast<int16_t>(first->GetPanelType());
        mPanes.mFirstPaneMode = first->GetDisplayMode();
    }
    mPanes.mSplitState = splitView.GetSplitState();
    // A single pane leaves the second type at 0, as IsValid demands of an unsplit state.
    if (mPanes.mSplitState != QSSplitView::kSinglePane) {
        if (QSView* second = splitView.GetSecondView()) {
            mPanes.mSecondPanelType = static_cast<int16_t>(second->GetPanelType());
            mPanes.mSecondPaneMode = second->GetDisplayMode();
        }
    }
    mPanes.mActivePanel = splitView.GetActiveViewIndex();
    mPanes.mSplitterPosition = splitView.GetSplitterPosition();
}

void QSSplitViewState::Read(QSIStream& stream) {
    *this = QSSplitViewState();
    // A stream that ends between two numbers would leave the rest as they were; a state read
    // only in part is refused whole.
    auto next = [&stream]() -> QSIStream& {
        if (!stream.CanRead())
            throw QSException("Corrupted file", 0);
        return stream;
    };
    // The numbers gather in a local, so an exception halfway leaves the object as reset above.
    // That reset also clears the command flag.
    QSSplitViewState read;
    QSPaneArrangement& panes = read.mPanes;
    int16_t packed = 0;
    next().ReadInt32(read.mTag);
    next().ReadInt32(read.mVersion);
    next().ReadInt16(panes.mSplitterPosition);
    next().ReadInt16(packed);
    next().ReadInt16(panes.mFirstPanelType);
    next().ReadInt16(panes.mSecondPanelType);
    next().ReadInt32(panes.mFirstPaneMode);
    next().ReadInt32(panes.mSecondPaneMode);
    // The low four bits hold the split state and the next four the active panel: 0x21 gives state
    // 1 and panel 2. Masking after the shift drops the higher bits, sign included.
    panes.mSplitState = static_cast<int16_t>(packed & 0x0F);
    panes.mActivePanel = static_cast<int16_t>((packed >> 4) & 0x0F);
    UpdateOldOutline(panes.mFirstPanelType, panes.mFirstPaneMode);
    UpdateOldOutline(panes.mSecondPanelType, panes.mSecondPaneMode);
    *this = read;
}

void QSSplitViewState::Write(QSOStream& stream) const {
    // Checked before the first number goes out, so a refused state writes nothing.
    if (!IsValid())
        throw QSAssert(123, "Common/QSSplitView");
    stream.WriteInt32(mTag);
    stream.WriteInt32(mVersion);
    stream.WriteInt16(mPanes.mSplitterPosition);
    stream.WriteInt16(static_cast<int16_t>(mPanes.mSplitState | (mPanes.mActivePanel << 4)));
    stream.WriteInt16(mPanes.mFirstPanelType);
    stream.WriteInt16(mPanes.mSecondPanelType);
    stream.WriteInt32(mPanes.mFirstPaneMode);
    stream.WriteInt32(mPanes.mSecondPaneMode);
}

bool QSSplitViewState::IsValid() const {
    const QSPaneArrangement& panes = mPanes;
    // The split state and the active panel share one 16-bit number in four bits each, so a
    // negative one would spill into its neighbour: neither may be below 0.
    if (panes.mSplitterPosition < 0 || panes.mSplitState < 0 ||
        panes.mSplitState > QSSplitView::kSideBySide)
        return false;
    // The first pane must exist, so its type starts at 1; for the second, 0 means there is no such
    // pane.
    if (panes.mFirstPanelType < 1 || panes.mFirstPanelType > kLastPanelType)
        return false;
    if (panes.mSecondPanelType < 0 || panes.mSecondPanelType > kLastPanelType)
        return false;
    if (panes.mActivePanel < 0 || panes.mActivePanel > 2)
        return false;
    // The second type and the split state must agree. A type of 0 needs a single pane, and then
    // active panel 2 is refused because it would name a missing pane.
    if (panes.mSecondPanelType != 0)
        return panes.mSplitState != QSSplitView::kSinglePane;
    return panes.mSplitState == QSSplitView::kSinglePane && panes.mActivePanel <= 1;
}
