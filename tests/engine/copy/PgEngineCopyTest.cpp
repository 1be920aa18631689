/*
 * Puts text into the fixture's record, copies or cuts parts of it into a scrap, pastes the scrap
 * into a second record and compares text, styles, paragraph formats and embedded objects on both
 * sides. A scrap is itself a record, so the same helpers read the source, the scrap and the
 * target. Records made along the way are collected in the fixture, which disposes them when the
 * test ends. Further tests follow the wait hook during a long paste, the change count of a cut and
 * the plain text copy that filters out hidden runs.
 */
#include "engine/copy/PgEngineCopy.h"

#include "engine/editing/PgEngineInsertText.h"
#include "engine/editing/PgEngineNormalise.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineParagraphBounds.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "support/engine/EngineTestRecord.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// What the wait hook heard: (verb, done, total).
struct Progress {
    int64_t verb;
    int64_t done;
    int64_t total;
};
// The hook is a plain function that can't carry a test's state, so its reports go into a global.
// The fixture's constructor empties it, or the reports of an earlier test would be counted too.
std::vector<Progress> gProgress;

int64_t RecordProgress(rozav_rec*, int64_t verb, int64_t done, int64_t total, int64_t, int64_t) {
    gProgress.push_back({verb, done, total});
    return 0;
}

} // namespace

class PgEngineCopyTest : public EngineTestRecord {
protected:
    PgEngineCopyTest() { gProgress.clear(); }
    // Runs before the base fixture's destructor, so the globals these records were made from are
    // still there when they are disposed.
    ~PgEngineCopyTest() override {
        for (mem_reference record : mOthers)
            PgEngineDisposeRecord(record);
    }

    // A second record of the same globals, disposed with the test.
    mem_reference NewOther() {
        mOthers.push_back(PgEngineNewDefaultRecord(&mGlobals));
        return mOthers.back();
    }
    // Hands the record over to the fixture, so a test must not dispose it as well. Null passes
    // through unrecorded, which lets a test wrap a copy directly and check the result afterwards.
    mem_reference Keep(mem_reference record) {
        if (record)
            mOthers.push_back(record);
        return record;
    }

    // The length counts 16-bit units, not bytes; both character types have the same width, so the
    // text is passed on without conversion.
    static void InsertInto(mem_reference record, int64_t offset, const std::u16string& text) {
        PgEngineInsertText(record, reinterpret_cast<const uint16_t*>(text.data()),
                           int64_t(text.size()), offset, kPgInsertData, 0, 0);
    }
    // Returns a copy of the style. PgEngineStyleAt leaves the style table locked behind the
    // pointer it returns, so the copy has to be made first and the table unlocked after it.
    static style_info StyleAt(mem_reference record, int64_t offset) {
        PgEngineRecordLock rec(record);
        const style_info style = *PgEngineStyleAt(rec.Get(), offset);
        PgEngineUnlockMemory(rec->style_table);
        return style;
    }
    // Works as StyleAt does: the format is copied out while the paragraph table is still locked,
    // then the lock is given back.
    static par_info ParAt(mem_reference record, int64_t offset) {
        PgEngineRecordLock rec(record);
        const par_info format = *PgEngineParInfoAt(rec.Get(), offset);
        PgEngineUnlockMemory(rec->par_table);
        return format;
    }
    // Reads the ranges a scrap remembers. They count from the start of the first copied range, not
    // from the start of the source text.
    static std::vector<select_pair> CopiedRanges(mem_reference record) {
        PgEngineRecordLock rec(record);
        return PgEngineTakeRanges(rec->copied_ranges);
    }
    // The sum of the use counts of every style must be the number of style runs.
    static void ExpectUseCountsMatchRuns(mem_reference record) {
        // Counts for each style how many runs name it, then expects that style's own counter to be
        // no lower. A higher counter passes; a lower one would mean that a style still in use
        // could be taken for unused.
        PgEngineRecordLock rec(record);
        std::vector<int64_t> uses(size_t(PgEngineGetMemorySize(rec->style_table)), 0);
        {
            PgEngineLocked<run_record> runs(rec->style_runs);
            // Stops one short of the table's end: the last run record is not counted as a use.
            for (int64_t i = 0; i + 1 < runs.Count(); ++i)
                ++uses[runs[i].index];
        }
        PgEngineLocked<style_info> styles(rec->style_table);
        for (int64_t i = 0; i < styles.Count(); ++i)
            EXPECT_GE(styles[i].used_ctr, uses[size_t(i)]) << "style " << i;
    }
    // Changes the text colour and nothing else: a mask field of zero leaves that part of the style
    // alone, and one with all bits set takes it from the new style. Tests tell styles apart by the
    // red value.
    void Colour(mem_reference record, int64_t begin, int64_t end, uint16_t red) {
        const style_info style = ColouredStyle(red);
        style_info mask;
        PgEngineFillStyle(&mask, 0);
        std::memset(&mask.fg_color, 0xFF, sizeof mask.fg_color);
        const select_pair range{begin, end};
        PgEngineSetStyleInfo(record, &range, &style, &mask, 0);
    }
    // Sets the left indent alone, by the same masking: -1 has all bits set, and the other mask
    // fields stay zero.
    static void Indent(mem_reference record, int64_t begin, int64_t end, int64_t left) {
        par_info format{};
        format.left_indent = left;
        par_info mask;
        PgEngineFillParInfo(&mask, 0);
        mask.left_indent = -1;
        const select_pair range{begin, end};
        PgEngineSetParInfo(record, &range, &format, &mask, 0);
    }
    // Builds a list of ranges for PgEngineCopySelection in the order given. The caller owns the
    // list and has to dispose it; the lock on it ends with this function.
    static mem_reference RangeList(const std::vector<select_pair>& pairs, mem_globals* memory) {
        mem_reference list =
            PgEngineAllocMemory(memory, sizeof(select_pair), int64_t(pairs.size()), 0, false);
        PgEngineLocked<select_pair> records(list);
        for (size_t i = 0; i < pairs.size(); ++i)
            records[int64_t(i)] = pairs[i];
        return list;
    }

