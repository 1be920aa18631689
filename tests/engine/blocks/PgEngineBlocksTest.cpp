/*
 * Edits an engine record and checks how its text is cut into blocks and how the lists that hold
 * text offsets follow the edits. Tests change the text with Insert and Delete, reach the record
 * itself through Locked, and read the outcome with Blocks, Runs and Text. Insertions normally cut
 * oversized blocks themselves; setting kPgStateKeepBlocks first holds that back, so that a split
 * point or a direct call of PgEngineNormaliseBlocks can be looked at alone. Two later tests replay
 * one series of edits in two ways and require equal results.
 */
#include "engine/blocks/PgEngineBlocks.h"

#include "engine/editing/PgEngineInsertText.h"
#include "engine/editing/PgEngineNormalise.h"
#include "engine/selection/PgEngineSelection.h"
#include "support/engine/EngineTestRecord.h"

#include <string>
#include <vector>

namespace {

using BlockList = std::vector<std::pair<int64_t, int64_t>>;

class PgEngineBlocksTest : public EngineTestRecord {
protected:
    // The split offset the default hook finds for one block of the text.
    int64_t SplitOf(const std::u16string& text) {
        Locked([](rozav_rec* rec) {
            // Has to be set before the insertion: otherwise a text over the limit would already be
            // split, and block 0 would hold just its first part.
            rec->state_flags |= kPgStateKeepBlocks;
            return 0;
        });
        Insert(0, text);
        return Locked([](rozav_rec* rec) {
            PgEngineLocked<text_block> blocks(rec->text_blocks);
            return PgEngineDefaultSplitPoint(rec, &blocks[0]);
        });
    }

    // Blocks are half-open ranges: the first starts at 0, each next one starts where the last
    // ended, and the final end is the text's size. {0, 4001}, {4001, 10241} passes for 10241
    // characters.
    void ExpectContiguous() {
        const BlockList blocks = Blocks();
        int64_t begin = 0;
        for (const auto& [first, last] : blocks) {
            EXPECT_EQ(first, begin);
            // Equal ends are allowed, since an empty text still has one empty block.
            EXPECT_GE(last, first);
            begin = last;
        }
        EXPECT_EQ(begin, int64_t(Text().size()));
    }
};

} // namespace

TEST_F(PgEngineBlocksTest, ALongInsertionEndsInBlocksWithinTheLimit) {
    Insert(0, std::string(30000, 'x'));
    const BlockList blocks = Blocks();
    // Two blocks of at most 10240 hold 20480 characters, so 30000 need at least three.
    EXPECT_GT(blocks.size(), 2u);
    for (const auto& [begin, end] : blocks)
        EXPECT_LE(end - begin, 10240);
    ExpectContiguous();
    Locked([](rozav_rec* rec) {
        EXPECT_EQ(rec->text_size, 30000);
        EXPECT_EQ(rec->insert_count, 0);
        return 0;
    });
}

