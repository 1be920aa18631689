/*
 * Sends key events to a text and checks what they do to its characters, selection, tracked changes
 * and undo steps. A test fills a text, places the caret or selection, builds an event from a named
 * or typed key and passes it to KeyDown, then compares the text and the selection. A large table
 * covers editing and movement; the tests after it cover blocked input, the setting for Home and
 * End, capitals at the start of sentences, change tracking and undo.
 */
#include "enginetext/text/QSRozavText.h"

#include "core/commands/QSUndoMgr.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/prefs/QSAppPrefs.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "support/core/FakeClock.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedStringTables.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

// The values are bits, so shift and command can be joined with | in one case.
enum Modifiers : int { kNone = 0, kShift = 1, kCommand = 2 };

// The first flag of the event is command and the third is shift; both are taken from the bits of
// modifiers.
QSKeyEvent MakeEvent(const QSKey& key, int modifiers = kNone) {
    return QSKeyEvent((modifiers & kCommand) != 0, false, (modifiers & kShift) != 0, 0, key, "",
                      false);
}

QSKey Named(int32_t code) {
    return QSKey(code);
}

// The conversion to std::string picks the key made of characters, as against the one made from a
// code in Named.
QSKey Typed(const char* characters) {
    return QSKey(std::string(characters));
}

// A text that capitalises sentences as the script text does.
class CapitalizingText : public QSRozavText {
public:
    CapitalizingText() : QSRozavText(nullptr, nullptr, nullptr, true) {}
    // Answering true is what asks for capitals; the plain text at the end of the typing test
    // leaves letters as typed.
    bool UsesTypingBuffer() override { return true; }
};

class QSRozavTextKeysTest : public EngineTextTest {
protected:
    std::string All(QSRozavText& text) { return text.GetText(range::DOCUMENT, 0); }
    // Sends one event for each char, so it suits ASCII only: a letter of several bytes would
    // arrive in pieces. A return goes in as a typed character, not as the Enter key.
    void Type(QSRozavText& text, const std::string& characters) {
        for (const char c : characters) {
            QSKeyEvent event = MakeEvent(QSKey(std::string(1, c)));
            text.KeyDown(event);
        }
    }

    ScopedFixedWidthLayout mLayout;
};

} // namespace