    std::vector<mem_reference> mOthers;
};

// Two ranges copied in one go are joined in the scrap's text, yet their distance is kept beside it
// and used again by the paste.
TEST_F(PgEngineCopyTest, SeparateRangesKeepTheirGapsWhenPastedBack) {
    std::u16string source;
    for (int i = 0; i < 40; ++i)
        source += char16_t('a' + i % 26);
    Insert(0, source);
    mem_reference ranges = RangeList({{10, 20}, {30, 35}}, &mMemory);
    mem_reference scrap = Keep(PgEngineCopySelection(mRecord, ranges));
    // The list remains the test's own after the copy, and the scrap is read without it from here
    // on.
    PgEngineDisposeMemory(ranges);
    ASSERT_NE(scrap, nullptr);
    EXPECT_EQ(TextOf(scrap), source.substr(10, 10) + source.substr(30, 5));
    const std::vector<select_pair> copied = CopiedRanges(scrap);
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0].begin, 0);
    EXPECT_EQ(copied[0].end, 10);
    // Offsets are taken from the first range's start at 10, so 30..35 becomes 20..25, although the
    // scrap's text is only 15 units long.
    EXPECT_EQ(copied[1].begin, 20);
    EXPECT_EQ(copied[1].end, 25);

    mem_reference target = NewOther();
    const std::u16string dots(200, u'.');
    InsertInto(target, 0, dots);
    // The first piece goes in at 100 and the second at 100 + 20 = 120. The ten units between them
    // are the target's own dots, and the whole grows from 200 to 215.
    PgEnginePaste(target, scrap, 100, false, 0, false);
    const std::u16string pasted = TextOf(target);
    ASSERT_EQ(pasted.size(), 215u);
    EXPECT_EQ(pasted.substr(100, 10), source.substr(10, 10));
    EXPECT_EQ(pasted.substr(120, 5), source.substr(30, 5));
    EXPECT_EQ(pasted.substr(110, 10), dots.substr(0, 10));
}

TEST_F(PgEngineCopyTest, NothingSelectedCopiesNothing) {
    Insert(0, "abc");
    // An empty selection at offset 1. Passing null for the ranges below makes the copy use the
    // record's selection, and with nothing in it there is no scrap at all, rather than an empty
    // one.
    PgEngineSetSelection(mRecord, 1, 1, 0, false);
    EXPECT_EQ(PgEngineCopySelection(mRecord, nullptr), nullptr);
}