TEST_F(PgEngineBlocksTest, TheSplitPointPrefersParagraphEndsThenWordBreaks) {
    struct Case {
        const char* name;
        // Offsets in a text of x's and the unit to put there. The expected value is the offset
        // after the break, so a mark at 4000 gives 4001.
        std::vector<std::pair<size_t, char16_t>> marks;
        int64_t expected;
    };
    // Half of 10241 is 5120, the fallback when there is no break. The paragraph end at 3000 is
    // still taken, but the one at 2000 loses to the space at 5000. The last two cases move on by
    // one unit: 4001 would start a block with a combining mark, and 5120 would cut a surrogate
    // pair.
    const Case cases[] = {
        {"a paragraph end at 4000", {{4000, u'\r'}}, 4001},
        {"a paragraph end before the window", {{3000, u'\r'}}, 3001},
        {"a paragraph end outside both windows", {{2000, u'\r'}, {5000, u' '}}, 5001},
        {"a space at 5000", {{5000, u' '}}, 5001},
        {"nothing to break at", {}, 5120},
        {"a paragraph end and its combining mark", {{4000, u'\r'}, {4001, u'\x0301'}}, 4002},
        {"half way inside a surrogate pair", {{5119, u'\xD83D'}, {5120, u'\xDE00'}}, 5121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its text and the keep-blocks flag in the old record.
        NewRecord();
        // One unit over the limit of 10240.
        std::u16string text(10241, u'x');
        for (const auto& [at, unit] : c.marks)
            text[at] = unit;
        EXPECT_EQ(SplitOf(text), c.expected);
    }
}

TEST_F(PgEngineBlocksTest, NormalisingSplitsAfterTheBreakAndNeverInsideACharacter) {
    std::u16string text(10241, u'x');
    // The pair lies across the middle, so a plain halving at 5120 would separate its two units.
    text[5119] = u'\xD83D';
    text[5120] = u'\xDE00';
    Locked([](rozav_rec* rec) {
        rec->state_flags |= kPgStateKeepBlocks;
        return 0;
    });
    Insert(0, text);
    EXPECT_EQ(Blocks().size(), 1u);
    // The flag is still set here. It holds back the pass that an insertion makes, but not this
    // direct call.
    Locked([](rozav_rec* rec) { return PgEngineNormaliseBlocks(rec); });
    EXPECT_EQ(Blocks(), (BlockList{{0, 5121}, {5121, 10241}}));
    EXPECT_EQ(Text(), text);
}

TEST_F(PgEngineBlocksTest, DeletingAcrossThreeBlocksMergesThem) {
    std::string text;
    for (int i = 0; i < 3; ++i)
        text += std::string(8000, char('a' + i)) + "\r";
    // Three paragraphs of 8001 characters. No two fit in one block of 10240, so each gets its own.
    Insert(0, text);
    const BlockList before = Blocks();
    ASSERT_EQ(before.size(), 3u);
    // From inside the first block to inside the last.
    Delete(4000, 20000);
    EXPECT_EQ(Blocks().size(), 1u);
    ExpectContiguous();
    const std::u16string left = Text();
    EXPECT_EQ(left.size(), text.size() - 16000);
    // The seam lies at 4000: two a's before it and two c's after it.
    EXPECT_EQ(left.substr(3998, 4), u"aacc");
}

TEST_F(PgEngineBlocksTest, DeletingTheEndOfABlockMergesItWithTheNext) {
    std::string text(10241, 'x');
    text[4000] = '\r';
    Insert(0, text);
    ASSERT_EQ(Blocks(), (BlockList{{0, 4001}, {4001, 10241}}));
    // Takes the paragraph end along with the 1000 characters before it. The 9240 left are within
    // the limit, so the second block joins the first.
    Delete(3000, 4001);
    EXPECT_EQ(Blocks(), (BlockList{{0, 9240}}));
}

TEST_F(PgEngineBlocksTest, DeletingAllTextLeavesOneEmptyBlock) {
    Insert(0, std::string(25000, 'x'));
    Delete(0, 25000);
    // The block list is never left empty, so a lookup at offset 0 still finds a block.
    EXPECT_EQ(Blocks(), (BlockList{{0, 0}}));
    EXPECT_TRUE(Text().empty());
}

TEST_F(PgEngineBlocksTest, TheTextEndMapsToTheLastBlock) {
    Insert(0, std::string(15000, 'x'));
    Locked([](rozav_rec* rec) {
        int64_t index = -1;
        // The lookup leaves the block list locked for the pointer it returns, so each call is
        // paired with an unlock even where the pointer is ignored.
        PgEngineFindBlock(rec, rec->text_size, &index, false, false);
        PgEngineUnlockMemory(rec->text_blocks);
        // 15000 lies in no half-open block, since the last one ends there, yet it has to map to
        // that block.
        EXPECT_EQ(index, PgEngineGetMemorySize(rec->text_blocks) - 1);
        PgEngineFindBlock(rec, 0, &index, false, false);
        PgEngineUnlockMemory(rec->text_blocks);
        EXPECT_EQ(index, 0);
        return 0;
    });
}

// The block of an offset is the first whose end lies beyond it, the last for the text's end
// and past it: in texts of one block to nine, each typed as so many pieces at its end (odd and
// even counts, of which each halving keeps a different share), at and around every block's end.
TEST_F(PgEngineBlocksTest, TheBlockOfAnOffsetIsTheFirstEndingBeyondIt) {
    for (int pieces = 1; pieces <= 9; ++pieces) {
        NewRecord();
        int64_t units = 0;
        for (int piece = 0; piece < pieces; ++piece, units += 6000)
            Insert(units, std::string(6000, 'x'));
        const BlockList blocks = Blocks();
        SCOPED_TRACE(testing::Message() << blocks.size() << " blocks");
        // Besides the block ends, an offset before the text and one past its end, which must give
        // the first and the last block.
        std::vector<int64_t> offsets = {-1, 0, units, units + 1};
        for (const auto& [begin, end] : blocks)
            for (const int64_t offset : {begin + 1, end - 1, end})
                offsets.push_back(offset);
        for (const int64_t offset : offsets) {
            // Works out the answer by plain search. It starts from the last block as the default
            // and goes backwards, so the lowest index whose end lies beyond the offset is the one
            // that stays.
            int64_t expected = int64_t(blocks.size()) - 1;
            for (int64_t i = expected - 1; i >= 0; --i)
                if (blocks[size_t(i)].second > offset)
                    expected = i;
            Locked([&](rozav_rec* rec) {
                int64_t index = -1;
                const text_block* block = PgEngineFindBlock(rec, offset, &index, false, false);
                const auto* first = PgEngineRecords<text_block>(rec->text_blocks);
                PgEngineUnlockMemory(rec->text_blocks);
                EXPECT_EQ(index, expected) << "offset " << offset;
                // Compares addresses alone; neither pointer is read through after the unlock.
                EXPECT_EQ(block - first, expected) << "offset " << offset;
                return 0;
            });
        }
    }
}

TEST_F(PgEngineBlocksTest, EveryOffsetListMovesWithAnEdit) {
    Insert(0, "0123456789");
    const uint16_t red = uint16_t(AddStyle(ColouredStyle(0xFFFF)));
    Locked([&](rozav_rec* rec) {
        // The flag after the record picks the list: false for character styles, as here, and true
        // for paragraph formats. The same two lists are chosen by the two flags of
        // PgEngineMergeRuns.
        PgEngineSetRunIndex(rec, false, red, 6, 8);
        PgEngineMergeRuns(rec, true, false);
        PgEngineSetMemorySize(rec->exclusion_anchors, 1);
        PgEngineLocked<exclusion_anchor> anchors(rec->exclusion_anchors);
        // An anchor at offset 7, inside the styled run, for the first exclusion; exclusions are
        // numbered from 1.
        anchors[0] = {7, 1, {}};
        return 0;
    });
    PgEngineSetSelection(mRecord, 5, 9, 0, false);
    Insert(2, "ab");
    // The run from 6 to 8 moves by the two inserted characters to 8 to 10. The list closes with an
    // entry two past the text's end, so 12 characters give 14.
    EXPECT_EQ(Runs(), (std::vector<std::pair<int64_t, int>>{{0, 0}, {8, 1}, {10, 0}, {14, 0}}));
    int64_t first = 0;
    int64_t last = 0;
    PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(last, 11);

    // A deletion pulls what it covers back to its start.
    Delete(6, 10);
    EXPECT_EQ(Text(), u"01ab2389");
    // The deletion covers the styled run from 8 to 10 exactly, so it disappears instead of staying
    // behind as an empty run at 6.
    EXPECT_EQ(Runs(), (std::vector<std::pair<int64_t, int>>{{0, 0}, {10, 0}}));
    PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
    // The start at 7 lies in the deleted range and falls back to 6. The end at 11 lies behind it
    // and moves down by four.
    EXPECT_EQ(first, 6);
    EXPECT_EQ(last, 7);
    Locked([](rozav_rec* rec) {
        // The anchor had moved to 9, inside the deleted range. Unlike a selection end it is not
        // pulled back but dropped.
        EXPECT_EQ(PgEngineGetMemorySize(rec->exclusion_anchors), 0);
        return 0;
    });
}

TEST_F(PgEngineBlocksTest, DeletingARunWholeKeepsTheStyleAfterIt) {
    Insert(0, "aaaaabbbcc");
    const uint16_t b = uint16_t(AddStyle(ColouredStyle(0x1111)));
    const uint16_t c = uint16_t(AddStyle(ColouredStyle(0x2222)));
    Locked([&](rozav_rec* rec) {
        PgEngineSetRunIndex(rec, false, b, 5, 8);
        PgEngineSetRunIndex(rec, false, c, 8, 10);
        PgEngineMergeRuns(rec, true, false);
        return 0;
    });
    Delete(5, 8);
    // Runs 1 and 2 both land on 5, and the style of the text that is left there wins. The closing
    // entry repeats the style of the last run.
    EXPECT_EQ(Runs(), (std::vector<std::pair<int64_t, int>>{{0, 0}, {5, 2}, {9, 2}}));
    // Deleting into the middle of a run resumes that run's style at the deletion point.
    NewRecord();
    Insert(0, "aaaaabbbbb");
    const uint16_t again = uint16_t(AddStyle(ColouredStyle(0x1111)));
    Locked([&](rozav_rec* rec) {
        PgEngineSetRunIndex(rec, false, again, 5, 10);
        PgEngineMergeRuns(rec, true, false);
        return 0;
    });
    Delete(3, 7);
    // The run started at 5, inside the deletion, and three of its characters survive, so it now
    // starts at 3. Six characters of text put the closing entry at 8.
    EXPECT_EQ(Runs(), (std::vector<std::pair<int64_t, int>>{{0, 0}, {3, 1}, {8, 1}}));
}

TEST_F(PgEngineBlocksTest, JoiningParagraphsKeepsTheFirstOnesFormat) {
    Insert(0, "one\rtwo\r");
    par_info other{};
    Locked([&](rozav_rec* rec) {
        PgEngineGetRecord(rec->par_table, 0, &other);
        // The record starts as a copy of format 0 and must differ from it, or the search below
        // would find format 0 again and there would be no second run.
        other.left_indent = 36;
        const uint16_t index =
            uint16_t(PgEngineFindOrAddParInfo(rec, nullptr, kPgReasonFormatChange, &other));
        PgEngineSetRunIndex(rec, true, index, 4, 8);
        PgEngineMergeRuns(rec, false, true);
        return 0;
    });
    EXPECT_EQ(Runs(true), (std::vector<std::pair<int64_t, int>>{{0, 0}, {4, 1}, {10, 1}}));
    // Deleting the first paragraph end joins the two into the first one's format.
    Delete(3, 4);
    EXPECT_EQ(Text(), u"onetwo\r");
    const auto runs = Runs(true);
    EXPECT_EQ(runs.front(), (std::pair<int64_t, int>{0, 0}));
    // The closing entry is left out of the loop, as it marks the end of the list and not a change
    // of format.
    for (size_t i = 1; i + 1 < runs.size(); ++i)
        EXPECT_NE(runs[i].first, 3);
}

TEST_F(PgEngineBlocksTest, NormalisingLeavesTheBlocksBeforeTheFirstChangeAlone) {
    std::string text;
    for (int i = 0; i < 3; ++i)
        text += std::string(6000, char('a' + i)) + "\r";
    Insert(0, text);
    const BlockList before = Blocks();
    ASSERT_EQ(before.size(), 3u);
    Locked([](rozav_rec* rec) {
        // Held back so that the insertion below leaves an oversized block for the explicit pass.
        // The flags are cleared as well, so that a mark found at the end comes from the later
        // edit.
        rec->state_flags |= kPgStateKeepBlocks;
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        for (int64_t i = 0; i < blocks.Count(); ++i)
            blocks[i].flags = 0;
        return 0;
    });
    // The last block grows past the limit and is split; the ones before it are not touched.
    Insert(before[2].first + 10, std::string(5000, 'y') + "\r");
    Locked([](rozav_rec* rec) {
        rec->state_flags &= ~kPgStateKeepBlocks;
        return PgEngineNormaliseBlocks(rec);
    });
    const BlockList after = Blocks();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], (std::pair<int64_t, int64_t>{before[2].first, before[2].first + 5011}));
    ExpectContiguous();
    Locked([](rozav_rec* rec) {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        EXPECT_EQ(blocks[0].flags & kPgBlockMoved, 0);
        EXPECT_EQ(blocks[1].flags & kPgBlockMoved, 0);
        // Block 3 is the one the split made, so it has to carry the mark that blocks 0 and 1 must
        // not get.
        EXPECT_NE(blocks[3].flags & kPgBlockMoved, 0);
        return 0;
    });
}

