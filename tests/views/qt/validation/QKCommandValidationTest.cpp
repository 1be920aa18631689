/*
 * Checks how an action becomes a command, which target is asked about it, and how the answer comes
 * back as the enabled state. ValidateUserInterfaceItemThroughCommands consults the application
 * first, and a barred command ends there; otherwise the target's updateCommand decides.
 * ValidateUndoRedoMenuItem puts a line edit that can undo or redo ahead of the target. The
 * target's log shows who was asked and in what order.
 */
#include "views/qt/validation/QKCommandValidation.h"

#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandUIObject.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "views/qt/widgets/QKCommandValidator.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include <vector>

namespace {

// Enables the commands it is given, titles them after their number and logs what it is asked.
class LoggingTarget : public QKCommandValidator {
public:
    // The tag is logged before the lookup, so refused commands appear in the log too. A refused
    // command is left untouched. The title carries the number, 13 giving "Command 13", so a
    // changed text proves that this target answered.
    bool updateCommand(QSCommandUIObject& command) override {
        mAsked.push_back(command.GetTag());
        if (mEnabled.count(command.GetTag()) == 0)
            return false;
        command.SetEnabled(true);
        command.SetTitle("Command " + std::to_string(command.GetTag()));
        return true;
    }
    // Counts the notice that a target gets in place of updateCommand when the application bars the
    // command.
    void commandWasValidated() override { ++mToldBarred; }

    std::set<int32_t> mEnabled;
    std::vector<int32_t> mAsked;
    int mToldBarred = 0;
};

// The fake application is declared first and so destroyed last, after the menu and the target.
class ValidationTest : public ::testing::Test {
protected:
    // The menu owns the action. Adding it to a QMenu matters as much as the tag: an action shown
    // nowhere is validated as command 0, whatever its tag.
    QAction* MenuItem(int tag) {
        QAction* item = mMenu.addAction("Item");
        item->setProperty(QKNSWindow::kTagProperty, tag);
        return item;
    }

    ScopedFake<QSApp, ValidationApp> mApp;
    LoggingTarget mTarget;
    QMenu mMenu;
};

} // namespace

TEST_F(ValidationTest, TheTargetDecidesThroughTheMenuItem) {
    mTarget.mEnabled = {13};
    QAction* copy = MenuItem(13);
    EXPECT_TRUE(ValidateUserInterfaceItemThroughCommands(*copy, mTarget));
    EXPECT_EQ(copy->text(), "Command 13");
    EXPECT_FALSE(ValidateUserInterfaceItemThroughCommands(*MenuItem(14), mTarget))
        << "a command the target does not know stays disabled";
    EXPECT_EQ(mTarget.mAsked, (std::vector<int32_t>{13, 14}));
}

// The target would enable 13, so the false result can come only from the application's bar.
TEST_F(ValidationTest, ABarredCommandIsDisabledWithoutAskingTheTarget) {
    mTarget.mEnabled = {13};
    mApp->mBarred = {13};
    EXPECT_FALSE(ValidateUserInterfaceItemThroughCommands(*MenuItem(13), mTarget));
    EXPECT_TRUE(mTarget.mAsked.empty());
    EXPECT_EQ(mTarget.mToldBarred, 1);
}

// Stands outside the fixture because the fixture installs a QSApp. The target would enable 13 but
// is not consulted.
TEST(Validation, WithoutAnApplicationNothingIsEnabled) {
    const ScopedService<QSApp> noApplication;
    LoggingTarget target;
    target.mEnabled = {13};
    QMenu menu;
    QAction* copy = menu.addAction("Copy");
    copy->setProperty(QKNSWindow::kTagProperty, 13);
    EXPECT_FALSE(ValidateUserInterfaceItemThroughCommands(*copy, target));
    EXPECT_TRUE(target.mAsked.empty());
}

