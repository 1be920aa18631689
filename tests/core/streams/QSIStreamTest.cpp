/*
 * Checks how the input stream turns bytes into values, using hand-written hex for exact layouts
 * and the output stream for round trips. StreamOver supplies a reader over hex text, and
 * IsCorrupted recognises the one failure that damaged data may produce. The tests go from single
 * values through lengths and counts to framed objects, where the stream keeps a read limit that
 * nested reads narrow and must give back. Old text encodings, copying and progress reports come
 * last. Version and encoding are settings of the stream, so tests that depend on them set them
 * before reading.
 */
#include "core/streams/QSIStream.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "support/core/QSStreamBytes.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Reading from the bytes of a hex text.
class StreamOver {
public:
    // The bytes go in before the stream is made, so it opens over complete data.
    explicit StreamOver(const std::string& hex) : mMemory(0, 256) {
        QSFillMemory(mMemory, QSBytesFromHex(hex));
        mStream = std::make_unique<QSIStream>(&mMemory);
    }
    QSIStream& operator*() { return *mStream; }
    QSIStream* operator->() { return mStream.get(); }

private:
    // Declared before the stream, which holds its address, so that it is built first and destroyed
    // last.
    QSMemObject mMemory;
    std::unique_ptr<QSIStream> mStream;
};

// Insists on the exact message and code, so a different QSException gives false, as does no
// exception at all. Exceptions of other types pass through and fail the test.
bool IsCorrupted(const std::function<void()>& read) {
    try {
        read();
    } catch (const QSException& e) {
        return e.GetMessage() == "Corrupted file" && e.GetCode() == 0;
    }
    return false;
}

// Reads a prefix of its frame: an int32 and, when asked, a second one.
class TwoInts : public QSStreamObject {
public:
    void Read(QSIStream& stream) override { stream.ReadInt32(mFirst).ReadInt32(mSecond); }
    void Write(QSOStream& stream) const override { stream.WriteInt32(mFirst).WriteInt32(mSecond); }
    // The defaults 11 and 22 differ from the values in the hex texts, so an untouched field can be
    // told from one that was read.
    int32_t mFirst = 11;
    int32_t mSecond = 22;
};
} // namespace

