/*
 * Checks the automatic checker on a whole script: passes of Process set misspelling marks as
 * adornments, without undo steps, and hold back the word at the caret. The second test links edits
 * to the checker through a notifier, then alternates typing, caret moves and passes as a writer
 * would.
 */
#include "script/processors/QSTextProcessorRegistryNotifier.h"
#include "spelling/QSAutoSpellChecker.h"
#include "spelling/QSIgnoreUncapInParentheticals.h"
#include "spelling/QSSPAutoSpellChecker.h"
#include "spelling/QSSPTextSpellMgr.h"

#include "core/commands/QSUndoMgr.h"
#include "spelling/QSRozavTextSpellMgr.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qs::test;

namespace {

using QSSpellCheckProcessorScriptTest = ScriptTextTest;

} // namespace

TEST_F(QSSpellCheckProcessorScriptTest, MarkingAScriptMakesNoUndoStep) {
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> engine;
    QSSpellResult cooks;
    cooks.mKind = kQSSpellMisspelling;
    cooks.mRange = {4, 9};
    engine->mFindings["Bob cooks."] = {cooks};
    // Building the script may have left undo steps, which would hide whether marking adds one.
    mScript->GetUndoMgr().ClearUndo();

    auto manager = std::make_shared<QSRozavTextSpellMgr>(mScript->GetSPText(), nullptr);
    QSAutoSpellChecker checker(mText, manager);
    checker.SetVisibleOnly(false);
    checker.Process(600);

    const int cooksStart = mStarts[1] + 4;
    EXPECT_EQ(mText->GetFontSpec(QSRangeSpec(cooksStart, cooksStart + 5)).GetAdornmentStyle(), -1);
    // The units before "cooks" in the same sentence must stay unmarked.
    EXPECT_EQ(mText->GetFontSpec(QSRangeSpec(mStarts[1], cooksStart)).GetAdornmentStyle(), 0);
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QSSpellCheckProcessorScriptTest,
       WordsTypedIntoAnExistingParagraphAreMarkedOnceTheCaretLeaves) {
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> engine;
    // Installed before the checker is built and the text edited, so that the typing below is
    // reported through it.
    ScopedFake<QSTextProcessorNotifier, QSTextProcessorRegistryNotifier> notifier;
    QSSpellResult teh;
    teh.mKind = kQSSpellMisspelling;
    teh.mRange = {0, 3};
    QSSpellResult kitchn = teh;
    kitchn.mRange = {4, 10};
    // Both findings belong to the complete sentence, so they come into play once the last key is
    // typed.
    engine->mFindings["Teh kitchn"] = {teh, kitchn};
    auto manager = std::make_shared<QSSPTextSpellMgr>(
        mScript->GetSPText(),
        std::make_shared<QSIgnoreUncapInParentheticals>(mScript->GetSPText()));
    QSSPAutoSpellChecker checker(mText, manager);
    checker.SetVisibleOnly(false);
    // Uses up the work of a fresh script, so later passes deal with what the typing brings.
    checker.Process(600);

    // Typed one key at a time after "Bob cooks.", the caret following, a pass after each key.
    const int tehStart = mStarts[2];
    // This is just before the paragraph's return. The leading space goes here, which puts "T"
    // exactly at tehStart.
    int at = tehStart - 1;
    for (const char key : std::string(" Teh kitchn")) {
        mText->InsertText(std::string(1, key), QSRangeSpec(at, at), false, false);
        ++at;
        // The caret has to stand at the end of the word, since that is what makes the checker hold
        // it back.
        mText->SetSelectionRange(QSRangeSpec(at, at), false);
        checker.Process(600);
    }
    const auto marked = [this](int start, int end) {
        return mText->GetFontSpec(QSRangeSpec(start, end)).GetAdornmentStyle() == -1;
    };
    // The word being typed waits; the one before it is marked.
    EXPECT_TRUE(marked(tehStart, tehStart + 3));
    EXPECT_FALSE(marked(tehStart + 4, tehStart + 10));
    // The offset dates from before the typing, but it still lies well beyond the typed word, and
    // leaving that word is all that counts.
    mText->SetSelectionRange(QSRangeSpec(mStarts[8], mStarts[8]), false);
    checker.Process(600);
    EXPECT_TRUE(marked(tehStart + 4, tehStart + 10));
}
