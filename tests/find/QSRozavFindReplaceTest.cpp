/*
 * Runs the text find and replace engine over texts shown in a fake display and checks what it
 * selects, answers, counts and leaves in the undo history. A test builds its text, puts a display
 * over it, sets the caret or selection and calls Reset before the first search, so that the engine
 * starts from there. Find leaves its hit as the display's selection, while Replace and ReplaceAll
 * change the text itself.
 */
#include "find/QSSpecificRozavFindReplace.h"

#include "core/commands/QSUndoMgr.h"
#include "support/core/ScopedStringTables.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "support/views/FakeTextDisplay.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

using Range = QSGenericRange<int>;

// An engine over one display that answers the question at either end as it is told, and
// counts how often it was asked.
class AskingEngine : public QSSpecificRozavFindReplace {
public:
    using QSSpecificRozavFindReplace::QSSpecificRozavFindReplace;
    void ReachedDocumentEnd() override { Ask(); }
    void ReachedDocumentStart() override { Ask(); }
    void Ask() {
        ++mAsked;
        // The answer goes back to the search through this call: true lets it go on from the other
        // end, false ends it there without a match.
        SetWrapRequested(mAnswer);
    }
    bool mAnswer = true;
    int mAsked = 0;
};

class QSRozavFindReplaceTest : public EngineTextTest {
protected:
    // Hands back a text with the caret at 0 and an empty undo history, so that later undo counts
    // hold only what the test did. The tracker goes in as a plain pointer, so the caller declares
    // it before the text.
    std::shared_ptr<QSRozavText> Text(const std::string& content,
                                      QSChangeTracker* tracker = nullptr) {
        auto text = std::make_shared<QSRozavText>(&mUndo, nullptr, tracker, true);
        text->InsertText(content, QSRangeSpec(0), false, false);
        text->SetSelectionRange(QSRangeSpec(0), false);
        mUndo.ClearUndo();
        return text;
    }
    static std::string All(QSRozavText& text) { return text.GetText(range::DOCUMENT, 0); }

    ScopedPaneTimers mTimers;
    QSUndoMgr mUndo;
    const ScopedStringTables mTables;
};

} // namespace

