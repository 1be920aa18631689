/*
 * Builds a button with a drop-down menu that starts with only its fixed entries. Whenever the menu
 * is about to show, the delegate refills the part between them, while the fixed entries send their
 * commands through the window. validate() switches the button as a whole.
 */
#include "windows/qt/toolbar/QKBookmarkToolbarItem.h"

#include "core/commands/QSCommandNumbers.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/qt/toolbar/QKBookmarksToolbarItemMenuDelegate.h"
#include "windows/qt/toolbar/QKToolbarContext.h"

#include <QAction>
#include <QMenu>

namespace {

// A fixed entry of the menu, which sends its command up the window's responder chain to the
// script view's bookmark buttons.
void AddFixedEntry(QToolButton& button, QMenu& menu, const QString& title, int32_t command) {
    QAction* item = menu.addAction(title);
    item->setProperty(QKNSWindow::kTagProperty, command);
    item->setProperty(QKMenuValidation::kActionProperty, QStringLiteral("bookmarkButtons"));
    // The window is looked up when the entry is chosen, because the button may be placed in its
    // window only after the menu is built.
    QObject::connect(item, &QAction::triggered, &button,
                     [&button, item] { QKMenuValidation::PerformItem(*item, button.window()); });
}

} // namespace

QKBookmarkToolbarItem::QKBookmarkToolbarItem(QWidget* parent)
    : QToolButton(parent), mDelegate(new QKBookmarksToolbarItemMenuDelegate(this)) {
    setText(tr("Bookmarks"));
    setToolTip(tr("Bookmarks"));
    setAccessibleName(toolTip());
    setPopupMode(QToolButton::InstantPopup);
    // Without this, a click on the button could take the keyboard focus out of the text.
    setFocusPolicy(Qt::NoFocus);
    auto* bookmarks = new QMenu(this);
    // The delegate relies on exactly this layout: one entry, then the separator and the last
    // entry, three actions in all. Another fixed entry needs its kFixedEntries and its insertion
    // index changed too.
    AddFixedEntry(*this, *bookmarks, tr("Add Bookmark"), kQSAddBookmarkCommand);
    bookmarks->addSeparator();
    AddFixedEntry(*this, *bookmarks, tr("Edit Bookmarks…"), kBookmarksCommand);
    setMenu(bookmarks);
    connect(bookmarks, &QMenu::aboutToShow, mDelegate,
            [this, bookmarks] { mDelegate->updateMenu(*bookmarks); });
}

QKBookmarkToolbarItem::~QKBookmarkToolbarItem() = default;

// In a window that is not visible or has no controller, the button keeps the state it last had.
void QKBookmarkToolbarItem::validate() {
    if (!QKToolbarContext::IsInVisibleWindow(*this) ||
        QKResponderChain::GetController(window()) == nullptr)
        return;
    setEnabled(!QKToolbarContext::IsCommandDisabled(kBookmarksCommand) &&
               QKToolbarContext::ActivePanelTypeOf(*this) == QSPanelType::kScript);
}