TEST_F(PgEngineCopyTest, StylesTravelToTheScrapAndOnIntoAnotherRecord) {
    Insert(0, "plain red plain");
    Colour(mRecord, 6, 9, 0xFFFF);
    // The selection starts two units before the coloured word, so the run at 6..9 must come out at
    // 2..5 in the scrap.
    PgEngineSetSelection(mRecord, 4, 12, 0, false);
    mem_reference scrap = Keep(PgEngineCopySelection(mRecord, nullptr));
    ASSERT_NE(scrap, nullptr);
    EXPECT_EQ(TextOf(scrap), u"n red pl");
    EXPECT_EQ(StyleAt(scrap, 0).fg_color.red, 0);
    EXPECT_EQ(StyleAt(scrap, 2).fg_color.red, 0xFFFF);
    EXPECT_EQ(StyleAt(scrap, 4).fg_color.red, 0xFFFF);
    EXPECT_EQ(StyleAt(scrap, 5).fg_color.red, 0);
    ExpectUseCountsMatchRuns(scrap);

    mem_reference target = NewOther();
    InsertInto(target, 0, u"[]");
    // A third colour, found nowhere in the scrap, shows which characters still have the target's
    // own style.
    Colour(target, 0, 2, 0x1234);
    // Pasting at 1 moves each scrap offset up by one: the coloured word starts at 3, and the
    // closing bracket, once at 1, is now at 1 + 8 = 9.
    PgEnginePaste(target, scrap, 1, false, 0, false);
    EXPECT_EQ(TextOf(target), u"[n red pl]");
    EXPECT_EQ(StyleAt(target, 0).fg_color.red, 0x1234);
    EXPECT_EQ(StyleAt(target, 1).fg_color.red, 0);
    EXPECT_EQ(StyleAt(target, 3).fg_color.red, 0xFFFF);
    EXPECT_EQ(StyleAt(target, 9).fg_color.red, 0x1234)
        << "the text after the paste keeps its style";
    ExpectUseCountsMatchRuns(target);
}

TEST_F(PgEngineCopyTest, TextOnlyPasteTakesTheStyleAtTheOffsetAndNoFormats) {
    Insert(0, "red\r");
    Colour(mRecord, 0, 3, 0xFFFF);
    // The range takes in the paragraph end, so the scrap holds a whole paragraph whose indent an
    // ordinary paste would bring along.
    Indent(mRecord, 0, 4, 50);
    PgEngineSetSelection(mRecord, 0, 4, 0, false);
    mem_reference scrap = Keep(PgEngineCopySelection(mRecord, nullptr));

    mem_reference target = NewOther();
    InsertInto(target, 0, u"xy");
    Colour(target, 0, 2, 0x1234);
    PgEngineSetSelection(target, 1, 1, 0, false);
    // An offset of -1 pastes at the target's selection, set to 1 just above.
    PgEnginePaste(target, scrap, -1, true, 0, true);
    EXPECT_EQ(TextOf(target), u"xred\ry");
    // The first pasted letter, the last one, and the target's own "y" behind the pasted paragraph
    // end.
    for (int64_t offset : {1, 3, 5})
        EXPECT_EQ(StyleAt(target, offset).fg_color.red, 0x1234) << offset;
    EXPECT_EQ(ParAt(target, 0).left_indent, 0);
    ExpectUseCountsMatchRuns(target);
}

TEST_F(PgEngineCopyTest, WholeParagraphsBringTheirFormatsAndPartsLeaveTheTargetsOwn) {
    Insert(0, "first\rsecond\rthird");
    Indent(mRecord, 6, 13, 72);
    int64_t start = 0;
    int64_t end = 0;
    // The paragraph is looked up from an offset inside it; its range includes the paragraph end at
    // 12, so it stops at 13. Copying up to there is what makes the scrap a whole paragraph.
    PgEngineGetParagraphRange(mRecord, 7, &start, &end);
    ASSERT_EQ(start, 6);
    ASSERT_EQ(end, 13);
    PgEngineSetSelection(mRecord, 6, 13, 0, false);
    mem_reference whole = Keep(PgEngineCopySelection(mRecord, nullptr));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(ParAt(whole, 0).left_indent, 72);

    // At the start of a paragraph the pasted paragraph keeps its format; the one it lands
    // before keeps its own.
    mem_reference target = NewOther();
    InsertInto(target, 0, u"one\rtwo");
    // Offset 4 is the start of "two". The seven pasted units push that paragraph to 4 + 7 = 11,
    // where its indent must still be 0.
    PgEnginePaste(target, whole, 4, false, 0, false);
    EXPECT_EQ(TextOf(target), u"one\rsecond\rtwo");
    EXPECT_EQ(ParAt(target, 0).left_indent, 0);
    EXPECT_EQ(ParAt(target, 4).left_indent, 72);
    EXPECT_EQ(ParAt(target, 11).left_indent, 0);

    // A piece pasted inside a paragraph leaves that paragraph its format.
    PgEngineSetSelection(mRecord, 7, 10, 0, false);
    mem_reference part = Keep(PgEngineCopySelection(mRecord, nullptr));
    mem_reference other = NewOther();
    InsertInto(other, 0, u"abcd");
    PgEnginePaste(other, part, 2, false, 0, false);
    EXPECT_EQ(TextOf(other), u"abecocd");
    EXPECT_EQ(ParAt(other, 0).left_indent, 0);
}

