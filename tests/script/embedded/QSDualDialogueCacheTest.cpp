// The dual dialogues a script text keeps read: after every kind of edit of an object (its columns
// typed in place, undone and redone, the object pasted, its columns marked revised, its CONT'D
// marks decided) the kept object writes the same bytes as one read afresh from the record.
#include "script/embedded/QSDualDialogueCache.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "enginetext/bridge/QSRozavEmbedData.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "engine/memory/PgEngineLocked.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/processors/QSAutoContinuedsProcessor.h"
#include "script/revisions/QSRevisionMgr.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {


// The bytes the object stores in its record.
std::vector<uint8_t> BytesOf(const QSEmbeddedDualDialogue& object) {
    const mem_reference data = NewRozavMemoryFromObject(object);
    std::vector<uint8_t> bytes;
    {
        PgEngineLocked<uint8_t> locked(data);
        bytes.assign(locked.Get(), locked.Get() + locked.Count());
    }
    PgEngineDisposeIfAny(data);
    return bytes;
}

class DualDialogueCacheTest : public qs::test::ScriptTextTest {
protected:
    // BOB speaks, then BOB again beside MARY: the left column's cue continues the speech
    // before the object, so deciding the CONT'D marks changes the object.
    void SetUp() override {
        Build({{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
               {QSElement::kCharacter, "BOB"},
               {QSElement::kDialogue, "Morning."},
               {QSElement::kCharacter, "BOB"},
               {QSElement::kParenthetical, "(quietly)"},
               {QSElement::kDialogue, "Eggs again."},
               {QSElement::kCharacter, "MARY (V.O.)"},
               {QSElement::kDialogue, "Always eggs."},
               {QSElement::kTransition, "CUT TO:"}});
        mAt = mStarts[3];
        ASSERT_EQ(mText->InsertDualDialogue(QSPositionSpec(mAt), true, 0, true), mAt);
    }
    // Every dual dialogue of the text, as kept and as read afresh, compared.
    void ExpectKeptEqualsFresh() {
        int objects = 0;
        for (int at = 0;; at += 2) {
            mText->FindEmbeddedRef(QSDirection::kForward, at, QSEmbeddedRef::kDualDialogue);
            if (at < 0)
                break;
            ++objects;
            SCOPED_TRACE("the object at " + std::to_string(at));
            const mem_reference embed = mText->GetEmbedRecordAt(at);
            const std::shared_ptr<QSEmbeddedDualDialogue> kept =
                mText->GetDualDialogueCache().Get(*mText, embed);
            const QSEmbeddedDualDialogue fresh(mText, embed);
            EXPECT_EQ(BytesOf(*kept), BytesOf(fresh));
            EXPECT_EQ(kept->GetLeftText()->GetText(QSRangeSpec(0, 1000), 0),
                      fresh.GetLeftText()->GetText(QSRangeSpec(0, 1000), 0));
        }
        EXPECT_GT(objects, 0);
    }
    std::string LeftColumn() {
        return mText->GetDualDialogueCache()
            .Get(*mText, mText->GetEmbedRecordAt(mAt))
            ->GetLeftText()
            ->GetText(QSRangeSpec(0, 1000), 0);
    }
    // Types into the left column in place, and closes the object again, as one undo step.
    void TypeInTheLeftColumn(const std::string& typed) {
        const QSUndoRecordingScope step(*mText, 1);
        ASSERT_EQ(mText->BeginEditDualDialogue(QSPositionSpec(mAt), 0, nullptr), mAt);
        mText->InsertText(typed, QSRangeSpec(mAt + 1, mAt + 1), false, false);
        mText->SetSelectionRange(QSRangeSpec(0, 0), false);
        ASSERT_EQ(mText->CloseDDsInEdit(false, false), mAt);
    }

    int mAt = 0;
};

TEST_F(DualDialogueCacheTest, TheKeptObjectFollowsEveryEditOfItsRecord) {
    QSUndoMgr& undo = mScript->GetUndoMgr();
    QSRevisionMgr& revisions = mText->GetRevisionMgr();
    QSRevisionObject revision;
    revision.SetID(2);
    revisions.GetRevisions()->push_back(revision);
    revisions.SetActiveRevisionIndex(revisions.FindRevisionIndex(2));
    struct Edit {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Edit> edits = {
        {"the object made", [] {}},
        {"a column typed in place", [&] { TypeInTheLeftColumn("!"); }},
        {"the typing undone", [&] { undo.Undo(); }},
        {"the typing redone", [&] { undo.Redo(); }},
        {"the object pasted after the text",
         [&] {
             const std::unique_ptr<QSRozavScrapText> scrap =
                 mText->MakeScrap(QSRangeSpec(mAt, mAt + 3), false);
             const int end = mText->GetTextLength();
             mText->InsertText("\r", QSRangeSpec(end), false, false);
             mText->ScrapPaste(*scrap, QSRangeSpec(mText->GetTextLength()), false, false);
         }},
        {"both columns marked revised",
         [&] { mText->MarkRevision(QSRangeSpec(0, mText->GetTextLength())); }},
        {"the marks cleared", [&] { mText->ClearRevision(QSRangeSpec(0, mText->GetTextLength())); }},
        {"the CONT'D marks decided",
         [&] {
             mText->SetSelectionRange(QSRangeSpec(0), false);
             mScript->GetAutoContinuedsProcessor().ProcessWholeText();
             ASSERT_TRUE(mText->GetDualDialogueCache()
                             .Get(*mText, mText->GetEmbedRecordAt(mAt))
                             ->IsAutoContinued(QSEmbeddedDualDialogue::kLeft));
         }},
        {"the typed CONT'D marks removed", [&] { mScript->RemoveTypedContinueds(); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // The cache holds every object as it was before the edit.
        ExpectKeptEqualsFresh();
        edit.apply();
        ExpectKeptEqualsFresh();
    }
}

TEST_F(DualDialogueCacheTest, UndoAndRedoGiveTheColumnsOfTheirState) {
    QSUndoMgr& undo = mScript->GetUndoMgr();
    const std::string before = LeftColumn();
    TypeInTheLeftColumn("!");
    const std::string typed = LeftColumn();
    ASSERT_NE(typed, before);
    undo.Undo();
    EXPECT_EQ(LeftColumn(), before);
    undo.Redo();
    EXPECT_EQ(LeftColumn(), typed);
}

} // namespace
