#include "core/files/QSFileSpec.h"

#include "core/base/QSException.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSDirectoryIterator.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileKind.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QSFileSpecTest, NamesAndFoldersOfAPath) {
    const QSFileSpec spec("/a/b/c.txt");
    EXPECT_EQ(spec.GetName(), "c.txt");
    EXPECT_EQ(spec.GetDirectory().GetSpec().GetPath(), "/a/b");
    EXPECT_EQ(QSFileSpec(spec.GetDirectory(), "d.log").GetPath(), "/a/b/d.log");
    EXPECT_FALSE(QSFileSpec().Exists());
    EXPECT_TRUE(QSFileSpec().IsEmpty());
}

TEST(QSFileSpecTest, ExistsFollowsTheFileSystem) {
    QSTemporaryFolder folder;
    EXPECT_FALSE(folder.Spec("a.txt").Exists());
    folder.WriteFile("a.txt", "x");
    EXPECT_TRUE(folder.Spec("a.txt").Exists());
    EXPECT_TRUE(folder.Directory().GetSpec().Exists());
}

TEST(QSFileSpecTest, KindComesFromTheExtension) {
    struct Case {
        const char* name;
        int kind;
    };
    const Case cases[] = {
        {"Quillstone.txt", QSFileKind::kText},     {"UPPER.TXT", QSFileKind::kText},
        {"archive.txt.gz", QSFileKind::kUnknown},  {"txt", QSFileKind::kUnknown},
        {"script.qsr", QSFileKind::kLegacyScript},
    };
    EXPECT_EQ(QSFileKind::kText, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSFileSysObj(QSFileSpec(std::string("/x/") + c.name)).GetKind(), c.kind);
    }
}

TEST(QSDirectoryTest, SubfoldersAndFiles) {
    QSTemporaryFolder folder;
    const QSDirectory root = folder.Directory();
    const QSDirectory logs = root.GetSubdirectory("Logs");
    EXPECT_EQ(logs.GetSpec().GetPath(), (folder.Path() / "Logs").string());
    EXPECT_FALSE(logs.Exists());
    logs.Create();
    EXPECT_TRUE(logs.Exists());
    EXPECT_FALSE(logs.IsFile());

    // The two-argument constructor checks that the parent exists.
    EXPECT_EQ(QSDirectory(root, "Logs").GetSpec().GetPath(), logs.GetSpec().GetPath());
    EXPECT_TRUE(QSDirectory(root.GetSubdirectory("missing"), "Logs").GetSpec().IsEmpty());

    const QSFile plain = logs.GetFile("a.log");
    EXPECT_FALSE(plain.Exists());
    const QSFile made = logs.GetFile("a.log", QSFileKind::kText);
    EXPECT_TRUE(made.IsFile());
    EXPECT_EQ(made.GetDirectory().GetSpec().GetPath(), logs.GetSpec().GetPath());
}

TEST(QSDirectoryTest, GetFileWithAKindKeepsAnExistingFile) {
    QSTemporaryFolder folder;
    folder.WriteFile("keep.txt", "contents");
    folder.Directory().GetFile("keep.txt", QSFileKind::kText);
    EXPECT_EQ(folder.ReadFile("keep.txt"), "contents");
}

TEST(QSDirectoryIteratorTest, YieldsEntriesInNameOrderWithFilters) {
    QSTemporaryFolder folder;
    folder.WriteFile("b.txt", "");
    folder.WriteFile("a.txt", "");
    folder.Directory().GetSubdirectory("c").Create();
    struct Case {
        int filter;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {0, {"a.txt", "b.txt", "c"}},
        {QSDirectoryIterator::kFilesOnly, {"a.txt", "b.txt"}},
        {QSDirectoryIterator::kDirectoriesOnly, {"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        std::vector<std::string> names;
        for (QSDirectoryIterator it(folder.Directory(), c.filter);
             it != QSDirectoryIterator::EndIterator(); ++it)
            names.push_back((*it).GetName());
        EXPECT_EQ(names, c.names);
    }
}

TEST(QSDirectoryIteratorTest, MissingFolderRaisesPathNotFound) {
    QSTemporaryFolder folder;
    EXPECT_THROW(QSDirectoryIterator(folder.Directory().GetSubdirectory("none"), 0),
                 QSPathNotFoundException);
    EXPECT_THROW(QSDirectoryIterator(QSDirectory(), 0), QSPathNotFoundException);
}

TEST(QSDirectoryFactoryTest, FakeFactoryPointsAtTemporaryFolders) {
    QSTemporaryFolder folder;
    QSFakeDirectoryFactory factory(folder.Path());
    EXPECT_TRUE(factory.GetBundleDataDirectory().Exists());
    EXPECT_EQ(factory.GetBundleDataDirectory().GetName(), "Data");
    EXPECT_TRUE(factory.GetApplicationDataDirectory().Exists());
}
