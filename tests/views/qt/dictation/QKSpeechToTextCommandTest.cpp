/*
 * Drives spoken commands through a script view and checks the paragraphs and the reported events
 * that result. Most tests follow one path: Start fills the view and places the caret, Dictate
 * hands over a sentence that the text already holds, and then the text is read back as pairs of
 * element and words. Two tests work from rows of a table, one sends input method events to the
 * view, and the last calls the command object directly. The fixture's event list and the
 * application-wide speech preference are shared state, so the first is cleared for each table row
 * and the second is put back after each test.
 */
#include "views/qt/dictation/QKSpeechToTextCommand.h"

#include "core/prefs/QSAppPrefs.h"
#include "support/views/qt/dictation/DictatedScriptView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<BuiltScriptView::Paragraph>;
using Events = std::vector<std::string>;

// Short names keep the table rows readable. In a Paragraph the element comes first and the
// paragraph's text second.
constexpr int32_t kScene = QSElement::kSceneHeading;
constexpr int32_t kAction = QSElement::kAction;
constexpr int32_t kCharacter = QSElement::kCharacter;
constexpr int32_t kParenthetical = QSElement::kParenthetical;
constexpr int32_t kDialogue = QSElement::kDialogue;
constexpr int32_t kTransition = QSElement::kTransition;

class QKSpeechToTextCommandTest : public DictatedScriptView {
protected:
    // The preference belongs to the application, not to the fixture, so a test that turns it off
    // would change the tests run after it. Restoring it here also works when an assertion has
    // ended the test early.
    void TearDown() override { QSAppPrefs::The().SetUseSpeechCommands(true); }
};

// One row: the script before, the sentence spoken, and the script and events expected afterwards.
struct Case {
    const char* name;
    // Already contains the sentence, because the command has to take dictated words out of the
    // text again. The sentence ends exactly at the caret in each row.
    Lines before;
    // The caret's offset, -1 for the end of the text.
    int caret;
    // The whole utterance, which may begin with ordinary words: in "He waits cut to" the command
    // phrase is just the last two words.
    const char* sentence;
    Lines after;
    // Compared in full and in order, so an empty list claims that the edit reported nothing.
    Events events;
};

