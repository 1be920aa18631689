/*
 * Tests text that is gathered in a buffer and merged into the record in one go. A buffer is opened
 * at an offset, pieces of text and objects are fed to it with their styles and paragraph formats,
 * and ending it moves everything into the text, sets the caret and draws if asked. Until then the
 * record's text stays as it was. The tests look at the buffer's blocks while it is open, and at
 * text, runs, use counts and selection after the merge. Feeding without an open buffer inserts
 * straight away.
 */
#include "engine/editing/PgEngineBufferedInsert.h"

#include "engine/embed/PgEngineEmbed.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"
#include "support/engine/LayoutTestRecord.h"

#include <string>

namespace {

class PgEngineBufferedInsertTest : public LayoutTestRecord {
protected:
    // A null style or paragraph format means that the piece goes on with the one in force, which
    // several tests rely on. The cast is there because the engine takes its text as uint16_t.
    int64_t Feed(const std::u16string& text, const style_info* style = nullptr,
                 const par_info* par = nullptr, int64_t draw_mode = 0) {
        return PgEngineBufferedInsert(mRecord, reinterpret_cast<const uint16_t*>(text.data()),
                                      int64_t(text.size()), nullptr, style, par, draw_mode);
    }
    // Both numbers are equal when the selection is a caret.
    std::pair<int64_t, int64_t> Selection() {
        int64_t first = 0;
        int64_t last = 0;
        PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
        return {first, last};
    }
    // The lengths of the open buffer's blocks.
    std::vector<int64_t> BufferBlocks() {
        // Call this only between the beginning and the end of a buffer: the record's
        // insert_buffers is null once the buffer has ended.
        return Locked([](rozav_rec* rec) {
            std::vector<int64_t> lengths;
            PgEngineLocked<insert_buffer> buffer(rec->insert_buffers);
            PgEngineLocked<text_block> blocks(buffer->blocks);
            for (int64_t i = 0; i < blocks.Count(); ++i)
                lengths.push_back(blocks[i].end - blocks[i].begin);
            return lengths;
        });
    }
    // (offset, red) of every style run of the text, its sentinel left out.
    std::vector<std::pair<int64_t, int>> ColouredRuns() {
        std::vector<std::pair<int64_t, int>> runs;
        Locked([&](rozav_rec* rec) {
            PgEngineLocked<run_record> list(rec->style_runs);
            PgEngineLocked<style_info> styles(rec->style_table);
            // The last run is the sentinel, so the loop stops one short of the count. Each run
            // holds an index into the style table, not a style, hence the second lock.
            for (int64_t i = 0; i + 1 < list.Count(); ++i)
                runs.emplace_back(list[i].offset, styles[list[i].index].fg_color.red);
            return 0;
        });
        return runs;
    }
    int64_t ChangeCount() {
        return Locked([](rozav_rec* rec) { return rec->change_count; });
    }
};

} // namespace

TEST_F(PgEngineBufferedInsertTest, EndingABufferThatGotNothingChangesNothing) {
    Insert(0, "abcdef");
    PgEngineSetSelection(mRecord, 1, 4, 0, false);
    const int64_t changes = ChangeCount();
    const auto runs = Runs();
    // The buffer opens at 2, inside the selected range 1 to 4. Since nothing is fed, ending it
    // must neither replace that range nor put a caret at 2.
    PgEngineBeginBufferedInsert(mRecord, 2);
    PgEngineEndBufferedInsert(mRecord, false, 1);
    EXPECT_EQ(Text(), u"abcdef");
    EXPECT_EQ(Selection(), std::make_pair(int64_t(1), int64_t(4)));
    EXPECT_EQ(ChangeCount(), changes);
    EXPECT_EQ(Runs(), runs);
    EXPECT_EQ(Locked([](rozav_rec* rec) { return rec->insert_buffers; }), nullptr);
}

TEST_F(PgEngineBufferedInsertTest, PiecesOfOneStyleMakeOneRunAndANewStyleStartsAtItsOffset) {
    const style_info red = ColouredStyle(0xFF00);
    const style_info blue = ColouredStyle(0x00FF);
    PgEngineBeginBufferedInsert(mRecord, 0);
    Feed(u"ab", &red);
    Feed(u"cd", &red);
    Feed(u"ef", &blue);
    // Without a style of its own this piece stays blue, so no third run appears at 6.
    Feed(u"gh");
    // Nothing reaches the text before the buffer ends.
    EXPECT_EQ(Text(), u"");
    PgEngineEndBufferedInsert(mRecord, false, 0);
    EXPECT_EQ(Text(), u"abcdefgh");
    // Red covers 0 to 4 and blue 4 to 8. The second red piece adds no run, as its style equals the
    // one before it.
    EXPECT_EQ(ColouredRuns(), (std::vector<std::pair<int64_t, int>>{{0, 0xFF00}, {4, 0x00FF}}));
    EXPECT_EQ(Selection(), std::make_pair(int64_t(8), int64_t(8)));
}

