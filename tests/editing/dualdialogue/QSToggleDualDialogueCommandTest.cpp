// The dual-dialogue command joins two speeches, splits them again, opens and closes them in
// place.
#include "editing/dualdialogue/QSToggleDualDialogueCommand.h"

#include "core/commands/QSUndoMgr.h"
#include "core/prefs/QSExperimentalSettings.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Range = QSGenericRange<int>;

// Settings in which editing dual dialogue in place is switched off.
class InPlaceEditingOff : public QSExperimentalSettings {
public:
    std::string Get(const std::string& key, const std::string& builtIn) override {
        return key == QSExperimentalKeys::kDDEditMode ? QSExperimentalValues::kDisabled : builtIn;
    }
};

// BOB's speech and MARY's, from BOB's cue to MARY's dialogue.
constexpr int kBob = 2;
constexpr int kParenthetical = 3;
constexpr int kCutTo = 7;

class QSToggleDualDialogueCommandTest : public qs::test::ScriptTextTest {
protected:
    std::u16string WholeText() {
        return mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0);
    }
    bool IsObjectAt(int offset) {
        return mText->Embedded().GetEmbeddedRefAt(offset).GetKind() == QSEmbeddedRef::kDualDialogue;
    }
    void PutCaret(int offset) { mText->SetSelectionRange(QSRangeSpec(offset, offset), false); }
};

TEST_F(QSToggleDualDialogueCommandTest, TogglingJoinsTheSpeechesAndSplitsThemAgain) {
    const std::u16string speeches = WholeText();
    PutCaret(mStarts[kBob] + 1);
    QSToggleDualDialogueCommand join(*mText, false);
    ASSERT_TRUE(join.IsEnabled());
    EXPECT_TRUE(join.Execute());
    ASSERT_TRUE(IsObjectAt(mStarts[kBob]));

    // On the object's paragraph the same command splits it.
    PutCaret(mStarts[kBob] + 2);
    EXPECT_TRUE(QSToggleDualDialogueCommand(*mText, false).Execute());
    EXPECT_EQ(WholeText(), speeches);
    EXPECT_FALSE(mText->DualDialogues().IsDualDialogueOpen());

    // A caret in the action paragraph has no speeches to join.
    PutCaret(mStarts[1]);
    QSToggleDualDialogueCommand nothing(*mText, false);
    EXPECT_FALSE(nothing.IsEnabled());
    EXPECT_TRUE(nothing.Execute());
    EXPECT_EQ(WholeText(), speeches);
}

TEST_F(QSToggleDualDialogueCommandTest, JoiningAndSplittingAreUndoneAndRedone) {
    QSUndoMgr& undo = mScript->GetUndoMgr();
    undo.Clear();
    const std::u16string speeches = WholeText();
    const int start = mStarts[kBob];
    PutCaret(start);
    ASSERT_TRUE(QSToggleDualDialogueCommand(*mText, false).Execute());
    const std::u16string joined = WholeText();
    ASSERT_TRUE(IsObjectAt(start));
    ASSERT_EQ(undo.GetUndoCount(), 1u);

    undo.Undo();
    EXPECT_EQ(WholeText(), speeches);
    EXPECT_FALSE(mText->DualDialogues().IsDualDialogueOpen());
    undo.Redo();
    EXPECT_EQ(WholeText(), joined);
    EXPECT_TRUE(IsObjectAt(start));

    // The split is a step of its own, undone into the object again.
    PutCaret(start + 1);
    ASSERT_TRUE(QSToggleDualDialogueCommand(*mText, false).Execute());
    EXPECT_EQ(WholeText(), speeches);
    undo.Undo();
    EXPECT_EQ(WholeText(), joined);
    undo.Undo();
    EXPECT_EQ(WholeText(), speeches);
    undo.Redo();
    undo.Redo();
    EXPECT_EQ(WholeText(), speeches);
    EXPECT_FALSE(undo.CanRedo());
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(start, start)),
              QSElement::kCharacter);
}

TEST_F(QSToggleDualDialogueCommandTest, WithItsFlagItOpensInPlaceAndClosesAgain) {
    const int start = mStarts[kBob];
    const int end = mStarts[kCutTo] - 1;
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(start), false, 0, false),
              start);
    PutCaret(start);
    QSToggleDualDialogueCommand open(*mText, true);
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(mText->DualDialogues().GetOpenDualDialogueRange(), Range(start, end));

    // Toggling inside the open speeches closes them; the caret stays at the object.
    PutCaret(mStarts[kParenthetical]);
    QSToggleDualDialogueCommand close(*mText, false);
    EXPECT_TRUE(close.IsEnabled());
    EXPECT_TRUE(close.Execute());
    EXPECT_FALSE(mText->DualDialogues().IsDualDialogueOpen());
    EXPECT_TRUE(IsObjectAt(start));
    EXPECT_EQ(mText->GetSelection(), Range(start, start));
}

TEST_F(QSToggleDualDialogueCommandTest, ExpandingOpensTheDualDialogueAtTheSelectionOnly) {
    const int start = mStarts[kBob];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(start), false, 0, false),
              start);
    PutCaret(mStarts[1]);
    EXPECT_EQ(QSToggleDualDialogueCommand(*mText, true).ExpandDualDialogue(), -1);
    EXPECT_TRUE(IsObjectAt(start));

    PutCaret(start + 2);
    QSToggleDualDialogueCommand expand(*mText, true);
    EXPECT_EQ(expand.ExpandDualDialogue(), start);
    EXPECT_TRUE(mText->DualDialogues().IsDualDialogueOpen());
    // Inside the open speeches it answers where they start.
    PutCaret(mStarts[kParenthetical]);
    EXPECT_EQ(expand.ExpandDualDialogue(), start);
}

TEST_F(QSToggleDualDialogueCommandTest, WithEditingInPlaceOffOpeningOnlySplitsTheSpeeches) {
    const ScopedFake<QSExperimentalSettings, InPlaceEditingOff> off;
    const std::u16string speeches = WholeText();
    const int start = mStarts[kBob];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(start), false, 0, false),
              start);
    PutCaret(start);
    EXPECT_TRUE(QSToggleDualDialogueCommand(*mText, true).Execute());

    EXPECT_EQ(WholeText(), speeches);
    EXPECT_FALSE(mText->DualDialogues().IsDualDialogueOpen());
    EXPECT_FALSE(mText->DualDialogues().GetOpenDualDialogueRange().IsValid());
    EXPECT_EQ(mText->GetDualDialogueEditSpace(start), 0);
    // Nothing is open to close: moving the selection away leaves the paragraphs, and the
    // command at the cue joins them again.
    PutCaret(0);
    EXPECT_EQ(WholeText(), speeches);
    PutCaret(start);
    EXPECT_TRUE(QSToggleDualDialogueCommand(*mText, true).Execute());
    EXPECT_TRUE(IsObjectAt(start));
}

TEST_F(QSToggleDualDialogueCommandTest, ATextThatIsNoScriptHasNothingToToggle) {
    const std::shared_ptr<QSRozavText> plain = NewText();
    QSToggleDualDialogueCommand command(*plain, false);
    EXPECT_FALSE(command.IsEnabled());
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(command.ExpandDualDialogue(), -1);
}

} // namespace
