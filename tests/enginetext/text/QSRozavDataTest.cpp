/*
 * Pins the stored form of the text's extra data: the exact bytes of the defaults, a round trip of
 * changed values, and the exception for a payload that ends early. The tests write a framed object
 * into a memory object; the two that read it back must first set the position to 0, since writing
 * leaves it at the end.
 */
#include "enginetext/text/QSRozavData.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

namespace {

std::string FramedHex(const QSRozavData& data) {
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    output.WriteObject(data);
    return QSHex(memory);
}

} // namespace

// The first four bytes are the length and do not count themselves: 24 for the colours, 4 for the
// two flags, 4 for the code, 18 for the framed spelling data and 2 for the reserved flag make 52,
// or 0x34.
TEST(QSRozavData, DefaultsHaveTheirFixedForm) {
    // Length 52: two colours of three 32-bit components, two flags, the line-height code,
    // the framed spelling data (its own framed empty range list with the flag on, and no
    // words) and the reserved flag.
    EXPECT_EQ(FramedHex(QSRozavData()), "00 00 00 34 "
                                        "00 00 00 00 00 00 00 00 00 00 00 00 "
                                        "00 00 88 88 00 00 88 88 00 00 88 88 "
                                        "00 00 00 00 00 00 00 01 "
                                        "00 00 00 0E 00 00 00 06 00 01 00 00 00 00 "
                                        "00 00 00 00 00 00");
}

TEST(QSRozavData, RoundTripsThroughAStream) {
    QSRozavData data;
    data.mTextColor = QSColor(1, 2, 3);
    data.mInvisiblesColor = QSColor(4, 5, 6);
    data.mWrapToSurface = true;
    data.mLineHeightAdjustment = -1;
    data.mSpellCheckData.mIgnoredRanges.Add({3, 9});
    data.mSpellCheckData.mIgnoredWords = {"INT.", "EXT."};
    data.mReserved = true;

    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    output.WriteObject(data);
    memory.SetPosition(0);
    QSIStream input(&memory);
    QSRozavData read;
    input.ReadObject(read);

    EXPECT_EQ(read.mTextColor, data.mTextColor);
    EXPECT_EQ(read.mInvisiblesColor, data.mInvisiblesColor);
    EXPECT_TRUE(read.mWrapToSurface);
    // Left at its default while mWrapToSurface is set, so a reader that swapped the two flags
    // would be caught.
    EXPECT_FALSE(read.mCentrePage);
    EXPECT_EQ(read.mLineHeightAdjustment, -1);
    EXPECT_EQ(read.mSpellCheckData.mIgnoredRanges.GetRanges(),
              data.mSpellCheckData.mIgnoredRanges.GetRanges());
    EXPECT_EQ(read.mSpellCheckData.mIgnoredWords, data.mSpellCheckData.mIgnoredWords);
    EXPECT_TRUE(read.mReserved);
}

TEST(QSRozavData, ATruncatedStreamIsCorrupted) {
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    output.WriteObject(QSRozavData());
    // Keep the frame's length but lose the end of its payload.
    memory.SetLength(memory.GetLength() - 9);
    // Of the 56 bytes written 47 remain, so the payload stops inside the spelling data, before the
    // reserved flag, though its length still says 52.
    memory.SetPosition(0);
    QSIStream input(&memory);
    QSRozavData read;
    EXPECT_THROW(input.ReadObject(read), QSException);
}
