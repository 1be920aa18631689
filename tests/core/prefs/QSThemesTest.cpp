/*
 * Tests the theme registry, which looks up a colour by key in the current theme. It reads the
 * stored theme name and colours when it is built and stores them again when it is destroyed, so a
 * test fills the preferences before making one and inspects them after its scope ends. A text
 * object can carry "File-Mode" colours of its own, which count while that mode is current. Unknown
 * theme names lead to "File-Mode" and unknown colour keys to black.
 */
#include "core/prefs/QSThemes.h"

#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

namespace {

// Components run from 0 to 65535. Comparing them one by one tells near colours apart, such as 0,
// 1, 0 from black.
void ExpectComponents(const QSColor& color, int32_t red, int32_t green, int32_t blue) {
    EXPECT_EQ(color.GetRed(), red);
    EXPECT_EQ(color.GetGreen(), green);
    EXPECT_EQ(color.GetBlue(), blue);
}

// Each test builds its own registry over fresh in-memory preferences.
class QSThemesTest : public testing::Test {
protected:
    // As a member of the fixture this outlives the registries made in a test body, which still
    // write to it when they are destroyed.
    FakePreferences mPreferences;
};

} // namespace

TEST_F(QSThemesTest, WithNoPreferencesFileModeIsCurrent) {
    QSThemes themes;
    EXPECT_EQ(themes.GetCurrentThemeName(), QSThemes::kFileMode);
    EXPECT_EQ(themes.GetColor(nullptr, QSThemes::kPageColor), QSColor::kWhite);
    EXPECT_EQ(themes.GetColor(nullptr, QSThemes::kTextColor), QSColor::kBlack);
    ExpectComponents(themes.GetColor(nullptr, QSThemes::kConnectionBkgColor), 0, 1, 0);
    ExpectComponents(themes.GetColor(nullptr, QSThemes::kStateBoxBgColor), 63897, 63897, 63897);
}

TEST_F(QSThemesTest, NightModeColors) {
    QSThemes themes;
    // The answer is the name of the theme that is current after the call, which need not be the
    // one asked for.
    EXPECT_EQ(themes.SetCurrentTheme(QSThemes::kNightMode), QSThemes::kNightMode);
    ExpectComponents(themes.GetColor(nullptr, QSThemes::kPageColor), 17646, 17646, 17646);
    ExpectComponents(themes.GetColor(nullptr, QSThemes::kStateBoxBgColor), 19411, 19411, 19411);
    ExpectComponents(themes.GetColor(nullptr, QSThemes::kConnectionBkgColor), 65535, 65534, 65535);
    EXPECT_EQ(themes.GetColor(nullptr, QSThemes::kBorderStrokeColor), QSColor::kBlack);
}

