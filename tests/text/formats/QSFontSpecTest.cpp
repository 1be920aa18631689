/*
 * Tests the plain font record: its defaults, copies, comparison, stream form and the fonts derived
 * from it. The application's font name exists only while an application object does, whereas a
 * default-built spec has fixed values. Styles are 64 bits wide, but the constructor takes an int
 * and extends its sign, which matters for high bits. The stream tests fix the exact byte order and
 * what a short or corrupt payload leaves behind.
 */
#include "text/formats/QSFontSpec.h"

#include "core/base/QSException.h"
#include "support/core/QSStreamTestObjects.h"
#include "support/text/StreamObjectBytes.h"
#include "text/formats/QSFontDesc.h"

#include <gtest/gtest.h>

namespace {

// Varies size and style alone. The other attributes stay neutral, so a test using it depends on
// nothing else.
QSFontSpec Courier(int size, int style) {
    return QSFontSpec("Courier", size, style, QSColor::Black(), QSColor::White(), 0, 0, 0, 0, 0, 0,
                      0);
}

} // namespace

TEST(QSFontSpec, TheApplicationFontComesFromTheApplication) {
    // Without an application the name is empty and not an error.
    EXPECT_EQ(QSFontSpec::GetDefaultFontName(), "");
    EXPECT_EQ(QSFontSpec::MakeApplicationFont().GetName(), "");
    // Creating the application is enough for its font name to be available; it is not started
    // here.
    ScopedSignatureApp app;
    EXPECT_EQ(QSFontSpec::GetDefaultFontName(), "FreeMono");
    const QSFontSpec spec = QSFontSpec::MakeApplicationFont();
    EXPECT_EQ(spec.GetName(), "FreeMono");
    EXPECT_EQ(spec.GetSize(), 12);
    EXPECT_EQ(spec.GetStyle(), 0u);
    EXPECT_EQ(spec.GetTextColor(), QSColor::Black());
    EXPECT_EQ(spec.GetBackgroundColor(), QSColor::White());
}

TEST(QSFontSpec, TheDefaultIsArialAtElevenBlackOnWhiteWhateverTheApplication) {
    // The colours are spelled out as numbers, with 65535 as the full value of a channel, so the
    // test does not lean on the named colours.
    const QSFontSpec expected("Arial", 11, 0, QSColor(0, 0, 0), QSColor(65535, 65535, 65535), 0, 0,
                              0, 0, 0, 0, 0);
    EXPECT_EQ(QSFontSpec(), expected);
    ScopedSignatureApp app;
    EXPECT_EQ(QSFontSpec(), expected);
    // A description starts from the application's font, as new text does.
    EXPECT_EQ(QSFontDesc().GetName(), "FreeMono");
    EXPECT_EQ(QSFontDesc().GetSize(), 12);
}

TEST(QSFontSpec, ACopyOwnsItsFields) {
    QSFontSpec original("Courier", 12, 1, QSColor::kRed, QSColor::kBlue, 1, 2, 3, 4, 5, 6, 7);
    const QSFontSpec copy(original);
    QSFontSpec assigned;
    assigned = original;
    // Renaming the original shows that neither copy shares its name. The name is then put back so
    // that one comparison can cover all the other fields.
    original.SetName("Renamed");
    EXPECT_EQ(copy.GetName(), "Courier");
    EXPECT_EQ(assigned.GetName(), "Courier");
    original.SetName("Courier");
    EXPECT_EQ(copy, original);
    EXPECT_EQ(assigned, original);
}

TEST(QSFontSpec, SceneFontsReplaceTheStyleAndSetTheColour) {
    // The base has a style, a colour and a tag of its own, so each row shows which of them a
    // derived font replaces and which it keeps.
    const QSFontSpec base("Courier", 12, QSFontSpec::kUnderline, QSColor(1, 2, 3), QSColor::White(),
                          0, 0, 7, 0, 0, 0, 0);
    const QSColor blue(0, 0, 40000);
    const QSColor red(40000, 0, 0);
    const QSColor grey(49344, 49344, 49344);
    const QSColor own(1, 2, 3);
    struct Case {
        const char* name;
        QSFontSpec font;
        uint64_t style;
        QSColor color;
    };
    // The underline is replaced, not added to: a heading gets 0x8001 and a dimmed one 3. The
    // undimmed summary is the one row that keeps the underline, and it and the undimmed title keep
    // the base's colour.
    const Case cases[] = {
        {"heading", QSFontSpec::MakeSceneHeadingFont(base, false), 0x8001, blue},
        {"dimmed heading", QSFontSpec::MakeSceneHeadingFont(base, true), 3, grey},
        {"title", QSFontSpec::MakeTitleFont(base, false), 1, own},
        {"dimmed title", QSFontSpec::MakeTitleFont(base, true), 3, grey},
        {"summary", QSFontSpec::MakeSummaryFont(base, false), QSFontSpec::kUnderline, own},
        {"dimmed summary", QSFontSpec::MakeSummaryFont(base, true), 2, grey},
        {"scene number", QSFontSpec::MakeSceneNumberFont(base), 1, red},
        {"page number", QSFontSpec::MakePageNumberFont(base), 1, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.font.GetStyle(), c.style);
        EXPECT_EQ(c.font.GetTextColor(), c.color);
        EXPECT_EQ(c.font.GetName(), "Courier");
        EXPECT_EQ(c.font.GetSize(), 12);
        EXPECT_EQ(c.font.GetTagNumber(), 7);
        EXPECT_EQ(c.font.GetBackgroundColor(), QSColor::White());
    }
}

