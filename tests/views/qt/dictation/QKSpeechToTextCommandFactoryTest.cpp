/*
 * Checks how a dictated phrase becomes a command: the factory takes the phrase, a script and a
 * view, and the class of the command it returns tells which rule matched. Two cases also execute a
 * command, one to see the null command refuse and one to see the text change. The rules draw on
 * the script's element list and the text's transition list, so cases add entries there and then
 * speak them. Start lays down the paragraphs and comes before the first phrase of a case.
 */
#include "views/qt/dictation/QKSpeechToTextCommandFactory.h"

#include "support/views/qt/dictation/DictatedScriptView.h"
#include "views/qt/dictation/QKSpeechToTextCharacterDialogueCommand.h"
#include "views/qt/dictation/QKSpeechToTextCommand.h"
#include "views/qt/dictation/QKSpeechToTextKeyCommands.h"
#include "views/qt/dictation/QKSpeechToTextNewElementCommand.h"
#include "views/qt/dictation/QKSpeechToTextSceneCommand.h"
#include "views/qt/dictation/QKSpeechToTextTransitionCommand.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class Kind { kNull, kEnter, kTab, kScene, kSpeech, kElement, kTransition };

// Casting pointers rather than references makes a mismatch a null instead of an exception, so the
// classes can be tried in turn. A command of none of these classes also returns kNull, but the
// expectation fails the test, so it can't pass for the null command.
Kind KindOf(const QKSpeechToTextCommand& command) {
    if (dynamic_cast<const QKSpeechToTextEnterCommand*>(&command))
        return Kind::kEnter;
    if (dynamic_cast<const QKSpeechToTextTabCommand*>(&command))
        return Kind::kTab;
    if (dynamic_cast<const QKSpeechToTextSceneCommand*>(&command))
        return Kind::kScene;
    if (dynamic_cast<const QKSpeechToTextCharacterDialogueCommand*>(&command))
        return Kind::kSpeech;
    if (dynamic_cast<const QKSpeechToTextNewElementCommand*>(&command))
        return Kind::kElement;
    if (dynamic_cast<const QKSpeechToTextTransitionCommand*>(&command))
        return Kind::kTransition;
    EXPECT_NE(dynamic_cast<const QKSpeechToTextNullCommand*>(&command), nullptr);
    return Kind::kNull;
}

class QKSpeechToTextCommandFactoryTest : public DictatedScriptView {
protected:
    // The command is a temporary that lives to the end of the full expression, long enough for its
    // class to be read. It isn't executed, so one script serves a whole table of phrases.
    Kind Recognise(const std::string& phrase) {
        return KindOf(*QKSpeechToTextCommandFactory::The().CreateCommand(phrase, mScript.get(),
                                                                          mScriptView));
    }
};

// Capitals matter to some rules and not to others: TAB matches as tab does, while "John Says
// hello" fails for its capital S. A scene needs a location between its opening word and its time,
// so "interior kitchen day" is one and "interior day" is not.
TEST_F(QKSpeechToTextCommandFactoryTest, EachPhraseIsTheCommandOfTheFirstRuleItMeets) {
    Start({{QSElement::kAction, "He waits."}});
    const struct {
        const char* phrase;
        Kind kind;
    } cases[] = {
        {"Tab Key", Kind::kTab},
        {"TAB", Kind::kTab},
        {"tab key", Kind::kTab},
        {"tabkey", Kind::kNull},
        {"tab  key", Kind::kNull},
        {"Return", Kind::kEnter},
        {"ENTER key", Kind::kEnter},
        {"return key", Kind::kEnter},
        {"enter", Kind::kEnter},
        {"Interior kitchen day", Kind::kScene},
        {"exterior park later day", Kind::kScene},
        {"interior day", Kind::kNull},
        {"interior kitchen", Kind::kNull},
        // A heading whose location is an element's name is a heading.
        {"interior Action day", Kind::kScene},
        {"John says hello", Kind::kSpeech},
        {"John says", Kind::kSpeech},
        {"Mary Anne says, what", Kind::kSpeech},
        {"says hello", Kind::kNull},
        {"John Says hello", Kind::kNull},
        {"the essays are due", Kind::kNull},
        {"John sayso", Kind::kNull},
        {"Action", Kind::kElement},
        {"action", Kind::kNull},
        {"SEEN HEADING", Kind::kElement},
        {"scene heading", Kind::kElement},
        {"dialog", Kind::kElement},
        {"Dialogue", Kind::kElement},
        {"dialogue", Kind::kNull},
        {"In the fact", Kind::kElement},
        {"segment title", Kind::kElement},
        {"cut to", Kind::kTransition},
        {"FADE OUT", Kind::kTransition},
        {"fade out.", Kind::kNull},
        {"hello there", Kind::kNull},
        {"", Kind::kNull},
        {"caf\xC3\xA9", Kind::kNull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        EXPECT_EQ(Recognise(c.phrase), c.kind);
    }
}

TEST_F(QKSpeechToTextCommandFactoryTest, WithoutAScriptEveryPhraseIsTheNullCommand) {
    Start({{QSElement::kAction, ""}});
    for (const char* phrase : {"tab", "return", "interior kitchen day", "John says hi"}) {
        SCOPED_TRACE(phrase);
        const auto command =
            QKSpeechToTextCommandFactory::The().CreateCommand(phrase, nullptr, mScriptView);
        EXPECT_EQ(KindOf(*command), Kind::kNull);
        EXPECT_FALSE(command->Execute());
    }
    // Without the view only the keys are commands, and they do without it.
    const auto tab =
        QKSpeechToTextCommandFactory::The().CreateCommand("tab", mScript.get(), nullptr);
    EXPECT_EQ(KindOf(*tab), Kind::kTab);
    EXPECT_EQ(KindOf(*QKSpeechToTextCommandFactory::The().CreateCommand(
                  "interior kitchen day", mScript.get(), nullptr)),
              Kind::kNull);
}

TEST_F(QKSpeechToTextCommandFactoryTest, PhrasesOfAnyLengthOrBytesAreAnsweredAndRunSafely) {
    Start({{QSElement::kAction, "He waits."}});
    // 1 << 20 is 1,048,576 letters: alone they meet no rule, in a heading they are its location,
    // and around "says" they are both speaker and speech.
    const std::string words(1 << 20, 'x');
    EXPECT_EQ(Recognise(words), Kind::kNull);
    EXPECT_EQ(Recognise("interior " + words + " day"), Kind::kScene);
    EXPECT_EQ(Recognise(words + " says " + words), Kind::kSpeech);
    // Bytes that are no UTF-8, which no input method gives, still make a cue and a speech.
    Start({{QSElement::kAction, "He waits."}, {QSElement::kAction, "xx says y"}});
    const auto broken = QKSpeechToTextCommandFactory::The().CreateCommand(
        "\xFF\xC3 says \xE2", mScript.get(), mScriptView);
    ASSERT_EQ(KindOf(*broken), Kind::kSpeech);
    EXPECT_TRUE(broken->Execute());
    // Two paragraphs went in and three come out: the first is kept and the other gives way to a
    // cue and a speech. The count is an ASSERT because the indexes below would run past a shorter
    // vector.
    const std::vector<Paragraph> after = Paragraphs(Text());
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].text, "He waits.");
    EXPECT_EQ(after[1].type, QSElement::kCharacter);
    EXPECT_EQ(after[2].type, QSElement::kDialogue);
}

