/*
 * Adds the script's own controls to the general text panel: the scene placard, the element menu,
 * and the revision and bookmark buttons. Slots read the command from the sender's tag property or
 * its place in a menu, check it, then pass it to the pane, a command object or the menu machinery.
 * Commands and notifications not handled here go on to the base class. Text, script and view are
 * looked up on each call, and each may be null.
 */
#include "views/qt/controller/QKScriptViewController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringResourceMgr.h"
#include "editing/find/QSFindDialog.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "script/typing/QSChangeCurrentElementCommand.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKViewLocks.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

// "Scene", put before the number of the scene at the reference offset.
const QSStringResourceID kScenePrefix("Quillstone", 219);
// The scene placard's title before the first scene heading, or in a scene without a number.
const QSStringResourceID kNoSceneTitle("Quillstone", 220);

// The place of the item in the first menu that holds it; -1 for none.
int IndexInMenu(const QAction& item) {
    // An action can sit in several widgets, such as a toolbar and a menu; owners that are no menu
    // are passed over. Separators are actions too and count towards the index, so the third entry
    // gives 2.
    for (QObject* owner : item.associatedObjects()) {
        if (const auto* menu = qobject_cast<const QMenu*>(owner))
            return static_cast<int>(menu->actions().indexOf(&item));
    }
    return -1;
}

} // namespace

// The view type goes in as a factory because a virtual call from the base constructor would not
// reach this class. The observer is tied to this text's subject, so renumbering in another script
// does not refresh these placards.
QKScriptViewController::QKScriptViewController(const std::shared_ptr<QSRozavText>& text)
    : QKRozavTextViewController(text, [] { return new QKScriptRozavTextView; }) {
    if (text)
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kSceneNumbersChanged,
                                                text->AsSubject());
}

void QKScriptViewController::Notify(const QSNotification& notification) {
    if (notification.GetName() == QSNotificationNames::kSceneNumbersChanged)
        updatePlacards();
    else
        QKRozavTextViewController::Notify(notification);
}

QSSPText* QKScriptViewController::scriptText() const {
    // The cast gives null for a missing text as well as for one of another type. The result owns
    // nothing: the shared pointer it is taken from ends here, so use it at once and don't store
    // it.
    return dynamic_cast<QSSPText*>(rozavText().get());
}

QSScript* QKScriptViewController::script() const {
    QSSPText* text = scriptText();
    return text != nullptr ? text->GetScript() : nullptr;
}

std::string QKScriptViewController::ScenePlacardTitle() {
    QSSPText* text = scriptText();
    QSScript* owner = script();
    if (text == nullptr || owner == nullptr)
        return QSStringResourceMgr::GetString(kNoSceneTitle);
    const int offset = ReferenceOffset(*text);
    std::string number =
        text->GetTextData().GetSceneNumberMgr().GetSceneNumberOfScene(QSPositionSpec(offset));
    // A scene nobody numbered is named by its place among the script's scenes: the writer is
    // in a scene all the same.
    if (const int index = owner->FindSceneIndex(offset); number.empty() && index >= 0)
        number = std::to_string(index + 1);
    // A scene numbered "12A" gives "Scene 12A", while an unnumbered scene at index 4 gives "Scene
    // 5". The number is still empty here only when the offset has no number and lies in no scene,
    // as before the first heading.
    if (number.empty())
        return QSStringResourceMgr::GetString(kNoSceneTitle);
    return QSStringResourceMgr::GetString(kScenePrefix) + " " + number;
}

void QKScriptViewController::updateScenePlacard(QAbstractButton& placard) {
    // The placard is refreshed many times over its life. Connecting only when TakeControl says so
    // keeps one click from opening the find window several times.
    if (TakeControl(placard))
        connect(&placard, &QAbstractButton::clicked, this,
                &QKScriptViewController::performGotoSceneCommand);
    placard.setEnabled(true);
    placard.setText(QString::fromStdString(ScenePlacardTitle()));
}

void QKScriptViewController::performGotoSceneCommand() {
    // The focus moves before the find window is shown; the other way round it would be taken from
    // that window again.
    if (QKRozavTextView* view = rozavTextView())
        view->setFocus(Qt::OtherFocusReason);
    if (QSFindDialog* find = QSAbstractSingleton<QSFindDialog>::Instance())
        find->Show(QSFindDialog::kGoToSceneNumber);
}

