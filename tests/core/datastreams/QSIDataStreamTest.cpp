/*
 * Checks the chained record format by writing a small sample with QSODataStream into a QSMemObject
 * and reading the same bytes back with QSIDataStream. A stream opens with an eight-byte header, a
 * signature and a link to the first typed record; a record is a link, a type, a length and its
 * bytes. Typed records are linked to one another, while an untyped one is left out of the chain
 * and is met when reading in order. Some tests patch or prefix the bytes before a reader opens
 * them.
 */
#include "core/datastreams/QSIDataStream.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/datastreams/QSODataStream.h"
#include "core/streams/QSStreamObject.h"
#include "support/core/QSStreamBytes.h"
#include "support/core/QSStreamTestObjects.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kTypeA = 0x41414141;
constexpr int32_t kTypeB = 0x42424242;

class QSDataStreamTest : public ::testing::Test {
protected:
    // Typed record A (5 bytes), an untyped record (3 bytes), typed record B (2 bytes).
    void WriteSample(bool asTemplate = false) {
        QSODataStream out(&mMemory);
        if (asTemplate)
            out.ResetForTemplate();
        out.WriteObject(QSBytesObject("aaaaa", kTypeA));
        out.WriteObject(QSBytesObject("uuu", QSStreamObject::kNoStreamType));
        out.WriteObject(QSBytesObject("bb", kTypeB));
    }

    ScopedSignatureApp mApp;
    QSMemObject mMemory{0, 256};
};
} // namespace

// The signatures and the layout of the bytes these tests expect are stored in every document:
// they must not change.
TEST_F(QSDataStreamTest, RecordsAreChainedByTheirLinks) {
    WriteSample();
    // A starts at 8 and takes 12 + 5 bytes, so the untyped record starts at 25 and, with 12 + 3
    // bytes, ends at 40. A's link therefore passes over it and holds 0x28, which is 40, where B
    // starts. FF FF FF FF ends the chain and also fills the untyped record's link and type.
    EXPECT_EQ(QSHex(mMemory), "C7 C7 C7 C7 00 00 00 08 "
                              "00 00 00 28 41 41 41 41 00 00 00 05 61 61 61 61 61 "
                              "FF FF FF FF FF FF FF FF 00 00 00 03 75 75 75 "
                              "FF FF FF FF 42 42 42 42 00 00 00 02 62 62");
}

TEST_F(QSDataStreamTest, EmptyStreamIsTheHeaderAlone) {
    QSODataStream out(&mMemory);
    // The stream is still open here, so its constructor has already written the header, with FF FF
    // FF FF as the link of an empty chain.
    EXPECT_EQ(QSHex(mMemory), "C7 C7 C7 C7 FF FF FF FF");
}

TEST_F(QSDataStreamTest, RecordsReadBackInOrder) {
    WriteSample();
    QSIDataStream in(&mMemory);
    EXPECT_EQ(in.Tell(), 8);
    QSBytesObject a("", kTypeA), u("", -1), b("", kTypeB);
    in.ReadObject(a).ReadObject(u).ReadObject(b);
    EXPECT_EQ(a.mBytes, "aaaaa");
    EXPECT_EQ(u.mBytes, "uuu");
    EXPECT_EQ(b.mBytes, "bb");
    EXPECT_TRUE(in.AtEnd());
}

TEST_F(QSDataStreamTest, FindObjectFollowsTheChain) {
    WriteSample();
    QSIDataStream in(&mMemory);
    QSBytesObject b("", kTypeB);
    EXPECT_TRUE(in.FindObject(b, kTypeB));
    EXPECT_EQ(b.mBytes, "bb");
    // No record has this type, so the search comes to the end of the chain and must leave the
    // object as it was.
    QSBytesObject none("untouched", 0x5A5A5A5A);
    EXPECT_FALSE(in.FindObject(none, 0x5A5A5A5A));
    EXPECT_EQ(none.mBytes, "untouched");
}

TEST_F(QSDataStreamTest, ForgedLinksAreCorrupted) {
    struct Case {
        const char* name;
        int offset;
        const char* link;
    };
    // A link must lead forward and stay within the data. Offset 8 is A's link field and offset 4
    // the header's; 8 or 4 in A's link would send the reader round in a loop, and 0x1000 lies far
    // past the sample's 54 bytes.
    const Case cases[] = {
        {"link to itself", 8, "00 00 00 08"},
        {"link backwards", 8, "00 00 00 04"},
        {"link beyond the data", 8, "00 00 10 00"},
        {"first link inside the header", 4, "00 00 00 02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSample();
        const std::string link = QSBytesFromHex(c.link);
        std::memcpy(mMemory.GetData() + c.offset, link.data(), 4);
        QSIDataStream in(&mMemory);
        QSBytesObject none("", 0x5A5A5A5A);
        EXPECT_THROW(in.FindObject(none, 0x5A5A5A5A), QSException);
    }
}

TEST_F(QSDataStreamTest, TemplatesHaveTheirOwnSignature) {
    WriteSample(true);
    EXPECT_EQ(QSHex(mMemory).substr(0, 11), "C7 99 99 99");
    QSIDataStream in(&mMemory);
    EXPECT_TRUE(in.IsTemplateStream());
    EXPECT_TRUE(in.IsDocumentStream());
    EXPECT_EQ(in.Tell(), 8);

    QSMemObject document(0, 256);
    { QSODataStream out(&document); }
    QSIDataStream documentIn(&document);
    EXPECT_FALSE(documentIn.IsTemplateStream());
    EXPECT_TRUE(documentIn.IsDocumentStream());
}

TEST_F(QSDataStreamTest, HeaderIsFoundBehindA128BytePrefix) {
    WriteSample();
    const std::string stream(mMemory.GetData(), static_cast<size_t>(mMemory.GetLength()));
    QSMemObject prefixed(0, 256);
    QSFillMemory(prefixed, std::string(128, 'P') + stream);
    QSIDataStream in(&prefixed);
    EXPECT_FALSE(in.IsDocumentStream());
    EXPECT_TRUE(in.LocateHeader());
    // The 128 prefix bytes and the 8-byte header put the first record at 136.
    EXPECT_EQ(in.Tell(), 136);
    QSBytesObject a("", kTypeA);
    in.ReadObject(a);
    EXPECT_EQ(a.mBytes, "aaaaa");

    // Links count from the signature, not from the start of the file.
    QSBytesObject b("", kTypeB);
    // A's link still says 0x28, so B is found at 128 + 40 = 168.
    EXPECT_TRUE(in.FindObject(b, kTypeB));
    EXPECT_EQ(b.mBytes, "bb");
    in.Rewind();
    EXPECT_EQ(in.Tell(), 136);
}

TEST_F(QSDataStreamTest, DataThatIsNoDataStreamIsRejectedQuietly) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cut case has all four signature bytes at 128, but the data ends before the link, so the
    // header is incomplete.
    const Case cases[] = {
        {"empty", ""},
        {"shorter than a header", QSBytesFromHex("C7 C7")},
        {"exactly 128 other bytes", std::string(128, 'x')},
        {"128 bytes then a cut signature", std::string(128, 'x') + QSBytesFromHex("C7 C7 C7 C7")},
        {"text", "INT. HOUSE - DAY\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSMemObject memory(0, 256);
        QSFillMemory(memory, c.bytes);
        QSIDataStream in(&memory);
        EXPECT_FALSE(in.IsDocumentStream());
        EXPECT_FALSE(in.LocateHeader());
    }
}
