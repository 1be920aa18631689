/*
 * Pins the exact bytes that the output stream produces for each kind of value, and how it treats
 * its target and the progress display. Most checks pass a small writing function to one helper,
 * which runs it on a fresh memory object and returns the result as hex text to compare with a
 * literal. The remaining tests keep the memory object and stream themselves, because they look at
 * the target between calls or at the log of a recording dialog factory.
 */
#include "core/streams/QSOStream.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSStreamObject.h"
#include "support/core/QSStreamBytes.h"
#include "support/core/QSStreamTestObjects.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {
// Runs the given calls on a new stream over empty memory, so the hex holds only what those calls
// wrote. The text is upper-case byte pairs separated by single spaces, and the literals must match
// it exactly.
std::string Written(const std::function<void(QSOStream&)>& write) {
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    write(stream);
    return QSHex(memory);
}

} // namespace

// The bytes that old files, preferences and the clipboard rely on.
TEST(QSOStreamTest, EveryValueKindHasItsExactBytes) {
    struct Case {
        const char* name;
        std::function<void(QSOStream&)> write;
        const char* hex;
    };
    // Byte order differs by kind: 16-bit and 32-bit integers are big-endian, while doubles, 64-bit
    // unsigned values and UTF-16 units are little-endian. A long is its low 32 bits big-endian,
    // then four filler bytes; in these rows the filler is FF when the lowest byte has its top bit
    // set (0x80, -1) and 00 otherwise (0x1234). Higher bits are not stored, so 0x100000005 leaves
    // 5. String lengths count bytes, not characters: one UTF-16 unit gives 2.
    const Case cases[] = {
        {"int8", [](QSOStream& s) { s.WriteInt8(-1); }, "FF"},
        {"int16 -2", [](QSOStream& s) { s.WriteInt16(-2); }, "FF FE"},
        {"int32 1", [](QSOStream& s) { s.WriteInt32(1); }, "00 00 00 01"},
        {"int32 min", [](QSOStream& s) { s.WriteInt32(std::numeric_limits<int32_t>::min()); },
         "80 00 00 00"},
        {"uint32", [](QSOStream& s) { s.WriteUInt32(0xC7C7C7C7u); }, "C7 C7 C7 C7"},
        {"long 0x1234", [](QSOStream& s) { s.WriteLong(0x1234); }, "00 00 12 34 00 00 00 00"},
        {"long 0x80", [](QSOStream& s) { s.WriteLong(0x80); }, "00 00 00 80 FF FF FF FF"},
        {"long -1", [](QSOStream& s) { s.WriteLong(-1); }, "FF FF FF FF FF FF FF FF"},
        {"long beyond 32 bits", [](QSOStream& s) { s.WriteLong(0x100000005L); },
         "00 00 00 05 00 00 00 00"},
        {"double 1.0", [](QSOStream& s) { s.WriteDouble(1.0); }, "00 00 00 00 00 00 F0 3F"},
        {"double -2.5", [](QSOStream& s) { s.WriteDouble(-2.5); }, "00 00 00 00 00 00 04 C0"},
        {"bool true", [](QSOStream& s) { s.WriteBool(true); }, "00 01"},
        {"bool false", [](QSOStream& s) { s.WriteBool(false); }, "00 00"},
        {"uint64", [](QSOStream& s) { s.WriteUInt64(0x0102030405060708ull); },
         "08 07 06 05 04 03 02 01"},
        {"string abc", [](QSOStream& s) { s.WriteString("abc"); }, "00 00 00 03 61 62 63"},
        {"empty string", [](QSOStream& s) { s.WriteString(""); }, "00 00 00 00"},
        {"u16string A", [](QSOStream& s) { s.WriteU16String(u"A"); }, "00 00 00 02 41 00"},
        {"u16string euro", [](QSOStream& s) { s.WriteU16String(u"\u20AC"); }, "00 00 00 02 AC 20"},
        {"QSString", [](QSOStream& s) { s.WriteQSString(QSString("\xC3\xA9")); },
         "00 00 00 02 C3 A9"},
        {"C string", [](QSOStream& s) { s.WriteCString("hi"); }, "00 00 00 02 68 69"},
        {"string vector",
         [](QSOStream& s) {
             // The element count comes first, then each string with its own length, so the empty
             // second string still takes four zero bytes.
             s.WriteStringVector({"a", ""});
         },
         "00 00 00 02 00 00 00 01 61 00 00 00 00"},
        {"QSString vector", [](QSOStream& s) { s.WriteQSStringVector({QSString("b")}); },
         "00 00 00 01 00 00 00 01 62"},
        {"offset",
         [](QSOStream& s) {
             s.WriteOffset({-1, 2});
         },
         "FF FF FF FF 00 00 00 02"},
        {"point",
         [](QSOStream& s) {
             s.WritePoint({3, 4});
         },
         "00 00 00 03 00 00 00 04"},
        {"rect",
         [](QSOStream& s) {
             // The last two numbers are stored as far edges, not as sizes: 10 + 30 = 40 (28 hex)
             // and 20 + 40 = 60 (3C hex).
             s.WriteRect({10, 20, 30, 40});
         },
         "00 00 00 0A 00 00 00 14 00 00 00 28 00 00 00 3C"},
        {"dimension",
         [](QSOStream& s) {
             s.WriteDimension({5, 6});
         },
         "00 00 00 05 00 00 00 06"},
        {"range without its flag",
         [](QSOStream& s) {
             // Only the two integers reach the stream. The flag is true here, so a writer that
             // stored it would add bytes and fail the comparison.
             s.WriteRange({7, 9, true});
         },
         "00 00 00 07 00 00 00 09"},
        {"object of 5 bytes", [](QSOStream& s) { s.WriteObject(QSBytesObject("12345")); },
         "00 00 00 05 31 32 33 34 35"},
        {"absent object", [](QSOStream& s) { s.WriteObject(nullptr); }, "FF FF FF FF"},
        {"nested objects",
         [](QSOStream& s) {
             // An object inside an object: the outer length covers the inner object's length field
             // as well as its data, 1 + 4 + 2 = 7. The empty Read is there only because the base
             // class requires it.
             struct Outer : QSStreamObject {
                 void Read(QSIStream&) override {}
                 void Write(QSOStream& out) const override {
                     out.WriteInt8(1).WriteObject(QSBytesObject("ab"));
                 }
             };
             s.WriteObject(Outer());
         },
         "00 00 00 07 01 00 00 00 02 61 62"},
        {"raw bytes", [](QSOStream& s) { s.WriteBytes("\x01\x02", 2); }, "01 02"},
        {"keyed int adds no bytes", [](QSOStream& s) { s.WriteKeyedInt("VectorSize", 2); },
         "00 00 00 02"},
        {"keyed object adds no bytes",
         [](QSOStream& s) { s.WriteKeyedObject("Object_1", QSBytesObject("z")); },
         "00 00 00 01 7A"},
    };
    // The trace names the row in a failure message, since every row fails at the same line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written(c.write), c.hex);
    }
}

