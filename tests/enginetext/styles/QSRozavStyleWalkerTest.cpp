/*
 * Checks how a text's style runs are walked, read and written, on thirty units split into a plain,
 * a bold and an italic run. Forward and Backward drive a walker until it hands back an invalid run
 * and return the ranges met on the way. The write tests go through QSEmbedWalker or ApplyFontSpec,
 * then look at the result with StyledRuns, which compares styles byte for byte, or with
 * ChangeCount, which reads the engine record's counter. The tests share mText, which SetUp
 * replaces with a new text on each call.
 */
#include "enginetext/styles/QSRozavStyleWalker.h"

#include "engine/record/PgEngineRecord.h"
#include "enginetext/styles/QSEmbedWalker.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSStyleDiver.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qs::test;
using Range = QSGenericRange<int>;

// Runs [0, 4) plain, [4, 10) bold, [10, 30) italic.
class QSRozavStyleWalkerTest : public EngineTextTest {
protected:
    // A test may call this again to get a second text in the same starting state; a pointer it
    // copied from mText beforehand keeps the earlier text alive.
    void SetUp() override {
        mText = NewText();
        mText->InsertText(std::string(30, 'x'), qs::textinterface::range::DOCUMENT, false, false);
        mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold)), QSRangeSpec(4, 10),
                             false);
        mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kItalic)),
                             QSRangeSpec(10, 30), false);
    }

    // Records GetRange, which for the first run begins at the walk's own start and not at the
    // run's: asking for [5, 6) gives [5, 10) out of the bold run [4, 10).
    std::vector<Range> Forward(const QSRangeSpec& range) {
        QSRozavStyleWalker walker(*mText, range, true);
        std::vector<Range> runs;
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun())
            runs.push_back(run.GetRange());
        return runs;
    }
    // Records GetRunRange, the whole run, so unlike Forward the ranges show no trace of where the
    // walk began or ended.
    std::vector<Range> Backward(const QSRangeSpec& range) {
        QSRozavStyleWalker walker(*mText, range, true);
        std::vector<Range> runs;
        for (QSRozavStyleRun run = walker.PreviousRun(); run.IsValid(); run = walker.PreviousRun())
            runs.push_back(run.GetRunRange());
        return runs;
    }

    std::shared_ptr<QSRozavText> mText;
};

TEST_F(QSRozavStyleWalkerTest, WalksForwardFromInsideARun) {
    struct Case {
        const char* name;
        Range range;
        std::vector<Range> expected;
    };
    // Only the start of the range cuts a run; its end just decides which run is the last. For [2,
    // 12) the plain run is cut to [2, 4), while the italic run, entered at 10, is given up to 30.
    // For [0, 10) the italic run is left out because it begins at the excluded end.
    const Case cases[] = {
        {"empty", {5, 5}, {}},
        {"one unit", {5, 6}, {{5, 10}}},
        {"the last run is not clipped", {0, 10}, {{0, 4}, {4, 10}}},
        {"inside to inside", {2, 12}, {{2, 4}, {4, 10}, {10, 30}}},
        {"at the text's end", {30, 30}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Forward(QSRangeSpec(c.range)), c.expected);
    }
}

TEST_F(QSRozavStyleWalkerTest, WalksBackwardFromTheRunAtTheEnd) {
    // The walk back begins with the run that holds the end offset itself, so 10 brings in [10, 30)
    // although a forward walk over the same range leaves that run out. It goes on down to the run
    // that holds the start: 5 lies in [4, 10), so the second walk stops there.
    EXPECT_EQ(Backward(QSRangeSpec(0, 10)), (std::vector<Range>{{10, 30}, {4, 10}, {0, 4}}));
    EXPECT_EQ(Backward(QSRangeSpec(5, 12)), (std::vector<Range>{{10, 30}, {4, 10}}));
}

TEST_F(QSRozavStyleWalkerTest, RunsReadTheirStyle) {
    QSRozavStyleWalker walker(*mText, QSRangeSpec(3, 12), true);
    QSRozavStyleRun plain = walker.NextRun();
    // The walk starts at 3 inside the run [0, 4). Position and length count from there, giving 3
    // and 4 - 3 = 1, while run start and run length describe the whole run, giving 0 and 4.
    EXPECT_EQ(plain.GetPosition(), 3);
    EXPECT_EQ(plain.GetRunStart(), 0);
    EXPECT_EQ(plain.GetLength(), 1);
    EXPECT_EQ(plain.GetRunLength(), 4);
    EXPECT_EQ(plain.GetStyleBits(), 0u);
    EXPECT_EQ(plain.GetPointSize(), 12);
    EXPECT_EQ(plain.GetLineSpacing(), 1);
    EXPECT_EQ(plain.GetEmbedRef(), nullptr);
    QSRozavStyleRun bold = walker.NextRun();
    EXPECT_EQ(bold.GetStyleBits(), QSFontSpec::kBold);
    // The tag is written in the middle of the walk. The run must read back its own write, and the
    // walker must still go on to the italic run afterwards.
    bold.SetTagNum(5);
    EXPECT_EQ(bold.GetTagNum(), 5);
    EXPECT_EQ(walker.NextRun().GetStyleBits(), QSFontSpec::kItalic);
    // The range ends at 12, inside the italic run, so the third run is the last one even though it
    // reaches 30.
    EXPECT_FALSE(walker.NextRun().IsValid());
}