TEST_F(QKSpeechToTextCommandFactoryTest, ACustomElementIsItsNameWithItsOwnCapitals) {
    Start({{QSElement::kAction, "He waits."}});
    QSElement montage = *mScript->GetElementList().GetAction();
    montage.SetName("Montage");
    mScript->GetElementList().AppendElement(montage);
    EXPECT_EQ(Recognise("Montage"), Kind::kElement);
    EXPECT_EQ(Recognise("montage"), Kind::kNull);
    EXPECT_EQ(Recognise("MONTAGE"), Kind::kNull);
}

TEST_F(QKSpeechToTextCommandFactoryTest, ATransitionsCoreIsItsTextWithoutTheMarksAtItsEnds) {
    // Trimming stops at the first word character from either end, so "(INTERCUT) WITH:" keeps its
    // inner bracket, and "_SMASH_" loses just its spaces because an underscore is a word
    // character. The last entry is split into separate literals because a hex escape swallows the
    // hex digits that follow it, and the F of FIN is one.
    const struct {
        const char* entry;
        const char* core;
    } cases[] = {
        {"CUT TO:", "CUT TO"},
        {"FADE OUT.", "FADE OUT"},
        {"...DISSOLVE TO...", "DISSOLVE TO"},
        {"  _SMASH_ ", "_SMASH_"},
        {"(INTERCUT) WITH:", "INTERCUT) WITH"},
        {"...", ""},
        {"", ""},
        // Letters outside ASCII are no word characters of the pattern either.
        {"\xC2\xAB" "FIN\xC2\xBB", "FIN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(QKSpeechToTextTransitionCommand::Core(c.entry), c.core);
    }
}

TEST_F(QKSpeechToTextCommandFactoryTest, TransitionEntriesAreComparedAsPlainText) {
    Start({{QSElement::kAction, "He waits."}});
    // Entries that a pattern would read as syntax, and one so long that a recursive matcher
    // runs out of stack on it.
    const std::string longEntry = std::string(200000, 'a') + ":";
    // Phrases are matched against an entry's core, ignoring case: "SMASH (CUT) TO.*" has the core
    // "SMASH (CUT) TO", so the phrase without ".*" matches and the one with it doesn't.
    Text().GetTextData().GetRavuzArazLists().mTransitions =
        Items({"SMASH (CUT) TO.*", "[(", "\\", longEntry, "DISSOLVE TO:", "DISSOLVE TO..."});
    for (const char* phrase : {"smash (cut) to", "smash (cut) to.*", "[(", "a"}) {
        SCOPED_TRACE(phrase);
        // Wrapped in std::string because == on two char pointers would compare addresses.
        const Kind expected = std::string(phrase) == "smash (cut) to" ? Kind::kTransition
                                                                      : Kind::kNull;
        EXPECT_EQ(Recognise(phrase), expected);
    }
    // The long entry without its colon is 200,000 letters, which this phrase equals but for case;
    // the single "a" above shows that a mere prefix isn't enough.
    EXPECT_EQ(Recognise(std::string(200000, 'A')), Kind::kTransition);
}

} // namespace
