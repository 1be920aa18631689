// The reformat dialog's walk through a script: stepping forward past the end and back past the
// start, deleting the shown paragraph, giving it an element, and what it selects.
#include "completion/QSReformatDialog.h"

#include "core/commands/QSUndoMgr.h"
#include "support/script/typing/TypingFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qs::test;

namespace {

// Stands in for the platform's dialog: it supplies an empty frame and whatever display the test
// hands it, while the walking, deleting and applying under test stay in the base class.
class TestReformatDialog : public QSReformatDialog {
public:
    explicit TestReformatDialog(QSTextDisplay* display) : mDisplay(display) {}
    QSGenericRect<int> GetFrame() override { return {}; }
    QSTextDisplay* GetTextDisplay() override { return mDisplay; }

    // Not owned, and may be null, which stands for having no script window. The display must
    // outlive the dialog.
    QSTextDisplay* mDisplay;
};

// The offsets in the tests follow from this text: ten letters and a return, a lone return, then
// nine letters, 21 characters in all with no return at the end.
class QSReformatDialogTest : public TypingTest {
protected:
    // "Ann waits." 0, "" 11, "She goes." 12.
    void SetUp() override {
        TypingTest::SetUp();
        Build({{QSElement::kAction, "Ann waits."},
               {QSElement::kAction, ""},
               {QSElement::kAction, "She goes."}});
        mText->Selection().SetSelection(QSRangeSpec(0), false);
        // Building the script must not count as a step, so that one Undo in a test takes back just
        // what the dialog did.
        mScript->GetUndoMgr().Clear();
        mDisplay = std::make_unique<FakeTextDisplay>(mText);
        mDialog = std::make_unique<TestReformatDialog>(mDisplay.get());
    }

    QSGenericRange<int> Selection() { return mText->GetSelection(); }
    std::string Text() { return mText->GetText(qs::textinterface::range::DOCUMENT, 0); }

    ScopedPaneTimers mTimers;
    std::unique_ptr<FakeTextDisplay> mDisplay;
    // Declared after the display it points to, so it is destroyed first.
    std::unique_ptr<TestReformatDialog> mDialog;
};

// Any offset inside a paragraph will do: 3 shows the first one, selected as 0 to 10 without its
// return. The step past the last paragraph puts up one message and then starts again at the top.
TEST_F(QSReformatDialogTest, NextStepsThroughTheParagraphsAndPastTheLastBackToTheFirst) {
    mDialog->GoToParagraphAt(3);
    EXPECT_EQ(Selection(), QSGenericRange<int>(0, 10));
    mDialog->Next(false);
    // The empty paragraph shows its return selected.
    EXPECT_EQ(Selection(), QSGenericRange<int>(11, 12));
    mDialog->Next(false);
    EXPECT_EQ(Selection(), QSGenericRange<int>(12, 21));
    EXPECT_TRUE(mDialogLog.empty());
    mDialog->Next(false);
    ASSERT_EQ(mDialogLog.size(), 1u);
    EXPECT_NE(mDialogLog[0].find("The end of the script was reached."), std::string::npos)
        << mDialogLog[0];
    EXPECT_EQ(Selection(), QSGenericRange<int>(0, 10));
}

// Going back does not wrap as going forward does: at the first paragraph a further step leaves the
// selection at 0 to 10.
TEST_F(QSReformatDialogTest, PreviousStepsBackAndKeepsTheFirstParagraph) {
    mDialog->GoToParagraphAt(15);
    mDialog->Previous();
    EXPECT_EQ(Selection(), QSGenericRange<int>(11, 12));
    mDialog->Previous();
    EXPECT_EQ(Selection(), QSGenericRange<int>(0, 10));
    mDialog->Previous();
    EXPECT_EQ(Selection(), QSGenericRange<int>(0, 10));
}

// Deleting takes the paragraph's return along, so the empty paragraph moves up to 0 and its own
// return is selected. A single Undo must bring back both text and return.
TEST_F(QSReformatDialogTest, DeletingTheShownParagraphShowsTheOneInItsPlaceAsOneStep) {
    mDialog->GoToParagraphAt(0);
    mDialog->DeleteParagraph();
    EXPECT_EQ(Text(), "\rShe goes.");
    EXPECT_EQ(Selection(), QSGenericRange<int>(0, 1));
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Text(), "Ann waits.\r\rShe goes.");

    // The last paragraph: the one now at its offset stays shown.
    mDialog->GoToParagraphAt(15);
    mDialog->DeleteParagraph();
    EXPECT_EQ(Text(), "Ann waits.\r\r");
    EXPECT_TRUE(mDialogLog.empty());
    // With the last paragraph gone the text is 12 long, so the shown paragraph starts at the very
    // end, behind the final return, and no end-of-script message appears.
    EXPECT_EQ(mDialog->GetParagraphStart(), 12);
}

// The dialog takes an element by its place in the script's element list, so the index is looked up
// and not assumed. A cue is in capitals, but the text keeps its length, and the next paragraph
// still starts at 11.
TEST_F(QSReformatDialogTest, AnElementAppliedChangesTheShownParagraphAndMovesOn) {
    const int character = mScript->GetElementList().IndexOf(
        mScript->GetElementList().GetElementOfType(QSElement::kCharacter));
    mDialog->GoToParagraphAt(0);
    mDialog->ApplyElementAt(character);
    EXPECT_EQ(Paragraphs(), (std::vector<Shown>{{QSElement::kCharacter, "ANN WAITS."},
                                                {QSElement::kAction, ""},
                                                {QSElement::kAction, "She goes."}}));
    EXPECT_EQ(Selection(), QSGenericRange<int>(11, 12));
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Paragraphs()[0].type, QSElement::kAction);
}

// Every command must come back quietly when there is no display to take a script from, and the
// fixture's own script must stay as it was.
TEST_F(QSReformatDialogTest, WithoutAScriptWindowNothingHappens) {
    TestReformatDialog lonely(nullptr);
    lonely.GoToParagraphAt(0);
    lonely.Next(false);
    lonely.Previous();
    lonely.DeleteParagraph();
    lonely.ApplyElementAt(0);
    EXPECT_EQ(lonely.GetScriptText(), nullptr);
    EXPECT_EQ(Text(), "Ann waits.\r\rShe goes.");
}

} // namespace