TEST(QSFontSpec, StyleIsWidenedWithItsSign) {
    EXPECT_EQ(Courier(12, -1).GetStyle(), ~uint64_t{0});
    // INT32_MIN has just bit 31 set. Extending the sign to 64 bits also sets bits 32 to 63.
    EXPECT_EQ(Courier(12, INT32_MIN).GetStyle(), 0xFFFFFFFF80000000u);
    const QSFontSpec boldItalic = Courier(12, 0x3);
    EXPECT_TRUE(boldItalic.HasStyle(0x1));
    EXPECT_TRUE(boldItalic.HasStyle(0x3));
    // Every requested bit must be present. 0x5 asks for 0x1 and 0x4, and 0x3 contains only the
    // first.
    EXPECT_FALSE(boldItalic.HasStyle(0x5));
    // Asking for no bits holds for any style.
    EXPECT_TRUE(boldItalic.HasStyle(0));
    // The argument is widened like the constructor's, so -1 asks for all 64 bits.
    EXPECT_FALSE(boldItalic.HasStyle(-1));
    EXPECT_TRUE(Courier(12, -1).HasStyle(-1));
}

TEST(QSFontSpec, EqualityCoversEveryAttribute) {
    const QSFontSpec base("A", 12, 1, QSColor::kRed, QSColor::kBlue, 1, 2, 3, 4, 5, 6, 7);
    struct Case {
        const char* name;
        QSFontSpec other;
    };
    // Each row changes exactly one attribute of the base, so a comparison that leaves one out
    // fails under that attribute's name. A new attribute needs a row here.
    const Case cases[] = {
        {"name", QSFontSpec("a", 12, 1, QSColor::kRed, QSColor::kBlue, 1, 2, 3, 4, 5, 6, 7)},
        {"size", QSFontSpec("A", 13, 1, QSColor::kRed, QSColor::kBlue, 1, 2, 3, 4, 5, 6, 7)},
        {"style", QSFontSpec("A", 12, 3, QSColor::kRed, QSColor::kBlue, 1, 2, 3, 4, 5, 6, 7)},
        {"text colour",
         QSFontSpec("A", 12, 1, QSColor::kPink, QSColor::kBlue, 1, 2, 3, 4, 5, 6, 7)},
        {"background", QSFontSpec("A", 12, 1, QSColor::kRed, QSColor::kRed, 1, 2, 3, 4, 5, 6, 7)},
        {"custom", QSFontSpec("A", 12, 1, QSColor::kRed, QSColor::kBlue, 0, 2, 3, 4, 5, 6, 7)},
        {"adornment", QSFontSpec("A", 12, 1, QSColor::kRed, QSColor::kBlue, 1, 0, 3, 4, 5, 6, 7)},
        {"tag", QSFontSpec("A", 12, 1, QSColor::kRed, QSColor::kBlue, 1, 2, 0, 4, 5, 6, 7)},
        {"addition", QSFontSpec("A", 12, 1, QSColor::kRed, QSColor::kBlue, 1, 2, 3, 0, 5, 6, 7)},
        {"deletion", QSFontSpec("A", 12, 1, QSColor::kRed, QSColor::kBlue, 1, 2, 3, 4, 0, 6, 7)},
        {"addition time",
         QSFontSpec("A", 12, 1, QSColor::kRed, QSColor::kBlue, 1, 2, 3, 4, 5, 0, 7)},
        {"deletion time",
         QSFontSpec("A", 12, 1, QSColor::kRed, QSColor::kBlue, 1, 2, 3, 4, 5, 6, 0)},
    };
    // A separately built equal spec shows that the differences below come from the changed
    // attribute.
    EXPECT_EQ(base, QSFontSpec("A", 12, 1, QSColor::kRed, QSColor::kBlue, 1, 2, 3, 4, 5, 6, 7));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(base, c.other);
    }
}