// Paragraphs "one two" [0, 8), "three four" [8, 19) and "five" [19, 23), each on one line.
TEST_F(QSRozavTextKeysTest, KeysEditAndMoveTheSelection) {
    struct Case {
        const char* name;
        // Ranges run from the start up to but not including the end, and equal ends mean a caret.
        Range before;
        QSKey key;
        int modifiers;
        const char* text;
        Range after;
    };
    // Cases that only move the selection give this same pointer as their expected text, which
    // checks that they edit nothing.
    const char* const kText = "one two\rthree four\rfive";
    // The returns sit at 7 and 18. Typing over [4, 8) replaces "two" and keeps the return at 7,
    // while deleting [0, 8), the whole paragraph, removes it. End goes from 9 to 18, before the
    // return, since 19 would already be the next paragraph. Command-delete at 7 removes "two" back
    // to 4 and leaves the blank; at 4, just after the blank, it removes "one " back to 0.
    const Case cases[] = {
        {"typing at a caret", {3, 3}, Typed("x"), kNone, "onex two\rthree four\rfive", {4, 4}},
        {"delete backward",
         {3, 3},
         Named(QSKeyMap::kDelete),
         kNone,
         "on two\rthree four\rfive",
         {2, 2}},
        {"delete forward",
         {3, 3},
         Named(QSKeyMap::kFwdDelete),
         kNone,
         "onetwo\rthree four\rfive",
         {3, 3}},
        {"typing replaces the selection",
         {4, 7},
         Typed("x"),
         kNone,
         "one x\rthree four\rfive",
         {5, 5}},
        {"typing over a paragraph's end keeps its return",
         {4, 8},
         Typed("x"),
         kNone,
         "one x\rthree four\rfive",
         {5, 5}},
        {"deleting a whole paragraph takes its return",
         {0, 8},
         Named(QSKeyMap::kDelete),
         kNone,
         "three four\rfive",
         {0, 0}},
        {"left collapses a selection to its start",
         {4, 7},
         Named(QSKeyMap::kLeftArrow),
         kNone,
         kText,
         {4, 4}},
        {"right collapses it to its end",
         {4, 7},
         Named(QSKeyMap::kRightArrow),
         kNone,
         kText,
         {7, 7}},
        {"left at a caret steps back", {4, 4}, Named(QSKeyMap::kLeftArrow), kNone, kText, {3, 3}},
        {"shift-right extends", {4, 4}, Named(QSKeyMap::kRightArrow), kShift, kText, {4, 5}},
        {"shift-left with a selection is the engine's",
         {4, 7},
         Named(QSKeyMap::kLeftArrow),
         kShift,
         kText,
         {3, 7}},
        {"command-up to the paragraph's start",
         {10, 10},
         Named(QSKeyMap::kUpArrow),
         kCommand,
         kText,
         {8, 8}},
        {"command-up at a paragraph's start to the one before",
         {8, 8},
         Named(QSKeyMap::kUpArrow),
         kCommand,
         kText,
         {0, 0}},
        {"command-down to the next paragraph",
         {2, 2},
         Named(QSKeyMap::kDownArrow),
         kCommand,
         kText,
         {8, 8}},
        {"shift-command-down selects to it",
         {2, 2},
         Named(QSKeyMap::kDownArrow),
         kShift | kCommand,
         kText,
         {2, 8}},
        {"command-down in the last paragraph to the end",
         {20, 20},
         Named(QSKeyMap::kDownArrow),
         kCommand,
         kText,
         {23, 23}},
        {"home to the line's start", {12, 12}, Named(QSKeyMap::kHome), kNone, kText, {8, 8}},
        {"shift-home selects to it", {12, 14}, Named(QSKeyMap::kHome), kShift, kText, {8, 14}},
        {"end to the line's end before its return",
         {9, 9},
         Named(QSKeyMap::kEnd),
         kNone,
         kText,
         {18, 18}},
        {"command-home to the text's start",
         {12, 12},
         Named(QSKeyMap::kHome),
         kCommand,
         kText,
         {0, 0}},
        {"shift-command-end selects to the text's end",
         {12, 12},
         Named(QSKeyMap::kEnd),
         kShift | kCommand,
         kText,
         {12, 23}},
        {"escape collapses to the start", {4, 7}, Named(QSKeyMap::kEsc), kNone, kText, {4, 4}},
        {"command-delete deletes the word before",
         {7, 7},
         Named(QSKeyMap::kDelete),
         kCommand,
         "one \rthree four\rfive",
         {4, 4}},
        {"command-delete after a blank takes the word before it too",
         {4, 4},
         Named(QSKeyMap::kDelete),
         kCommand,
         "two\rthree four\rfive",
         {0, 0}},
        {"command-delete at a paragraph's start joins it to the one before",
         {8, 8},
         Named(QSKeyMap::kDelete),
         kCommand,
         "one twothree four\rfive",
         {7, 7}},
        {"command-forward-delete deletes the word after",
         {0, 0},
         Named(QSKeyMap::kFwdDelete),
         kCommand,
         "two\rthree four\rfive",
         {0, 0}},
        {"command shortcuts are the menus'", {4, 4}, Typed("a"), kCommand, kText, {4, 4}},
        {"function keys are the menus'", {4, 4}, Named(QSKeyMap::kF1), kNone, kText, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new text for each case, so that one case's edit cannot shift the offsets of the next.
        const std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText(kText, range::DOCUMENT, false, false);
        // Each case sets its own selection, as the insertion above leaves one that the table does
        // not count on.
        text->Selection().SetSelection(QSRangeSpec(c.before), false);
        QSKeyEvent event = MakeEvent(c.key, c.modifiers);
        text->KeyDown(event);
        EXPECT_EQ(All(*text), c.text);
        EXPECT_EQ(text->GetSelection(), c.after);
    }
}

TEST_F(QSRozavTextKeysTest, EveryKeyReachingTheTextIsHandled) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("abc", range::DOCUMENT, false, false);
    // The keys share one text, so each meets what the one before left: a character typed, a move,
    // then Escape with no edit to make.
    for (const QSKey& key : {Typed("x"), Named(QSKeyMap::kLeftArrow), Named(QSKeyMap::kEsc)}) {
        QSKeyEvent event = MakeEvent(key);
        text->KeyDown(event);
        EXPECT_TRUE(event.WasEaten()) << key.GetName();
    }
}

