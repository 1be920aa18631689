/*
 * Checks how undo and redo menu items follow the undo history, and how commands without an
 * implementation or with a disabled one behave. A small document plays undo manager, command
 * handler and undoable at once, so one object holds the number, its history and the menu updates.
 * Commands change the number inside a recording scope; the fixture then lets the document update
 * two fake menu items and reads their state and title.
 */
#include "core/commands/QSUndoCmdHandler.h"

#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSEditableText.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/commands/QSUndoable.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "support/core/FakeCommandUIObject.h"

#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

namespace {

// The read-only answer is a plain flag, which a test can flip after steps have been recorded.
class ReadOnlyFlagText : public QSEditableText {
public:
    bool IsReadOnly() override { return mReadOnly; }

    bool mReadOnly = false;
};

// A document of one number, edited through an "Add" command.
class CounterDocument : public QSUndoMgr, public QSUndoCmdHandler, public QSUndoable {
public:
    QSEditableText* GetTextInterface() override { return &mText; }
    std::shared_ptr<QSEditableText> GetSharedTextInterface() override { return nullptr; }
    QSUndoMgr* GetUndoMgr() override { return this; }

    // Each step undoes by applying the opposite change, and redoes the same way.
    static QSUndoObject::Handler Step(int& value, int delta) {
        // Takes the change back and hands redo the opposite step. After adding 5, undo makes 5 - 5
        // = 0 and records -5 for redo, which gives 0 - (-5) = 5. The value is captured by
        // reference, so the document must outlive its history.
        return [&value, delta](QSUndoObject&, QSUndoObject& redo) {
            value -= delta;
            redo.SetUndoHandler(Step(value, -delta));
        };
    }

    int mValue = 0;
    ReadOnlyFlagText mText;
};

class AddCommand : public QSCommandImp {
public:
    AddCommand(CounterDocument& document, int delta) : mDocument(document), mDelta(delta) {}
    bool IsEnabled() override { return !mDocument.mText.IsReadOnly(); }
    bool Execute() override {
        // Open before the change and closed on return, so the handler set below lands in this
        // step. Without an open recording, it would go nowhere.
        QSUndoRecordingScope scope(mDocument, "Typing");
        mDocument.mValue += mDelta;
        // The handler subtracts what was just added, so it must get the same delta.
        mDocument.SetUndoHandler(CounterDocument::Step(mDocument.mValue, mDelta));
        return true;
    }
    bool Update(QSCommandUIObject& element) override {
        element.SetEnabled(IsEnabled());
        return true;
    }

private:
    CounterDocument& mDocument;
    int mDelta;
};

std::string Text(const QSStringResourceID& id) {
    return QSStringResourceMgr::GetString(id);
}

class QSUndoCmdHandlerTest : public ::testing::Test {
protected:
    // The elements are built from the fake items, which works because the items are declared
    // before them; members are initialized in order of declaration.
    QSUndoCmdHandlerTest()
        : mUndoItem(std::make_shared<FakeCommandUIObject>(kQSUndoCommand)),
          mRedoItem(std::make_shared<FakeCommandUIObject>(kQSRedoCommand)), mUndo(mUndoItem),
          mRedo(mRedoItem) {}

    void UpdateBoth() {
        EXPECT_TRUE(mDocument.UpdateCommand(mUndo));
        EXPECT_TRUE(mDocument.UpdateCommand(mRedo));
    }

    // Declared first, so the string tables exist before the document and the menu items and are
    // removed after them.
    ScopedStringTables mTables;
    CounterDocument mDocument;
    std::shared_ptr<FakeCommandUIObject> mUndoItem;
    std::shared_ptr<FakeCommandUIObject> mRedoItem;
    QSCommandUIObject mUndo;
    QSCommandUIObject mRedo;
};

} // namespace

