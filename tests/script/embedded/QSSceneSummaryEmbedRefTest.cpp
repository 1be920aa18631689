/*
 * Pins down the byte layout of a scene summary reference by writing it into memory and reading
 * those bytes back. Written and ReadBack are the two directions, and the version given to ReadBack
 * decides how wide the stream's values are taken to be. Expected records are put together by hand
 * from big-endian numbers, so a change of layout shows even when reading and writing still agree
 * with each other. The last test leaves streams behind and takes a summary through an embed record
 * in a script's text.
 */
#include "script/embedded/QSSceneSummaryEmbedRef.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <string>

using namespace qs::test;

namespace {

// The length has to be passed. Kind 7 is written as 00 00 00 07, so a string built from the
// pointer alone would end before its first byte.
std::string Bytes(const QSMemObject& memory) {
    return std::string(memory.GetData(), static_cast<size_t>(memory.GetLength()));
}

std::string Written(const QSSceneSummaryEmbedRef& ref) {
    QSMemObject memory(0, 64);
    QSOStream output(&memory);
    ref.Write(output);
    return Bytes(memory);
}

QSSceneSummaryEmbedRef ReadBack(const std::string& bytes, int32_t version) {
    QSMemObject memory(0, 64);
    memory.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Writing leaves the position after the last byte, so without this the input would start at
    // the end of the data.
    memory.SetPosition(0);
    QSIStream input(&memory);
    input.SetVersion(version);
    QSSceneSummaryEmbedRef ref("");
    ref.Read(input);
    return ref;
}

// High byte first whatever the machine's own order: 300 gives 00 00 01 2C.
std::string BigEndian32(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

TEST(QSSceneSummaryEmbedRefTest, WritesItsKindTwoZeroValuesTheSummaryAndTheReservedBytes) {
    // The empty summary leaves only the fixed fields, and 300 is too large for one byte, so the
    // order of the length's bytes matters too.
    for (const size_t length : {size_t(0), size_t(5), size_t(300)}) {
        SCOPED_TRACE(length);
        const std::string summary(length, 's');
        const QSSceneSummaryEmbedRef ref(summary);
        const std::string expected = BigEndian32(7) + std::string(16, '\0') +
                                     BigEndian32(static_cast<uint32_t>(length)) + summary +
                                     std::string(44, '\0');
        const std::string written = Written(ref);
        // 4 bytes of kind, 16 of values, 4 of length and 44 reserved make the 68 that surround the
        // summary.
        EXPECT_EQ(written.size(), 68 + length);
        EXPECT_EQ(written, expected);
        // Read and written again: the same bytes.
        const QSSceneSummaryEmbedRef again = ReadBack(written, QSIStream::kCurrentVersion);
        EXPECT_EQ(again.GetKind(), QSEmbeddedRef::kSceneSummary);
        EXPECT_EQ(again.GetSummary(), summary);
        EXPECT_EQ(Written(again), written);
    }
}

TEST(QSSceneSummaryEmbedRefTest, AnOldStreamHoldsFourByteValues) {
    // These 20 bytes end with the summary: at version 9 the read has to succeed without the 44
    // reserved bytes.
    const std::string old =
        BigEndian32(7) + BigEndian32(0) + BigEndian32(0) + BigEndian32(4) + "Rain";
    const QSSceneSummaryEmbedRef ref = ReadBack(old, 9);
    EXPECT_EQ(ref.GetSummary(), "Rain");
    EXPECT_EQ(ref.GetSize(), (QSGenericDimension<int>{0, 0}));
}

// The rewritten bytes aren't compared with the ones read, as the layout may change on the way.
// What must hold is that kind and summary survive, and that a second writing repeats the first.
TEST(QSSceneSummaryEmbedRefTest, AnOlderKindOfOneValueWritesBackWhatReadsTheSame) {
    // Kinds up to 6 carry one value: at version 9 four bytes of it, now eight.
    struct Case {
        const char* name;
        int32_t version;
        std::string bytes;
    };
    const Case cases[] = {
        {"four-byte value", 9, BigEndian32(0) + BigEndian32(0) + BigEndian32(4) + "Eggs"},
        {"eight-byte value", QSIStream::kCurrentVersion,
         BigEndian32(3) + std::string(8, '\0') + BigEndian32(4) + "Eggs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSSceneSummaryEmbedRef ref = ReadBack(c.bytes, c.version);
        const std::string written = Written(ref);
        const QSSceneSummaryEmbedRef again = ReadBack(written, QSIStream::kCurrentVersion);
        EXPECT_EQ(again.GetKind(), ref.GetKind());
        EXPECT_EQ(again.GetSummary(), "Eggs");
        EXPECT_EQ(Written(again), written);
    }
}

TEST(QSSceneSummaryEmbedRefTest, ALengthPastTheBytesLeftIsACorruptedFile) {
    // The length claims 1000 bytes where only the four of "Rain" remain.
    const std::string cut = BigEndian32(7) + std::string(16, '\0') + BigEndian32(1000) + "Rain";
    EXPECT_THROW(ReadBack(cut, QSIStream::kCurrentVersion), QSException);
    // The length is 2147483647, the largest a signed 32-bit number holds, so a bounds check that
    // added it to a position would overflow.
    const std::string negativeHuge = BigEndian32(7) + std::string(16, '\0') + "\x7f\xff\xff\xff";
    EXPECT_THROW(ReadBack(negativeHuge, QSIStream::kCurrentVersion), QSException);
}

class QSSceneSummaryEmbedRefTextTest : public ScriptTextTest {};

TEST_F(QSSceneSummaryEmbedRefTextTest, TheSummaryComesBackFromItsRecordInTheText) {
    const QSSceneSummaryEmbedRef ref("Bob burns the eggs.");
    const mem_reference record =
        mText->Embedded().InsertEmbeddedRef(ref, QSPositionSpec(mStarts[1] - 1));
    ASSERT_NE(record, nullptr);
    int offset = 0;
    // The offset goes in as the place to search from and comes out as the place of the reference
    // found.
    const QSRozavEmbeddedRef found = mText->Embedded().FindEmbeddedRef(
        QSDirection::kForward, offset, QSEmbeddedRef::kSceneSummary);
    EXPECT_EQ(offset, mStarts[1] - 1);
    EXPECT_EQ(QSSceneSummaryEmbedRef(found.GetEmbedRecord()).GetSummary(), "Bob burns the eggs.");
    // The cast selects the constructor that takes a record; a null record is refused with an
    // exception.
    EXPECT_THROW(QSSceneSummaryEmbedRef(static_cast<mem_reference>(nullptr)), QSException);
}

} // namespace
