#include "windows/qt/controllers/QKFocusModeButton.h"

#include "core/commands/QSCommandNumbers.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QKFocusModeButton::QKFocusModeButton(QKQuillstoneDocumentWindow& window) : mWindow(window) {
    setText(tr("Distraction Free"));
    setCheckable(true);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    // Pressing it runs the menu item when the item validates; the button shows the mode only
    // as its window's controller updates it, never as the press alone left it.
    connect(this, &QToolButton::clicked, this, [this] {
        setChecked(!isChecked());
        QAction* item = distractionFreeMenuItem();
        if (item != nullptr &&
            QKMenuValidation::ValidateCommandWithID(*mWindow.menuBar(), kQSDistractionFreeCommand))
            mWindow.performItem(item);
    });
}

void QKFocusModeButton::update(bool on) {
    setChecked(on);
    setEnabled(
        distractionFreeMenuItem() != nullptr &&
        QKMenuValidation::ValidateCommandWithID(*mWindow.menuBar(), kQSDistractionFreeCommand));
}

QAction* QKFocusModeButton::distractionFreeMenuItem() const {
    const QMenu* view = mWindow.menuWithTag(QKQuillstoneDocumentWindow::kViewMenuTag);
    if (view == nullptr)
        return nullptr;
    for (QAction* item : view->actions()) {
        if (QKMenuCommandUIObject::TagOf(*item) == kQSDistractionFreeCommand)
            return item;
    }
    return nullptr;
}
