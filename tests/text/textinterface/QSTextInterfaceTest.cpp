/*
 * Exercises the fallback answers of a text that has no layout, and the way a read-only text turns
 * off the undo command of its document. For the second part one object is undo manager, undo
 * handler and undoable at once, so an update made on the document can reach the text it owns. The
 * result is read from the enabled state of a fake command object.
 */
#include "text/textinterface/QSTextInterface.h"

#include "core/commands/QSCommand.h"
#include "core/commands/QSUndoCmdHandler.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/commands/QSUndoable.h"
#include "core/events/QSKeyEvent.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/ScopedStringTables.h"
#include "support/text/MemoryTextInterface.h"

#include <gtest/gtest.h>

using qs::test::MemoryTextInterface;

namespace {

// The read-only answer comes from a plain field, so a test can flip it between two updates on the
// same text.
class LockableText : public MemoryTextInterface {
public:
    using MemoryTextInterface::MemoryTextInterface;
    bool IsReadOnly() override { return mReadOnly; }
    bool mReadOnly = false;
};

// A document of the text layer: it answers its text interface where the undo commands ask.
class TextDocument : public QSUndoMgr, public QSUndoCmdHandler, public QSUndoable {
public:
    QSTextInterface* GetTextInterface() override { return mText.get(); }
    std::shared_ptr<QSEditableText> GetSharedTextInterface() override { return mText; }
    QSUndoMgr* GetUndoMgr() override { return this; }

    std::shared_ptr<LockableText> mText = std::make_shared<LockableText>("scene");
};

} // namespace

TEST(QSTextInterface, DefaultsOfATextThatIsNotLaidOut) {
    MemoryTextInterface memory("some text");
    QSTextInterface& text = memory;
    const QSPositionSpec at(2);
    const QSGenericRect<int> zero;
    EXPECT_EQ(text.GetVisibleBounds(), zero);
    EXPECT_EQ(text.GetLineRect(true, true, at), zero);
    EXPECT_EQ(text.GetCharRectAt(at), zero);
    EXPECT_EQ(text.GetCharRect(true, false, at), zero);
    EXPECT_EQ(text.RecalcAllPages(), 0);
    // Idling, a key and showing invisibles must each leave the content alone, which the comparison
    // after them checks.
    text.Idle();
    QSKeyEvent key(QSKey("x"));
    text.KeyDown(key);
    text.SetShowInvisibles(true);
    EXPECT_EQ(memory.Text(), u"some text");

    const QSParagraphDesc paragraph = text.GetParagraphSpec(QSRangeSpec(0, 4));
    EXPECT_FALSE(paragraph.IsStyleSheetIDValid() || paragraph.IsLeftIndentValid() ||
                 paragraph.IsSpacingValid());

    memory.SetScaling(1250);
    EXPECT_EQ(text.GetEffectiveScaling(), 1250);
}

TEST(QSTextInterface, AReadOnlyTextOfADocumentDisablesItsUndo) {
    const ScopedStringTables tables;
    TextDocument document;
    {
        // The recorded step gives the command something to undo, so the first update enables it
        // and the later change can be put down to the read-only flag alone.
        QSUndoRecordingScope typing(document, "Typing");
        document.SetUndoHandler([](QSUndoObject&, QSUndoObject&) {});
    }
    auto item = std::make_shared<FakeCommandUIObject>(kQSUndoCommand);
    QSCommandUIObject undo(item);
    document.UpdateUndo(undo);
    EXPECT_TRUE(item->mEnabled);

    document.mText->mReadOnly = true;
    document.UpdateUndo(undo);
    EXPECT_FALSE(item->mEnabled);
    EXPECT_EQ(document.GetSharedTextInterface(), document.mText);
}
