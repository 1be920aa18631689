/*
 * Checks what a paste takes from an in-memory clipboard: which types enable it, which one wins
 * when several are there, and what reaches the text. The text, the RTF conversions and the paster
 * for board items are fakes that keep records, so a scrap paste shows up in those records while
 * the document stays as it was, and a plain text paste shows up in the document itself. RTF takes
 * a detour through the clipboard: the conversion puts a scrap there, and the paste then hands that
 * scrap to PasteFromMemory. The script's paste command runs on a script text instead, where the
 * conversion's hook looks at the state the text keeps during a paste.
 */
#include "editing/commands/QSPasteCommand.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/ui/QSClipboard.h"
#include "editing/commands/QSClipboardConversions.h"
#include "editing/commands/QSListItemsPaster.h"
#include "editing/commands/QSTextPaneCommandFactory.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedStringTables.h"
#include "support/editing/FakeEditingPane.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

// Made on use: the types are globals of other files, not yet built while this file's are.
std::vector<QSFourCharCode> PasteableTypes() {
    return {kQSRozavScrapClipboardType, kQSRichTextClipboardType, kQSPlainTextClipboardType};
}

// Adds one type beside those already on the clipboard, so several calls offer several types at
// once; a test that needs one type alone has to clear the clipboard first.
void Put(const QSFourCharCode& type, const std::string& bytes) {
    QSMemObject data(0, 256);
    data.Write(bytes.data(), static_cast<int>(bytes.size()));
    QSClipboard::SetData(type, data, kQSGeneralClipboard);
}

// An engine text that notes what it is asked to paste from memory, and pastes nothing.
class RecordingPasteText : public QSRozavText {
public:
    using QSRozavText::QSRozavText;

    // The range is resolved to offsets at the moment of the call, so later changes to the
    // selection do not alter what was recorded. The document is not touched, which is how a test
    // tells this path from the plain text one.
    QSGenericRange<int> PasteFromMemory(QSMemObject& memory, const QSRangeSpec& range) override {
        mPasted.push_back(std::string(memory.GetData(), memory.GetLength()));
        mRanges.push_back(ResolveRange(range));
        return {};
    }

    std::vector<std::string> mPasted;
    std::vector<Range> mRanges;
};

// RTF conversions that put a fixed scrap on the clipboard, or refuse the RTF.
class FakeConversions : public QSClipboardConversions {
public:
    // The mapping is noted first, then the hook runs, and only then does the conversion refuse or
    // succeed, so both are seen for refused RTF too. The result is the scrap left on the
    // clipboard, not the return value.
    bool AddClipboardScrap(bool useElementMapping) override {
        mMappings.push_back(useElementMapping);
        if (mWhileConverting)
            mWhileConverting();
        // Thrown before a scrap is put on the clipboard, so a refused conversion leaves nothing
        // new there to paste.
        if (mRefuse)
            throw QSException("Corrupted file", 0);
        Put(kQSRozavScrapClipboardType, "scrap from rtf");
        return true;
    }
    std::string MakeRTFFromScrap(QSRozavScrapText&) override { return std::string(); }

    bool mRefuse = false;
    // One entry for each conversion asked for; empty means the paste never turned to the RTF.
    std::vector<bool> mMappings;
    // Runs inside the paste, while the RTF is converted.
    std::function<void()> mWhileConverting;
};

// Holds the text "one two three" with "two" selected, which is offsets 4 to 7. A paste of "2"
// therefore gives "one 2 three", and a recorded range of 4 to 7 means the selection was the
// target.
class QSPasteCommandTest : public EngineTextTest {
protected:
    QSPasteCommandTest()
        : mText(std::make_shared<RecordingPasteText>(&mUndo, nullptr, nullptr, true)) {
        // Setting up the text must leave no undo step, since the tests count steps from zero.
        mText->InsertText("one two three", range::DOCUMENT, false, false);
        mText->Selection().SetSelection(QSRangeSpec(4, 7), false);
    }

    // Makes a new command for each call, so no test depends on something a command kept from an
    // earlier one.
    QSCommand Paste() { return mFactory.MakeCommand(kQSPasteCommand, mPane); }
    std::string All() { return mText->GetText(range::DOCUMENT, 0); }

