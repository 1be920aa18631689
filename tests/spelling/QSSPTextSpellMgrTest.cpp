/*
 * Exercises the script's spelling manager around dual dialogues, which sit in the text as closed
 * objects until opened. A check in the walk context may open one whose columns have findings, or
 * close the open one when it moves on. Either way it reports a finding of kind
 * kQSSpellOpenDualDialogue in place of a real problem, because the text has changed under the
 * caller. Typing checks leave the objects closed. The provider of checkers for board cards is
 * covered too, with cards sharing the script's spelling data.
 */
#include "spelling/QSSPTextSpellMgr.h"

#include "script/text/QSSPTextLocalCommandDelegate.h"
#include "spelling/QSAutoSpellChecker.h"
#include "spelling/QSBoardSpellCheckerProvider.h"
#include "spelling/QSIgnoreUncapPolicy.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/spelling/QSSpellCheckDocData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// An index into mStarts, the fixture's paragraph starts, and not a text offset.
constexpr int kBob = 2;

// The delegate of a script shared with other writers.
class RefusingDelegate : public QSSPTextLocalCommandDelegate {
public:
    bool MayOpenDualDialogueForSearch(QSSPText*) override { return false; }
};

constexpr int kCutTo = 7;

class QSSPTextSpellMgrTest : public ScriptTextTest {
protected:
    // Puts a finding into a column of a dual dialogue inserted at mAt. The word is inside the
    // object, so a walk cannot reach it through the script's own text until the object opens.
    void SetUp() override {
        ScriptTextTest::SetUp();
        mManager = std::make_shared<QSSPTextSpellMgr>(mScript->GetSPText(),
                                                      std::make_shared<QSIgnoreUncapPolicy>());
        QSSpellResult eggs;
        eggs.mKind = kQSSpellMisspelling;
        eggs.mRange = {0, 4};
        mEngine->mFindings["Eggs again."] = {eggs};
        mAt = mStarts[kBob];
        ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mAt), false, 0, false),
                  mAt);
    }

    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
    std::shared_ptr<QSSPTextSpellMgr> mManager;
    int mAt = 0;
};

} // namespace

TEST_F(QSSPTextSpellMgrTest, TheWalkStopsToOpenADualDialogueWhoseColumnsHaveFindings) {
    const std::vector<QSSpellResult> findings = mManager->CheckRange(range::DOCUMENT,
                                                                     kQSSpellContextWalk);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].mKind, kQSSpellOpenDualDialogue);
    // The range is empty and stands at the object, since it marks a place to resume from and not a
    // word to correct.
    EXPECT_EQ(findings[0].mRange, QSGenericRange<int>(mAt, mAt));
    EXPECT_TRUE(mText->DualDialogues().GetOpenDualDialogueRange().IsValid());
}

TEST_F(QSSPTextSpellMgrTest, ADualDialogueThatMayNotOpenIsPassedOver) {
    RefusingDelegate delegate;
    mText->SetCommandDelegate(&delegate);
    // The refused object must not be reported either, or a walk that resumes at the same place
    // would meet it again and again.
    for (const QSSpellResult& finding : mManager->CheckRange(range::DOCUMENT, kQSSpellContextWalk))
        EXPECT_NE(finding.mKind, kQSSpellOpenDualDialogue);
    EXPECT_FALSE(mText->DualDialogues().GetOpenDualDialogueRange().IsValid());
    mText->SetCommandDelegate(nullptr);
}

TEST_F(QSSPTextSpellMgrTest, TypingChecksLeaveDualDialoguesClosed) {
    // The same text and finding as in the walk, so the context alone makes the difference.
    for (const QSSpellResult& finding : mManager->CheckRange(range::DOCUMENT,
                                                             kQSSpellContextTyping))
        EXPECT_NE(finding.mKind, kQSSpellOpenDualDialogue);
    EXPECT_FALSE(mText->DualDialogues().GetOpenDualDialogueRange().IsValid());
}

TEST_F(QSSPTextSpellMgrTest, TheWalkLeavingAnOpenDualDialogueClosesItFirst) {
    // Run for its side effect: the walk leaves the dual dialogue open.
    mManager->CheckRange(range::DOCUMENT, kQSSpellContextWalk);
    const QSGenericRange<int> open = mText->DualDialogues().GetOpenDualDialogueRange();
    ASSERT_TRUE(open.IsValid());
    // Puts the caret inside the open dialogue, so that a check starting further on counts as
    // leaving it.
    mText->SetSelectionRange(QSRangeSpec(open.start + 1, open.start + 1), false);
    std::vector<QSSpellResult> findings;
    const int after = mStarts[kCutTo] + 20;
    // The return value stays -1 and the stop is reported through the findings.
    EXPECT_EQ(mManager->CheckGrammarAtWordOffset(after, mText->GetTextLength(),
                                                 kQSSpellContextWalk, findings),
              -1);
    ASSERT_EQ(findings.size(), 1u);
    // The same kind is used for closing as for opening, so a caller cannot read it as proof that a
    // dialogue is now open.
    EXPECT_EQ(findings[0].mKind, kQSSpellOpenDualDialogue);
    EXPECT_EQ(findings[0].mRange.start, open.start + 3);
    EXPECT_FALSE(mText->DualDialogues().GetOpenDualDialogueRange().IsValid());
}

TEST_F(QSSPTextSpellMgrTest, CardEditorsOfTheProviderShareTheScriptsSpellingData) {
    QSBoardSpellCheckerProvider provider;
    const std::shared_ptr<QSRozavText> card = NewText();
    // Until a script is attached there is no spelling data to share, and the provider returns
    // null.
    EXPECT_EQ(provider.GetAutoSpellChecker(card), nullptr);

    provider.AttachToScript(mScript.get());
    const std::shared_ptr<QSAutoSpellChecker> unbound =
        provider.GetAutoSpellChecker(std::weak_ptr<QSRozavText>());
    ASSERT_NE(unbound, nullptr);
    EXPECT_EQ(unbound->GetText(), nullptr);

    const std::shared_ptr<QSAutoSpellChecker> checker = provider.GetAutoSpellChecker(card);
    // The provider keeps one checker and points it at the text asked for last, so a checker
    // obtained earlier changes its text with the next request.
    EXPECT_EQ(checker, unbound);
    EXPECT_EQ(checker->GetText(), card.get());
    // The data is the script's and not the card's own, so words ignored in one are ignored in the
    // other.
    EXPECT_EQ(checker->GetManager()->GetDocData(), &mText->GetSpellCheckDocData());
    EXPECT_EQ(checker->GetManager()->GetText(), card);
}
