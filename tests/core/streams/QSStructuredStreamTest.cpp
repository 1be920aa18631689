/*
 * Checks records made of a type code, a total length and members that each carry a key and their
 * own length. A subclass supplies lists of keyed functions, and the base class's Read and Write do
 * the framing around them. Tests store a record or spell out its bytes, then read it with a
 * subclass that knows all, some or none of its members. This shows which data is skipped, which
 * fields keep their values and which lengths are refused.
 */
#include "core/streams/QSStructuredStream.h"

#include "core/base/QSException.h"
#include "core/base/QSFourCharCode.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

namespace {
// The code is stored big-endian, so its bytes appear in the stream in reading order: 6C 43 50 59.
constexpr int32_t kLCPY = 0x6C435059; // "lCPY"

// Two members: key 0 holds an int32, key 1 a six-byte string with its length.
class Card : public QSStructuredStream {
public:
    Card() : QSStructuredStream(kLCPY) {}
    // The functions capture this, so the returned list must not be used after the card is gone.
    std::vector<ReadFunctor> GetReadFunctors() override {
        return {{0, [this](QSIStream& s) { s.ReadInt32(mNumber); }},
                {1, [this](QSIStream& s) { s.ReadBytes(mText, 6); }}};
    }
    std::vector<WriteFunctor> GetWriteFunctors() const override {
        return {{0, [this](QSOStream& s) { s.WriteInt32(mNumber); }},
                {1, [this](QSOStream& s) { s.WriteBytes(mText, 6); }}};
    }
    // The starting values are deliberately not zero or empty, so a member that was not read can be
    // told from one read as zero.
    int32_t mNumber = -7;
    // Six characters with no terminator; strings must be built from it with an explicit length.
    char mText[6] = {'d', 'e', 'f', 'a', 'u', 'l'};
};

// Reads only what it asks for; used to read records that other kinds wrote.
class Reader : public QSStructuredStream {
public:
    // The readers usually capture a test's local variables by reference, so those locals must
    // outlive the read.
    explicit Reader(std::vector<ReadFunctor> readers, int32_t type = kLCPY)
        : QSStructuredStream(type), mReaders(std::move(readers)) {}
    std::vector<ReadFunctor> GetReadFunctors() override { return mReaders; }

private:
    std::vector<ReadFunctor> mReaders;
};

std::string Stored(const QSStreamObject& object) {
    QSMemObject memory(0, 256);
    QSOStream out(&memory);
    object.Write(out);
    return QSHex(memory);
}
} // namespace

TEST(QSStructuredStreamTest, MembersAreKeyedAndFramedByTheirLengths) {
    Card card;
    card.mNumber = 0x01020304;
    std::memcpy(card.mText, "abcdef", 6);
    // The total counts the member headers too: 8 + 4 for the number and 8 + 6 for the text give
    // 26, 1A hex. It leaves out the type code and itself.
    EXPECT_EQ(Stored(card), "6C 43 50 59 00 00 00 1A "
                            "00 00 00 00 00 00 00 04 01 02 03 04 "
                            "00 00 00 01 00 00 00 06 61 62 63 64 65 66");
    EXPECT_EQ(kLCPY, QSFourCharCode(std::string("lCPY")).GetCode());
}

TEST(QSStructuredStreamTest, NoMembersIsTheTypeAndAZeroTotal) {
    // It supplies no write functions, so the record is only the type code and the total.
    Reader empty({});
    EXPECT_EQ(Stored(empty), "6C 43 50 59 00 00 00 00");
    QSMemObject memory(0, 256);
    // The last four bytes lie outside the record. The reader must stop at 8 and leave them for
    // whatever comes next.
    QSFillMemory(memory, QSBytesFromHex("6C 43 50 59 00 00 00 00 00 00 00 09"));
    QSIStream in(&memory);
    empty.Read(in);
    EXPECT_EQ(in.Tell(), 8);
}

