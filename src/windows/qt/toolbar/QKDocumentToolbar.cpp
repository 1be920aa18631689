/*
 * Keeps a document toolbar's items up to date and repaints document windows when its look changes.
 * A timer started in the constructor drives validateItems, which asks the items that addItem
 * recorded. Changing the display mode or the visibility ends in redrawAllOpenedWindows.
 */
#include "windows/qt/toolbar/QKDocumentToolbar.h"

#include "windows/qt/toolbar/QKToolbarItem.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

QKDocumentToolbar::QKDocumentToolbar(QWidget* parent)
    : QToolBar(parent), mValidation(new QTimer(this)) {
    setObjectName(QStringLiteral("DocumentToolbar"));
    setMovable(false);
    setFloatable(false);
    // Only the window's menu shows or hides it.
    toggleViewAction()->setVisible(false);
    // The timer also runs while the toolbar is hidden, but its ticks then do nothing. Once shown
    // again, the items are refreshed at the next tick, about 250 ms later at most.
    connect(mValidation, &QTimer::timeout, this, [this] {
        if (isVisible())
            validateItems();
    });
    mValidation->start(kValidationInterval);
}

void QKDocumentToolbar::validateItems() {
    for (QKToolbarItem* item : mItems)
        item->validate();
}

// An item that is not a QToolButton has no such style and is left as it is.
void QKDocumentToolbar::followDisplayMode(QWidget& item) {
    auto* button = qobject_cast<QToolButton*>(&item);
    if (button == nullptr)
        return;
    connect(this, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
}

void QKDocumentToolbar::setDisplayMode(Qt::ToolButtonStyle style) {
    // A changed style emits toolButtonStyleChanged, so the connected buttons switch before the
    // windows are redrawn.
    setToolButtonStyle(style);
    redrawAllOpenedWindows();
}

void QKDocumentToolbar::setVisible(bool visible) {
    QToolBar::setVisible(visible);
    redrawAllOpenedWindows();
}

void QKDocumentToolbar::redrawAllOpenedWindows() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // update() only schedules a repaint, so several changes in a row can be merged into one.
        if (qobject_cast<QKQuillstoneDocumentWindow*>(widget) != nullptr && widget->isVisible())
            widget->update();
    }
}
