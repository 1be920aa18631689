// Categories and definitions in their keyed stream forms, byte for byte, the default table and
// the links' description.
#include "script/tags/QSDefaultTagCategories.h"
#include "script/tags/QSTagCategory.h"
#include "script/tags/QSTagDefinition.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagsDefinitionLinksDataStream.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Spells out expected bytes by hand from big-endian integers, length-prefixed strings and keyed
// members, then compares them with what categories and definitions write. The same bytes are read
// back into other objects to check the opposite direction. Bytes and ReadInto each use a memory
// object of their own, so the tests pass plain strings around and share no stream state. The
// default table is checked row by row, and the links' description through a manager holding two
// categories.
const QSUUID kProps = QSUUIDTools::FromString("05c556eb-6bc1-4a3a-b09f-f8b5ba1b6afa");

// The string is built with an explicit length because the stream is full of zero bytes, which
// would end a C string early.
std::string Bytes(const QSStreamObject& object) {
    QSMemObject memory(0, 256);
    QSOStream out(&memory);
    object.Write(out);
    return std::string(memory.GetData(), static_cast<std::size_t>(memory.GetLength()));
}

// The object is filled in place, so a field the reader leaves alone keeps the value it had before
// the call; the foreign version test relies on this.
template <typename T> void ReadInto(T& object, const std::string& bytes) {
    QSMemObject memory(0, 256);
    QSOStream out(&memory);
    out.WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
    QSIStream in(&memory);
    object.Read(in);
}

// Most significant byte first, each cast keeping the low eight bits: 73 becomes 00 00 00 49 in
// hex.
std::string Int32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The length goes first and no terminator follows, so "Props" takes 4 + 5 = 9 bytes.
std::string String(const std::string& text) {
    return Int32(static_cast<std::uint32_t>(text.size())) + text;
}

// The size counts the payload without the 8 bytes of key and size, so the name member of "Props"
// is 8 + 9 = 17 bytes long.
std::string Member(std::uint32_t key, const std::string& bytes) {
    return Int32(key) + Int32(static_cast<std::uint32_t>(bytes.size())) + bytes;
}

// The keys of the members of a structured stream, in stored order.
std::vector<std::uint32_t> Keys(const std::string& bytes) {
    std::vector<std::uint32_t> keys;
    // Each char goes through uint8_t first; where char is signed, a byte above 0x7F would
    // otherwise be sign-extended and spoil the higher bits.
    const auto at = [&](std::size_t i) {
        return (std::uint32_t(std::uint8_t(bytes[i])) << 24) |
               (std::uint32_t(std::uint8_t(bytes[i + 1])) << 16) |
               (std::uint32_t(std::uint8_t(bytes[i + 2])) << 8) | std::uint8_t(bytes[i + 3]);
    };
    // Starts behind the version and the total, then jumps over each payload, so keys nested inside
    // a member are not collected. For "Props" without a look the members start at 8, 56 and 73,
    // and the walk ends at 81.
    for (std::size_t i = 8; i + 8 <= bytes.size(); i += 8 + at(i + 4))
        keys.push_back(at(i));
    return keys;
}

// The 73 bytes are 48 for the ID, 17 for the name and 8 for the empty look member. The sort order
// 6 appears nowhere in them, and an empty member 2 reads back as no look at all.
TEST(QSTagCategory, PropsWithoutALookIsThe73ByteForm) {
    const QSTagCategory props("Props", kProps, nullptr, 6);
    const std::string expected = Int32(0xFFFFFFFF) + Int32(73) +
                                 Member(0, String("05c556eb-6bc1-4a3a-b09f-f8b5ba1b6afa")) +
                                 Member(1, String("Props")) + Member(2, "");
    EXPECT_EQ(Bytes(props), expected);

    QSTagCategory read;
    ReadInto(read, expected);
    EXPECT_EQ(read.GetName(), "Props");
    EXPECT_EQ(read.GetID(), kProps);
    EXPECT_EQ(read.GetFontDesc(), nullptr);
}

