/*
 * Tests a font description, which is a QSFontSpec plus flags saying which attributes count, with a
 * bit mask instead of a single flag for the styles. Setters and factories write a value and mark
 * it valid, while calls made explicitly on the QSFontSpec base write the value alone; several
 * tests use that to separate the two. Equality, the Has checks and the stream form are then
 * checked against both value and flag. In the stream the flags follow the plain spec, so payloads
 * that end early or run long are covered too.
 */
#include "text/formats/QSFontDesc.h"

#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

namespace {

constexpr uint64_t kBold = QSFontSpec::kBold;
constexpr uint64_t kItalic = QSFontSpec::kItalic;

// How a text object applies a description's style to a range.
uint64_t ApplyStyle(uint64_t old, const QSFontDesc& desc) {
    // Bits outside the mask keep their old value and bits inside it take the description's.
    // Removing bold from bold plus italic has bold in the mask but not in the style, so italic is
    // left.
    const uint64_t mask = desc.GetValidStyleMask();
    return (old & ~mask) | (desc.GetStyle() & mask);
}

// The numbers 1 to 7 are all different and none is zero, so a mixed-up field shows and the Has
// checks, which need a non-zero value, can succeed.
QSFontSpec Spec() {
    return QSFontSpec("Courier", 12, 0x3, QSColor::kRed, QSColor::kWhite, 1, 2, 3, 4, 5, 6, 7);
}

} // namespace

TEST(QSFontDesc, StyleFactoriesAddRemoveOrReplaceBits) {
    struct Case {
        const char* name;
        QSFontDesc desc;
        uint64_t result;
    };
    const Case cases[] = {
        {"add bold", QSFontDesc::MakeAddStyle(0x1), kBold | kItalic},
        {"exactly bold", QSFontDesc::MakeExactStyle(0x1), kBold},
        {"remove bold", QSFontDesc::MakeRemoveStyle(0x1), kItalic},
        {"set style 0 makes nothing valid",
         [] {
             QSFontDesc desc;
             // A style of 0 leaves the mask at 0 as well, so applying this description changes
             // nothing. Clearing every style takes MakeExactStyle(0), whose mask does not depend
             // on the bits given.
             desc.SetStyle(0);
             return desc;
         }(),
         kBold | kItalic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApplyStyle(kBold | kItalic, c.desc), c.result);
    }
    // The argument -1 is widened to 64 set bits. An exact style has the fixed mask kAllStyles,
    // while an added style uses the widened bits themselves as its mask.
    EXPECT_EQ(QSFontDesc::MakeExactStyle(-1).GetValidStyleMask(), QSFontSpec::kAllStyles);
    EXPECT_EQ(QSFontDesc::MakeAddStyle(-1).GetValidStyleMask(), ~uint64_t{0});
}