// The stream carries no tags, so the reads below must follow the order of the writes exactly. One
// field read at the wrong width would shift all the later ones.
TEST(QSIStreamTest, EveryValueKindRoundTrips) {
    QSMemObject memory(0, 256);
    QSMemObject block(0, 256);
    block.Write("blk", 3);
    const QSUUID id = QSUUIDTools::Generate();
    {
        QSOStream out(&memory);
        out.WriteInt8(-5).WriteInt16(-2).WriteLong(-123456).WriteInt32(
            std::numeric_limits<int32_t>::max());
        out.WriteDouble(-0.1).WriteBool(true).WriteUInt64(0xFEDCBA9876543210ull);
        out.WriteString("text").WriteU16String(u"\u00E9\u4E2D").WriteQSString(QSString("q"));
        out.WriteStringVector({"x", "yy"}).WriteQSStringVector({QSString("z")}).WriteUUIDList({id});
        out.WriteOffset({1, -1}).WritePoint({2, 3}).WriteRect({10, 20, 30, 40});
        out.WriteDimension({4, 5}).WriteRange({6, 7});
        out << block;
    }
    QSIStream in(&memory);
    int8_t i8 = 0;
    int16_t i16 = 0;
    long l = 0;
    int32_t i32 = 0;
    double d = 0;
    bool b = false;
    uint64_t u64 = 0;
    std::string s;
    std::u16string u16;
    QSString q;
    std::vector<std::string> sv;
    std::vector<QSString> qv;
    std::vector<QSUUID> ids;
    QSGenericOffset<int> offset;
    QSGenericPoint<int> point;
    QSGenericRect<int> rect;
    QSGenericDimension<int> dimension;
    // Starts with its third argument true while the value expected below has false, so ReadRange
    // has to reset that state as well as the two numbers.
    QSGenericRange<int> range(0, 0, true);
    QSMemObject blockBack(0, 256);
    in.ReadInt8(i8).ReadInt16(i16).ReadLong(l).ReadInt32(i32).ReadDouble(d).ReadBool(b).ReadUInt64(
        u64);
    in.ReadString(s).ReadU16String(u16).ReadQSString(q).ReadStringVector(sv).ReadQSStringVector(qv);
    in.ReadUUIDList(ids).ReadOffset(offset).ReadPoint(point).ReadRect(rect).ReadDimension(
        dimension);
    in.ReadRange(range);
    in >> blockBack;
    EXPECT_EQ(i8, -5);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(l, -123456);
    EXPECT_EQ(i32, std::numeric_limits<int32_t>::max());
    // Exact comparison is right here: the double travels as its bits, not as text.
    EXPECT_EQ(d, -0.1);
    EXPECT_TRUE(b);
    EXPECT_EQ(u64, 0xFEDCBA9876543210ull);
    EXPECT_EQ(s, "text");
    EXPECT_EQ(u16, u"\u00E9\u4E2D");
    EXPECT_EQ(q, QSString("q"));
    EXPECT_EQ(sv, (std::vector<std::string>{"x", "yy"}));
    EXPECT_EQ(qv, (std::vector<QSString>{QSString("z")}));
    EXPECT_EQ(ids, (std::vector<QSUUID>{id}));
    EXPECT_EQ(offset.x, 1);
    EXPECT_EQ(offset.y, -1);
    EXPECT_EQ(point.x, 2);
    EXPECT_EQ(point.y, 3);
    EXPECT_EQ(rect.x, 10);
    EXPECT_EQ(rect.y, 20);
    EXPECT_EQ(rect.width, 30);
    EXPECT_EQ(rect.height, 40);
    EXPECT_EQ(dimension.width, 4);
    EXPECT_EQ(dimension.height, 5);
    EXPECT_EQ(range, QSGenericRange<int>(6, 7, false));
    EXPECT_EQ(QSHex(blockBack), QSHex(block));
    // Reaching the end confirms that the reads consumed as many bytes as the writes produced.
    EXPECT_TRUE(in.AtEnd());
}

