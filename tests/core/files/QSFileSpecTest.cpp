/*
 * Checks file specs, directories, files and the directory iterator working together. The first
 * tests treat paths as text: splitting, joining, closing slashes and file URLs. The later ones
 * work on a QSTemporaryFolder and check which calls touch the disk, which merely build a path, and
 * how failure is reported. Deleting answers false, a missing parent gives an empty spec, and
 * iterating over a missing folder throws.
 */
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

// Closing slashes are dropped on construction, so both spellings compare equal and GetName() is
// not empty. The root keeps its slash, since nothing would be left without it.
TEST(QSFileSpecTest, AFolderIsOneWithOrWithoutItsClosingSlash) {
    EXPECT_EQ(QSFileSpec("/tmp/x/"), QSFileSpec("/tmp/x"));
    EXPECT_EQ(QSFileSpec("/tmp/x//").GetName(), "x");
    EXPECT_EQ(QSDirectory(QSFileSpec("/tmp/x/")).GetName(), "x");
    EXPECT_EQ(QSFileSpec("/").GetPath(), "/");
    EXPECT_EQ(QSFileSpec("notes/").GetPath(), "notes");
}

// Only "file:" followed by a slash is read as a URL, in any letter case, so "file:notes.qsx" stays
// a path. The host must be empty or localhost; another one gives an empty path. Escapes are
// decoded and the query and fragment cut off, but an incomplete escape, as in "100%.qsx", is kept
// as it stands.
TEST(QSFileSpecTest, ATextNamesAFileByItsPathOrItsFileURL) {
    struct Case {
        const char* text;
        const char* path;
    };
    const Case cases[] = {
        {"/home/ana/Script.qsx", "/home/ana/Script.qsx"},
        {"file:///home/ana/My%20Script%23.qsx", "/home/ana/My Script#.qsx"},
        {"FILE://localhost/tmp/a.qsx", "/tmp/a.qsx"},
        {"file:/tmp/a.qsx", "/tmp/a.qsx"},
        {"file:///tmp/%E6%97%A5.qsx?x=1#top", "/tmp/\xE6\x97\xA5.qsx"},
        {"file:///tmp/100%.qsx", "/tmp/100%.qsx"},
        {"file:notes.qsx", "file:notes.qsx"},
        {"file://elsewhere/tmp/a.qsx", ""},
        {"Script.qsx", "Script.qsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QSFileSpec::FromPathOrURL(c.text).GetPath(), c.path);
    }
}

TEST(QSFileSpecTest, ExistsFollowsTheFileSystem) {
    QSTemporaryFolder folder;
    // The answer is not fixed when a spec is made: the same path is missing here and found after
    // the write. Folders count as existing too.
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
    // Pins the number itself, so inserting a kind before kText fails here.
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
    // GetSubdirectory() only builds the path; Create() makes the folder.
    EXPECT_FALSE(logs.Exists());
    logs.Create();
    EXPECT_TRUE(logs.Exists());
    EXPECT_FALSE(logs.IsFile());

    // The two-argument constructor checks that the parent exists.
    EXPECT_EQ(QSDirectory(root, "Logs").GetSpec().GetPath(), logs.GetSpec().GetPath());
    // A missing parent does not throw but leaves the new directory with an empty spec.
    EXPECT_TRUE(QSDirectory(root.GetSubdirectory("missing"), "Logs").GetSpec().IsEmpty());

    const QSFile plain = logs.GetFile("a.log");
    EXPECT_FALSE(plain.Exists());
    // Passing a kind creates the file at once, while the call without one above leaves the disk
    // alone.
    const QSFile made = logs.GetFile("a.log", QSFileKind::kText);
    EXPECT_TRUE(made.IsFile());
    EXPECT_EQ(made.GetDirectory().GetSpec().GetPath(), logs.GetSpec().GetPath());
}

TEST(QSDirectoryTest, DeletesOnlyWhatIsInsideIt) {
    QSTemporaryFolder folder;
    folder.WriteFile("old.qsx", "x");
    const QSDirectory inner = folder.Directory().CreateSubdirectory("inner");
    EXPECT_TRUE(folder.Directory().DeleteFile("old.qsx"));
    EXPECT_FALSE(folder.Spec("old.qsx").Exists());
    // Deleting a file that is already gone answers false and does not throw.
    EXPECT_FALSE(folder.Directory().DeleteFile("old.qsx"));
    folder.WriteFile("kept.qsx", "x");
    // Only a plain name is accepted. "../kept.qsx" would reach a real file in the parent folder,
    // so the check after the loop proves that nothing was deleted.
    for (const char* outside : {"../kept.qsx", "..", ".", "", "a/b"})
        EXPECT_FALSE(inner.DeleteFile(outside)) << outside;
    EXPECT_TRUE(folder.Spec("kept.qsx").Exists());
    EXPECT_FALSE(QSDirectory().DeleteFile("kept.qsx"));
}

// The call creates a file only where there is none; an existing one must not be emptied.
TEST(QSDirectoryTest, GetFileWithAKindKeepsAnExistingFile) {
    QSTemporaryFolder folder;
    folder.WriteFile("keep.txt", "contents");
    folder.Directory().GetFile("keep.txt", QSFileKind::kText);
    EXPECT_EQ(folder.ReadFile("keep.txt"), "contents");
}

TEST(QSDirectoryIteratorTest, YieldsEntriesInNameOrderWithFilters) {
    QSTemporaryFolder folder;
    // Written in reverse, so the expected order cannot come from the order of creation.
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
        // Filter 0 lets files and folders through alike, sorted together by name.
        for (QSDirectoryIterator it(folder.Directory(), c.filter);
             it != QSDirectoryIterator::EndIterator(); ++it)
            names.push_back((*it).GetName());
        EXPECT_EQ(names, c.names);
    }
}

TEST(QSDirectoryIteratorTest, MissingFolderRaisesPathNotFound) {
    QSTemporaryFolder folder;
    // The constructor itself throws, before any entry is read; a directory without a path is
    // treated like a missing one.
    EXPECT_THROW(QSDirectoryIterator(folder.Directory().GetSubdirectory("none"), 0),
                 QSPathNotFoundException);
    EXPECT_THROW(QSDirectoryIterator(QSDirectory(), 0), QSPathNotFoundException);
}

TEST(QSDirectoryFactoryTest, FakeFactoryPointsAtTemporaryFolders) {
    QSTemporaryFolder folder;
    QSFakeDirectoryFactory factory(folder.Path());
    // Both data folders exist as soon as the factory is built, so code using them need not create
    // them first.
    EXPECT_TRUE(factory.GetBundleDataDirectory().Exists());
    EXPECT_EQ(factory.GetBundleDataDirectory().GetName(), "Data");
    EXPECT_TRUE(factory.GetApplicationDataDirectory().Exists());
}
