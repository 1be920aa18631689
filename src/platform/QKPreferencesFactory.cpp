/*
 * Names the preferences file, hands out preference handles that share one file object, and finds
 * the user's name in the account database.
 */
#include "platform/QKPreferencesFactory.h"

#include "core/prefs/QSPreferencesFile.h"
#include "platform/QSFilePreferenceImp.h"

#include <QStandardPaths>
#include <QString>

#include <pwd.h>
#include <unistd.h>
#include <vector>

QKPreferencesFactory::QKPreferencesFactory(std::shared_ptr<QSPreferencesFile> file)
    : mFile(std::move(file)) {}

QSFileSpec QKPreferencesFactory::GetPreferencesFileSpec() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QSFileSpec((folder + "/quillstone/preferences").toStdString());
}

std::unique_ptr<QSPreferenceImp> QKPreferencesFactory::CreatePreferenceImp() {
    return std::make_unique<QSFilePreferenceImp>(mFile);
}

std::string QKPreferencesFactory::GetApplicationIdentifier() {
    return kApplicationIdentifier;
}

std::string QKPreferencesFactory::GetUserFullName() {
    // getpwuid_r puts the entry's strings into this buffer, so the pointers in the entry are good
    // only while it lives; both returns below copy the text into a std::string first.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user id without an entry also returns 0, but leaves found null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        // The account's comment field begins with the full name, then office and phone.
        std::string name = found->pw_gecos ? found->pw_gecos : "";
        // "Full Name,Room 4" becomes "Full Name"; without a comma find gives npos and the whole
        // field is kept.
        name = name.substr(0, name.find(','));
        if (!name.empty())
            return name;
        if (found->pw_name && *found->pw_name)
            return found->pw_name;
    }
    // Reached when there is no entry or it holds neither name; an unset variable gives an empty
    // string.
    return qEnvironmentVariable("USER").toStdString();
}
