/*
 * Gives a text two style sheets and checks which paragraphs VisitParagraphFormats passes to its
 * visitor, with which format. SetUp has DefineStyleSheets put ids into mDefinitions, and those ids
 * are then applied to the paragraphs. Visit notes each paragraph with its left indent, 108 or 180,
 * which is enough to tell the two definitions apart. WalkOfTheWholeList works out the same answer
 * from a copy of the format runs, and the last test compares the two for ranges in and around a
 * text.
 */
#include "enginetext/styles/QSParagraphFormatVisitor.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/styles/PgEngineParagraphBounds.h"
#include "enginetext/text/QSStyleSheetDefinitions.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

class QSStyleSheetDefinitionsTest : public EngineTextTest {
protected:
    void SetUp() override {
        mText = NewText();
        // A heading, then action and dialogue in another format.
        mText->InsertText("INT. HOUSE\rBob enters.\rHi.", range::DOCUMENT, false, false);
        // Both start with an empty QSStyleSheetID, which DefineStyleSheets replaces.
        mDefinitions = {
            {QSFontSpec("Courier Quillstone", 12, 0, QSColor::Black(), QSColor::White(), 0, 0, 0, 0,
                        0, 0, 0),
             QSParagraphSpec(QSStyleSheetID(), 0, 108, 540, 1, 0, 0, false, 0)},
            {QSFontSpec("Courier Quillstone", 12, int(QSFontSpec::kBold), QSColor::Black(),
                        QSColor::White(), 0, 0, 0, 0, 0, 0, 0),
             QSParagraphSpec(QSStyleSheetID(), 0, 180, 432, 0, 0, 0, false, 0)},
        };
        // Has to come before the two lines below, which read the ids it stores in mDefinitions.
        DefineStyleSheets(*mText, mDefinitions);
        // The heading with its return takes [0, 11); the second sheet covers two paragraphs, [11,
        // 23) and [23, 26), which therefore share one format.
        mText->ApplyStyleSheet(mDefinitions[0].mParagraph.GetStyleSheetID(), QSRangeSpec(0, 11));
        mText->ApplyStyleSheet(mDefinitions[1].mParagraph.GetStyleSheetID(), QSRangeSpec(11, 26));
    }

    std::vector<std::pair<Range, int64_t>> Visit(const Range& r) {
        std::vector<std::pair<Range, int64_t>> seen;
        VisitParagraphFormats(QSDirection::kForward, r, mText->GetRozavRef(),
                              [&](const Range& paragraph, const par_info& format, const Range&) {
                                  seen.emplace_back(paragraph, format.left_indent);
                                  return kVisitContinue;
                              });
        return seen;
    }

    std::shared_ptr<QSRozavText> mText;
    std::vector<QSStyleSheetDefinition> mDefinitions;
};

TEST_F(QSStyleSheetDefinitionsTest, EachDefinitionGetsItsOwnIds) {
    const QSStyleSheetID first = mDefinitions[0].mParagraph.GetStyleSheetID();
    const QSStyleSheetID second = mDefinitions[1].mParagraph.GetStyleSheetID();
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_NE(first.GetStyleID(), second.GetStyleID());
    EXPECT_NE(first.GetParagraphStyleID(), second.GetParagraphStyleID());
    // Each definition makes one named style, though it carries both a style id and a paragraph
    // style id.
    EXPECT_EQ(PgEngineCountNamedStyles(mText->GetRozavRef()), 2);
}

TEST_F(QSStyleSheetDefinitionsTest, ParagraphsAreVisitedOnceWithTheirFormats) {
    // The last two paragraphs have the same format and are still reported one by one. The third
    // value of the last range, true, marks the paragraph that ends with the text.
    EXPECT_EQ(Visit({0, 26}), (std::vector<std::pair<Range, int64_t>>{
                                  {{0, 11}, 108}, {{11, 23}, 180}, {{23, 26, true}, 180}}));
    // A range inside a paragraph gives the whole paragraph, not the part asked for.
    EXPECT_EQ(Visit({14, 16}), (std::vector<std::pair<Range, int64_t>>{{{11, 23}, 180}}));
    // A range that starts where a paragraph ends leaves that paragraph out.
    EXPECT_EQ(Visit({11, 12}), (std::vector<std::pair<Range, int64_t>>{{{11, 23}, 180}}));
    // An empty range still finds the paragraph that holds it.
    EXPECT_EQ(Visit({24, 24}), (std::vector<std::pair<Range, int64_t>>{{{23, 26, true}, 180}}));

    int calls = 0;
    VisitParagraphFormats(QSDirection::kForward, {0, 26}, mText->GetRozavRef(),
                          [&](const Range&, const par_info&, const Range&) {
                              ++calls;
                              return kVisitStop;
                          });
    // Three paragraphs lie in the range; kVisitStop from the first call keeps the other two from
    // being visited.
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(VisitParagraphFormats(
                     QSDirection::kBackward, {0, 26}, mText->GetRozavRef(),
                     [](const Range&, const par_info&, const Range&) { return kVisitContinue; }),
                 std::domain_error);
}