TEST_F(QSRozavTextKeysTest, BlockedKeyInputChangesNothing) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("abc", range::DOCUMENT, false, false);
    // From the middle of "abc" each of the three keys would have an effect, so an unchanged text
    // and caret prove the block.
    text->Selection().SetSelection(QSRangeSpec(1), false);
    text->GetInput().SetKeyInputBlocked(true);
    for (const QSKey& key : {Typed("x"), Named(QSKeyMap::kDelete), Named(QSKeyMap::kRightArrow)}) {
        QSKeyEvent event = MakeEvent(key);
        text->KeyDown(event);
        // Blocked keys are still marked as eaten, although nothing was done with them.
        EXPECT_TRUE(event.WasEaten());
    }
    EXPECT_EQ(All(*text), "abc");
    EXPECT_EQ(text->GetSelection(), Range(1, 1));
}

TEST_F(QSRozavTextKeysTest, HomeAndEndScrollWithoutMovingTheCaretUnlessTheyMimicWord) {
    // Comes before the setting is changed and stays until the test ends.
    FakePreferences prefs;
    QSAppPrefs::The().SetNavigationKeysMimicWord(false);
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("one two\rthree", range::DOCUMENT, false, false);
    for (const int32_t code : {QSKeyMap::kHome, QSKeyMap::kEnd}) {
        // Put back for each key. Offset 10 lies inside "three", which runs from 8 to 13, so a jump
        // to either end of the line would be seen.
        text->Selection().SetSelection(QSRangeSpec(10), false);
        QSKeyEvent event = MakeEvent(Named(code));
        text->KeyDown(event);
        EXPECT_EQ(text->GetSelection(), Range(10, 10));
        EXPECT_TRUE(event.WasEaten());
    }
}

TEST_F(QSRozavTextKeysTest, MoveSelectionByCharacterStopsAtTheTextsEnds) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("abc", range::DOCUMENT, false, false);
    text->Selection().SetSelection(QSRangeSpec(3), false);
    // The second argument is 1 for forward and 0 for backward, the third extends the selection.
    // The result is false when the caret cannot move, here at the end of "abc".
    EXPECT_FALSE(text->MoveSelection(0, 1, false));
    EXPECT_EQ(text->GetSelection(), Range(3, 3));
    EXPECT_TRUE(text->MoveSelection(0, 0, true));
    EXPECT_EQ(text->GetSelection(), Range(2, 3));
    // Moving without extending starts from the selection's start and steps once more, from [2, 3)
    // to 1. The left arrow key differs: it stops at the selection's start.
    EXPECT_TRUE(text->MoveSelection(0, 0, false));
    EXPECT_EQ(text->GetSelection(), Range(1, 1));
    text->Selection().SetSelection(QSRangeSpec(0), false);
    EXPECT_FALSE(text->MoveSelection(0, 0, false));
    // The first argument chooses how far to go; with 6 the selection grows from the caret at 0 to
    // the end of the text.
    EXPECT_TRUE(text->MoveSelection(6, 1, true));
    EXPECT_EQ(text->GetSelection(), Range(0, 3));
}

