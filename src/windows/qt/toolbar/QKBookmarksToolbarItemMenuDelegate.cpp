/*
 * Rebuilds the changing part of the bookmarks menu and carries out a choice from it. updateMenu
 * collects the bookmarks of the script text display and stores each one's offset in its action's
 * tag property. menuItemSelected reads that offset back and goes to it.
 */
#include "windows/qt/toolbar/QKBookmarksToolbarItemMenuDelegate.h"

#include "core/base/QSAbstractSingleton.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "views/find/QSParDataFinder.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/qt/toolbar/QKBookmarkToolbarItem.h"
#include "windows/qt/toolbar/QKToolbarContext.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"
#include "windows/qt/wrappers/QKDocumentWindow.h"
#include "windows/wrappers/QSSPWindow.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

namespace {

// The menu's fixed entries: the first, and the last two.
constexpr int kFixedEntries = 3;

// Where a script window's outline or index cards are the active pane, bookmarks say nothing.
bool ShowsCardsOrOutline(const QKDocumentWindow& window) {
    // A window that is not a script window, or has no such split view, ends up with kNone and so
    // counts as showing neither.
    const auto* script = dynamic_cast<const QSSPWindow*>(&window);
    const auto* panes = script != nullptr ? dynamic_cast<QKSplitView*>(script->GetSplitView())
                                          : nullptr;
    const QSPanelType type = panes != nullptr ? panes->GetActivePanelType() : QSPanelType::kNone;
    return type == QSPanelType::kIndexCards || type == QSPanelType::kOutline;
}

// A window without a text does not disable bookmarks by itself; a read-only text does.
bool AreBookmarksEnabled(const QKDocumentWindow& window) {
    QSRozavText* text = window.GetText();
    return !QKToolbarContext::IsCommandDisabled(QKBookmarkToolbarItem::kBookmarksCommand) &&
           !ShowsCardsOrOutline(window) && (text == nullptr || !text->IsReadOnly());
}

// Null when there is no display manager, so callers must expect it.
QSTextDisplay* ScriptTextDisplay() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetScriptTextDisplay() : nullptr;
}

} // namespace

void QKBookmarksToolbarItemMenuDelegate::updateMenu(QMenu& menu) {
    const QKDocumentWindow* window = QKDisplayMgr::GetActiveDocumentWindow();
    if (window == nullptr)
        return;
    const bool enabled = AreBookmarksEnabled(*window);
    QSParDataFinder bookmarks;
    bookmarks.CollectParData(QSSceneNumberMgr::kBookmark, ScriptTextDisplay());

    // Deleting an action also takes it out of the menu, so index 1 is the next one to go. With two
    // old bookmarks the menu holds five actions; two deletions leave the three fixed ones.
    while (menu.actions().size() > kFixedEntries)
        delete menu.actions().at(1);
    // This is now the separator. Each insertion lands directly before it, so bookmarks A and B end
    // up as first entry, A, B, separator, last entry, in the order they were collected.
    QAction* first = menu.actions().value(1);
    if (bookmarks.GetObjects().empty()) {
        // The menu is the parent, so an entry that is not deleted by the next refill goes with the
        // menu.
        auto* none = new QAction(tr("No Bookmarks"), &menu);
        none->setEnabled(false);
        menu.insertAction(first, none);
    }
    for (const QSParDataObject& bookmark : bookmarks.GetObjects()) {
        auto* item = new QAction(QString::fromStdString(bookmark.GetName()), &menu);
        item->setProperty(QKNSWindow::kTagProperty, bookmark.GetOffset());
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, [this, item] { menuItemSelected(item); });
        menu.insertAction(first, item);
    }
    // The last action is the one for editing bookmarks. The first, for adding one, keeps its state
    // here.
    menu.actions().constLast()->setEnabled(enabled);
}

// The display is looked up again instead of being remembered from the refill, since the active one
// may have changed or gone by the time the entry is chosen.
void QKBookmarksToolbarItemMenuDelegate::menuItemSelected(QAction* item) {
    QSTextDisplay* display = ScriptTextDisplay();
    if (item == nullptr || display == nullptr)
        return;
    const int position = item->property(QKNSWindow::kTagProperty).toInt();
    // Selected as well as shown, so that the writer goes on from the bookmark.
    QSParDataFinder().GoTo(QSParDataObject(std::string(), position), *display);
}
