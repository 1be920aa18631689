/*
 * Subscribes to a fixed list of application notifications and turns each into one of three actions
 * on the table: rebuild its rows, update the rows a change touches, or move the selection. Notify
 * picks the action by the notification's name, and names without a branch of their own end in a
 * rebuild. Rebuilds requested here pass through Refresh, which drops the request while a document
 * is opening or the table is out of sight. Selection goes through SelectForPane when a script pane
 * is the source, and straight to the table when the notification itself tells what to select.
 */
#include "navigator/tables/QSDynamic.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "navigator/tables/QSDynamicTable.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "windows/display/QSDisplayMgr.h"

#include <string>

namespace {

constexpr const char* kTableSortChanged = "Table Sort Changed";

// In the order they are registered; "Table Sort Changed" is registered for the own table only.
constexpr const char* kNames[] = {"Active Document Changed",
                                  "document window activated",
                                  kTableSortChanged,
                                  "Buffered Script Changed Message",
                                  "Scene Numbers Changed",
                                  "switch panel type",
                                  "Buffered Selected Scene Changed Message",
                                  "Pane Activated",
                                  "scene properties changed",
                                  "Scene Color Changed",
                                  "Script Note Data Updated",
                                  "All Script Note Data Updated",
                                  "Select ScriptNote",
                                  "Did Show ScriptNote Dialog",
                                  "Navigator Selected Scene",
                                  "document is being opened",
                                  "document has finished opening",
                                  "Navigator Update Filter",
                                  "Dual Dialogues Restored",
                                  "Tag Manager Data Changed",
                                  "Cast List Changed"};

// Null when there is no display manager; the callers pass that on or test it.
QSDisplayPane* ActivePane() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActivePane() : nullptr;
}

} // namespace

// The loop reads mTable, not the parameter, which is already moved from by then.
QSDynamic::QSDynamic(std::shared_ptr<QSDynamicTable> table) : mTable(std::move(table)) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : kNames)
        center.AddObserver(this, name,
                           std::string(name) == kTableSortChanged ? mTable.get() : nullptr);
}

// Instance() may return null, in which case there is nothing left to unregister from.
QSDynamic::~QSDynamic() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QSDynamic::Refresh() {
    // A request dropped here is not queued; a later notification has to bring the rows up to date.
    if (mSuspended || !mTable)
        return;
    // A table out of sight waits: the navigator rebuilds every table as it shows (its filter
    // reaches them all), and a rebuild walks the whole script, which a long one feels at every
    // change while the navigator is closed.
    if (!mTable->IsVisible())
        return;
    mTable->RebuildRows();
    // Must follow the rebuild, since the row to select is looked up among the new rows.
    SyncSelection(nullptr);
}

void QSDynamic::SelectForPane(QSScriptPaneInterface* pane, const QSNotification* notification) {
    if (pane == nullptr || !mTable)
        return;
    const QSScript* script = pane->GetScript();
    if (script == nullptr || !mTable->IsShowing(script) || !mTable->IsVisible())
        return;
    mTable->SelectRowForNotification(notification, pane);
}

void QSDynamic::SyncSelection(const QSNotification* notification) {
    // A null pane, or one that shows no script, makes the cast yield null, which SelectForPane
    // ignores.
    SelectForPane(dynamic_cast<QSScriptPaneInterface*>(ActivePane()), notification);
}

void QSDynamic::Notify(const QSNotification& notification) {
    if (!mTable)
        return;
    const std::string name = notification.GetName();
    QSSubject* subject = notification.GetSubject();
    if (name == "Navigator Update Filter") {
        // Stored before Refresh, which may decline to run; the text then stays in place for the
        // next rebuild.
        mTable->SetFilterText(notification.GetParam());
        Refresh();
    } else if (name == "Buffered Selected Scene Changed Message") {
        QSDisplayPane* active = ActivePane();
        // A scene change in a pane that is not the active one leaves the selection alone.
        if (active != nullptr && subject == active)
            SelectForPane(dynamic_cast<QSScriptPaneInterface*>(active), &notification);
    } else if (name == "Pane Activated") {
        // Uses the pane that sent the notification instead of asking the display manager for the
        // active one.
        SelectForPane(dynamic_cast<QSScriptPaneInterface*>(subject), &notification);
    } else if (name == "Select ScriptNote" || name == "Navigator Selected Scene" ||
               name == "Did Show ScriptNote Dialog") {
        // No pane is involved, so the checks of SelectForPane do not apply and the delegate finds
        // the row from the notification.
        mTable->SelectRowForNotification(&notification, nullptr);
    } else if (name == kTableSortChanged) {
        // Sorting moves rows to other positions, so the selection is looked up again.
        if (subject == mTable.get())
            SyncSelection(nullptr);
    } else if (name == "scene properties changed" || name == "Scene Color Changed") {
        // The parameter tells the delegate what changed; when it is empty the table rebuilds all
        // its rows instead.
        mTable->UpdateForNotification(name, notification.GetParam());
        SyncSelection(&notification);
    } else if (name == "Script Note Data Updated") {
        mTable->UpdateForNotification(name, notification.GetParam());
        SyncSelection(nullptr);
    } else if (name == "Cast List Changed" || name == "Dual Dialogues Restored") {
        Refresh();
    } else if (name == "document is being opened") {
        mSuspended = true;
    } else if (name == "document has finished opening") {
        // Lifts the block without reloading; the next notification that reaches Refresh does that.
        mSuspended = false;
    } else {
        Refresh();
    }
}
