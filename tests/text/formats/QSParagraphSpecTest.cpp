/*
 * Checks how QSParagraphSpec starts out, compares and travels through a stream. The byte strings
 * are the expected big-endian payloads, in which the style sheet ID comes first as a nested object
 * behind its own length, 00 00 00 0A for ten bytes. Equality looks at less than the object holds,
 * so the tests also read single values back.
 */
#include "text/formats/QSParagraphSpec.h"

#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

namespace {

// The right indent 00 00 02 64 is 612. The sheet's last two bytes, 00 01, are its consistent flag,
// which is set in an empty ID.
const char* const kDefaultSpecBytes = "00 00 00 0A 00 00 00 00 00 00 00 00 00 01 " // style sheet
                                      "00 00 00 00 00 00 00 00 "                   // indents
                                      "00 00 02 64 "             // right indent, as "SpaceAfter"
                                      "00 00 00 00 00 00 00 00 " // space before, spacing
                                      "00 00 "                   // new page
                                      "00 00 00 00 00 00 00 00"; // alignment, leading

} // namespace

TEST(QSParagraphSpec, Defaults) {
    const QSParagraphSpec spec;
    EXPECT_EQ(spec.GetRightIndent(), 612);
    EXPECT_EQ(spec.GetOutlineLevel(), 1);
    EXPECT_FALSE(spec.GetCanHide());
    EXPECT_TRUE(spec.GetStyleSheetID().IsEmpty());
    EXPECT_EQ(QSHexOfObject(spec), kDefaultSpecBytes);
}

TEST(QSParagraphSpec, StreamFormInItsOwnOrder) {
    QSParagraphSpec spec(QSStyleSheetID(2, 3, false), 10, 20, 30, 40,
                         QSParagraphSpec::kDoubleSpacing, -1, true, QSParagraphSpec::kAlignFull);
    spec.SetOutlineLevel(4);
    spec.SetCanHide(true);
    // Stream order differs from constructor order: after the spacing, 00 02 00 00, come new page
    // (00 01), alignment (3) and last the leading, where -1 is FF FF FF FF.
    EXPECT_EQ(QSHexOfObject(spec), "00 00 00 0A 00 00 00 02 00 00 00 03 00 00 "
                                   "00 00 00 0A 00 00 00 14 00 00 00 1E 00 00 00 28 "
                                   "00 02 00 00 00 01 00 00 00 03 FF FF FF FF");
    QSParagraphSpec read;
    QSRoundTrip(spec, read);
    EXPECT_EQ(read, spec);
    // Checked singly because equality does not see the style ID or the consistent flag.
    EXPECT_EQ(read.GetStyleSheetID().GetStyleID(), 2);
    EXPECT_FALSE(read.GetStyleSheetID().IsConsistent());
    EXPECT_EQ(read.GetLeading(), -1);
    // Not stored: a QSParagraphSpec read from a stream keeps its own.
    EXPECT_EQ(read.GetOutlineLevel(), 1);
    EXPECT_FALSE(read.GetCanHide());
}

TEST(QSParagraphSpec, EqualityIgnoresOutlineAndSignOfTheParagraphStyle) {
    QSParagraphSpec a(QSStyleSheetID(1, 5, true), 0, 36, 540, 12, 0, 0, false, 0);
    QSParagraphSpec b(QSStyleSheetID(9, -5, false), 0, 36, 540, 12, 0, 0, false, 0);
    b.SetOutlineLevel(3);
    b.SetCanHide(true);
    EXPECT_EQ(a, b);
    b.SetNewPage(true);
    EXPECT_NE(a, b);
    b.SetNewPage(false);
    // New page is false again, so the sheet alone differs: paragraph style 6 against 5.
    b.SetStyleSheetID(QSStyleSheetID(6));
    EXPECT_NE(a, b);
}

TEST(QSParagraphSpec, ReaderOfAShorterPayloadKeepsTheRest) {
    QSParagraphSpec spec;
    spec.SetAlignment(QSParagraphSpec::kAlignRight);
    // The style sheet and the first indent only.
    QSReadFramedObjectFromHex(spec, "00 00 00 0A 00 00 00 07 00 00 00 07 00 01 00 00 00 2A");
    // The payload ends after 2A, which is 42, so 612 remains from the constructor and the right
    // alignment from the call above.
    EXPECT_EQ(spec.GetStyleSheetID().GetParagraphStyleID(), 7);
    EXPECT_EQ(spec.GetFirstIndent(), 42);
    EXPECT_EQ(spec.GetRightIndent(), 612);
    EXPECT_EQ(spec.GetAlignment(), QSParagraphSpec::kAlignRight);
}