// Offsets count characters, not UTF-8 bytes, and an end lies one past the match. A curly
// apostrophe takes three bytes but one place, so the four characters of the first curly case cover
// 0 to 4.
TEST_F(QSRozavFindReplaceTest, FindsUnderTheMatchingRules) {
    struct Case {
        const char* name;
        const char* text;
        const char* pattern;
        bool matchCase;
        bool wholeWords;
        int direction;
        int caret;
        Range found;
    };
    const int back = QSFindReplace::kBackward;
    // For whole words an apostrophe carries the word on, while a bracket or full stop ends it: in
    // cat's (cat) only 7 to 10 is found. A backward match must end at or before the caret. From 6,
    // inside the second egg, the hit is 0 to 3; from 3 there is no room for a pattern of five
    // letters.
    const Case cases[] = {
        {"lower case finds capitals", "Eggs, BACON.", "bacon", false, false, 0, 0, {6, 11}},
        {"case kept finds nothing", "Eggs, BACON.", "bacon", true, false, 0, 0, Range()},
        {"straight apostrophe, curly text",
         "It\xE2\x80\x99s late",
         "it's",
         false,
         false,
         0,
         0,
         {0, 4}},
        {"straight double quotes, curly text",
         "say \xE2\x80\x9Chi\xE2\x80\x9D",
         "\"hi\"",
         true,
         false,
         0,
         0,
         {4, 8}},
        {"not inside a longer word", "cats cat", "cat", true, true, 0, 0, {5, 8}},
        {"not before an apostrophe", "cat's (cat)", "cat", true, true, 0, 0, {7, 10}},
        {"before a full stop", "a cat.", "cat", true, true, 0, 0, {2, 5}},
        {"next to a curly double quote",
         "\xE2\x80\x9C"
         "cat\xE2\x80\x9D",
         "cat",
         true,
         true,
         0,
         0,
         {1, 4}},
        {"backward from the caret", "egg egg egg", "egg", true, false, back, 6, {0, 3}},
        {"backward finds nothing before the start", "abcdefgh", "abcde", true, false, back, 3,
         Range()},
        {"a letter outside ASCII", "ZOE Zo\xC3\xAB", "zo\xC3\xAB", false, true, 0, 0, {4, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSRozavText> text = Text(c.text);
        FakeTextDisplay display(text.get());
        display.SetSelection(QSRangeSpec(c.caret), false);
        AskingEngine engine(&display);
        // Refusing to wrap makes a miss final. With a yes, the search for abcde could come round
        // from the end and find it.
        engine.mAnswer = false;
        engine.Reset();
        const bool found = engine.Find(c.pattern, c.matchCase, c.wholeWords, c.direction, false);
        EXPECT_EQ(found, c.found.IsValid());
        if (found)
            EXPECT_EQ(display.GetSelectionRange(), c.found);
        else
            EXPECT_EQ(display.GetSelectionRange(), Range(c.caret, c.caret));
    }
}

// The search starts beyond a selection that is already a match, so with 0 to 3 selected the hit is
// 4 to 7. The second call runs on to the end, asks, gets a no and returns false.
TEST_F(QSRozavFindReplaceTest, ASelectedMatchIsNotFoundAgain) {
    const std::shared_ptr<QSRozavText> text = Text("egg egg");
    FakeTextDisplay display(text.get());
    display.SetSelection(QSRangeSpec(0, 3), false);
    AskingEngine engine(&display);
    engine.mAnswer = false;
    engine.Reset();
    ASSERT_TRUE(engine.Find("egg", true, false, QSFindReplace::kForward, false));
    EXPECT_EQ(display.GetSelectionRange(), Range(4, 7));
    EXPECT_FALSE(engine.Find("egg", true, false, QSFindReplace::kForward, false));
    EXPECT_EQ(engine.mAsked, 1);
}

TEST_F(QSRozavFindReplaceTest, AsksOnceAtTheEndAndWrapsOnce) {
    for (const int direction : {QSFindReplace::kForward, QSFindReplace::kBackward}) {
        SCOPED_TRACE(direction);
        const std::shared_ptr<QSRozavText> text = Text("egg and ham");
        FakeTextDisplay display(text.get());
        // Forward from after the only match, backward from before it.
        display.SetSelection(QSRangeSpec(direction == QSFindReplace::kForward ? 5 : 0), false);
        AskingEngine engine(&display);
        engine.Reset();
        ASSERT_TRUE(engine.Find("egg", true, false, direction, false));
        EXPECT_EQ(engine.mAsked, 1);
        EXPECT_EQ(display.GetSelectionRange(), Range(0, 3));

        // The answer is still yes, so the search wraps, fails on its second pass and stops without
        // asking again. One more question takes the count from 1 to 2.
        EXPECT_FALSE(engine.Find("toast", true, false, direction, false));
        EXPECT_EQ(engine.mAsked, 2);
        EXPECT_EQ(display.GetSelectionRange(), Range(0, 3));
    }
}

TEST_F(QSRozavFindReplaceTest, ReplaceTakesOnlyTheFindTextInItsCase) {
    const std::shared_ptr<QSRozavText> text = Text("BOB and Bob");
    FakeTextDisplay display(text.get());
    QSSpecificRozavFindReplace engine(&display);
    display.SetSelection(QSRangeSpec(0, 3), false);
    engine.Reset();
    // The selection is compared without regard to case, and the new text takes on the case of the
    // old, so BOB gives ROBERT. The position then sits behind the new text, at 0 plus 6.
    EXPECT_TRUE(engine.Replace("bob", "robert", QSFindReplace::kForward));
    EXPECT_EQ(engine.GetReplaceCount(), 1);
    EXPECT_EQ(All(*text), "ROBERT and Bob");
    EXPECT_EQ(engine.GetPosition(), 6);

    // A selection that is not the find text is left alone, though Replace still answers true.
    display.SetSelection(QSRangeSpec(7, 10), false);
    // The count belongs to the latest call, so it falls from 1 to 0 here.
    EXPECT_TRUE(engine.Replace("bob", "al", QSFindReplace::kForward));
    EXPECT_EQ(engine.GetReplaceCount(), 0);
    EXPECT_EQ(All(*text), "ROBERT and Bob");
    EXPECT_FALSE(engine.Replace("", "al", QSFindReplace::kForward));
}

TEST_F(QSRozavFindReplaceTest, ReplaceAllCountsAndMovesTheCursorAndEachReplacementIsUndone) {
    const std::shared_ptr<QSRozavText> text = Text("a cat and a dog, A.");
    FakeTextDisplay display(text.get());
    QSSpecificRozavFindReplace engine(&display);
    display.SetSelection(QSRangeSpec(17), false);
    engine.Reset();
    // Whole words leave out the letter inside cat and and, so the matches are at 0, 10 and 17.
    // Each adds one letter, the one at the cursor included, which takes the cursor from 17 to 20.
    EXPECT_EQ(engine.ReplaceAll("a", "an", false, true), 3);
    EXPECT_EQ(All(*text), "an cat and an dog, AN.");
    // The cursor kept before the run moves by the growth of the text.
    EXPECT_EQ(engine.GetPosition(), 20);
    EXPECT_EQ(display.GetSelectionRange(), Range(20, 20));
    // One undo step a replacement, as when each is replaced by hand.
    ASSERT_EQ(mUndo.GetUndoCount(), 3u);
    EXPECT_EQ(mUndo.GetUndoTitle(), "Undo Replace");
    for (int step = 0; step < 3; ++step)
        mUndo.Undo();
    EXPECT_EQ(All(*text), "a cat and a dog, A.");

    EXPECT_EQ(engine.ReplaceAll("", "x", false, false), 0);
    EXPECT_EQ(engine.ReplaceAll("zebra", "x", false, false), 0);
    EXPECT_EQ(All(*text), "a cat and a dog, A.");
}

// In state 1 a deletion only marks the text, so all three matches are still there to be met. The
// engine has to step past the one it may not replace, or it would keep meeting it, and it counts
// 2.
TEST_F(QSRozavFindReplaceTest, ReplaceAllPassesOverAndDoesNotCountRefusedMatches) {
    TwoWriterTracker tracker;
    tracker.SetTrackingState(0);
    const std::shared_ptr<QSRozavText> text = Text("two and two and two", &tracker);
    tracker.SetTrackingState(1);
    text->DeleteText(QSRangeSpec(8, 11), 0);
    // The middle one stays marked deleted; the others are replaced outright.
    tracker.SetTrackingState(0);
    ASSERT_EQ(All(*text), "two and two and two");
    FakeTextDisplay display(text.get());
    QSSpecificRozavFindReplace engine(&display);
    engine.Reset();
    EXPECT_EQ(engine.ReplaceAll("two", "2", false, true), 2);
    EXPECT_EQ(All(*text), "2 and two and 2");
}

// With a null display, ranges come back as default ones, a character as a blank, searches as false
// and counts as 0.
TEST_F(QSRozavFindReplaceTest, WithoutADisplayNothingIsFoundOrChanged) {
    QSRozavFindReplace engine([] { return nullptr; });
    engine.Reset();
    EXPECT_EQ(engine.GetDocumentRange(), Range());
    EXPECT_EQ(engine.GetSelectionRange(), Range());
    EXPECT_EQ(engine.GetCharAt(0), u' ');
    EXPECT_FALSE(engine.Find("egg", false, false, QSFindReplace::kForward, false));
    EXPECT_FALSE(engine.Find("egg", false, false, QSFindReplace::kBackward, false));
    EXPECT_EQ(engine.ReplaceAll("egg", "ham", false, false), 0);
    EXPECT_FALSE(engine.ReplaceSelection("ham", "egg"));
}
