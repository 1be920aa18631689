/*
 * Builds a TrueType program from a face whose outlines are CFF and checks that it draws and
 * measures the same glyphs. The first test runs the whole way: the raw font's tables become a
 * QKTrueTypeFont, flags choose the glyphs, and the program written is loaded as a raw font again.
 * Its tables are then read byte by byte, and its advances and outlines are held against the
 * original's, the outlines by box and by filled pixels. The second test hands single painter paths
 * to QKTrueTypeGlyph and reads the glyph header that comes back, or expects no bytes.
 */
#include "platform/printing/pdf/QKTrueTypeFromOutlines.h"

#include "platform/printing/pdf/QKTrueTypeFont.h"
#include "platform/printing/pdf/TrueTypeTestFonts.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The outline filled at a fifth of a unit a pixel, on a canvas of 1200 units square whose top
// left is at (-100, -1000), a baseline at 1000 units from its top.
QImage Ink(const QPainterPath& outline) {
    // One byte a pixel, so that Difference can read a scan line as plain bytes.
    QImage image(240, 240, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.scale(0.2, 0.2);
    // Set after the scale, so it counts in units: the point (0, 0) lands on pixel (20, 200).
    painter.translate(100, 1000);
    painter.fillPath(outline, Qt::white);
    return image;
}

// The pixels that either outline inks and the other does not, and those both ink.
std::pair<int, int> Difference(const QImage& a, const QImage& b) {
    // The second image is read with the first one's size, so both must be equally large.
    int differ = 0, both = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            const bool inkA = rowA[x] >= 128, inkB = rowB[x] >= 128;
            differ += inkA != inkB;
            both += inkA && inkB;
        }
    }
    return {differ, both};
}

} // namespace