namespace {

using Visited = std::vector<std::tuple<Range, int64_t, Range>>;

// The walk as it is defined: every paragraph-format run of the text copied out and looked at in
// turn. The visitor walks only the runs near the range; both must see the same paragraphs.
Visited WalkOfTheWholeList(const Range& range, mem_reference record) {
    Visited seen;
    // Stays locked for the whole walk, since the paragraph lookups below work on the record.
    PgEngineRecordLock rec(record);
    const int64_t length = rec->text_size;
    struct Run {
        int64_t start;
        int64_t end;
        par_info format;
    };
    std::vector<Run> runs;
    {
        // The two tables are locked only inside this block; what is needed from them is copied
        // into runs, and the lookups that follow use the copies.
        PgEngineLocked<run_record> list(rec->par_runs);
        PgEngineLocked<par_info> formats(rec->par_table);
        // A run ends where the next entry begins, so the last entry only supplies an end and makes
        // no run of its own. That end is capped at the text's length. Writing the test as i + 1 <
        // Count also covers a list without entries.
        for (int64_t i = 0; i + 1 < list.Count(); ++i)
            runs.push_back(
                {list[i].offset, std::min(list[i + 1].offset, length), formats[list[i].index]});
    }
    const auto visit = [&](const Range& paragraph, const par_info& format) {
        seen.emplace_back(paragraph, format.left_indent, range);
    };
    const bool caret = range.IsEmpty();
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        const bool lastRun = i + 1 == runs.size();
        // On the border of two runs the caret belongs to the later one: with runs [0, 11) and [11,
        // 26), caret 11 is in the second. At the end of the text no later run exists, so the last
        // run takes caret 26.
        const bool holdsCaret = caret && run.start <= range.start &&
                                (range.start < run.end || (lastRun && range.start == run.end));
        // Runs are in text order, so the first one that begins at or past the range's end finishes
        // the walk.
        if (!holdsCaret && run.start >= range.end) {
            // The last run is visited even if it only begins where the range ends, and then as a
            // whole, not by paragraph. In the test below, a range ending at 12 also gets [12, 24).
            if (lastRun && run.start == range.end)
                visit(Range(int(run.start), int(run.end), true), run.format);
            return seen;
        }
        // A caret wants just the run that holds it; another range skips the runs that end at or
        // before its start.
        if (caret ? !holdsCaret : run.end <= range.start)
            continue;
        int64_t start = 0;
        int64_t end = 0;
        // Looks up the paragraph at the range's start, so the walk begins with a whole paragraph:
        // for [14, 16) it asks at 14 and gets [11, 23).
        PgEngineGetParagraphRange(rec.Get(), std::max<int64_t>(run.start, range.start), &start,
                                  &end);
        int64_t at = std::max(start, run.start);
        while (true) {
            PgEngineGetParagraphRange(rec.Get(), at, &start, &end);
            // Clipped to the run at both ends, so that the format passed on belongs to the whole
            // piece.
            start = std::max(start, run.start);
            end = std::min(end, run.end);
            // Returns instead of leaving the loop, because the runs still to come begin even
            // later.
            if (!caret && start >= range.end)
                return seen;
            visit(Range(int(start), int(end), lastRun && end == run.end), run.format);
            // The last condition guards against a paragraph that does not reach past the place
            // asked for, which would repeat this loop forever.
            if (caret || end >= run.end || end <= at)
                break;
            at = end;
        }
        if (caret)
            return seen;
    }
    return seen;
}

} // namespace

TEST_F(QSStyleSheetDefinitionsTest, EveryRangeSeesTheParagraphsOfTheWholeListsWalk) {
    // Six paragraphs in runs of one, two and three paragraphs of alternating formats.
    mText = NewText();
    mText->InsertText("A.\rBb.\rCcc.\rDd.\rE.\rFfff.", range::DOCUMENT, false, false);
    // SetUp defined the sheets on the text just replaced, so the new one needs them before they
    // can be applied.
    DefineStyleSheets(*mText, mDefinitions);
    const int length = mText->GetTextLength();
    // The length is 24. The first run holds one paragraph, the second [3, 7) and [7, 12), the
    // third [12, 16), [16, 19) and [19, 24).
    const struct {
        int start;
        int end;
        int definition;
    } runs[] = {{0, 3, 0}, {3, 12, 1}, {12, length, 0}};
    for (const auto& run : runs)
        mText->ApplyStyleSheet(mDefinitions[run.definition].mParagraph.GetStyleSheetID(),
                               QSRangeSpec(run.start, run.end));
    // Start and end go one past the text on both sides, and the end begins two below the start, so
    // that reversed, empty and outlying ranges are compared as well.
    for (int start = -1; start <= length + 1; ++start) {
        for (int end = start - 2; end <= length + 1; ++end) {
            SCOPED_TRACE(std::to_string(start) + "-" + std::to_string(end));
            const Range range(start, end);
            Visited seen;
            VisitParagraphFormats(
                QSDirection::kForward, range, mText->GetRozavRef(),
                [&](const Range& paragraph, const par_info& format, const Range& asked) {
                    seen.emplace_back(paragraph, format.left_indent, asked);
                    return kVisitContinue;
                });
            EXPECT_EQ(seen, WalkOfTheWholeList(range, mText->GetRozavRef()));
        }
    }
}
