/*
 * Checks the colour type, whose components run from 0 to 65535 and which also carries an opacity
 * and a second set of components shown by the night theme. Conversions to and from hex text,
 * names, documents and streams are compared with tables of expected results. Since equality
 * ignores the night components, tests that care about them switch to the night theme and look at
 * GetThemedColor. Some behaviour depends on shared state, namely the current theme, the legacy
 * conversion and the last selection colour read, and scoped objects set the first two.
 */
#include "core/prefs/QSColor.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/prefs/QSPlatformColors.h"
#include "core/prefs/QSThemes.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include "support/core/QSStreamBytes.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

namespace {

// Sees the day components only. To check the night ones, pass the result of GetThemedColor while
// the night theme is current. The parameters are signed and wide enough for values off the scale.
void ExpectComponents(const QSColor& color, int32_t red, int32_t green, int32_t blue) {
    EXPECT_EQ(color.GetRed(), red);
    EXPECT_EQ(color.GetGreen(), green);
    EXPECT_EQ(color.GetBlue(), blue);
}

// A registry of its own for the length of a test, with "Night-Mode" current, so the night
// components show.
class NightModeScope {
public:
    // mThemes is constructed before this body runs, so the theme is set on the scope's own
    // registry.
    NightModeScope() { mThemes->SetCurrentTheme(QSThemes::kNightMode); }

private:
    ScopedFake<QSThemes, QSThemes> mThemes;
};

class FakePlatformColors : public QSPlatformColors {
public:
    QSColor GetSelectedTextBackgroundColor() const override { return mSelection; }
    // Left open so that a test can change the answer while the fake is installed.
    QSColor mSelection;
};

} // namespace

