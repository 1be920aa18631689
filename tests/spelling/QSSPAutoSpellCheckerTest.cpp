/*
 * Exercises the automatic checker that marks misspellings in a script, including the columns of
 * dual dialogues. The checker works on the script's text through a shared spelling manager:
 * Process spends a budget on pending text and sets adornments, and the manager's refresh hands the
 * script's own words to the engine as ignored. Whether it works at all depends on its own switch,
 * the text's command delegate and the script still being alive. The fake engine supplies findings
 * by sentence and records the ignored words together with their document tag.
 */
#include "spelling/QSSPAutoSpellChecker.h"

#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSSPTextLocalCommandDelegate.h"
#include "spelling/QSRozavTextSpellMgr.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace qs::test;

namespace {

class QSSPAutoSpellCheckerTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mManager = std::make_shared<QSRozavTextSpellMgr>(mScript->GetSPText(), nullptr);
    }

    // The tag is compared as well as the word, because a word ignored under another document's tag
    // would have no effect on this script.
    bool WasIgnored(const std::string& word) const {
        return std::any_of(mEngine->mIgnored.begin(), mEngine->mIgnored.end(),
                           [&](const auto& ignored) {
                               return ignored.first == word &&
                                      ignored.second == mManager->GetDocumentTag();
                           });
    }

    // A finding of kind 0 over the units of the sentence.
    void Misspell(const std::string& sentence, int start, int end) {
        QSSpellResult finding;
        finding.mKind = kQSSpellMisspelling;
        finding.mRange = {start, end};
        mEngine->mFindings[sentence].push_back(finding);
    }

    // The adornment over the units of a dual dialogue's column, read back from its object.
    int32_t ColumnAdornment(int at, int column, int start, int end) {
        // Each call builds the object again from its embed record, so the result shows what was
        // stored in the script and not a copy left over from the checker.
        const QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(at));
        QSRozavText* text = column == 0 ? object.GetLeftText() : object.GetRightText();
        return text->GetFontSpec(QSRangeSpec(start, end)).GetAdornmentStyle();
    }

    // Where a column's paragraph starts: the left holds "BOB\r(quietly)\rEggs again.\r".
    static constexpr int kLeftDialogue = 14;
    static constexpr int kRightDialogue = 12;

    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
    std::shared_ptr<QSRozavTextSpellMgr> mManager;
};

class RecordingObserver : public QSObserver {
public:
    explicit RecordingObserver(const std::string& name) {
        // A null subject means that the name is heard from whichever object posts it.
        QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    ~RecordingObserver() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification&) override { ++mCount; }
    int Count() const { return mCount; }

private:
    int mCount = 0;
};

// Starts out refusing, and a test flips the field to let automatic work run.
class RefusingDelegate : public QSSPTextLocalCommandDelegate {
public:
    bool MayRunAutomaticWork(QSSPText*) override { return mMayRun; }
    bool mMayRun = false;
};

} // namespace

TEST_F(QSSPAutoSpellCheckerTest, TheListNamesAreTheScriptsOwnWords) {
    // One character entry has to yield several words: "MARY (V.O.)" gives "MARY" and "V.O." with
    // the parentheses removed, each in more than one letter case.
    mText->GetTextData().GetRavuzArazLists().mCharacters = {QSCharacter("MARY (V.O.)")};
    mText->GetTextData().GetRavuzArazLists().mLocations = {QSRavuzArazListItem("KITCHEN")};
    QSSPAutoSpellChecker checker(mText, mManager);
    // The refresh is asked of the manager, with the checker already built over it.
    mManager->RefreshIgnoredWords();
    for (const char* word : {"MARY", "Mary", "mary", "V.O.", "v.o.", "KITCHEN", "kitchen"}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(WasIgnored(word));
    }
    EXPECT_FALSE(WasIgnored("(V.O.)"));
}

TEST_F(QSSPAutoSpellCheckerTest, TheAutomaticContinuedMarkIsIgnoredWhileItIsOn) {
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        // The engine outlives each pass of the loop. Without this the words recorded while the
        // setting was on would still be found when it is off.
        mEngine->mIgnored.clear();
        QSMoreContinued settings = QSMoreContinued::MakeDocumentDefaults();
        settings.mAutomaticCharacterContinueds = automatic;
        mScript->SetMoreContinued(settings);
        // Pins the text that the words below are taken from. The ignored word is "CONT'D", without
        // the parentheses.
        ASSERT_EQ(settings.GetDialogueContinuedText(), "(CONT'D)");
        QSSPAutoSpellChecker checker(mText, mManager);
        mManager->RefreshIgnoredWords();
        for (const char* word : {"CONT'D", "Cont'd", "cont'd"}) {
            SCOPED_TRACE(word);
            EXPECT_EQ(WasIgnored(word), automatic);
        }
    }
}

