/*
 * Checks the walk over a text's paragraphs and the lookup of a paragraph by index. A paragraph's
 * range includes its closing return, so neighbouring ranges meet without a gap. Copies of an
 * iterator move together, which callers must allow for when they keep one.
 */
#include "text/textinterface/QSParagraphIterator.h"

#include "support/text/MemoryTextInterface.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <vector>

using qs::test::MemoryTextInterface;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

std::vector<Range> Walk(MemoryTextInterface& text, int from) {
    std::vector<Range> paragraphs;
    // The end is a separate value to compare against; it cannot be recognised by its range, since
    // an iterator at the end still yields the last paragraph.
    const QSParagraphIterator end = QSParagraphIterator::End(&text);
    for (QSParagraphIterator it(&text, QSPositionSpec(from)); it != end; ++it)
        paragraphs.push_back(*it);
    return paragraphs;
}

} // namespace

TEST(QSParagraphIterator, VisitsEveryParagraphOnce) {
    struct Case {
        const char* name;
        const char* text;
        int from;
        std::vector<Range> expected;
    };
    // Starting at 5 yields all of [4, 8), not just the part from 5 on. An empty text still has one
    // paragraph, [0, 0).
    const Case cases[] = {
        {"one paragraph without a return", "abc", 0, {{0, 3}}},
        {"three paragraphs", "one\rtwo\rthree", 0, {{0, 4}, {4, 8}, {8, 13}}},
        {"from the middle of the second", "one\rtwo\rthree", 5, {{4, 8}, {8, 13}}},
        {"the empty paragraph after a final return is not visited", "a\rb\r", 0, {{0, 2}, {2, 4}}},
        {"empty text", "", 0, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryTextInterface text(c.text);
        EXPECT_EQ(Walk(text, c.from), c.expected);
    }
}

TEST(QSParagraphIterator, CopiesShareTheirPosition) {
    MemoryTextInterface text("one\rtwo\rthree\rfour");
    QSParagraphIterator it(&text, QSPositionSpec(range::START_OF_DOCUMENT));
    QSParagraphIterator copy = it;
    ++copy;
    EXPECT_EQ(*it, Range(4, 8));

    // Incrementing the copy has already moved both iterators to [4, 8). The postfix step moves
    // both on to [8, 14), while the returned value is detached and stays at [4, 8).
    const QSParagraphIterator old = it++;
    EXPECT_EQ(*old, Range(4, 8));
    EXPECT_EQ(*it, Range(8, 14));
    EXPECT_EQ(*copy, Range(8, 14));
    // The old value has state of its own now.
    EXPECT_NE(old, it);

    // Advanced moves the shared position as well, so all three iterators now stand at 14, and only
    // the detached old value is unaffected.
    const QSParagraphIterator advanced = copy.Advanced(1);
    EXPECT_EQ(advanced->start, 14);
    EXPECT_EQ(it->start, 14);
    EXPECT_EQ(*old, Range(4, 8));
    ++it;
    EXPECT_EQ(it, QSParagraphIterator::End(&text));
    // Advancing past the end stays there.
    ++it;
    EXPECT_EQ(it, QSParagraphIterator::End(&text));
    EXPECT_EQ(*it, Range(14, 18));
}

TEST(QSParagraphIterator, EqualityIgnoresTheFlag) {
    MemoryTextInterface text("one\rtwo");
    const QSParagraphIterator a(&text, QSPositionSpec(1));
    const QSParagraphIterator b(&text, QSPositionSpec(2));
    const QSParagraphIterator c(&text, QSPositionSpec(5));
    // Positions 1 and 2 both lie in the first paragraph, [0, 4), and so compare equal; 5 lies in
    // the second.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, QSParagraphIterator::End(&text));
    EXPECT_EQ(QSParagraphIterator::End(&text), QSParagraphIterator::End(&text));
}

TEST(QSParagraphIterator, ParagraphByIndex) {
    MemoryTextInterface text("one\rtwo\rthree");
    struct Case {
        int index;
        Range expected;
    };
    // An index past the last paragraph and a negative one both give the invalid range.
    const Case cases[] = {
        {0, {0, 4}}, {1, {4, 8}}, {2, {8, 13}}, {3, Range::Invalid()}, {-1, Range::Invalid()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetParagraphRangeAt(&text, c.index), c.expected);
    }
}
