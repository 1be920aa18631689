// The scenes' summaries carried through the script text's packed engine data as embedded
// objects, and taken out again.
#include "script/document/QSScriptUtils.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "script/embedded/QSSceneSummaryEmbedRef.h"
#include "script/revisions/QSRevisionMgr.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qs::test {
namespace {

namespace range = qs::textinterface::range;

// Summaries travel in two passes, one that puts them into the text as objects and one that takes
// them out again. The helpers look at both ends: Carried reads the objects in the text, Summaries
// reads what the scenes hold.
class QSScriptUtilsSummariesTest : public ScriptTextTest {
protected:
    // Four scenes: two ordinary headings, and two of two characters, one with a summary.
    void SetUp() override {
        Build({{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
               {QSElement::kAction, "Bob cooks."},
               {QSElement::kSceneHeading, "EX"},
               {QSElement::kAction, "Rain."},
               {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
               {QSElement::kAction, "Silence."},
               {QSElement::kSceneHeading, "IN"},
               {QSElement::kAction, "Dark."}});
        mScript->RebuildSceneList();
        // Scene 3 is given no summary at all, while scene 2 has one set to the empty string.
        mScript->GetScene(0).SetSummaryText("Bob burns the eggs.");
        mScript->GetScene(1).SetSummaryText("A short heading keeps this.");
        mScript->GetScene(2).SetSummaryText("");
        mScript->GetUndoMgr().ClearUndo();
    }
    std::string Content(QSRozavText& text) {
        return text.GetText(range::DOCUMENT, 0);
    }
    // The summaries of the kind-7 objects in the text, in text order.
    static std::vector<std::string> Carried(QSRozavText& text) {
        std::vector<std::string> summaries;
        int at = 0;
        // The search moves at to the object it finds. The test for at >= 0 comes last because it
        // has to see the value the search left there.
        while (text.Embedded()
                       .FindEmbeddedRef(QSDirection::kForward, at, QSEmbeddedRef::kSceneSummary)
                       .GetKind() == QSEmbeddedRef::kSceneSummary &&
               at >= 0) {
            summaries.push_back(
                QSSceneSummaryEmbedRef(text.Embedded().GetEmbedRecordAt(at)).GetSummary());
            // Stepping past the object found keeps the next search from returning it again, which
            // would never end the loop.
            at += 2;
        }
        return summaries;
    }
    static std::vector<std::string> Summaries(QSScript& script) {
        // The list is rebuilt first so that the scenes are read from the text as it stands now.
        script.RebuildSceneList();
        std::vector<std::string> summaries;
        for (int n = 0; n < script.GetSceneCount(); ++n)
            summaries.push_back(script.GetScene(n).GetSummaryText());
        return summaries;
    }
};

TEST_F(QSScriptUtilsSummariesTest, EverySummaryRidesInTheTextAndComesBackToItsHeading) {
    const std::string original = Content(*mText);
    // The selection lies inside the first heading. Both passes change the text, yet it has to read
    // 3 to 7 after each of them.
    mText->Selection().SetSelection(QSRangeSpec(3, 7), false);
    QSScriptUtils::ConvertSummariesToEmbeds(*mScript);
    // The short heading without a summary carries none; the empty one is carried empty.
    EXPECT_EQ(Carried(*mText), (std::vector<std::string>{"Bob burns the eggs.",
                                                         "A short heading keeps this.", ""}));
    EXPECT_EQ(mText->GetSelection(), (QSGenericRange<int>{3, 7}));

    // The engine's packed data keeps the objects: a copy written and read back holds them.
    {
        // The whole text is copied into a separate one, and that copy is what gets written.
        const std::unique_ptr<QSRozavText> copy =
            mText->GetScrapper().CopyRangeToNewText(QSRangeSpec(0, mText->GetTextLength()), false);
        QSMemObject memory(0, 4096);
        QSOStream output(&memory);
        copy->Write(output);
        // Writing leaves the position behind the last byte, so it has to go back to the start
        // before reading.
        memory.SetPosition(0);
        QSIStream input(&memory);
        QSRozavText read(nullptr, nullptr, nullptr, false);
        read.Read(input);
        EXPECT_EQ(Carried(read), Carried(*mText));
    }

    // A reader knows the summaries only from the objects.
    for (int n = 0; n < mScript->GetSceneCount(); ++n)
        mScript->GetScene(n).SetSummaryText("");
    // The scenes' summaries are blank by now, so whatever they hold afterwards came out of the
    // objects. The objects themselves have to be gone, or the text would differ from the original.
    QSScriptUtils::ConvertEmbedsToSummaries(*mScript);
    EXPECT_EQ(Content(*mText), original);
    EXPECT_EQ(mText->GetSelection(), (QSGenericRange<int>{3, 7}));
    EXPECT_TRUE(Carried(*mText).empty());
    EXPECT_EQ(Summaries(*mScript), (std::vector<std::string>{"Bob burns the eggs.",
                                                             "A short heading keeps this.", "",
                                                             ""}));
    // Neither pass is an edit of the writer's.
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QSScriptUtilsSummariesTest, AWriteThatFailsBetweenThePassesLeavesTheTextAsItWas) {
    const std::string original = Content(*mText);
    // Revision mode is on while the objects go in and out. It has to be on afterwards too, and the
    // text must come back exactly.
    mText->GetTextData().GetRevisionMgr().SetRevisionMode(true);
    // The object carried puts the summaries into the text when it is constructed and takes them
    // out when it is destroyed. The exception destroys it on the way out of the block, so the text
    // is already restored when the checks below run. It needs a name: a temporary would be
    // destroyed at the end of its own statement, before the write.
    EXPECT_THROW(
        {
            const QSScriptUtils::StSummariesAsEmbeds carried(*mScript);
            EXPECT_EQ(Carried(*mText).size(), 3u);
            throw std::runtime_error("disk full");
        },
        std::runtime_error);
    EXPECT_EQ(Content(*mText), original);
    EXPECT_TRUE(Carried(*mText).empty());
    EXPECT_TRUE(mText->GetTextData().GetRevisionMgr().GetRevisionMode());
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
    EXPECT_EQ(Summaries(*mScript)[0], "Bob burns the eggs.");
}

TEST_F(QSScriptUtilsSummariesTest, ATextWithoutSummaryObjectsIsLeftAlone) {
    const std::string original = Content(*mText);
    // With no objects to read, the pass must keep the summaries the scenes already have and not
    // blank them.
    QSScriptUtils::ConvertEmbedsToSummaries(*mScript);
    EXPECT_EQ(Content(*mText), original);
    EXPECT_EQ(Summaries(*mScript), (std::vector<std::string>{"Bob burns the eggs.",
                                                             "A short heading keeps this.", "",
                                                             ""}));
}

} // namespace
} // namespace qs::test
