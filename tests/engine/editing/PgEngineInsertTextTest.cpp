/*
 * Covers typing, deleting and caret movement through the engine's insert call, and inserting
 * longer data. Control codes such as backspace and the arrows arrive through the same call as
 * letters, so one helper types both and acts on the current selection. The tests set up a text and
 * a selection, send keys or call a deletion directly, and compare text, caret, runs and blocks.
 * Drawing is mostly switched off, which also makes keys go in at once; two tests turn it on to
 * look at held keys and at redrawn pages.
 */
#include "engine/editing/PgEngineInsertText.h"

#include "engine/display/PgEngineDisplay.h"
#include "engine/editing/PgEngineNormalise.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "support/engine/LayoutTestRecord.h"

#include <algorithm>
#include <string>
#include <vector>

class PgEngineInsertTextTest : public LayoutTestRecord {
protected:
    // An offset of -1 means the current selection, and the final 0 is the draw mode, so the key
    // hook cannot hold these keys back.
    int64_t Type(const std::u16string& keys, int64_t modifiers = 0) {
        return PgEngineInsertText(mRecord, reinterpret_cast<const uint16_t*>(keys.data()),
                                  int64_t(keys.size()), -1, kPgInsertKey, modifiers, 0);
    }
    // This is the start of the selection, so it is the caret's place only while nothing is
    // selected.
    int64_t Caret() {
        int64_t first = 0;
        int64_t last = 0;
        PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
        return first;
    }
    void Select(int64_t start, int64_t end) { PgEngineSetSelection(mRecord, start, end, 0, false); }

    // These are sent as ordinary characters among the keys; the engine tells them from text by
    // their value.
    static constexpr char16_t kBackspace = 0x08;
    static constexpr char16_t kDelete = 0x7F;
    static constexpr char16_t kLeft = 0x1C;
    static constexpr char16_t kRight = 0x1D;
};

TEST_F(PgEngineInsertTextTest, StraightQuotesTurnCurlyByWhatComesBefore) {
    struct Case {
        const char* name;
        std::u16string before;
        char16_t typed;
        char16_t expected;
    };
    // At the start, after a space or after a paragraph end the opening form is expected; after a
    // letter it is the closing one, which also serves as the apostrophe.
    const Case cases[] = {
        {"double quote at the start", u"", u'"', 0x201C},
        {"double quote after a space", u"say ", u'"', 0x201C},
        {"double quote after a letter", u"say", u'"', 0x201D},
        {"apostrophe after a letter", u"don", u'\'', 0x2019},
        {"single quote after a paragraph end", u"one\r", u'\'', 0x2018},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRecord();
        // Set anew for each case, because each begins with a new record. The flag is added to the
        // others so that they stay as they are.
        PgEngineSetAttributes(mRecord, PgEngineGetAttributes(mRecord) | kPgAttrSmartQuotes);
        Type(c.before);
        Type(std::u16string(1, c.typed));
        EXPECT_EQ(Text(), c.before + c.expected);
    }
}

TEST_F(PgEngineInsertTextTest, TypingOverARangeReplacesItAndLeavesTheCaretAfter) {
    Insert(0, "hello world");
    Select(0, 5);
    Type(u"J");
    EXPECT_EQ(Text(), u"J world");
    EXPECT_EQ(Caret(), 1);
    EXPECT_EQ(PgEngineGetSelectCount(mRecord), 0);
}

TEST_F(PgEngineInsertTextTest, DeletionStopsAtTheEndsOfTheText) {
    Insert(0, "ab");
    Select(0, 0);
    Type(std::u16string(1, kBackspace));
    EXPECT_EQ(Text(), u"ab");
    Select(2, 2);
    Type(std::u16string(1, kDelete));
    EXPECT_EQ(Text(), u"ab");
    // The caret is still at 2 after the delete that did nothing, so this backspace takes the b and
    // leaves the caret at 1.
    Type(std::u16string(1, kBackspace));
    EXPECT_EQ(Text(), u"a");
    EXPECT_EQ(Caret(), 1);
}

