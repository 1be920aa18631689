// The language names of ICU, in the writer's locale.
#pragma once

#include "core/ui/QSLocale.h"

class QKLocale : public QSLocale {
public:
    // The locale whose language the names are in; empty: the process's default locale.
    explicit QKLocale(std::string userLocale = std::string());

    std::string GetDisplayNameForCountryCode(const std::string& code) const override;

private:
    std::string mUserLocale;
};
