/*
 * Checks that undo and redo go to the focused editor while it has steps of its own, and otherwise
 * to the core undo manager. The fixture puts two editors in a window and counts how often a
 * recorded core step is undone and redone. Titles follow the same choice: plain "Undo" for an
 * editor, the core's own title for its step, and "Can’t Undo" when neither has one. The focus must
 * therefore be set before the title or the action is asked for.
 */
#include "windows/qt/undo/QKUndoManager.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoObject.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

class UndoManagerTest : public ::testing::Test {
protected:
    UndoManagerTest() {
        auto* layout = new QVBoxLayout(&mWindow);
        layout->addWidget(mField);
        layout->addWidget(mOther);
        mWindow.show();
        mOther->setFocus();
    }
    // A core step that counts how often it is undone and redone.
    void RecordStep() {
        mCore.StartUndoRecording("Typing", false, nullptr);
        mCore.SetCurrentUndoHandler([this](QSUndoObject&, QSUndoObject& redo) {
            ++mUndone;
            redo.SetUndoHandler([this](QSUndoObject&, QSUndoObject&) { ++mRedone; });
        });
        mCore.StopUndoRecording(nullptr);
    }

    QWidget mWindow;
    QLineEdit* mField = new QLineEdit(&mWindow);
    // Focused, but keeps no undo of its own.
    QPlainTextEdit* mOther = new QPlainTextEdit(&mWindow);
    QSUndoMgr mCore;
    // Declared after the core manager and the window, whose addresses it is given, so it is
    // destroyed before them.
    QKUndoManager mManager{&mCore, &mWindow};
    int mUndone = 0;
    int mRedone = 0;
};

} // namespace

TEST_F(UndoManagerTest, WithNothingToUndoTheTitleSaysSo) {
    // The focused editor's history is switched off, leaving the core manager, still empty, as the
    // one place to look.
    mOther->setUndoRedoEnabled(false);
    EXPECT_FALSE(mManager.canUndo());
    EXPECT_FALSE(mManager.canRedo());
    EXPECT_EQ(mManager.undoMenuItemTitle(), "Can’t Undo");
    EXPECT_EQ(mManager.redoMenuItemTitle(), "Can’t Redo");
}

TEST_F(UndoManagerTest, TheCoreManagersStepsAreUndoneAndRedone) {
    mOther->setUndoRedoEnabled(false);
    RecordStep();
    ASSERT_TRUE(mManager.canUndo());
    // Compared with the core's title and not a fixed text, since the manager is to pass it on
    // unchanged.
    EXPECT_EQ(mManager.undoMenuItemTitle(), mCore.GetUndoTitle());
    mManager.undo();
    EXPECT_EQ(mUndone, 1);
    ASSERT_TRUE(mManager.canRedo());
    EXPECT_EQ(mManager.redoMenuItemTitle(), mCore.GetRedoTitle());
    mManager.redo();
    EXPECT_EQ(mRedone, 1);
}

TEST_F(UndoManagerTest, AFocusedEditorsOwnUndoWinsOverTheCores) {
    RecordStep();
    mField->setFocus();
    // insert() is an undoable edit, whereas setText() would clear the field's history and leave
    // nothing for the editor to undo.
    mField->insert("INT. LIGHTHOUSE");
    EXPECT_EQ(mManager.undoMenuItemTitle(), "Undo");
    mManager.undo();
    EXPECT_EQ(mField->text(), "");
    // The core step recorded earlier is still waiting untouched.
    EXPECT_EQ(mUndone, 0);
    EXPECT_EQ(mManager.redoMenuItemTitle(), "Redo");
    mManager.redo();
    EXPECT_EQ(mField->text(), "INT. LIGHTHOUSE");
    // Once the editor has nothing left to undo the core's step is next.
    mField->undo();
    mManager.undo();
    EXPECT_EQ(mUndone, 1);
}

TEST(UndoManager, WithoutACoreManagerOnlyAFocusedEditorUndoes) {
    // Neither a core manager nor a window is given, and undo() and redo() must simply do nothing.
    QKUndoManager manager(nullptr);
    EXPECT_FALSE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());
    manager.undo();
    manager.redo();
    EXPECT_EQ(manager.undoMenuItemTitle(), "Can’t Undo");
    EXPECT_EQ(manager.GetUndoMgr(), nullptr);
}

TEST_F(UndoManagerTest, TheFocusedEditorIsUndoneWhileAWidgetThatTakesNoFocusHasIt) {
    auto* placard = new QWidget(&mWindow);
    placard->show();
    // Tracking starts before the field takes the focus, so the field is known as the last editor
    // when the plain widget gets it.
    QKResponderChain::TrackFirstResponder(mWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mWindow));
    RecordStep();
    mField->setFocus();
    mField->insert("INT. LIGHTHOUSE");
    // A plain widget refuses clicks and the tab key, but setFocus() still moves the focus to it.
    // The field's text must be undone all the same, and the core step left alone.
    placard->setFocus();
    ASSERT_EQ(mWindow.focusWidget(), placard);
    EXPECT_EQ(mManager.undoMenuItemTitle(), "Undo");
    mManager.undo();
    EXPECT_EQ(mField->text(), "");
    EXPECT_EQ(mUndone, 0);
}
