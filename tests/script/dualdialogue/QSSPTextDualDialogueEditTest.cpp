// A dual dialogue opened in place, edited as paragraphs and closed into one object again.
#include "core/commands/QSBaseToken.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPTextLocalCommandDelegate.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Range = QSGenericRange<int>;

// Refuses the commands of one name and grants the rest.
class RefusingOneCommand : public QSSPTextLocalCommandDelegate {
public:
    explicit RefusingOneCommand(std::string name) : mName(std::move(name)) {}
    // The name is tested first, so a refused command never reaches the base class, while others
    // get their token in the usual way.
    bool RequestToken(QSSPText* text, QSBaseToken& token) override {
        return token.GetName() != mName && QSSPTextLocalCommandDelegate::RequestToken(text, token);
    }

private:
    std::string mName;
};

// The fixture's speeches of BOB and MARY open in place: BOB's cue starts the open range and
// MARY's dialogue ends it, before the return the object's paragraph keeps.
constexpr int kBob = 2;
// The paragraph after the speeches. One unit before its start is the return that ends MARY's
// dialogue, where the open range ends.
constexpr int kCutTo = 7;

// Each test starts with the dual dialogue open, and mStart and mEnd hold the open range as it was
// before any edit.
class SPTextDualDialogueEditTest : public qs::test::ScriptTextTest {
protected:
    void SetUp() override {
        // Has to come first, because the positions below are read from the mStarts that the base
        // class fills.
        ScriptTextTest::SetUp();
        mStart = mStarts[kBob];
        mEnd = mStarts[kCutTo] - 1;
        ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStart), true, 0, false),
                  mStart);
        // The search runs forward from the given position, so starting at 0 finds the object at
        // mStart. Its speeches then lie where they lay before the insertion, which is why mStarts
        // still fits while the object is open.
        ASSERT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(0), 0, nullptr),
                  mStart);
        ASSERT_EQ(mText->DualDialogues().GetOpenDualDialogueRange(), Range(mStart, mEnd));
    }
    std::u16string WholeText() {
        return mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0);
    }
    // Reads the object's record at mStart, so it is for use after closing; while the range is
    // open, BOB's cue stands there instead.
    std::string Column(int column) {
        QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(mStart));
        QSRozavText* text =
            column == QSEmbeddedDualDialogue::kLeft ? object.GetLeftText() : object.GetRightText();
        return text->GetText(QSRangeSpec(0, text->GetTextLength()), 0);
    }
    bool IsObjectAtStart() {
        return mText->Embedded().GetEmbeddedRefAt(mStart).GetKind() == QSEmbeddedRef::kDualDialogue;
    }

    int mStart = 0;
    int mEnd = 0;
};

TEST_F(SPTextDualDialogueEditTest, EditsInTheOpenColumnsGoIntoTheClosedObject) {
    EXPECT_TRUE(mText->DualDialogues().IsDualDialogueOpen());
    EXPECT_FALSE(IsObjectAtStart());
    // Typing in the left speech lengthens the open range with it.
    const int eggs = mStarts[4] + 4;
    // Goes in after "Eggs" and adds 8 units.
    mText->InsertText(" and ham", QSRangeSpec(eggs, eggs), false, false);
    EXPECT_EQ(mText->DualDialogues().GetOpenDualDialogueRange(), Range(mStart, mEnd + 8));
    // The range now ends at mEnd + 8, so mEnd + 7 is just before the final full stop of "Always
    // eggs.".
    mText->InsertText(" again", QSRangeSpec(mEnd + 7, mEnd + 7), false, false);

    // A selection moved out of the speeches closes them.
    mText->Selection().SetSelection(QSRangeSpec(0, 0), false);

    EXPECT_FALSE(mText->DualDialogues().IsDualDialogueOpen());
    ASSERT_TRUE(IsObjectAtStart());
    EXPECT_EQ(Column(QSEmbeddedDualDialogue::kLeft), "BOB\r(quietly)\rEggs and ham again.\r");
    EXPECT_EQ(Column(QSEmbeddedDualDialogue::kRight), "MARY (V.O.)\rAlways eggs again.");
    // The object's 2 units and its return put the next paragraph at mStart + 3.
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(mStart + 3, mStart + 3)),
              QSElement::kTransition);
}