// The look is written inside member 2, so the outer keys are the same three as without one.
TEST(QSTagCategory, ALookIsNestedAndReadBack) {
    QSFontDesc look = QSFontDesc::MakeAddStyle(QSFontSpec::kBold);
    look.SetTextColor(QSColor(1, 2, 3));
    const QSTagCategory category("Wardrobe", QSUUIDTools::Generate(), &look, 0);
    QSTagCategory read;
    ReadInto(read, Bytes(category));
    ASSERT_NE(read.GetFontDesc(), nullptr);
    EXPECT_EQ(*read.GetFontDesc(), look);
    EXPECT_EQ(Keys(Bytes(category)), (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST(QSTagCategory, AForeignVersionIsSkippedAndTheFieldsKept) {
    std::string stored = Bytes(QSTagCategory("Props", kProps, nullptr, 0));
    // Only the four version bytes change. The total and the members stay well formed, so the
    // version alone makes the reader keep "Mine" and the nil ID.
    stored.replace(0, 4, Int32(7));
    QSTagCategory read("Mine", QSUUIDTools::Nil(), nullptr, 3);
    ReadInto(read, stored);
    EXPECT_EQ(read.GetName(), "Mine");
    EXPECT_TRUE(read.GetID().is_nil());
}

TEST(QSTagDefinition, LinksAreWrittenAscendingBetweenNameAndCategory) {
    QSTagDefinition gun("gun", QSUUIDTools::Generate(), kProps, 4);
    // The IDs are handed over as 3, 1, 2, so writing them in the given order would not pass for
    // ascending order.
    const QSUUID a = QSUUIDTools::FromString("30000000-0000-4000-8000-000000000000");
    const QSUUID b = QSUUIDTools::FromString("10000000-0000-4000-8000-000000000000");
    const QSUUID c = QSUUIDTools::FromString("20000000-0000-4000-8000-000000000000");
    gun.SetLinks({a, b, c});
    const std::string stored = Bytes(gun);
    EXPECT_EQ(Keys(stored), (std::vector<std::uint32_t>{0, 1, 3, 3, 3, 2}));
    // The total after the version and itself.
    EXPECT_EQ(stored.substr(4, 4), Int32(108 + 3 + 3 * 68));
    // The first link member is the lowest ID: a nested "pDLi" object of 56 bytes.
    const std::size_t firstLink = 8 + 48 + 15;
    // The link member starts at 71, after the 8-byte head, the 48-byte ID and the 15-byte name.
    // Its 60-byte payload is a 4-byte length and the 56-byte object, which makes 68 bytes with key
    // and size.
    EXPECT_EQ(stored.substr(firstLink, 12), Int32(3) + Int32(60) + Int32(56));
    EXPECT_EQ(stored.substr(firstLink + 12, 8), Int32(0x70444C69) + Int32(48));
    // The 20 bytes skipped are the object's tag and total, the inner member's key and size, and
    // the string length; the 36 characters of the ID follow.
    EXPECT_EQ(stored.substr(firstLink + 12 + 20, 36), QSUUIDTools::ToString(b));

    QSTagDefinition read;
    ReadInto(read, stored);
    EXPECT_EQ(read.GetName(), "gun");
    EXPECT_EQ(read.GetCategoryID(), kProps);
    EXPECT_EQ(read.GetLinks(), gun.GetLinks());
    // The number is the file's, not the stream's.
    EXPECT_EQ(read.GetNumber(), 0);
}

TEST(QSTagDefinition, EqualityTakesEveryField) {
    const QSUUID id = QSUUIDTools::Generate();
    const QSTagDefinition one("knife", id, kProps, 1);
    QSTagDefinition other = one;
    EXPECT_EQ(one, other);
    other.SetNumber(2);
    EXPECT_NE(one, other);
    // Going back to the first copy makes the next inequality come from the links alone and not
    // from the changed number.
    other = one;
    other.GetLinks().insert(kProps);
    EXPECT_NE(one, other);
}

TEST(QSDefaultTagCategories, TwentyNineBoldRowsWithTheirColours) {
    const std::vector<QSTagCategory>& rows = QSDefaultTagCategories::Get();
    // Stops the test here on a wrong size, since the rows are indexed up to 28 below.
    ASSERT_EQ(rows.size(), 29u);
    EXPECT_EQ(rows[0].GetName(), "Synopsis");
    EXPECT_EQ(rows[1].GetName(), "Cast Members");
    EXPECT_EQ(QSUUIDTools::ToString(rows[1].GetID()), "01fc9642-84ff-4366-b37c-a3068dee57e8");
    EXPECT_EQ(rows[28].GetName(), "Comments");
    EXPECT_EQ(rows[5].GetID(), kProps);
    for (const QSTagCategory& row : rows) {
        SCOPED_TRACE(row.GetName());
        ASSERT_NE(row.GetFontDesc(), nullptr);
        // The mask tells which style bits the look specifies, the style whether they are on; a row
        // must specify bold and nothing else, and have it on.
        EXPECT_EQ(row.GetFontDesc()->GetValidStyleMask(), QSFontSpec::kBold);
        EXPECT_TRUE(row.GetFontDesc()->GetStyle() & QSFontSpec::kBold);
        EXPECT_TRUE(row.GetFontDesc()->IsTextColorValid());
        EXPECT_FALSE(row.GetFontDesc()->IsBackgroundColorValid());
        EXPECT_EQ(row.GetSortOrder(), 0);
    }
    EXPECT_EQ(rows[0].GetFontDesc()->GetTextColor(), QSColor(0, 0, 0));
    // Channels are 16 bits wide, and these values have a zero low byte.
    EXPECT_EQ(rows[1].GetFontDesc()->GetTextColor(), QSColor(0x0000, 0x3600, 0xB700));
    EXPECT_EQ(rows[2].GetFontDesc()->GetTextColor(), QSColor(0x9400, 0x1100, 0x0000));
}

TEST(QSTagDefinition, TheLinksDescriptionGroupsByCategory) {
    QSTagManager manager(nullptr);
    const QSUUID wardrobe = QSUUIDTools::FromString("0726fa85-1e65-4ab8-87de-bf21d09b01f0");
    const QSFontDesc look;
    ASSERT_TRUE(manager.AddCategory("Props", kProps, look, 0));
    ASSERT_TRUE(manager.AddCategory("Wardrobe", wardrobe, look, 0));
    const QSUUID gun = QSUUIDTools::FromString("a0000000-0000-4000-8000-000000000000");
    const QSUUID knife = QSUUIDTools::FromString("b0000000-0000-4000-8000-000000000000");
    // The coat's ID is lower than the gun's and the knife's, yet it must come last: the category's
    // ID is compared before the definition's.
    const QSUUID coat = QSUUIDTools::FromString("90000000-0000-4000-8000-000000000000");
    const QSUUID hero = QSUUIDTools::Generate();
    ASSERT_TRUE(manager.AddDefinition("gun", gun, kProps, 0));
    ASSERT_TRUE(manager.AddDefinition("knife", knife, kProps, 0));
    ASSERT_TRUE(manager.AddDefinition("red coat", coat, wardrobe, 0));
    ASSERT_TRUE(manager.AddDefinition("hero", hero, kProps, 0));
    // The fourth link names an ID that has no definition. AddLink still accepts it, and only the
    // description drops it.
    for (const QSUUID& link : {gun, knife, coat, QSUUIDTools::Generate()})
        ASSERT_TRUE(manager.AddLink(hero, link));
    // Props' ID sorts before Wardrobe's; the missing definition is left out.
    EXPECT_EQ(manager.GetLinksDescription(*manager.FindDefinition(hero)),
              "gun \u2022 knife\nred coat");
    // Links go one way: the hero links to the gun, but the gun has no links of its own to
    // describe.
    EXPECT_EQ(manager.GetLinksDescription(*manager.FindDefinition(gun)), "");
}

} // namespace
