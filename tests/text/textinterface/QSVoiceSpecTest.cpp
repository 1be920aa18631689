/*
 * Checks voice settings in their two outside forms, display names and streamed bytes. Name lookups
 * fall back to a default when nothing matches, while lookups from a number outside the scale give
 * an empty name. Reading tolerates missing trailing numbers but not a cut string.
 */
#include "text/textinterface/QSVoiceSpec.h"

#include "core/base/QSException.h"

#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

TEST(QSVoiceSpecTest, NamesAreExactAndUnknownOnesGiveTheDefaults) {
    // Each name goes through all four lookups, so "Very Slow" sets the rate to 0 while pitch,
    // gender and age give their defaults 2, 0 and 2. "very low" shows that case matters: its pitch
    // is 2, not 0.
    struct Case {
        const char* name;
        int32_t rate;
        int32_t pitch;
        int32_t gender;
        int32_t age;
    } cases[] = {
        {"Very Slow", 0, 2, 0, 2},  {"Very Fast", 4, 2, 0, 2},   {"medium", 2, 2, 0, 2},
        {"Very Low", 2, 0, 0, 2},   {"Very High", 2, 4, 0, 2},   {"very low", 2, 2, 0, 2},
        {"All Genders", 2, 2, 3, 2}, {"Female", 2, 2, 1, 2},     {"Toddler", 2, 2, 0, 0},
        {"All Ages", 2, 2, 0, 4},   {"", 2, 2, 0, 2},            {"Old", 2, 2, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSVoiceSpec::RateFromName(c.name), c.rate);
        EXPECT_EQ(QSVoiceSpec::PitchFromName(c.name), c.pitch);
        EXPECT_EQ(QSVoiceSpec::GenderFromName(c.name), c.gender);
        EXPECT_EQ(QSVoiceSpec::AgeFromName(c.name), c.age);
    }
    QSVoiceSpec spec("v", 3, 1, 2, 4);
    EXPECT_EQ(spec.GetRateName(), "Fast");
    EXPECT_EQ(spec.GetPitchName(), "Low");
    EXPECT_EQ(spec.GetGenderName(), "Neutral");
    EXPECT_EQ(spec.GetAgeName(), "All Ages");
    // Each number lies just outside its scale.
    QSVoiceSpec outside("v", 5, -1, 4, 5);
    EXPECT_EQ(outside.GetRateName(), "");
    EXPECT_EQ(outside.GetPitchName(), "");
    EXPECT_EQ(outside.GetGenderName(), "");
    EXPECT_EQ(outside.GetAgeName(), "");
}

TEST(QSVoiceSpecTest, StreamKeepsBothVoicesAndAllNumbers) {
    // The two empty voice strings take four zero bytes each, followed by rate 2, pitch 2, gender 0
    // and age 2 as four-byte numbers.
    const QSVoiceSpec defaults;
    EXPECT_EQ(QSHexOfObject(defaults), "00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 02 "
                                       "00 00 00 00 00 00 00 02");

    // The explicit length keeps the NUL characters, which must survive the round trip.
    const std::string identifier("\0\0\1A\0B\0\0", 8);
    const QSVoiceSpec spec(identifier, "MSMike", 4, 0, 3, 1);
    QSVoiceSpec read;
    QSRoundTrip(spec, read);
    EXPECT_EQ(read, spec);
    EXPECT_EQ(read.GetMacVoice(), identifier);
    EXPECT_EQ(read.GetWinVoice(), "MSMike");
}

TEST(QSVoiceSpecTest, AFrameThatEndsEarly) {
    // A voice string longer than its frame is corrupted.
    QSVoiceSpec read;
    EXPECT_THROW(QSReadFramedObjectFromHex(read, "00000000 00000005 6162"), QSException);
    // Values the frame does not hold keep their defaults.
    QSVoiceSpec shortened;
    // After the two strings only the rate of 4 is present.
    QSReadFramedObjectFromHex(shortened, "00000000 00000002 6162 00000004");
    EXPECT_EQ(shortened, QSVoiceSpec("ab", 4, 2, 0, 2));
}
