/*
 * Runs the backup step against two temporary folders, one for scripts and one for copies, and
 * looks at what lies there afterwards. The fixture points the backup preference at the second
 * folder, tests write a script and call KeepPreviousVersion on it, and KeptContents returns the
 * copies by age. The count limit and the on-off switch reach the code through the preferences, so
 * they must be set before the call.
 */
#include "document/QSDocumentBackup.h"

#include "core/base/QSException.h"
#include "document/QSBackupPrefs.h"
#include "support/core/FakePreferences.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {
class QSDocumentBackupTest : public ::testing::Test {
protected:
    void SetUp() override { SetBackupDirectory(QSDirectory(QSFileSpec(mBackups.Path()))); }

    // The contents of the copies kept of "Script.qsx", oldest first.
    std::vector<std::string> KeptContents() const {
        std::vector<std::string> names;
        if (!std::filesystem::exists(mBackups.Path()))
            return {};
        for (const auto& entry : std::filesystem::directory_iterator(mBackups.Path())) {
            const std::string name = entry.path().filename().string();
            // The 14-digit stamp right after the name leaves out the copies of Script 2 and the
            // file Script notes.qsx.
            if (std::regex_match(name, std::regex(R"(Script \d{14}(_\d+)?\.qsx)")))
                names.push_back(name);
        }
        // Copies of one second carry "_2", "_3", ... after the stamp.
        const auto key = [](const std::string& name) {
            // The first 21 characters are the name, a blank and the stamp (6 + 1 + 14). The suffix
            // is compared as a number, since as text _10 would sort before _2.
            const auto under = name.find('_');
            const int number = under == std::string::npos ? 1 : std::stoi(name.substr(under + 1));
            return std::make_pair(name.substr(0, 21), number);
        };
        std::sort(names.begin(), names.end(),
                  [&key](const std::string& a, const std::string& b) { return key(a) < key(b); });
        std::vector<std::string> contents;
        for (const std::string& name : names)
            contents.push_back(mBackups.ReadFile(name));
        return contents;
    }

    FakePreferences mPreferences;
    QSTemporaryFolder mScripts;
    QSTemporaryFolder mBackups;
};
} // namespace

TEST_F(QSDocumentBackupTest, EachSaveKeepsThePreviousVersionUpToTheChosenCount) {
    SetBackupMaximumFiles(3);
    const QSFileSpec script = mScripts.Spec("Script.qsx");
    QSDocumentBackup::KeepPreviousVersion(script);
    EXPECT_TRUE(KeptContents().empty()) << "a script not saved yet has no previous version";

    // Round n copies version n. Calls this quick can share a second, so the order may hang on the
    // suffix. Of the five copies the limit of 3 leaves versions 3 to 5.
    for (int version = 1; version <= 5; ++version) {
        mScripts.WriteFile("Script.qsx", "version " + std::to_string(version));
        QSDocumentBackup::KeepPreviousVersion(script);
    }
    EXPECT_EQ(KeptContents(), (std::vector<std::string>{"version 3", "version 4", "version 5"}))
        << "the oldest copies go first";
    EXPECT_EQ(QSEntryCount(mBackups.Path()), 3) << "named after the script and the time";
    EXPECT_EQ(mScripts.ReadFile("Script.qsx"), "version 5");

    // Another script's copies, also of a name that begins with this one's, and the user's own
    // files in the folder are neither counted nor removed.
    mScripts.WriteFile("Script 2.qsx", "other");
    for (int time = 0; time < 4; ++time)
        QSDocumentBackup::KeepPreviousVersion(mScripts.Spec("Script 2.qsx"));
    mBackups.WriteFile("Script notes.qsx", "mine");
    mScripts.WriteFile("Script.qsx", "version 6");
    QSDocumentBackup::KeepPreviousVersion(script);
    EXPECT_EQ(mBackups.ReadFile("Script notes.qsx"), "mine");
    // Three of Script, three of the four made of Script 2, and the user's own file.
    EXPECT_EQ(QSEntryCount(mBackups.Path()), 3 + 3 + 1);
}

TEST_F(QSDocumentBackupTest, BackupsOffOrAFolderThatCannotBeMadeLeaveTheScriptAlone) {
    mScripts.WriteFile("Script.qsx", "the script");
    SetBackupActive(false);
    QSDocumentBackup::KeepPreviousVersion(mScripts.Spec("Script.qsx"));
    EXPECT_TRUE(KeptContents().empty());

    SetBackupActive(true);
    // A plain file in the path makes the folder impossible to create, and the failure must reach
    // the caller as an exception.
    mScripts.WriteFile("blocker", "a file where the folder would go");
    SetBackupDirectory(QSDirectory(mScripts.Spec("blocker/Backup")));
    EXPECT_THROW(QSDocumentBackup::KeepPreviousVersion(mScripts.Spec("Script.qsx")),
                 QSFileException);
    EXPECT_EQ(mScripts.ReadFile("Script.qsx"), "the script");
}