// Takes one face through the conversion and back. Both raw fonts are opened at 1000 pixels, the
// units per em, so boxes and advances compare directly in font units.
TEST(QKTrueTypeFromOutlinesTest, TheProgramDrawsTheGlyphsDrawnAsTheFaceDoesWithItsAdvances) {
    // A face of CFF outlines, at a pixel size of its units per em.
    const QRawFont original(QString::fromUtf8(kNimbusMono), 1000);
    ASSERT_TRUE(original.isValid());
    const std::unique_ptr<const QKTrueTypeFont> font = QKTrueTypeFont::Read(TablesOf(original));
    ASSERT_TRUE(font);
    ASSERT_TRUE(font->HasCFFOutlines());
    ASSERT_EQ(font->GetUnitsPerEm(), 1000);
    // Straight and curved strokes, holes, an accent, and a glyph with no outline.
    std::vector<quint32> glyphs;
    // A range over a string literal also visits its terminating null, so nine glyphs go in and
    // eight remain after the pop.
    for (const char32_t c : U"WgO@&8À ")
        glyphs.push_back(GlyphOf(original, c));
    glyphs.pop_back(); // the string's end
    const quint32 notDrawn = GlyphOf(original, U'B');
    quint32 last = 0;
    // One flag for each glyph of the face, indexed by glyph.
    std::vector<quint8> drawn(size_t(font->GetGlyphCount()), 0);
    for (const quint32 glyph : glyphs) {
        drawn[glyph] = 1;
        last = std::max(last, glyph);
    }
    // The undrawn glyph must lie before the last drawn one; past it, it would be cut off and have
    // no advance to compare.
    ASSERT_LT(notDrawn, last);
    ASSERT_EQ(drawn[notDrawn], 0);

    const std::string program = QKTrueTypeFromOutlines(*font, original, drawn);
    // Besides naming the tables, the helper checks their offsets and checksums.
    EXPECT_EQ(TablesOfFontFile(program),
              (std::set<std::string>{"glyf", "head", "hhea", "hmtx", "loca", "maxp"}));
    const QRawFont back(QByteArray(program.data(), qsizetype(program.size())), 1000);
    ASSERT_TRUE(back.isValid());
    const QByteArray maxpTable = back.fontTable("maxp");
    ASSERT_EQ(maxpTable.size(), 32) << "version 1.0";
    // The view borrows the bytes of maxpTable, which has to stay alive as long as it is read.
    const std::string_view maxp(maxpTable.constData(), 32);
    EXPECT_EQ(QKReadFontUInt32(maxp, 0), 0x00010000u);
    EXPECT_EQ(QKReadFontUInt16(maxp, 4), last + 1)
        << "the glyphs after the last drawn are left out";
    // The most points and contours of a glyph are those of the glyphs written.
    const QByteArray locaTable = back.fontTable("loca"), glyfTable = back.fontTable("glyf");
    const std::string_view loca(locaTable.constData(), size_t(locaTable.size()));
    const std::string_view glyf(glyfTable.constData(), size_t(glyfTable.size()));
    // There is one offset more than there are glyphs, so that the last one has an end: glyphs 0 to
    // 2 take four offsets, 16 bytes.
    ASSERT_EQ(loca.size(), (last + 2) * 4) << "long offsets";
    quint32 points = 0, contours = 0;
    for (quint32 glyph = 0; glyph <= last; ++glyph) {
        const quint32 start = QKReadFontUInt32(loca, glyph * 4);
        // Equal neighbouring offsets mean a glyph without bytes, which has no header to read.
        if (start == QKReadFontUInt32(loca, glyph * 4 + 4))
            continue;
        // The contour count, read unsigned: this holds for simple glyphs, as a composite's -1
        // would come out as 65535.
        const quint32 ends = QKReadFontUInt16(glyf, start);
        contours = std::max(contours, ends);
        // The last point of each contour is listed from byte 10 on. With two contours the second
        // entry, at byte 12, holds the index of the glyph's last point, and one more than that is
        // the number of points.
        points = std::max(points, QKReadFontUInt16(glyf, start + 10 + (ends - 1) * 2) + 1u);
    }
    // Keeps the comparison below from passing on a program with next to nothing in it.
    EXPECT_GT(points, 10u);
    EXPECT_EQ(QKReadFontUInt16(maxp, 6), points);
    EXPECT_EQ(QKReadFontUInt16(maxp, 8), contours);

    QList<quint32> indexes(glyphs.begin(), glyphs.end());
    // The undrawn glyph is measured too, since it keeps its advance though it loses its outline.
    indexes.push_back(notDrawn);
    const QList<QPointF> advances =
        original.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
    const QList<QPointF> advancesBack =
        back.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
    EXPECT_EQ(advancesBack, advances) << "drawn or not";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(glyphs[i]);
        const QPainterPath outline = original.pathForGlyph(glyphs[i]);
        const QPainterPath outlineBack = back.pathForGlyph(glyphs[i]);
        EXPECT_EQ(outlineBack.isEmpty(), outline.isEmpty());
        // A blank glyph such as the space would fail the ink count below.
        if (outline.isEmpty())
            continue;
        const QRectF box = outline.boundingRect(), boxBack = outlineBack.boundingRect();
        // Cubic curves become quadratic ones and points are stored in whole units, so an edge may
        // move a little.
        EXPECT_NEAR(boxBack.left(), box.left(), 1);
        EXPECT_NEAR(boxBack.right(), box.right(), 1);
        EXPECT_NEAR(boxBack.top(), box.top(), 1);
        EXPECT_NEAR(boxBack.bottom(), box.bottom(), 1);
        // Only the pixels an edge passes through may differ.
        const auto [differ, both] = Difference(Ink(outline), Ink(outlineBack));
        // More than 500 shared pixels also keep the next bound meaningful: 5000 allow fewer than
        // 100 to differ.
        EXPECT_GT(both, 500);
        EXPECT_LT(differ, both / 50) << "pixels differ of " << both;
    }
    EXPECT_TRUE(back.pathForGlyph(notDrawn).isEmpty());
    // Shows that the glyph was left empty by choice and not because the face has no outline for
    // it.
    EXPECT_FALSE(original.pathForGlyph(notDrawn).isEmpty());
}