// A pass that looks along every block finds nothing to do after one that started at the first
// block an edit reached: the same edits, normalised each way, leave the same blocks.
TEST_F(PgEngineBlocksTest, NormalisingFromTheFirstEditedBlockLeavesWhatAWholeLookLeaves) {
    struct Step {
        std::vector<std::pair<int64_t, int64_t>> blocks;
        std::vector<uint16_t> flags;
    };
    // Both variants must draw the same random numbers, so the argument may affect the normalising
    // and nothing that calls next.
    const auto run = [&](bool whole) {
        NewRecord();
        // A tiny limit makes short edits split and merge blocks often.
        mGlobals.max_block_chars = 20;
        std::vector<Step> steps;
        // A fixed seed makes the series repeatable. The unsigned product wraps by definition, and
        // the upper bits are used because the low bits of such a generator repeat after a short
        // period.
        uint32_t seed = 7;
        const auto next = [&seed](uint32_t bound) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % bound;
        };
        for (int n = 0; n < 400; ++n) {
            // Halfway the limit changes, as a caller may change it between edits.
            if (n == 200)
                mGlobals.max_block_chars = 12;
            const int64_t size = int64_t(Text().size());
            const uint32_t kind = next(10);
            // Half of the draws insert, and an empty text forces an insertion because there would
            // be nothing to delete.
            if (kind < 5 || size == 0) {
                std::string text;
                // About one insertion in four has 45 characters, more than two blocks can hold;
                // the others have 1 to 8.
                const uint32_t length = next(4) == 0 ? 45 : 1 + next(8);
                for (uint32_t i = 0; i < length; ++i)
                    text += next(6) == 0 ? '\r' : next(5) == 0 ? ' ' : char('a' + next(26));
                // The bound is one more than the size, so the end of the text can be drawn too.
                Insert(next(uint32_t(size) + 1), text);
            } else {
                const int64_t start = next(uint32_t(size));
                // The end is cut off at the text's size. Kind 9 removes up to 30 characters and
                // can span several blocks; the other deletions remove up to 4.
                Delete(start, std::min<int64_t>(size, start + 1 + next(kind == 9 ? 30 : 4)));
            }
            // Some edits leave the blocks as they are, as typing does until enough is typed.
            if (next(3) != 0) {
                Locked([whole](rozav_rec* rec) {
                    // Zero drops the hint of where the edits began, so the pass looks from the
                    // first block on.
                    if (whole)
                        rec->normalise_limit = 0;
                    return PgEngineNormaliseBlocks(rec);
                });
            }
            // Taken after unnormalised edits too, so a difference shows at the edit that caused
            // it.
            Step step{Blocks(), {}};
            Locked([&step](rozav_rec* rec) {
                PgEngineLocked<text_block> list(rec->text_blocks);
                for (int64_t i = 0; i < list.Count(); ++i)
                    step.flags.push_back(list[i].flags);
                return 0;
            });
            steps.push_back(step);
        }
        ExpectContiguous();
        return steps;
    };
    const std::vector<Step> hinted = run(false);
    const std::vector<Step> whole = run(true);
    ASSERT_EQ(hinted.size(), whole.size());
    for (size_t n = 0; n < hinted.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(hinted[n].blocks, whole[n].blocks);
        EXPECT_EQ(hinted[n].flags, whole[n].flags);
    }
}