TEST(QSOStreamTest, MemoryBlocksMapsAndIdentifiers) {
    QSMemObject block(0, 256);
    // A memory block is stored as its length and then its contents, just like a string.
    block.Write("xyz", 3);
    EXPECT_EQ(Written([&](QSOStream& s) { s << block; }), "00 00 00 03 78 79 7A");

    std::map<std::string, std::unique_ptr<QSMemObject>> map;
    map["k"] = std::make_unique<QSMemObject>(0, 256);
    // The expected bytes are the count 1, the key "k" with its length, then the block "v" with its
    // length.
    map["k"]->Write("v", 1);
    EXPECT_EQ(Written([&](QSOStream& s) { s.WriteMemObjectMap(map); }),
              "00 00 00 01 00 00 00 01 6B 00 00 00 01 76");

    // An identifier is stored as its text, not as 16 raw bytes: 24 hex is the 36 characters of the
    // dashed form.
    const QSUUID id = QSUUIDTools::Nil();
    const std::string text = "00000000-0000-0000-0000-000000000000";
    EXPECT_EQ(Written([&](QSOStream& s) { s.WriteUUIDList({id}); }),
              "00 00 00 01 00 00 00 24 " + QSHex(text));
}

TEST(QSOStreamTest, WritingIntoAMemoryObjectStartsFromEmpty) {
    QSMemObject memory(0, 256);
    memory.Write("old bytes", 9);
    // Constructing the stream is what empties the memory, before anything is written. Code that
    // needs the old contents must copy them out first.
    QSOStream stream(&memory);
    EXPECT_EQ(memory.GetLength(), 0);
    stream.WriteInt8(7);
    EXPECT_EQ(QSHex(memory), "07");
}

TEST(QSOStreamTest, BlockCopiesTheWholeInput) {
    QSMemObject source(0, 256);
    source.Write("hello", 5);
    // The input stands at its start, so all five bytes are copied, preceded by their length.
    QSIStream input(&source);
    EXPECT_EQ(Written([&](QSOStream& s) { s.WriteBlock(input); }), "00 00 00 05 68 65 6C 6C 6F");
}

TEST(QSOStreamTest, ProgressFollowsThePositionBeforeEachTransfer) {
    const ScopedStringTables tables;
    std::vector<std::string> log;
    // The log is declared first because the fake records into it and must be gone before the log
    // is destroyed.
    const ScopedFake<QSDialogFactory, RecordingDialogFactory> display(log);
    QSMemObject memory(0, 256);
    QSOStream out(&memory);
    // Four bytes are written before progress begins, so the first reported position is 4 and not
    // 0. The two writes inside report 4 and 8, the position before each one; the end position 12
    // is never reported. The write after EndProgress adds no entry.
    out.WriteInt32(0);
    out.BeginProgress(100);
    out.WriteInt32(1).WriteInt32(2);
    out.EndProgress();
    out.WriteInt32(3);
    EXPECT_EQ(log, (std::vector<std::string>{"show Writing… 100", "4", "8", "hide"}));
}