TEST(QSFontDesc, SettersMarkValidAndFactoriesSetOneThing) {
    struct Case {
        const char* name;
        QSFontDesc desc;
        // A pointer to the flag getter that belongs to the factory in the same row. It also serves
        // as the row's identity in the inner loop below.
        bool (QSFontDesc::*flag)() const;
    };
    const Case cases[] = {
        {"name", QSFontDesc::MakeFontName("Arial"), &QSFontDesc::IsFontValid},
        {"size", QSFontDesc::MakeSize(14), &QSFontDesc::IsSizeValid},
        {"text colour", QSFontDesc::MakeTextColor(QSColor::kRed), &QSFontDesc::IsTextColorValid},
        {"background", QSFontDesc::MakeBackgroundColor(QSColor::kRed),
         &QSFontDesc::IsBackgroundColorValid},
        {"custom", QSFontDesc::MakeCustomStyle(3), &QSFontDesc::IsCustomStyleValid},
        {"adornment", QSFontDesc::MakeAdornmentStyle(3), &QSFontDesc::IsAdornmentStyleValid},
        {"tag", QSFontDesc::MakeTagNumber(3), &QSFontDesc::IsTagNumberValid},
        {"addition", QSFontDesc::MakeTrackedAdditionNumber(3),
         &QSFontDesc::IsTrackedAdditionNumberValid},
        {"deletion", QSFontDesc::MakeTrackedDeletionNumber(3),
         &QSFontDesc::IsTrackedDeletionNumberValid},
        {"addition time", QSFontDesc::MakeTrackedAdditionTimestamp(3),
         &QSFontDesc::IsTrackedAdditionTimestampValid},
        {"deletion time", QSFontDesc::MakeTrackedDeletionTimestamp(3),
         &QSFontDesc::IsTrackedDeletionTimestampValid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE((c.desc.*c.flag)());
        // Every other row's getter must answer false, which catches a factory that marks a second
        // attribute as valid.
        for (const Case& other : cases) {
            if (other.flag == c.flag)
                continue;
            EXPECT_FALSE((c.desc.*other.flag)()) << other.name;
        }
        EXPECT_EQ(c.desc.GetValidStyleMask(), 0u);
        EXPECT_TRUE(c.desc.IsAnyValid());
    }
    EXPECT_FALSE(QSFontDesc().IsAnyValid());
    // Removing a style leaves no style bit set, but the mask is not 0, and that is enough to count
    // as valid.
    EXPECT_TRUE(QSFontDesc::MakeRemoveStyle(0x4).IsAnyValid());

    QSFontDesc viaBase;
    // The setter is called through a base reference and must still mark the name as valid, so it
    // has to stay virtual.
    QSFontSpec& spec = viaBase;
    spec.SetName("Arial");
    EXPECT_TRUE(viaBase.IsFontValid());
}

TEST(QSFontDesc, FromASpecEverythingIsValid) {
    const QSFontDesc desc(Spec());
    EXPECT_TRUE(desc.IsFontValid());
    EXPECT_TRUE(desc.IsAdornmentStyleValid());
    EXPECT_EQ(desc.GetValidStyleMask(), QSFontSpec::kAllStyles);
    EXPECT_EQ(desc.GetTagNumber(), 3);
    QSFontDesc cleared = desc;
    // Dropping the flags leaves the values in place: the name is still there afterwards, it just
    // no longer counts.
    cleared.SetAllValid(false);
    EXPECT_FALSE(cleared.IsAnyValid());
    EXPECT_EQ(cleared.GetName(), "Courier");
}

TEST(QSFontDesc, HasChecksFlagAndValue) {
    // A valid tag number of 0 still means that there is no tag.
    EXPECT_FALSE(QSFontDesc::MakeTagNumber(0).HasTagNumber());
    EXPECT_TRUE(QSFontDesc::MakeTagNumber(2).HasTagNumber());
    QSFontDesc desc(Spec());
    EXPECT_TRUE(desc.HasTrackedAdditionNumber());
    EXPECT_TRUE(desc.HasTrackedDeletionTimestamp());
    // Clears the four tracked-change flags alone. The addition number stays 4 and the tag keeps
    // its flag.
    desc.ClearTrackedChangeValidity();
    EXPECT_FALSE(desc.HasTrackedAdditionNumber());
    EXPECT_FALSE(desc.HasTrackedDeletionNumber());
    EXPECT_FALSE(desc.HasTrackedAdditionTimestamp());
    EXPECT_FALSE(desc.HasTrackedDeletionTimestamp());
    EXPECT_EQ(desc.GetTrackedAdditionNumber(), 4);
    EXPECT_TRUE(desc.HasTagNumber());
}

TEST(QSFontDesc, EqualityComparesOnlyWhatIsValid) {
    QSFontDesc a = QSFontDesc::MakeSize(12);
    QSFontDesc b = QSFontDesc::MakeSize(12);
    // The qualified call bypasses the description's own setter, so the name changes without
    // becoming valid and equality ignores it until the flag is set.
    b.QSFontSpec::SetName("Other");
    EXPECT_EQ(a, b);
    b.SetFontValid(true);
    EXPECT_NE(a, b);

    // Masks of 0: the styles do not count.
    QSFontDesc plain;
    QSFontDesc styled;
    styled.QSFontSpec::SetStyle(0x5);
    EXPECT_EQ(plain, styled);
    // Equal masks that are not 0: the whole styles count, even outside the mask.
    QSFontDesc addBold = QSFontDesc::MakeAddStyle(0x1);
    QSFontDesc addBoldAndMore = QSFontDesc::MakeAddStyle(0x1);
    addBoldAndMore.QSFontSpec::SetStyle(0x3);
    EXPECT_NE(addBold, addBoldAndMore);
    // Both hold style 0x1, but the masks differ (0x1 against kAllStyles), and that alone makes
    // them unequal.
    EXPECT_NE(QSFontDesc::MakeAddStyle(0x1), QSFontDesc::MakeExactStyle(0x1));
}

TEST(QSFontDesc, StreamFormAppendsTheFlags) {
    QSFontDesc desc = QSFontDesc::MakeAdornmentStyle(9);
    desc.SetStyle(0x2);
    const std::string hex = QSHexOfObject(desc);
    // Copying into a plain QSFontSpec drops the flags, which gives the exact bytes expected at the
    // front of the description's form.
    const std::string specHex = QSHexOfObject(QSFontSpec(desc));
    ASSERT_EQ(hex.substr(0, specHex.size()), specHex);
    // Font, size, mask, text colour, background, custom, adornment, tag, the tracked four.
    EXPECT_EQ(hex.substr(specHex.size()), " 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 "
                                          "00 01 00 00 00 00 00 00 00 00 00 00");

    // Starts with a valid size so that the read has to clear a flag as well as set others.
    QSFontDesc read = QSFontDesc::MakeSize(40);
    QSRoundTrip(desc, read);
    EXPECT_EQ(read, desc);
    EXPECT_FALSE(read.IsSizeValid());
    EXPECT_TRUE(read.IsAdornmentStyleValid());
    EXPECT_EQ(read.GetValidStyleMask(), 0x2u);
}

TEST(QSFontDesc, PayloadEndingAfterTheSpecKeepsTheFlags) {
    QSFontDesc read = QSFontDesc::MakeTagNumber(5);
    // The spec's values replace the old ones, so tag 5 becomes 3, but no flags follow in the
    // payload. The tag therefore stays valid and the newly read name stays not valid.
    QSReadFramedObjectFromHex(read, QSHexOfObject(Spec()));
    EXPECT_EQ(read.GetName(), "Courier");
    EXPECT_EQ(read.GetTagNumber(), 3);
    EXPECT_TRUE(read.IsTagNumberValid());
    EXPECT_FALSE(read.IsFontValid());
}

TEST(QSFontDesc, ReaderSkipsMembersItDoesNotKnow) {
    // A newer writer's description with two more bytes after its flags.
    const QSFontDesc desc = QSFontDesc::MakeSize(20);
    QSFontDesc read;
    QSReadFramedObjectFromHex(read, QSHexOfObject(desc) + " 00 01");
    EXPECT_EQ(read, desc);
}