TEST_F(SPTextDualDialogueEditTest, ClosingPutsTheSelectionWhereTheWriterLeftIt) {
    // The ways of closing that the switch below turns into calls. The checked call closes even
    // with the caret inside the speeches; the unchecked one then leaves them open.
    enum class Close { kChecked, kUnchecked, kReturnMode, kStartMode, kNoDelegate, kSelecting };
    // The open range runs from g to f, and c is where the object stands once closed. With the
    // fixture's speeches f - g is 50, so d is 48.
    const int g = mStart;
    const int f = mEnd;
    const int c = mStart;
    // The open speeches become the object's two units.
    const int d = (f - g) - 2;
    struct Case {
        const char* name;
        Range selection;
        Close close;
        // What closing answers, and the selection after it.
        int answer;
        Range after;
    };
    // Positions after the range move back by d: f + 1 becomes c + 3, and f + 5 becomes c + 7. A
    // caret at f itself would land on c + 2 by that sum, but is expected at c + 3, past the
    // return. A selection that ends or starts inside the range is widened to the object's edge, c
    // + 2 or c.
    const std::vector<Case> cases = {
        {"Return: a caret at the end goes after the object's paragraph",
         {f, f},
         Close::kReturnMode,
         c,
         {c + 3, c + 3}},
        {"Esc: a caret after the last return moves back with the text",
         {f + 1, f + 1},
         Close::kChecked,
         c,
         {c + 3, c + 3}},
        {"a caret inside keeps the range open",
         {g + 5, g + 5},
         Close::kUnchecked,
         -1,
         {g + 5, g + 5}},
        {"a selection over the last return keeps the range open",
         {g + 2, f + 1},
         Close::kUnchecked,
         -1,
         {g + 2, f + 1}},
        {"a checked caret inside ends before the object",
         {g + 5, g + 5},
         Close::kChecked,
         c,
         {c, c}},
        {"a checked caret at the end ends after the object's paragraph",
         {f, f},
         Close::kChecked,
         c,
         {c + 3, c + 3}},
        {"a selection inside selects the object",
         {g + 2, g + 8},
         Close::kNoDelegate,
         c,
         {c, c + 2}},
        {"a caret at the start is outside in the start mode",
         {g, g},
         Close::kStartMode,
         c,
         {c, c + 2}},
        {"a selection after the range moves back",
         {f + 5, f + 9},
         Close::kUnchecked,
         c,
         {f + 5 - d, f + 9 - d}},
        {"a caret before the range stays", {3, 3}, Close::kUnchecked, c, {3, 3}},
        {"a selection into the range takes the object",
         {5, g + 4},
         Close::kUnchecked,
         c,
         {5, c + 2}},
        {"a selection out of the range takes the object and what follows",
         {g + 4, f + 6},
         Close::kUnchecked,
         c,
         {c, f + 6 - d}},
        {"selecting the object answers nothing closed", {3, 3}, Close::kSelecting, -1, {c, c + 2}},
    };
    const std::u16string open = WholeText();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Cases that leave the range open hand it to the next case as it is; the others have to
        // open the object again first.
        if (!mText->DualDialogues().IsDualDialogueOpen()) {
            ASSERT_EQ(
                mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(mStart), 0, nullptr),
                mStart);
        }
        // Confirms that closing and opening in earlier cases lost nothing, since each expected
        // position counts on this text.
        ASSERT_EQ(WholeText(), open);
        // SetSelectionRange moves the selection without closing the speeches, unlike
        // Selection().SetSelection, so the call under test does the closing.
        mText->SetSelectionRange(QSRangeSpec(k.selection.start, k.selection.end), false);
        QSSPTextCommandDelegate* delegate = mText->GetCommandDelegate();
        int answer = 0;
        switch (k.close) {
        case Close::kChecked:
            answer = mText->DualDialogues().CloseDDsInEdit(true, false);
            break;
        case Close::kUnchecked:
            answer = mText->DualDialogues().CloseDDsInEdit(false, false);
            break;
        // The flag decides for this one call whether a caret on an edge of the range counts as
        // outside. The last check of the loop sees that the delegate is back to kCaretEdgesInside.
        case Close::kReturnMode:
            answer = mText->DualDialogues().CloseDDsInEditWithDelegateFlag(
                QSSPTextCommandDelegate::kCaretAtEndOutside);
            break;
        case Close::kStartMode:
            answer = mText->DualDialogues().CloseDDsInEditWithDelegateFlag(
                QSSPTextCommandDelegate::kCaretAtStartOutside);
            break;
        case Close::kNoDelegate:
            // Closing has to work without a delegate too. The old one is put back at once, because
            // later cases go through it.
            mText->SetCommandDelegate(nullptr);
            answer = mText->DualDialogues().CloseDDsInEdit(false, false);
            mText->SetCommandDelegate(delegate);
            break;
        case Close::kSelecting:
            answer = mText->DualDialogues().CloseDDsInEdit(false, true);
            break;
        }
        EXPECT_EQ(answer, k.answer);
        EXPECT_EQ(mText->GetSelection(), k.after);
        // An answer of -1 normally means that the range is still open. Selecting the object also
        // answers -1, although it has closed.
        EXPECT_EQ(mText->DualDialogues().IsDualDialogueOpen(),
                  k.answer == -1 && k.close != Close::kSelecting);
        EXPECT_EQ(delegate->GetCaretEdgeMode(), QSSPTextCommandDelegate::kCaretEdgesInside);
    }
}

