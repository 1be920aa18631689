// Language codes and the names the writer sees for them, both ways: the spelling window's
// language menu is built with it. The platform installs its implementation in
// QSAbstractSingleton<QSLocale> at start-up.
#pragma once

#include <string>

class QSLocale {
public:
    virtual ~QSLocale() = default;

    // The name of the language code in the writer's own language; "English" is shown as
    // "English (United States)".
    virtual std::string GetDisplayNameForCountryCode(const std::string& code) const = 0;
    // "en" for "English" and "English (United States)", "french" for "French"; any other name
    // throws std::domain_error naming it.
    virtual std::string GetCountryCodeForDisplayName(const std::string& name) const;
};
