// A toolbar item that drops down a menu of commands: a tool button whose menu items carry their
// command numbers and send their actions up the window's responder chain.
#pragma once

#include "windows/qt/toolbar/QKToolbarItem.h"

#include <QToolButton>

#include <cstdint>

class QAction;

class QKDropDownToolbarItem : public QToolButton, public QKToolbarItem {
    Q_OBJECT

public:
    QKDropDownToolbarItem(const QString& label, const QString& toolTip, QWidget* parent = nullptr);

    // Appends a menu item with the command number; an empty action sends the action of the
    // command number.
    QAction* addMenuItem(const QString& title, int32_t command, const char* action = nullptr);
    // The menu item with the command number, or null.
    QAction* itemWithTag(int32_t command) const;

    void validate() override {}
};