TEST_F(SPTextDualDialogueEditTest, ACaretAtTheEndOfTheTextStaysThereAfterClosing) {
    Build({{QSElement::kCharacter, "JOHN"},
           {QSElement::kDialogue, "Hi."},
           {QSElement::kCharacter, "MARY"},
           {QSElement::kDialogue, "Hello."}});
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(0), false, 0, false), 0);
    ASSERT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(0), 0, nullptr), 0);
    // No paragraph follows the speeches, so there is no return after the object and the range ends
    // with the text.
    const int end = mText->GetTextLength();
    ASSERT_EQ(mText->DualDialogues().GetOpenDualDialogueRange(), Range(0, end));
    mText->SetSelectionRange(QSRangeSpec(end, end), false);

    EXPECT_EQ(mText->DualDialogues().CloseDDsInEditWithDelegateFlag(
                  QSSPTextCommandDelegate::kCaretAtEndOutside),
              0);

    EXPECT_EQ(mText->GetTextLength(), 2);
    // The text is just the object's 2 units, so the caret stops at 2; the c + 3 of the other cases
    // would lie beyond the end.
    EXPECT_EQ(mText->GetSelection(), Range(2, 2));
}

TEST_F(SPTextDualDialogueEditTest, TheOpenRangeFollowsEditsAroundIt) {
    mText->InsertText("x", QSRangeSpec(0, 0), false, false);
    EXPECT_EQ(mText->DualDialogues().GetOpenDualDialogueRange(), Range(mStart + 1, mEnd + 1));
    // Takes the typed unit out again, so mStart and mEnd fit once more.
    mText->Editing().RemoveText(QSRangeSpec(0, 1));
    // An edit after the range leaves it.
    mText->InsertText("x", QSRangeSpec(mEnd + 2, mEnd + 2), false, false);
    EXPECT_EQ(mText->DualDialogues().GetOpenDualDialogueRange(), Range(mStart, mEnd));

    // The argument goes both ways: a position inside the open range is replaced by the range's
    // start, and one outside is left as it was.
    int inside = mStart + 5;
    EXPECT_TRUE(mText->DualDialogues().IsDualDialogueOpen(&inside));
    EXPECT_EQ(inside, mStart);
    int before = mStart - 1;
    EXPECT_FALSE(mText->DualDialogues().IsDualDialogueOpen(&before));
    EXPECT_EQ(before, mStart - 1);

    // A deletion that swallows the whole range forgets it.
    mText->Editing().RemoveText(QSRangeSpec(mStart - 1, mEnd + 1));
    EXPECT_FALSE(mText->DualDialogues().IsDualDialogueOpen());
    EXPECT_EQ(mText->DualDialogues().GetOpenDualDialogueRange(), Range());
}

TEST_F(SPTextDualDialogueEditTest, TheLineThatStartsTheOpenRangeMakesRoomForItsCloseControl) {
    // Height of the line that holds the offset. Comparing the two cues cancels out whatever height
    // a cue's line has by itself.
    const auto height = [this](int offset) {
        return mText->GetLineRect(false, false, QSPositionSpec(offset)).height;
    };
    // Both cues are one line of one element; only the first starts the range.
    const int mary = mStarts[5];
    EXPECT_EQ(mText->GetDualDialogueEditSpace(mStart),
              QSSPTextDualDialogues::kDualDialogueEditSpace);
    EXPECT_EQ(mText->GetDualDialogueEditSpace(mary), 0);
    EXPECT_EQ(height(mStart), height(mary) + QSSPTextDualDialogues::kDualDialogueEditSpace);

    // A paragraph typed before the range moves it; at idle its new first line takes the room.
    mText->InsertText("New line.\r", QSRangeSpec(mStarts[1], mStarts[1]), false, false);
    // The range has moved as soon as the text is typed, but the line heights are checked only
    // after idle work has run.
    mText->Idle();
    EXPECT_EQ(mText->DualDialogues().GetOpenDualDialogueRange().start, mStart + 10);
    // "New line." and its return are 10 units, so both cues are found 10 further on.
    EXPECT_EQ(height(mStart + 10),
              height(mary + 10) + QSSPTextDualDialogues::kDualDialogueEditSpace);

    // Closed, no line takes it.
    mText->Selection().SetSelection(QSRangeSpec(0, 0), false);
    ASSERT_FALSE(mText->DualDialogues().IsDualDialogueOpen());
    EXPECT_EQ(mText->GetDualDialogueEditSpace(mStart + 10), 0);
}

