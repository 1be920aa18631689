// The Revisions menu's revision mode and marks on the sample script, chosen as the writer
// chooses them: text typed in revision mode carries the active set, Mark Revised and Clear
// Revised change the selection, Edit ▸ Undo takes each back; a text document has them disabled.
#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "document/QSSPDocument.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextRevisionMarks.h"
#include "support/app/shell/DocumentWindowFixture.h"

#include <QAction>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Drives the Revisions menu of a real script window and reads the result from the text's revision
// marks. Each test works on a copy in the temporary folder, so the example itself is never
// changed. The script test runs as one sequence: turn the mode on, type, clear, undo, mark, undo,
// turn the mode off. Each step relies on the text and marks left by the one before, so steps can't
// be reordered without working out the positions again.
class RevisionModeMenuTest : public DocumentWindowFixture {
protected:
    RevisionModeMenuTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample());
    }

    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    static QSSPText& ScriptText(QKSPDocument& document) {
        return *static_cast<QSSPDocument*>(document.GetRozavDocument())->GetSPText();
    }
    // Gives only the revision's number from the pair returned; 0 is what the tests expect for
    // unmarked text.
    static int MarkOf(QKSPDocument& document, int from, int to) {
        return QSSPTextRevisionMarks::GetRevisionIdAt(ScriptText(document), QSRangeSpec(from, to))
            .first;
    }
    static int Find(QKSPDocument& document, const std::string& words) {
        const size_t at = TextOf(document).find(words);
        EXPECT_NE(at, std::string::npos) << words;
        // Words that aren't found have already failed the test above; 0 keeps the positions worked
        // out from the result usable while the test runs on.
        return at == std::string::npos ? 0 : static_cast<int>(at);
    }
};

} // namespace

TEST_F(RevisionModeMenuTest, TypingMarkingAndClearingThroughTheRevisionsMenuUndoAsTheyWent) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    QSSPText& text = ScriptText(*document);
    QAction* mode = window.itemWithTag(kQSRevisionModeCommand);
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(QKMenuValidation::ValidateItem(*mode, &window));
    EXPECT_FALSE(mode->isChecked());

    ASSERT_TRUE(Choose(*document, mode));
    EXPECT_TRUE(text.GetTextData().GetRevisionMgr().GetRevisionMode());
    // Validation is what brings the item's check mark up to date, so it is called for that effect
    // and its result is not used.
    QKMenuValidation::ValidateItem(*mode, &window);
    EXPECT_TRUE(mode->isChecked());
    EXPECT_TRUE(document->IsModified()) << "revision mode is saved with the script";
    const int active = text.GetTextData().GetRevisionMgr().GetActiveRevision().GetID();
    // Must be above 0, or the typed text's mark could not be told from no mark at all.
    ASSERT_GT(active, 0);

    const int caret = Find(*document, "Wind rattles");
    text.Selection().SetSelection(QSRangeSpec(caret), false);
    Type(*document, "Cold. ");
    EXPECT_EQ(MarkOf(*document, caret, caret + 6), active);
    // "Cold. " is six characters, so "Wind rattles", twelve long, has moved to caret + 6 up to
    // caret + 18 and must have gained no mark.
    EXPECT_EQ(MarkOf(*document, caret + 6, caret + 18), 0) << "the text after it is as it was";

    // Clear Revised over what was typed, then Mark Revised over a line of the writer's.
    text.Selection().SetSelection(QSRangeSpec(caret, caret + 6), false);
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSClearRevisedCommand)));
    EXPECT_EQ(MarkOf(*document, caret, caret + 6), 0);
    // A single undo must bring back the mark just cleared, with the typed words still in place.
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand)));
    EXPECT_EQ(MarkOf(*document, caret, caret + 6), active);

    // Searched for only now, because the six typed characters shift everything after them.
    const int line = Find(*document, "You're late");
    text.Selection().SetSelection(QSRangeSpec(line, line + 11), false);
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSMarkRevisedCommand)));
    EXPECT_EQ(MarkOf(*document, line, line + 11), active);
    // The character right after the eleven selected ones shows that the mark stops at the end of
    // the selection.
    EXPECT_EQ(MarkOf(*document, line + 11, line + 12), 0);
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand)));
    EXPECT_EQ(MarkOf(*document, line, line + 11), 0);

    // The same item turns the mode off again.
    ASSERT_TRUE(Choose(*document, mode));
    EXPECT_FALSE(text.GetTextData().GetRevisionMgr().GetRevisionMode());
}

TEST_F(RevisionModeMenuTest, ATextDocumentHasTheRevisionItemsDisabled) {
    const fs::path path = mFolder.Path() / "text.qsx";
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "tests/app/data/text-document.qsx", path);
    QKRTDocument* document = Open<QKRTDocument>(path);
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    for (const int32_t command :
         {kQSRevisionModeCommand, kQSMarkRevisedCommand, kQSClearRevisedCommand}) {
        QAction* item = window.itemWithTag(command);
        // The item must exist in a text document's window too; it is disabled there, not left out.
        ASSERT_NE(item, nullptr) << command;
        EXPECT_FALSE(QKMenuValidation::ValidateItem(*item, &window)) << command;
    }
}
