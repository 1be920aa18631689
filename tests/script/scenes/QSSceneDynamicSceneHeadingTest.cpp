#include "script/scenes/QSSceneDynamicSceneHeading.h"

#include "script/elements/QSRavuzArazLists.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

QSRavuzArazLists Lists(std::string introSeparator, std::string timeSeparator,
                       std::vector<std::string> locations = {},
                       std::vector<std::string> times = {}) {
    QSRavuzArazLists lists;
    lists.mSceneIntroSeparator = std::move(introSeparator);
    lists.mTimeOfDaySeparator = std::move(timeSeparator);
    for (const std::string& location : locations)
        lists.mLocations.emplace_back(location);
    for (const std::string& time : times)
        lists.mTimesOfDay.emplace_back(time);
    return lists;
}

TEST(QSSceneDynamicSceneHeadingTest, SplitsHeadingsIntoIntroLocationAndTime) {
    struct Case {
        const char* heading;
        QSRavuzArazLists lists;
        const char* intro;
        const char* location;
        const char* time;
    };
    const Case cases[] = {
        {"INT. HOUSE - DAY", Lists(". ", " - "), "INT", "HOUSE", "DAY"},
        // The separator's length is skipped from its first character, but never into the
        // location: a heading typed without the space keeps its location whole.
        {"INT.HOUSE", Lists(". ", " - "), "INT", "HOUSE", ""},
        {"INT.HOUSE - DAY", Lists(". ", " - "), "INT", "HOUSE", "DAY"},
        {"INT - HOUSE", Lists(" - ", " - "), "INT ", "HOUSE", ""},
        {"INT.9TH STREET", Lists(". ", " - "), "INT", "9TH STREET", ""},
        {"INT.ÉCOLE", Lists(". ", " - "), "INT", "ÉCOLE", ""},
        {"INT./EXT. HOUSE - NIGHT", Lists(". ", " - "), "INT", "EXT. HOUSE", "NIGHT"},
        {"HOUSE - DAY", Lists(". ", " - "), "", "HOUSE", "DAY"},
        {"INT. HOUSE - KITCHEN", Lists(". ", " - ", {"house - kitchen"}), "INT",
         "HOUSE - KITCHEN", ""},
        // The times list is searched first, so a known time always splits.
        {"INT. HOUSE - KITCHEN", Lists(". ", " - ", {"house - kitchen"}, {"Kitchen"}), "INT",
         "HOUSE", "KITCHEN"},
        {"INT. HOUSE - ", Lists(". ", " - "), "INT", "HOUSE", ""},
        {"INT. HOUSE", Lists(". ", " - "), "INT", "HOUSE", ""},
        {"", Lists(". ", " - "), "", "", ""},
        {"INT. HOUSE - DAY", Lists("", " - "), "", "INT. HOUSE", "DAY"},
        {"I", Lists(". ", " - "), "", "I", ""},
        {"INT.", Lists(". ", " - "), "INT", "", ""},
        // Whole characters, never bytes of one: an intro of accented letters, a multi-byte
        // separator that shares its lead byte with the letters, and an upper-cased entry.
        {"ÉTÉ. CAFÉ – MATIN", Lists(". ", " – "), "ÉTÉ", "CAFÉ", "MATIN"},
        {"¡HOLA· CAFÉ", Lists("· ", " - "), "¡HOLA", "CAFÉ", ""},
        {"INT· CAFÉ — ÉTÉ", Lists("· ", " — ", {}, {"été"}), "INT", "CAFÉ", "ÉTÉ"},
        {"INT. CAFÉ — DAY", Lists(". ", " – "), "INT", "CAFÉ — DAY", ""},
        {"INT. ÇA — OÙ", Lists(". ", " — ", {"ça — où"}), "INT", "ÇA — OÙ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const QSSceneDynamicSceneHeading parts(c.heading, c.lists);
        EXPECT_EQ(parts.GetIntro(), c.intro);
        EXPECT_EQ(parts.GetLocation(), c.location);
        EXPECT_EQ(parts.GetTime(), c.time);
    }
}

TEST(QSSceneDynamicSceneHeadingTest, DamagedBytesAreCutAsSingleCharacters) {
    // A lone continuation byte as separator does not match inside the É of the heading.
    const QSSceneDynamicSceneHeading parts("CAF\xC3\x89 \x89 DAY", Lists(". ", " \x89 "));
    EXPECT_EQ(parts.GetLocation(), "CAF\xC3\x89");
    EXPECT_EQ(parts.GetTime(), "DAY");
    const QSSceneDynamicSceneHeading cut("CAF\xC3\x89", Lists(". ", "\x89"));
    EXPECT_EQ(cut.GetLocation(), "CAF\xC3\x89");
    EXPECT_EQ(cut.GetTime(), "");
}

class QSSceneDynamicSceneHeadingScriptTest : public ScriptTextTest {};

TEST_F(QSSceneDynamicSceneHeadingScriptTest, ReadsTheScenesHeadingAndTheScriptsLists) {
    mText->GetTextData().GetRavuzArazLists().mSceneIntroSeparator = ". ";
    mText->GetTextData().GetRavuzArazLists().mTimeOfDaySeparator = " - ";
    const std::vector<QSScene> scenes = mScript->GetScenesFromRange(QSRangeSpec(0, mStarts[9]));
    ASSERT_EQ(scenes.size(), 2U);
    const QSSceneDynamicSceneHeading parts(scenes[1], *mScript);
    EXPECT_EQ(parts.GetIntro(), "EXT");
    EXPECT_EQ(parts.GetLocation(), "GARDEN");
    EXPECT_EQ(parts.GetTime(), "NIGHT");
}

} // namespace
} // namespace qs::test