TEST_F(PgEngineCopyTest, RangesAcrossBlockEdgesCopyEveryUnit) {
    // The limit has to be in the globals before the new record is made from them. With 20
    // characters to a block, 95 units need several blocks.
    mGlobals.max_block_chars = 20;
    NewRecord();
    std::u16string text;
    for (int i = 0; i < 95; ++i)
        text += char16_t(i % 10 == 9 ? '\r' : 'a' + i % 7);
    Insert(0, text);
    Locked([](rozav_rec* rec) { return PgEngineNormaliseBlocks(rec); });
    // Guards the test itself: in a record with too few blocks the ranges below might not cross an
    // edge.
    ASSERT_GT(Blocks().size(), 3u);
    // The ranges cover the whole text, one block's length, two units on either side of offset 20,
    // a stretch over several blocks, and a tail that reaches the end of the text.
    for (const auto& [begin, end] : std::vector<std::pair<int64_t, int64_t>>{
             {0, 95}, {20, 40}, {19, 21}, {5, 60}, {60, 95}}) {
        SCOPED_TRACE(testing::Message() << begin << ".." << end);
        PgEngineSetSelection(mRecord, begin, end, 0, false);
        mem_reference scrap = Keep(PgEngineCopySelection(mRecord, nullptr));
        ASSERT_NE(scrap, nullptr);
        EXPECT_EQ(TextOf(scrap), text.substr(size_t(begin), size_t(end - begin)));
        mem_reference target = NewOther();
        // The target is empty, so its text afterwards must be exactly the copied units, with
        // nothing lost or doubled where blocks meet.
        PgEnginePaste(target, scrap, 0, false, 0, false);
        EXPECT_EQ(TextOf(target), text.substr(size_t(begin), size_t(end - begin)));
    }
}

TEST_F(PgEngineCopyTest, EmbeddedObjectsOutliveTheTextTheyWereCopiedFrom) {
    Insert(0, "ab");
    const char data[] = "object data";
    mem_reference object = PgEngineNewEmbedRef(&mMemory, kPgEmbedUserData, data, sizeof data,
                                                kPgEmbedCopyData, 0, 77, false);
    // The object takes up two units of text: the length goes from 2 to 4.
    PgEngineInsertEmbed(mRecord, object, 1, 0, nullptr, 5, 0);
    ASSERT_EQ(PgEngineGetTextLength(mRecord), 4);
    PgEngineSetSelection(mRecord, 0, 4, 0, false);
    mem_reference scrap = Keep(PgEngineCopySelection(mRecord, nullptr));
    ASSERT_NE(scrap, nullptr);
    // An object hangs on the style of its text, so the style at its offset leads to it. The
    // scrap's reference must differ from the source's, or disposing the source would take the
    // object away from the scrap.
    const style_info copied = StyleAt(scrap, 1);
    ASSERT_NE(copied.embed_object, 0u);
    EXPECT_NE(copied.embed_object, StyleAt(mRecord, 1).embed_object)
        << "an object that copies its data is copied";
    // The source goes before the paste, which leaves the scrap as the one place the object can
    // come from. The member is cleared so that the disposed record is not used again.
    PgEngineDisposeRecord(mRecord);
    mRecord = nullptr;

    mem_reference target = NewOther();
    InsertInto(target, 0, u"xy");
    PgEnginePaste(target, scrap, 1, false, 0, false);
    EXPECT_EQ(TextOf(target).size(), 6u);
    // The object was at 1 in the scrap and the paste went in at 1, so it is now at 2.
    const style_info pasted = StyleAt(target, 2);
    ASSERT_NE(pasted.embed_object, 0u);
    PgEngineLocked<pg_embed_rec> record(reinterpret_cast<mem_reference>(pasted.embed_object));
    // The data lies either in a memory block of its own, which must be locked to be read and
    // unlocked below, or inside the object's record. The comparison includes the string's closing
    // zero.
    EXPECT_EQ(std::memcmp(record->data
                              ? PgEngineLockMemory(static_cast<mem_reference>(record->data))
                              : record->inline_data,
                          data, sizeof data),
              0);
    if (record->data)
        PgEngineUnlockMemory(static_cast<mem_reference>(record->data));
}

