/*
 * Holds the layout of a split view as plain numbers: taken from a live view, written to a stream,
 * read back and checked. Write refuses a state that fails IsValid, but Read accepts whatever
 * numbers it finds, so a caller has to ask IsValid before applying the result. Read and Write must
 * keep the same order and widths of fields, or stored layouts can no longer be read.
 */
#include "windows/split/QSSplitViewState.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "windows/split/QSSplitView.h"
#include "views/wrappers/QSView.h"

namespace {

// The outline pane had a type of its own in older documents; it shows in its own mode.
constexpr int16_t kOldOutlineType = static_cast<int16_t>(QSPanelType::kOldOutline);
constexpr int16_t kOutlineType = static_cast<int16_t>(QSPanelType::kOutline);
constexpr int32_t kOutlineMode = 5;

constexpr int16_t kLastPanelType = static_cast<int16_t>(QSPanelType::kRuruRired);

// Rewrites type and mode together, so the mode stored with an old outline pane is dropped in
// favour of kOutlineMode. Other types pass through unchanged.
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
    : mTag(kTag), mVersion(kVersion), mSplitterPosition(splitterPosition), mSplitState(splitState),
      mFirstPanelType(firstPanelType), mFirstPaneMode(firstPaneMode),
      mSecondPanelType(secondPanelType), mSecondPaneMode(secondPaneMode),
      mActivePanel(activePanel) {}

// A view that is missing leaves its type and mode at their defaults. The second view is asked only
// when the view is split, because IsValid accepts a second type other than 0 only then.
QSSplitViewState::QSSplitViewState(const QSSplitView& splitView) : mVersion(kVersion) {
    if (QSView* first = splitView.GetFirstView()) {
        mFirstPanelType = static_cast<int16_t>(first->GetPanelType());
        mFirstPaneMode = first->GetDisplayMode();
    }
    mSplitState = splitView.GetSplitState();
    if (mSplitState != QSSplitView::kSinglePane) {
        if (QSView* second = splitView.GetSecondView()) {
            mSecondPanelType = static_cast<int16_t>(second->GetPanelType());
            mSecondPaneMode = second->GetDisplayMode();
        }
    }
    mActivePanel = splitView.GetActiveViewIndex();
    mSplitterPosition = splitView.GetSplitterPosition();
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
    // The numbers go into a local state that is copied over at the end. If the stream runs out
    // midway, this object stays at the default set above and keeps neither the old layout nor half
    // of the new one.
    QSSplitViewState read;
    int16_t packed = 0;
    next().ReadInt32(read.mTag);
    next().ReadInt32(read.mVersion);
    next().ReadInt16(read.mSplitterPosition);
    next().ReadInt16(packed);
    next().ReadInt16(read.mFirstPanelType);
    next().ReadInt16(read.mSecondPanelType);
    next().ReadInt32(read.mFirstPaneMode);
    next().ReadInt32(read.mSecondPaneMode);
    // Undoes the packing in Write. For example, 33 is 0x21: the low four bits give split state 1
    // and the next four give active panel 2.
    read.mSplitState = static_cast<int16_t>(packed & 0x0F);
    read.mActivePanel = static_cast<int16_t>((packed >> 4) & 0x0F);
    UpdateOldOutline(read.mFirstPanelType, read.mFirstPaneMode);
    UpdateOldOutline(read.mSecondPanelType, read.mSecondPaneMode);
    *this = read;
}

void QSSplitViewState::Write(QSOStream& stream) const {
    if (!IsValid())
        throw QSAssert(123, "Common/QSSplitView");
    stream.WriteInt32(mTag);
    stream.WriteInt32(mVersion);
    stream.WriteInt16(mSplitterPosition);
    // The split state takes bits 0 to 3 and the active panel bits 4 to 7, so state 1 with panel 2
    // becomes 1 + 32 = 33.
    stream.WriteInt16(static_cast<int16_t>(mSplitState | (mActivePanel << 4)));
    stream.WriteInt16(mFirstPanelType);
    stream.WriteInt16(mSecondPanelType);
    stream.WriteInt32(mFirstPaneMode);
    stream.WriteInt32(mSecondPaneMode);
}

bool QSSplitViewState::IsValid() const {
    // The split state and the active panel share one 16-bit number in four bits each, so a
    // negative one would spill into its neighbour: neither may be below 0.
    if (mSplitterPosition < 0 || mSplitState < 0 || mSplitState > QSSplitView::kSideBySide)
        return false;
    // The first pane must have a type, so 0 is refused here, while for the second pane 0 means
    // that there is none.
    if (mFirstPanelType < 1 || mFirstPanelType > kLastPanelType)
        return false;
    if (mSecondPanelType < 0 || mSecondPanelType > kLastPanelType)
        return false;
    if (mActivePanel < 0 || mActivePanel > 2)
        return false;
    // A second type and a split must come together. Without a second type the layout must be a
    // single pane, and active panel 2 is refused.
    if (mSecondPanelType != 0)
        return mSplitState != QSSplitView::kSinglePane;
    return mSplitState == QSSplitView::kSinglePane && mActivePanel <= 1;
}
