/*
 * Hands tagged menu items to the validation of a controller made without a document, and expects a
 * refusal for each of five command numbers, 0 among them.
 */
#include "windows/qt/controllers/QKOmittedSceneWindowController.h"

#include "core/commands/QSCommandNumbers.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <cstdint>
#include <initializer_list>

namespace {

// Whatever the item, it is disabled while an omitted scene has its own window.
TEST(QKOmittedSceneWindowControllerTest, EveryCommandIsDisabled) {
    ScopedFake<QSApp, ValidationApp> application;
    QKOmittedSceneWindowController controller;
    QMenu menu;
    for (const int32_t command : std::initializer_list<int32_t>{
             kQSSaveCommand, kQSUndoCommand, kQSRevisionsDialogCommand, kQSTitlePageCommand, 0}) {
        SCOPED_TRACE(command);
        QAction* item = menu.addAction("Item");
        // The number is stored on the action under the window's tag property, so the items differ
        // only in their tag.
        item->setProperty(QKNSWindow::kTagProperty, command);
        EXPECT_FALSE(controller.validateUserInterfaceItem(*item));
    }
}

} // namespace
