/*
 * Checks which glyphs a subset keeps and that the font program written from them reads back
 * intact. Each test marks the drawn glyphs, has QKGlyphsKept widen them to all that are needed,
 * and mostly passes the result on to QKTrueTypeSubset. The program is then opened as a raw font,
 * read again through QKTrueTypeFont, or has its table directory checked. The faces are an
 * installed font, the same font with bytes changed, and a tiny one built in memory whose glyphs
 * refer to each other.
 */
#include "platform/printing/pdf/QKTrueTypeSubset.h"

#include "platform/printing/pdf/QKTrueTypeFont.h"
#include "platform/printing/pdf/TrueTypeTestFonts.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace {

// Turns a set of glyphs into the flags QKGlyphsKept takes. The flags are indexed directly, so each
// glyph must be below the face's glyph count.
std::vector<quint8> Drawn(const QKTrueTypeFont& font, const std::set<quint32>& glyphs) {
    std::vector<quint8> drawn(size_t(font.GetGlyphCount()), 0);
    for (const quint32 glyph : glyphs)
        drawn[glyph] = 1;
    return drawn;
}

// The tables of a program written, read from its table directory.
QKTrueTypeFont::TableReader TablesOfProgram(const std::string& program) {
    // The program is captured by reference and must outlive the reader.
    return [&program](std::string_view tag) {
        const size_t count = QKReadFontUInt16(program, 4);
        // Records of 16 bytes start at byte 12, each with its tag first, the offset at 8 and the
        // length at 12; the second record is at byte 28.
        for (size_t i = 0; i < count; ++i) {
            if (program.compare(12 + i * 16, 4, tag) == 0)
                return program.substr(QKReadFontUInt32(program, 12 + i * 16 + 8),
                                      QKReadFontUInt32(program, 12 + i * 16 + 12));
        }
        // A table not in the program reads as empty, as "OS/2" does for a subset.
        return std::string();
    };
}

// The reverse of Drawn. The set is ordered, so its last element is the last glyph kept.
std::set<quint32> Kept(const std::vector<bool>& kept) {
    std::set<quint32> glyphs;
    for (size_t glyph = 0; glyph < kept.size(); ++glyph) {
        if (kept[glyph])
            glyphs.insert(quint32(glyph));
    }
    return glyphs;
}

} // namespace