TEST_F(SPTextDualDialogueEditTest, ParagraphsThatNoLongerMakeADualDialogueStayParagraphs) {
    // With MARY's cue turned into action there is no second speech, so the paragraphs cannot be
    // made into an object.
    mScript->ApplyElementOfType(QSElement::kAction, QSRangeSpec(mStarts[5], mStarts[5]));
    const std::u16string expanded = WholeText();
    mText->SetSelectionRange(QSRangeSpec(0, 0), false);

    // Here -1 does not mean that the range is still open: it is given up, and the text stays
    // expanded.
    EXPECT_EQ(mText->DualDialogues().CloseDDsInEdit(false, false), -1);

    EXPECT_FALSE(mText->DualDialogues().IsDualDialogueOpen());
    EXPECT_EQ(WholeText(), expanded);
}

TEST_F(SPTextDualDialogueEditTest, NothingClosesWhileClosingIsHeldOffOrRefused) {
    mText->SetSelectionRange(QSRangeSpec(0, 0), false);
    // Holds closing off until the matching pop. The attempt below answers 0, not the -1 of a
    // refused command, and the range stays open.
    mText->DualDialogues().PushAutoClose(false);
    EXPECT_EQ(mText->DualDialogues().CloseDDsInEdit(true, false), 0);
    EXPECT_TRUE(mText->DualDialogues().IsDualDialogueOpen());
    mText->DualDialogues().PopAutoClose();
    // The first entry always stays.
    mText->DualDialogues().PopAutoClose();
    EXPECT_TRUE(mText->DualDialogues().IsAutoClose());

    RefusingOneCommand refusing(QSSPTextDualDialogues::kEndEditDualDialogueCommand);
    // Kept so that the text can get its own delegate back before the local one goes away.
    QSSPTextCommandDelegate* own = mText->GetCommandDelegate();
    mText->SetCommandDelegate(&refusing);
    EXPECT_EQ(mText->DualDialogues().CloseDDsInEdit(true, false), -1);
    EXPECT_TRUE(mText->DualDialogues().IsDualDialogueOpen());
    mText->SetCommandDelegate(own);

    // Closes normally once the delegate is back, so the refused attempt left the open range
    // usable.
    EXPECT_EQ(mText->DualDialogues().CloseDDsInEdit(true, false), mStart);
    EXPECT_TRUE(IsObjectAtStart());
}

TEST_F(SPTextDualDialogueEditTest, OpeningSelectsTheGivenRangeOfTheSpeeches) {
    ASSERT_EQ(mText->DualDialogues().CloseDDsInEdit(true, false), mStart);
    // No dual dialogue lies after the object.
    EXPECT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(mStart + 2), 0, nullptr),
              -1);

    // Offsets within the speeches: "BOB" and its return take 4 units, and "(quietly)" the next 9.
    // The call adds mStart to both ends in place, and the caller gets text positions back.
    Range selection(4, 13);
    EXPECT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(mStart), 0, &selection),
              mStart);
    EXPECT_EQ(selection, Range(mStart + 4, mStart + 13));
    EXPECT_EQ(mText->GetSelection(), selection);
    EXPECT_EQ(mText->GetText(QSRangeSpec(selection.start, selection.end), 0), "(quietly)");

    RefusingOneCommand refusing(QSSPTextDualDialogues::kBeginEditDualDialogueCommand);
    // Closed under the text's own delegate, so that the refusal below can only concern opening.
    ASSERT_EQ(mText->DualDialogues().CloseDDsInEdit(true, false), mStart);
    QSSPTextCommandDelegate* own = mText->GetCommandDelegate();
    mText->SetCommandDelegate(&refusing);
    EXPECT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(mStart), 0, nullptr),
              QSSPTextDualDialogues::kCommandRefused);
    // A refused opening leaves the object in the text, not half expanded.
    EXPECT_TRUE(IsObjectAtStart());
    mText->SetCommandDelegate(own);
}

} // namespace
