/*
 * Checks the bookmark and scene selection steps of the script pane on a fake display. Adding a
 * bookmark goes from the selection to a proposed name, through a scripted dialog, into the scene
 * number manager of the text, which then posts a change. Stepping and scene selection read the
 * marks or scenes back and move the display's selection, or beep when there is nowhere to go.
 * Dialog and beep are replaced by recording singletons for the life of the fixture, so beep counts
 * add up within a test.
 */
#include "views/script/QSScriptPaneCommandHandler.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/ui/QSDialogFactory.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "text/ranges/QSPositionSpec.h"
#include "views/script/QSScriptPaneCommandFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Answers the name dialog with the test's answer, and keeps what it was shown.
class NamingDialogs : public RecordingDialogFactory {
public:
    explicit NamingDialogs(std::vector<std::string>& log) : RecordingDialogFactory(log) {}
    StringAnswer AskForString(const std::string&, const std::string& title,
                              const std::string& initial, const std::string& button,
                              const Filter*) override {
        // Joined into one string so that a single comparison covers title, proposed name and
        // button.
        mAsked.push_back(title + "|" + initial + "|" + button);
        return mAnswer;
    }

    // Left as constructed, it works as a cancelled dialog; a test that wants a bookmark must set
    // kConfirmed and a name before the call.
    StringAnswer mAnswer;
    std::vector<std::string> mAsked;
};

class QSScriptPaneCommandHandlerTest : public ScriptTextTest {
protected:
    // Looks at the paragraph's first character, where a bookmark is kept wherever in the paragraph
    // the caret stood; an empty string means no bookmark.
    std::string BookmarkAt(int paragraph) {
        return mText->GetTextData().GetSceneNumberMgr().GetSceneNumberAtParagraph(
            QSSceneNumberMgr::kBookmark, QSPositionSpec(mStarts[paragraph]));
    }
    // Writes the mark straight into the scene number manager, so tests of stepping need no dialog.
    void Mark(int paragraph, const std::string& name) {
        mText->GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kBookmark, name,
                                                            QSPositionSpec(mStarts[paragraph]));
    }

    ScopedPaneTimers mTimers;
    std::vector<std::string> mDialogLog;
    ScopedFake<QSDialogFactory, NamingDialogs> mDialogs{mDialogLog};
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiaison;
};

