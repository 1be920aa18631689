/*
 * Keeps the navigator in step with the active script by turning notifications into refreshes of
 * the bottom pane and panels. Show restores the divider, reloads the table and registers the
 * observed names; Hide withdraws them; in between, Notify sorts each notification by name and
 * mostly ends in UpdatePanes. Throughout, mControlHasFocus tells whether the bottom pane may hold
 * unsaved edits, which must reach the script before RefreshData rebuilds the pane from it. The
 * open tab, divider and visibility pass between sessions through the preferences.
 */
#include "navigator/window/QSNavigatorWindow.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSDocument.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSPreference.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/window/QSNavBottomPaneController.h"
#include "outline/rebuild/QSRebuildNavigator.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>

namespace {

// Kept out of kObservedNames because Hide withdraws every name of that list, while this one stays
// registered so that a hidden navigator still lets go of a closed document's pane.
constexpr const char* kDocumentClosed = "document closed";

constexpr const char* kObservedNames[] = {"scene properties changed",
                                          "Select ScriptNote",
                                          "Pane Deactivated",
                                          "Pane Activated",
                                          "Active Document Changed",
                                          "document window activated",
                                          "document is being saved",
                                          "Undo Occurred",
                                          "Script Note Data Updated",
                                          "All Script Note Data Updated",
                                          "Buffered Script Changed Message",
                                          "Buffered Selection Change Message",
                                          "Buffered Selected Scene Changed Message",
                                          "Buffered Text Changed Message",
                                          "Buffered Refresh Navigator Message",
                                          "Control Gained Focus",
                                          "Control Lost Focus",
                                          "Edit Save Disabled",
                                          "Edit Save Enabled",
                                          "Tag Mode Changed",
                                          "Board Item Selection Changed"};

const QSDisplayMgr* Displays() {
    return QSAbstractSingleton<QSDisplayMgr>::Instance();
}

// Null when there is no display manager, no active pane, or an active pane that is not a script
// pane.
QSScriptPaneInterface* ActiveScriptPane() {
    const QSDisplayMgr* displays = Displays();
    return displays != nullptr ? dynamic_cast<QSScriptPaneInterface*>(displays->GetActivePane())
                               : nullptr;
}

QSScript* ActiveScript() {
    const QSDisplayMgr* displays = Displays();
    return displays != nullptr ? displays->GetActiveScript() : nullptr;
}

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* candidate) { return name == candidate; });
}

} // namespace

QSNavigatorWindow::QSNavMessageHandler::QSNavMessageHandler(QSNavigatorWindow& window)
    : mWindow(window) {
    mMessageNames = {kEditLoseFocus, kEditEscapeKeyPressed, QSTabKeyMessage::kName};
}

// Losing the focus commits the pane's edit, Escape hides the whole window, and Tab goes to the
// platform window with the state of Shift. The cast guards against a message that carries the Tab
// name but is of another type.
void QSNavigatorWindow::QSNavMessageHandler::HandleMessage(const QSMessage& message) {
    const std::string name = message.GetName();
    if (name == kEditLoseFocus) {
        if (QSNavBottomPaneController* pane = mWindow.GetBottomPane())
            pane->CommitChanges();
    } else if (name == kEditEscapeKeyPressed) {
        mWindow.Hide();
    } else if (name == QSTabKeyMessage::kName) {
        if (const auto* tab = dynamic_cast<const QSTabKeyMessage*>(&message))
            mWindow.TabKeyPressed(tab->GetShiftDown());
    }
}

// The tab of the last session is taken up here, before any platform code asks for GetOpenTab.
QSNavigatorWindow::QSNavigatorWindow()
    : mRebuild(std::make_unique<QSRebuildNavigator>()), mOpenTab(GetSavedOpenTab()) {}

QSNavigatorWindow::~QSNavigatorWindow() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QSNavigatorWindow::ClearRebuildQueue() {
    mRebuild->ClearQueue(nullptr);
}

void QSNavigatorWindow::Show() {
    // Until a control reports the focus again, UpdatePanes will not apply edits from the pane.
    mControlHasFocus = false;
    // Showing saves the divider of a window not laid out yet: the one it was left with comes
    // back once it is up.
    const int divider = GetSavedSplitterPosition();
    // The base Show calls the virtual SaveVisibility, which overwrites the stored divider with the
    // current one; that is why it had to be read above. If 240 was stored and the window reports 0
    // at this point, 0 is written and then replaced by 240 below.
    QSFloatingPalette::Show();
    if (divider >= 0)
        SetAndSaveSplitterPosition(divider);
    RefreshCurrentTable();
    // Safe to repeat for a window already shown, since the flags prevent a second registration;
    // null picks the current bottom pane for the new handler.
    StartObservingNotifications(nullptr);
    DidShow();
}