    ScopedFixedWidthLayout mLayout;
    ScopedStringTables mStrings;
    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiason;
    ScopedFake<QSClipboardConversions, FakeConversions> mConversions;
    // The order of these members matters: the text is built with a pointer to mUndo, and mPane is
    // initialized from mText, so each has to be declared before the one that uses it.
    QSUndoMgr mUndo;
    std::shared_ptr<RecordingPasteText> mText;
    FakeEditingPane mPane{mText.get()};
    QSTextPaneCommandFactory mFactory;
};

} // namespace

TEST_F(QSPasteCommandTest, PasteIsEnabledByEachClipboardTypeForAWritableTextOnly) {
    FakeCommandUIObject item;
    // The item lives on the stack, so the shared pointer gets a deleter that does nothing.
    QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
    EXPECT_FALSE(Paste().IsEnabled());
    for (const QSFourCharCode& type : PasteableTypes()) {
        SCOPED_TRACE(type.ToString());
        // Without this, a type from an earlier round would keep Paste enabled and hide one that
        // does not enable it by itself.
        QSClipboard::Clear(kQSGeneralClipboard);
        Put(type, "x");
        mText->SetReadOnly(false);
        EXPECT_TRUE(Paste().IsEnabled());
        EXPECT_TRUE(Paste().Update(element));
        EXPECT_TRUE(item.mEnabled);
        mText->SetReadOnly(true);
        EXPECT_FALSE(Paste().IsEnabled());
        Paste().Update(element);
        EXPECT_FALSE(item.mEnabled);
    }
    // A read-only text takes nothing.
    EXPECT_TRUE(Paste().Execute());
    // The last round left "x" on the clipboard as plain text, so there was something to refuse;
    // Execute returns true all the same.
    EXPECT_EQ(All(), "one two three");
}

// With all three types present the scrap wins. The empty mMappings shows that the RTF was not even
// converted, and the unchanged text that the plain text was not inserted.
TEST_F(QSPasteCommandTest, AScriptScrapGoesToThePasteFromMemoryOverTheSelection) {
    Put(kQSRozavScrapClipboardType, "scrap bytes");
    Put(kQSRichTextClipboardType, "{\\rtf1 ignored}");
    Put(kQSPlainTextClipboardType, "ignored");
    EXPECT_TRUE(Paste().Execute());
    EXPECT_EQ(mText->mPasted, std::vector<std::string>{"scrap bytes"});
    EXPECT_EQ(mText->mRanges, std::vector<Range>{Range(4, 7)});
    EXPECT_TRUE(mConversions->mMappings.empty());
    EXPECT_EQ(All(), "one two three");
}

TEST_F(QSPasteCommandTest, RTFBecomesAScrapWithoutElementMappingBeforeItIsPasted) {
    Put(kQSRichTextClipboardType, "{\\rtf1 words}");
    Put(kQSPlainTextClipboardType, "words");
    EXPECT_TRUE(Paste().Execute());
    // This command asks for no element mapping; the script's paste command passes true for the
    // same RTF.
    EXPECT_EQ(mConversions->mMappings, std::vector<bool>{false});
    EXPECT_EQ(mText->mPasted, std::vector<std::string>{"scrap from rtf"});
    EXPECT_EQ(All(), "one two three");
}

TEST_F(QSPasteCommandTest, ATextThatTakesNoRTFGetsTheRTFsPlainTextOrNothing) {
    // Narrows what the text accepts to scraps and plain text, so RTF on the clipboard no longer
    // counts for it.
    mText->CopyAcceptedDropTypesFrom(std::vector<std::string>{
        kQSRozavScrapClipboardType.ToString(), kQSPlainTextClipboardType.ToString()});
    Put(kQSRichTextClipboardType, "{\\rtf1 words}");
    EXPECT_FALSE(Paste().IsEnabled());
    EXPECT_TRUE(Paste().Execute());
    EXPECT_EQ(All(), "one two three");

    // The RTF is still there; the plain text beside it is what enables the command and gets
    // pasted, without a conversion.
    Put(kQSPlainTextClipboardType, "2");
    EXPECT_TRUE(Paste().IsEnabled());
    EXPECT_TRUE(Paste().Execute());
    EXPECT_TRUE(mConversions->mMappings.empty());
    EXPECT_TRUE(mText->mPasted.empty());
    EXPECT_EQ(All(), "one 2 three");
}

