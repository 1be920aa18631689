/*
 * Maps a shown language name back to its code by exact comparison, so "english" throws just as an
 * unknown language does.
 */
#include "core/ui/QSLocale.h"

#include <stdexcept>

std::string QSLocale::GetCountryCodeForDisplayName(const std::string& name) const {
    if (name == "English" || name == "English (United States)")
        return "en";
    if (name == "French")
        return "french";
    throw std::domain_error(
        "language \"" + name +
        "\" is not supported. Add it to QSLocale::GetCountryCodeForDisplayName");
}
