/*
 * Checks how Qt's languages map to the program's language numbers, and whether a font is said to
 * show a given character.
 */
#include "enginetext/qt/QKLanguageUtils.h"

#include <QFontDatabase>
#include <QLocale>

#include <gtest/gtest.h>

TEST(QKLanguageUtils, QtLanguagesAreTheProgramsLanguages) {
    // QLocale::C, Qt's locale for no particular language, counts as English, and Esperanto gives
    // 0.
    const std::pair<QLocale::Language, int> cases[] = {
        {QLocale::English, QSLanguageUtils::kEnglish},
        {QLocale::Chinese, QSLanguageUtils::kChinese},
        {QLocale::Russian, QSLanguageUtils::kRussian},
        {QLocale::Hindi, QSLanguageUtils::kHindi},
        {QLocale::Tamil, QSLanguageUtils::kTamil},
        {QLocale::Turkish, QSLanguageUtils::kTurkish},
        {QLocale::German, 7},
        {QLocale::Esperanto, 0},
        {QLocale::C, QSLanguageUtils::kEnglish}};
    for (const auto& [language, expected] : cases)
        EXPECT_EQ(QKLanguageUtils::LanguageOf(language), expected) << language;
}

TEST(QKLanguageUtils, AFontShowsItsOwnCharactersAndHalfAPairCountsAsShown) {
    QKLanguageUtils languages;
    // Asking the system for its general font keeps the test from depending on one installed
    // family.
    const std::string family =
        QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdString();
    EXPECT_TRUE(languages.FontHasCharacter(family, u'A'));
    // The first half of a surrogate pair is no character by itself, so no font can be asked about
    // it alone; the answer must still be true.
    EXPECT_TRUE(languages.FontHasCharacter(family, 0xD83C));
    // A noncharacter, which no font has.
    EXPECT_FALSE(languages.FontHasCharacter(family, 0xFFFF));
}