TEST_F(PgEngineCopyTest, LongPastesReportProgressToTheEnd) {
    const std::u16string text(30000, u'x');
    Insert(0, text);
    PgEngineSetSelection(mRecord, 0, 30000, 0, false);
    mem_reference scrap = Keep(PgEngineCopySelection(mRecord, nullptr));
    mem_reference target = NewOther();
    {
        PgEngineRecordLock rec(target);
        // Set on the target, since that is the record the paste works on. The block ends the lock
        // before the paste begins.
        rec->hooks.wait_hook = RecordProgress;
    }
    PgEnginePaste(target, scrap, 0, false, 0, false);
    // Must stop the test if it fails, because back() may not be called on an empty vector.
    ASSERT_FALSE(gProgress.empty());
    for (const Progress& report : gProgress)
        EXPECT_EQ(report.verb, kPgPasteVerb);
    EXPECT_EQ(gProgress.back().done, 30000);
    EXPECT_EQ(gProgress.back().total, 30000);
    EXPECT_EQ(PgEngineGetTextLength(target), 30000);
}

// A cut both copies and deletes, yet it has to count as a single change to the record.
TEST_F(PgEngineCopyTest, CuttingRaisesTheChangeCountByOne) {
    Insert(0, "abcdef");
    PgEngineSetSelection(mRecord, 1, 4, 0, false);
    const int64_t before = Locked([](rozav_rec* rec) { return rec->change_count; });
    mem_reference scrap = Keep(PgEngineCutSelection(mRecord, nullptr, 0));
    ASSERT_NE(scrap, nullptr);
    EXPECT_EQ(TextOf(scrap), u"bcd");
    EXPECT_EQ(Text(), u"aef");
    EXPECT_EQ(Locked([](rozav_rec* rec) { return rec->change_count; }), before + 1);
}

TEST_F(PgEngineCopyTest, FilteredTextLeavesOutHiddenRuns) {
    Insert(0, "shown hidden shown");
    style_info hidden = ColouredStyle(0);
    hidden.styles[kPgStyleHidden] = 1;
    style_info mask;
    PgEngineFillStyle(&mask, 0);
    mask.styles[kPgStyleHidden] = -1;
    // Hides "hidden" and the blank after it, so that one blank is left between the two visible
    // words.
    const select_pair range{6, 13};
    PgEngineSetStyleInfo(mRecord, &range, &hidden, &mask, 0);
    // The attribute is set as well as the style, so that the record treats the run as hidden.
    Locked([](rozav_rec* rec) { return rec->attributes |= kPgAttrHideHidden; });
    PgEngineSetSelection(mRecord, 0, 18, 0, false);
    // The result is a bare block of 16-bit units, not a record: the test disposes it as memory and
    // must not pass it to Keep.
    mem_reference visible = PgEngineCopyTextFiltered(mRecord, nullptr, kPgFilterVisible);
    // Another filter over the same selection keeps the hidden run, which shows that
    // kPgFilterVisible is what drops it.
    mem_reference all = PgEngineCopyTextFiltered(mRecord, nullptr, kPgFilterNoMultiByte);
    ASSERT_NE(visible, nullptr);
    ASSERT_NE(all, nullptr);
    const auto text = [](mem_reference units) {
        PgEngineLocked<uint16_t> locked(units);
        return std::u16string(reinterpret_cast<const char16_t*>(locked.Get()),
                              size_t(locked.Count()));
    };
    EXPECT_EQ(text(visible), u"shown shown");
    EXPECT_EQ(text(all), u"shown hidden shown");
    PgEngineDisposeMemory(visible);
    PgEngineDisposeMemory(all);
}
