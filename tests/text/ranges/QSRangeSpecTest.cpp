/*
 * Checks how a QSRangeSpec turns into a concrete range when a text resolves it. Some specs hold
 * fixed numbers, others hold a position that is worked out again at each GetRange call, so the
 * tests change the selection between building a spec and resolving it. Clone and CopyTo are
 * checked by resolving the copy.
 */
#include "text/ranges/QSRangeSpec.h"

#include "core/base/QSException.h"
#include "support/text/MemoryText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <gtest/gtest.h>

using qs::test::MemoryText;
using Range = QSGenericRange<int>;

TEST(QSRangeSpec, FixedRangesIgnoreTheText) {
    MemoryText text("some text here");
    text.Select(2, 4, true);
    // A default spec resolves to start 2147483647 and end 0. The start lies after the end, which
    // is what IsValid rejects.
    EXPECT_EQ(text.GetRange(QSRangeSpec()), Range(2147483647, 0, false));
    EXPECT_FALSE(text.GetRange(QSRangeSpec()).IsValid());
    EXPECT_EQ(text.GetRange(QSRangeSpec(7)), Range(7, 7));
    EXPECT_EQ(text.GetRange(QSRangeSpec(3, 9)), Range(3, 9, false));
    // Out of the text's bounds too: a fixed range is not checked against it.
    EXPECT_EQ(text.GetRange(QSRangeSpec(90, 3)), Range(90, 3));
}

TEST(QSRangeSpec, MadeFromAResolvedSelectionKeepsItsFlag) {
    MemoryText text("some text here");
    text.Select(2, 4, true);
    const QSRangeSpec spec(text.GetRange(QSSelectionRangeSpec()));
    // The spec was built from numbers already resolved, so moving the selection now must not
    // change it.
    text.Select(0, 0, false);
    EXPECT_EQ(text.GetRange(spec), Range(2, 4, true));
}

TEST(QSRangeSpec, FollowsItsPositionAtEveryResolution) {
    MemoryText text("0123456789");
    // The 1 picks the end of the selection, so selecting 1..3 gives the caret range 3..3.
    const QSPositionSpec caretEnd(QSRangeSpecStartOrEnd(1, QSSelectionRangeSpec()));
    const QSRangeSpec spec(caretEnd);
    text.Select(1, 3, true);
    EXPECT_EQ(text.GetRange(spec), Range(3, 3, false));
    text.Select(5, 8);
    EXPECT_EQ(text.GetRange(spec), Range(8, 8));

    // The clone follows the same position, not a copy of it.
    const std::unique_ptr<QSRangeSpec> clone = spec.Clone();
    text.Select(6, 9);
    EXPECT_EQ(text.GetRange(*clone), Range(9, 9));
}

TEST(QSRangeSpec, CloneCopiesFixedFields) {
    MemoryText text;
    const QSRangeSpec spec(Range(4, 6, true));
    const std::unique_ptr<QSRangeSpec> clone = spec.Clone();
    EXPECT_EQ(text.GetRange(*clone), Range(4, 6, true));
}

TEST(QSRangeSpec, CopyToAnotherKindIsAnInternalFault) {
    QSPageRangeSpec page(2);
    QSRectangleRangeSpec rect;
    EXPECT_THROW(page.CopyTo(rect), QSAssert);
    QSRangeSpecStartOrEnd startOrEnd;
    EXPECT_THROW(startOrEnd.CopyTo(page), QSAssert);

    // A nested kind made empty is only a target for CopyTo, never resolved.
    MemoryText text("abc");
    const std::unique_ptr<QSRangeSpec> empty = QSParagraphRangeSpec().CreateEmpty();
    EXPECT_THROW(text.GetRange(*empty), QSAssert);
    // CopyTo fills in the mode and the inner spec. Offset 1 then resolves to the paragraph 0..3.
    QSParagraphRangeSpec(1, QSRangeSpec(1)).CopyTo(*empty);
    EXPECT_EQ(text.GetRange(*empty), Range(0, 3));
}
