// The toolbar's bookmarks: a button that drops down the bookmarks of the active script, between
// the menu's fixed entries, and goes to the one chosen.
#pragma once

#include "core/commands/QSCommandNumbers.h"
#include "windows/qt/toolbar/QKToolbarItem.h"

#include <QToolButton>

#include <cstdint>

class QKBookmarksToolbarItemMenuDelegate;

class QKBookmarkToolbarItem : public QToolButton, public QKToolbarItem {
    Q_OBJECT

public:
    // What the application's gate is asked for the whole item.
    static constexpr int32_t kBookmarksCommand = kQSEditBookmarksCommand;

    explicit QKBookmarkToolbarItem(QWidget* parent = nullptr);
    ~QKBookmarkToolbarItem() override;

    QKBookmarksToolbarItemMenuDelegate& menuDelegate() const { return *mDelegate; }

    // Only in a shown window with a controller: enabled while the application lets bookmarks
    // be used and the script text is the active pane.
    void validate() override;

private:
    QKBookmarksToolbarItemMenuDelegate* mDelegate;
};
