// Fills the bookmarks menu each time it opens: its first entry and its last two are fixed, and
// the bookmarks of the active document come between them in document order.
#pragma once

#include <QObject>

class QAction;
class QMenu;

class QKBookmarksToolbarItemMenuDelegate : public QObject {
    Q_OBJECT

public:
    explicit QKBookmarksToolbarItemMenuDelegate(QObject* parent = nullptr) : QObject(parent) {}

    // The menu's entries between the fixed ones become the bookmarks, or one disabled "No
    // Bookmarks"; nothing without an active document window.
    void updateMenu(QMenu& menu);
    // The bookmark at the item's tag is selected and scrolled into view.
    void menuItemSelected(QAction* item);
};
