/*
 * Checks commands that are built from a window's menu bar and carried out by whatever has the
 * focus in that window. Create looks for the menu item tagged with the command number, Execute
 * sends the item's action along the responder chain, and Update writes the title and the enabled
 * state to a user interface element. The fixture gives the chain one focused field that answers
 * paste, and a menu bar with items for Copy and Paste.
 */
#include "views/qt/widgets/QKCocoaCommand.h"

#include "support/core/FakeCommandUIObject.h"
#include "views/qt/widgets/QKCommandValidator.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <memory>

namespace {

// A field that answers paste, validated by a fixed answer, and keeps no undo manager.
class PasteField : public QWidget, public QKUserInterfaceValidations, public QKUndoManagerOwner {
    Q_OBJECT

public:
    using QWidget::QWidget;
    bool validateUserInterfaceItem(QAction&) override { return mAllowed; }
    // Without a manager there is nothing to undo, which is what keeps Undo disabled below.
    QSUndoMgr* undoManager() override { return nullptr; }

    bool mAllowed = true;
    int mPastes = 0;

public slots:
    void paste() { ++mPastes; }
    // Lets the chain answer undo, so that a disabled Undo comes from the missing manager and not
    // from a missing action.
    void undo() {}
};

class QKCocoaCommandTest : public ::testing::Test {
protected:
    QKCocoaCommandTest() {
        auto* menuBar = new QMenuBar(&mWindow);
        QMenu* edit = menuBar->addMenu("Edit");
        edit->addAction("Copy")->setProperty(QKNSWindow::kTagProperty, kQSCopyCommand);
        // Paste sits in a submenu, so the search for a tag has to go below the top level of the
        // menu bar.
        QMenu* format = edit->addMenu("Format");
        format->addAction("Paste Text")->setProperty(QKNSWindow::kTagProperty, kQSPasteCommand);
        mField->setFocusPolicy(Qt::StrongFocus);
        // The window is not shown, but Qt still records the field as its focus widget, and the
        // chain can start there.
        mField->setFocus();
    }
    // Wraps the one shared element and returns it with what the command wrote. Each call
    // overwrites the last, so mElement has to be read before the next update.
    FakeCommandUIObject& Updated(QKCocoaCommand& command) {
        QSCommandUIObject element(mElement);
        EXPECT_TRUE(command.Update(element));
        return *mElement;
    }

    QWidget mWindow;
    // The window owns the field. It is declared above because the field's initialiser takes its
    // address.
    PasteField* mField = new PasteField(&mWindow);
    std::shared_ptr<FakeCommandUIObject> mElement = std::make_shared<FakeCommandUIObject>();
};

TEST_F(QKCocoaCommandTest, CommandsAreMadeForTheMenuItemsThatCarryTheirId) {
    const std::unique_ptr<QKCocoaCommand> paste = QKCocoaCommand::Create(kQSPasteCommand, &mWindow);
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(paste->GetAction(), "paste");
    EXPECT_EQ(paste->GetMenuItem().text(), "Paste Text");
    // No item in the menu bar carries the cut number, so there is no command to make.
    EXPECT_EQ(QKCocoaCommand::Create(kQSCutCommand, &mWindow), nullptr);
    EXPECT_EQ(QKCocoaCommand::Create(kQSPasteCommand, nullptr), nullptr);
    // Undo and Redo need no menu item.
    const auto undo = QKCocoaCommand::Create(kQSUndoCommand, nullptr);
    ASSERT_NE(dynamic_cast<QKUndoRedoCocoaCommand*>(undo.get()), nullptr);
    EXPECT_EQ(undo->GetMenuItem().text(), "Undo");
    EXPECT_EQ(QKCocoaCommand::ActionForCommand(kQSClearCommand), "deleteSelection");
    // A command number is stored and sent: 2402 must not change.
    EXPECT_EQ(QKCocoaCommand::ActionForCommand(2402), "performCommand");
}

TEST_F(QKCocoaCommandTest, ExecutingSendsTheActionToTheFirstResponder) {
    const auto paste = QKCocoaCommand::Create(kQSPasteCommand, &mWindow);
    EXPECT_TRUE(paste->Execute());
    EXPECT_EQ(mField->mPastes, 1);
    // Nobody answers copy: nothing happens, and the command still answers true.
    EXPECT_TRUE(QKCocoaCommand::Create(kQSCopyCommand, &mWindow)->Execute());
}

TEST_F(QKCocoaCommandTest, AnUpdateEnablesWhatTheChainAnswersAndItsValidatorAllows) {
    const auto paste = QKCocoaCommand::Create(kQSPasteCommand, &mWindow);
    EXPECT_TRUE(Updated(*paste).mEnabled);
    EXPECT_EQ(mElement->mTitle, "Paste Text");
    // The field still has its paste slot; the validator's no alone disables the command.
    mField->mAllowed = false;
    EXPECT_FALSE(Updated(*paste).mEnabled);
    const auto copy = QKCocoaCommand::Create(kQSCopyCommand, &mWindow);
    // Allowed again, so that Copy can be disabled just because nothing in the chain has a copy
    // action.
    mField->mAllowed = true;
    EXPECT_FALSE(Updated(*copy).mEnabled);
    EXPECT_EQ(mElement->mTitle, "Copy");
}

TEST_F(QKCocoaCommandTest, UndoIsDisabledWithoutAnUndoManagerThatCanUndo) {
    const auto undo = QKCocoaCommand::Create(kQSUndoCommand, &mWindow);
    EXPECT_FALSE(Updated(*undo).mEnabled);
    EXPECT_EQ(mElement->mTitle, "Undo");
}

} // namespace

#include "QKCocoaCommandTest.moc"