TEST_F(PgEngineBufferedInsertTest, BlocksAreCutAtParagraphEndsOnlyOnceTheyAreThreeQuartersFull) {
    // 7680 is three quarters of the 10240 units a block may hold.
    ASSERT_EQ(mGlobals.max_block_chars, 10240);
    const std::u16string piece(1000, u'x');
    PgEngineBeginBufferedInsert(mRecord, 0);
    // Text without a paragraph end gives no place to cut, so the buffer's block may grow past the
    // block limit, here to 12000.
    for (int i = 0; i < 12; ++i)
        Feed(piece);
    EXPECT_EQ(BufferBlocks(), std::vector<int64_t>{12000});
    PgEngineEndBufferedInsert(mRecord, false, 0);
    EXPECT_EQ(Text(), std::u16string(12000, u'x'));

    // A fresh record keeps the 12000 units above out of the counts below.
    NewRecord();
    const std::u16string paragraph = std::u16string(999, u'y') + u'\r';
    PgEngineBeginBufferedInsert(mRecord, 0);
    for (int i = 0; i < 20; ++i)
        Feed(paragraph);
    // Each block ends at the first paragraph end once it reached 7680 units: after eight
    // pieces a block has 8000, so the ninth piece ends it.
    EXPECT_EQ(BufferBlocks(), (std::vector<int64_t>{9000, 9000, 2000}));
    PgEngineEndBufferedInsert(mRecord, false, 0);
    std::u16string expected;
    for (int i = 0; i < 20; ++i)
        expected += paragraph;
    EXPECT_EQ(Text(), expected);
    // The limit holds for the text's own blocks after the merge, even though a block of the buffer
    // may exceed it.
    for (auto [begin, end] : Blocks())
        EXPECT_LE(end - begin, mGlobals.max_block_chars);
}

TEST_F(PgEngineBufferedInsertTest, TheOldStyleResumesAfterTextMergedIntoTheMiddleOfItsRun) {
    const style_info red = ColouredStyle(0xFF00);
    const style_info blue = ColouredStyle(0x00FF);
    // No buffer is open yet, so this goes in at once and gives one red run to split.
    PgEngineBufferedInsert(mRecord, reinterpret_cast<const uint16_t*>(u"abcdef"), 6, nullptr,
                           &red, nullptr, 0);
    ASSERT_EQ(ColouredRuns(), (std::vector<std::pair<int64_t, int>>{{0, 0xFF00}}));
    const auto red_index = size_t(AddStyle(red));
    const auto blue_index = size_t(AddStyle(blue));
    // Read after both styles were added, so whatever adding them does to the count is already in
    // the baseline. The indexes are used again after the merge and must still name the same styles
    // then.
    const int64_t red_uses = UseCounts()[red_index];
    PgEngineBeginBufferedInsert(mRecord, 3);
    Feed(u"XY", &blue);
    PgEngineEndBufferedInsert(mRecord, true, 0);
    EXPECT_EQ(Text(), u"abcXYdef");
    EXPECT_EQ(ColouredRuns(),
              (std::vector<std::pair<int64_t, int>>{{0, 0xFF00}, {3, 0x00FF}, {5, 0xFF00}}));
    // The caret before the inserted text, as asked.
    EXPECT_EQ(Selection(), std::make_pair(int64_t(3), int64_t(3)));
    // A style gains a use per run it gained; the buffer gave its own uses back.
    const std::vector<int64_t> uses = UseCounts();
    // The merge splits the red run 0 to 6 into 0 to 3 and 5 to 8: one run more, one use more. Blue
    // has its single run from 3 to 5.
    EXPECT_EQ(uses[red_index], red_uses + 1);
    EXPECT_EQ(uses[blue_index], 1);
}

