/*
 * Checks that typed preferences and serialised settings objects live side by side in one
 * preferences file, found by key. A helper opens the file anew with fresh objects, so that what is
 * read afterwards has come from disk and not from memory. Other tests cover the exact bytes
 * stored, a write that fails, and the file in the user's own config folder.
 */
#include "platform/QKPreferencesFactory.h"

#include "core/base/QSException.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFile.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "platform/QKPrefsDataStore.h"
#include "support/core/QSTestFolders.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {
class Settings : public QSStreamObject {
public:
    // Reading takes the fields in the order in which Write() puts them, number before text.
    // Nothing in the stream names them, so a change to one method needs the same change in the
    // other.
    void Read(QSIStream& stream) override { stream.ReadInt32(mNumber).ReadString(mText); }
    void Write(QSOStream& stream) const override { stream.WriteInt32(mNumber).WriteString(mText); }

    int32_t mNumber = 7;
    std::string mText = "default";
};

// The typed preferences and the settings objects of one preferences file, opened again as
// after a restart of the program.
class Restartable {
public:
    Restartable() { Restart(); }
    // The factory and the store get the same file object, so both work on one set of entries
    // instead of two that could overwrite each other.
    void Restart() {
        mFile = std::make_shared<QSPreferencesFile>(mFolder.Spec("preferences"));
        mFactory = std::make_unique<QKPreferencesFactory>(mFile);
        mStore = std::make_unique<QKPrefsDataStore>(mFile);
    }

    QSTemporaryFolder mFolder;
    std::shared_ptr<QSPreferencesFile> mFile;
    std::unique_ptr<QKPreferencesFactory> mFactory;
    std::unique_ptr<QKPrefsDataStore> mStore;
};
} // namespace

TEST(QKPreferencesTest, TypedValuesAndObjectsShareOneFileAcrossARestart) {
    Restartable prefs;
    Settings written;
    written.mNumber = -3;
    written.mText = "Fade Out";
    prefs.mStore->WriteObject(written, "AppP");
    prefs.mFactory->CreatePreferenceImp()->SetBool("Workspace", true);

    prefs.Restart();
    Settings read;
    EXPECT_TRUE(prefs.mStore->ReadObject(read, "AppP"));
    EXPECT_EQ(read.mNumber, -3);
    EXPECT_EQ(read.mText, "Fade Out");
    bool workspace = false;
    prefs.mFactory->CreatePreferenceImp()->GetBool("Workspace", workspace);
    EXPECT_TRUE(workspace);
    // A typed value is not a settings object, nor the other way round.
    Settings untouched;
    EXPECT_FALSE(prefs.mStore->ReadObject(untouched, "Workspace"));
    EXPECT_EQ(untouched.mText, "default");
    // The key counts as present whatever kind of value it holds, although "AppP" was written as an
    // object.
    EXPECT_TRUE(prefs.mFactory->CreatePreferenceImp()->HasKey("AppP"));
}

TEST(QKPreferencesTest, ASmallerObjectLeavesExactlyItsOwnBytes) {
    Restartable prefs;
    Settings large;
    large.mText = std::string(1000, 'x');
    prefs.mStore->WriteObject(large, "ChrT");
    Settings small;
    small.mNumber = 1;
    small.mText = "ab";
    prefs.mStore->WriteObject(small, "ChrT");

    prefs.Restart();
    const auto* stored = std::get_if<QSPreferenceData>(prefs.mFile->Find("ChrT"));
    ASSERT_NE(stored, nullptr);
    // The first four bytes hold the length of the rest, high byte first: 4 for the number, 4 for
    // the text length and 2 for the letters make 10, and 14 in all. The explicit 14 is needed
    // because the literal contains zero bytes. "ab" stands in a literal of its own, as it would
    // otherwise be read as more hex digits of \x02.
    EXPECT_EQ(stored->mBytes, std::string("\0\0\0\x0A\0\0\0\x01\0\0\0\x02"
                                          "ab",
                                          14));
}

TEST(QKPreferencesTest, AnObjectThatCannotBeStoredRaisesAndKeepsTheOldOne) {
    Restartable prefs;
    Settings first;
    first.mNumber = 1;
    prefs.mStore->WriteObject(first, "AutO");
    // A folder in the file's place makes the next write fail whatever the user's permissions. The
    // file has to go first, since the folder takes its name.
    std::filesystem::remove(prefs.mFolder.Spec("preferences").GetFilesystemPath());
    std::filesystem::create_directory(prefs.mFolder.Spec("preferences").GetFilesystemPath());
    Settings second;
    second.mNumber = 2;
    EXPECT_THROW(prefs.mStore->WriteObject(second, "AutO"), QSFileException);
    Settings read;
    // Read through the same store without a restart, so this is the entry in memory: it must still
    // hold 1, not the 2 that never reached the disk.
    EXPECT_TRUE(prefs.mStore->ReadObject(read, "AutO"));
    EXPECT_EQ(read.mNumber, 1);
}

TEST(QKPreferencesTest, TheInstalledPreferencesLiveInTheUsersConfigFolder) {
    const std::string folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    EXPECT_EQ(QKPreferencesFactory::GetPreferencesFileSpec().GetPath(),
              folder + "/quillstone/preferences");
    QSPreference().SetString("Platform Test", "written");
    // A separate object reads the file right after SetString(), with no call to flush in between,
    // so the value must already be on disk.
    const QSPreferencesFile onDisk(QKPreferencesFactory::GetPreferencesFileSpec());
    ASSERT_NE(onDisk.Find("Platform Test"), nullptr);
    EXPECT_EQ(*onDisk.Find("Platform Test"), QSPreferenceValue(std::string("written")));
    // This test writes to the configured location and not to a temporary folder, so it takes its
    // key out again.
    QSPreference().Remove("Platform Test");
}

TEST(QKPreferencesTest, TheFactoryNamesTheApplicationAndItsUser) {
    Restartable prefs;
    EXPECT_EQ(prefs.mFactory->GetApplicationIdentifier(), "com.quillstone.Quillstone");
    EXPECT_FALSE(prefs.mFactory->GetUserFullName().empty());
}
