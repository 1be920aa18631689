/*
 * Pins down which installed face a font spec is drawn and measured with. Specs built by
 * MakeFontSpec go through QKFontFace::ForSpec or a graphics object, and the names, widths and line
 * metrics read back show what the resolution chose. The last two tests check the families on offer
 * and that the script font is found.
 */
#include "text/qt/QKFontResolver.h"

#include "core/base/QSAbstractSingleton.h"
#include "text/formats/QSFontSpec.h"
#include "text/qt/QKFontFace.h"
#include "text/qt/QKFontFamilyProvider.h"
#include "text/qt/QKGraphicsImp.h"

#include "support/text/qt/FontSpecs.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(FontResolution, DocumentFamiliesDrawWithTheirFaces) {
    struct Case {
        const char* family;
        const char* face;
    } cases[] = {
        {"Courier Quillstone", "FreeMono"},
        {"Arial", "FreeSans"},
        {"Helvetica", "FreeSans"},
        {"Times", "FreeSerif"},
        {"Times New Roman", "FreeSerif"},
        {"Sans Devanagari Quillstone", "FreeSerif"},
        {"Sans Mono CJK Quillstone", "FreeMono"},
        {"QSGlyphs", "FreeSans"},
        {"DejaVu Sans", "DejaVu Sans"},
        {"FreeSerif", "FreeSerif"},
        // Not installed, or no name: the font mapping falls back to the script font.
        {"No Such Family", "FreeMono"},
        {"", "FreeMono"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // The family asked for need not be the one reported: "Arial" has to come back as
        // "FreeSans", while an installed name such as "DejaVu Sans" comes back as itself.
        EXPECT_EQ(QKFontFace::ForSpec(MakeFontSpec(c.family, 12)).GetFamilyName().toStdString(),
                  c.face);
    }
}

TEST(FontResolution, BoldAndItalicDrawWithFreeMonosOwnFaces) {
    struct Case {
        uint64_t style;
        const char* face;
    } cases[] = {
        {0, "Regular"},
        {QSFontSpec::kBold, "Bold"},
        {QSFontSpec::kItalic, "Oblique"},
        {QSFontSpec::kBold | QSFontSpec::kItalic, "Bold Oblique"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const QKFontFace& face =
            QKFontFace::ForSpec(MakeFontSpec("Courier Quillstone", 12, c.style));
        // The family is checked beside the style, so a bold or oblique face borrowed from another
        // family would fail.
        EXPECT_EQ(face.GetFamilyName().toStdString(), "FreeMono");
        EXPECT_EQ(face.GetStyleName().toStdString(), c.face);
    }
}

TEST(FontResolution, TheScriptFontMakesTwelvePointLinesAtTwelvePoints) {
    QKGraphicsImp graphics;
    const QSFontMetrics metrics = graphics.GetFontMetrics(MakeFontSpec("Courier Quillstone", 12));
    // The parts add up to the height, 10 + 2 + 0 = 12, so a line is as high as the point size.
    EXPECT_EQ(metrics.GetAscent(), 10);
    EXPECT_EQ(metrics.GetDescent(), 2);
    EXPECT_EQ(metrics.GetLeading(), 0);
    EXPECT_EQ(metrics.GetHeight(), 12);
}

// Qt's advances at the size asked are rounded to 1/64 pixel (7.1875 for FreeMono at 12).
TEST(FontResolution, RunsMeasureWithUnroundedDesignAdvances) {
    const QKFontFace& face = QKFontFace::ForSpec(MakeFontSpec("Courier Quillstone", 12));
    // Sixty advances of 7.2 make 432, where sixty rounded ones of 7.1875 would make 431.25, far
    // outside the tolerance.
    EXPECT_NEAR(face.MeasureWidth(QString(60, QChar(0x4D)), 12), 432.0, 1e-9);
    EXPECT_DOUBLE_EQ(face.MeasureWidth(QString(), 12), 0.0);
}

TEST(FontResolution, TheFamiliesOfferTheProgramsOwnAndQtsFamilies) {
    const std::vector<std::string> families = QKFontFamilyProvider().GetAvailableFontFamilies();
    for (const char* family :
         {"Courier Quillstone", "Sans Devanagari Quillstone", "Arial", "FreeMono", "FreeSans"}) {
        SCOPED_TRACE(family);
        // A count of exactly 1 fails both for a missing family and for one listed twice.
        EXPECT_EQ(std::count(families.begin(), families.end(), family), 1);
    }
}

TEST(FontResolution, TheScriptFontIsInstalled) {
    EXPECT_NO_THROW(QKFontResolver::CheckScriptFont());
}