TEST_F(QKSpeechToTextCommandTest, ASpokenCommandTakesItsPhraseOutAndEditsTheScript) {
    // The words before a phrase stay and lose the blank that separated them from it. With the
    // caret at 15 in "He waits cut to then leaves.", the text splits into "He waits", "CUT TO:"
    // and " then leaves.", whose leading blank survives. When nothing follows the transition, an
    // empty scene heading is added for the writer to go on in.
    const Case cases[] = {
        {"a scene heading after a paragraph",
         {{kAction, "He waits."}, {kAction, "interior kitchen day"}},
         -1,
         "interior kitchen day",
         {{kAction, "He waits."}, {kScene, "INT. KITCHEN - DAY "}},
         {"SceneHeading"}},
        {"a scene heading at the very start of the text",
         {{kAction, "interior kitchen day"}},
         -1,
         "interior kitchen day",
         {{kScene, "INT. KITCHEN - DAY "}},
         {"SceneHeading"}},
        {"a scene heading after the words of a paragraph",
         {{kAction, "He waits exterior park later day"}, {kAction, "THE END"}},
         32,
         "He waits exterior park later day",
         {{kAction, "He waits"}, {kScene, "EXT. PARK - LATER DAY "}, {kAction, "THE END"}},
         {"SceneHeading"}},
        {"an element after the words of a paragraph",
         {{kAction, "He waits Dialog"}},
         -1,
         "He waits Dialog",
         {{kAction, "He waits"}, {kDialogue, ""}},
         {}},
        {"an element in a paragraph of its own",
         {{kAction, "He waits."}, {kAction, "Character"}},
         -1,
         "Character",
         {{kAction, "He waits."}, {kCharacter, ""}},
         {}},
        {"an element inside a paragraph's text",
         {{kAction, "He Action waits here"}},
         9,
         "He Action",
         {{kAction, "He waits here"}},
         {}},
        {"an element before the last character of a paragraph",
         {{kAction, "He waits Character."}},
         18,
         "He waits Character",
         {{kAction, "He waits"}, {kCharacter, "."}},
         {}},
        {"an element in a parenthetical holding its opening",
         {{kCharacter, "MARY"}, {kParenthetical, "( Dialogue"}},
         -1,
         "( Dialogue",
         {{kCharacter, "MARY"}, {kDialogue, "("}},
         {}},
        {"a transition at the end of a paragraph",
         {{kAction, "He waits cut to"}},
         -1,
         "He waits cut to",
         {{kAction, "He waits"}, {kTransition, "CUT TO:"}, {kScene, ""}},
         {"Transition"}},
        {"a transition inside a paragraph",
         {{kAction, "He waits cut to then leaves."}},
         15,
         "He waits cut to",
         {{kAction, "He waits"}, {kTransition, "CUT TO:"}, {kAction, " then leaves."}},
         {"Transition"}},
        {"of two transitions alike the first",
         {{kAction, "dissolve to"}},
         -1,
         "dissolve to",
         {{kTransition, "DISSOLVE TO:"}, {kScene, ""}},
         {"Transition"}},
        {"a speech after a paragraph",
         {{kAction, "He waits."}, {kAction, "John says hello there"}},
         -1,
         "John says hello there",
         {{kAction, "He waits."}, {kCharacter, "John"}, {kDialogue, "Hello there"}},
         {"CharacterSays"}},
        {"a speech with blanks around it",
         {{kAction, "He waits."}, {kAction, "John says  hello "}},
         -1,
         "John says  hello ",
         {{kAction, "He waits."}, {kCharacter, "John"}, {kDialogue, "Hello"}},
         {"CharacterSays"}},
        {"a speech without words",
         {{kAction, "John says"}},
         -1,
         "John says",
         {{kCharacter, "John"}, {kDialogue, ""}},
         {"CharacterSays"}},
        {"a speech dictated into a cue",
         {{kCharacter, "John says hi"}},
         -1,
         "John says hi",
         {{kCharacter, "John"}, {kDialogue, "Hi"}},
         {"CharacterSays"}},
        {"a return",
         {{kAction, "He waits return"}},
         -1,
         "He waits return",
         {{kAction, "He waits"}, {kAction, ""}},
         {}},
        // Tab in an empty cue makes it a transition: the cue's paragraph stays, and the
        // paragraph before is left alone. The change of element reports its own event.
        {"a tab that begins its paragraph",
         {{kAction, "He waits."}, {kCharacter, "tab key"}},
         -1,
         "tab key",
         {{kAction, "He waits."}, {kTransition, ""}},
         {"Change Element To"}},
        {"a tab after a cue's name",
         {{kAction, "He waits."}, {kCharacter, "MARY tab"}},
         -1,
         "MARY tab",
         {{kAction, "He waits."}, {kParenthetical, "MARY"}},
         {"Change Element To"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so events of the row before must not count here: the second
        // row expects a single SceneHeading, not two.
        mEvents.clear();
        Start(c.before, c.caret);
        // True means that the sentence was taken as a command, which holds for all rows of this
        // table.
        EXPECT_TRUE(Dictate(c.sentence));
        EXPECT_EQ(Paragraphs(Text()), c.after);
        EXPECT_EQ(mEvents, c.events);
    }
}

// The spoken phrase arrives as UTF-8 while the text counts UTF-16 units. "José says olé" is 15
// bytes but 13 units, so a removal measured in bytes would reach two units too far back and damage
// the end of "He waits.", which each row therefore expects intact. The last row uses characters of
// four bytes and two units each, and its speech is capitalised by replacing a whole surrogate
// pair.
TEST_F(QKSpeechToTextCommandTest, APhraseWithLettersOutsideASCIITakesNoMoreThanItself) {
    // "José" and "olé" are one text unit shorter than their bytes each.
    const Case cases[] = {
        {"a speech",
         {{kAction, "He waits."}, {kAction, "Jos\xC3\xA9 says ol\xC3\xA9"}},
         -1,
         "Jos\xC3\xA9 says ol\xC3\xA9",
         {{kAction, "He waits."}, {kCharacter, "Jos\xC3\xA9"}, {kDialogue, "Ol\xC3\xA9"}},
         {"CharacterSays"}},
        {"a scene heading",
         {{kAction, "He waits."}, {kAction, "interior caf\xC3\xA9 night"}},
         -1,
         "interior caf\xC3\xA9 night",
         {{kAction, "He waits."}, {kScene, "INT. CAF\xC3\x89 - NIGHT "}},
         {"SceneHeading"}},
        {"a speech of a character outside the Basic Multilingual Plane",
         {{kAction, "He waits."}, {kAction, "\xF0\x9F\x98\x80 says \xF0\x90\x90\xA8"}},
         -1,
         "\xF0\x9F\x98\x80 says \xF0\x90\x90\xA8",
         {{kAction, "He waits."},
          {kCharacter, "\xF0\x9F\x98\x80"},
          {kDialogue, "\xF0\x90\x90\x80"}},
         {"CharacterSays"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mEvents.clear();
        Start(c.before, c.caret);
        // Recognition has to succeed as well: an unchanged first paragraph would prove little if
        // the sentence had simply been refused.
        EXPECT_TRUE(Dictate(c.sentence));
        EXPECT_EQ(Paragraphs(Text()), c.after);
        EXPECT_EQ(mEvents, c.events);
    }
}

TEST_F(QKSpeechToTextCommandTest, AnUtteranceIsExaminedAsItsWordsArrive) {
    Start({{kAction, "He waits."}, {kAction, ""}});
    // Sends one stage of an unfinished utterance. Each preedit string replaces the one before it,
    // so the words do not add up: "cut" and then "cut to" leave "Cut to" in the text.
    const auto preedit = [&](const QString& text) {
        // The cursor attribute puts a visible cursor behind the last character; a length of 0
        // would hide it.
        QInputMethodEvent event(
            text, {{QInputMethodEvent::Cursor, static_cast<int>(text.size()), 1, QVariant()}});
        // sendEvent returns after the view has handled the event, so the text can be checked on
        // the next line.
        QCoreApplication::sendEvent(mScriptView, &event);
    };
    preedit("cut");
    preedit("cut to");
    // The last word may still change: only the words before it are tried.
    EXPECT_EQ(Paragraphs(Text()), (Lines{{kAction, "He waits."}, {kAction, "Cut to"}}));
    // A third word settles the two before it, so "cut to" is now tried and runs. The word "the"
    // goes with the phrase: it appears in none of the paragraphs expected below.
    preedit("cut to the");
    EXPECT_EQ(Paragraphs(Text()),
              (Lines{{kAction, "He waits."}, {kTransition, "CUT TO:"}, {kScene, ""}}));
    EXPECT_EQ(mScriptView->textInput().LastCommand(), 10);
    // The command ends the composition too. Marked text left over would be replaced by the next
    // preedit string, on top of the edited script.
    EXPECT_FALSE(mScriptView->textInput().HasMarkedText());
    EXPECT_EQ(mEvents, (Events{"Transition"}));
}

TEST_F(QKSpeechToTextCommandTest, WordsThatAreNoCommandStayAsDictated) {
    // Near misses: "essays" contains the letters of "says" without being that word, and "interior
    // day" names no place between its two keywords. The same list serves as the text before and
    // the text expected after.
    const Lines words = {{kAction, "He waits."}, {kAction, "the essays interior day"}};
    Start(words);
    EXPECT_FALSE(Dictate("the essays interior day"));
    EXPECT_EQ(Paragraphs(Text()), words);
    // Nor is any phrase a command while speech commands are off.
    QSAppPrefs::The().SetUseSpeechCommands(false);
    // Ends in "tab", which the table above accepts as a command after a cue's name, here with the
    // preference off.
    const Lines tab = {{kAction, "He waits tab"}};
    Start(tab);
    EXPECT_FALSE(Dictate("He waits tab"));
    EXPECT_EQ(Paragraphs(Text()), tab);
    // Covers both dictations, as the list is not cleared between them.
    EXPECT_TRUE(mEvents.empty());
}

TEST_F(QKSpeechToTextCommandTest, TheViewAnswersOnlyForAScriptAndASentenceOfMoreThanOneLetter) {
    Start({{kAction, "tab"}});
    // Refused for its length, although the view holds a script at this point.
    EXPECT_FALSE(mScriptView->processSpokenText("t", "t"));
    EXPECT_TRUE(mScriptView->processSpokenText("tab", "tab"));
    // A bare QSRozavText in place of the script. The words passed below are the ones just
    // accepted, so the kind of text is what makes the answer change.
    auto plain = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    mScriptView->setTheRozavText(plain);
    EXPECT_FALSE(mScriptView->processSpokenText("tab", "tab"));
}

TEST_F(QKSpeechToTextCommandTest, TheRemovalNeverReachesBeforeTheText) {
    Start({{kAction, "ab"}});
    // A phrase longer than the text before the caret.
    QKSpeechToTextCommand command("much longer than the text", mScript.get(), mScriptView);
    // The phrase has 25 characters and the text before the caret has 2. The removal stops at
    // offset 0, takes both characters out and returns false to tell that the phrase did not fit.
    EXPECT_FALSE(command.RemoveSpokenText());
    EXPECT_EQ(Paragraphs(Text()), (Lines{{kAction, ""}}));
    EXPECT_EQ(Text().GetSelection(), (QSGenericRange<int>{0, 0}));
    // Nothing to remove.
    EXPECT_TRUE(QKSpeechToTextCommand("", mScript.get(), mScriptView).RemoveSpokenText());
    // A null script is allowed and counts as nothing to remove, so the result is true even with a
    // phrase given.
    EXPECT_TRUE(QKSpeechToTextCommand("ab", nullptr, mScriptView).RemoveSpokenText());
}

} // namespace
