/*
 * Checks which folder is chosen for a language's spelling data: its own folder, else the first
 * folder found, else the base folder. A fake directory factory points the lookup at a temporary
 * tree that each test fills itself.
 */
#include "text/spelling/QSSpellingDataFolder.h"

#include "../core/QSTestFolders.h"
#include "core/base/QSAbstractSingleton.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class QSSpellingDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSAbstractSingleton<QSDirectoryFactory>::Instance(
            std::make_unique<QSFakeDirectoryFactory>(mRoot.Path()));
    }
    // The factory is shared by the whole program, so it is taken out here, before mRoot is
    // destroyed.
    void TearDown() override { QSAbstractSingleton<QSDirectoryFactory>::Instance(nullptr, true); }

    std::filesystem::path Base() const {
        return mRoot.Path() / "bundle" / "Data" / "Spelling and Thesaurus";
    }
    std::string Found(const std::string& name) const {
        return FindSpellingDataFolder(name).GetSpec().GetPath();
    }

    QSTemporaryFolder mRoot;
};

} // namespace

TEST_F(QSSpellingDataFolderTest, TheLanguagesOwnFolderFirst) {
    // "de_DE" sorts before "en_US", so simply taking the first folder would give the wrong answer.
    std::filesystem::create_directories(Base() / "de_DE");
    std::filesystem::create_directories(Base() / "en_US");
    EXPECT_EQ(Found("en_US"), (Base() / "en_US").string());
}

TEST_F(QSSpellingDataFolderTest, ElseTheFirstFolderSkippingFiles) {
    std::filesystem::create_directories(Base());
    // The name sorts before "en_GB", so a lookup that counted files would pick it.
    std::ofstream(Base() / "a-readme.txt") << "not a dictionary";
    std::filesystem::create_directories(Base() / "en_GB");
    EXPECT_EQ(Found("fr_FR"), (Base() / "en_GB").string());
}

TEST_F(QSSpellingDataFolderTest, ElseTheBaseFolderEvenWhenMissing) {
    // The path comes back although nothing exists there, so a result is no proof that the folder
    // is present.
    EXPECT_EQ(Found("en_US"), Base().string());
    std::filesystem::create_directories(Base());
    EXPECT_EQ(Found("en_US"), Base().string());
}