void QKScriptViewController::updateStatusText(QLabel& text) {
    text.show();
}

// True means that the tag was recognised here, even if the item ends up disabled. Only
// unrecognised tags reach the base class.
bool QKScriptViewController::updateCommand(QSCommandUIObject& command) {
    if (command.GetTag() == kQSChangeElementMenuCommand) {
        command.SetEnabled(!isTextSecure());
        return true;
    }
    if (command.GetTag() == kQSNextRevisionCommand ||
        command.GetTag() == kQSPreviousRevisionCommand) {
        command.SetEnabled(scriptText() != nullptr);
        return true;
    }
    return QKRozavTextViewController::updateCommand(command);
}

void QKScriptViewController::performChangeElement(QObject* sender) {
    const auto* item = qobject_cast<const QAction*>(sender);
    QSScript* pane = script();
    const int index = item != nullptr ? IndexInMenu(*item) : -1;
    // The menu position is used directly as the element index, so the menu must list the elements
    // in the script's order, starting at its first entry. With eight elements, positions 0 to 7
    // pass; a later entry, or a sender in no menu, changes nothing.
    if (pane == nullptr || index < 0 || index >= pane->GetElementList().GetCount())
        return;
    QSChangeCurrentElementCommand command(pane, index);
    QKRozavTextView* view = rozavTextView();
    // Without a view the change is still made; only the focus, the display lock and the refresh
    // fall away.
    if (view == nullptr) {
        command.Execute();
        return;
    }
    view->setFocus(Qt::OtherFocusReason);
    // The paragraphs are laid out and drawn again in their new element.
    const QKDisplayLock display(*view);
    // The lock is held until the function returns, so it spans both the change and the full
    // refresh after it.
    command.Execute();
    if (QKRozavTextPP* textPane = view->displayPane())
        textPane->RefreshAll();
}

void QKScriptViewController::bookmarkButtons(QObject* sender) {
    // A missing sender or an unset property gives tag 0, which matches none of the commands below.
    const int32_t tag = sender != nullptr ? sender->property(QKNSWindow::kTagProperty).toInt() : 0;
    if (tag != kQSAddBookmarkCommand && tag != kQSNextBookmarkCommand &&
        tag != kQSPreviousBookmarkCommand && tag != kQSEditBookmarksCommand)
        return;
    QKRozavTextView* view = rozavTextView();
    if (QKRozavTextPP* pane = view != nullptr ? view->displayPane() : nullptr) {
        // The pane redraws only when it reports that the command was carried out.
        if (pane->ExecuteCommand(tag))
            pane->RedrawChanges();
    }
}

void QKScriptViewController::toolbarRevisionButtons(QObject* sender) {
    const int32_t tag = sender != nullptr ? sender->property(QKNSWindow::kTagProperty).toInt() : 0;
    // Stepping through revisions acts on this view's pane and ends here. Marking and clearing take
    // the menu route further down instead.
    if (tag == kQSNextRevisionCommand || tag == kQSPreviousRevisionCommand) {
        QKRozavTextView* view = rozavTextView();
        if (QKRozavTextPP* pane = view != nullptr ? view->displayPane() : nullptr) {
            if (pane->ExecuteCommand(tag))
                pane->RedrawChanges();
        }
        return;
    }
    // Any other tag leaves the action null, and the click is then ignored.
    const char* action = tag == kQSMarkRevisedCommand    ? "markRevised"
                         : tag == kQSClearRevisedCommand ? "clearRevision"
                                                         : nullptr;
    QKRozavTextView* view = rozavTextView();
    if (action == nullptr || view == nullptr)
        return;
    // A temporary item stands in for the menu's own, carrying the two properties set here: the
    // command's tag and the action's name. It exists only until this function returns, so nothing
    // may keep a pointer to it.
    QAction item;
    item.setProperty(QKNSWindow::kTagProperty, tag);
    item.setProperty(QKMenuValidation::kActionProperty, QString::fromLatin1(action));
    QKMenuValidation::PerformItem(item, view->window());
}