TEST_F(QSSPAutoSpellCheckerTest, NothingIsDoneOnceTheScriptIsGone) {
    QSSPAutoSpellChecker checker(mText, mManager);
    checker.SetVisibleOnly(false);
    // Shows that work was pending, so the later false comes from losing the script and not from an
    // idle checker.
    EXPECT_TRUE(checker.HasWork());
    mScript.reset();
    // The fixture's plain pointer would dangle once the script is destroyed.
    mText = nullptr;
    EXPECT_FALSE(checker.IsEnabled());
    EXPECT_FALSE(checker.HasWork());
    // The checker still exists here, and Process has to return without touching the text it was
    // built on.
    checker.Process(600);
    mManager->RefreshIgnoredWords();
    EXPECT_TRUE(mEngine->mIgnored.empty());
}

TEST_F(QSSPAutoSpellCheckerTest, BothColumnsOfADualDialogueAreMarkedAndCleared) {
    const int at = mStarts[2];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(at), false, 0, false), at);
    // The findings are keyed by the dialogue of each column: "Eggs" is 0 to 4 on the left and
    // "eggs" is 7 to 11 in "Always eggs." on the right.
    Misspell("Eggs again.", 0, 4);
    Misspell("Always eggs.", 7, 11);
    // Starts from an empty undo history, so a step found later can only come from the checker.
    mScript->GetUndoMgr().ClearUndo();
    // Created after the insertion, so the redraws that the insertion may cause are not counted.
    RecordingObserver redraws(QSNotificationNames::kInvalidateDisplay);

    QSSPAutoSpellChecker checker(mText, mManager);
    checker.SetVisibleOnly(false);
    checker.Process(100000);
    // An adornment of -1 is the misspelling mark and 0 is none. The neighbouring range is read
    // too, to show that the mark ends with the word.
    EXPECT_EQ(ColumnAdornment(at, 0, kLeftDialogue, kLeftDialogue + 4), -1);
    EXPECT_EQ(ColumnAdornment(at, 0, kLeftDialogue + 4, kLeftDialogue + 11), 0);
    EXPECT_EQ(ColumnAdornment(at, 1, kRightDialogue + 7, kRightDialogue + 11), -1);
    EXPECT_EQ(ColumnAdornment(at, 1, kRightDialogue, kRightDialogue + 7), 0);
    // Both columns changed, yet the display is invalidated once for the whole object.
    EXPECT_EQ(redraws.Count(), 1);
    // Marks are view state: no undo step and no change to the document.
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());

    // A range that holds only the object's first unit clears both columns whole.
    checker.ClearMisspelledWords(QSGenericRange<int>(at, at + 1));
    EXPECT_EQ(ColumnAdornment(at, 0, kLeftDialogue, kLeftDialogue + 4), 0);
    EXPECT_EQ(ColumnAdornment(at, 1, kRightDialogue + 7, kRightDialogue + 11), 0);
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

// No finding is set, so both columns are checked but keep their adornments. A redraw would mean
// that they were stored again without need.
TEST_F(QSSPAutoSpellCheckerTest, UnchangedColumnsAreNotWrittenBack) {
    const int at = mStarts[2];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(at), false, 0, false), at);
    QSSPAutoSpellChecker checker(mText, mManager);
    checker.SetVisibleOnly(false);
    RecordingObserver redraws(QSNotificationNames::kInvalidateDisplay);
    checker.Process(100000);
    EXPECT_EQ(redraws.Count(), 0);
}

TEST_F(QSSPAutoSpellCheckerTest, TheCommandDelegateDecidesWhetherItWorks) {
    RefusingDelegate delegate;
    mText->SetCommandDelegate(&delegate);
    QSSPAutoSpellChecker checker(mText, mManager);
    EXPECT_FALSE(checker.IsEnabled());
    // The delegate is asked on each call, so its new answer counts without telling the checker.
    delegate.mMayRun = true;
    EXPECT_TRUE(checker.IsEnabled());
    // The checker's own switch wins even while the delegate allows the work.
    checker.SetEnabled(false);
    EXPECT_FALSE(checker.IsEnabled());
    // The delegate is a local that dies before the fixture's text, so the text must let go of it
    // first.
    mText->SetCommandDelegate(nullptr);
}
