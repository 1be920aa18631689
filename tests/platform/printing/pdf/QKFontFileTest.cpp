/*
 * Turns two installed CFF faces into font files with QKOpenTypeProgram(), loads each result again
 * and compares it with the face it came from: tables, family name, character map, outlines and
 * advances.
 */
#include "platform/printing/pdf/QKFontFile.h"

#include "platform/printing/pdf/QKTrueTypeFont.h"
#include "platform/printing/pdf/TrueTypeTestFonts.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <memory>

TEST(QKFontFileTest, TheOpenTypeProgramOfACFFFaceDrawsAsTheFaceDoes) {
    for (const char* file : {kNimbusMono, kNimbusRomanBold}) {
        SCOPED_TRACE(file);
        // Both fonts are loaded at 100 pixels, so paths and advances compare without scaling.
        const QRawFont original(QString::fromUtf8(file), 100);
        ASSERT_TRUE(original.isValid()) << "the face is installed";
        const std::unique_ptr<const QKTrueTypeFont> font = QKTrueTypeFont::Read(TablesOf(original));
        ASSERT_TRUE(font);
        ASSERT_TRUE(font->HasCFFOutlines());
        const std::string program = QKOpenTypeProgram(*font);
        EXPECT_EQ(program.substr(0, 4), "OTTO");
        // Compared as a set, so a table too many fails just as a missing one does.
        EXPECT_EQ(TablesOfFontFile(program),
                  (std::set<std::string>{"CFF ", "OS/2", "cmap", "head", "hhea", "hmtx", "maxp",
                                         "name", "post"}));

        const QRawFont embedded(QByteArray(program.data(), qsizetype(program.size())), 100);
        ASSERT_TRUE(embedded.isValid());
        EXPECT_EQ(embedded.fontTable("CFF "), original.fontTable("CFF "));
        EXPECT_EQ(embedded.familyName(), original.familyName());
        for (const char32_t character : {U'W', U'g', U'é', U'&'}) {
            // Glyph 0 stands for a missing character, and two fonts that both lacked it would
            // agree; hence the check that it isn't 0.
            const quint32 glyph = GlyphOf(original, character);
            SCOPED_TRACE(glyph);
            EXPECT_NE(glyph, 0u);
            EXPECT_EQ(GlyphOf(embedded, character), glyph) << "its character map kept";
            EXPECT_FALSE(original.pathForGlyph(glyph).isEmpty());
            EXPECT_EQ(embedded.pathForGlyph(glyph), original.pathForGlyph(glyph));
            EXPECT_DOUBLE_EQ(embedded.advancesForGlyphIndexes(QList<quint32>{glyph})[0].x(),
                             original.advancesForGlyphIndexes(QList<quint32>{glyph})[0].x());
        }
    }
}