TEST(QSFontSpec, StreamFormBytes) {
    // Negative numbers and a style above 16 bits show the widths: -1 fills four bytes, the style
    // takes eight, each colour channel four, and -10 ends in F6.
    const QSFontSpec spec("Ab", -1, 0x10003, QSColor(1, 2, 3), QSColor::White(), 4, 5, 6, 7, 8, 9,
                          -10);
    EXPECT_EQ(QSHexOfObject(spec), "00 00 00 02 41 62 "                   // name
                                   "FF FF FF FF "                         // size
                                   "00 00 00 00 00 01 00 03 "             // style
                                   "00 00 00 01 00 00 00 02 00 00 00 03 " // text colour
                                   "00 00 FF FF 00 00 FF FF 00 00 FF FF " // background
                                   "00 00 00 04 00 00 00 05 00 00 00 06 " // custom, adornment, tag
                                   "00 00 00 07 00 00 00 08 00 00 00 09 FF FF FF F6");
    QSFontSpec read;
    QSRoundTrip(spec, read);
    EXPECT_EQ(read, spec);
}

TEST(QSFontSpec, HighStyleBitsSurviveTheRoundTrip) {
    QSFontSpec spec = Courier(10, 0);
    // Set through the setter because the int constructor cannot produce it: extending the sign
    // gives bits 31 to 63 the same value, and here bit 63 is set alone among them.
    spec.SetStyle(0x8000000000000001u);
    QSFontSpec read;
    QSRoundTrip(spec, read);
    EXPECT_EQ(read.GetStyle(), 0x8000000000000001u);
}

TEST(QSFontSpec, ShorterPayloadLeavesTheRestAsItWas) {
    QSFontSpec spec("Old", 14, 2, QSColor::kRed, QSColor::kGreen, 1, 1, 1, 1, 1, 1, 1);
    // The name and the size, then the end of the payload.
    QSReadFramedObjectFromHex(spec, "00 00 00 03 4E 65 77 00 00 00 09");
    EXPECT_EQ(spec.GetName(), "New");
    EXPECT_EQ(spec.GetSize(), 9);
    // Reading stops without an error where the payload ends, so everything from the style onward
    // keeps its old value. Older, shorter records can be read into a spec prepared with defaults.
    EXPECT_EQ(spec.GetStyle(), 2u);
    EXPECT_EQ(spec.GetTextColor(), QSColor::kRed);
    EXPECT_EQ(spec.GetBackgroundColor(), QSColor::kGreen);
    EXPECT_EQ(spec.GetTrackedDeletionTimestamp(), 1);
}

TEST(QSFontSpec, CorruptNameLengthIsAClearError) {
    QSFontSpec spec = Courier(12, 0);
    // The length claims 0x7FFFFFFF bytes but one follows. The read must throw before it touches
    // the name.
    EXPECT_THROW(QSReadObjectFromHex(spec, "7F FF FF FF 41"), QSException);
    EXPECT_EQ(spec.GetName(), "Courier");
}

TEST(QSFontSpec, CommonFontsBecomeTheScriptFont) {
    struct Case {
        const char* name;
        const char* result;
    };
    // Matching depends on letter case, so "arial" stays while "Arial Black" changes. "MyCourier"
    // shows that a name need not begin with the common font's name, and "Times" alone is not
    // enough to match.
    const Case cases[] = {
        {"Courier New", "Courier Quillstone"},
        {"Arial Black", "Courier Quillstone"},
        {"Helvetica", "Courier Quillstone"},
        {"Times New Roman", "Courier Quillstone"},
        {"Times-Roman", "Courier Quillstone"},
        {"Rivuzizu Vuvo", "Courier Quillstone"},
        {"MyCourier", "Courier Quillstone"},
        {"arial", "arial"},
        {"Times", "Times"},
        {"Georgia", "Georgia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSFontSpec spec = Courier(12, 0);
        spec.SetName(c.name);
        spec.ReplaceCommonFontWithScriptFont();
        EXPECT_EQ(spec.GetName(), c.result);
    }
}

TEST(QSFontSpec, DefaultGuiFont) {
    EXPECT_EQ(QSFontSpec::DefaultGuiFont.GetName(), "DefaultGuiFont");
    // The size is -1 here, so code that measures with this font cannot treat the size as a real
    // point size.
    EXPECT_EQ(QSFontSpec::DefaultGuiFont.GetSize(), -1);
    EXPECT_EQ(QSFontSpec::DefaultGuiFont.GetStyle(), 0u);
    EXPECT_EQ(QSFontSpec::DefaultGuiFont.GetBackgroundColor(), QSColor::White());
}
