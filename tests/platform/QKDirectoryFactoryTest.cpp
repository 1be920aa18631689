/*
 * Runs the directory factory against a temporary root, with environment variables that redirect
 * the user's data folder and the shipped data folder into it. The user's data folder starts out
 * absent, so the tests can tell the look-ups that merely name a path from those that create it.
 * The variables get their former state back when the fixture is destroyed.
 */
#include "platform/QKDirectoryFactory.h"

#include "core/base/QSException.h"
#include "support/core/QSTestFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {
// Sets an environment variable for the length of a scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : mName(name) {
        // An unset variable is not the same as one set to an empty text, so the former state is
        // kept as an optional: no value means the destructor unsets the name again.
        if (qEnvironmentVariableIsSet(name))
            mPrevious = qgetenv(name);
        if (value)
            qputenv(name, QByteArray::fromStdString(*value));
        else
            qunsetenv(name);
    }
    ~ScopedVariable() {
        if (mPrevious)
            qputenv(mName, *mPrevious);
        else
            qunsetenv(mName);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object, as the string literals
    // passed here do.
    const char* mName;
    std::optional<QByteArray> mPrevious;
};

std::string PathOf(const QSDirectory& folder) {
    return folder.GetSpec().GetPath();
}

// A user whose data folder does not exist yet.
class QKDirectoryFactoryTest : public ::testing::Test {
protected:
    std::filesystem::path UserData() const { return mRoot.Path() / "fresh" / "data"; }

    // The order of the members matters: both variables are built from the root's path, and both
    // are set before the factory is constructed. Destruction runs the other way, so the
    // environment is restored before the root is destroyed.
    QSTemporaryFolder mRoot;
    ScopedVariable mData{"XDG_DATA_HOME", UserData().string()};
    ScopedVariable mBundle{"QUILLSTONE_DATA_DIR", (mRoot.Path() / "Data").string()};
    QKDirectoryFactory mFactory;
};
} // namespace

TEST_F(QKDirectoryFactoryTest, TheReadOnlyFoldersLieInTheDataFolder) {
    const std::filesystem::path data = mRoot.Path() / "Data";
    const struct {
        const char* name;
        QSDirectory folder;
        std::filesystem::path path;
    } cases[] = {
        {"data", mFactory.GetBundleDataDirectory(), data},
        {"templates", mFactory.GetTemplatesDirectory(), data / "Templates"},
        {"resources", mFactory.GetResourcesDirectory(), data / "Resources"},
        {"spelling", mFactory.GetSpellingDirectory(), data / "Spelling and Thesaurus"},
        {"tutorial", mFactory.GetTutorialDirectory(), data / "Tutorial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PathOf(c.folder), c.path.string());
    }
    // None of them is made.
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST_F(QKDirectoryFactoryTest, WithoutAChosenFolderTheDataIsInstalledBesideTheProgram) {
    // Overrides the fixture's setting until the end of this test. The factory already exists at
    // this point, so the test also shows that the folder is not fixed at construction.
    const ScopedVariable unset("QUILLSTONE_DATA_DIR", std::nullopt);
    const QString expected =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quillstone/Data");
    EXPECT_EQ(PathOf(mFactory.GetBundleDataDirectory()), expected.toStdString());
}

TEST_F(QKDirectoryFactoryTest, OnlyTheSupportLookUpsMakeFolders) {
    EXPECT_EQ(
        PathOf(mFactory.GetDocumentsDirectory()),
        (std::filesystem::path(qEnvironmentVariable("HOME").toStdString()) / "Documents").string());
    EXPECT_EQ(PathOf(mFactory.GetTemporaryDirectory()), QDir::tempPath().toStdString());
    EXPECT_TRUE(mFactory.GetTemporaryDirectory().Exists());
    EXPECT_TRUE(mFactory.GetSharedDirectory().GetSpec().IsEmpty());
    EXPECT_TRUE(mFactory.GetNoDirectory().GetSpec().IsEmpty());
    EXPECT_FALSE(mFactory.GetNoDirectory().Exists());

    // The template folder's name comes from the shipped texts; its levels are only named.
    const QSDirectory templates = mFactory.GetUserTemplatesDirectory();
    EXPECT_EQ(PathOf(templates), (UserData() / "Quillstone" / "Templates").string());
    // By now both missing levels, "fresh" and "data", have been made, but nothing beneath them.
    EXPECT_TRUE(std::filesystem::is_directory(UserData()));
    EXPECT_FALSE(std::filesystem::exists(UserData() / "Quillstone"));

    // The application's own folder is made level by level, once.
    const QSDirectory data = mFactory.GetApplicationDataDirectory();
    EXPECT_EQ(PathOf(data), (UserData() / "Quillstone" / "Quillstone 12").string());
    EXPECT_TRUE(data.Exists());
    // The second look-up meets a folder that already exists and must answer the same path rather
    // than fail.
    EXPECT_EQ(PathOf(mFactory.GetApplicationDataDirectory()), PathOf(data));
    EXPECT_EQ(PathOf(mFactory.GetUserApplicationSupportDirectory()), UserData().string());
    EXPECT_FALSE(templates.Exists());
}

TEST_F(QKDirectoryFactoryTest, ASupportFolderThatCannotBeMadeRaises) {
    // A plain file takes the name of the first missing level, so no folder can be created beneath
    // it.
    mRoot.WriteFile("fresh", "a file where a folder should be");
    EXPECT_THROW(mFactory.GetUserApplicationSupportDirectory(), QSFileException);
    EXPECT_THROW(mFactory.GetApplicationDataDirectory(), QSFileException);
}
