/*
 * Switches the active pane of a split view to another panel type and mode, as a command with a
 * check mark and an undo step. Execute passes the command's own values to ApplyPanelType, which
 * finds the active script's text, acquires a token, records the old panel, sets the new one and
 * then posts a notification. The recorded values are the ones QSChangePanelUndoObject reads back.
 */
#include "windows/split/QSChangePanelTypeCommand.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/split/QSSplitView.h"

#include <memory>
#include <optional>

namespace {

using PanelTypeToken = QSObjectDelegateToken<QSSPText, int16_t, int32_t>;

// Where ShowRange puts the selection: the placement a pane uses when it comes into view.
constexpr int kShowSelectionPlacement = 4;

const QSDisplayMgr* Displays() {
    return QSAbstractSingleton<QSDisplayMgr>::Instance();
}

} // namespace

bool QSChangePanelTypeCommand::Update(QSCommandUIObject& element) {
    // The enabled state is set even without an active view; only the check mark needs one.
    element.SetEnabled(!mDisabled && mSplitView.CanShowPanelType(mPanelType));
    const QSView* active = mSplitView.GetActiveView();
    if (active == nullptr)
        return false;
    element.SetChecked(active->GetPanelType() == mPanelType && active->GetDisplayMode() == mMode);
    return true;
}

bool QSChangePanelTypeCommand::Execute() {
    if (mSplitView.GetActiveView() == nullptr)
        return false;
    return ApplyPanelType(mSplitView, mPanelType, mMode);
}

bool QSChangePanelTypeCommand::ApplyPanelType(QSSplitView& splitView, QSPanelType panelType,
                                              int32_t mode) {
    const QSView* view = splitView.GetActiveView();
    // Type and mode are compared together, so the same type in another mode still counts as a
    // change.
    if (view == nullptr || (view->GetPanelType() == panelType && view->GetDisplayMode() == mode))
        return false;
    // Without collaboration sessions the script is always the active document's.
    const QSDisplayMgr* displays = Displays();
    QSScript* script = displays != nullptr ? displays->GetActiveScript() : nullptr;
    QSSPText* text = script != nullptr ? script->GetSPText().get() : nullptr;
    if (text == nullptr)
        return false;
    // Type, mode and index are read before SetPanel, because the undo step must describe the pane
    // as it was.
    const QSPanelType oldType = view->GetPanelType();
    const int32_t oldMode = view->GetDisplayMode();
    const int16_t index = splitView.GetActiveViewIndex();

    if (panelType == QSPanelType::kRuruRired)
        TrackAnalyticsEvent(QSUsageEvents::kEventRuruRiredView, QSUsageEvents::kCategoryRuruRired,
                            "");
    PanelTypeToken token(text, kTokenName, false, static_cast<int16_t>(panelType), mode);
    // A refused token leaves the panel as it is, yet the result is true, unlike the false of the
    // early exits above.
    if (!token.TryAcquire())
        return true;

    // Moving between the script's own views is no step of its own.
    std::optional<QSUndoRecordingScope> recording;
    if (oldType != QSPanelType::kScript || panelType != QSPanelType::kScript) {
        recording.emplace(*text, kPanelChangeAction);
        text->SetUndoValue(kPanelChangeAction, 0);
        text->SetUndoValue(kSplitViewValue, reinterpret_cast<std::intptr_t>(&splitView));
        text->SetUndoValue(kPreviousTypeValue, static_cast<int16_t>(oldType));
        text->SetUndoValue(kPreviousModeValue, oldMode);
        text->SetUndoValue(kActivePaneValue, index);
    }

    splitView.SetPanel(index, panelType, mode);
    if (panelType == QSPanelType::kScript) {
        // displays cannot be null here, since the text was reached through it.
        if (QSTextDisplay* display = displays->GetActiveTextDisplay())
            display->ShowRange(kShowSelectionPlacement, qs::textinterface::range::SELECTION);
    }
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kSplitViewChanged,
                                                 &splitView);
    return true;
}
