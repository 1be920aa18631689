// The dual dialogues a script text keeps read: after every kind of edit of an object (its columns
// typed in place, undone and redone, the object pasted, its columns marked revised, its CONT'D
// marks decided) the kept object writes the same bytes as one read afresh from the record. A
// script of more dual dialogues than the caches keep at the least still finds every one kept.
#include "script/text/QSDualDialogueCache.h"
#include "script/continueds/QSContinuedsParts.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/bridge/QSRozavEmbedData.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSDualDialogueLayout.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSEmbeddedQSSPTextMsgHandler.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <cstddef>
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
        ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mAt), true, 0, true),
                  mAt);
    }
    // Every dual dialogue of the text, as kept and as read afresh, compared.
    void ExpectKeptEqualsFresh() {
        int objects = 0;
        for (int at = 0;; at += 2) {
            mText->Embedded().FindEmbeddedRef(QSDirection::kForward, at,
                                              QSEmbeddedRef::kDualDialogue);
            if (at < 0)
                break;
            ++objects;
            SCOPED_TRACE("the object at " + std::to_string(at));
            const mem_reference embed = mText->Embedded().GetEmbedRecordAt(at);
            const std::shared_ptr<QSEmbeddedDualDialogue> kept =
                mText->DualDialogues().GetCache().Get(*mText, embed);
            const QSEmbeddedDualDialogue fresh(mText, embed);
            EXPECT_EQ(BytesOf(*kept), BytesOf(fresh));
            EXPECT_EQ(kept->GetLeftText()->GetText(QSRangeSpec(0, 1000), 0),
                      fresh.GetLeftText()->GetText(QSRangeSpec(0, 1000), 0));
        }
        EXPECT_GT(objects, 0);
    }
    std::string LeftColumn() {
        return mText->DualDialogues()
            .GetCache()
            .Get(*mText, mText->Embedded().GetEmbedRecordAt(mAt))
            ->GetLeftText()
            ->GetText(QSRangeSpec(0, 1000), 0);
    }
    // Types into the left column in place, and closes the object again, as one undo step.
    void TypeInTheLeftColumn(const std::string& typed) {
        const QSUndoRecordingScope step(*mText, 1);
        ASSERT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(mAt), 0, nullptr),
                  mAt);
        mText->InsertText(typed, QSRangeSpec(mAt + 1, mAt + 1), false, false);
        mText->SetSelectionRange(QSRangeSpec(0, 0), false);
        ASSERT_EQ(mText->DualDialogues().CloseDDsInEdit(false, false), mAt);
    }

    int mAt = 0;
};

