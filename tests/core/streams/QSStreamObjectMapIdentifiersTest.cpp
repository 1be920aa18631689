// The two maps keyed by card identifiers that board commands carry: to session identifiers and
// to other identifiers.
#include "core/base/QSException.h"
#include "core/base/QSUUID.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSStreamObjectMap.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using SessionMap = std::map<QSUUID, unsigned long long>;
using IdentifierMap = std::map<QSUUID, QSUUID>;

// The argument must be two hex digits; they complete the 36-character text. Short identifiers that
// differ only in their last byte keep the expected order easy to see.
QSUUID Id(const std::string& lastByte) {
    return QSUUIDTools::FromString("00000000-0000-0000-0000-0000000000" + lastByte);
}

// The identifier's stream form: its 36 characters after their length.
std::string IdHex(const std::string& lastByte) {
    // 24 hex is 36, the length of the dashed text.
    return "00 00 00 24 " + QSHex("00000000-0000-0000-0000-0000000000" + lastByte);
}

// Takes the map by non-const reference because the container is built on a pointer to it, even for
// writing.
template <typename Map> std::string Written(Map& map) {
    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        QSStreamObjectMap<typename Map::key_type, typename Map::mapped_type>(&map).Write(out);
    }
    return QSHex(memory);
}

// The map passed in is the content before the read, so a test can show whether old entries
// survive. It is a copy, which leaves the caller's map alone.
template <typename Map> Map Read(const std::string& hex, Map map = {}) {
    QSMemObject memory(0, 256);
    QSFillMemory(memory, QSBytesFromHex(hex));
    QSIStream in(&memory);
    QSStreamObjectMap<typename Map::key_type, typename Map::mapped_type>(&map).Read(in);
    return map;
}

// Notes the key names a keyed stream would carry.
class KeyNotingStream : public QSOStream {
public:
    explicit KeyNotingStream(QSMemObject* memory) : QSOStream(memory) {}
    // Records the name and does nothing else, so the list shows the order of the writer's calls.
    void BeginKey(const std::string& name) override { keys.push_back(name); }
    std::vector<std::string> keys;
};

} // namespace

TEST(QSStreamObjectMapIdentifiersTest, SessionValuesAreBigEndianInUnsignedIdentifierOrder) {
    // The entries are listed in the opposite of the expected order. Compared as signed bytes 80
    // would be negative and come before 7f; the expected 7f, 80 shows that bytes compare as
    // unsigned. Unlike WriteUInt64, which is little-endian, the session values here have their
    // high byte first.
    SessionMap map{{Id("80"), 0x0102030405060708ULL}, {Id("7f"), 0xFFFFFFFFFFFFFFFEULL}};
    const std::string hex = Written(map);
    EXPECT_EQ(hex, "00 00 00 02 " + IdHex("7f") + " FF FF FF FF FF FF FF FE " + IdHex("80") +
                       " 01 02 03 04 05 06 07 08");
    EXPECT_EQ(Read<SessionMap>(hex, {{Id("01"), 9}}), map) << "the old entries go";

    SessionMap empty;
    EXPECT_EQ(Written(empty), "00 00 00 00");
    EXPECT_TRUE(Read<SessionMap>("00 00 00 00", {{Id("01"), 9}}).empty());
}

TEST(QSStreamObjectMapIdentifiersTest, IdentifierValuesAreIdentifierStrings) {
    IdentifierMap map{{Id("02"), Id("03")}};
    const std::string hex = Written(map);
    EXPECT_EQ(hex, "00 00 00 01 " + IdHex("02") + " " + IdHex("03"));
    EXPECT_EQ(Read<IdentifierMap>(hex), map);
}

TEST(QSStreamObjectMapIdentifiersTest, ARepeatedKeyKeepsItsFirstValue) {
    // Both entries are complete and the count is 2, so the duplicate is accepted as data. The
    // value 1 stays and the later 2 is dropped, as an insert into a map does, not an assignment.
    const std::string hex = "00 00 00 02 " + IdHex("05") + " 00 00 00 00 00 00 00 01 " +
                            IdHex("05") + " 00 00 00 00 00 00 00 02";
    EXPECT_EQ(Read<SessionMap>(hex), (SessionMap{{Id("05"), 1}}));
}

TEST(QSStreamObjectMapIdentifiersTest, KeyNamesCountEntriesFromOne) {
    SessionMap map{{Id("01"), 1}, {Id("02"), 2}};
    QSMemObject memory(0, 256);
    // The names reach the stream through BeginKey even though this binary form stores none of
    // them. They number entries from 1 in map order, with the key named before its value.
    KeyNotingStream out(&memory);
    QSStreamObjectMap<QSUUID, unsigned long long>(&map).Write(out);
    EXPECT_EQ(out.keys, (std::vector<std::string>{"Size", "KeyItem_1", "ValueItem_1", "KeyItem_2",
                                                  "ValueItem_2"}));
}

TEST(QSStreamObjectMapIdentifiersTest, AMapCutShortOrNamingNoIdentifierIsRefused) {
    // Announces two entries but stops after the second key, so it is already one value short. The
    // cases below build on it.
    const std::string whole =
        "00 00 00 02 " + IdHex("01") + " 00 00 00 00 00 00 00 07 " + IdHex("02");
    struct Case {
        const char* name;
        std::string hex;
    } cases[] = {
        {"the last value missing", whole},
        {"the last value cut", whole + " 00 00 00"},
        {"a key that is no identifier",
         "00 00 00 01 00 00 00 05 " + QSHex(std::string("hello")) + " 00 00 00 00 00 00 00 01"},
        {"the last entry missing", "00 00 00 03 " + whole.substr(12) + " 00 00 00 00 00 00 00 08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Read<SessionMap>(c.hex), QSException);
    }
}
