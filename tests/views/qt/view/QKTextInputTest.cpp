/*
 * Sends Qt input method events to a script view and checks the text, the selection and the answers
 * to input method queries that result. Most tests show a two-paragraph script with the caret at
 * the end of the first, send a preedit or commit, and compare that first paragraph. Events are
 * delivered synchronously, so each result can be read on the next line. The sentence
 * capitalisation preference is shared by the whole process, so tests that turn it off rely on the
 * fixture to turn it on again. The last tests use views of their own, for spoken commands and for
 * a view that has no text.
 */
#include "views/qt/view/QKTextInput.h"

#include "core/prefs/QSAppPrefs.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/FakeLanguages.h"
#include "support/views/qt/view/BuiltScriptView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLayout>
#include <QRect>

#include <string>
#include <vector>

namespace {

using namespace qs::textinterface;

// Holds the script that the view shows, so it must be filled by Start, or by a direct call to
// Show, before Text or First is used.
class QKTextInputTest : public BuiltScriptView {
protected:
    // The text in an action paragraph before the script's last line, the caret at its end.
    void Start(const std::string& text) {
        // The caret is counted in UTF-16 units, not in the bytes of the string, so letters outside
        // ASCII still leave it at the end. On a repeated call the new script is shown before the
        // assignment destroys the old one.
        mScript = Show(*mView, {{QSElement::kAction, text}, {QSElement::kAction, "THE END"}},
                       static_cast<int>(QSStringUtils::ToUTF16(text).size()));
    }
    // Runs even after a failed check, so a test that switched the preference off cannot affect the
    // next.
    void TearDown() override { QSAppPrefs::The().SetCapitalizeSentences(true); }

    // The start is relative to the caret, as Qt defines it: -2 with length 2 replaces the two
    // characters before the caret. The defaults replace nothing and simply insert.
    void Commit(const QString& text, int from = 0, int length = 0) {
        QInputMethodEvent event;
        event.setCommitString(text, from, length);
        QCoreApplication::sendEvent(mView, &event);
    }
    // The attribute puts a visible cursor at the end of the composed text, where it stands while
    // someone types.
    void Preedit(const QString& text) {
        QInputMethodEvent event(
            text, {{QInputMethodEvent::Cursor, static_cast<int>(text.size()), 1, QVariant()}});
        QCoreApplication::sendEvent(mView, &event);
    }
    // An event with neither preedit nor commit text is how an input method gives a composition up.
    void EndComposition() {
        QInputMethodEvent event;
        QCoreApplication::sendEvent(mView, &event);
    }
    QVariant Query(Qt::InputMethodQuery query) { return mView->inputMethodQuery(query); }
    QSSPText& Text() { return *mScript->GetSPText(); }
    std::string First() { return Paragraphs(Text()).front().text; }

