// The program as installed into a prefix: it finds its data there and converts the sample, and
// the desktop finds its entry and the types of its files.
#include "support/app/ProgramRun.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

TEST(QuillstoneInstallTest, TheInstalledProgramConvertsTheSampleAndItsDesktopEntryIsValid) {
    const QSTemporaryFolder root;
    const fs::path prefix = root.Path() / "stage";
    const std::vector<std::string> environment =
        ProgramEnvironment(root.Path() / "user", root.Path() / "cache");
    const ProgramResult install =
        RunCommand({QS_CMAKE, "--install", QS_BUILD_DIR, "--prefix", prefix.string()}, root.Path(),
                   environment);
    ASSERT_EQ(install.mStatus, 0) << install.mOutput << install.mErrors;

    for (const char* file : {"bin/quillstone", "lib/quillstone/qs_pdf_reader.so",
                             "share/applications/quillstone.desktop",
                             "share/mime/packages/quillstone.xml"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    // Data is resources/ without the two files that belong to the desktop, and with the names
    // database the build makes from its list.
    auto resources = FolderContents(fs::path(QS_SOURCE_DIR) / "resources");
    EXPECT_EQ(resources.erase("quillstone.desktop") + resources.erase("quillstone.xml"), 2u);
    auto installed = FolderContents(prefix / "share/quillstone/Data");
    EXPECT_GT(installed.erase("Names/Name Database.qsdat"), 0u);
    EXPECT_EQ(installed, resources);

    fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", root.Path() / "sample.qsx");
    const ProgramResult conversion =
        RunCommand({(prefix / "bin/quillstone").string(), "--qsx-src", "sample.qsx", "--pdf-dest",
                    "sample.pdf"},
                   root.Path(), environment);
    EXPECT_EQ(conversion.mStatus, 0) << conversion.mErrors;
    EXPECT_EQ(conversion.mErrors, "");
    EXPECT_GT(fs::file_size(root.Path() / "sample.pdf"), 0u);

    const ProgramResult validation =
        RunCommand({QS_DESKTOP_FILE_VALIDATE,
                    (prefix / "share/applications/quillstone.desktop").string()},
                   root.Path(), environment);
    EXPECT_EQ(validation.mStatus, 0);
    EXPECT_EQ(validation.mOutput + validation.mErrors, "");
}