// Where an action is shown selects its adapter. The toolbar's "Print" with tag -1 is asked about
// as 9, the loose action as 0 despite its tag 13, hence the enabled set {0, 9}.
TEST_F(ValidationTest, ToolbarItemsAndOtherItemsGetTheirOwnAdapters) {
    mTarget.mEnabled = {0, 9};
    QToolBar toolbar;
    QAction* print = toolbar.addAction("Print");
    print->setProperty(QKNSWindow::kTagProperty, -1);
    print->setObjectName("Print");
    EXPECT_TRUE(ValidateUserInterfaceItemThroughCommands(*print, mTarget));
    EXPECT_EQ(print->text(), "Print") << "a toolbar item keeps its label";
    // An action shown nowhere is validated as command 0 with an empty title.
    QAction loose("Loose");
    loose.setProperty(QKNSWindow::kTagProperty, 13);
    EXPECT_TRUE(ValidateUserInterfaceItemThroughCommands(loose, mTarget));
    EXPECT_EQ(loose.text(), "Loose");
    EXPECT_EQ(mTarget.mAsked, (std::vector<int32_t>{9, 0}));
}

TEST_F(ValidationTest, AFocusedLineEditsUndoWinsOverTheDocuments) {
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    window.show();
    field->setFocus();
    // focusWidget() names the window's focus child even while the window is inactive, so this test
    // need not wait for activation.
    ASSERT_EQ(window.focusWidget(), field);
    QAction* undo = MenuItem(kQSUndoCommand);
    QAction* redo = MenuItem(kQSRedoCommand);

    // Nothing to undo in the field: the document answers.
    EXPECT_FALSE(ValidateUndoRedoMenuItem(*undo, &window, &mTarget));
    EXPECT_EQ(mTarget.mAsked, (std::vector<int32_t>{kQSUndoCommand}));
    // The target may be null: with nothing to undo in the field either, the item is disabled.
    EXPECT_FALSE(ValidateUndoRedoMenuItem(*undo, &window, nullptr));

    // insert() adds a step to the field's undo history, whereas setText() would clear it.
    field->insert("Mary");
    mTarget.mAsked.clear();
    EXPECT_TRUE(ValidateUndoRedoMenuItem(*undo, &window, &mTarget));
    EXPECT_EQ(undo->text(), "Undo");
    EXPECT_TRUE(mTarget.mAsked.empty());
    // The field cannot redo yet: Redo is the document's.
    mTarget.mEnabled = {kQSRedoCommand};
    EXPECT_TRUE(ValidateUndoRedoMenuItem(*redo, &window, &mTarget));
    EXPECT_EQ(redo->text(), "Command 28");
    // Now the field can redo, so it wins although the target still enables the command, and "Redo"
    // replaces the target's "Command 28".
    field->undo();
    EXPECT_TRUE(ValidateUndoRedoMenuItem(*redo, &window, &mTarget));
    EXPECT_EQ(redo->text(), "Redo");
}

TEST_F(ValidationTest, TheLineEditsUndoStillWinsWhileTheMenuBarHasTheKeys) {
    QWidget window;
    // Tracking starts before the focus moves, because once the bar has it the window's
    // focusWidget() no longer names the field.
    QKResponderChain::TrackFirstResponder(window);
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new QMenuBar(&window);
    auto* field = new QLineEdit(&window);
    layout->setMenuBar(bar);
    layout->addWidget(field);
    window.show();
    // Qt delivers focus changes only in the active window, so the test waits for that before
    // moving the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    field->insert("Mary");
    // As the bar takes the keys when the writer walks it.
    bar->setFocus(Qt::MenuBarFocusReason);
    // If the bar did not take the focus, the test would merely repeat the case of a focused field.
    ASSERT_EQ(window.focusWidget(), bar);
    QAction* undo = MenuItem(kQSUndoCommand);
    EXPECT_TRUE(ValidateUndoRedoMenuItem(*undo, &window, &mTarget));
    EXPECT_EQ(undo->text(), "Undo");
    EXPECT_TRUE(mTarget.mAsked.empty());
}
