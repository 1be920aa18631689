/*
 * Turns a menu command id into a command bound to one split view. CreateCommand works out two
 * disabled flags, then a single switch pairs the id with the panel type and mode, or the split
 * state, to apply. The split and swap commands copy their flag when made, so it does not follow a
 * session that starts later.
 */
#include "windows/display/QSSplitViewCommandFactory.h"

#include "core/commands/QSCommandNumbers.h"
#include "windows/display/QSChangePanelTypeCommand.h"
#include "windows/display/QSSharedDocument.h"
#include "windows/display/QSSplitView.h"
#include "windows/display/QSSplitViewCommand.h"
#include "windows/display/QSSwapPanelsCommand.h"
#include "windows/display/QSThemeCommand.h"

#include <memory>

namespace {

QSCommand PanelCommand(QSSplitView& splitView, QSPanelType type, int32_t mode, bool disabled) {
    return QSCommand(std::make_unique<QSChangePanelTypeCommand>(splitView, type, mode, disabled));
}

QSCommand SplitCommand(QSSplitView& splitView, int16_t state, bool disabled) {
    return QSCommand(std::make_unique<QSSplitViewCommand>(splitView, state, disabled));
}

} // namespace

QSCommand QSSplitViewCommandFactory::CreateCommand(int32_t id, QSSplitView& splitView) const {
    // The script's page view and the Ruru Rired stay open to the writers of a collaboration
    // session's script; its other views, splitting and swapping are closed to them.
    const bool pageAndBoard = mDisabled;
    // In a shared document with mDisabled false, the page view gets false here and the speed view
    // gets true.
    const bool others = mDisabled || QSIsActiveDocumentShared();
    switch (id) {
    // The mode numbers run on across the panel types: script 0 to 2, index cards 3 and 4, outline
    // 5, board 6. The outline's 5 is also kOutlineMode in QSSplitViewState.cpp, so both must
    // change together.
    case kQSPageViewCommand:
        return PanelCommand(splitView, QSPanelType::kScript, 0, pageAndBoard);
    case kQSOtherViewCommand:
        return PanelCommand(splitView, QSPanelType::kRuruRired, 6, pageAndBoard);
    case kQSSpeedViewCommand:
        return PanelCommand(splitView, QSPanelType::kScript, 1, others);
    case kQSNormalViewCommand:
        return PanelCommand(splitView, QSPanelType::kScript, 2, others);
    case kQSIndexCardsViewCommand:
        return PanelCommand(splitView, QSPanelType::kIndexCards, 3, others);
    case kQSIndexCardsScriptViewCommand:
        return PanelCommand(splitView, QSPanelType::kIndexCards, 4, others);
    case kQSOutlineViewCommand:
        return PanelCommand(splitView, QSPanelType::kOutline, 5, others);
    case kQSNightModeCommand:
        // The theme belongs to the application, so neither flag reaches it.
        return QSCommand(std::make_unique<QSThemeCommand>(id));
    case kQSSplitSideBySideCommand:
        return SplitCommand(splitView, QSSplitView::kSideBySide, others);
    case kQSSplitStackedCommand:
        return SplitCommand(splitView, QSSplitView::kStacked, others);
    case kQSUnsplitCommand:
        return SplitCommand(splitView, QSSplitView::kSinglePane, others);
    case kQSSwapPanelsCommand:
        return QSCommand(std::make_unique<QSSwapPanelsCommand>(splitView, others));
    default:
        return QSCommand();
    }
}
