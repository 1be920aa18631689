#include "engine/layout/PgEngineLocate.h"

#include "support/engine/LayoutTestRecord.h"

#include <set>
#include <string>

namespace {

class PgEngineLocateTest : public LayoutTestRecord {
protected:
    // The line record a located point stands in, found the long way.
    pg_run_place RunOfLocated(int64_t offset) {
        return Locked([&](rozav_rec* rec) {
            const t_select point = PgEngineLocateOffset(rec, offset);
            return PgEngineRunOf(rec, &point);
        });
    }
    void ExpectSameRunAsLocated(int64_t offset) {
        SCOPED_TRACE(offset);
        // First, so that it is the one that lays a block out when it needs to be.
        const pg_run_place held =
            Locked([&](rozav_rec* rec) { return PgEngineRunHolding(rec, offset); });
        const pg_run_place located = RunOfLocated(offset);
        EXPECT_EQ(held.block_index, located.block_index);
        EXPECT_EQ(held.block_begin, located.block_begin);
        EXPECT_EQ(held.run_index, located.run_index);
        EXPECT_EQ(held.run_end, located.run_end);
        EXPECT_EQ(held.run.offset, located.run.offset);
        EXPECT_EQ(held.run.page_rect_index, located.run.page_rect_index);
        EXPECT_EQ(held.run.bounds.top, located.run.bounds.top);
        EXPECT_EQ(held.run.bounds.bottom, located.run.bounds.bottom);
    }
};

TEST_F(PgEngineLocateTest, TheRunHoldingAnOffsetIsTheOneALocatedPointStandsIn) {
    // Words that wrap at ten characters a line, paragraphs of several lines, and enough of them
    // for more than one block.
    std::string text;
    while (text.size() < 12000)
        text += "Bob walks to the door and waits.\rHi.\r\rA long speech that goes on.\r";
    Insert(0, text);
    const int64_t size = int64_t(text.size());
    std::set<int64_t> offsets = {-5, size - 1, size, size + 3};
    for (int64_t offset = 0; offset < 80; ++offset)
        offsets.insert(offset);
    const auto blocks = Blocks();
    ASSERT_GT(blocks.size(), 1u);
    for (const auto& [begin, end] : blocks)
        for (int64_t near = -2; near <= 2; ++near)
            offsets.insert(std::max<int64_t>(0, begin + near));
    // The blocks are laid out on demand, the last one too.
    for (int64_t offset : offsets)
        ExpectSameRunAsLocated(offset);
}

TEST_F(PgEngineLocateTest, AnEmptyTextHasItsOneRunAtItsStart) {
    for (int64_t offset : {0, 4})
        ExpectSameRunAsLocated(offset);
}

} // namespace
