// The scheduling breakdown read back packet by packet: the categories in their sort order, and
// per scene its header, its page count and the tag definitions used in it, each once.
#include "formats/export/QSSchedExportObject.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/textstreams/QSOTextStream.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagManager.h"
#include "support/formats/TextImportFixture.h"
#include "text/formats/QSFontDesc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Holds one packet of the scheduling output, as ReadPackets cuts it from the bytes behind the
// signature. The tests build a script, add categories, definitions and tags, export it and then
// address the packets by their position in the file. Number reads the 16-bit values inside a
// payload, so the checks work on the written bytes and not on the exporter's own structures.
struct Packet {
    uint16_t type;
    // The bytes after the type. They may include zero bytes, so expected values are built with an
    // explicit length where they hold any.
    std::string payload;
};

// The packets after the signature; a header that does not fit fails the test.
std::vector<Packet> ReadPackets(const std::string& bytes) {
    std::vector<Packet> packets;
    EXPECT_EQ(bytes.substr(0, 4), "SSI*");
    size_t at = 4;
    // Plain char may be signed; without the cast a byte of 0x80 or more would turn negative and
    // spoil the shifts below.
    const auto byte = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    while (at < bytes.size()) {
        // Eight bytes are the least a packet takes: two fixed ones, four for the length and two
        // for the type.
        if (at + 8 > bytes.size()) {
            ADD_FAILURE() << "a header at " << at << " runs past the end";
            break;
        }
        EXPECT_EQ(byte(at), 0x00);
        EXPECT_EQ(byte(at + 1), 0x23);
        // The highest byte comes first. Widening to uint32_t before the shift keeps a large top
        // byte out of the sign bit of an int.
        const uint32_t length = (uint32_t{byte(at + 2)} << 24) | (uint32_t{byte(at + 3)} << 16) |
                                (uint32_t{byte(at + 4)} << 8) | byte(at + 5);
        // The length counts the type and the payload: the packet's size less six.
        if (length < 2 || at + 6 + length > bytes.size()) {
            // Reading stops because a wrong length gives no start for the next packet. The lower
            // bound also keeps length - 2 below from wrapping around.
            ADD_FAILURE() << "a length of " << length << " at " << at;
            break;
        }
        const auto type = static_cast<uint16_t>((byte(at + 6) << 8) | byte(at + 7));
        // With a length of 2 the payload is empty and the next packet starts 8 bytes on; with 7 it
        // has 5 bytes and the next starts 13 bytes on.
        packets.push_back({type, bytes.substr(at + 8, length - 2)});
        at += 6 + length;
    }
    return packets;
}

// Highest byte first, as in the packet header. Both bytes, at and at + 1, must lie inside the
// payload.
uint16_t Number(const std::string& payload, size_t at) {
    return static_cast<uint16_t>((static_cast<unsigned char>(payload[at]) << 8) |
                                 static_cast<unsigned char>(payload[at + 1]));
}

class QSSchedExportObjectTest : public qs::test::TextImportTest {
protected:
    std::string Export() {
        QSMemObject memory(0, 256);
        QSSchedExportObject exporter(mText, std::make_unique<QSOTextStream>(&memory), &memory,
                                     "Folder");
        const char* bytes = nullptr;
        const int count = exporter.ExportToData(&bytes);
        return std::string(bytes, static_cast<size_t>(count));
    }
    QSTagManager& Tags() { return mScript->GetTagManager(); }
    QSUUID Category(const std::string& name, int sortOrder, const std::string& id) {
        const QSUUID uuid = QSUUIDTools::FromString(id);
        EXPECT_TRUE(Tags().AddCategory(name, uuid, QSFontDesc::MakeTextColor(QSColor(1, 0, 0)),
                                       sortOrder));
        return uuid;
    }
    // Tags the first occurrence of the word with the definition.
    void Tag(const QSUUID& definition, const std::string& word) {
        // The offset in this byte string is used as a text position, which holds while the
        // characters before the word take one byte each, as in these scripts.
        const std::string text = mText->GetText(qs::textinterface::range::DOCUMENT, 0);
        const auto at = static_cast<int>(text.find(word));
        ASSERT_GE(at, 0) << word;
        Tags().AddTag(definition, {at, at + static_cast<int>(word.size())}, false);
    }
};

} // namespace