    std::unique_ptr<QSScript> mScript;
    // An English keyboard unless a test says otherwise.
    ScopedFake<QSLanguageUtils, FakeLanguages> mLanguages;
};

TEST_F(QKTextInputTest, DictatedWordsTakeTheCaseAndSpaceOfWhereTheyLand) {
    // The sentence rules of the text itself are off: only the view's remain.
    QSAppPrefs::The().SetCapitalizeSentences(false);
    // Right after "It rained." the word gains a space and a capital, but when the space is already
    // there "then" stays as dictated. After a comma "Then" is lowered with or without the space,
    // and text that ends in a full stop gets a space behind it.
    struct Case {
        const char* name;
        const char* before;
        const char* dictated;
        const char* after;
    } const cases[] = {
        {"right after a full stop", "It rained.", "then it stopped", "It rained. Then it stopped"},
        {"after a full stop and a space", "It rained. ", "then", "It rained. then"},
        {"after a comma and a space", "It rained, ", "Then", "It rained, then"},
        {"right after a comma", "It rained,", "Then", "It rained, then"},
        {"in an empty paragraph", "", "then", "then"},
        {"ending in punctuation", "", "Go on.", "Go on. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.before);
        Commit(QString::fromUtf8(c.dictated));
        EXPECT_EQ(First(), c.after);
    }
}

TEST_F(QKTextInputTest, OnAnotherKeyboardDictatedWordsGoInAsDictated) {
    QSAppPrefs::The().SetCapitalizeSentences(false);
    for (const int language : {QSLanguageUtils::kRussian, QSLanguageUtils::kChinese, 0}) {
        SCOPED_TRACE(language);
        // The keyboard is switched before the script is shown. The text and the dictation are
        // those of the first case above, so the missing space and capital come from the language
        // alone.
        mLanguages->mLanguage = language;
        Start("It rained.");
        Commit("then it stopped");
        EXPECT_EQ(First(), "It rained.then it stopped");
    }
}

TEST_F(QKTextInputTest, OneTypedCharacterIsNeverAdjusted) {
    QSAppPrefs::The().SetCapitalizeSentences(false);
    Start("It rained,");
    // "Then" at this place would be lowered and given a space; a single letter goes in bare, and
    // the full stop after it gets no space behind it.
    Commit("T");
    Commit(".");
    EXPECT_EQ(First(), "It rained,T.");
}

TEST_F(QKTextInputTest, TwoNewlinesAreOneReturnAndNoCharacters) {
    Start("It rained.");
    const size_t paragraphs = Paragraphs(Text()).size();
    Commit("\n\n");
    EXPECT_EQ(Paragraphs(Text()).size(), paragraphs + 1);
    // Paragraph ends are not returned as '\n', so finding one here would mean that a newline had
    // gone in as a character.
    EXPECT_EQ(Text().GetText(range::DOCUMENT, 0).find('\n'), std::string::npos);
}

TEST_F(QKTextInputTest, AReplacementAtASentencesStartIsCapitalised) {
    Start("It rained. xx");
    // Takes out "xx" at 11 to 13 and puts the word in its place. The sentence preference stays on
    // in this test, unlike in most of the others that commit words.
    Commit("then", -2, 2);
    EXPECT_EQ(First(), "It rained. Then");
}

TEST_F(QKTextInputTest, APreeditStandsInTheScriptUntilItsCommitReplacesIt) {
    QSAppPrefs::The().SetCapitalizeSentences(false);
    Start("Hello ");
    Preedit("wor");
    EXPECT_EQ(First(), "Hello Wor");
    // The second preedit replaces the first; were it added, the paragraph would read "Hello
    // WorWorld".
    Preedit("world");
    EXPECT_EQ(First(), "Hello World");
    EXPECT_TRUE(mView->textInput().HasMarkedText());
    // The range is a start and a length, not an end: "Hello " is six characters and the composed
    // word five.
    EXPECT_EQ(mView->textInput().MarkedRange(), (QKTextInput::Range{6, 5}));
    // The input method sees the paragraph without what it composes.
    EXPECT_EQ(Query(Qt::ImSurroundingText).toString(), "Hello ");
    // With the composed word left out of the surrounding text, the cursor is reported where the
    // composition begins.
    EXPECT_EQ(Query(Qt::ImCursorPosition).toInt(), 6);
    Commit("world");
    EXPECT_EQ(First(), "Hello world");
    EXPECT_FALSE(mView->textInput().HasMarkedText());
    // The caret ends behind the committed word, at 6 + 5, with nothing left selected.
    EXPECT_EQ(Text().GetSelection(), (QSGenericRange<int>{11, 11}));
}

TEST_F(QKTextInputTest, ACompositionGivenUpLeavesTheScriptAsItWas) {
    Start("Hello ");
    Preedit("wor");
    EndComposition();
    EXPECT_EQ(First(), "Hello ");
    EXPECT_FALSE(mView->textInput().HasMarkedText());
}

TEST_F(QKTextInputTest, TheInputMethodAsksAboutTheCaretsParagraph) {
    Start("It rained.");
    // Offsets 3 to 9 cover "rained" without its full stop.
    Text().Selection().SetSelection(QSRangeSpec(3, 9), false);
    EXPECT_TRUE(Query(Qt::ImEnabled).toBool());
    EXPECT_EQ(Query(Qt::ImSurroundingText).toString(), "It rained.");
    EXPECT_EQ(Query(Qt::ImCurrentSelection).toString(), "rained");
    EXPECT_EQ(Query(Qt::ImAbsolutePosition).toInt(), Text().ResolvePosition(range::CARET));
    const QSGenericRect<int> character =
        Text().GetCharRect(true, true, QSPositionSpec(Text().ResolvePosition(range::CARET)));
    const QRect caret = Query(Qt::ImCursorRectangle).toRect();
    // The rectangle is compared with the box of the character at the caret, and two pixels are
    // allowed between their left edges.
    EXPECT_NEAR(caret.x(), character.x, 2);
    EXPECT_GT(caret.height(), 0);
}

TEST_F(QKTextInputTest, BadCommitsNeitherCrashNorLoseTheScript) {
    Start("It rained.");
    const int length = Text().GetTextLength();
    // A lone surrogate arrives as a replacement character.
    Commit(QString(QChar(0xD800)) + "ab");
    // Only growth is checked, since the number of characters the lone surrogate turns into is not
    // the point here.
    EXPECT_GT(Text().GetTextLength(), length);
    // A replacement past the text is taken at its end.
    Commit("x", 1000000, 5);
    EXPECT_NE(Text().GetText(range::DOCUMENT, 0).find("THE END"), std::string::npos);
    // A quarter of a megabyte at once, a space in front of it after the "x".
    const int before = Text().GetTextLength();
    Commit(QString(1 << 18, QLatin1Char('a')));
    // 1 << 18 is 262,144 characters; the one more is the space, so nothing was cut off.
    EXPECT_EQ(Text().GetTextLength(), before + 1 + (1 << 18));
}

// A view whose spoken "Cut" is a command that does nothing.
class CommandView : public QKRozavTextView {
public:
    // Keeps each phrase it is offered, handled or not. Returning true reports the phrase as
    // carried out, and only an exact "Cut" is.
    bool processSpokenText(const std::string& phrase, const QString&) override {
        mPhrases.push_back(phrase);
        return phrase == "Cut";
    }
    std::vector<std::string> mPhrases;
};

TEST_F(QKTextInputTest, AVoiceCommandLeavesTheDictationAndLaterHypothesesFollowIt) {
    auto* view = new CommandView;
    // The layout makes the window the view's parent, so the window deletes it.
    mWindow.layout()->addWidget(view);
    mScript = Show(*view, {{QSElement::kAction, ""}, {QSElement::kAction, "THE END"}}, 0);
    // The fixture's Preedit sends to the fixture's own view, so this test needs one that sends to
    // the new view.
    const auto preedit = [&](const QString& text) {
        QInputMethodEvent event(
            text, {{QInputMethodEvent::Cursor, static_cast<int>(text.size()), 1, QVariant()}});
        QCoreApplication::sendEvent(view, &event);
    };
    preedit("cut that");
    // "cut that" is eight characters long, and this is how much of the dictation the command has
    // used up.
    EXPECT_EQ(view->textInput().LastCommand(), 8);
    EXPECT_FALSE(view->textInput().HasMarkedText());
    EXPECT_EQ(First(), "");
    preedit("cut that line");
    // Each hypothesis repeats the dictation from its start, so the first eight characters are
    // skipped and only the rest reaches the script.
    EXPECT_EQ(First(), " line");
    QInputMethodEvent commit;
    commit.setCommitString("cut that line");
    QCoreApplication::sendEvent(view, &commit);
    EXPECT_EQ(First(), " line");
    // The commit ends the dictation, so the mark is dropped; if it stayed, the next dictation
    // would lose its first eight characters.
    EXPECT_EQ(view->textInput().LastCommand(), QKTextInput::kNotFound);
    EXPECT_FALSE(view->textInput().HasMarkedText());
    // The dictation's end tries its last phrases with the last word.
    EXPECT_EQ(view->mPhrases.back(), " line");
}

TEST(QKTextInputWithoutText, AnEmptyViewOrOneWhoseTextWentAnswersNeutrally) {
    QWidget window;
    auto* view = new QKRozavTextView(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Sends a preedit and a commit that would replace three characters, then asks for the state:
    // disabled, and invalid values instead of empty ones.
    const auto events = [&] {
        QInputMethodEvent preedit("wor", {});
        QCoreApplication::sendEvent(view, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString("world", -3, 3);
        QCoreApplication::sendEvent(view, &commit);
        EXPECT_FALSE(view->inputMethodQuery(Qt::ImEnabled).toBool());
        EXPECT_FALSE(view->inputMethodQuery(Qt::ImCursorRectangle).isValid());
        EXPECT_FALSE(view->inputMethodQuery(Qt::ImSurroundingText).isValid());
    };
    events();
    {
        // The script lives only in this block and is destroyed at its end while the view still
        // stands, so the second round meets a view whose text has gone.
        auto script = std::make_unique<QSScript>();
        view->setTheRozavText(script->GetSPText());
    }
    events();
}

} // namespace
