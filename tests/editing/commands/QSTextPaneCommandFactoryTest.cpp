/*
 * Runs editing commands by number through QSTextPaneCommandFactory on a fake pane and checks their
 * effect on the text, the selection, the clipboard and the undo steps. The first fixture uses a
 * short plain text with its own undo manager, the second a script whose undo manager is reached
 * through the script. An in-memory clipboard replaces the real one, so a test can read back what a
 * command put there or paste it. Cut, copy and clear act on the current selection, so the tests
 * set it before they run the command.
 */
#include "editing/commands/QSTextPaneCommandFactory.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSWriter.h"
#include "core/streams/QSIStream.h"
#include "core/ui/QSClipboard.h"
#include "editing/commands/QSCopyPasteUtils.h"
#include "editing/keys/QSKeyHandler.h"
#include "editing/keys/QSKeyHandlerFactory.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "support/core/FakePreferences.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/editing/FakeEditingPane.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

// Declaration order matters here: mText is built with the address of mUndo, and mPane with the raw
// pointer held by mText, so each must come after what it uses. Destruction runs the other way
// round and keeps those pointers valid to the end.
class QSTextPaneCommandFactoryTest : public EngineTextTest {
protected:
    QSTextPaneCommandFactoryTest()
        : mText(std::make_shared<QSRozavText>(&mUndo, nullptr, nullptr, true)) {
        // This insert must leave no undo step behind: the copy test expects CanUndo() to be false
        // straight after it. The 13 units give "one" at 0 to 3, "two" at 4 to 7 and "three" at 8
        // to 13.
        mText->InsertText("one two three", range::DOCUMENT, false, false);
    }

    // Makes a new command for each call, so it is built against the pane's present state. The
    // result is what Execute() answers, which is false for a disabled cut, copy or clear.
    bool Run(int32_t id) { return mFactory.MakeCommand(id, mPane).Execute(); }
    std::string All() { return mText->GetText(range::DOCUMENT, 0); }
    std::string PlainText() { return Item(kQSPlainTextClipboardType); }
    // A type that is not on the clipboard and one with no bytes both read as an empty string, so a
    // test that must tell them apart has to call GetData() itself. The length is passed along
    // because the data need not end in a zero.
    std::string Item(const QSFourCharCode& type) {
        const std::unique_ptr<QSMemObject> data = QSClipboard::GetData(type, kQSGeneralClipboard);
        return data ? std::string(data->GetData(), data->GetLength()) : std::string();
    }
    // The scrap on the clipboard, read back as a paste would.
    std::string ScrapText() {
        const std::unique_ptr<QSMemObject> data =
            QSClipboard::GetData(kQSRozavScrapClipboardType, kQSGeneralClipboard);
        // The marker keeps a missing scrap apart from a scrap whose text is empty.
        if (!data)
            return "(none)";
        QSIStream input(data.get());
        QSRozavScrapText scrap;
        input.ReadObject(scrap);
        // The scrap carries the UUID of the text it was copied from, and this is checked on every
        // read.
        EXPECT_EQ(scrap.GetUUID(), mText->GetUUID());
        return scrap.GetText()->GetText(range::DOCUMENT, 0);
    }

    ScopedFixedWidthLayout mLayout;
    ScopedStringTables mStrings;
    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
    QSUndoMgr mUndo;
    std::shared_ptr<QSRozavText> mText;
    FakeEditingPane mPane{mText.get()};
    QSTextPaneCommandFactory mFactory;
};

} // namespace

TEST_F(QSTextPaneCommandFactoryTest, CopyPutsTheScrapAndPlainTextOnTheClipboardAndChangesNothing) {
    // Ranges are start and end offsets with the end left out: 4 to 7 is "two", without the space
    // on either side.
    mText->Selection().SetSelection(QSRangeSpec(4, 7), false);
    EXPECT_TRUE(Run(kQSCopyCommand));
    EXPECT_EQ(ScrapText(), "two");
    EXPECT_EQ(PlainText(), "two");
    EXPECT_EQ(Item(kQSRozavEmbeddedClipboardType), "");
    EXPECT_EQ(All(), "one two three");
    EXPECT_EQ(mText->GetSelection(), Range(4, 7));
    EXPECT_FALSE(mUndo.CanUndo());
}

