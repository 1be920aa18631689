/*
 * Reads installed fonts through QKTrueTypeFont::Read, which asks a TableReader for each table by
 * tag and returns null for a face it refuses. Damaged wraps such a reader and alters one table on
 * its way through, so each case differs from a good face in one place. FreeMono covers 'glyf'
 * outlines and Nimbus Mono covers 'CFF ' ones. The last tests check how PostScript names are
 * filtered.
 */
#include "platform/printing/pdf/QKTrueTypeFont.h"

#include "platform/printing/pdf/TrueTypeTestFonts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Font tables are big-endian: 60000 is stored as EA 60. The table must already hold at + 2 bytes,
// as nothing is grown here.
void PutUInt16(std::string& table, size_t at, int value) {
    table[at] = char((value >> 8) & 0xff);
    table[at + 1] = char(value & 0xff);
}

// The face's tables, FreeMono's unless told, with one of them changed.
QKTrueTypeFont::TableReader Damaged(const char* tag, std::function<void(std::string&)> damage,
                                    const char* file = kFreeMono) {
    const QKTrueTypeFont::TableReader tables = TablesOf(QRawFont(QString::fromUtf8(file), 12));
    // The reader keeps copies of the inner reader and the change, but only the pointer to the tag,
    // so the tag must outlive it; the callers pass literals. The change is applied afresh to the
    // string fetched on each request.
    return [=](std::string_view asked) {
        std::string table = tables(asked);
        if (asked == tag)
            damage(table);
        return table;
    };
}

} // namespace

TEST(QKTrueTypeFontTest, FreeMonoGivesItsMetricsAndPostScriptName) {
    const QRawFont raw(QString::fromUtf8(kFreeMono), 12);
    const std::unique_ptr<const QKTrueTypeFont> font = QKTrueTypeFont::Read(TablesOf(raw));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetPostScriptName(), "FreeMono");
    EXPECT_TRUE(font->IsFixedPitch());
    EXPECT_EQ(font->GetItalicAngle(), 0);
    EXPECT_EQ(font->GetUnitsPerEm(), 1000);
    // Advances are in font units, 600 of 1000 to the em, whatever the 12 pixel size of the raw
    // font.
    EXPECT_EQ(font->GetAdvance(GlyphOf(raw, U'm')), 600);
    EXPECT_GT(font->GetAscent(), 0);
    EXPECT_LT(font->GetDescent(), 0);
    // Glyphs count from 0, so the count itself is the first number out of range; it gives zero and
    // empty results, not an error.
    EXPECT_EQ(font->GetAdvance(quint32(font->GetGlyphCount())), 0) << "past the last glyph";
    EXPECT_TRUE(font->GetGlyph(quint32(font->GetGlyphCount())).empty());

    const std::unique_ptr<const QKTrueTypeFont> oblique = QKTrueTypeFont::Read(TablesOf(
        QRawFont(QStringLiteral("/usr/share/fonts/truetype/freefont/FreeSerifItalic.ttf"), 12)));
    ASSERT_TRUE(oblique);
    // A negative angle leans to the right.
    EXPECT_LT(oblique->GetItalicAngle(), 0);
    EXPECT_FALSE(oblique->IsFixedPitch());
}

