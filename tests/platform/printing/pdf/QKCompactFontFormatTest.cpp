/*
 * Builds small CFF programs byte by byte and checks which of them QKShowsGlyphsByIndex() accepts.
 * Program() lays out the header, the indexes, a charset and glyphs of one byte, working out the
 * offsets before the parts they point to are written. The first test pairs such programs with the
 * answer expected and then asks the same of an installed face; the second cuts and alters one good
 * program.
 */
#include "platform/printing/pdf/QKCompactFontFormat.h"

#include "platform/printing/pdf/QKTrueTypeFont.h"
#include "platform/printing/pdf/TrueTypeTestFonts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr int kGlyphs = 8;

std::string UInt16(int value) {
    return {char((value >> 8) & 0xff), char(value & 0xff)};
}

// An integer operand of a dictionary, in five bytes whatever its value.
std::string Operand(quint32 value) {
    return std::string(1, char(29)) + UInt16(int(value >> 16)) + UInt16(int(value & 0xffff));
}

// A CFF program of glyphs that draw nothing, named or CID-keyed, with the charset given.
std::string Program(bool cidKeyed, const std::string& charset, int glyphs = kGlyphs) {
    const std::string header("\x01\x00\x04\x01", 4);
    // The literal is split so that the A isn't read as one more hex digit of the escape before it.
    const std::string names("\x00\x01\x01\x01\x02"
                            "A",
                            6);
    // Registry, ordering and supplement, then the operator.
    const std::string registry = cidKeyed ? std::string("\x8b\x8b\x8b\x0c\x1e") : "";
    // Two operands of five bytes, each with an operator of one, make the 12. Their fixed width
    // lets the offsets below be known before they are written.
    const size_t dictionary = registry.size() + 12;
    // The 5 is the count, offset size and two offsets of the index that holds the dictionary. A
    // named program gives 4 + 6 + 5 + 12 = 27, so its charset starts at 31, past two empty
    // indexes.
    const size_t strings = header.size() + names.size() + 5 + dictionary;
    const size_t charsetAt = strings + 4;
    const size_t glyphsAt = charsetAt + charset.size();
    const std::string top =
        registry + Operand(quint32(charsetAt)) + '\x0f' + Operand(quint32(glyphsAt)) + '\x11';
    std::string program = header + names + UInt16(1) + '\x01' + '\x01' + char(1 + top.size()) +
                          top + UInt16(0) + UInt16(0) + charset;
    program += UInt16(glyphs) + '\x01';
    // Offsets count from 1, and one more than there are glyphs is needed to end the last. They fit
    // in one byte up to 254 glyphs.
    for (int i = 0; i <= glyphs; ++i)
        program += char(1 + i);
    program += std::string(size_t(glyphs), '\x0e');
    return program;
}

// Charsets of the glyphs after the first, as format 0 lists them.
std::string ListedCIDs(std::initializer_list<int> cids) {
    std::string charset(1, '\0');
    for (const int cid : cids)
        charset += UInt16(cid);
    return charset;
}

} // namespace

TEST(QKCompactFontFormatTest, APageShowsGlyphsByIndexWhenTheCharsetOfACIDKeyedProgramAgrees) {
    const struct {
        const char* mName;
        // A range gives its first CID and how many follow: 1 and 6 cover 1 to 7, while 1 and 2
        // leave glyphs 4 to 7 without a CID.
        std::string mProgram;
        bool mByIndex;
    } cases[] = {
        {"names, however their charset goes", Program(false, ListedCIDs({2, 1, 3, 4, 5, 6, 7})),
         true},
        {"CIDs listed as their indexes", Program(true, ListedCIDs({1, 2, 3, 4, 5, 6, 7})), true},
        {"CIDs listed otherwise", Program(true, ListedCIDs({2, 1, 3, 4, 5, 6, 7})), false},
        {"CIDs in one small range", Program(true, "\x01" + UInt16(1) + '\x06'), true},
        {"CIDs in two large ranges",
         Program(true, "\x02" + UInt16(1) + UInt16(1) + UInt16(3) + UInt16(4)), true},
        {"a range of other CIDs", Program(true, "\x02" + UInt16(5) + UInt16(6)), false},
        {"ranges that stop short", Program(true, "\x01" + UInt16(1) + '\x02'), false},
        {"a charset of no known format", Program(true, "\x03" + UInt16(1) + UInt16(6)), false},
        {"more glyphs than the face says",
         Program(false, ListedCIDs({1, 2, 3, 4, 5, 6, 7, 8}), kGlyphs + 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QKShowsGlyphsByIndex(c.mProgram, kGlyphs), c.mByIndex) << c.mName;

    const QKTrueTypeFont::TableReader tables =
        TablesOf(QRawFont(QString::fromUtf8(kNimbusMono), 12));
    const std::string nimbus = tables("CFF ");
    const int count = QKReadFontUInt16(tables("maxp"), 4);
    EXPECT_TRUE(QKShowsGlyphsByIndex(nimbus, count));
    EXPECT_FALSE(QKShowsGlyphsByIndex(nimbus, count + 1));
}

TEST(QKCompactFontFormatTest, AProgramCutOrChangedIsRefusedOrReadWithinItsLength) {
    const std::string program = Program(true, ListedCIDs({1, 2, 3, 4, 5, 6, 7}));
    ASSERT_TRUE(QKShowsGlyphsByIndex(program, kGlyphs));
    // The last byte belongs to the last glyph, so even a cut of one byte must be refused.
    for (size_t length = 0; length < program.size(); ++length)
        EXPECT_FALSE(QKShowsGlyphsByIndex(program.substr(0, length), kGlyphs)) << length;
    // Checked by the sanitizers: nothing is read outside the program.
    std::mt19937 random(7);
    // The fixed seed repeats the same changes on each run. A changed program may still be
    // acceptable, so the answer isn't checked.
    for (int i = 0; i < 2000; ++i) {
        std::string changed = program;
        for (int flip = 0; flip < 3; ++flip)
            changed[random() % changed.size()] = char(random());
        QKShowsGlyphsByIndex(changed, kGlyphs);
    }
}