// From the first word alone comes the value, sign included: FF FF FF FE is -2. Version 12 stores a
// second word that is consumed but ignored, so 00 00 00 80 followed by FF FF FF FF is still 0x80.
// Version 9 has no second word and consumes 4 bytes.
TEST(QSIStreamTest, LongValuesByVersion) {
    struct Case {
        const char* name;
        int version;
        const char* hex;
        long expected;
        int consumed;
    };
    const Case cases[] = {
        {"current, positive", 12, "00 00 12 34 00 00 00 00", 0x1234, 8},
        {"current, sign word", 12, "00 00 00 80 FF FF FF FF", 0x80, 8},
        {"current, negative", 12, "FF FF FF FE FF FF FF FF", -2, 8},
        {"second word ignored", 12, "00 00 00 01 12 34 56 78", 1, 8},
        {"version 9", 9, "00 00 12 34 00 00 00 00", 0x1234, 4},
        {"version 9 negative", 9, "FF FF FF FF", -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreamOver in(c.hex);
        // Must come before the read, since the version decides whether 4 or 8 bytes are taken.
        in->SetVersion(c.version);
        long value = 0;
        in->ReadLong(value);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(in->Tell(), c.consumed);
    }
}

TEST(QSIStreamTest, StoredLengthsDecideWhatTheTargetBecomes) {
    {
        SCOPED_TRACE("string length -1 keeps the target and consumes 4 bytes");
        // The fifth byte is there to show that it is left unread.
        StreamOver in("FF FF FF FF 00");
        std::string s = "keep";
        in->ReadString(s);
        EXPECT_EQ(s, "keep");
        EXPECT_EQ(in->Tell(), 4);
    }
    {
        SCOPED_TRACE("length 0 empties a std::string");
        // A stored length of 0 replaces the contents of a std::string, whereas the two string
        // kinds below keep theirs. Code that reuses a target has to allow for this difference.
        StreamOver in("00 00 00 00");
        std::string s = "keep";
        in->ReadString(s);
        EXPECT_EQ(s, "");
    }
    {
        SCOPED_TRACE("length 0 keeps a QSString");
        StreamOver in("00 00 00 00");
        QSString q("keep");
        in->ReadQSString(q);
        EXPECT_EQ(q, QSString("keep"));
    }
    {
        SCOPED_TRACE("length 0 keeps a u16string");
        StreamOver in("00 00 00 00");
        std::u16string u = u"keep";
        in->ReadU16String(u);
        EXPECT_EQ(u, u"keep");
    }
    {
        SCOPED_TRACE("nothing left keeps every target");
        // A read that starts at the very end is no error, which is how fields missing from older
        // data keep their defaults. A value cut off partway does raise, as the next test shows.
        StreamOver in("");
        int32_t i = 5;
        std::string s = "keep";
        QSGenericPoint<int> p{1, 2};
        TwoInts object;
        in->ReadInt32(i).ReadString(s).ReadPoint(p).ReadObject(object);
        EXPECT_EQ(i, 5);
        EXPECT_EQ(s, "keep");
        EXPECT_EQ(p.x, 1);
        EXPECT_EQ(object.mFirst, 11);
    }
}

// Each reader declares a fresh target and gets malformed lengths, counts or values. The rows
// differ in which check has to catch them, so a row should be broken in one way only.
TEST(QSIStreamTest, AbsurdLengthsAndCountsAreCorrupted) {
    struct Case {
        const char* name;
        const char* hex;
        std::function<void(QSIStream&)> read;
    };
    const Case cases[] = {
        {"string longer than the stream", "00 00 00 05 61 62",
         [](QSIStream& s) {
             std::string v;
             s.ReadString(v);
         }},
        {"string of 2 GiB", "7F FF FF FF",
         [](QSIStream& s) {
             std::string v;
             s.ReadString(v);
         }},
        {"QSString longer than the stream", "00 01 00 00 61",
         [](QSIStream& s) {
             QSString v;
             s.ReadQSString(v);
         }},
        {"u16 odd byte count", "00 00 00 03 41 00 42",
         [](QSIStream& s) {
             // The length counts bytes, not characters. All three bytes are present, so it is the
             // odd number that must be refused.
             std::u16string v;
             s.ReadU16String(v);
         }},
        {"u16 negative byte count", "FF FF FF FE 41 00",
         [](QSIStream& s) {
             // The length is -2, which is even, so the test for odd lengths would let it through
             // and the sign has to be checked too.
             std::u16string v;
             s.ReadU16String(v);
         }},
        {"vector count beyond the bytes", "00 00 00 03 00 00 00 00",
         [](QSIStream& s) {
             // Three strings are claimed, but the four bytes left hold just one empty string.
             // Reads at the end of the data are silent, so looping over the elements would not
             // raise; the count itself must be compared with the bytes that remain.
             std::vector<std::string> v;
             s.ReadStringVector(v);
         }},
        {"negative vector count", "FF FF FF FF",
         [](QSIStream& s) {
             std::vector<QSString> v;
             s.ReadQSStringVector(v);
         }},
        {"huge UUID count", "7F FF FF FF",
         [](QSIStream& s) {
             // No bytes follow the count, so reading the elements would again raise nothing, and
             // reserving room for 2,147,483,647 of them would be a huge allocation.
             std::vector<QSUUID> v;
             s.ReadUUIDList(v);
         }},
        {"map count beyond the bytes", "00 10 00 00 00 00 00 00 00 00 00 00",
         [](QSIStream& s) {
             // Claims 0x00100000, or 1,048,576, entries with eight bytes left.
             std::map<std::string, std::unique_ptr<QSMemObject>> v;
             s.ReadMemObjectMap(v);
         }},
        {"memory block beyond the bytes", "00 00 01 00 61",
         [](QSIStream& s) {
             // Claims 256 bytes with one present.
             QSMemObject v(0, 256);
             s >> v;
         }},
        {"negative memory block", "80 00 00 00",
         [](QSIStream& s) {
             QSMemObject v(0, 256);
             s >> v;
         }},
        {"block beyond the bytes", "00 00 00 09 61",
         [](QSIStream& s) {
             QSMemObject m(0, 256);
             QSOStream out(&m);
             s.ReadBlock(out);
         }},
        {"object frame beyond the bytes", "00 00 00 09 00 00 00 01",
         [](QSIStream& s) {
             // The frame claims nine bytes and four follow, so it is refused although the first
             // int could be read.
             TwoInts o;
             s.ReadObject(o);
         }},
        {"object frame below -1", "FF FF FF FE 00 00 00 01",
         [](QSIStream& s) {
             // A frame length of -1 marks an absent object; -2 has no such meaning and is refused.
             TwoInts o;
             s.ReadObject(o);
         }},
        {"int32 cut off", "00 00 01",
         [](QSIStream& s) {
             // Three of the four bytes are present. Unlike a read at the end of the data, a
             // partial value is an error.
             int32_t v;
             s.ReadInt32(v);
         }},
        {"double cut off", "00 00 00 00 00 00 F0",
         [](QSIStream& s) {
             double v;
             s.ReadDouble(v);
         }},
        {"long cut off", "00 00 00 01 00",
         [](QSIStream& s) {
             // No version is set, so a long takes 8 bytes and five are too few; the 4-byte form of
             // version 9 would have fitted.
             long v;
             s.ReadLong(v);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreamOver in(c.hex);
        EXPECT_TRUE(IsCorrupted([&] { c.read(*in); }));
    }
}

// After a refused length the position is just behind the length field, and the caller's string is
// as it was, so catching the exception leaves both in a known state.
TEST(QSIStreamTest, CorruptedLengthLeavesTheTargetAndConsumesOnlyTheLength) {
    StreamOver in("00 00 00 09 61 62");
    std::string s = "keep";
    EXPECT_THROW(in->ReadString(s), QSException);
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(in->Tell(), 4);
}

TEST(QSIStreamTest, VectorReadersAppend) {
    // One string of length 1, the letter c, which joins the two values already in the vector. A
    // caller that wants replacement has to clear the vector first.
    StreamOver in("00 00 00 01 00 00 00 01 63");
    std::vector<std::string> values{"a", "b"};
    in->ReadStringVector(values);
    EXPECT_EQ(values, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(QSIStreamTest, MemObjectMapReplacesEntriesUnderTheSameKey) {
    // One entry: the key k, then a block of the two bytes 4E 57.
    StreamOver in("00 00 00 01 00 00 00 01 6B 00 00 00 02 4E 57");
    std::map<std::string, std::unique_ptr<QSMemObject>> map;
    map["k"] = std::make_unique<QSMemObject>(0, 256);
    map["k"]->Write("old", 3);
    map["other"] = std::make_unique<QSMemObject>(0, 256);
    in->ReadMemObjectMap(map);
    // The key not mentioned in the stream survives, so the map is merged into rather than rebuilt.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(QSHex(*map["k"]), "4E 57");
}

TEST(QSIStreamTest, UUIDTextThatIsNoIdentifierYieldsAFreshOne) {
    // A list of one identifier whose text is abc. Unreadable text is not reported as corruption;
    // the entry is filled with a new identifier, so the list keeps its stored length.
    StreamOver in("00 00 00 01 00 00 00 03 61 62 63");
    std::vector<QSUUID> ids;
    in->ReadUUIDList(ids);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_NE(ids[0], QSUUIDTools::Nil());
}

TEST(QSIStreamTest, ObjectReadsStayInsideTheirFrame) {
    {
        SCOPED_TRACE("absent object consumes 4 bytes and stays untouched");
        // The frame length of -1 has no payload, so the next value starts straight after it.
        StreamOver in("FF FF FF FF 00 00 00 07");
        TwoInts object;
        int32_t next = 0;
        in->ReadObject(object).ReadInt32(next);
        EXPECT_EQ(object.mFirst, 11);
        EXPECT_EQ(next, 7);
    }
    {
        SCOPED_TRACE("an older object with fewer fields keeps the defaults");
        // The frame holds 4 bytes. The second int is then read at the frame's end, where it keeps
        // 22 instead of taking the 7 that belongs to the caller.
        StreamOver in("00 00 00 04 00 00 00 01 00 00 00 07");
        TwoInts object;
        int32_t next = 0;
        in->ReadObject(object).ReadInt32(next);
        EXPECT_EQ(object.mFirst, 1);
        EXPECT_EQ(object.mSecond, 22);
        EXPECT_EQ(next, 7);
    }
    {
        SCOPED_TRACE("a newer object with more fields is skipped past its end");
        // The frame holds 12 bytes and the object reads 8 of them; the remaining int, 3, is passed
        // over so that the caller finds its 7.
        StreamOver in("00 00 00 0C 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 07");
        TwoInts object;
        int32_t next = 0;
        in->ReadObject(object).ReadInt32(next);
        EXPECT_EQ(object.mSecond, 2);
        EXPECT_EQ(next, 7);
    }
    {
        SCOPED_TRACE("a field cut by the frame is corrupted, not read from the next value");
        // The frame of 6 bytes leaves two for the second int. The stream itself has four more, so
        // a check against the stream's size alone would read across the border.
        StreamOver in("00 00 00 06 00 00 00 01 00 00 00 00 00 07");
        TwoInts object;
        EXPECT_TRUE(IsCorrupted([&] { in->ReadObject(object); }));
    }
}

TEST(QSIStreamTest, NestedFramesRestoreTheirCallersLimit) {
    struct Inner : QSStreamObject {
        void Read(QSIStream& s) override { s.ReadInt8(mValue); }
        // Writes one byte more than Read takes. Outer finds mAfter only if the unread 99 is
        // skipped when the inner frame closes.
        void Write(QSOStream& s) const override { s.WriteInt8(mValue).WriteInt8(99); }
        int8_t mValue = 5;
    };
    struct Outer : QSStreamObject {
        void Read(QSIStream& s) override {
            s.ReadObject(mInner);
            // Sampled between the nested read and the next field, the moment at which the limit
            // must be Outer's again.
            mEndInside = s.GetReadEnd();
            s.ReadInt8(mAfter);
        }
        void Write(QSOStream& s) const override { s.WriteObject(mInner).WriteInt8(mAfter); }
        Inner mInner;
        int8_t mAfter = 3;
        int mEndInside = 0;
    };
    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        Outer outer;
        outer.mInner.mValue = 8;
        outer.mAfter = 4;
        out.WriteObject(outer).WriteInt8(42);
    }
    QSIStream in(&memory);
    Outer outer;
    int8_t last = 0;
    in.ReadObject(outer).ReadInt8(last);
    EXPECT_EQ(outer.mInner.mValue, 8);
    EXPECT_EQ(outer.mAfter, 4);
    // Outer's length takes bytes 0 to 3, Inner's length 4 to 7, Inner's two bytes 8 and 9, and
    // mAfter byte 10, so Outer's frame ends at 11. A limit left over from Inner would be 10.
    EXPECT_EQ(outer.mEndInside, 11);
    EXPECT_EQ(last, 42);
    // Once the outermost frame closes, the limit is the whole stream again.
    EXPECT_EQ(in.GetReadEnd(), in.Size());
}

// A reader that catches the failure of a nested object goes on inside its own frame, and failures
// caught more often than frames may nest leave no nesting behind.
TEST(QSIStreamTest, AFailedNestedReadGivesBackItsCallersFrame) {
    struct Failing : QSStreamObject {
        void Read(QSIStream& s) override {
            int32_t value = 0;
            s.ReadInt32(value);
            // Thrown with four bytes of the eight-byte frame still unread, so the limit has to be
            // restored on the way out of the exception, not just after a normal return.
            throw QSException("Corrupted file", 0);
        }
        void Write(QSOStream&) const override {}
    };
    struct Outer : QSStreamObject {
        void Read(QSIStream& s) override {
            for (int i = 0; i < 300; ++i) {
                const int32_t start = s.Tell();
                try {
                    Failing failing;
                    s.ReadObject(failing);
                } catch (const QSException&) {
                }
                // Back to the start of the nested frame, so that each attempt, and the final good
                // read, meets the same length field.
                s.Seek(start);
            }
            mEndInside = s.GetReadEnd();
            TwoInts nested;
            s.ReadObject(nested);
            mNested = nested.mFirst;
        }
        void Write(QSOStream&) const override {}
        int mEndInside = 0;
        int32_t mNested = 0;
    };
    // Outer's frame holds one frame of two ints and one byte more, so that the two frames end
    // apart.
    StreamOver in("00 00 00 0D 00 00 00 08 00 00 00 07 00 00 00 09 55 2A");
    Outer outer;
    in->ReadObject(outer);
    // Outer's payload of 13 bytes starts at 4 and ends at 17. The nested frame ends at 16, so a
    // limit that was not given back would show as 16.
    EXPECT_EQ(outer.mEndInside, 17);
    EXPECT_EQ(outer.mNested, 7);
    EXPECT_EQ(in->GetReadEnd(), in->Size());
}

TEST(QSIStreamTest, DeeplyNestedFramesAreRefused) {
    struct Russian : QSStreamObject {
        // Reads itself again without a stopping condition of its own, so the depth is governed by
        // the data and the stream's limit.
        void Read(QSIStream& s) override { s.ReadObject(*this); }
        void Write(QSOStream&) const override {}
    };
    // Each level claims the rest of the data as its frame.
    std::string hex;
    const int levels = 1000;
    for (int i = 0; i < levels; ++i) {
        // Counts the bytes of the levels still to come: 3996 for the first, 0 for the last. Each
        // length is therefore consistent with the data, and the depth is the only thing left to
        // refuse.
        const int length = (levels - i - 1) * 4;
        char field[16];
        std::snprintf(field, sizeof field, "%08X ", length);
        hex += field;
    }
    StreamOver in(hex);
    Russian doll;
    EXPECT_TRUE(IsCorrupted([&] { in->ReadObject(doll); }));
}

// Conversion needs both a version below 10 and an encoding. Mac Roman B0 then becomes the infinity
// sign, E2 88 9E, while version 10 or no encoding leaves the byte alone. An unassigned Windows
// byte such as 81 becomes a visible placeholder.
TEST(QSIStreamTest, LegacyStringsConvertOnlyInOldVersions) {
    struct Case {
        const char* name;
        int version;
        int16_t encoding;
        const char* stored;
        const char* utf8;
    };
    const Case cases[] = {
        {"Mac Roman infinity", 9, QSIStream::kMacRoman, "41 B0", "41 E2 88 9E"},
        {"Mac Roman euro and logo", 9, QSIStream::kMacRoman, "DB F0", "E2 82 AC EF A3 BF"},
        {"Mac Roman Omega and increment", 9, QSIStream::kMacRoman, "BD C6", "CE A9 E2 88 86"},
        {"Windows euro", 9, QSIStream::kWindows1252, "80", "E2 82 AC"},
        {"Windows unassigned", 9, QSIStream::kWindows1252, "81", "E2 96 AF"},
        {"Windows Latin-1 range", 9, QSIStream::kWindows1252, "E9", "C3 A9"},
        {"version 10 never converts", 10, QSIStream::kMacRoman, "41 B0", "41 B0"},
        {"no encoding", 9, QSIStream::kNoEncoding, "B0", "B0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stored = QSBytesFromHex(c.stored);
        char length[16];
        // The stored length counts the bytes before conversion: 2 for 41 B0, although the result
        // has 4.
        std::snprintf(length, sizeof length, "%08zX", stored.size());
        const std::string field = std::string(length) + " " + QSHex(stored) + " ";
        // The field appears twice because each of the two string readers consumes one copy.
        StreamOver in(field + field);
        in->SetVersion(c.version);
        in->SetTextEncoding(c.encoding);
        std::string s;
        QSString q;
        in->ReadString(s).ReadQSString(q);
        EXPECT_EQ(QSHex(s), c.utf8);
        // ReadQSString hands over the stored bytes unconverted, whatever the version and encoding.
        EXPECT_EQ(QSHex(std::string(q.Data(), static_cast<size_t>(q.GetLength()))), QSHex(stored));
    }
}

// Bytes below 0x80 map to themselves, and the table covers 0x80 to 0xFF for Mac Roman, both ends
// of which are checked. In Windows 1252 the codes from 0xA0 on equal Latin-1. Without an encoding
// the byte value is returned unchanged.
TEST(QSIStreamTest, LegacyCharactersMapThroughTheirTables) {
    EXPECT_EQ(QSIStream::ConvertLegacyChar(0x41, QSIStream::kMacRoman), 0x41);
    EXPECT_EQ(QSIStream::ConvertLegacyChar(0x80, QSIStream::kMacRoman), 0x00C4);
    EXPECT_EQ(QSIStream::ConvertLegacyChar(0xFF, QSIStream::kMacRoman), 0x02C7);
    EXPECT_EQ(QSIStream::ConvertLegacyChar(0x9F, QSIStream::kWindows1252), 0x0178);
    EXPECT_EQ(QSIStream::ConvertLegacyChar(0xA0, QSIStream::kWindows1252), 0x00A0);
    EXPECT_EQ(QSIStream::ConvertLegacyChar(0x80, QSIStream::kNoEncoding), 0x80);
}

TEST(QSIStreamTest, CopyAllToCopiesFromTheStart) {
    StreamOver in("01 02 03");
    int8_t skipped;
    // Moves the position to 1, so a copy that began at the current position would lose the first
    // byte.
    in->ReadInt8(skipped);
    QSMemObject copy(0, 256);
    QSOStream out(&copy);
    in->CopyAllTo(out);
    EXPECT_EQ(QSHex(copy), "01 02 03");
}

TEST(QSIStreamTest, ProgressFollowsThePositionBeforeEachTransfer) {
    const ScopedStringTables tables;
    // The fake display writes into this log, so it is declared first and outlives the display.
    std::vector<std::string> log;
    const ScopedFake<QSDialogFactory, RecordingDialogFactory> display(log);
    QSMemObject memory(0, 256);
    memory.SetLength(1000);
    QSIStream in(&memory);
    // Moves the position to 10 before progress begins, so the total shown is the 990 bytes that
    // remain and not the full 1000.
    in.ReadBytes(memory.GetData(), 10);
    in.BeginProgress();
    char buffer[100];
    // Each read reports where it starts: 10, 110, 210. The final position, 310, is not logged, and
    // neither is the read made after EndProgress.
    for (int i = 0; i < 3; ++i)
        in.ReadBytes(buffer, 100);
    in.EndProgress();
    in.ReadBytes(buffer, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"show Reading… 990", "10", "110", "210", "hide"}));
}