TEST_F(QSTextPaneCommandFactoryTest, CutIsOneStepThatUndoAndRedoTakeBackAndRepeat) {
    // The space before "two" is taken too, so that "one" and " three" join with a single space
    // between them.
    mText->Selection().SetSelection(QSRangeSpec(3, 7), false);
    EXPECT_TRUE(Run(kQSCutCommand));
    EXPECT_EQ(All(), "one three");
    EXPECT_EQ(PlainText(), " two");
    ASSERT_TRUE(mUndo.CanUndo());
    // The cast is to a reference, so a step of another type throws and fails the test. The
    // assertion before it keeps an empty undo manager from being dereferenced. A cut in a plain
    // text has action id 8, a clear has 9.
    EXPECT_EQ(dynamic_cast<QSRozavUndo&>(*mUndo.GetTopUndo()).GetActionId(), 8);
    EXPECT_EQ(mUndo.GetUndoTitle(), "Undo Cut");

    EXPECT_TRUE(Run(kQSUndoCommand));
    EXPECT_EQ(All(), "one two three");
    // One undo empties the manager, which shows that the cut was recorded as a single step.
    EXPECT_FALSE(mUndo.CanUndo());
    EXPECT_TRUE(Run(kQSRedoCommand));
    EXPECT_EQ(All(), "one three");
    // Nothing is left to redo.
    EXPECT_FALSE(Run(kQSRedoCommand));
}

TEST_F(QSTextPaneCommandFactoryTest, CutAndCopyNeedAHighlightedSelectionAndCutAWritableText) {
    // Known text on the clipboard beforehand makes a refused copy visible: had either command
    // written anything, "before" would be gone.
    QSClipboard::PutText("before", kQSGeneralClipboard);
    mText->Selection().SetSelection(QSRangeSpec(4, 4), false);
    for (const int32_t id : {kQSCutCommand, kQSCopyCommand}) {
        EXPECT_FALSE(mFactory.MakeCommand(id, mPane).IsEnabled());
        EXPECT_FALSE(Run(id));
    }
    EXPECT_EQ(PlainText(), "before");

    // With "one" highlighted the selection no longer stands in the way, so the cut can only be
    // refused because the text is read-only. Copy changes no text and still runs.
    mText->Selection().SetSelection(QSRangeSpec(0, 3), false);
    mText->SetReadOnly(true);
    EXPECT_FALSE(Run(kQSCutCommand));
    EXPECT_EQ(All(), "one two three");
    EXPECT_TRUE(Run(kQSCopyCommand));
    EXPECT_EQ(PlainText(), "one");
}

TEST_F(QSTextPaneCommandFactoryTest, DeleteIsOneClearStepThatLeavesTheClipboardAlone) {
    QSClipboard::PutText("before", kQSGeneralClipboard);
    mText->Selection().SetSelection(QSRangeSpec(3, 7), false);
    EXPECT_TRUE(Run(kQSClearCommand));
    EXPECT_EQ(All(), "one three");
    // This is what sets clear apart from cut: the same range goes, but the clipboard keeps its
    // earlier content.
    EXPECT_EQ(PlainText(), "before");
    ASSERT_TRUE(mUndo.CanUndo());
    EXPECT_EQ(dynamic_cast<QSRozavUndo&>(*mUndo.GetTopUndo()).GetActionId(), 9);
    EXPECT_EQ(mUndo.GetUndoTitle(), "Undo Clear");
    EXPECT_TRUE(Run(kQSUndoCommand));
    EXPECT_EQ(All(), "one two three");

    // Nothing highlighted, or a text that may not change: nothing to delete.
    mText->Selection().SetSelection(QSRangeSpec(4, 4), false);
    EXPECT_FALSE(mFactory.MakeCommand(kQSClearCommand, mPane).IsEnabled());
    EXPECT_FALSE(Run(kQSClearCommand));
    mText->Selection().SetSelection(QSRangeSpec(0, 3), false);
    mText->SetReadOnly(true);
    EXPECT_FALSE(Run(kQSClearCommand));
    EXPECT_EQ(All(), "one two three");
}

TEST_F(QSTextPaneCommandFactoryTest, SelectAllSelectsTheWholeTextWhileItHasAny) {
    mText->Selection().SetSelection(QSRangeSpec(4, 4), false);
    EXPECT_TRUE(Run(kQSSelectAllCommand));
    // The whole text is 3 + 1 + 3 + 1 + 5 = 13 units.
    EXPECT_EQ(mText->GetSelection(), Range(0, 13));
    // Selecting records nothing to undo, even in a text that may not change.
    EXPECT_FALSE(mUndo.CanUndo());
    mText->SetReadOnly(true);
    mText->Selection().SetSelection(QSRangeSpec(2, 2), false);
    EXPECT_TRUE(Run(kQSSelectAllCommand));
    EXPECT_EQ(mText->GetSelection(), Range(0, 13));

    mText->SetReadOnly(false);
    // Emptying the text takes away the last thing to select, which disables the command even
    // though the text is writable again.
    mText->Editing().SetAttributedString(QSAttributedString());
    EXPECT_FALSE(mFactory.MakeCommand(kQSSelectAllCommand, mPane).IsEnabled());
    EXPECT_FALSE(Run(kQSSelectAllCommand));
}