void QSNavigatorWindow::Hide() {
    QSFloatingPalette::Hide();
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        for (const std::string& name : mObservedNames)
            center->RemoveObserver(this, name);
    // Lets the next Show register the names again. mObservingClose keeps its value because
    // "document closed" was not withdrawn.
    mObserving = false;
}

// Reached from the base class's Show and Hide, so the divider and tab are stored whenever the
// window opens or closes. A tab set by SetOpenTab stays in memory until then.
void QSNavigatorWindow::SaveVisibility() {
    QSFloatingPalette::SaveVisibility();
    QSPreference preferences;
    preferences.SetInt(kSplitterPositionKey, GetSplitterPosition());
    preferences.SetString(kOpenTabKey, mOpenTab);
}

void QSNavigatorWindow::RefreshCurrentTable() {
    QSDynamic* dynamic = GetCurrentDynamic();
    if (dynamic == nullptr)
        return;
    // Posted only after the null test, so that each "Will Replace" is followed by its "Did
    // Replace" at the end.
    WillReplacePanel();
    QSScriptPaneInterface* pane = ActiveScriptPane();
    if (QSDynamicTable* table = dynamic->GetTable())
        table->RebuildRows();
    if (QSNavBottomPaneController* bottom = GetBottomPane()) {
        bottom->SyncWithSelection();
        bottom->RefreshData();
    }
    // The selection comes after RebuildRows, as it has to be made among the new rows. The null
    // says that no notification caused it.
    dynamic->SelectForPane(pane, nullptr);
    DidReplacePanel();
}

void QSNavigatorWindow::StartObservingNotifications(QSNavBottomPaneController* pane) {
    // The window owns the handler and the pane is given a plain pointer, so the pane must receive
    // the new one below whenever this replaces it.
    mMessageHandler = std::make_shared<QSNavMessageHandler>(*this);
    // Filled once and then kept, because Hide withdraws exactly the names held here.
    if (mObservedNames.empty())
        mObservedNames.assign(std::begin(kObservedNames), std::end(kObservedNames));
    QSNotificationCenter& center = QSNotificationCenter::The();
    if (!mObserving) {
        for (const std::string& name : mObservedNames)
            center.AddObserver(this, name, nullptr);
        mObserving = true;
    }
    if (!mObservingClose) {
        center.AddObserver(this, kDocumentClosed, nullptr);
        mObservingClose = true;
    }
    if (QSNavBottomPaneController* target = pane != nullptr ? pane : GetBottomPane())
        target->SetMessageHandler(mMessageHandler.get());
}

// The null test matters when no script pane is active: two nulls would otherwise compare equal,
// and a notification without a pane would pass as one from the active pane.
bool QSNavigatorWindow::IsActivePane(const QSScriptPaneInterface* pane) const {
    return pane != nullptr && pane == ActiveScriptPane();
}

void QSNavigatorWindow::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    QSSubject* subject = notification.GetSubject();
    // The subject can be of any kind, so each cast may give null and the branches below rely on
    // that.
    auto* script = dynamic_cast<QSScript*>(subject);
    auto* text = dynamic_cast<QSSPText*>(subject);
    auto* pane = dynamic_cast<QSScriptPaneInterface*>(subject);
    QSScript* active = ActiveScript();
    QSNavBottomPaneController* bottom = GetBottomPane();

    if (IsOneOf(name, {"Buffered Script Changed Message", "Buffered Text Changed Message",
                       "scene properties changed", "Tag Mode Changed", "Scene Color Changed"})) {
        // A change in a script other than the active one leaves the bottom pane alone. With script
        // A active, a notification from script B only refreshes the panels, and so does one
        // without a subject; a text subject goes on whichever script it belongs to.
        if (active == nullptr || (text == nullptr && active != script)) {
            RefreshPanels();
            return;
        }
        // Only changes of script or text call for a new sync with the selection; scene properties
        // and tag mode go straight to the refresh.
        if (bottom != nullptr &&
            IsOneOf(name, {"Buffered Script Changed Message", "Buffered Text Changed Message"}))
            bottom->SyncWithSelection();
        UpdatePanes();
    } else if (IsOneOf(name, {"Buffered Selection Change Message",
                              "Buffered Selected Scene Changed Message", "Select ScriptNote"})) {
        if (!IsActivePane(pane))
            return;
        if (bottom != nullptr) {
            // Pending edits are written before the sync and the refresh, which would otherwise
            // replace them with what the script holds.
            if (mControlHasFocus)
                bottom->ApplyChanges();
            bottom->SyncWithSelection();
            bottom->RefreshData();
        }
        // The notification is passed along here, unlike in RefreshCurrentTable, so the dynamic can
        // see what caused the selection.
        if (QSDynamic* dynamic = GetCurrentDynamic())
            dynamic->SelectForPane(pane, &notification);
    } else if (name == "Pane Deactivated") {
        // Matters only while the navigator is the key window. The edits then go to the script of
        // the pane being left, not to whichever is active by now.
        if (!IsKey())
            return;
        if (bottom != nullptr)
            bottom->ApplyChangesTo(pane);
        UpdatePanes();
    } else if (name == "document window activated") {
        if (bottom != nullptr) {
            // Must precede ActivatePane, so that the edits are applied while the pane still stands
            // for its former script pane.
            bottom->ApplyChanges();
            bottom->ActivatePane(pane);
        }
        UpdatePanes();
    } else if (IsOneOf(name, {"Pane Activated", "Active Document Changed"})) {
        if (bottom != nullptr)
            bottom->ActivatePane(pane);
        // Cleared before UpdatePanes, which would otherwise apply the pane's edits after it has
        // already moved to the new script pane.
        mControlHasFocus = false;
        UpdatePanes();
    } else if (IsOneOf(name, {"Undo Occurred", "Buffered Refresh Navigator Message",
                              "Script Note Data Updated", "All Script Note Data Updated",
                              "Board Item Selection Changed"})) {
        UpdatePanes();
    } else if (name == "document is being saved") {
        // Brings edits still in the pane into the script while the document is being saved.
        if (IsKey() && bottom != nullptr)
            bottom->ApplyChanges();
    } else if (name == kDocumentClosed) {
        if (bottom != nullptr)
            bottom->ActivatePane(nullptr);
        mControlHasFocus = false;
    } else if (name == "Control Gained Focus") {
        mControlHasFocus = true;
    } else if (name == "Control Lost Focus") {
        mControlHasFocus = false;
    } else if (name == "Edit Save Disabled") {
        // A script in the background may not switch the flag, nor may a notification whose subject
        // is not a script.
        if (active != nullptr && script == active)
            mEditSaveEnabled = false;
    } else if (name == "Edit Save Enabled") {
        if (active != nullptr && script == active)
            mEditSaveEnabled = true;
    }
}

