/*
 * Turns navigation notifications into moves of a pane. Notify picks a handler by the
 * notification's name; the scene and paragraph handlers move the active pane, while a scene double
 * click moves the other half of a split view to the scene selected in the active one. The moving
 * itself is done by a QSPaneNavigator made afresh for the target pane, and a handler that lacks a
 * pane, message or navigator does nothing.
 */
#include "navigator/panes/QSNavBottomPaneObserver.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "navigator/panes/QSParagraphDataRecord.h"
#include "outline/QSScenePane.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSPaneNavigator.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"

#include <string>

namespace {

constexpr const char* kSceneDoubleClick = "scene double click";
// Whether the pane shows scenes rather than text: summary cards, script cards or the scene view.
bool ShowsScenes(QSDisplayPane& pane) {
    const int mode = pane.GetDisplayMode();
    return mode == QSScenePane::kSummaryCards || mode == QSScenePane::kScriptCards ||
           mode == QSScenePane::kSceneView;
}

QSDisplayMgr* Displays() {
    return QSAbstractSingleton<QSDisplayMgr>::Instance();
}

QSDisplayPane* ActivePane() {
    const QSDisplayMgr* displays = Displays();
    return displays != nullptr ? displays->GetActivePane() : nullptr;
}

} // namespace

void QSNavBottomPaneObserver::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == QSNavigateSceneMessage::kName)
        NavigateScene(notification);
    else if (name == QSNavigateParagraphMessage::kName)
        NavigateParagraph(notification);
    else if (name == kSceneDoubleClick)
        SceneDoubleClick();
}

void QSNavBottomPaneObserver::NavigateScene(const QSNotification& notification) {
    QSDisplayPane* pane = ActivePane();
    const auto* message = dynamic_cast<const QSNavigateSceneMessage*>(notification.GetMessage());
    if (pane == nullptr || message == nullptr)
        return;
    if (const std::unique_ptr<QSPaneNavigator> navigator = QSPaneNavigator::Create(pane))
        navigator->NavigateToScene(message->GetScene());
}

void QSNavBottomPaneObserver::NavigateParagraph(const QSNotification& notification) {
    QSDisplayPane* pane = ActivePane();
    const auto* message =
        dynamic_cast<const QSNavigateParagraphMessage*>(notification.GetMessage());
    if (pane == nullptr || message == nullptr)
        return;
    const std::unique_ptr<QSPaneNavigator> navigator = QSPaneNavigator::Create(pane);
    if (!navigator)
        return;
    const QSSceneTableRow& row = message->GetRow();
    // Kinds 1 to 4 go to a place in the text, as a range with both ends at the offset: 120 gives
    // 120 to 120. Kind 0 goes to a scene, and other kinds move nothing.
    if (row.mKind >= 1 && row.mKind <= 4) {
        const int offset = QSParagraphDataRecord::GetTextOffset(row);
        navigator->NavigateToRange(QSGenericRange<int>(offset, offset));
    } else if (row.mKind == 0) {
        navigator->NavigateToScene(QSParagraphDataRecord::GetSceneIndex(row));
    }
}

void QSNavBottomPaneObserver::SceneDoubleClick() {
    QSDisplayPane* pane = ActivePane();
    auto* scenes = dynamic_cast<QSScriptPaneInterface*>(pane);
    // A null pane makes the cast null too, so the first test guards the dereference in the second.
    if (scenes == nullptr || !ShowsScenes(*pane))
        return;
    const int scene = scenes->GetSelectedSceneIndex();
    if (scene == -1)
        return;
    // Displays() needs no null check: without a display manager there would be no active pane, and
    // the method would have returned above.
    QSSplitView* split = Displays()->GetActiveSplitView();
    if (split == nullptr || !split->IsSplit())
        return;
    QSView* other = split->GetOtherView();
    QSDisplayPane* otherPane = other != nullptr ? other->GetDisplayPane() : nullptr;
    const std::unique_ptr<QSPaneNavigator> navigator = QSPaneNavigator::Create(otherPane);
    if (!navigator)
        return;
    // The other view is activated only once a navigator for it exists, so a failed double click
    // leaves the active view as it was.
    split->ActivateView(other);
    navigator->NavigateToScene(scene);
}

void QSNavBottomPaneObserver::StartNavigationObserving() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    // A message needs its name in this list as well as a branch in Notify to have an effect.
    for (const char* name : {QSNavigateSceneMessage::kName, QSNavigateParagraphMessage::kName,
                             QSSelectParagraphMessage::kName, kSceneDoubleClick})
        center.AddObserver(this, name, nullptr);
}
