/*
 * Checks how the folder with the spelling data is chosen, on real folders in a temporary place.
 * Each case builds its own tree, asks for a language and compares paths.
 */
#include "spelling/QSSpellingDataFolder.h"

#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

TEST(QSSpellingDataFolderTest, TheLanguagesFolderElseTheFirstFolderElseTheBase) {
    struct Case {
        const char* name;
        bool makeBase;
        std::vector<const char*> folders;
        std::vector<const char*> files;
        const char* language;
        const char* found; // inside the base folder; empty for the base folder itself
    } cases[] = {
        {"the language's own folder first", true, {"de_DE", "en_US"}, {}, "en_US", "en_US"},
        {"else the first folder, skipping files",
         true,
         {"en_GB"},
         {"a-readme.txt"},
         "fr_FR",
         "en_GB"},
        {"else the base folder", true, {}, {}, "en_US", ""},
        {"else the base folder even when it is missing", false, {}, {}, "en_US", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new root for each case keeps folders of one case out of the next.
        QSTemporaryFolder root;
        const ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> directories(root.Path());
        const std::filesystem::path base =
            root.Path() / "bundle" / "Data" / "Spelling and Thesaurus";
        if (c.makeBase)
            std::filesystem::create_directories(base);
        // This would create a missing base as well, so the case without a base lists no folders.
        for (const char* folder : c.folders)
            std::filesystem::create_directories(base / folder);
        for (const char* file : c.files)
            std::ofstream(base / file) << "not a dictionary";

        // Joining an empty name would add a trailing separator and make the strings differ, so the
        // base is used as it is.
        const std::filesystem::path expected = *c.found ? base / c.found : base;
        EXPECT_EQ(FindSpellingDataFolder(c.language).GetSpec().GetPath(), expected.string());
    }
}
