/*
 * Resolves the ready-made range and position constants against a MemoryText whose selection,
 * anchor and length are known. GetRange gives start, end and a flag, GetPosition a single offset,
 * so the same constant can be checked in both forms.
 */
#include "text/ranges/QSRangeConstants.h"

#include "support/text/MemoryText.h"

#include <gtest/gtest.h>

using qs::test::MemoryText;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

TEST(QSRangeConstants, EndsOfTheSelection) {
    MemoryText text("a text long enough for twelve");
    text.Select(5, 12, true);
    EXPECT_EQ(text.GetPosition(range::START_OF_SELECTION), 5);
    EXPECT_EQ(text.GetPosition(range::END_OF_SELECTION), 12);
    // The selection carries the flag, but the caret made from its end does not.
    EXPECT_EQ(text.GetRange(QSRangeSpec(range::END_OF_SELECTION)), Range(12, 12, false));
}

TEST(QSRangeConstants, CaretAndAnchorFollowTheAnchor) {
    struct Case {
        const char* name;
        int anchor, caret, anchorEnd;
    };
    // The caret is the end opposite the anchor. With no anchor, -1, the selection counts as
    // anchored at its start, so the caret is 12.
    const Case cases[] = {
        {"no anchor", -1, 12, 5},
        {"anchor 12", 12, 5, 12},
        {"anchor 5", 5, 12, 5},
    };
    MemoryText text("a text long enough for twelve");
    text.Select(5, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text.SetAnchor(c.anchor);
        EXPECT_EQ(text.GetPosition(range::CARET), c.caret);
        EXPECT_EQ(text.GetPosition(range::ANCHOR), c.anchorEnd);
    }
}

TEST(QSRangeConstants, DocumentAndItsEnds) {
    MemoryText empty;
    // In an empty text the end coincides with the start at 0.
    EXPECT_EQ(empty.GetRange(range::END_OF_DOCUMENT), Range(0, 0));
    MemoryText text(std::u16string(42, u'x'));
    text.Select(3, 4, true);
    EXPECT_EQ(text.GetRange(range::DOCUMENT), Range(0, 42));
    EXPECT_EQ(text.GetRange(range::START_OF_DOCUMENT), Range(0, 0));
    EXPECT_EQ(text.GetRange(range::END_OF_DOCUMENT), Range(42, 42, false));
    EXPECT_EQ(text.GetPosition(QSPositionSpec(range::END_OF_DOCUMENT)), 42);
}

TEST(QSRangeConstants, FixedPositionIgnoresItsRangeEnd) {
    MemoryText text("0123456789");
    text.Select(1, 2);
    const QSPositionSpec fixed(7);
    EXPECT_FALSE(fixed.IsRelative());
    EXPECT_EQ(text.GetPosition(fixed), 7);
    const QSPositionSpec copy(fixed);
    EXPECT_EQ(text.GetPosition(copy), 7);
    const QSPositionSpec relative(range::END_OF_SELECTION);
    EXPECT_TRUE(relative.IsRelative());
    // The copy is still resolved against the text: the selection is (1, 2), so its end is 2.
    EXPECT_EQ(text.GetPosition(QSPositionSpec(relative)), 2);
}