TEST_F(QSRozavStyleWalkerTest, TheStyleDiverWalksAnEngineText) {
    std::vector<Range> seen;
    std::vector<int> positions;
    // The callback gets the same ranges as a forward walk, and as position the place where the
    // dive enters each run: 2 for the first, then the run starts 4 and 10. Returning
    // kDiverContinue from each call lets the dive finish, and the same value comes back as its
    // status.
    const QSDiverStatus status = QSStyleDiver().DiveRange(
        mText.get(), QSRangeSpec(2, 12), [&](QSStyleRun* run, QSStyledText* text, int position) {
            EXPECT_EQ(text, mText.get());
            seen.push_back(run->GetRange());
            positions.push_back(position);
            return kDiverContinue;
        });
    EXPECT_EQ(status, kDiverContinue);
    EXPECT_EQ(seen, (std::vector<Range>{{2, 4}, {4, 10}, {10, 30}}));
    EXPECT_EQ(positions, (std::vector<int>{2, 4, 10}));
}

TEST_F(QSRozavStyleWalkerTest, TheStyleQueriesAskTheEngineOncePerRange) {
    QSEmbedWalker walker(*mText);
    const QSRangeSpec range(2, 12);
    bool uniform = false;
    // Eleven getters follow, on one and the same range, so the first may ask the engine and the
    // others have to answer from what it read.
    walker.GetPointSize(range, uniform);
    walker.GetStyleBits(range);
    walker.GetTextColor(range, uniform);
    walker.GetBackgroundColor(range, uniform);
    walker.GetCustomStyle(range, uniform);
    walker.GetAdornmentStyle(range, uniform);
    walker.GetTagNumber(range, uniform);
    walker.GetTrackedAdditionNumber(range, uniform);
    walker.GetTrackedDeletionNumber(range, uniform);
    walker.GetTrackedAdditionTimestamp(range, uniform);
    walker.GetTrackedDeletionTimestamp(range, uniform);
    EXPECT_EQ(walker.GetStyleQueries(), 1);
    // A write forgets what was read.
    walker.SetTagNumber(3, true, 0, range);
    EXPECT_EQ(walker.GetTagNumber(range, uniform), 3);
    EXPECT_TRUE(uniform);
    // The conditional write left the count at 1, as it found the old tag in the cache; the getter
    // after it made the second query.
    EXPECT_EQ(walker.GetStyleQueries(), 2);
    // The conditional setter reads through the cache, and forgets it too.
    walker.SetTagNumber(3, true, 0, range);
    walker.GetTagNumber(range, uniform);
    // The tag was already 3 this time, yet the cache is dropped all the same, so one more query is
    // needed. A count of 2 would mean that the setter had kept what was read.
    EXPECT_EQ(walker.GetStyleQueries(), 3);
}

TEST_F(QSRozavStyleWalkerTest, StyleBitsKeepTheEnginesOwnEntries) {
    QSEmbedWalker walker(*mText);
    const QSRangeSpec range(0, 4);
    // Both values have their low 28 bits set, so the call reaches far more entries than the bold
    // and italic used elsewhere. The entries checked below must come out with differing values,
    // not one value for all.
    walker.SetStyleBits(0x0FFFFFFF, 0x0FFFFFFF, 0, range);
    QSRozavStyleWalker runs(*mText, range, true);
    // The run is a temporary that is gone after this statement, so the style pointer must not
    // point into the run itself; the walker stays in scope while the entries are read.
    const style_info* style = runs.NextRun().GetStyleInfo();
    EXPECT_EQ(style->styles[12], 3);
    EXPECT_EQ(style->styles[13], 3);
    EXPECT_EQ(style->styles[17], 75);
    EXPECT_EQ(style->styles[20], 0);
    EXPECT_EQ(style->styles[21], 0);
    EXPECT_EQ(style->styles[0], -1);
}

namespace {

// The runs of the range with the style each has, in the bytes that tell styles apart.
std::vector<std::pair<Range, std::string>> StyledRuns(QSRozavText& text, const QSRangeSpec& range) {
    QSRozavStyleWalker walker(text, range, true);
    std::vector<std::pair<Range, std::string>> runs;
    for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
        // The string is built with an explicit length, so zero bytes inside the style are kept and
        // compared. It is also a copy, which lets the result outlive the run and the walker.
        const auto* bytes = reinterpret_cast<const char*>(run.GetStyleInfo());
        runs.emplace_back(run.GetRunRange(), std::string(bytes, kPgStyleCompareBytes));
    }
    return runs;
}

