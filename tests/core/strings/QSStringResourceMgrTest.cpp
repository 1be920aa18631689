#include "core/strings/QSStringResourceMgr.h"

#include "core/bytestreams/QSPosixFileStreamImp.h"
#include "core/bytestreams/QSStreamFactory.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/files/QSFile.h"
#include "core/strings/QSString.h"

#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

std::unique_ptr<QSStringResList> MakeTable(const std::vector<const char*>& lines) {
    auto table = std::make_unique<QSStringResList>();
    for (const char* line : lines)
        table->ReadLine(line);
    return table;
}

} // namespace

// Table lines in, look-ups out.
TEST(QSStringResourceMgrTest, TableLinesGiveTheLookUps) {
    struct LookUp {
        const char* table;
        int index;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<std::vector<const char*>> tables; // the lines of each table, in load order
        std::vector<LookUp> lookUps;
    } cases[] = {
        {"a name line, comments and empty lines skipped, a lone slash or hash is an entry",
         {{"##Core", "// comment", "", "First", "Second\\tline", "/", "#"}},
         {{"Core", 0, "First"},
          {"Core", 1, "Second\tline"},
          {"Core", 2, "/"},
          {"Core", 3, "#"},
          {"Core", 4, ""}}},
        {"a later name line renames the table and keeps its entries",
         {{"##Old", "kept", "##New", "added"}},
         {{"New", 0, "kept"}, {"New", 1, "added"}, {"Old", 0, ""}}},
        {"unknown tables and indices out of range give the empty text",
         {{"##Core", "only"}},
         {{"Core", -1, ""}, {"Core", 1, ""}, {"core", 0, ""}, {"Missing", 0, ""}}},
        {"no tables at all", {}, {{"Core", 0, ""}}},
        {"a later table of the same name supplies the entries the first lacks",
         {{"##Core", "first 0", "first 1", "first 2"},
          {"##Core", "second 0", "second 1", "second 2", "second 3", "second 4", "second 5",
           "second 6", "second 7"}},
         {{"Core", 1, "first 1"}, {"Core", 7, "second 7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSStringResourceMgr mgr;
        for (const auto& lines : c.tables)
            mgr.AppendTable(MakeTable(lines));
        for (const LookUp& lookUp : c.lookUps)
            EXPECT_EQ(mgr.FindString({lookUp.table, lookUp.index}), lookUp.text)
                << lookUp.table << " " << lookUp.index;
    }
}

TEST(QSStringResourceMgrTest, DecodeEscapes) {
    struct Case {
        const char* name;
        const char* entry;
        const char* decoded;
    } cases[] = {
        {"tab", "a\\tb", "a\tb"},
        {"line feed and return", "a\\nb\\rc", "a\nb\rc"},
        {"backslash", "a\\\\b", "a\\b"},
        {"unknown escape drops both characters", "a\\qb", "ab"},
        {"trailing backslash dropped", "end\\", "end"},
        {"escaped backslash before n stays literal", "\\\\n", "\\n"},
        {"no escapes", "plain text", "plain text"},
        {"only a backslash", "\\", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSStringResourceMgr::DecodeEscapes(c.entry), c.decoded);
    }
}

TEST(QSStringResourceMgrTest, LoadsEveryTextFileOfTheFolderInListingOrder) {
    QSTemporaryFolder folder;
    folder.WriteFile("1 first.txt", "##Core\r\n// comment\r\n\r\nFirst\r\nSecond\\tline\r\nthird");
    folder.WriteFile("2 second.txt", "\xEF\xBB\xBF##Core\n0\n1\n2\n3\n4\n5\n6\nseven\n");
    folder.WriteFile("3 other.dat", "##Core\nnot a table\n");
    folder.WriteFile("4 empty.txt", "");
    std::filesystem::create_directory(folder.Path() / "5 folder.txt");
    const QSStringResourceMgr mgr(folder.Directory());

    EXPECT_EQ(mgr.FindString({"Core", 0}), "First");
    EXPECT_EQ(mgr.FindString({"Core", 1}), "Second\tline");
    EXPECT_EQ(mgr.FindString({"Core", 2}), "third");
    EXPECT_EQ(mgr.FindString({"Core", 7}), "seven");
    EXPECT_EQ(mgr.FindString({"Core", 8}), "");
}

TEST(QSStringResourceMgrTest, AMissingFolderLoadsNothing) {
    QSTemporaryFolder folder;
    const QSStringResourceMgr mgr(folder.Directory().GetSubdirectory("Resources"));
    EXPECT_EQ(mgr.FindString({"Core", 0}), "");
}

TEST(QSStringResourceMgrTest, AFileShorterThanItsSizeEndsItsTable) {
    // A file cut short after it was opened still reports its old size.
    class ShrunkFile : public QSPosixFileStreamImp {
    public:
        using QSPosixFileStreamImp::QSPosixFileStreamImp;
        int Size() override { return QSPosixFileStreamImp::Size() + 100; }
    };
    class ShrunkFiles : public QSStreamFactory {
    public:
        std::unique_ptr<QSFileStreamImp> CreateFileStreamImp(const QSFile& file) override {
            return std::make_unique<ShrunkFile>(file);
        }
    };
    QSTemporaryFolder folder;
    folder.WriteFile("Core.txt", "##Core\nFirst\n");
    QSStringResourceMgr mgr;
    {
        const ScopedFake<QSStreamFactory, ShrunkFiles> shrunk;
        mgr.LoadTable(QSFile(folder.Spec("Core.txt")));
    }
    EXPECT_EQ(mgr.FindString({"Core", 0}), "First");
}

// The process's manager is built by the first look-up from the bundle's resources; each test
// empties its holder, so that its first look-up builds the manager afresh.
TEST(QSStringResourceMgrTest, TheProcessManagerReadsTheBundlesResourcesFolder) {
    QSTemporaryFolder root;
    const ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> directories(root.Path());
    const auto resources = root.Path() / "bundle" / "Data" / "Resources";
    std::filesystem::create_directories(resources);
    std::ofstream(resources / "Core.txt") << "##Core\nUndo\n";
    const ScopedService<QSStringResourceMgr> firstUse;

    EXPECT_EQ(QSString(QSStringResourceID("Core", 0)).CStr(), std::string("Undo"));
    EXPECT_EQ(QSStringResourceMgr::GetString({"Core", 1}), "");
}

TEST(QSStringResourceMgrTest, WithoutADirectoryFactoryEveryLookUpIsEmpty) {
    const ScopedService<QSDirectoryFactory> noDirectories;
    const ScopedService<QSStringResourceMgr> firstUse;

    EXPECT_TRUE(QSString(QSStringResourceID("Core", 0)).IsEmpty());
    EXPECT_EQ(QSStringResourceMgr::GetText({"Core", 0}), "");
}