TEST_F(PgEngineBufferedInsertTest, ParagraphFormatsReachTheWholeParagraphsOfTheirText) {
    Insert(0, "start\r");
    par_info indented;
    // Starting from a copy of the first format keeps the left indent as the one difference, so the
    // runs below can be told apart by it alone.
    PgEngineGetRecord(Locked([](rozav_rec* rec) { return rec->par_table; }), 0, &indented);
    indented.left_indent = 36;
    PgEngineBeginBufferedInsert(mRecord, 6);
    Feed(u"one\r");
    // After the merge "one" begins at 6, "two" at 10 and "three" at 14. The format arrives with
    // "tw", while the rest of that paragraph comes in a later piece without a format.
    Feed(u"tw", nullptr, &indented);
    Feed(u"o\rthree");
    PgEngineEndBufferedInsert(mRecord, false, 0);
    EXPECT_EQ(Text(), u"start\rone\rtwo\rthree");
    // The format given in the middle of "two" is the whole paragraph's, and "three" keeps it
    // as the format in force.
    std::vector<std::pair<int64_t, int64_t>> indents;
    Locked([&](rozav_rec* rec) {
        PgEngineLocked<run_record> runs(rec->par_runs);
        PgEngineLocked<par_info> pars(rec->par_table);
        for (int64_t i = 0; i + 1 < runs.Count(); ++i)
            indents.emplace_back(runs[i].offset, pars[runs[i].index].left_indent);
        return 0;
    });
    // No run starts at 14 because "three" has the same format as "two". The earlier paragraphs, up
    // to 10, keep the indent of 0.
    EXPECT_EQ(indents, (std::vector<std::pair<int64_t, int64_t>>{{0, 0}, {10, 36}}));
}

TEST_F(PgEngineBufferedInsertTest, TheMergedTextIsDrawnOnceWhenTheBufferEnds) {
    PgEngineSetActive(mRecord);
    PgEngineBeginBufferedInsert(mRecord, 0);
    Feed(u"one ", nullptr, nullptr, 1);
    Feed(u"two", nullptr, nullptr, 1);
    EXPECT_TRUE(mDevice.mRuns.empty());
    // Taken after the pieces were fed, so the count covers the merge alone: two pieces, but one
    // change.
    const int64_t changes = ChangeCount();
    PgEngineEndBufferedInsert(mRecord, false, 1);
    EXPECT_EQ(ChangeCount(), changes + 1);
    std::u16string drawn;
    // The runs are joined because the text may be drawn in several. Drawing it twice would show up
    // as repeated words.
    for (const FakeDevice::DrawnRun& run : mDevice.mRuns)
        drawn += run.text;
    EXPECT_EQ(drawn, u"one two");
}

TEST_F(PgEngineBufferedInsertTest, AnObjectInABufferIsOneObjectCharacterAfterTheMerge) {
    Insert(0, "ab");
    const char data[] = "picture";
    // The size includes the terminating zero of the array, so eight bytes go into the object.
    mem_reference object =
        PgEngineNewEmbedRef(&mMemory, kPgEmbedUserData, data, sizeof data, 0, 0, 5, false);
    PgEngineBeginBufferedInsert(mRecord, 1);
    Feed(u"x");
    PgEngineBufferedInsertObject(mRecord, object, 0, nullptr, 5, nullptr, 0);
    Feed(u"y");
    PgEngineEndBufferedInsert(mRecord, false, 0);
    EXPECT_EQ(Text(), u"ax[]yb");
    // The object takes two units, shown as "[]", so the text is 6 long: a at 0, x at 1, the object
    // at 2 and 3, y at 4, b at 5.
    const select_pair all{0, 6};
    EXPECT_EQ(PgEngineCountEmbeds(mRecord, &all), 1);
    int64_t offset = -1;
    // Objects are counted from 1 here, so 1 asks for the first in the range.
    EXPECT_EQ(PgEngineGetNthEmbed(mRecord, &all, 1, &offset, nullptr), object);
    EXPECT_EQ(offset, 2);
}