TEST(QSStructuredStreamTest, RoundTripsThroughAFrame) {
    Card card;
    card.mNumber = 99;
    std::memcpy(card.mText, "script", 6);
    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        // Puts the object's own length in front of the record, so it is framed from outside as
        // well as by its total. AtEnd below shows that both are used up exactly.
        out.WriteObject(card);
    }
    QSIStream in(&memory);
    Card back;
    in.ReadObject(back);
    EXPECT_EQ(back.mNumber, 99);
    EXPECT_EQ(std::string(back.mText, 6), "script");
    EXPECT_TRUE(in.AtEnd());
}

TEST(QSStructuredStreamTest, OtherTypeCodeReadsNothing) {
    QSMemObject memory(0, 256);
    QSFillMemory(memory, QSBytesFromHex(Stored(Card())));
    QSIStream in(&memory);
    int32_t number = 5;
    // The code differs from the stored one in its first byte only. Position 0 afterwards means
    // that even the type code is left unread, so the caller can try another kind of record on the
    // same stream.
    Reader other({{0, [&](QSIStream& s) { s.ReadInt32(number); }}}, 0x62435059);
    other.Read(in);
    EXPECT_EQ(in.Tell(), 0);
    EXPECT_EQ(number, 5);
}

TEST(QSStructuredStreamTest, UnknownAndPartlyReadMembersAreSkippedByTheirLength) {
    Card card;
    card.mNumber = 1234;
    QSMemObject memory(0, 256);
    // An int32 of 42 follows the record, to show that the stream ends up exactly behind it.
    QSFillMemory(memory, QSBytesFromHex(Stored(card) + " 00 00 00 2A"));
    QSIStream in(&memory);
    char firstTwo[2] = {};
    // Key 0 has no reader, so its 4 bytes are passed over. The reader for key 1 takes 2 of 6
    // bytes, and the other 4 must be skipped before the 42 can be read.
    Reader older({{1, [&](QSIStream& s) { s.ReadBytes(firstTwo, 2); }}});
    older.Read(in);
    EXPECT_EQ(std::string(firstTwo, 2), "de");
    int32_t after = 0;
    in.ReadInt32(after);
    EXPECT_EQ(after, 42);
}

TEST(QSStructuredStreamTest, MissingMembersKeepTheirDefaults) {
    QSMemObject memory(0, 256);
    // The total of 12 covers one member, 8 bytes of header and the int32 5. Key 1 never appears,
    // so its function is not called and the text stays.
    QSFillMemory(memory,
                 QSBytesFromHex("6C 43 50 59 00 00 00 0C 00 00 00 00 00 00 00 04 00 00 00 05"));
    QSIStream in(&memory);
    Card card;
    card.Read(in);
    EXPECT_EQ(card.mNumber, 5);
    EXPECT_EQ(std::string(card.mText, 6), "defaul");
}

TEST(QSStructuredStreamTest, AMemberReaderCannotReadIntoTheNextMember) {
    // Member 0 claims 2 bytes; its reader asks for an int32.
    QSMemObject memory(0, 256);
    // The total of 10 is an 8-byte header and 2 bytes of data. ReadInt32 needs 4, and the member's
    // length limits it, so the read throws.
    QSFillMemory(memory, QSBytesFromHex("6C 43 50 59 00 00 00 0A 00 00 00 00 00 00 00 02 00 01"));
    QSIStream in(&memory);
    Card card;
    EXPECT_THROW(card.Read(in), QSException);
}

TEST(QSStructuredStreamTest, ForgedLengthsAreCorrupted) {
    struct Case {
        const char* name;
        const char* hex;
    };
    // The first total is 4096 with 4 bytes left in the data. The second member length is -1. In
    // the third the total leaves 4 bytes after the member header, but the member claims 8.
    const Case cases[] = {
        {"total beyond the data", "6C 43 50 59 00 00 10 00 00 00 00 00"},
        {"negative member length", "6C 43 50 59 00 00 00 08 00 00 00 00 FF FF FF FF"},
        {"member beyond the total", "6C 43 50 59 00 00 00 0C 00 00 00 00 00 00 00 08 00 00 00 01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSMemObject memory(0, 256);
        QSFillMemory(memory, QSBytesFromHex(c.hex));
        QSIStream in(&memory);
        Card card;
        EXPECT_THROW(card.Read(in), QSException);
    }
}