TEST_F(QSTextPaneCommandFactoryTest, ACopyTakesTheEmbeddedObjectsOfItsRangeAndOnlyThose) {
    QSEmbeddedRef object(QSEmbeddedRef::kOmittedScene);
    object.SetSize({30, 20});
    object.SetUserData(41);
    // The object sits at offset 4 of the text, inside the range 2 to 8 that is copied next.
    mText->Embedded().InsertEmbeddedRef(object, QSPositionSpec(4));
    mText->Selection().SetSelection(QSRangeSpec(2, 8), false);
    Run(kQSCopyCommand);
    const std::unique_ptr<QSMemObject> data =
        QSClipboard::GetData(kQSRozavEmbeddedClipboardType, kQSGeneralClipboard);
    ASSERT_NE(data, nullptr);
    QSIStream input(data.get());
    int32_t count = 0;
    int32_t offset = 0;
    int32_t length = 0;
    // The data opens with three 32-bit numbers: the count of objects, then the offset and the byte
    // length of the first one. They must be read in this order.
    input.ReadInt32(count).ReadInt32(offset).ReadInt32(length);
    EXPECT_EQ(count, 1);
    // Offsets count from the start of the copied range, not of the text: 4 - 2 = 2.
    EXPECT_EQ(offset, 2);
    ASSERT_GT(length, 0);
    // The three numbers take 3 * 4 = 12 bytes, and with a single object all the remaining bytes
    // are its own.
    EXPECT_EQ(length, data->GetLength() - 12);

    // A later copy without objects leaves none of the earlier copy's behind.
    mText->Selection().SetSelection(QSRangeSpec(0, 2), false);
    Run(kQSCopyCommand);
    EXPECT_EQ(Item(kQSRozavEmbeddedClipboardType), "");
    EXPECT_EQ(PlainText(), "on");
}

TEST_F(QSTextPaneCommandFactoryTest,
       AnEmptyClipboardPastesNothingAndUnknownIdsOrNoTextMakeNoCommand) {
    // "one" is highlighted on purpose: a paste that first removed the selection and then found
    // nothing to insert would show up as lost text.
    mText->Selection().SetSelection(QSRangeSpec(0, 3), false);
    const QSCommand paste = mFactory.MakeCommand(kQSPasteCommand, mPane);
    ASSERT_FALSE(paste.IsEmpty());
    EXPECT_TRUE(paste.Execute());
    EXPECT_EQ(All(), "one two three");
    // An unknown number gives an empty command rather than a null or an exception, so callers can
    // test IsEmpty().
    EXPECT_TRUE(mFactory.MakeCommand(9999, mPane).IsEmpty());

    FakeEditingPane empty(nullptr);
    EXPECT_TRUE(mFactory.MakeCommand(kQSCopyCommand, empty).IsEmpty());
    EXPECT_FALSE(mFactory.MakeCommand(kQSUndoCommand, empty).Execute());
}

// Each key gets a handler of its own, yet the three insertions must merge into one undo step. The
// emoji is four bytes in UTF-8 and arrives as one key.
TEST_F(QSTextPaneCommandFactoryTest, KeysTypedThroughThePaneAreUndoneAsOneStepWholeEmojiIncluded) {
    mText->Editing().SetAttributedString(QSAttributedString());
    QSKeyHandlerFactory keys(std::make_unique<QSNavigationKeyHandlerFactory>());
    for (const char* typed : {"a", "\xF0\x9F\x98\x80", "b"}) {
        QSKeyEvent event = MakeKeyEvent(QSKey(std::string(typed)));
        EXPECT_TRUE(keys.CreateKeyHandler(mPane, event)->HandleKey());
    }
    // The literal is split because a hex escape takes in every hex digit that follows: written
    // together, \x80 and the letter b would be read as one longer escape.
    EXPECT_EQ(All(), "a\xF0\x9F\x98\x80"
                     "b");
    // Offsets count UTF-16 units: 1 for "a", 2 for the emoji's surrogate pair and 1 for "b" put
    // the caret at 4.
    EXPECT_EQ(mText->GetSelection(), Range(4, 4));
    EXPECT_TRUE(Run(kQSUndoCommand));
    EXPECT_EQ(All(), "");
    // Emptying the text at the start must not have recorded a step either, or one would be left
    // here.
    EXPECT_FALSE(mUndo.CanUndo());
    EXPECT_TRUE(Run(kQSRedoCommand));
    EXPECT_EQ(All(), "a\xF0\x9F\x98\x80"
                     "b");
}

namespace {

class QSScriptPaneCutTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        // Drops any steps recorded while the script was set up, so a test counts only its own.
        mScript->GetUndoMgr().Clear();
    }

    ScopedStringTables mStrings;
    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
};

} // namespace