TEST_F(QSRozavTextKeysTest, TypingCapitalisesSentencesWhereTheTextAsksForIt) {
    const ScopedStringTables tables;
    struct Case {
        const char* typed;
        const char* text;
    };
    // A capital comes at the start of the text, after a return, and after a period, question mark
    // or exclamation mark followed by a blank. In "hi. there" the h starts the text and the t
    // follows ". ", so both change. An abbreviation such as "dr." and an ellipsis do not end a
    // sentence, and a second blank does not cancel the capital that is due.
    const Case cases[] = {
        {"hi. there", "Hi. There"},
        {"what? no! yes", "What? No! Yes"},
        {"the dr. said", "The dr. said"},
        {"wait... then", "Wait... then"},
        {"one.  two", "One.  Two"},
        // Each paragraph starts a sentence, begun with a capital or not.
        {"stop.\rhe waits. then", "Stop.\rHe waits. Then"},
        {"stop.\rHe waits", "Stop.\rHe waits"},
        {"what?\rAnna waits", "What?\rAnna waits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Starts empty for each case, so the first letter typed is the first of a text.
        CapitalizingText text;
        Type(text, c.typed);
        EXPECT_EQ(All(text), c.text);
    }
    // Texts that do not ask type what was typed.
    const std::shared_ptr<QSRozavText> plain = NewText();
    Type(*plain, "hi. there");
    EXPECT_EQ(All(*plain), "hi. there");
}

TEST_F(QSRozavTextKeysTest, AMovedCaretReadsTheSentenceFromTheText) {
    const ScopedStringTables tables;
    CapitalizingText text;
    // Put in without keys, so the capitaliser has seen none of it and has to read the text before
    // the caret.
    text.InsertText("Stop. go\rx", range::DOCUMENT, false, false);
    // After the blank that follows the period.
    text.Selection().SetSelection(QSRangeSpec(6), false);
    // The caret at 6 stands after the period at 4 and the blank at 5, so the n becomes a capital.
    Type(text, "now ");
    EXPECT_EQ(All(text), "Stop. Now go\rx");
    // At a paragraph's start.
    text.Selection().SetSelection(QSRangeSpec(13), false);
    // The four characters typed above moved the return from 8 to 12, so 13 is the start of the
    // last paragraph.
    Type(text, "y");
    EXPECT_EQ(All(text), "Stop. Now go\rYx");
}

TEST_F(QSRozavTextKeysTest, TrackedKeysMarkOtherTextAndRemoveTheWritersOwn) {
    FakeWallClock clock{5000};
    TwoWriterTracker tracker;
    // The starting text goes in under state 0 and the keys come under state 1, so that "abcdef"
    // does not count as the writer's own addition.
    tracker.SetTrackingState(0);
    QSRozavText text(nullptr, nullptr, &tracker, true);
    text.InsertText("abcdef", range::DOCUMENT, false, false);
    tracker.SetTrackingState(1);
    text.Selection().SetSelection(QSRangeSpec(3), false);
    QSKeyEvent backspace = MakeEvent(Named(QSKeyMap::kDelete));
    text.KeyDown(backspace);
    // Backspace over text that is not the writer's own removes nothing: the c at [2, 3) is marked
    // as deleted, and the caret still steps back to 2.
    EXPECT_EQ(All(text), "abcdef");
    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(2, 3)).GetTrackedDeletionNumber(), 1);
    EXPECT_EQ(text.GetSelection(), Range(2, 2));

    Type(text, "X");
    EXPECT_EQ(All(text), "abXcdef");
    const QSFontDesc added = text.GetFontSpec(QSRangeSpec(2, 3));
    EXPECT_EQ(added.GetTrackedAdditionNumber(), 1);
    // The new character sits right before the marked c but does not take on its deletion mark.
    EXPECT_EQ(added.GetTrackedDeletionNumber(), 0);
    // The writer's own addition goes at once.
    QSKeyEvent again = MakeEvent(Named(QSKeyMap::kDelete));
    text.KeyDown(again);
    EXPECT_EQ(All(text), "abcdef");
    EXPECT_EQ(text.GetSelection(), Range(2, 2));
}

// Each key is recorded under its undo action: typed keys at the caret make one step, and every
// step undoes to the text it found.
TEST_F(QSRozavTextKeysTest, KeysAreRecordedUnderTheirUndoActionsAndUndoExactly) {
    // Declared before the text that is given its address, so it is destroyed after that text.
    QSUndoMgr undo;
    QSRozavText text(&undo, nullptr, nullptr, true);
    text.InsertText("one two", range::DOCUMENT, false, false);
    text.Selection().SetSelection(QSRangeSpec(7, 7), false);
    const auto press = [&](const QSKey& key, int modifiers = kNone) {
        QSKeyEvent event = MakeEvent(key, modifiers);
        text.KeyDown(event);
    };
    // Six keys at a moving caret, which together must give a single undo step.
    Type(text, " three");
    press(Named(QSKeyMap::kDelete));
    // Moves to the other end, so the forward delete takes the o of "one" while the backspace took
    // the last e of "three".
    text.Selection().SetSelection(QSRangeSpec(0, 0), false);
    press(Named(QSKeyMap::kFwdDelete));
    ASSERT_EQ(All(text), "ne two thre");

    // Newest step first, each with the text that undoing it must bring back.
    const std::vector<std::pair<std::int32_t, std::string>> steps = {
        {QSRozavUndo::kFwdDeleteAction, "one two thre"},
        {QSRozavUndo::kDeleteAction, "one two three"},
        {QSRozavUndo::kTypingAction, "one two"},
    };
    // Three steps in all: the six typed keys count as one, and the InsertText call at the start
    // adds none.
    ASSERT_EQ(undo.GetUndoCount(), steps.size());
    for (const auto& [action, before] : steps) {
        SCOPED_TRACE(before);
        auto* top = dynamic_cast<QSRozavUndo*>(undo.GetTopUndo());
        ASSERT_NE(top, nullptr);
        // The action is read before Undo, which takes this step off the top and leaves the older
        // one there for the next pass.
        EXPECT_EQ(top->GetActionId(), action);
        undo.Undo();
        EXPECT_EQ(All(text), before);
    }
    // Redoing all the steps must end at the same text as the keys did.
    while (undo.CanRedo())
        undo.Redo();
    EXPECT_EQ(All(text), "ne two thre");
}