TEST_F(QSPasteCommandTest, PlainTextReplacesTheSelectionInOnePasteStep) {
    Put(kQSPlainTextClipboardType, "2");
    EXPECT_TRUE(Paste().Execute());
    EXPECT_EQ(All(), "one 2 three");
    EXPECT_TRUE(mText->mPasted.empty());
    // Removing the selected "two" and inserting "2" have to be a single step, or one undo would
    // bring back only half of the change.
    ASSERT_EQ(mUndo.GetUndoCount(), 1u);
    // The cast to a reference throws std::bad_cast when the top step is of another kind, so this
    // checks the step's type as well as its action.
    EXPECT_EQ(dynamic_cast<QSRozavUndo&>(*mUndo.GetTopUndo()).GetActionId(),
              QSPasteCommand::kPasteAction);
    EXPECT_EQ(mUndo.GetUndoTitle(), "Undo Paste");
    EXPECT_TRUE(mFactory.MakeCommand(kQSUndoCommand, mPane).Execute());
    EXPECT_EQ(All(), "one two three");
}

// The plain text next to the broken RTF is no fallback: a failed conversion ends the paste with
// one beep, no change and no undo step.
TEST_F(QSPasteCommandTest, RTFThatCannotBeReadChangesNothingAndBeeps) {
    mConversions->mRefuse = true;
    Put(kQSRichTextClipboardType, "{\\rtf1 broken");
    Put(kQSPlainTextClipboardType, "broken");
    EXPECT_TRUE(Paste().Execute());
    EXPECT_EQ(mLiason->mBeeps, std::vector<int32_t>{0});
    EXPECT_EQ(All(), "one two three");
    EXPECT_TRUE(mText->mPasted.empty());
    EXPECT_FALSE(mUndo.CanUndo());
}

namespace {

// Notes the board items it is given and where they go.
class RecordingListItemsPaster : public QSListItemsPaster {
public:
    // While this is false, board items neither enable Paste nor reach PasteListItems, even though
    // the paster is installed.
    bool CanPasteInto(QSRozavText&) const override { return mTakes; }
    void PasteListItems(QSRozavText& text, QSMemObject& box, const QSRangeSpec& range) override {
        mPasted.push_back(std::string(box.GetData(), box.GetLength()));
        mRanges.push_back(text.ResolveRange(range));
    }
    bool mTakes = true;
    std::vector<std::string> mPasted;
    std::vector<Range> mRanges;
};

} // namespace

TEST_F(QSPasteCommandTest, BoardItemsGoToTheBoardsPasterOverTheSelectionOnlyWhereItIsInstalled) {
    Put(kQSItemBoxClipboardType, "item box");
    EXPECT_FALSE(Paste().IsEnabled()) << "no boards to read the items";
    EXPECT_TRUE(Paste().Execute());
    EXPECT_FALSE(mUndo.CanUndo());

    // The clipboard is the same as before; installing the paster is enough to make its item box
    // pasteable.
    ScopedFake<QSListItemsPaster, RecordingListItemsPaster> paster;
    EXPECT_TRUE(Paste().IsEnabled());
    Put(kQSRozavScrapClipboardType, "scrap bytes");
    EXPECT_TRUE(Paste().Execute());
    EXPECT_EQ(paster->mPasted, std::vector<std::string>{"item box"});
    EXPECT_EQ(paster->mRanges, std::vector<Range>{Range(4, 7)});
    EXPECT_TRUE(mText->mPasted.empty()) << "the board items come first";

    // A text the paster does not take board items into takes what else there is.
    paster->mTakes = false;
    EXPECT_TRUE(Paste().Execute());
    // Still the one paste from before, so the declined items were not offered to PasteListItems
    // again.
    EXPECT_EQ(paster->mPasted.size(), 1u);
    EXPECT_EQ(mText->mPasted, std::vector<std::string>{"scrap bytes"});
    QSClipboard::Clear(kQSGeneralClipboard);
    // With the scrap gone and the paster declining, nothing on the clipboard is left that the text
    // can take.
    Put(kQSItemBoxClipboardType, "item box");
    EXPECT_FALSE(Paste().IsEnabled());
}