TEST_F(QSScriptPaneCutTest, ACutOrDeleteInAScriptIsItsOwnKindOfStepAndItsPlainTextReadsInCapitals) {
    FakeEditingPane pane(mText);
    QSTextPaneCommandFactory factory;
    // A cue typed in small letters reads in its element's capitals.
    mText->InsertText("ann & ", QSRangeSpec(mStarts[2], mStarts[2]), false, false);
    mScript->GetUndoMgr().Clear();
    // The cue now holds the 6 inserted units and the 3 of "BOB", 9 in all. mStarts[2] still fits,
    // because the insertion was made exactly there and moved only what follows.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[2], mStarts[2] + 9), false);
    ASSERT_TRUE(factory.MakeCommand(kQSCopyCommand, pane).Execute());
    const std::unique_ptr<QSMemObject> copied =
        QSClipboard::GetData(kQSPlainTextClipboardType, kQSGeneralClipboard);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(std::string(copied->GetData(), copied->GetLength()), "ANN & BOB");
    // Capitals are applied to the copied plain text only; the stored letters stay small.
    EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[2], mStarts[2] + 3), 0), "ann");

    const std::string before = mText->GetText(range::DOCUMENT, 0);
    mText->Selection().SetSelection(QSRangeSpec(mStarts[1], mStarts[1] + 4), false);
    ASSERT_TRUE(factory.MakeCommand(kQSCutCommand, pane).Execute());
    EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[1], mStarts[1] + 6), 0), "cooks.");
    QSUndoMgr& undo = mScript->GetUndoMgr();
    ASSERT_EQ(undo.GetUndoCount(), 1u);
    // In a script a cut has action id 13 and a clear 12, where the plain text has 8 and 9, while
    // the title "Undo Cut" is the same.
    EXPECT_EQ(dynamic_cast<QSRozavUndo&>(*undo.GetTopUndo()).GetActionId(), 13);
    EXPECT_EQ(undo.GetUndoTitle(), "Undo Cut");
    ASSERT_TRUE(factory.MakeCommand(kQSUndoCommand, pane).Execute());
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), before);

    // Delete is the script's clear step.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[1], mStarts[1] + 4), false);
    ASSERT_TRUE(factory.MakeCommand(kQSClearCommand, pane).Execute());
    // The cut was undone before, so it no longer counts and the clear is the only step that can be
    // undone.
    ASSERT_EQ(undo.GetUndoCount(), 1u);
    EXPECT_EQ(dynamic_cast<QSRozavUndo&>(*undo.GetTopUndo()).GetActionId(), 12);
    ASSERT_TRUE(factory.MakeCommand(kQSUndoCommand, pane).Execute());
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), before);
}

TEST_F(QSScriptPaneCutTest, ANoteInsideTheCutGoesWithItsTextAndAPasteBringsItBackOnce) {
    FakePreferences preferences;
    ScopedService<QSWriter> writer;
    FakeEditingPane pane(mText);
    QSTextPaneCommandFactory factory;
    QSScriptNoteMgr& notes = *mText->ScriptNotes().GetScriptNoteMgr();
    // The first note covers offsets 1 to 4 of its paragraph and lies wholly inside the cut of 0 to
    // 6 made below; the second is put in a later paragraph.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[1] + 1, mStarts[1] + 4), false);
    notes.InsertScriptNote(false, -1);
    mText->Selection().SetSelection(QSRangeSpec(mStarts[4], mStarts[4] + 3), false);
    notes.InsertScriptNote(false, -1);
    QSUndoMgr& undo = mScript->GetUndoMgr();
    // Inserting the notes is preparation, so its steps must not add to the count checked after the
    // cut.
    undo.Clear();

    mText->Selection().SetSelection(QSRangeSpec(mStarts[1], mStarts[1] + 6), false);
    ASSERT_TRUE(factory.MakeCommand(kQSCutCommand, pane).Execute());
    EXPECT_EQ(notes.GetNoteCount(), 1) << "the note outside the cut stays";
    EXPECT_EQ(undo.GetUndoCount(), 1u) << "the cut is one step";
    ASSERT_TRUE(factory.MakeCommand(kQSUndoCommand, pane).Execute());
    EXPECT_EQ(notes.GetNoteCount(), 2);
    // The redo leaves one note in the script, so the paste has to bring the count to exactly 2; a
    // note restored twice would give 3.
    ASSERT_TRUE(factory.MakeCommand(kQSRedoCommand, pane).Execute());
    EXPECT_EQ(notes.GetNoteCount(), 1);

    mText->Selection().SetSelection(QSRangeSpec(0, 0), false);
    ASSERT_TRUE(factory.MakeCommand(kQSPasteCommand, pane).Execute());
    EXPECT_EQ(notes.GetNoteCount(), 2) << "the pasted text has its note, and only one";
}
