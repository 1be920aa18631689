#include "windows/display/QSChangePanelTypeCommand.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/collab/QSCollabFactory.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSExperimentalSettings.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"

#include <list>
#include <memory>
#include <optional>

namespace {

using PanelTypeToken = QSObjectDelegateToken<QSSPText, int16_t, int32_t>;

// Where ShowRange puts the selection: the placement a pane uses when it comes into view.
constexpr int kShowSelectionPlacement = 4;

const QSDisplayMgr* Displays() {
    return QSAbstractSingleton<QSDisplayMgr>::Instance();
}

// The session's main script when its window's split view is this one; else null.
std::shared_ptr<QSDocument>
SharedDocumentShownIn(const std::shared_ptr<QSCollabController>& controller,
                      const QSSplitView& splitView) {
    const std::shared_ptr<QSCollabDocumentInfo> info =
        controller ? controller->FindDocumentInfo("") : nullptr;
    std::shared_ptr<QSDocument> document = info ? info->document.lock() : nullptr;
    const QSDisplayMgr* displays = Displays();
    if (!document || displays == nullptr ||
        displays->GetSplitViewForDocument(document.get()) != &splitView)
        return nullptr;
    return document;
}

QSScript* ScriptOf(QSDocument& document) {
    auto* script = dynamic_cast<QSSPDocument*>(&document);
    return script != nullptr ? &script->GetScript() : nullptr;
}

} // namespace

bool QSChangePanelTypeCommand::Update(QSCommandUIObject& element) {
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
    if (view == nullptr || (view->GetPanelType() == panelType && view->GetDisplayMode() == mode))
        return false;
    const QSDisplayMgr* displays = Displays();
    if (displays == nullptr)
        return false;
    // A change received from another writer acts on the shared script, whichever window is
    // active; any other change on the active document's.
    const std::shared_ptr<QSCollabController> controller =
        QSCollabFactory::GetInstalledController();
    const std::shared_ptr<QSDocument> shared = SharedDocumentShownIn(controller, splitView);
    QSScript* script = shared != nullptr ? ScriptOf(*shared) : displays->GetActiveScript();
    QSSPText* text = script != nullptr ? script->GetSPText().get() : nullptr;
    if (text == nullptr)
        return false;
    const bool inSession = shared != nullptr && controller->IsSessionDocument(shared.get());
    const QSPanelType oldType = view->GetPanelType();
    const int32_t oldMode = view->GetDisplayMode();
    const int16_t index = splitView.GetActiveViewIndex();

    if (panelType == QSPanelType::kRuruRired)
        TrackAnalyticsEvent(QSUsageEvents::kEventRuruRiredView, QSUsageEvents::kCategoryRuruRired,
                            "");
    // Held while it runs, so that a session's delegate sends it to the other writers.
    PanelTypeToken token(text, kTokenName, true, static_cast<int16_t>(panelType), mode);
    if (!token.TryAcquire())
        return true;

    // The writers of a session do not undo each other's panes; moving between the script's own
    // views is no step of its own either.
    const bool sessionUndo =
        QSGetExperimentalSetting(QSExperimentalKeys::kCollabRuruRiredUndo,
                                 QSExperimentalBuiltIns::kCollabRuruRiredUndo) ==
        QSExperimentalValues::kEnabled;
    std::optional<QSUndoRecordingScope> recording;
    // The new pane takes over the old one's selection; the undo puts back the selection itself,
    // which the new pane may hold only roughly (a card stands for its whole scene).
    QSDisplayPane* oldPane = view->GetDisplayPane();
    const std::list<QSResolvedRange> oldSelections =
        oldPane != nullptr ? oldPane->GetSelections() : std::list<QSResolvedRange>();
    if ((sessionUndo || !inSession) &&
        (oldType != QSPanelType::kScript || panelType != QSPanelType::kScript)) {
        recording.emplace(*text, kPanelChangeAction);
        text->SetUndoValue(kPanelChangeAction, 0);
        text->SetUndoValue(kSplitViewValue, reinterpret_cast<std::intptr_t>(&splitView));
        text->SetUndoValue(kPreviousTypeValue, static_cast<int16_t>(oldType));
        text->SetUndoValue(kPreviousModeValue, oldMode);
        text->SetUndoValue(kActivePaneValue, index);
        text->SetUndoValue(kPreviousSelectionsValue,
                           reinterpret_cast<std::intptr_t>(&oldSelections));
    }

    splitView.SetPanel(index, panelType, mode);
    if (panelType == QSPanelType::kScript) {
        QSTextDisplay* display = inSession ? displays->GetTextDisplayForDocument(shared.get())
                                           : displays->GetActiveTextDisplay();
        if (display != nullptr)
            display->ShowRange(kShowSelectionPlacement, qs::textinterface::range::SELECTION);
    }
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kSplitViewChanged,
                                                 &splitView);
    return true;
}