TEST(QKTrueTypeFontTest, FacesThatCannotBeEmbeddedOrWhoseTablesDoNotHoldTogetherAreRefused) {
    const auto empty = [](std::string& table) { table.clear(); };
    const auto cut = [](size_t length) {
        // Taking the smaller size matters because resize would otherwise pad a shorter table with
        // zeros.
        return [length](std::string& table) { table.resize(std::min(table.size(), length)); };
    };
    const auto put = [](size_t at, int value) {
        return [at, value](std::string& table) { PutUInt16(table, at, value); };
    };
    // Tables needed for outlines and metrics make the face unreadable when missing or
    // inconsistent, whereas 'OS/2', 'post' and 'name' may be absent or broken. The 'head' cut at
    // 50 ends just before the offset format stored there. In the licence bits at 8 of 'OS/2',
    // 0x0002 alone refuses the face, but 0x0006 and 0x000a add printing or editing and are
    // accepted. A cut to 5 bytes loses those bits and counts like a missing table.
    const struct {
        const char* mName;
        const char* mTag;
        std::function<void(std::string&)> mDamage;
        bool mRead;
    } cases[] = {
        {"the face as it is", "head", [](std::string&) {}, true},
        {"no 'glyf'", "glyf", empty, false},
        {"no 'loca'", "loca", empty, false},
        {"'loca' shorter than its glyphs", "loca", cut(1000), false},
        {"'loca' going back", "loca", put(42, 0), false},
        {"'loca' past the end of 'glyf'", "glyf", cut(1000), false},
        {"no 'head'", "head", empty, false},
        {"'head' cut short", "head", cut(50), false},
        {"no units per em", "head", put(18, 0), false},
        {"an unknown offset format", "head", put(50, 2), false},
        {"'hhea' cut short", "hhea", cut(20), false},
        {"no horizontal metrics", "hhea", put(34, 0), false},
        {"more metrics than glyphs", "hhea", put(34, 60000), false},
        {"'hmtx' cut short", "hmtx", cut(100), false},
        {"no glyphs", "maxp", put(4, 0), false},
        {"no 'maxp'", "maxp", empty, false},
        {"a restricted licence", "OS/2", put(8, 0x0002), false},
        {"restricted but printable", "OS/2", put(8, 0x0006), true},
        {"restricted but editable", "OS/2", put(8, 0x000a), true},
        {"bitmaps only", "OS/2", put(8, 0x0200), false},
        {"no 'OS/2'", "OS/2", empty, true},
        {"'OS/2' cut short", "OS/2", cut(5), true},
        {"no 'post'", "post", empty, true},
        {"'name' cut short", "name", cut(30), true},
        {"'name' with counts past its end", "name", put(2, 60000), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        const std::unique_ptr<const QKTrueTypeFont> font =
            QKTrueTypeFont::Read(Damaged(c.mTag, c.mDamage));
        EXPECT_EQ(bool(font), c.mRead);
    }
}

TEST(QKTrueTypeFontTest, AFaceOfCFFOutlinesIsReadWithTheTablesThatDescribeIt) {
    const QRawFont raw(QString::fromUtf8(kNimbusMono), 12);
    const std::unique_ptr<const QKTrueTypeFont> font = QKTrueTypeFont::Read(TablesOf(raw));
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasCFFOutlines());
    EXPECT_EQ(font->GetPostScriptName(), "NimbusMonoPS-Regular");
    EXPECT_TRUE(font->IsFixedPitch());
    EXPECT_EQ(font->GetAdvance(GlyphOf(raw, U'm')), 600);
    // The outlines lie inside the 'CFF ' table, which is handed over whole, so there is no 'glyf'
    // data for a single glyph.
    EXPECT_TRUE(font->GetGlyph(GlyphOf(raw, U'm')).empty());
    EXPECT_EQ(font->GetCompactFontFormat(), TablesOf(raw)("CFF "));
    EXPECT_EQ(font->GetCharacterMap(), TablesOf(raw)("cmap"));
    EXPECT_EQ(font->GetWindowsMetrics(), TablesOf(raw)("OS/2"));
    EXPECT_EQ(font->GetNames(), TablesOf(raw)("name"));
    EXPECT_EQ(font->GetPostScriptTable(), TablesOf(raw)("post"));

    const auto empty = [](std::string& table) { table.clear(); };
    const auto put = [](size_t at, int value) {
        return [at, value](std::string& table) { PutUInt16(table, at, value); };
    };
    // The glyph count in 'maxp' must agree with the one in 'CFF ', and the major version, the
    // table's first byte, must not be 2. The offset format that makes FreeMono unreadable does no
    // harm here.
    const struct {
        const char* mName;
        const char* mTag;
        std::function<void(std::string&)> mDamage;
        bool mRead;
    } cases[] = {
        {"'CFF ' cut short", "CFF ", [](std::string& table) { table.resize(table.size() / 2); },
         false},
        {"'CFF ' of another version", "CFF ", put(0, 0x0200), false},
        {"fewer glyphs said than 'CFF ' has", "maxp", put(4, 100), false},
        {"a restricted licence", "OS/2", put(8, 0x0002), false},
        {"no 'cmap'", "cmap", empty, true},
        // No 'loca' tells the offsets' format.
        {"an unknown offset format", "head", put(50, 2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(bool(QKTrueTypeFont::Read(Damaged(c.mTag, c.mDamage, kNimbusMono))), c.mRead);
    }
}

TEST(QKTrueTypeFontTest, APostScriptNameWithoutUsableCharactersIsEmpty) {
    // Every name record's text turned into spaces.
    const std::unique_ptr<const QKTrueTypeFont> font =
        QKTrueTypeFont::Read(Damaged("name", [](std::string& table) {
            // Bytes 4 and 5 of 'name' say where the text storage begins. Overwriting only from
            // there leaves the records intact, so names are still found but hold nothing except
            // spaces, which a PostScript name drops.
            const size_t strings = QKReadFontUInt16(table, 4);
            for (size_t at = strings; at < table.size(); ++at)
                table[at] = ' ';
        }));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetPostScriptName(), "");
}

TEST(QKTrueTypeFontTest, PostScriptNamesKeepWhatPDFNamesHoldWithinTheirLength) {
    // Spaces, delimiters, the percent sign and characters outside ASCII are removed, not replaced:
    // of "Ünï" only the "n" stays. What remains is cut to 100 characters, and it may be empty.
    const struct {
        std::u16string mText;
        std::string mName;
    } cases[] = {
        {u"Free Mono", "FreeMono"},
        {u"Ünï(code)/[x]{y}<z>%", "ncodexyz"},
        {u"\t\u00a0", ""},
        {std::u16string(150, u'A'), std::string(100, 'A')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QKPostScriptName(c.mText), c.mName) << c.mName;
}
