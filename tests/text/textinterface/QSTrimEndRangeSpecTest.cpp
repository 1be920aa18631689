/*
 * Checks a range spec that cuts trailing white space off a line, alone and inside the spec that
 * gives a range's end.
 */
#include "text/textinterface/QSTrimEndRangeSpec.h"

#include "support/text/MemoryText.h"
#include "support/text/MemoryTextInterface.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

using qs::test::MemoryText;
using qs::test::MemoryTextInterface;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

TEST(QSTrimEndRangeSpec, TrimsALineAndEndOfFindsItsTrimmedEnd) {
    using TrimmedLine = range::TRIM_END<QSLineRangeSpec>;
    using EndOfTrimmedLine = range::END_OF<TrimmedLine>;
    // "hello" fills 0-5, the blanks 5-8, and the break is at 8. The trimmed line is therefore 0-5
    // and its end the caret at 5.
    MemoryTextInterface text("hello \t \rnext");
    text.Select(2, 2, true);
    EXPECT_EQ(text.GetRange(TrimmedLine(range::SELECTION)), Range(0, 5));
    EXPECT_EQ(text.GetRange(EndOfTrimmedLine(range::SELECTION)), Range(5, 5, false));

    // A text that is not a text interface gets the line untrimmed.
    MemoryText plain("hello \t \rnext");
    EXPECT_EQ(plain.GetRange(TrimmedLine(QSRangeSpec(2))), Range(0, 8));

    // Clones are plain lines.
    const std::unique_ptr<QSRangeSpec> clone = EndOfTrimmedLine(range::SELECTION).Clone();
    EXPECT_EQ(typeid(*clone), typeid(QSLineRangeSpec));
    EXPECT_EQ(text.GetRange(*clone), Range(0, 8));

    // With nothing but blanks, trimming stops at the line's start and leaves an empty range.
    MemoryTextInterface blank("   ");
    EXPECT_EQ(blank.GetRange(TrimmedLine(QSRangeSpec(1))), Range(0, 0));
}
