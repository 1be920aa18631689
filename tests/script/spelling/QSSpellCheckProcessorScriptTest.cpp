/*
 * Runs the automatic spell checker over a script and checks that a misspelled word is marked
 * without anything to undo. The fake engine supplies one finding for one paragraph, and the marks
 * are then read back from the text's font.
 */
#include "script/spelling/QSAutoSpellChecker.h"

#include "core/commands/QSUndoMgr.h"
#include "enginetext/spelling/QSRozavTextSpellMgr.h"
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
    // The range counts from the start of the paragraph and its end is exclusive: in "Bob cooks."
    // the c is at 4 and the full stop at 9.
    cooks.mRange = {4, 9};
    engine->mFindings["Bob cooks."] = {cooks};
    // Cleared before the check, so a step found at the end could come from nothing but the
    // checking.
    mScript->GetUndoMgr().ClearUndo();

    auto manager = std::make_shared<QSRozavTextSpellMgr>(mScript->GetSPText(), nullptr);
    QSAutoSpellChecker checker(mText, manager);
    checker.SetVisibleOnly(false);
    checker.Process(600);

    // The word reads -1 and the four characters before it read 0, so the mark starts exactly at
    // the c.
    const int cooksStart = mStarts[1] + 4;
    EXPECT_EQ(mText->GetFontSpec(QSRangeSpec(cooksStart, cooksStart + 5)).GetAdornmentStyle(), -1);
    EXPECT_EQ(mText->GetFontSpec(QSRangeSpec(mStarts[1], cooksStart)).GetAdornmentStyle(), 0);
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}
