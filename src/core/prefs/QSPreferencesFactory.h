// Makes the platform's preference implementations and answers who is using the program.
#pragma once

#include "core/prefs/QSPreferenceImp.h"

#include <memory>
#include <string>

// Installed by the platform layer at start-up; there is no default.
class QSPreferencesFactory {
public:
    virtual ~QSPreferencesFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<QSPreferenceImp> CreatePreferenceImp() = 0;
    virtual std::string GetApplicationIdentifier() = 0;
    // The full name of the logged-in user, as UTF-8; the default name of the current writer.
    virtual std::string GetUserFullName() = 0;
};