// In the last check 0.5 * 65535 = 32767.5 gives 32767 and 0.99999 * 65535, about 65534.3, gives
// 65534; rounding would give 32768 for the first.
TEST(QSColor, ConstructorsSetComponentsAndFullOpacity) {
    ExpectComponents(QSColor(), 0, 0, 0);
    ExpectComponents(QSColor(1, 2, 3), 1, 2, 3);
    // Four hexadecimal digits per component; the top 16 bits of the value are ignored.
    ExpectComponents(QSColor(0xABCD'EBEB'6262'7B7BULL), 0xEBEB, 0x6262, 0x7B7B);
    EXPECT_EQ(QSColor(0xEBEB62627B7BULL), QSColor::kRed);
    EXPECT_EQ(QSColor(1, 2, 3).GetAlpha(), 1.0);
    // Unit components are truncated toward zero.
    ExpectComponents(QSColor::FromUnitComponents(1.0, 0.5, 0.99999), 65535, 32767, 65534);
}

TEST(QSColor, EqualityIgnoresNightComponentsButNotOpacity) {
    // kBlack has white night components and the other black ones, yet the two are equal.
    EXPECT_EQ(QSColor(0, 0, 0), QSColor::kBlack);
    QSColor halfRed = QSColor::kRed;
    halfRed.SetAlpha(0.5);
    EXPECT_NE(halfRed, QSColor::kRed);
    // At half opacity the colour no longer equals kRed, so it gets no name and falls back to its
    // hex text, which does not show the opacity.
    EXPECT_EQ(halfRed.GetName(), "#EBEB62627B7B");
}

TEST(QSColor, SettersChangeOnlyTheDayComponents) {
    NightModeScope night;
    // kBlack is used because its day and night components differ, so a setter that touched both
    // would show.
    QSColor black = QSColor::kBlack;
    black.SetRGB(10, 20, 30);
    ExpectComponents(black, 10, 20, 30);
    // kBlack's white night components stay.
    ExpectComponents(black.GetThemedColor(), 65535, 65535, 65535);
}

TEST(QSColor, ValidityCoversTheScaleAndNone) {
    // kNone counts as valid although its hex text is not made of digits. 65536 is the first value
    // above the scale.
    EXPECT_TRUE(QSColor::kNone.IsValid());
    EXPECT_TRUE(QSColor(0, 65535, 12).IsValid());
    EXPECT_FALSE(QSColor::kInvalid.IsValid());
    EXPECT_FALSE(QSColor(65536, 0, 0).IsValid());
    EXPECT_FALSE(QSColor(0, -1, 0).IsValid());
}

TEST(QSColor, HexTexts) {
    struct Case {
        const char* name;
        QSColor color;
        const char* text;
    };
    // Each component is printed with at least four digits and the whole is cut at 13 characters.
    // 0x10000 takes five digits, making 14 characters, so the last zero is lost. -2 prints as
    // FFFFFFFE, which after "#0005" fills all 13 and leaves no room for blue.
    const Case cases[] = {
        {"red", QSColor::kRed, "#EBEB62627B7B"},
        {"none", QSColor::kNone, "#RRRRGGGGBBBB"},
        {"invalid", QSColor::kInvalid, ""},
        {"black", QSColor(), "#000000000000"},
        {"component above the scale is cut at 13 characters", QSColor(0x10000, 0, 0),
         "#100000000000"},
        {"negative component", QSColor(5, -2, 0), "#0005FFFFFFFE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.color.ToHexString(), c.text);
    }
}

TEST(QSColor, FromHexString) {
    struct Case {
        const char* text;
        QSColor expected;
    };
    // Apart from the reserved text for none, the form is exactly "#" and twelve hex digits in
    // either case. Anything shorter, without the "#", with a space at either end or with another
    // character gives kInvalid.
    const Case cases[] = {
        {"#RRRRGGGGBBBB", QSColor::kNone},
        {"#ffff00000000", QSColor(65535, 0, 0)},
        {"#FFFF00000000", QSColor(65535, 0, 0)},
        {"#EBEB62627B7B", QSColor::kRed},
        {"", QSColor::kInvalid},
        {"#12345", QSColor::kInvalid},
        {"#FFFF0000000", QSColor::kInvalid},
        {"FFFF00000000", QSColor::kInvalid},
        {" #FFFF00000000", QSColor::kInvalid},
        {"#FFFF00000000 ", QSColor::kInvalid},
        {"#FFFF0000000G", QSColor::kInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QSColor::FromHexString(c.text), c.expected);
    }
}

TEST(QSColor, BlackFromTextTurnsWhiteAtNight) {
    NightModeScope night;
    // Parsing gives back the named black, night components included, so it differs from QSColor(0,
    // 0, 0) in a way that only the themed colour reveals.
    const QSColor parsed = QSColor::FromHexString("#000000000000");
    EXPECT_EQ(parsed, QSColor::kBlack);
    ExpectComponents(parsed.GetThemedColor(), 65535, 65535, 65535);
    // A colour made from the components has black night components, and is still "Black".
    EXPECT_EQ(QSColor(0, 0, 0).GetName(), "Black");
    ExpectComponents(QSColor(0, 0, 0).GetThemedColor(), 0, 0, 0);
    // The predefined black is not the named one.
    ExpectComponents(QSColor::Black().GetThemedColor(), 0, 0, 0);
}

TEST(QSColor, ThemedColorIsAnExactCopyByDay) {
    QSColor color(1, 2, 3);
    // Equality takes opacity into account, so the check below also proves that the copy keeps
    // 0.25.
    color.SetAlpha(0.25);
    EXPECT_EQ(color.GetThemedColor(), color);
}

TEST(QSColor, NamesAndFromName) {
    EXPECT_EQ(QSColor::kNone.GetName(), "None");
    EXPECT_EQ(QSColor::kPurple.GetName(), "Purple");
    EXPECT_EQ(QSColor(1, 2, 3).GetName(), "#000100020003");
    struct Case {
        const char* text;
        QSColor expected;
    };
    // Both names and hex digits are matched without regard to case, and text that is neither gives
    // kInvalid.
    const Case cases[] = {
        {"red", QSColor::kRed},
        {"Red", QSColor::kRed},
        {"RED", QSColor::kRed},
        {"#EBEB62627B7B", QSColor::kRed},
        {"mInT", QSColor::kMint},
        {"none", QSColor::kNone},
        {"teal", QSColor::kInvalid},
        {"#ebeb62627b7b", QSColor::kRed},
        // The reserved text of "None" is exact, and not a name.
        {"#rrrrggggbbbb", QSColor::kInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QSColor::FromName(c.text), c.expected);
    }
}

TEST(QSColor, ContrastingTextColor) {
    struct Case {
        const char* name;
        QSColor background;
        QSColor expected;
    };
    // The L figures agree with 0.299 red + 0.587 green + 0.114 blue on a scale of 0 to 1. For red
    // that is 0.299 * 0.922 + 0.587 * 0.384 + 0.114 * 0.482 = 0.556. The change from white to
    // black text lies between red at 0.556 and blue at 0.607. None has no lightness of its own and
    // takes white.
    const Case cases[] = {
        {"red, L 0.556", QSColor::kRed, QSColor::kWhite},
        {"olive, L 0.503", QSColor::kOlive, QSColor::kWhite},
        {"blue, L 0.607", QSColor::kBlue, QSColor::kBlack},
        {"yellow, L 0.784", QSColor::kYellow, QSColor::kBlack},
        {"none", QSColor::kNone, QSColor::kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.background.ContrastingTextColor(), c.expected);
    }
}

TEST(QSColor, ArithmeticAndEightBitComponents) {
    // Each pair is multiplied and divided by 65535, so full scale leaves the other value as it is:
    // 65535 * 32768 / 65535 = 32768. A zero gives 0.
    ExpectComponents(QSColor(65535, 32768, 1000).Modulate(QSColor(32768, 65535, 0)), 32768, 32768,
                     0);
    ExpectComponents(QSColor(100, 200, 300).Scale(1.5), 150, 300, 450);
    // No clamping: scaling may leave the scale.
    ExpectComponents(QSColor::kWhite.Scale(2), 131070, 131070, 131070);
    // Components are first held to 0 to 255 and then multiplied by 257, which maps 255 to 65535.
    // So 300 becomes 65535, 128 becomes 32896, 1 becomes 257 and -4 becomes 0.
    ExpectComponents(QSColor::FromRGB8(300, 128, 0), 65535, 32896, 0);
    ExpectComponents(QSColor::FromRGB8(255, -4, 1), 65535, 0, 257);
}

TEST(QSColor, DocumentColorsConvertOnlyWhileReadingOldDocuments) {
    struct Case {
        const char* name;
        QSColor old;
        QSColor converted;
    };
    const Case cases[] = {
        {"pure red", QSColor(65535, 0, 0), QSColor::kRed},
        {"pure yellow takes its first entry", QSColor(65535, 65535, 0), QSColor::kYellow},
        {"light grey", QSColor(54227, 54227, 54227), QSColor::kGray},
        {"last entry", QSColor(65535, 39321, 0), QSColor(65535, 54484, 31097)},
        {"not in the table", QSColor(1, 2, 3), QSColor(1, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSColor::FromDocumentColor(c.old), c.old);
        // Conversion is on from here to the end of this pass. The check above it therefore runs
        // without conversion in every pass, and depends on the previous pass having switched it
        // off again.
        const StLegacyColorConversion legacy;
        EXPECT_EQ(QSColor::FromDocumentColor(c.old), c.converted);
    }
}

TEST(QSColor, TheEndOfALegacyScopePutsBackTheConversionItFound) {
    const QSColor old(65535, 0, 0);
    {
        const StLegacyColorConversion outer;
        {
            // Turns the conversion off inside a scope that has it on. Its end must bring back the
            // outer scope's setting; simply switching the conversion off would break the check
            // that follows.
            const StLegacyColorConversion current(false);
            EXPECT_EQ(QSColor::FromDocumentColor(old), old);
        }
        EXPECT_EQ(QSColor::FromDocumentColor(old), QSColor::kRed);
    }
    EXPECT_EQ(QSColor::FromDocumentColor(old), old);

    // A read that fails ends its scope all the same.
    try {
        // The exception leaves the block before its normal end, so only the destructor, run while
        // the stack unwinds, can restore the setting.
        const StLegacyColorConversion legacy;
        throw std::runtime_error("damaged document");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QSColor::FromDocumentColor(old), old);
}

TEST(QSColor, DocumentColorsDropOpacityAndNightComponents) {
    NightModeScope night;
    QSColor faded(1, 2, 3);
    faded.SetAlpha(0.5);
    // The right-hand colour is fully opaque, so equality shows that the 0.5 was dropped.
    EXPECT_EQ(QSColor::FromDocumentColor(faded), QSColor(1, 2, 3));
    // kBlack would show white at night. Passing through the document form leaves black night
    // components instead.
    ExpectComponents(QSColor::FromDocumentColor(QSColor::kBlack).GetThemedColor(), 0, 0, 0);
}

TEST(QSColor, HashFollowsTheHexText) {
    // The second colour is kRed in decimal (0xEBEB = 60395, 0x6262 = 25186, 0x7B7B = 31611), so
    // the set keeps one of them. Equal colours must hash alike, and the hex text allows this
    // because it leaves out the night components that equality ignores. It leaves out opacity too,
    // so colours differing only in that share a hash but remain separate elements.
    std::unordered_set<QSColor> colors = {QSColor::kRed, QSColor(60395, 25186, 31611),
                                          QSColor::kNone};
    EXPECT_EQ(colors.size(), 2u);
    EXPECT_EQ(QSColor::Hash()(QSColor::kBlue), std::hash<std::string>()("#6363A7A7EFEF"));
}

TEST(QSColor, PredefinedColors) {
    // The two hex digits in a name are repeated to fill a component: CC becomes 0xCCCC, which is
    // 52428.
    ExpectComponents(QSColor::GrayCC(), 52428, 52428, 52428);
    ExpectComponents(QSColor::GrayC6(), 50886, 50886, 50886);
    ExpectComponents(QSColor::White(), 65535, 65535, 65535);
    QSColor::ResetPredefinedColors();
    ExpectComponents(QSColor::Gray66(), 26214, 26214, 26214);
    // Only validity is checked, as the value can depend on the platform colour last read, even by
    // another test.
    EXPECT_TRUE(QSColor::SelectionColor().IsValid());
}

TEST(QSColor, SelectionColorIsReadFromThePlatformOnEveryCall) {
    {
        const ScopedFake<QSPlatformColors, FakePlatformColors> platform;
        platform->mSelection = QSColor(1, 2, 3);
        EXPECT_EQ(QSColor::SelectionColor(), QSColor(1, 2, 3));
        // Changes the platform's answer without any reset in between, so a cached first value
        // would fail the next check.
        platform->mSelection = QSColor(4, 5, 6);
        EXPECT_EQ(QSColor::SelectionColor(), QSColor(4, 5, 6));
    }
    // Without a platform the last value read stays.
    EXPECT_EQ(QSColor::SelectionColor(), QSColor(4, 5, 6));
    // The reset does not clear the selection colour either.
    QSColor::ResetPredefinedColors();
    EXPECT_EQ(QSColor::SelectionColor(), QSColor(4, 5, 6));
}

TEST(QSColor, StreamFormHoldsTheDayComponentsOnly) {
    QSMemObject memory(0, 256);
    {
        NightModeScope night;
        QSColor faded = QSColor::kBlack;
        // 0x10203 is above the scale on purpose. Each component is written as four bytes, high
        // byte first, so this one appears whole as 00 01 02 03.
        faded.SetRGB(1, 0x10203, 65535);
        faded.SetAlpha(0.5);
        QSOStream output(&memory);
        // The inner call runs first and returns the stream for the outer one, giving two copies of
        // twelve bytes each.
        faded.WriteToStream(faded.WriteToStream(output));
        EXPECT_EQ(QSHex(memory), "00 00 00 01 00 01 02 03 00 00 FF FF "
                                 "00 00 00 01 00 01 02 03 00 00 FF FF");

        QSIStream input(&memory);
        // Starts from kBlack so that its white night components can be recognised after the read.
        QSColor target = QSColor::kBlack;
        target.ReadFromStream(input);
        ExpectComponents(target, 1, 0x10203, 65535);
        EXPECT_EQ(target.GetAlpha(), 1.0);
        // The night components are those the target had.
        ExpectComponents(target.GetThemedColor(), 65535, 65535, 65535);
    }
    // A stream that ends gives 0 for what it cannot read.
    QSFillMemory(memory, QSBytesFromHex("00 00 00 07 00 00 00 08"));
    QSIStream input(&memory);
    // Starts at 100 throughout, so the expected blue of 0 shows that the missing component is
    // overwritten, not left alone. The eight bytes hold only red, 7, and green, 8.
    QSColor target(100, 100, 100);
    target.ReadFromStream(input);
    EXPECT_EQ(target, QSColor(7, 8, 0));
}