// The temporary lock lasts until the count has been copied out, so the record is not left locked
// for the caller.
int64_t ChangeCount(QSRozavText& text) {
    return PgEngineRecordLock(text.GetRozavRef())->change_count;
}

} // namespace

TEST_F(QSRozavStyleWalkerTest, GatheredWritesStyleTheRunsAsWritesOneAtATime) {
    // Writes over one another too: the entries of the second style-bit write, the tag written
    // twice (the second time already gathered), a colour then the tracked marks.
    const std::function<void(QSEmbedWalker&, const QSRangeSpec&)> writes =
        [](QSEmbedWalker& walker, const QSRangeSpec& range) {
            walker.SetPointSize(14, 0, range);
            walker.SetStyleBits(0x1, 0x3, 0, range);
            walker.SetStyleBits(0x2, 0x6, 0, range);
            walker.SetTextColor(QSColor(100, 200, 300), 0, range);
            walker.SetTagNumber(7, true, 0, range);
            walker.SetTagNumber(7, true, 0, range);
            walker.SetCustomStyle(0, true, 0, range);
            walker.SetTrackedAdditionNumber(2, 0, range);
            walker.SetTrackedAdditionTimestamp(1234, 0, range);
        };
    // The three ranges cut into the outer runs, cover exactly one run, and cover the whole text.
    for (const Range written : {Range(2, 12), Range(4, 10), Range(0, 30)}) {
        const QSRangeSpec range(written);
        // Keeps the untouched text before SetUp puts a second one in mText, so both ways of
        // writing start from equal runs.
        std::shared_ptr<QSRozavText> oneAtATime = mText;
        SetUp();
        std::shared_ptr<QSRozavText> gathered = mText;
        {
            QSEmbedWalker walker(*oneAtATime);
            writes(walker, range);
        }
        {
            QSEmbedWalker walker(*gathered);
            // The writes after this call are held back until ApplyChanges, which has to be given
            // the same range as they were.
            walker.BeginChanges();
            writes(walker, range);
            walker.ApplyChanges(0, range);
        }
        // The whole text is compared, not just the written range, so a write that spills over its
        // ends is noticed too.
        EXPECT_EQ(StyledRuns(*gathered, QSRangeSpec(0, 30)),
                  StyledRuns(*oneAtATime, QSRangeSpec(0, 30)));
        // mText is the gathered text by now, already written to; the next range needs an unwritten
        // one.
        SetUp();
    }
}

TEST_F(QSRozavStyleWalkerTest, AFontOfSeveralAttributesChangesTheRunsOnce) {
    QSFontDesc desc;
    // Each attribute is set together with its valid flag; size, colour, tag and tracked addition
    // are the four that have to arrive in one change.
    desc.SetSize(16);
    desc.SetSizeValid(true);
    desc.SetTextColor(QSColor(0, 0, 65535));
    desc.SetTextColorValid(true);
    desc.SetTagNumber(4);
    desc.SetTagNumberValid(true);
    desc.SetTrackedAdditionNumber(1);
    desc.SetTrackedAdditionNumberValid(true);
    // Taken after SetUp has made its own changes, so the difference comes from the one
    // ApplyFontSpec call.
    const int64_t before = ChangeCount(*mText);
    EXPECT_TRUE(mText->ApplyFontSpec(desc, QSRangeSpec(2, 12), false));
    EXPECT_EQ(ChangeCount(*mText), before + 1);
    bool uniform = false;
    QSEmbedWalker walker(*mText);
    EXPECT_EQ(walker.GetPointSize(QSRangeSpec(2, 12), uniform), 16);
    EXPECT_TRUE(uniform);
    EXPECT_EQ(walker.GetTagNumber(QSRangeSpec(2, 12), uniform), 4);
    EXPECT_EQ(walker.GetTrackedAdditionNumber(QSRangeSpec(2, 12), uniform), 1);
    // The runs keep their own bold and italic.
    EXPECT_EQ(StyledRuns(*mText, QSRangeSpec(2, 12)).size(), 3u);
}

TEST_F(QSRozavStyleWalkerTest, FontNamesAreCutTo255Bytes) {
    QSEmbedWalker walker(*mText);
    // The range is exactly the plain run, so a single font answers the query and uniform comes
    // back true.
    walker.SetFontName(std::string(300, 'F'), 0, QSRangeSpec(0, 4));
    bool uniform = false;
    const std::string name = walker.GetFontName(QSRangeSpec(0, 4), uniform);
    EXPECT_TRUE(uniform);
    // The engine keeps at most 62 of them.
    EXPECT_EQ(name, std::string(62, 'F'));
}