TEST_F(QSScriptPaneCommandHandlerTest, TheProposedNameIsTheSelectionOrTheFirstSentence) {
    struct Case {
        const char* name;
        std::string paragraph;
        QSResolvedRange selection;
        std::string proposed;
    };
    // A full stop at index 2 or 3 does not end the sentence, which keeps "Dr." and "INT." from
    // becoming names. Long names fit a cut at 28 bytes plus three dots: "INT. THE LONG KITCHEN OF
    // THE" is 28 bytes and goes back to the blank at 24, while the "Abracadabra" case has no blank
    // that early and keeps all 28. In the accented case "a" and 13 two-byte letters make 27 bytes;
    // a 28th would split the next letter, so the cut falls back to 27.
    const Case cases[] = {
        {"two spaces and two sentences", "  Two spaces. Then more.", {0, 0}, "Two spaces."},
        {"a sentence ending at index 2", "Dr. Who waits here.", {3, 3}, "Dr. Who waits here."},
        {"a sentence ending at index 3",
         "INT. THE LONG KITCHEN OF THE HOUSE",
         {0, 0},
         "INT. THE LONG KITCHEN OF..."},
        {"40 bytes cut back to a word",
         "Forty bytes of words across one long line",
         {0, 0},
         "Forty bytes of words across..."},
        {"no blank late enough",
         "Abracadabrahocuspocusfiddlesticks now",
         {0, 0},
         "Abracadabrahocuspocusfiddles..."},
        {"a character never split",
         "a\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         {0, 0},
         "a\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9..."},
        {"a selection inside the paragraph", "  Bob cooks. Eggs.", {2, 8}, "Bob co"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second paragraph is there to show that the proposal stops at the end of the caret's
        // own paragraph.
        Build({{QSElement::kAction, c.paragraph}, {QSElement::kAction, "After."}});
        FakeTextDisplay display(mText);
        display.SetSelection(QSRangeSpec(c.selection.start, c.selection.end), false);
        EXPECT_EQ(QSScriptPaneCommandHandler(display).DefaultBookmarkName(), c.proposed);
    }
}

TEST_F(QSScriptPaneCommandHandlerTest, AConfirmedNameMarksTheParagraphAndACancelledOneNothing) {
    FakeTextDisplay display(mText);
    // A caret in mid-paragraph, to show that the mark still lands on the paragraph as a whole.
    display.SetSelection(QSRangeSpec(mStarts[1] + 4, mStarts[1] + 4), false);
    NotificationRecorder changes({"Script Changed"});

    // The dialog's answer is still the default one, so neither a mark nor a change notification
    // may follow.
    QSScriptPaneCommandHandler(display).AddBookmark();
    EXPECT_EQ(BookmarkAt(1), "");
    EXPECT_TRUE(changes.mSeen.empty());

    mDialogs->mAnswer = {QSDialogFactory::kConfirmed, "Breakfast"};
    QSScriptPaneCommandHandler(display).AddBookmark();
    EXPECT_EQ(BookmarkAt(1), "Breakfast");
    // With a bare caret the dialog opens on the paragraph's first sentence, not on an empty field.
    EXPECT_EQ(mDialogs->mAsked.back(), "New Bookmark|Bob cooks.|OK");
    // Stops the test here if nothing was posted, since the next line indexes the first entry.
    ASSERT_EQ(changes.mSeen.size(), 1u);
    EXPECT_EQ(changes.mSubjects[0], static_cast<QSSubject*>(mText));
}

TEST_F(QSScriptPaneCommandHandlerTest, SteppingGoesPastTheCaretsBookmarkAndBeepsAtTheEnds) {
    Mark(0, "Kitchen");
    Mark(4, "Eggs");
    Mark(8, "Garden");
    FakeTextDisplay display(mText);
    // A stepped-to bookmark selects its whole paragraph. The last paragraph has no following
    // start, so its end is the text's length.
    const auto paragraph = [&](int index) {
        const int end = index + 1 < static_cast<int>(mStarts.size()) ? mStarts[index + 1]
                                                                     : mText->GetTextLength();
        return QSResolvedRange(mStarts[index], end);
    };
    display.SetSelection(QSRangeSpec(mStarts[4], mStarts[4]), false);
    // The caret sits on the mark of paragraph 4, which is passed over: next gives 8, and previous
    // from there gives 4 again.
    QSScriptPaneCommandHandler(display).NextBookmark();
    EXPECT_EQ(display.GetSelectionRange(), paragraph(8));
    QSScriptPaneCommandHandler(display).PreviousBookmark();
    EXPECT_EQ(display.GetSelectionRange(), paragraph(4));
    EXPECT_TRUE(mLiaison->mBeeps.empty());

    // Nothing after the last one.
    display.SetSelection(QSRangeSpec(mStarts[8], mStarts[8]), false);
    QSScriptPaneCommandHandler(display).NextBookmark();
    EXPECT_EQ(mLiaison->mBeeps.size(), 1u);
    // On the first paragraph's bookmark there is nothing before.
    display.SetSelection(QSRangeSpec(0, 0), false);
    QSScriptPaneCommandHandler(display).PreviousBookmark();
    EXPECT_EQ(mLiaison->mBeeps.size(), 2u);
    EXPECT_EQ(display.GetSelectionRange(), QSResolvedRange(0, 0));

    // The script pane's bookmark commands run the same steps.
    QSScriptPaneCommandFactory factory;
    // A step that failed left the caret at 0, so the command passes the mark there and reaches
    // paragraph 4.
    EXPECT_TRUE(factory.MakeCommand(kQSNextBookmarkCommand, display).Execute());
    EXPECT_EQ(display.GetSelectionRange(), paragraph(4));
}

TEST_F(QSScriptPaneCommandHandlerTest, SelectSceneSelectsTheWholeSceneAtTheCaretOrBeeps) {
    const auto selectScene = [](QSTextDisplay& display) {
        // The temporary factory lives until the end of the full expression, so it is still there
        // while Execute runs.
        return QSScriptPaneCommandFactory().MakeCommand(kQSSelectSceneCommand, display).Execute();
    };
    mScript->RebuildSceneList();
    FakeTextDisplay display(mText);
    struct Case {
        const char* name;
        int caret;
        int scene;
    };
    // The edges decide the scene: a caret on a heading's first character belongs to the scene it
    // opens, and one after the last character still belongs to the last scene.
    const Case cases[] = {
        {"inside a speech of the first scene", mStarts[4] + 2, 0},
        {"on the second heading", mStarts[8], 1},
        {"at the end of the text", mText->GetTextLength(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display.SetSelection(QSRangeSpec(c.caret, c.caret), false);
        EXPECT_TRUE(selectScene(display));
        const QSGenericRange<int> scene = mScript->GetScene(c.scene).GetRange();
        EXPECT_EQ(display.GetSelectionRange(), QSResolvedRange(scene.start, scene.end));
    }
    EXPECT_TRUE(mLiaison->mBeeps.empty());

    // A script without a scene heading has no scene to select.
    Build({{QSElement::kAction, "Nothing but action."}});
    mScript->RebuildSceneList();
    FakeTextDisplay bare(mText);
    bare.SetSelection(QSRangeSpec(3, 3), false);
    // The command answers true even with nothing to select, so the beep and the unmoved caret tell
    // the outcome.
    EXPECT_TRUE(selectScene(bare));
    EXPECT_EQ(mLiaison->mBeeps.size(), 1u);
    EXPECT_EQ(bare.GetSelectionRange(), QSResolvedRange(3, 3));
}

} // namespace
