/*
 * Checks how much of a text is laid out again after an edit, by counting the lines measured. The
 * fixture puts CountingMeasure in the record's line_measure_hook, so each line the builder
 * measures through the hook raises gMeasured before the real measuring is done. Tests lay out
 * once, set the counter to zero, edit, lay out again and compare the count with the lines that had
 * to change.
 */
#include "engine/layout/PgEngineBuildLine.h"

#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/editing/PgEngineNormalise.h"
#include "engine/layout/PgEngineMeasureLine.h"
#include "support/engine/LayoutTestRecord.h"

#include <string>

namespace {

int gMeasured = 0;

// It must pass the call on, since the layout takes its line from what PgEngineMeasureLine puts in
// the state.
void CountingMeasure(rozav_rec* rec, line_build_state* state) {
    ++gMeasured;
    PgEngineMeasureLine(rec, state);
}

} // namespace

class PgEngineBuildLineTest : public LayoutTestRecord {
protected:
    PgEngineBuildLineTest() {
        Locked([](rozav_rec* rec) {
            rec->hooks.line_measure_hook = CountingMeasure;
            return 0;
        });
        gMeasured = 0;
    }

    // Text in blocks of at most 20 characters.
    void InsertInSmallBlocks(const std::string& text) {
        // The limit has to be in the globals before the blocks are normalised to it.
        mGlobals.max_block_chars = 20;
        Insert(0, text);
        Locked([](rozav_rec* rec) { return PgEngineNormaliseBlocks(rec); });
    }
};

TEST_F(PgEngineBuildLineTest, ChangingAWordMidParagraphMeasuresOnlyTheLinesAroundIt) {
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "aaaa ";
    Insert(0, text);
    LayOut();
    const std::vector<int64_t> starts = LineStarts();
    ASSERT_EQ(starts.size(), 10u);

    // Drops the count of the first layout, which measured all ten lines.
    gMeasured = 0;
    Delete(52, 53);
    Insert(52, "b");
    LayOut();
    EXPECT_EQ(LineStarts(), starts);
    // The line before the change, and the changed one; the next ends where it ended.
    EXPECT_EQ(gMeasured, 2);
}

TEST_F(PgEngineBuildLineTest, TypingReportsAChangeInsideOneLine) {
    Insert(0, "aaaa bb\rcccc");
    LayOut();
    line_change change{};
    Locked([&](rozav_rec* rec) {
        const uint16_t x = 'x';
        PgEngineInsertInBlock(rec, &x, 1, 2, &change, 2);
        return 0;
    });
    EXPECT_EQ(change.first_offset, 0);
    EXPECT_EQ(change.flags & kPgChangeInOneLine, kPgChangeInOneLine);

    // A word pushed onto the next line changes two.
    Locked([&](rozav_rec* rec) {
        // The text becomes "aaxxxxxaa bb", whose first ten characters fill a line, so "bb" moves
        // to a line of its own at 10 and "cccc" starts at 13. The same change record goes in
        // again, so the flag set by the first call has to be cleared.
        const std::u16string more = u"xxxx";
        PgEngineInsertInBlock(rec, reinterpret_cast<const uint16_t*>(more.data()), 4, 2, &change,
                              2);
        return 0;
    });
    EXPECT_EQ(change.flags & kPgChangeInOneLine, 0);
    EXPECT_EQ(LineStarts(), (std::vector<int64_t>{0, 10, 13}));
}

TEST_F(PgEngineBuildLineTest, ABlockThatGrowsMovesTheBlocksAfterItWithoutMeasuringThem) {
    SetPage({0, 0, 48, 60}, true);
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "aaaa\r";
    InsertInSmallBlocks(text);
    ASSERT_GE(Blocks().size(), 3u);
    LayOut();
    const std::vector<Record> before = Lines();

    gMeasured = 0;
    Insert(0, "x\r");
    LayOut();
    const std::vector<Record> after = Lines();
    ASSERT_EQ(after.size(), before.size() + 1);
    // The first block measured its three lines again; the others only moved, one line down
    // and across the page breaks.
    EXPECT_LE(gMeasured, 4);
    for (size_t i = 0; i < before.size(); ++i) {
        const int64_t line = int64_t(i) + 1;
        EXPECT_EQ(after[i + 1].rect, line / 4) << "line " << line;
        EXPECT_EQ(after[i + 1].bounds.top, line / 4 * 48 + line % 4 * 12) << "line " << line;
    }
}