TEST(QKTrueTypeFromOutlinesTest, AGlyphIsMadeOfClosedContoursOrLeftEmpty) {
    QPainterPath square; // in y going down, as a raw font gives it
    // The y axis is turned over, so -110 to -10 becomes 10 to 110. The path returns to its start
    // with a fifth point, which is dropped, leaving points 0 to 3.
    square.addRect(10, -110, 100, 100);
    QPainterPath open;
    open.moveTo(0, 0);
    open.lineTo(200, 0);
    open.lineTo(100, -300);
    // The second square adds points 4 to 7 and widens the box to 320; the lone move adds neither a
    // contour nor a point.
    QPainterPath twoAndALoneMove = square;
    twoAndALoneMove.addRect(300, -50, 20, 20);
    twoAndALoneMove.moveTo(5, 5);
    QPainterPath tooLarge;
    // 40000 is beyond 32767, the largest signed 16-bit coordinate.
    tooLarge.addRect(0, 0, 40000, 100);
    QPainterPath tooManyElements;
    // The coordinates stay below 1000, so only the number of elements can rule this path out.
    tooManyElements.moveTo(0, 0);
    for (int i = 0; i < 40000; ++i)
        tooManyElements.lineTo(i % 1000, (i / 1000) * 10 + (i % 2));
    // Few curves, but each made of many quadratic pieces.
    QPainterPath tooManyPoints;
    // 6001 elements, far fewer than in the path above, with coordinates within 16 bits.
    tooManyPoints.moveTo(0, 0);
    for (int i = 0; i < 2000; ++i)
        tooManyPoints.cubicTo(16000, -16000, -16000, -16000, 0, 0);
    QPainterPath lines;
    lines.moveTo(0, 0);
    lines.lineTo(100, 0);
    const struct {
        const char* mName;
        QPainterPath mOutline;
        // The contours, the index of the last point of the last, and the box; no contours for an
        // empty glyph.
        int mContours;
        // Read only when mContours is not 0, as is mBox.
        int mLastPoint;
        std::array<int, 4> mBox;
    } cases[] = {
        {"a square, its last point on its first left out", square, 1, 3, {10, 10, 110, 110}},
        {"a contour closed", open, 1, 2, {0, 0, 200, 300}},
        {"two contours and a move to nowhere", twoAndALoneMove, 2, 7, {10, 10, 320, 110}},
        {"no outline", QPainterPath(), 0, 0, {}},
        {"a line that encloses nothing", lines, 0, 0, {}},
        {"points too far out", tooLarge, 0, 0, {}},
        {"too many path elements", tooManyElements, 0, 0, {}},
        {"too many points once curves are quadratic", tooManyPoints, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        const std::string glyph = QKTrueTypeGlyph(c.mOutline);
        if (c.mContours == 0) {
            EXPECT_TRUE(glyph.empty());
            continue;
        }
        // Ten bytes of header, two for each contour and two for the instruction length, so at
        // least 14 for the square. The assertion keeps the reads below inside the string.
        ASSERT_GE(glyph.size(), size_t(12 + 2 * c.mContours));
        EXPECT_EQ(QKReadFontInt16(glyph, 0), c.mContours);
        // Left, bottom, right and top follow the contour count, at bytes 2, 4, 6 and 8.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(QKReadFontInt16(glyph, 2 + i * 2), c.mBox[i]);
        EXPECT_EQ(QKReadFontUInt16(glyph, 10 + size_t(c.mContours - 1) * 2), c.mLastPoint);
        EXPECT_EQ(QKReadFontUInt16(glyph, 10 + size_t(c.mContours) * 2), 0) << "no instructions";
    }
}
