// The user's preferences on a Linux desktop, and who the user is.
#pragma once

#include "core/files/QSFileSpec.h"
#include "core/prefs/QSPreferencesFactory.h"

#include <memory>

class QSPreferencesFile;

// Every preference handle reaches the one preferences file that the settings-object store
// shares, so a value written through either is seen by both.
class QKPreferencesFactory : public QSPreferencesFactory {
public:
    static constexpr const char* kApplicationIdentifier = "com.quillstone.Quillstone";

    explicit QKPreferencesFactory(std::shared_ptr<QSPreferencesFile> file);

    // $XDG_CONFIG_HOME/quillstone/preferences.
    static QSFileSpec GetPreferencesFileSpec();

    std::unique_ptr<QSPreferenceImp> CreatePreferenceImp() override;
    std::string GetApplicationIdentifier() override;
    // The name of the user's account entry, or the login name when it gives none.
    std::string GetUserFullName() override;

private:
    std::shared_ptr<QSPreferencesFile> mFile;
};