TEST_F(PgEngineInsertTextTest, ACharacterOfSeveralUnitsIsDeletedAndSteppedOverWhole) {
    struct Case {
        const char* name;
        std::u16string text;
        int64_t caret;
        char16_t key;
        std::u16string after;
        int64_t caret_after;
    };
    // The pair takes units 1 and 2, so b is at 3. In the other text e and its two marks take 1 to
    // 3, so b is at 4; stopping anywhere between would split a character.
    const std::u16string pair = u"a\U0001F600b";
    const std::u16string marks = u"ae\u0301\u0302b";
    const Case cases[] = {
        {"backspace over a surrogate pair", pair, 3, kBackspace, u"ab", 1},
        {"delete of a surrogate pair", pair, 1, kDelete, u"ab", 1},
        {"backspace over a base and its marks", marks, 4, kBackspace, u"ab", 1},
        {"right arrow over a surrogate pair", pair, 1, kRight, pair, 3},
        {"left arrow over a surrogate pair", pair, 3, kLeft, pair, 1},
        {"right arrow over combining marks", marks, 1, kRight, marks, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRecord();
        Insert(0, c.text);
        Select(c.caret, c.caret);
        Type(std::u16string(1, c.key));
        EXPECT_EQ(Text(), c.after);
        EXPECT_EQ(Caret(), c.caret_after);
    }
}

TEST_F(PgEngineInsertTextTest, DeletingAcrossBlocksAndStylesKeepsTheRunsInStep) {
    // Set before the insertion, so that 39 units cannot stay in one block and the deletion has to
    // cross a block boundary.
    mGlobals.max_block_chars = 20;
    Insert(0, "aaaaaaaaa\rbbbbbbbbb\rccccccccc\rddddddddd");
    Locked([](rozav_rec* rec) { return PgEngineNormaliseBlocks(rec); });
    ASSERT_GE(Blocks().size(), 2u);
    const int64_t red = AddStyle(ColouredStyle(0xFFFF));
    Locked([&](rozav_rec* rec) {
        PgEngineSetRunIndex(rec, false, uint16_t(red), 15, 25);
        return 0;
    });
    // Units 5 to 35 go: 39 less 30 leaves 9, five a and four d. The red range 15 to 25 lies wholly
    // inside.
    Select(5, 35);
    Type(std::u16string(1, kBackspace));
    EXPECT_EQ(Text(), u"aaaaadddd");
    EXPECT_EQ(Caret(), 5);
    // The red run was deleted whole: one style runs over the text again.
    EXPECT_EQ(Runs(), (std::vector<std::pair<int64_t, int>>{{0, 0}, {11, 0}}));
    int64_t size = 0;
    // The blocks must add up to the text's length, or they would have fallen out of step with it.
    for (const auto& block : Blocks())
        size += block.second - block.first;
    EXPECT_EQ(size, 9);
}

TEST_F(PgEngineInsertTextTest, TheSelectionStaysWithinTheTextAfterDeletion) {
    Insert(0, "abcdef");
    Select(2, 6);
    PgEngineDeleteSelection(mRecord, nullptr, 0);
    EXPECT_EQ(Text(), u"ab");
    int64_t first = 0;
    int64_t last = 0;
    PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 2);
}

TEST_F(PgEngineInsertTextTest, KeysAreHeldOnlyWhileTheHookAsksAndTheDrawModeIsNotZero) {
    Locked([](rozav_rec* rec) {
        rec->hooks.key_insert_hook = [](rozav_rec*, const uint16_t*, int64_t, int64_t) {
            return int64_t(1);
        };
        return 0;
    });
    // Without drawing the keys go in at once.
    Type(u"ab");
    EXPECT_EQ(Text(), u"ab");
    const std::u16string typed = u"cd";
    // The same hook is in place as for the first two keys; the draw mode of 1 is what makes these
    // wait. The call answers 0 and the text stays as it was until the keys are flushed.
    EXPECT_EQ(PgEngineInsertText(mRecord, reinterpret_cast<const uint16_t*>(typed.data()), 2, -1,
                                 kPgInsertKey, 0, 1),
              0);
    EXPECT_EQ(Text(), u"ab");
    PgEngineFlushKeys(mRecord);
    EXPECT_EQ(Text(), u"abcd");
}