// Compares a small and a nearly full subset with the whole face. The two cases fall on either side
// of the limit for short offsets, so both forms of 'loca' are written.
TEST(QKTrueTypeSubsetTest, TheSubsetDrawsTheGlyphsDrawnAsTheFaceDoesAndNoOthers) {
    const QRawFont original(QString::fromUtf8(kFreeMono), 100);
    ASSERT_TRUE(original.isValid());
    const std::unique_ptr<const QKTrueTypeFont> font = QKTrueTypeFont::Read(TablesOf(original));
    ASSERT_TRUE(font);
    // "À" is built of "A" and the grave accent, which are not drawn themselves.
    const quint32 a = GlyphOf(original, U'a');
    const quint32 grave = GlyphOf(original, U'À');
    const quint32 capitalA = GlyphOf(original, U'A');
    const quint32 b = GlyphOf(original, U'b');
    // A negative contour count marks a composite, without which the first case would not show that
    // components are kept.
    ASSERT_LT(QKReadFontInt16(font->GetGlyph(grave), 0), 0) << "a composite glyph";
    std::set<quint32> every;
    for (quint32 glyph = 0; glyph < quint32(font->GetGlyphCount()); ++glyph) {
        if (glyph != b)
            every.insert(glyph);
    }
    const size_t face = size_t(FontFileData(kFreeMono).size());
    const struct {
        const char* mName;
        std::set<quint32> mDrawn;
        // Outlines of more than 128 KB take long offsets.
        int mOffsetFormat;
        // An upper bound the program must stay below; a few glyphs have to fit in a tenth of the
        // font file.
        size_t mMostBytes;
        // Glyphs that must be neither kept nor drawn. The second case has none, because "b" is
        // kept there as a component.
        std::set<quint32> mEmpty;
    } cases[] = {
        {"a few glyphs", {a, grave}, 0, face / 10, {b}},
        // "b" is part of composite glyphs.
        {"all glyphs but one", every, 1, face, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        const std::vector<bool> kept = QKGlyphsKept(*font, Drawn(*font, c.mDrawn));
        // The subset is made from the kept flags, not the drawn ones, or "À" would refer to
        // components without outlines.
        const std::string program = QKTrueTypeSubset(*font, kept);
        const QRawFont subset(QByteArray(program.data(), qsizetype(program.size())), 100);
        ASSERT_TRUE(subset.isValid());
        for (const quint32 glyph : c.mEmpty) {
            EXPECT_FALSE(kept[glyph]);
            EXPECT_TRUE(subset.pathForGlyph(glyph).isEmpty());
        }
        EXPECT_LT(program.size(), c.mMostBytes);
        // Byte 50 of 'head' is 0 for short offsets and 1 for long ones. Short ones store half the
        // offset in 16 bits and so reach 131070 bytes.
        EXPECT_EQ(QKReadFontInt16(subset.fontTable("head").toStdString(), 50), c.mOffsetFormat);
        // The glyphs after the last kept are left out, those before keep their indexes.
        EXPECT_EQ(QKReadFontUInt16(subset.fontTable("maxp").toStdString(), 4),
                  *Kept(kept).rbegin() + 1);
        // "A" is not drawn in the first case and is there only as a component of "À".
        for (const quint32 glyph : {a, grave, capitalA}) {
            SCOPED_TRACE(glyph);
            EXPECT_FALSE(original.pathForGlyph(glyph).isEmpty());
            EXPECT_EQ(subset.pathForGlyph(glyph), original.pathForGlyph(glyph));
        }
        // Every glyph advances as it did, drawn or not.
        for (const quint32 glyph : {a, b}) {
            EXPECT_DOUBLE_EQ(subset.advancesForGlyphIndexes(QList<quint32>{glyph})[0].x(),
                             original.advancesForGlyphIndexes(QList<quint32>{glyph})[0].x());
        }
        EXPECT_TRUE(kept[0]) << "the glyph drawn for missing characters";
    }
}

// Most of the checking is done in TablesOfFontFile, which adds up the checksums. The hinting
// tables are expected along with those that hold glyphs and metrics.
TEST(QKTrueTypeSubsetTest, TablesAreAlignedWithTheirChecksumsAndTheHeadAdjustsTheWhole) {
    const QRawFont original(QString::fromUtf8(kFreeMono), 12);
    const std::unique_ptr<const QKTrueTypeFont> font = QKTrueTypeFont::Read(TablesOf(original));
    ASSERT_TRUE(font);
    const std::string program =
        QKTrueTypeSubset(*font, QKGlyphsKept(*font, Drawn(*font, {GlyphOf(original, U'x')})));
    EXPECT_EQ(TablesOfFontFile(program),
              (std::set<std::string>{"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp",
                                     "prep"}));
}

TEST(QKTrueTypeSubsetTest, AFaceWhoseLicenceForbidsSubsettingIsEmbeddedWhole) {
    // TablesOf keeps its own copy of the raw font, so the temporary may go.
    const QKTrueTypeFont::TableReader tables = TablesOf(QRawFont(QString::fromUtf8(kFreeMono), 12));
    const std::unique_ptr<const QKTrueTypeFont> font =
        QKTrueTypeFont::Read([&](std::string_view tag) {
            std::string table = tables(tag);
            // The high byte of the embedding flags, giving 0x0100, the bit that forbids
            // subsetting.
            if (tag == "OS/2")
                table[8] = 0x01;
            return table;
        });
    ASSERT_TRUE(font);
    // One glyph is drawn, yet all are expected to be kept.
    const std::vector<bool> kept = QKGlyphsKept(*font, Drawn(*font, {3}));
    EXPECT_EQ(size_t(std::count(kept.begin(), kept.end(), true)), size_t(font->GetGlyphCount()));
}

namespace {

// Appends the low 16 bits, high byte first as fonts store them: 1000 becomes 03 E8.
void AppendUInt16(std::string& out, int value) {
    out += char((value >> 8) & 0xff);
    out += char(value & 0xff);
}

// A face of composite glyphs that name each other: each entry lists a glyph's components
// (an empty list is a simple glyph of one point).
class CompositeFace {
public:
    // Writes the tables by hand. The glyph count goes into one byte, so at most 255 glyphs can be
    // given.
    explicit CompositeFace(const std::vector<std::vector<int>>& glyphs) {
        mTables["head"] = std::string(54, '\0');
        mTables["head"][18] = 0x03; // 1000 units per em
        mTables["head"][19] = char(0xe8);
        mTables["hhea"] = std::string(36, '\0');
        // A single advance, which all the glyphs share, so 'hmtx' needs only four bytes.
        mTables["hhea"][35] = 1;
        mTables["maxp"] = std::string(6, '\0');
        mTables["maxp"][5] = char(glyphs.size());
        mTables["hmtx"] = std::string("\x02\x58\0\0", 4);
        // References into a map survive later insertions, so this one stays good when "loca" is
        // added.
        std::string& glyf = mTables["glyf"];
        std::string& loca = mTables["loca"];
        for (const std::vector<int>& components : glyphs) {
            // Short offsets are halved, which works because the glyphs have even lengths. A simple
            // glyph and one with a single component take 16 bytes each, so the offsets run 0, 8,
            // 16.
            AppendUInt16(loca, int(glyf.size() / 2));
            if (components.empty()) {
                // One contour of one point at the origin.
                glyf += std::string("\0\x01\0\0\0\0\0\0\0\0\0\0\0\0\x01\x37", 16);
                continue;
            }
            // A contour count of -1 marks a composite, and the box is left zero. The length is
            // given because the string would otherwise end at its first zero byte.
            glyf += std::string("\xff\xff\0\0\0\0\0\0\0\0", 10);
            // Six bytes a component: flags, glyph index and two one-byte offsets. For {300, 3} the
            // first has the flag 0x0020 and the second has none, which ends the list.
            for (size_t i = 0; i < components.size(); ++i) {
                // Byte offsets; more components follow but for the last.
                AppendUInt16(glyf, i + 1 < components.size() ? 0x0020 : 0);
                AppendUInt16(glyf, components[i]);
                glyf += std::string("\0\0", 2);
            }
        }
        // The end of the last glyph, one entry more than there are glyphs.
        AppendUInt16(loca, int(glyf.size() / 2));
    }

    // The reader looks into this object's tables, so the face must outlive it. A table that was
    // not built reads as empty.
    QKTrueTypeFont::TableReader Reader() const {
        return [this](std::string_view tag) {
            const auto found = mTables.find(std::string(tag));
            return found == mTables.end() ? std::string() : found->second;
        };
    }

    std::map<std::string, std::string> mTables;
};

} // namespace

// Follows references through chains, loops and bad indexes, then compares the glyphs written byte
// for byte with the face's.
TEST(QKTrueTypeSubsetTest, CompositesKeepTheirComponentsHoweverDeepAndCyclesEnd) {
    // 1 → 2 → 3 (simple); 4 ⇄ 5; 6 names itself; 7 names a glyph past the last and glyph 3.
    const CompositeFace face({{}, {2}, {3}, {}, {5}, {4}, {6}, {300, 3}, {}});
    const std::unique_ptr<const QKTrueTypeFont> font = QKTrueTypeFont::Read(face.Reader());
    ASSERT_TRUE(font);
    const struct {
        const char* mName;
        std::set<quint32> mDrawn;
        // Glyph 0 is in every set, even when nothing is drawn.
        std::set<quint32> mKept;
    } cases[] = {
        {"nothing drawn", {}, {0}},
        {"a chain", {1}, {0, 1, 2, 3}},
        {"a cycle", {4}, {0, 4, 5}},
        {"a glyph naming itself", {6}, {0, 6}},
        {"an index out of range", {7}, {0, 3, 7}},
        {"a simple glyph", {8}, {0, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        const std::vector<bool> kept = QKGlyphsKept(*font, Drawn(*font, c.mDrawn));
        EXPECT_EQ(Kept(kept), c.mKept);
        // Short offsets: every glyph keeps its index, those not kept have no bytes.
        const std::string program = QKTrueTypeSubset(*font, kept);
        const QRawFont subset(QByteArray(program.data(), qsizetype(program.size())), 10);
        EXPECT_TRUE(subset.isValid());
        const std::unique_ptr<const QKTrueTypeFont> written =
            QKTrueTypeFont::Read(TablesOfProgram(program));
        ASSERT_TRUE(written);
        // All nine glyphs are asked for, also those past the end of a shortened program, which
        // must read as empty. For the chain these are 4 to 8. The index 300 of glyph 7 must come
        // through unchanged.
        for (quint32 glyph = 0; glyph < 9; ++glyph) {
            EXPECT_EQ(written->GetGlyph(glyph),
                      c.mKept.count(glyph) ? font->GetGlyph(glyph) : std::string_view())
                << glyph;
        }
    }
}

// Repeats damage, reading and subsetting 200 times. A face that is refused is a fair outcome; one
// that is read must give a program that can be read as well.
TEST(QKTrueTypeSubsetTest, AFaceReadDespiteDamageGivesAProgramThatReadsBack) {
    // Bytes changed at random in the tables the program is made of: the face is refused, or its
    // program holds together and keeps what the damaged face held.
    const QKTrueTypeFont::TableReader tables = TablesOf(QRawFont(QString::fromUtf8(kFreeMono), 12));
    std::map<std::string, std::string> intact;
    for (const char* tag : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "OS/2", "post"})
        intact[tag] = tables(tag);
    // A fixed seed, so a failing round can be run again with the same damage.
    std::mt19937 random(36);
    int read = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::map<std::string, std::string> damaged = intact;
        // The ten odd strikes go to 'glyf', the ten even ones to a table picked at random, which
        // may be 'glyf' too.
        for (int flip = 0; flip < 20; ++flip) {
            auto table = std::next(damaged.begin(), long(random() % damaged.size()));
            // 'glyf' is most often struck, in its first glyphs, where drawn ones lie.
            if (flip % 2)
                table = damaged.find("glyf");
            std::string& data = table->second;
            const size_t reach = table->first == "glyf" ? 4000 : data.size();
            // The new byte can equal the old one, so a strike may change nothing.
            data[random() % std::min(reach, data.size())] = char(random());
        }
        const std::unique_ptr<const QKTrueTypeFont> font =
            QKTrueTypeFont::Read([&](std::string_view tag) {
                const auto found = damaged.find(std::string(tag));
                // Tables that were not copied, such as the hinting ones, are absent from the
                // damaged face.
                return found == damaged.end() ? std::string() : found->second;
            });
        if (!font)
            continue;
        ++read;
        std::set<quint32> drawn;
        // Every third glyph from 0 to 78, 27 at most, and fewer if the damage lowered the glyph
        // count.
        for (quint32 glyph = 0; glyph < 80 && glyph < quint32(font->GetGlyphCount()); glyph += 3)
            drawn.insert(glyph);
        const std::vector<bool> kept = QKGlyphsKept(*font, Drawn(*font, drawn));
        const std::string program = QKTrueTypeSubset(*font, kept);
        const std::unique_ptr<const QKTrueTypeFont> written =
            QKTrueTypeFont::Read(TablesOfProgram(program));
        ASSERT_TRUE(written);
        ASSERT_LE(written->GetGlyphCount(), font->GetGlyphCount());
        // Runs to the count of the damaged face, which may be past the last glyph written.
        for (quint32 glyph = 0; glyph < quint32(font->GetGlyphCount()); ++glyph) {
            // A glyph of 7 bytes may come back as 8, so only the length it had in the face is
            // compared.
            const std::string_view data = written->GetGlyph(glyph);
            // Kept glyphs are padded to an even length.
            ASSERT_EQ(data.substr(0, font->GetGlyph(glyph).size()),
                      kept[glyph] ? font->GetGlyph(glyph) : std::string_view())
                << glyph;
        }
    }
    // Were nearly every face refused, the loop would pass without having checked anything.
    EXPECT_GT(read, 20) << "damage that leaves the face readable";
}
