// The text view's menu actions: the Edit menu's commands on the selection and the View menu's
// modes, run through the pane's command factory and validated through the same commands.
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKViewModeCommand.h"

#include "core/commands/QSCommand.h"
#include "views/qt/validation/QKCommandValidation.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <QAction>

bool QKRozavTextView::validateUserInterfaceItem(QAction& item) {
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}

void QKRozavTextView::cut() {
    ExecuteCommand(kQSCutCommand);
}

void QKRozavTextView::copy() {
    ExecuteCommand(kQSCopyCommand);
}

void QKRozavTextView::paste() {
    ExecuteCommand(kQSPasteCommand);
}

void QKRozavTextView::deleteSelection() {
    ExecuteCommand(kQSClearCommand);
}

void QKRozavTextView::selectAll() {
    ExecuteCommand(kQSSelectAllCommand);
    // The placards follow the new selection.
    mDisplayPane->Update();
}

void QKRozavTextView::toggleShowHideImages() {
    ExecuteCommand(kQSShowHideImagesCommand);
    setNeedsDisplay();
}

void QKRozavTextView::processViewSegmentedControl(QObject* sender) {
    const int32_t command = QKViewModeCommandForSender(sender);
    if (command == 0)
        return;
    ExecuteCommand(command);
    // Every pane of the window shows the mode's look at once, the split view's other pane
    // among them: each is drawn again through the engine, not only repainted from its image.
    for (QKRozavTextView* pane : window()->findChildren<QKRozavTextView*>())
        pane->setNeedsDisplay();
}

void QKRozavTextView::processCommandFactoryCommand(QObject* sender) {
    const int32_t command =
        sender != nullptr ? sender->property(QKNSWindow::kTagProperty).toInt() : 0;
    if (command != 0)
        ExecuteCommand(command);
}

void QKRozavTextView::ExecuteCommand(int32_t command) {
    if (!mDisplayPane || !mDisplayPane->ExecuteCommand(command))
        return;
    mDisplayPane->RedrawChanges();
}
