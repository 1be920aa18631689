// A plain toolbar button that sends its action, with its command number, up the window's
// responder chain. It is enabled while something answers the action and accepts it, but never
// when what answers is a popover. Its menu form (the toolbar's overflow) follows the same state.
#pragma once

#include "windows/qt/toolbar/QKToolbarItem.h"

#include <QToolButton>

#include <cstdint>

class QKToolbarButtonItem : public QToolButton, public QKToolbarItem {
    Q_OBJECT

public:
    QKToolbarButtonItem(const QString& label, int32_t command, const char* action,
                        QWidget* parent = nullptr);

    // The menu item that stands for the button.
    QAction& menuFormRepresentation() const { return *mMenuForm; }

    void validate() override;

private:
    QAction* mMenuForm;
};