TEST_F(DualDialogueCacheTest, TheKeptObjectFollowsEveryEditOfItsRecord) {
    QSUndoMgr& undo = mScript->GetUndoMgr();
    QSRevisionMgr& revisions = mText->GetTextData().GetRevisionMgr();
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
                 mText->GetScrapper().MakeScrap(QSRangeSpec(mAt, mAt + 3), false);
             const int end = mText->GetTextLength();
             mText->InsertText("\r", QSRangeSpec(end), false, false);
             mText->ScrapPaste(*scrap, QSRangeSpec(mText->GetTextLength()), false, false);
         }},
        {"both columns marked revised",
         [&] { mText->RevisionMode().MarkRevision(QSRangeSpec(0, mText->GetTextLength())); }},
        {"the marks cleared",
         [&] { mText->RevisionMode().ClearRevision(QSRangeSpec(0, mText->GetTextLength())); }},
        {"the CONT'D marks decided",
         [&] {
             mText->SetSelectionRange(QSRangeSpec(0), false);
             mScript->GetAutoContinueds()->ProcessWholeText();
             // The pasted copy's cues continue the speakers of the object before it; each
             // copy is an object of its own, so the first one's typed cue stays unmarked.
             int copy = mAt + 2;
             mText->Embedded().FindEmbeddedRef(QSDirection::kForward, copy,
                                               QSEmbeddedRef::kDualDialogue);
             ASSERT_GT(copy, mAt);
             ASSERT_TRUE(mText->DualDialogues()
                             .GetCache()
                             .Get(*mText, mText->Embedded().GetEmbedRecordAt(copy))
                             ->IsAutoContinued(QSEmbeddedDualDialogue::kLeft));
             ASSERT_FALSE(mText->DualDialogues()
                              .GetCache()
                              .Get(*mText, mText->Embedded().GetEmbedRecordAt(mAt))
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

// A scene of more speeches joined into dual dialogues than the caches keep at the least.
class ManyDualDialoguesTest : public qs::test::ScriptTextTest {
protected:
    static constexpr int kObjects = 300;

    void SetUp() override {
        std::vector<Paragraph> paragraphs = {{QSElement::kSceneHeading, "INT. KITCHEN - DAY"}};
        for (int n = 0; n < kObjects; ++n) {
            paragraphs.push_back({QSElement::kCharacter, "BOB"});
            paragraphs.push_back({QSElement::kDialogue, "Eggs " + std::to_string(n) + "."});
            paragraphs.push_back({QSElement::kCharacter, "MARY"});
            paragraphs.push_back({QSElement::kDialogue, "Toast."});
        }
        paragraphs.push_back({QSElement::kAction, "They eat."});
        Build(paragraphs);
        for (int n = kObjects - 1; n >= 0; --n) {
            const int at = mStarts[1 + 4 * n];
            ASSERT_EQ(
                mText->DualDialogues().InsertDualDialogue(QSPositionSpec(at), false, 0, false), at);
        }
        for (int at = 0;; at += 2) {
            mText->Embedded().FindEmbeddedRef(QSDirection::kForward, at,
                                              QSEmbeddedRef::kDualDialogue);
            if (at < 0)
                break;
            mEmbeds.push_back(mText->Embedded().GetEmbedRecordAt(at));
        }
        ASSERT_EQ(mEmbeds.size(), size_t{kObjects});
    }

    std::vector<mem_reference> mEmbeds;
};

TEST_F(ManyDualDialoguesTest, PassesOverEveryObjectFindThemAllKept) {
    QSDualDialogueCache& cache = mText->DualDialogues().GetCache();
    auto& handler =
        dynamic_cast<QSEmbeddedQSSPTextMsgHandler&>(*mText->Embedded().GetEmbeddedMsgHandler());
    const QSParagraphSpec& general = mScript->GetElementList().GetGeneral()->GetParagraphSpec();
    const int width = general.GetRightIndent() - general.GetLeftIndent();
    std::vector<std::shared_ptr<QSEmbeddedDualDialogue>> objects;
    std::vector<std::shared_ptr<QSDualDialogueLayout>> layouts;
    for (const mem_reference embed : mEmbeds) {
        objects.push_back(cache.Get(*mText, embed));
        layouts.push_back(handler.GetLayout(embed, width));
    }
    // As drawing every page in turn asks for them, twice over: each is the one kept.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t n = 0; n < mEmbeds.size(); ++n) {
            SCOPED_TRACE("pass " + std::to_string(pass) + ", object " + std::to_string(n));
            EXPECT_EQ(cache.Get(*mText, mEmbeds[n]), objects[n]);
            EXPECT_EQ(handler.GetLayout(mEmbeds[n], width), layouts[n]);
        }
    EXPECT_GE(cache.Size(), size_t{kObjects});
    EXPECT_LE(cache.Size(), QSDualDialogueCache::MostEntries(*mText));
    EXPECT_LE(handler.CountLayouts(), QSDualDialogueCache::MostEntries(*mText));

    // An object typed in still reads as a fresh read does, and its layout is made again.
    const int at = mStarts[1];
    ASSERT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(at), 0, nullptr), at);
    mText->InsertText("!", QSRangeSpec(at + 1, at + 1), false, false);
    mText->SetSelectionRange(QSRangeSpec(0, 0), false);
    ASSERT_EQ(mText->DualDialogues().CloseDDsInEdit(false, false), at);
    const mem_reference edited = mText->Embedded().GetEmbedRecordAt(at);
    const QSEmbeddedDualDialogue fresh(mText, edited);
    EXPECT_EQ(BytesOf(*cache.Get(*mText, edited)), BytesOf(fresh));
    EXPECT_NE(handler.GetLayout(edited, width), layouts.front());
}

} // namespace