TEST_F(QSSchedExportObjectTest, EveryScenesPacketsFollowTheCategoriesInTheirSortOrder) {
    ASSERT_TRUE(Import("INT. HALL - DAY\n\nBob eats soup. The soup is hot.\n\n"
                       "EXT. ROAD\n\nA truck passes.\n\n"
                       "INT. CAFE - NIGHT\n\nAnna drinks soup from a truck mug.\n"));
    // Equal sort orders keep the order of their identifiers.
    const QSUUID props = Category("Props", 5, "00000000-0000-0000-0000-000000000003");
    const QSUUID cast = Category("Cast", 2, "00000000-0000-0000-0000-000000000009");
    // Shares sort order 5 with Props but has the lower identifier, so it comes before it. It gets
    // no definition, yet it still takes index 1 and moves Props to 2.
    Category("Wardrobe", 5, "00000000-0000-0000-0000-000000000001");
    // Soup, Truck and Bob are made in this order although Cast sorts before Props. The expected
    // elements name Soup before Bob, so the definitions' order counts and not that of their
    // categories.
    const QSUUID soup = Tags().CreateDefinition("Soup", props);
    const QSUUID truck = Tags().CreateDefinition("Truck", props);
    const QSUUID bob = Tags().CreateDefinition("Bob", cast);
    Tag(soup, "soup");
    // The longer string finds the second soup of the first scene, since Tag takes the first match.
    // Two tags with one definition in a scene must still give a single packet.
    Tag(soup, "soup is");
    Tag(bob, "Bob");
    Tag(truck, "truck passes");
    Tag(soup, "soup from");
    Tag(truck, "truck mug");

    const std::vector<Packet> packets = ReadPackets(Export());
    std::vector<uint16_t> types;
    for (const Packet& packet : packets)
        types.push_back(packet.type);
    // Type 0 lists the categories once. Each scene then gives its header (1), its page count (3)
    // and one packet per definition (2): two for the first scene, one for the second and two for
    // the third.
    EXPECT_EQ(types, (std::vector<uint16_t>{0, 1, 3, 2, 2, 1, 3, 2, 1, 3, 2, 2}));
    ASSERT_EQ(packets.size(), types.size());
    EXPECT_EQ(packets[0].payload, std::string("Cast\0Wardrobe\0Props\0", 20));

    EXPECT_EQ(Number(packets[1].payload, 0), 1);
    EXPECT_EQ(packets[1].payload.substr(2), std::string("1\t\tINT HALL-DAY\0", 16));
    // The text starts with 1 for the second scene as well, so it is not the scene's running
    // number, which fills the two bytes before it.
    EXPECT_EQ(packets[5].payload.substr(2), std::string("1\t\tEXT ROAD-\0", 13));
    EXPECT_EQ(Number(packets[8].payload, 0), 3);

    // The page count: a short scene is a fraction of its page, in eighths rounded up.
    EXPECT_EQ(packets[2].payload.size(), 6U);
    // Three 16-bit numbers: scene 1, no whole pages, one eighth.
    EXPECT_EQ(Number(packets[2].payload, 0), 1);
    EXPECT_EQ(Number(packets[2].payload, 2), 0);
    EXPECT_EQ(Number(packets[2].payload, 4), 1);

    // Each definition once per scene, under its category's index, in tag-number order.
    const auto element = [&packets](size_t i) {
        // Scene number, category index, then the name from byte 4 to the end of the payload.
        // Unlike the category names, it has no closing zero byte.
        return std::to_string(Number(packets[i].payload, 0)) + " " +
               std::to_string(Number(packets[i].payload, 2)) + " " + packets[i].payload.substr(4);
    };
    std::vector<std::string> elements;
    // The positions of the type 2 packets in the list of types above.
    for (const size_t i : {3, 4, 7, 10, 11})
        elements.push_back(element(i));
    EXPECT_EQ(elements, (std::vector<std::string>{"1 2 Soup", "1 0 Bob", "2 2 Truck", "3 2 Soup",
                                                  "3 2 Truck"}));
}

TEST_F(QSSchedExportObjectTest, AScriptWithoutScenesOrCategoriesWritesTheCategoryPacketAlone) {
    ASSERT_TRUE(Import("Some notes without a heading.\n"));
    const std::string bytes = Export();
    // The signature's 4 bytes and one packet of 8: length 2, type 0 and no payload.
    EXPECT_EQ(bytes, std::string("SSI*\x00\x23\x00\x00\x00\x02\x00\x00", 12));
}

TEST_F(QSSchedExportObjectTest, TheHeadingSummaryCutsIntroLocationAndTime) {
    // The intro is cut after its last letter or digit, the location starts at its first.
    const struct Case {
        const char* heading;
        const char* summary;
    } cases[] = {
        {"INT. HALL - DAY", "INT HALL-DAY"},
        {"EXT. ROAD", "EXT ROAD-"},
        {"INT./EXT. CAR - MOVING - LATER", "INT./EXT CAR - MOVING-LATER"},
        {"HALL", "HALL -"},
        {"INT. BAR “LUCKY” - NIGHT", "INT BAR \"LUCKY\"-NIGHT"},
        {"INT. ATTIC -", "INT ATTIC-"},
    };
    std::string script;
    // The scenes are imported under plain headings and get the real ones afterwards, so the
    // importer has no say in how a heading such as HALL is taken.
    for (size_t i = 0; i < std::size(cases); ++i)
        script += "INT. ROOM " + std::to_string(i) + " - DAY\n\nAction.\n\n";
    ASSERT_TRUE(Import(script));
    ASSERT_EQ(mScript->GetSceneCount(), static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        QSScene scene = mScript->GetScene(static_cast<int>(i));
        scene.SetSceneHeading(cases[i].heading);
        // In the third case the intro loses its last period, the location keeps its inner dash and
        // only LATER counts as the time. HALL alone is all intro, so the space and the dash follow
        // with nothing between or after them.
        EXPECT_EQ(QSSchedExportObject::GetHeadingSummary(scene), cases[i].summary)
            << cases[i].heading;
    }

    mScript->GetScene(1).Omit();
    // Intro and time are empty for an omitted scene, which leaves the separating space and the
    // dash around the word.
    EXPECT_EQ(QSSchedExportObject::GetHeadingSummary(mScript->GetScene(1)), " OMITTED-");
}

TEST_F(QSSchedExportObjectTest, PagesAreWholeAndEighthsRoundedUp) {
    using Count = QSSchedExportObject::PageCount;
    // The eighths do not carry over: for 1.9 the fraction gives 7.2, rounded up to 8, and the
    // pages stay at 1. For 2.126 it gives 1.008 and so 2, while 0.875 is exactly 7. A negative
    // length counts as nothing.
    const struct Case {
        float length;
        Count count;
    } cases[] = {
        {0.0F, {0, 0}},   {1.0F, {1, 0}},   {1.9F, {1, 8}},   {0.1F, {0, 1}},
        {0.875F, {0, 7}}, {2.126F, {2, 2}}, {-1.0F, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QSSchedExportObject::GetPageCount(c.length), c.count) << c.length;
}
