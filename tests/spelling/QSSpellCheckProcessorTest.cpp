/*
 * Runs the automatic checker over one 26-unit text with a fake engine and compares the marks it
 * leaves in the text's fonts with a drawn pattern. The fixture holds the text and its manager;
 * each test puts its own checker on them, and Process brings the marks up to date. Requests to
 * InvalidateRange, caret moves and the engine's auto-check switch give the checker something new
 * to do, and HasWork tells whether a request is still pending.
 */
#include "spelling/QSAutoSpellChecker.h"

#include "core/notify/QSNotificationCenter.h"
#include "enginetext/text/QSRozavText.h"
#include "spelling/QSRozavTextSpellMgr.h"
#include "spelling/QSSpellingInvalidateRangeMessage.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;
using Range = QSGenericRange<int>;

namespace {

// "Some wrdo in the xxxx text" with the engine reporting 5..9 and 20..24.
class QSSpellCheckProcessorTest : public EngineTextTest {
protected:
    QSSpellCheckProcessorTest() {
        mText->InsertText(kText, range::DOCUMENT, false, false);
        // The caret starts at 0, outside both findings, so neither is held back for being the word
        // at the caret.
        mText->SetSelectionRange(QSRangeSpec(0, 0), false);
        // Ranges leave out their end: 5..9 covers "wrdo" and 17..21 covers "xxxx".
        mEngine->mFindings[kText] = {Misspelt(5, 9), Misspelt(17, 21)};
    }

    static QSSpellResult Misspelt(int start, int end) {
        QSSpellResult result;
        result.mKind = kQSSpellMisspelling;
        result.mRange = {start, end};
        return result;
    }

    // The adornment of each unit, as a string of '-' (marked) and '.' (clear).
    std::string Marks() {
        std::string marks;
        for (int i = 0; i < mText->GetTextLength(); ++i) {
            // One unit is asked for at a time, so the pattern shows exactly where a mark starts
            // and stops.
            const QSFontDesc desc = mText->GetFontSpec(QSRangeSpec(i, i + 1));
            marks += desc.GetAdornmentStyle() == -1 ? '-' : '.';
        }
        return marks;
    }

    static constexpr const char* kText = "Some wrdo in the xxxx text";
    // Members are built in this order and destroyed in reverse: the fake engine outlives the text
    // and the manager, and the manager's initialiser needs mText to exist already.
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
    std::shared_ptr<QSRozavText> mText = NewText();
    std::shared_ptr<QSRozavTextSpellMgr> mManager =
        std::make_shared<QSRozavTextSpellMgr>(mText, nullptr);
};

} // namespace

TEST_F(QSSpellCheckProcessorTest, MarksTheFindingsAndClearsEverythingElse) {
    QSAutoSpellChecker checker(mText.get(), mManager);
    checker.SetVisibleOnly(false);
    checker.Process(600);
    EXPECT_EQ(Marks(), ".....----........----.....");
    // Nothing found any more: the marks go.
    mEngine->mFindings.clear();
    // The text itself has not changed, so this request is what makes it due for checking again.
    mManager->InvalidateRange(range::DOCUMENT, 0);
    checker.Process(600);
    EXPECT_EQ(Marks(), "..........................");
}

TEST_F(QSSpellCheckProcessorTest, TheWordAtTheCaretWaitsUntilTheCaretLeavesIt) {
    // Position 7 lies inside "wrdo" (5..9), so at first only "xxxx" gets its mark.
    mText->SetSelectionRange(QSRangeSpec(7, 7), false);
    QSAutoSpellChecker checker(mText.get(), mManager);
    checker.SetVisibleOnly(false);
    checker.Process(600);
    EXPECT_EQ(Marks(), ".................----.....");
    // The word held back does not count as pending work; the caret's move is what brings it up
    // again.
    EXPECT_FALSE(checker.HasWork());
    mText->SetSelectionRange(QSRangeSpec(0, 0), false);
    // The mark is expected after two passes, not after the first.
    checker.Process(600);
    checker.Process(600);
    EXPECT_EQ(Marks(), ".....----........----.....");
}

TEST_F(QSSpellCheckProcessorTest, SwitchingCheckingOffClearsTheMarksAndOnMarksThemAgain) {
    QSAutoSpellChecker checker(mText.get(), mManager);
    checker.SetVisibleOnly(false);
    checker.Process(600);
    mEngine->SetAutoCheck(false);
    // No range is invalidated in this test: the checker has to notice the switch by itself, both
    // ways.
    checker.Process(600);
    EXPECT_EQ(Marks(), "..........................");
    mEngine->SetAutoCheck(true);
    checker.Process(600);
    EXPECT_EQ(Marks(), ".....----........----.....");
}

TEST_F(QSSpellCheckProcessorTest, ARequestAboutAnotherTextIsIgnored) {
    QSAutoSpellChecker checker(mText.get(), mManager);
    checker.SetVisibleOnly(false);
    checker.Process(600);
    EXPECT_FALSE(checker.HasWork());
    const std::shared_ptr<QSRozavText> other = NewText();
    other->InsertText("Other text", range::DOCUMENT, false, false);
    QSRozavTextSpellMgr otherManager(other, nullptr);
    otherManager.InvalidateRange(range::DOCUMENT, 0);
    EXPECT_FALSE(checker.HasWork());
    // 10..16 is "in the", which holds no finding, so HasWork answers for the request alone.
    mManager->InvalidateRange(QSRangeSpec(10, 16), 0);
    EXPECT_TRUE(checker.HasWork());
}

// Another checker of the same text is heard unless it marks itself as sharing nothing (0).
TEST_F(QSSpellCheckProcessorTest, AnotherCheckersRequestIsHeardUnlessItsMarkIsZero) {
    QSAutoSpellChecker checker(mText.get(), mManager);
    checker.SetVisibleOnly(false);
    QSRozavTextSpellMgr another(mText, nullptr);
    for (const int mark : {-1, 0, 2}) {
        SCOPED_TRACE(mark);
        // Each round first uses up the request of the round before; work left over from -1 would
        // hide that 0 is not heard.
        checker.Process(600);
        ASSERT_FALSE(checker.HasWork());
        another.SetSharingMark(mark);
        another.InvalidateRange(QSRangeSpec(10, 16), 0);
        EXPECT_EQ(checker.HasWork(), mark != 0);
    }
}

TEST_F(QSSpellCheckProcessorTest, TheManagersCacheNeverReachesAGoneChecker) {
    {
        QSAutoSpellChecker checker(mText.get(), mManager);
    }
    // The manager outlives the checker here. There is no expectation to read: a checker still
    // among the cache's observers would be called after its destruction.
    mManager->RefreshIgnoredWords();
}