// A batch of deletions from the last to the first leaves every run where deleting one range at a
// time leaves it, also when an insertion or a deletion after an earlier one moves what waits.
TEST_F(PgEngineBlocksTest, DeletionsMadeFromTheLastMoveTheRunsAsSingleDeletionsDo) {
    using Edit = std::pair<int64_t, int64_t>; // (start, end) a deletion; (at, -1) inserts "xy"
    struct Case {
        const char* name;
        std::vector<Edit> edits;
    };
    // The ranges count in the text as it stands when their turn comes. In the last case 45 comes
    // after deletions at 40 and 10 that took five characters, so it means offset 50 of the first
    // text.
    const Case cases[] = {
        {"from the last to the first", {{52, 55}, {40, 41}, {23, 27}, {12, 13}, {2, 5}}},
        {"touching ranges", {{30, 33}, {27, 30}, {3, 4}}},
        {"across a run's start and a paragraph end", {{38, 44}, {18, 22}, {8, 11}}},
        {"an insertion between them", {{50, 53}, {31, -1}, {20, 24}, {6, 9}}},
        {"a deletion after an earlier one", {{40, 43}, {10, 12}, {45, 47}, {4, 6}}},
    };
    const auto build = [&] {
        NewRecord();
        mGlobals.max_block_chars = 16;
        // Six paragraphs of ten characters, 60 in all. With a limit of 16 no two whole paragraphs
        // fit in one block.
        Insert(0, "aaaaaaaaa\rbbbbbbbbb\rccccccccc\rddddddddd\reeeeeeeee\rfffffffff\r");
        Locked([](rozav_rec* rec) { return PgEngineNormaliseBlocks(rec); });
        const int64_t red = AddStyle(ColouredStyle(0xFFFF));
        const int64_t green = AddStyle(ColouredStyle(0x8000));
        Locked([&](rozav_rec* rec) {
            par_info indented{};
            PgEngineGetRecord(rec->par_table, 0, &indented);
            indented.left_indent = 36;
            const auto format =
                uint16_t(PgEngineFindOrAddParInfo(rec, nullptr, kPgReasonFormatChange, &indented));
            // Runs of four at 3, 10, 17 and so on up to 52. The starts alternate between odd and
            // even, so the colours alternate too, with three plain characters in between.
            for (int64_t at = 3; at + 4 < 60; at += 7)
                PgEngineSetRunIndex(rec, false, uint16_t(at % 2 ? red : green), at, at + 4);
            PgEngineSetRunIndex(rec, true, format, 10, 20);
            PgEngineSetRunIndex(rec, true, format, 30, 50);
            return 0;
        });
    };
    const auto apply = [&](const std::vector<Edit>& edits) {
        for (const auto& [start, end] : edits) {
            // A negative end marks an insertion, so the start is then a position and not a range.
            if (end < 0)
                Insert(start, "xy");
            else
                Delete(start, end);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // First the edits one at a time, which gives the reference for the batch.
        build();
        apply(c.edits);
        const std::u16string text = Text();
        const auto styles = Runs();
        const auto paragraphs = Runs(true);
        const BlockList blocks = Blocks();

        build();
        // The text is built again so that both ways start from the same runs. The results are read
        // after the closing call, when no move of a run is left waiting.
        PgEngineBeginDeletionsFromLast(mRecord);
        apply(c.edits);
        PgEngineEndDeletionsFromLast(mRecord);
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(Runs(), styles);
        EXPECT_EQ(Runs(true), paragraphs);
        EXPECT_EQ(Blocks(), blocks);
    }
}
