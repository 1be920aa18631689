// The program as installed into a prefix: every file the install rules promise is there, the
// program finds its data there and converts the sample, and the desktop finds its entry, the
// types of its files and its icon.
#include "support/app/ProgramRun.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {
// Every match of the pattern's first group in the text.
std::set<std::string> Matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression);
         match != std::sregex_iterator(); ++match)
        found.insert((*match)[1]);
    return found;
}
} // namespace

TEST(QuillstoneInstallTest, TheInstalledProgramConvertsTheSampleAndItsDesktopEntryIsValid) {
    const QSTemporaryFolder root;
    const fs::path prefix = root.Path() / "stage";
    const std::vector<std::string> environment =
        ProgramEnvironment(root.Path() / "user", root.Path() / "cache");
    const ProgramResult install =
        RunCommand({QS_CMAKE, "--install", QS_BUILD_DIR, "--prefix", prefix.string()}, root.Path(),
                   environment);
    ASSERT_EQ(install.mStatus, 0) << install.mOutput << install.mErrors;

    for (const char* program : {"bin/quillstone", "bin/quillstone-collab-server"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix / program)) << program;
        EXPECT_NE(fs::status(prefix / program).permissions() & fs::perms::others_exec,
                  fs::perms::none)
            << program;
    }
    for (const char* file : {"lib/quillstone/qs_pdf_reader.so", "lib/quillstone/qs_program.so",
                             "lib/quillstone/qs_conversion.so", "share/doc/quillstone/copyright",
                             "share/doc/quillstone/changelog.gz", "share/man/man1/quillstone.1.gz",
                             "share/man/man1/quillstone-collab-server.1.gz"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    // Data is resources/ without the three files that belong to the desktop, and with the names
    // database the build makes from its list.
    auto resources = FolderContents(fs::path(QS_SOURCE_DIR) / "resources");
    const std::string entry = resources["quillstone.desktop"];
    const std::string types = resources["quillstone.xml"];
    const std::string icon = resources["quillstone.svg"];
    EXPECT_EQ(resources.erase("quillstone.desktop") + resources.erase("quillstone.xml") +
                  resources.erase("quillstone.svg"),
              3u);
    auto installed = FolderContents(prefix / "share/quillstone/Data");
    EXPECT_GT(installed.erase("Names/Name Database.qsdat"), 0u);
    EXPECT_EQ(installed, resources);

    // The desktop's files, each where the desktop looks for it, and naming one another: the
    // entry opens the types the MIME file gives to the program's two extensions, and its icon is
    // the one in the theme every desktop falls back to.
    const auto shared = FolderContents(prefix / "share");
    EXPECT_EQ(shared.at("applications/quillstone.desktop"), entry);
    EXPECT_EQ(shared.at("mime/packages/quillstone.xml"), types);
    EXPECT_EQ(shared.at("icons/hicolor/scalable/apps/quillstone.svg"), icon);
    EXPECT_EQ(Matches(entry, "\\nIcon=([^\\n]*)"), std::set<std::string>{"quillstone"});
    EXPECT_EQ(Matches(entry, "\\nExec=(\\S*)"), std::set<std::string>{"quillstone"});
    const std::set<std::string> opened = Matches(entry, "\\nMimeType=([^\\n]*)");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Matches(*opened.begin(), "([^;]+);"),
              Matches(types, "<mime-type type=\"([^\"]+)\""));
    EXPECT_EQ(Matches(types, "<glob pattern=\"([^\"]+)\""),
              (std::set<std::string>{"*.qsx", "*.qsxt"}));
    EXPECT_NE(icon.find("<svg"), std::string::npos);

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