TEST_F(PgEngineInsertTextTest, LongDataGoesInInChunksOfTheBlockLimit) {
    // More than twice the limit of 10240, so at least three blocks are needed.
    const std::u16string text(25000, u'x');
    PgEngineInsertText(mRecord, reinterpret_cast<const uint16_t*>(text.data()), 25000, 0,
                       kPgInsertData, 0, 0);
    EXPECT_EQ(Text().size(), 25000u);
    for (const auto& block : Blocks())
        EXPECT_LE(block.second - block.first, 10240);
}

TEST_F(PgEngineInsertTextTest, TheEndOfALineThatEndsInABlankIsBeforeTheBlank) {
    Insert(0, "aaaa bbbb cccc");
    LayOut();
    Select(2, 2);
    PgEngineMoveByUnit(mRecord, kPgMoveLineEnd, 0);
    // The first line is "aaaa bbbb " with its blank at 9. Its end is given as 9, since 10 is
    // already the start of the next line.
    EXPECT_EQ(Caret(), 9);
    // A line broken inside a word ends where the next begins, drawn at the first line's end.
    NewRecord();
    SetPage({0, 0, 100000, 60});
    Insert(0, "abcdefghijklmn");
    LayOut();
    Select(2, 2);
    PgEngineMoveByUnit(mRecord, kPgMoveLineEnd, 0);
    EXPECT_EQ(Caret(), 9);
    Locked([](rozav_rec* rec) {
        PgEngineLocked<t_select> selection(rec->select_list);
        // Offset 9 is both the end of the first line and the start of the second, so this flag is
        // needed to tell which of the two places the caret is drawn at.
        EXPECT_TRUE(selection[0].flags & kPgSelectAtLineEnd);
        return 0;
    });
}

namespace {

std::vector<int64_t> gFramedPages;

void RecordFrame(rozav_rec*, const rectangle*, int64_t, int64_t page, const co_ordinate*,
                 int64_t) {
    gFramedPages.push_back(page);
}

} // namespace

TEST_F(PgEngineInsertTextTest, ADeletionThatLeavesAPageErasesItAndFramesThePagesLeft) {
    // Pages of three 12-unit lines with 12 units between them, all of them in view.
    SetPage({0, 0, 36, 60}, true, 12);
    Locked([](rozav_rec* rec) {
        const rectangle view{0, 0, 1000, 60};
        PgEngineSetShapeRect(rec->visible_area, &view);
        rec->hooks.page_frame_hook = RecordFrame;
        return 0;
    });
    Insert(0, "a\rb\rc\rd\re\rf\rg");
    LayOut();
    PgEngineSetActive(mRecord);
    Locked([](rozav_rec* rec) {
        // Seven lines at three a page make three pages. They are drawn once first, so that the
        // record knows a third page is on show when the deletion takes it away.
        PgEngineDrawPages(rec, nullptr, nullptr, nullptr, 1, nullptr);
        EXPECT_EQ(rec->pages_drawn, 3);
        return 0;
    });
    // Both recordings are emptied so that frames and fills of the first drawing cannot pass for
    // those of the deletion.
    gFramedPages.clear();
    mDevice.ClearDrawing();

    // Begins at the paragraph end after d, so that d becomes the last line with no empty one below
    // it: four lines, two pages.
    const select_pair lastThreeLines{7, 13};
    PgEngineDeleteRange(mRecord, &lastThreeLines, 1);

    EXPECT_EQ(Text(), u"a\rb\rc\rd");
    EXPECT_EQ(Locked([](rozav_rec* rec) { return int64_t(rec->pages_drawn); }), 2);
    ASSERT_GE(gFramedPages.size(), 2u);
    // Only the last two calls are compared, as earlier ones may occur. For the two pages left they
    // get 0 and then -1, not 1.
    EXPECT_EQ(std::vector<int64_t>(gFramedPages.end() - 2, gFramedPages.end()),
              (std::vector<int64_t>{0, -1}));
    const bool thirdPageErased =
        std::any_of(mDevice.mFills.begin(), mDevice.mFills.end(), [](const pg_device_rect& r) {
            // A page and the gap after it take 36 + 12 = 48, so the third page lies from 96 to
            // 132.
            return r.top == 96 && r.bottom == 132 && r.left == 0 && r.right == 60;
        });
    EXPECT_TRUE(thirdPageErased);
}
