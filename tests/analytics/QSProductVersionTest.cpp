/*
 * Checks how a recorded version is read, compared and looked for among installed copies of the
 * product. The first tests give plain strings to the comparison and to the reader; the others
 * write real files as installation, "Data", file, and ask for the highest version below the
 * program's own. Each test gets a new fixture and so a new product folder. The answers rest on the
 * program's own version: at 12.1, for one, 12.0 would count as below it.
 */
#include "analytics/QSProductVersion.h"

#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(QSProductVersion, ComparesDottedPartsAsTheCLibraryReadsThem) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // A part is read up to its first character that is no digit, so "12b" is 12, while "x" and ""
    // are 0. A part that only one side has does not count: 12.0 and 12.0.4 are not less either way
    // round. The twenty-digit rows fail if a part too large for an int wraps to a negative number.
    const Case cases[] = {
        {"11.1", "12.0.4", true},     {"12.0.4", "11.1", false},
        {"12.0", "12.0.4", false},    {"12.0.4", "12.0", false},
        {"12.0.3", "12.0.4", true},   {"12.0.4", "12.0.4", false},
        {"9", "10", true},            {"10", "9", false},
        {"x.1", "1.0", true},         {"12b.1", "12.2", true},
        {"", "1", true},              {"1", "", false},
        {" 7", "8", true},            {"-1", "0", true},
        {"99999999999999999999", "2147483647.1", false},
        {"2147483646", "99999999999999999999", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsVersionLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(QSProductVersion, ReadsTheFirstVersionLine) {
    EXPECT_EQ(ReadRecordedVersion("PRODVERSION=11.0.2"), "11.0.2");
    EXPECT_EQ(ReadRecordedVersion("NAME=x\nPRODVERSION=10.1\nPRODVERSION=9"), "10.1");
    EXPECT_EQ(ReadRecordedVersion("PRODVERSION=a=11.2\n"), "11.2");
    EXPECT_EQ(ReadRecordedVersion("VERSION=11\n"), "");
    // The explicit length carries the text past its zero byte; without it the string would end
    // after two bytes and never hold the key.
    EXPECT_EQ(ReadRecordedVersion(std::string("\xff\xfe\0PRODVERSION=3", 17)), "");
    EXPECT_EQ(ReadRecordedVersion(""), "");
}

class PreviousVersionTest : public ::testing::Test {
protected:
    void Record(const std::string& installation, const std::string& name,
                const std::string& text) {
        const fs::path data = mProduct.Path() / installation / "Data";
        fs::create_directories(data);
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before Previous() looks for it.
        std::ofstream(data / name, std::ios::binary) << text;
    }
    std::string Previous() { return FindPreviousProductVersion(mProduct.Path().string()); }

    QSTemporaryFolder mProduct;
};

TEST_F(PreviousVersionTest, TakesTheHighestVersionBelowThisOne) {
    EXPECT_EQ(Previous(), "");
    Record("Quillstone 11", "qs.cfg", "PRODVERSION=11.0.2");
    Record("Quillstone 12", "qs.cfg", "PRODVERSION=12.0.4");
    Record("Quillstone 10", "qs.cfg", "PRODVERSION=10.1\n");
    EXPECT_EQ(Previous(), "11.0.2");
}

TEST_F(PreviousVersionTest, AShorterEqualVersionIsNotBelow) {
    Record("Quillstone 12", "qs.cfg", "PRODVERSION=12.0");
    EXPECT_EQ(Previous(), "");
    // IsVersionLess puts 11.0 and 11.0.2 level, so the answer below also settles which of the two
    // is reported.
    Record("Quillstone 11", "tbconfig_old.cfg", "PRODVERSION=11.0");
    Record("Quillstone 11b", "qs.cfg", "PRODVERSION=11.0.2");
    Record("Quillstone 11c", "qs.cfg", "PRODVERSION=11.0.1");
    EXPECT_EQ(Previous(), "11.0.2");
}

TEST_F(PreviousVersionTest, OnlyVersionFilesInDataFoldersCount) {
    struct Case {
        const char* folder;
        const char* name;
        bool counts;
    };
    const Case cases[] = {
        {"A", "qs.cfg", true},           {"B", "qs-old.cfg", true},
        {"C", "tbconfig_1.cfg", true},   {"D", "config.cfg", false},
        {"E", "qs.cfg.bak", false},      {"F", ".qs.cfg", false},
        {"G", "tbconfig.cfg", false},    {"H", "qs.txt", false},
    };
    for (const Case& c : cases) {
        // In a folder shared by the cases, the 11.0 of an earlier "qs.cfg" would answer for the
        // names that must not count.
        QSTemporaryFolder product;
        const fs::path data = product.Path() / c.folder / "Data";
        fs::create_directories(data);
        std::ofstream(data / c.name) << "PRODVERSION=11.0";
        EXPECT_EQ(FindPreviousProductVersion(product.Path().string()), c.counts ? "11.0" : "")
            << c.name;
    }
    // Not in a "Data" folder, or deeper than one.
    QSTemporaryFolder product;
    fs::create_directories(product.Path() / "A" / "Other");
    std::ofstream(product.Path() / "A" / "Other" / "qs.cfg") << "PRODVERSION=11.0";
    fs::create_directories(product.Path() / "B" / "C" / "Data");
    std::ofstream(product.Path() / "B" / "C" / "Data" / "qs.cfg") << "PRODVERSION=11.0";
    std::ofstream(product.Path() / "qs.cfg") << "PRODVERSION=11.0";
    EXPECT_EQ(FindPreviousProductVersion(product.Path().string()), "");
}

TEST_F(PreviousVersionTest, PassesByLinksHugeAndUnreadableFiles) {
    QSTemporaryFolder elsewhere;
    fs::create_directories(elsewhere.Path() / "Data");
    std::ofstream(elsewhere.Path() / "Data" / "qs.cfg") << "PRODVERSION=11.5";
    fs::create_directory_symlink(elsewhere.Path(), mProduct.Path() / "Linked");
    Record("Quillstone 11", "qs.cfg", "x");
    fs::create_symlink(elsewhere.Path() / "Data" / "qs.cfg",
                       mProduct.Path() / "Quillstone 11" / "Data" / "qs2.cfg");
    // The version stands first and the filler alone fills the limit, so the file is 17 characters
    // over it. Reading just the start would still find 11.9, which must not win.
    Record("Huge", "qs.cfg",
           "PRODVERSION=11.9\n" + std::string(QSProductVersion::kLargestVersionFile, 'x'));
    Record("Unreadable", "qs.cfg", "PRODVERSION=11.8");
    fs::permissions(mProduct.Path() / "Unreadable" / "Data" / "qs.cfg", fs::perms::none);
    // The lowest version here, so that a file wrongly read shows up as a higher answer.
    Record("Readable", "qs.cfg", "PRODVERSION=10.0");
    const std::string previous = Previous();
    // Root reads every file whatever its mode.
    EXPECT_TRUE(previous == "10.0" || (::geteuid() == 0 && previous == "11.8")) << previous;
    EXPECT_EQ(FindPreviousProductVersion((mProduct.Path() / "missing").string()), "");
}
