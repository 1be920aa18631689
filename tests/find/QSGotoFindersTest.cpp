/*
 * Steps the page, scene and paragraph finders through the fixture's script and checks where the
 * selection ends up. Scene and paragraph steps start from the display's selection and write the
 * hit back there, so successive calls walk through the text and a test sets the caret to start
 * afresh. A target that is not there leaves the selection alone; for a page that comes with an
 * alert, and for a step past the last scene with a beep.
 */
#include "find/QSPageFinder.h"
#include "find/QSParagraphFinder.h"
#include "find/QSSceneFinder.h"

#include "script/text/QSSceneNumberMgr.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

using Range = QSGenericRange<int>;

class QSGotoFindersTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mDisplay.mText = mText;
    }
    // A negative number would turn into a huge index in the cast, so callers must stay within the
    // recorded starts.
    int Start(int paragraph) const { return mStarts[static_cast<size_t>(paragraph)]; }
    // The whole paragraph, its return included.
    Range Paragraph(int paragraph) const { return Range(Start(paragraph), Start(paragraph + 1)); }

    ScopedFixedWidthLayout mLayout;
    ScopedPaneTimers mTimers;
    ScopedStringTables mStrings;
    // Has to precede mDialogFactory, which keeps its record here by reference.
    std::vector<std::string> mDialogs;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogFactory{mDialogs};
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiaison;
    // Shows the script SetUp builds.
    FakeTextDisplay mDisplay{nullptr};
};

} // namespace

TEST_F(QSGotoFindersTest, APageInViewStaysAndAPageThatIsNotThereIsTold) {
    // The caret sits away from the top of page 1, so a jump to that page would show as a changed
    // selection.
    mDisplay.SetSelection(QSRangeSpec(Start(3)), false);
    QSPageFinder finder;
    finder.Find("1", mDisplay);
    EXPECT_EQ(mDisplay.GetSelectionRange(), Range(Start(3), Start(3)));
    EXPECT_TRUE(mDialogs.empty());

    for (const char* label : {"7", "99"}) {
        SCOPED_TRACE(label);
        finder.Find(label, mDisplay);
        EXPECT_EQ(mDisplay.GetSelectionRange(), Range(Start(3), Start(3)));
    }
    // One alert for each missing label; the search for page 1 added none.
    ASSERT_EQ(mDialogs.size(), 2u);
    EXPECT_NE(mDialogs[0].find("no page with that number"), std::string::npos);
    // Past the last page, stepping does nothing.
    finder.FindNext(false, mDisplay);
    EXPECT_EQ(mDisplay.GetSelectionRange(), Range(Start(3), Start(3)));
}

TEST_F(QSGotoFindersTest, ScenesAreFoundByNumberAndSteppedThrough) {
    mText->GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kNumber, "1",
                                                        QSPositionSpec(0));
    mText->GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kNumber, "2A",
                                                        QSPositionSpec(Start(8)));
    QSSceneFinder finder;
    mDisplay.SetSelection(QSRangeSpec(Start(4)), false);
    finder.Find("2A", mDisplay);
    EXPECT_EQ(mDisplay.GetSelectionRange(), Paragraph(8));
    // No scene has this number, so the earlier hit stays selected. The check for beeps further
    // down shows that this failure is silent.
    finder.Find("9", mDisplay);
    EXPECT_EQ(mDisplay.GetSelectionRange(), Paragraph(8));

    struct Case {
        const char* name;
        int caret;
        bool backward;
        int paragraph;
    };
    const Case cases[] = {
        {"next from the first heading", 0, false, 8},
        {"next from a speech", Start(4), false, 8},
        {"previous from a speech", Start(4), true, 0},
        {"previous from the last action", Start(9), true, 8},
    };
    // Each case sets its own caret and so does not depend on the one before. From caret 0 the next
    // scene is paragraph 8, so the heading the caret stands on does not count as next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mDisplay.SetSelection(QSRangeSpec(c.caret), false);
        finder.FindNext(c.backward, mDisplay);
        EXPECT_EQ(mDisplay.GetSelectionRange().start, Start(c.paragraph));
    }
    EXPECT_TRUE(mLiaison->mBeeps.empty());
    // Paragraph 9 lies past the last heading. Nothing has beeped so far, so the one beep comes
    // from this step.
    mDisplay.SetSelection(QSRangeSpec(Start(9)), false);
    finder.FindNext(false, mDisplay);
    EXPECT_EQ(mDisplay.GetSelectionRange(), Range(Start(9), Start(9)));
    EXPECT_EQ(mLiaison->mBeeps.size(), 1u);
}

TEST_F(QSGotoFindersTest, ParagraphsOfAnElementAndAStartTextAnywhere) {
    QSParagraphFinder finder;
    mDisplay.SetSelection(QSRangeSpec(0), false);
    // 0 as the first argument steps forward and 1 steps back. Each call goes on from the last hit:
    // from the top to paragraph 4, then 6, then back to 4.
    finder.Next(0, mDisplay, "Dialogue");
    EXPECT_EQ(mDisplay.GetSelectionRange().start, Start(4));
    finder.Next(0, mDisplay, "Dialogue");
    EXPECT_EQ(mDisplay.GetSelectionRange().start, Start(6));
    finder.Next(1, mDisplay, "Dialogue");
    EXPECT_EQ(mDisplay.GetSelectionRange().start, Start(4));
    // An element no script has changes nothing.
    finder.Next(0, mDisplay, "Nothing");
    EXPECT_EQ(mDisplay.GetSelectionRange().start, Start(4));

    // The text is found with its case anywhere, not only in the element's paragraphs.
    mDisplay.SetSelection(QSRangeSpec(0), false);
    finder.Reset(&mDisplay);
    // "Eggs" in paragraph 4 fails on its capital, so the hit is the "eggs" seven characters into
    // paragraph 6, a dialogue although "Action" is passed. Its four letters give +7 to +11.
    finder.NextWithText(0, mDisplay, "Action", "eggs");
    EXPECT_EQ(mDisplay.GetSelectionRange(), Range(Start(6) + 7, Start(6) + 11));
}