TEST_F(QSThemesTest, StoredCurrentThemeAtStartUp) {
    struct Case {
        const char* stored;
        const char* current;
    };
    // Names must match exactly: "night-mode" differs only in case and still gives "File-Mode".
    const Case cases[] = {
        {"Night-Mode", "Night-Mode"},
        {"Printing-Mode", "Printing-Mode"},
        {"Sepia-Mode", "File-Mode"},
        {"night-mode", "File-Mode"},
        {"", "File-Mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Set anew for each case, because the registry of the round before stored its own current
        // name under this key when it was destroyed.
        mPreferences.mValues[QSThemes::kCurrentThemeKey] = std::string(c.stored);
        EXPECT_EQ(QSThemes().GetCurrentThemeName(), c.current);
    }
}

TEST_F(QSThemesTest, UnknownNameMakesFileModeCurrent) {
    QSThemes themes;
    themes.SetCurrentTheme(QSThemes::kNightMode);
    EXPECT_EQ(themes.SetCurrentTheme(QSThemes::kNightMode), QSThemes::kNightMode);
    // An unknown name does not leave "Night-Mode" in place but switches to "File-Mode".
    EXPECT_EQ(themes.SetCurrentTheme("Sepia-Mode"), QSThemes::kFileMode);
}

TEST_F(QSThemesTest, StoredNightColorsReplaceOnlyReadableTexts) {
    // Only the page colour has both a known key and a readable text. "UnknownColor" is readable as
    // 1, 1, 1, so the black answered for it below shows that the key was not added to the theme.
    mPreferences.mValues[QSThemes::kNightMode] = QSStringMap{
        {QSThemes::kPageColor, "#111122223333"},
        {QSThemes::kTextColor, "white-ish"},
        {QSThemes::kBackgroundColor, ""},
        {"UnknownColor", "#000100010001"},
    };
    // "Printing-Mode" never reads its stored colours.
    mPreferences.mValues[QSThemes::kPrintingMode] =
        QSStringMap{{QSThemes::kPageColor, "#111122223333"}};
    QSThemes themes;
    themes.SetCurrentTheme(QSThemes::kNightMode);
    ExpectComponents(themes.GetColor(nullptr, QSThemes::kPageColor), 0x1111, 0x2222, 0x3333);
    ExpectComponents(themes.GetColor(nullptr, QSThemes::kTextColor), 65535, 65535, 65535);
    ExpectComponents(themes.GetColor(nullptr, QSThemes::kBackgroundColor), 8823, 8823, 8823);
    EXPECT_EQ(themes.GetColor(nullptr, "UnknownColor"), QSColor::kBlack);
    themes.SetCurrentTheme(QSThemes::kPrintingMode);
    EXPECT_EQ(themes.GetColor(nullptr, QSThemes::kPageColor), QSColor::kWhite);
}

TEST_F(QSThemesTest, UnknownKeyGivesBlackThatTurnsWhiteAtNight) {
    QSThemes themes;
    const QSColor missing = themes.GetColor(nullptr, "NoSuchColor");
    EXPECT_EQ(missing, QSColor::kBlack);
    // Installs a second registry for the whole program to use. The local one stays in "File-Mode",
    // so the white below comes from the theme of this one.
    const ScopedFake<QSThemes, QSThemes> current;
    current->SetCurrentTheme(QSThemes::kNightMode);
    ExpectComponents(missing.GetThemedColor(), 65535, 65535, 65535);
}

TEST_F(QSThemesTest, TextObjectKeepsItsOwnFileModeColors) {
    QSThemes themes;
    QSThemes::QSTheme text; // a text object is a "File-Mode" theme of its own
    // The change goes into the text object, since it is a theme of the requested name; the
    // registered theme keeps its white page.
    themes.SetThemeColor(&text, QSThemes::kFileMode, QSThemes::kPageColor, QSColor::kRed);
    EXPECT_EQ(themes.GetColor(&text, QSThemes::kPageColor), QSColor::kRed);
    EXPECT_EQ(themes.GetColor(nullptr, QSThemes::kPageColor), QSColor::kWhite);

    themes.SetCurrentTheme(QSThemes::kNightMode);
    // Under another mode the text object's red is passed over, and the registered night colour is
    // used.
    ExpectComponents(themes.GetColor(&text, QSThemes::kPageColor), 17646, 17646, 17646);
    // GetFileModeColor does not depend on the current theme, so the red is still found at night.
    EXPECT_EQ(themes.GetFileModeColor(&text, QSThemes::kPageColor), QSColor::kRed);
    EXPECT_EQ(themes.GetFileModeColor(nullptr, QSThemes::kPageColor), QSColor::kWhite);
}

TEST_F(QSThemesTest, SetThemeColorWithoutAThemeChangesTheRegisteredOne) {
    QSThemes themes;
    // The name differs from the "File-Mode" requested below, so the change goes to the registered
    // theme and this object stays as it was.
    QSThemes::QSTheme other("Night-Mode");
    themes.SetThemeColor(&other, QSThemes::kFileMode, QSThemes::kTextColor, QSColor::kBlue);
    EXPECT_EQ(themes.GetColor(nullptr, QSThemes::kTextColor), QSColor::kBlue);
    EXPECT_EQ(other.GetColor(QSThemes::kTextColor), QSColor::kBlack);
}

TEST_F(QSThemesTest, ThemeSetColorAnswersThePreviousColor) {
    QSThemes::QSTheme theme("Custom");
    EXPECT_EQ(theme.SetColor(QSThemes::kPageColor, QSColor::kRed), QSColor::kWhite);
    // An absent key reports black as its previous colour and is then added.
    EXPECT_EQ(theme.SetColor("NewKey", QSColor::kRed), QSColor::kBlack);
    EXPECT_EQ(theme.GetColor("NewKey"), QSColor::kRed);
}

TEST_F(QSThemesTest, ExitStoresTheCurrentNameAndTheOtherThemesColors) {
    {
        QSThemes themes;
        // Changes "Night-Mode" while "File-Mode" is current; the theme to change is chosen by
        // name.
        themes.SetThemeColor(nullptr, QSThemes::kNightMode, QSThemes::kPageColor, QSColor::kNone);
        themes.SetCurrentTheme(QSThemes::kNightMode);
    }
    EXPECT_EQ(std::get<std::string>(mPreferences.mValues[QSThemes::kCurrentThemeKey]),
              QSThemes::kNightMode);
    // The "File-Mode" colours are not stored. This asks with contains because operator[] would
    // create the entry.
    EXPECT_FALSE(mPreferences.mValues.contains(QSThemes::kFileMode));
    const auto& night = std::get<QSStringMap>(mPreferences.mValues[QSThemes::kNightMode]);
    EXPECT_EQ(night.size(), 12u);
    // "None" is stored as this literal text, which the next registry turns back into kNone.
    EXPECT_EQ(night.at(QSThemes::kPageColor), "#RRRRGGGGBBBB");
    EXPECT_EQ(night.at(QSThemes::kTextColor), "#FFFFFFFFFFFF");
    // "Printing-Mode" colours are written although they are not read back. Each component takes
    // four hex digits, so 0, 1, 0 becomes 0000 0001 0000.
    const auto& printing = std::get<QSStringMap>(mPreferences.mValues[QSThemes::kPrintingMode]);
    EXPECT_EQ(printing.at(QSThemes::kConnectionBkgColor), "#000000010000");

    // Stored "None" reads back as "None", and the name brings "Night-Mode" back.
    QSThemes again;
    EXPECT_EQ(again.GetCurrentThemeName(), QSThemes::kNightMode);
    EXPECT_EQ(again.GetColor(nullptr, QSThemes::kPageColor), QSColor::kNone);
}
