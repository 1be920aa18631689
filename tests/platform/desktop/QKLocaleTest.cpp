#include "platform/desktop/QKLocale.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(QKLocale, NamesALanguageInTheWritersLocaleWithEnglishAsTheUnitedStates) {
    const QKLocale english("en_US");
    EXPECT_EQ(english.GetDisplayNameForCountryCode("en"), "English (United States)");
    EXPECT_EQ(english.GetDisplayNameForCountryCode("en_GB"), "English (United Kingdom)");
    EXPECT_EQ(english.GetDisplayNameForCountryCode("fr"), "French");
    EXPECT_EQ(QKLocale("fr_FR").GetDisplayNameForCountryCode("fr"), "français");
}

TEST(QKLocale, KnowsTheCodesOfEnglishAndFrenchAndRefusesOtherNamesByName) {
    const QKLocale locale("en_US");
    const struct {
        const char* name;
        const char* code;
    } cases[] = {{"English", "en"}, {"English (United States)", "en"}, {"French", "french"}};
    for (const auto& c : cases)
        EXPECT_EQ(locale.GetCountryCodeForDisplayName(c.name), c.code) << c.name;
    try {
        locale.GetCountryCodeForDisplayName("German");
        FAIL() << "German is not supported";
    } catch (const std::domain_error& refusal) {
        EXPECT_STREQ(refusal.what(), "language \"German\" is not supported. Add it to "
                                     "QSLocale::GetCountryCodeForDisplayName");
    }
}