// The object goes over the style typing takes after the text before it, and what follows it
// starts from its style made plain: its colour, without the object.
TEST_F(PgEngineBufferedInsertTest, ABufferedObjectTakesTheStyleBeforeItAndGivesPlainTextAfterIt) {
    Insert(0, "ab");
    style_info typing;
    // With no buffer open there is no style to give, and the call says so by answering false.
    EXPECT_FALSE(PgEngineBufferedInsertStyle(mRecord, &typing));
    const char data[] = "picture";
    const mem_reference object =
        PgEngineNewEmbedRef(&mMemory, kPgEmbedUserData, data, sizeof data, 0, 0, 5, false);
    const style_info red = ColouredStyle(0xFF00);
    PgEngineBeginBufferedInsert(mRecord, 1);
    Feed(u"x", &red);
    ASSERT_TRUE(PgEngineBufferedInsertStyle(mRecord, &typing));
    EXPECT_EQ(typing.fg_color.red, 0xFF00);
    PgEngineBufferedInsertObject(mRecord, object, 0, nullptr, 5, &typing, 0);
    // Asked again after the object, because the style in force has changed: the object's reference
    // and class bits must be gone while the red stays.
    ASSERT_TRUE(PgEngineBufferedInsertStyle(mRecord, &typing));
    EXPECT_EQ(typing.embed_object, 0u);
    EXPECT_EQ(typing.class_bits, 0u);
    EXPECT_EQ(typing.fg_color.red, 0xFF00);
    Feed(u"y", &typing);
    PgEngineEndBufferedInsert(mRecord, false, 0);
    EXPECT_EQ(Text(), u"ax[]yb");
    const auto styleAt = [this](int64_t offset) {
        return Locked([offset](rozav_rec* rec) {
            // The style is copied while the table is still locked; the pointer must not be used
            // after the unlock that follows.
            const style_info style = *PgEngineStyleAt(rec, offset);
            PgEngineUnlockMemory(rec->style_table);
            return style;
        });
    };
    // Offset 1 is x, 2 and 3 are the object and 4 is y, so the red has to run through all of them
    // without a gap.
    for (const int64_t offset : {1, 2, 3, 4})
        EXPECT_EQ(styleAt(offset).fg_color.red, 0xFF00) << offset;
    EXPECT_EQ(styleAt(2).embed_object, reinterpret_cast<uint64_t>(object));
    EXPECT_EQ(styleAt(4).embed_object, 0u);
    // Typing right after the object, as after one inserted at once, gives plain text.
    PgEngineSetSelection(mRecord, 4, 4, 0, false);
    const auto caret = Locked([](rozav_rec* rec) {
        style_info style;
        // The record keeps the insertion style as an index into its style table, so the style
        // itself has to be fetched from there.
        PgEngineGetRecord(rec->style_table, rec->insert_style, &style);
        return style;
    });
    EXPECT_EQ(caret.embed_object, 0u);
    EXPECT_EQ(caret.fg_color.red, 0xFF00);
}

TEST_F(PgEngineBufferedInsertTest, WithoutABufferTheTextGoesInAtOnceOverTheSelection) {
    Insert(0, "hello world");
    PgEngineSetSelection(mRecord, 0, 5, 0, false);
    const style_info red = ColouredStyle(0xFF00);
    Feed(u"howdy", &red);
    EXPECT_EQ(Text(), u"howdy world");
    // The new word takes 0 to 5 in red, and the untouched " world" keeps its old style from 5 on.
    EXPECT_EQ(ColouredRuns(), (std::vector<std::pair<int64_t, int>>{{0, 0xFF00}, {5, 0}}));
}

TEST_F(PgEngineBufferedInsertTest, AnInsertStateHoldsTheEngineDefaults) {
    pg_insert_state state;
    PgEngineNewInsertState(&mGlobals, &state);
    EXPECT_EQ(PgEngineGetMemorySize(state.text), kPgInsertStateUnits);
    EXPECT_EQ(PgEngineGetRecordSize(state.list), 16);
    // The list has its record size set but starts without records, unlike the text, which has its
    // full room from the start.
    EXPECT_EQ(PgEngineGetMemorySize(state.list), 0);
    EXPECT_EQ(state.style.point, mGlobals.default_style.point);
    EXPECT_EQ(state.par.left_indent, mGlobals.default_par.left_indent);
    PgEngineDisposeInsertState(&state);
    // Disposing also clears both references in the state.
    EXPECT_EQ(state.text, nullptr);
    EXPECT_EQ(state.list, nullptr);
}

TEST_F(PgEngineBufferedInsertTest, StylesThatFallOutOfUseDuringTheMergeLeaveTheBufferedRunsRight) {
    Insert(0, "abc");
    // An unused style below the buffer's, and a caret whose insertion style differs from the
    // text's: text inserted at such a caret has its runs tidied, which throws unused styles
    // away and renumbers the others.
    style_info unused = ColouredStyle(0x1111);
    // A use count of 0 is what lets the tidying drop this style, and with it shift the indexes of
    // those above.
    unused.used_ctr = 0;
    AddStyle(unused);
    const style_info blue = ColouredStyle(0x00FF);
    PgEngineSetSelection(mRecord, 3, 3, 0, false);
    PgEngineSetInsertStyle(mRecord, &blue, nullptr);
    const style_info red = ColouredStyle(0xFF00);
    const style_info green = ColouredStyle(0x0F0F);
    PgEngineBeginBufferedInsert(mRecord, 3);
    Feed(u"XY", &red);
    Feed(u"Z", &green);
    PgEngineEndBufferedInsert(mRecord, false, 0);
    EXPECT_EQ(Text(), u"abcXYZ");
    // If the buffered runs kept their old indexes after the renumbering, the colours at 3 and 5
    // would be those of other styles. Blue is missing because it was never given to text.
    EXPECT_EQ(ColouredRuns(),
              (std::vector<std::pair<int64_t, int>>{{0, 0}, {3, 0xFF00}, {5, 0x0F0F}}));
}
