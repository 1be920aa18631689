/*
 * Tests finding the paragraph around an offset, both as a whole range and one end at a time; the
 * two ways must agree. A paragraph includes the character that ends it, and the end of the text
 * closes the last one. A style can keep a paragraph character from ending its paragraph, and a
 * hook on the record can replace the rule altogether. The later tests use texts long enough to
 * fill several blocks.
 */
#include "engine/styles/PgEngineParagraphBounds.h"

#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"
#include "support/engine/EngineTestRecord.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class PgEngineParagraphBoundsTest : public EngineTestRecord {
protected:
    // Both ends start at -1, so a result that was not written cannot pass for offset 0.
    select_pair Paragraph(int64_t offset) {
        int64_t start = -1;
        int64_t end = -1;
        PgEngineGetParagraphRange(mRecord, offset, &start, &end);
        return {start, end};
    }
};

} // namespace

TEST_F(PgEngineParagraphBoundsTest, ParagraphsEndAfterTheirParagraphCharacter) {
    Insert(0, "one\rtwo\rthree");
    // The paragraph character at 3 still belongs to the first paragraph and 4 begins the next; 13,
    // the end of the text, belongs to the last.
    const struct {
        int64_t offset;
        int64_t start, end;
    } cases[] = {{0, 0, 4}, {3, 0, 4}, {4, 4, 8}, {7, 4, 8}, {8, 8, 13}, {13, 8, 13}};
    for (const auto& c : cases) {
        const select_pair paragraph = Paragraph(c.offset);
        EXPECT_EQ(paragraph.begin, c.start) << c.offset;
        EXPECT_EQ(paragraph.end, c.end) << c.offset;
    }
    // An offset before the text gives an end of 0, not the first paragraph's 4.
    EXPECT_EQ(Paragraph(-5).end, 0);
}

TEST_F(PgEngineParagraphBoundsTest, AParagraphCharacterOfAStyleThatForbidsEndsIsPassedOver) {
    Insert(0, "one\rtwo\rthree");
    style_info through = ColouredStyle(0x1111);
    through.class_bits |= kPgClassParCharNoEnd;
    const uint16_t index = uint16_t(AddStyle(through));
    Locked([&](rozav_rec* rec) {
        // Only the first paragraph character, at 3, gets the style, so the first two paragraphs
        // run together as 0 to 8.
        PgEngineSetRunIndex(rec, false, index, 3, 4);
        return 0;
    });
    EXPECT_EQ(Paragraph(1).end, 8);
    EXPECT_EQ(Paragraph(5).begin, 0);
    // The caret after it is not at a paragraph start either.
    PgEngineSetSelection(mRecord, 4, 4, 0, false);
    EXPECT_FALSE(Locked([](rozav_rec* rec) { return PgEngineDefaultParBoundary(rec, nullptr); }));
    PgEngineSetSelection(mRecord, 8, 8, 0, false);
    // The character before 8 has the ordinary style and does end its paragraph.
    EXPECT_TRUE(Locked([](rozav_rec* rec) { return PgEngineDefaultParBoundary(rec, nullptr); }));
}

TEST_F(PgEngineParagraphBoundsTest, EachEndOfAParagraphIsTheOneItsWholeRangeHas) {
    Insert(0, "one\rtwo\rthree\r");
    style_info through = ColouredStyle(0x1111);
    through.class_bits |= kPgClassParCharNoEnd;
    const uint16_t index = uint16_t(AddStyle(through));
    const auto ends = [&](int64_t offset) {
        return Locked([&](rozav_rec* rec) {
            return select_pair{PgEngineParagraphStart(rec, offset),
                               PgEngineParagraphEnd(rec, offset)};
        });
    };
    const auto expectSameEnds = [&] {
        // The text has 14 characters, so the loop also tries offsets before its start and past its
        // end.
        for (int64_t offset = -2; offset <= 17; ++offset) {
            const select_pair whole = Paragraph(offset);
            const select_pair found = ends(offset);
            EXPECT_EQ(found.begin, whole.begin) << offset;
            EXPECT_EQ(found.end, whole.end) << offset;
        }
    };
    expectSameEnds();
    // A paragraph character that does not end its paragraph.
    Locked([&](rozav_rec* rec) {
        PgEngineSetRunIndex(rec, false, index, 3, 4);
        return 0;
    });
    expectSameEnds();
    // A record's own boundary rule is asked as it is.
    Locked([](rozav_rec* rec) {
        // The rule itself would give 0 to 8 for offset 5, so 2 and 9 can only have come from the
        // hook.
        rec->hooks.par_boundary_hook = [](rozav_rec*, select_pair* range) {
            *range = {2, 9};
            return true;
        };
        return 0;
    });
    EXPECT_EQ(ends(5).begin, 2);
    EXPECT_EQ(ends(5).end, 9);
}

TEST_F(PgEngineParagraphBoundsTest, ParagraphsRunAcrossBlocks) {
    std::string text(12000, 'a');
    text[100] = '\r';
    text[11000] = '\r';
    Insert(0, text);
    // If the text fitted in one block, the test would prove nothing about crossing blocks.
    ASSERT_GT(Blocks().size(), 1u);
    const select_pair paragraph = Paragraph(6000);
    EXPECT_EQ(paragraph.begin, 101);
    EXPECT_EQ(paragraph.end, 11001);
}

// Paragraphs of every length from 1 to 60 over several blocks: around each place where one block
// ends and the next begins, every offset gets the paragraph a scan of the whole text finds, both
// ends together and each end alone.
TEST_F(PgEngineParagraphBoundsTest, ParagraphsAroundTheEdgesOfBlocksAreWhole) {
    std::string text;
    // The length goes back to 1 after 60, and a paragraph of length 1 is a lone paragraph
    // character. One round takes 1830 characters.
    for (int length = 1; text.size() < 40000; length = length % 60 + 1)
        text += std::string(size_t(length - 1), 'a') + '\r';
    Insert(0, text);
    const std::vector<std::pair<int64_t, int64_t>> blocks = Blocks();
    ASSERT_GT(blocks.size(), 2u);
    const auto size = int64_t(text.size());
    // Works out the expected range from the plain text alone. The end moves one past the paragraph
    // character, and the limit matters only where the text stops without one.
    const auto scanned = [&](int64_t offset) {
        int64_t start = std::min(offset, size);
        while (start > 0 && text[size_t(start - 1)] != '\r')
            --start;
        int64_t end = std::min(offset, size);
        while (end < size && text[size_t(end)] != '\r')
            ++end;
        return select_pair{start, std::min(end + 1, size)};
    };
    // Block 0 starts with the text and has no edge before it, so the loop begins at 1 and tries
    // three offsets on either side of each block's start.
    for (size_t b = 1; b < blocks.size(); ++b) {
        for (int64_t offset = blocks[b].first - 3; offset <= blocks[b].first + 3; ++offset) {
            const select_pair expected = scanned(offset);
            const select_pair whole = Paragraph(offset);
            EXPECT_EQ(whole.begin, expected.begin) << offset;
            EXPECT_EQ(whole.end, expected.end) << offset;
            const select_pair ends = Locked([&](rozav_rec* rec) {
                return select_pair{PgEngineParagraphStart(rec, offset),
                                   PgEngineParagraphEnd(rec, offset)};
            });
            EXPECT_EQ(ends.begin, expected.begin) << offset;
            EXPECT_EQ(ends.end, expected.end) << offset;
        }
    }
}
