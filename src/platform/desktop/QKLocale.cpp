/*
 * Asks ICU for the display name of a locale code, written in the user's locale; a code ICU finds
 * bogus gives an empty string.
 */
#include "platform/desktop/QKLocale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

QKLocale::QKLocale(std::string userLocale) : mUserLocale(std::move(userLocale)) {}

std::string QKLocale::GetDisplayNameForCountryCode(const std::string& code) const {
    const icu::Locale language = icu::Locale::createCanonical(code.c_str());
    const icu::Locale user =
        mUserLocale.empty() ? icu::Locale::getDefault() : icu::Locale(mUserLocale.c_str());
    icu::UnicodeString display;
    if (language.isBogus())
        return std::string();
    language.getDisplayName(user, display);
    std::string name;
    display.toUTF8String(name);
    // Only the exact English name is widened; a French user's "anglais" passes unchanged.
    return name == "English" ? "English (United States)" : name;
}
