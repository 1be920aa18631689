/*
 * Checks the text form of identifiers, the answer to malformed text, and the ordering and hashing
 * of values.
 */
#include "core/base/QSUUID.h"

#include <gtest/gtest.h>

TEST(QSUUID, TextFormRoundTripsAndBadTextGivesAFreshIdentifier) {
    const QSUUID id = QSUUIDTools::Generate();
    EXPECT_EQ(id.version(), QSUUID::version_random_number_based);
    const std::string text = QSUUIDTools::ToString(id);
    // 32 hexadecimal digits and 4 hyphens make 36 characters.
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(QSUUIDTools::FromString(text), id);

    QSUUID parsed;
    EXPECT_TRUE(QSUUIDTools::FromString("0123ABCD-4567-89ab-cdef-0123456789AB", parsed));
    EXPECT_EQ(QSUUIDTools::ToString(parsed), "0123abcd-4567-89ab-cdef-0123456789ab");

    const char* bad[] = {"", "not an identifier", "{0123abcd-4567-89ab-cdef-0123456789ab}",
                         "0123abcd+4567-89ab-cdef-0123456789ab",
                         "0123abcg-4567-89ab-cdef-0123456789ab"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Starting from nil shows that a failed parse still overwrites the output with a new
        // identifier.
        QSUUID out = QSUUIDTools::Nil();
        EXPECT_FALSE(QSUUIDTools::FromString(text, out));
        EXPECT_FALSE(out.is_nil());
        // Two parses of the same bad text differ, so the result must not be used as a key for that
        // text.
        EXPECT_NE(QSUUIDTools::FromString(text), QSUUIDTools::FromString(text));
    }
}

TEST(QSUUID, NilAndOrderByUnsignedBytes) {
    EXPECT_TRUE(QSUUIDTools::Nil().is_nil());
    // The first bytes are 0x7f and 0x80. Compared as signed values, 0x80 would be -128 and the
    // order would turn round.
    const QSUUID low = QSUUIDTools::FromString("7f000000-0000-0000-0000-000000000000");
    const QSUUID high = QSUUIDTools::FromString("80000000-0000-0000-0000-000000000000");
    EXPECT_LT(low, high);
    EXPECT_NE(QSUUIDHash()(low), QSUUIDHash()(high));
}
