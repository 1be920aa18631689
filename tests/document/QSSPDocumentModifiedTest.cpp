// The script document's edited state as changes outside and inside its undo history reach it.
#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class QSSPDocumentModifiedTest : public qs::test::EngineTextTest {
protected:
    QSFlagPlatformDocument mPlatform;
    QSSPDocument mDocument{&mPlatform};
    QSFlagPlatformDocument mOtherPlatform;
    QSSPDocument mOther{&mOtherPlatform};
};

TEST_F(QSSPDocumentModifiedTest, AChangeTheHistoryDoesNotHoldMarksOnlyItsOwnDocument) {
    const struct Case {
        const char* what;
        std::function<void(QSSPDocument&)> change;
    } cases[] = {
        {"marks of deleted revision sets removed",
         [](QSSPDocument& document) {
             document.GetSPText()->RevisionMarks().RemoveUnknownRevisionMarks();
         }},
        {"a change told about the script",
         [](QSSPDocument& document) { document.GetScript().PostDocModified(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mPlatform.SetModified(false);
        mOtherPlatform.SetModified(false);
        c.change(mDocument);
        EXPECT_TRUE(mDocument.IsModified());
        EXPECT_FALSE(mOther.IsModified());
    }
}

TEST_F(QSSPDocumentModifiedTest, TheHistorysStepsLeaveTheEditedStateToTheHistory) {
    QSSPText& text = *mDocument.GetSPText();
    QSUndoMgr& history = mDocument.GetScript().GetUndoMgr();
    text.Selection().SetSelection(QSRangeSpec(0, 0), false);
    text.TypeText("Dawn.");
    ASSERT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.IsAtSavedState());
    history.Undo();
    EXPECT_TRUE(history.IsAtSavedState());
    history.Redo();
    // Undone back to the saved state, the script would close without a question only if the
    // typing left no mark of its own.
    EXPECT_FALSE(mPlatform.IsModified());
}

} // namespace