TEST_F(QSUndoCmdHandlerTest, EnableUpdateRunCycleWithUndoAndRedo) {
    UpdateBoth();
    EXPECT_FALSE(mUndoItem->mEnabled);
    EXPECT_EQ(mUndoItem->mTitle, "Can’t Undo");
    EXPECT_FALSE(mRedoItem->mEnabled);
    EXPECT_EQ(mRedoItem->mTitle, Text(QSCoreStrings::kCantRedo));

    QSCommand add(std::make_unique<AddCommand>(mDocument, 5));
    auto addItem = std::make_shared<FakeCommandUIObject>(100);
    QSCommandUIObject addElement(addItem);
    ASSERT_TRUE(add.IsEnabled());
    EXPECT_TRUE(add.Update(addElement));
    EXPECT_TRUE(addItem->mEnabled);
    EXPECT_TRUE(add.Execute());
    EXPECT_EQ(mDocument.mValue, 5);

    UpdateBoth();
    EXPECT_TRUE(mUndoItem->mEnabled);
    EXPECT_EQ(mUndoItem->mTitle, "Undo Typing");
    EXPECT_FALSE(mRedoItem->mEnabled);

    // Moves the step from undo to redo, so the two items swap their enabled state.
    mDocument.DoUndo();
    EXPECT_EQ(mDocument.mValue, 0);
    UpdateBoth();
    EXPECT_FALSE(mUndoItem->mEnabled);
    EXPECT_TRUE(mRedoItem->mEnabled);
    EXPECT_EQ(mRedoItem->mTitle, Text(QSCoreStrings::kRedo) + " Typing");

    mDocument.DoRedo();
    EXPECT_EQ(mDocument.mValue, 5);
    UpdateBoth();
    EXPECT_TRUE(mUndoItem->mEnabled);
    EXPECT_FALSE(mRedoItem->mEnabled);
}

TEST_F(QSUndoCmdHandlerTest, ReadOnlyTextDisablesUndoButNotRedo) {
    QSCommand(std::make_unique<AddCommand>(mDocument, 1)).Execute();
    QSCommand(std::make_unique<AddCommand>(mDocument, 2)).Execute();
    // One of the two steps stays undoable and the other becomes redoable. Both items would be
    // enabled now, so what differs below comes from the read-only flag.
    mDocument.DoUndo();
    mDocument.mText.mReadOnly = true;
    UpdateBoth();
    EXPECT_FALSE(mUndoItem->mEnabled);
    EXPECT_EQ(mUndoItem->mTitle, Text(QSCoreStrings::kCantUndo));
    EXPECT_TRUE(mRedoItem->mEnabled);
    EXPECT_FALSE(QSCommand(std::make_unique<AddCommand>(mDocument, 1)).IsEnabled());
}

TEST_F(QSUndoCmdHandlerTest, DisabledUndoCommandsAndOtherTags) {
    QSCommand(std::make_unique<AddCommand>(mDocument, 1)).Execute();
    // Disabling hides the step but keeps it: the item is enabled again afterwards without a new
    // edit.
    mDocument.DisableUndoCommands();
    UpdateBoth();
    EXPECT_FALSE(mUndoItem->mEnabled);
    mDocument.EnableUndoCommands();
    UpdateBoth();
    EXPECT_TRUE(mUndoItem->mEnabled);

    QSCommandUIObject paste(std::make_shared<FakeCommandUIObject>(kQSPasteCommand));
    // Paste is not handled here, so the answer is false and the element keeps the title it had.
    EXPECT_FALSE(mDocument.UpdateCommand(paste));
    EXPECT_EQ(paste.GetTitle(), "untouched");
}

TEST(QSCommand, EmptyAndDisabledCommands) {
    auto item = std::make_shared<FakeCommandUIObject>(kQSSaveCommand);
    // Starts out enabled, so that a change by Update would show.
    item->mEnabled = true;
    QSCommandUIObject element(item);

    const QSCommand empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsEnabled());
    EXPECT_FALSE(empty.Execute());
    EXPECT_FALSE(empty.Update(element));
    // An empty command has nowhere to keep the kind, so the call has no effect and the kind reads
    // 0.
    empty.SetSourceKind(3);
    EXPECT_EQ(empty.GetSourceKind(), 0);
    EXPECT_TRUE(item->mEnabled);

    const QSCommand disabled(std::make_unique<QSDisabledCommand>());
    // A disabled command does handle the update, by switching the element off, whereas the empty
    // one left it alone and answered false.
    EXPECT_TRUE(disabled.Update(element));
    EXPECT_FALSE(item->mEnabled);
    EXPECT_TRUE(disabled.Execute());
    disabled.SetSourceKind(3);
    EXPECT_EQ(disabled.GetSourceKind(), 3);
}