namespace {

class QSScriptPasteCommandTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        // Drops whatever steps building the script may have recorded, so that the paste is the
        // only one counted.
        mScript->GetUndoMgr().Clear();
    }

    ScopedStringTables mStrings;
    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiason;
    ScopedFake<QSClipboardConversions, FakeConversions> mConversions;
};

} // namespace

TEST_F(QSScriptPasteCommandTest, AScriptPasteIsOneStepOfTheScriptsPasteActionAndMapsElements) {
    const std::string before = mText->GetText(range::DOCUMENT, 0);
    // Selects the first three characters of the paragraph at mStarts[1]. "Ann" is just as long, so
    // the nine characters from there read "Ann cooks" afterwards.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[1], mStarts[1] + 3), false);
    Put(kQSPlainTextClipboardType, "Ann");
    QSScriptPasteCommand paste(mText->weak_from_this());
    EXPECT_TRUE(paste.IsEnabled());
    EXPECT_TRUE(paste.Execute());
    EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[1], mStarts[1] + 9), 0), "Ann cooks");
    QSUndoMgr& undo = mScript->GetUndoMgr();
    ASSERT_EQ(undo.GetUndoCount(), 1u);
    EXPECT_EQ(dynamic_cast<QSRozavUndo&>(*undo.GetTopUndo()).GetActionId(),
              QSScriptPasteCommand::kScriptPasteAction);
    undo.Undo();
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), before);

    // RTF from another program is made into a scrap with the script's elements.
    QSClipboard::Clear(kQSGeneralClipboard);
    Put(kQSRichTextClipboardType, "{\\rtf1 words}");
    paste.Execute();
    EXPECT_EQ(mConversions->mMappings, std::vector<bool>{true});
}

TEST_F(QSScriptPasteCommandTest, TheScriptTextKeepsTheSelectionAsItWasWhileThePasteRuns) {
    // Begins four characters into the paragraph and ends before the next one at mStarts[2], so the
    // paste counts as inside a paragraph.
    const Range selection(mStarts[1] + 4, mStarts[1] + 9);
    mText->Selection().SetSelection(QSRangeSpec(selection), false);
    Put(kQSRichTextClipboardType, "{\\rtf1 words}");
    Range seen;
    Range paragraph;
    int32_t element = 0;
    bool inside = false;
    // The conversion is the one point where test code runs in the middle of a paste. The hook
    // stays installed for the refused paste below and writes to these locals again, so they have
    // to live until then.
    mConversions->mWhileConverting = [&] {
        seen = mText->Scrap().GetPasteSelectionRange();
        paragraph = mText->Scrap().GetPasteParagraphRange();
        element = mText->Scrap().GetPasteElementType();
        inside = mText->Scrap().PasteInsideParagraph();
    };
    EXPECT_TRUE(QSScriptPasteCommand(mText->weak_from_this()).Execute());
    EXPECT_EQ(seen, selection);
    EXPECT_EQ(paragraph, Range(mStarts[1], mStarts[2]));
    EXPECT_EQ(element, QSElement::kAction);
    EXPECT_TRUE(inside);
    // The snapshot is gone once the paste is over, also after a paste that failed.
    EXPECT_EQ(mText->Scrap().GetPasteSelectionRange(), Range());
    // Now the conversion throws. The range and the element type must be reset on this way out as
    // well, or the next paste would start from a stale selection.
    mConversions->mRefuse = true;
    mLiason->mBeeps.clear();
    EXPECT_TRUE(QSScriptPasteCommand(mText->weak_from_this()).Execute());
    EXPECT_EQ(mLiason->mBeeps, std::vector<int32_t>{0});
    EXPECT_EQ(mText->Scrap().GetPasteSelectionRange(), Range());
    EXPECT_EQ(mText->Scrap().GetPasteElementType(), 0);
}
