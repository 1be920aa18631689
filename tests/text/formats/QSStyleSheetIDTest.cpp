/*
 * Checks how QSStyleSheetID pairs a style ID with a paragraph style ID and a consistent flag, how
 * it compares paragraph styles by magnitude, and how it streams as two four-byte numbers and a
 * two-byte flag.
 */
#include "text/formats/QSStyleSheetID.h"

#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

#include <climits>

TEST(QSStyleSheetID, Constructors) {
    const QSStyleSheetID empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.IsConsistent());
    const QSStyleSheetID five(5);
    EXPECT_EQ(five.GetStyleID(), 5);
    EXPECT_EQ(five.GetParagraphStyleID(), 5);
    EXPECT_FALSE(five.IsEmpty());
    // Being empty takes more than a style ID of zero: a paragraph style of 3 already ends it.
    EXPECT_FALSE(QSStyleSheetID(0, 3, true).IsEmpty());
}

TEST(QSStyleSheetID, ParagraphStylesCompareWithoutSign) {
    struct Case {
        QSStyleSheetID a;
        QSStyleSheetID b;
        bool same;
    };
    // INT_MIN has no positive counterpart in int, so plain negation would overflow. Its magnitude,
    // 2147483648, must match itself and still differ from that of INT_MAX, 2147483647.
    const Case cases[] = {
        {QSStyleSheetID(1, -7, true), QSStyleSheetID(2, 7, false), true},
        {QSStyleSheetID(1, 7, true), QSStyleSheetID(1, 8, true), false},
        {QSStyleSheetID(0), QSStyleSheetID(9, 0, false), true},
        {QSStyleSheetID(0, INT_MIN, true), QSStyleSheetID(0, INT_MIN, true), true},
        {QSStyleSheetID(0, INT_MIN, true), QSStyleSheetID(0, INT_MAX, true), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b.GetParagraphStyleID());
        EXPECT_EQ(c.a.HasSameParagraphStyle(c.b), c.same);
        EXPECT_EQ(c.a.HasDifferentParagraphStyle(c.b), !c.same);
    }
}

TEST(QSStyleSheetID, StreamForm) {
    const QSStyleSheetID id(3, 12, false);
    EXPECT_EQ(QSHexOfObject(id), "00 00 00 03 00 00 00 0C 00 00");
    QSStyleSheetID read;
    QSRoundTrip(id, read);
    EXPECT_EQ(read.GetStyleID(), 3);
    EXPECT_EQ(read.GetParagraphStyleID(), 12);
    EXPECT_FALSE(read.IsConsistent());
}

TEST(QSStyleSheetID, ValuesMissingFromThePayloadStayAsTheyWere) {
    QSStyleSheetID id(4, 4, false);
    // Four bytes reach just the style ID, which goes from 4 to 9; the paragraph style and the
    // false flag keep their values.
    QSReadFramedObjectFromHex(id, "00 00 00 09");
    EXPECT_EQ(id.GetStyleID(), 9);
    EXPECT_EQ(id.GetParagraphStyleID(), 4);
    EXPECT_FALSE(id.IsConsistent());
}