// Mirrors DidReplacePanel: the tag display is redrawn before this notification and after the
// other. Both read mOpenTab afresh, so if the tab changes in between, leaving and entering the
// tags tab each cause a redraw.
void QSNavigatorWindow::WillReplacePanel() {
    if (mOpenTab == kTagsTab)
        RefreshTagDisplay();
    QSNotificationCenter::The().PostNotification("Navigator Will Replace Panel", nullptr);
}

void QSNavigatorWindow::DidReplacePanel() {
    QSNotificationCenter::The().PostNotification("Navigator Did Replace Panel", nullptr);
    if (mOpenTab == kTagsTab)
        RefreshTagDisplay();
}

void QSNavigatorWindow::UpdatePanes() {
    if (QSNavBottomPaneController* bottom = GetBottomPane()) {
        // Without the focus there is nothing to keep, and RefreshData may rebuild the pane at
        // once.
        if (mControlHasFocus)
            bottom->ApplyChanges();
        bottom->RefreshData();
    }
    RefreshPanels();
}

bool QSNavigatorWindow::IsKey() const {
    return GetImp()->IsKey();
}

void QSNavigatorWindow::MakeKey() {
    GetImp()->MakeKey();
}

void QSNavigatorWindow::SetAndSaveSplitterPosition(int position) {
    SetSplitterPosition(position);
    QSPreference().SetInt(kSplitterPositionKey, position);
}

int QSNavigatorWindow::GetSavedSplitterPosition() {
    // Starts from -1, which Show takes to mean that there is no divider to bring back.
    int32_t position = -1;
    QSPreference().GetInt(kSplitterPositionKey, position);
    return position;
}

std::string QSNavigatorWindow::GetSavedOpenTab() {
    std::string tab = kScenesTab;
    QSPreference().GetString(kOpenTabKey, tab);
    return tab;
}

bool QSNavigatorWindow::GetSavedVisibility() {
    bool visible = false;
    // Reads the key that GetVisibilityKey returns, and so the value SaveVisibility last wrote.
    QSPreference().GetBool(kVisibleKey, visible);
    return visible;
}

void QSNavigatorWindow::RefreshTagDisplay() {
    const QSDisplayMgr* displays = Displays();
    if (displays == nullptr || displays->GetActiveScript() == nullptr)
        return;
    if (QSTextDisplay* display = displays->GetScriptTextDisplay())
        display->RefreshAll();
}

void QSNavigatorWindow::SelectCurrentScene() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSScript* script = displays != nullptr ? displays->GetActiveScript() : nullptr;
    // Without an active script that has text nothing is sent, so an earlier scene selection is not
    // cleared; ClearSceneSelection does that by sending -1.
    if (script == nullptr || !script->GetSPText())
        return;
    const QSSelectSceneMessage message(script->GetSceneIndexAtSelection());
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
}

void QSNavigatorWindow::ClearSceneSelection() {
    const QSSelectSceneMessage message(-1);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
}
