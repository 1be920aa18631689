/*
 * Runs commands from the plain and the secure script pane factories against a fixture script, with
 * a fake pane and an in-memory clipboard in place of the platform's. A command is made by its
 * number for mPane, its Update writes the menu state into a shared fake item, and its Execute acts
 * on the pane's text. mPane starts without a text, so a test must point it at mText before making
 * commands.
 */
#include "views/script/QSScriptPaneCommandFactory.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/ui/QSClipboard.h"
#include "editing/commands/QSPasteCommand.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/ScopedStringTables.h"
#include "support/editing/FakeEditingPane.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

class QSScriptPaneCommandFactoryTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        // Starts the undo list empty, so the single step counted after a paste can only be the
        // paste.
        mScript->GetUndoMgr().Clear();
        QSMemObject text(0, 256);
        text.Write("Ann", 3);
        QSClipboard::SetData(kQSPlainTextClipboardType, text, kQSGeneralClipboard);
        // Selects "Bob" in "Bob cooks", so pasting "Ann" has to replace it rather than insert
        // beside it.
        mText->Selection().SetSelection(QSRangeSpec(mStarts[1], mStarts[1] + 3), false);
    }

    bool PasteEnabled(QSTextPaneCommandFactory& factory) {
        auto item = std::make_shared<FakeCommandUIObject>(kQSPasteCommand);
        QSCommandUIObject element(item);
        factory.MakeCommand(kQSPasteCommand, mPane).Update(element);
        return item->mEnabled;
    }

    ScopedStringTables mStrings;
    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
    FakeEditingPane mPane{nullptr};
};

} // namespace

TEST_F(QSScriptPaneCommandFactoryTest, PasteIsTheScriptsOwnStepAndReadOnlyPanesKeepItDisabled) {
    mPane.mText = mText;
    QSScriptPaneCommandFactory script;
    QSSecureScriptPaneCommandFactory secure;
    const std::string before = mText->GetText(range::DOCUMENT, 0);
    EXPECT_TRUE(PasteEnabled(script));
    EXPECT_FALSE(PasteEnabled(secure));
    // Execute answers true although the secure pane pastes nothing, so the unchanged text is the
    // proof here, not the result.
    EXPECT_TRUE(secure.MakeCommand(kQSPasteCommand, mPane).Execute());
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), before);

    ASSERT_TRUE(script.MakeCommand(kQSPasteCommand, mPane).Execute());
    EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[1], mStarts[1] + 9), 0), "Ann cooks");
    QSUndoMgr& undo = mScript->GetUndoMgr();
    // Asserted rather than expected because the top step is dereferenced next; the reference cast
    // throws if that step is of another type.
    ASSERT_EQ(undo.GetUndoCount(), 1u);
    EXPECT_EQ(dynamic_cast<QSRozavUndo&>(*undo.GetTopUndo()).GetActionId(),
              QSScriptPasteCommand::kScriptPasteAction);

    // Same factory and same clipboard as before: the text's read-only state alone now turns Paste
    // off.
    mText->SetReadOnly(true);
    EXPECT_FALSE(PasteEnabled(script));
}

// Script ▸ Non-Speaking Character reaches the script of the pane's text; a secure pane keeps it
// disabled.
TEST_F(QSScriptPaneCommandFactoryTest, TheNonSpeakingCharacterJoinsTheSceneThroughTheScript) {
    mPane.mText = mText;
    const auto enabled = [this](QSTextPaneCommandFactory& factory) {
        auto item = std::make_shared<FakeCommandUIObject>(kQSInsertNonSpeakingCharacterCommand);
        QSCommandUIObject element(item);
        factory.MakeCommand(kQSInsertNonSpeakingCharacterCommand, mPane).Update(element);
        return item->mEnabled;
    };
    QSScriptPaneCommandFactory script;
    QSSecureScriptPaneCommandFactory secure;
    EXPECT_TRUE(enabled(script));
    EXPECT_FALSE(enabled(secure));
    // "Bob" speaks in the scene already; the selected "cooks" joins it, once.
    EXPECT_FALSE(script.MakeCommand(kQSInsertNonSpeakingCharacterCommand, mPane).Execute());
    // Offsets 4 to 9 cut "cooks" out of "Bob cooks."; the script keeps the name in capitals, and a
    // second run answers false because the member is already there.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[1] + 4, mStarts[1] + 9), false);
    EXPECT_TRUE(script.MakeCommand(kQSInsertNonSpeakingCharacterCommand, mPane).Execute());
    EXPECT_TRUE(mScript->GetScene(0).GetNonSpeakingMembers().Contains("COOKS"));
    EXPECT_FALSE(script.MakeCommand(kQSInsertNonSpeakingCharacterCommand, mPane).Execute());
}
