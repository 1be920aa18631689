#include "core/files/QSAtomicFileWriter.h"

#include "QSTestFolders.h"
#include "core/base/QSException.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <sys/stat.h>

namespace {
int EntryCount(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                          std::filesystem::directory_iterator()));
}
} // namespace

TEST(QSAtomicFileWriterTest, CommitReplacesTheTargetAndLeavesNoTemporary) {
    QSTemporaryFolder folder;
    folder.WriteFile("prefs", "old");
    ::chmod((folder.Path() / "prefs").c_str(), 0640);
    {
        QSAtomicFileWriter writer(folder.Spec("prefs"));
        EXPECT_EQ(std::filesystem::path(writer.GetTemporaryPath()).parent_path(), folder.Path());
        writer.Write("new contents", 12);
        EXPECT_EQ(folder.ReadFile("prefs"), "old");
        writer.Commit();
        EXPECT_TRUE(writer.IsCommitted());
    }
    EXPECT_EQ(folder.ReadFile("prefs"), "new contents");
    EXPECT_EQ(EntryCount(folder.Path()), 1);
    struct stat status;
    ASSERT_EQ(::stat((folder.Path() / "prefs").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST(QSAtomicFileWriterTest, WriterDestroyedWithoutCommitLeavesTheOldFile) {
    QSTemporaryFolder folder;
    folder.WriteFile("prefs", "old");
    {
        QSAtomicFileWriter writer(folder.Spec("prefs"));
        writer.Write("partial", 7);
    }
    EXPECT_EQ(folder.ReadFile("prefs"), "old");
    EXPECT_EQ(EntryCount(folder.Path()), 1);
}

TEST(QSAtomicFileWriterTest, PositionedWritesPatchTheTemporaryFile) {
    QSTemporaryFolder folder;
    QSAtomicFileWriter writer(folder.Spec("new.bin"));
    writer.Write("xxxxpayload", 11);
    writer.Seek(0);
    writer.Write("LEN!", 4);
    EXPECT_EQ(writer.Tell(), 4);
    EXPECT_EQ(writer.Size(), 11);
    writer.SetSize(8);
    writer.Commit();
    EXPECT_EQ(folder.ReadFile("new.bin"), "LEN!payl");
}

TEST(QSAtomicFileWriterTest, FolderThatRefusesFilesRaises) {
    QSTemporaryFolder folder;
    EXPECT_THROW(QSAtomicFileWriter(QSFileSpec(folder.Path() / "missing" / "file")),
                 QSFileException);
}

TEST(QSAtomicFileWriterTest, AFailedOperationMakesCommitRefuse) {
    QSTemporaryFolder folder;
    folder.WriteFile("doc", "old");
    QSAtomicFileWriter writer(folder.Spec("doc"));
    writer.Write("part", 4);
    EXPECT_THROW(writer.Seek(-1), QSFileException);
    EXPECT_THROW(writer.Write("more", 4), QSFileException);
    EXPECT_THROW(writer.Commit(), QSFileException);
    EXPECT_FALSE(writer.IsCommitted());
    EXPECT_EQ(folder.ReadFile("doc"), "old");
}

TEST(QSAtomicFileWriterTest, ATargetWithTheLongestNameIsReplaced) {
    QSTemporaryFolder folder;
    const std::string name(NAME_MAX, 'n');
    folder.WriteFile(name, "old");
    {
        QSAtomicFileWriter writer(folder.Spec(name));
        writer.Write("new", 3);
        writer.Commit();
    }
    EXPECT_EQ(folder.ReadFile(name), "new");
    EXPECT_EQ(EntryCount(folder.Path()), 1);
}

TEST(QSAtomicFileWriterTest, SavingThroughALinkReplacesTheFileItPointsTo) {
    QSTemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "scripts");
    folder.WriteFile("scripts/Pilot.qsx", "old");
    std::filesystem::create_symlink(folder.Path() / "scripts" / "Pilot.qsx",
                                    folder.Path() / "Pilot link.qsx");
    {
        QSAtomicFileWriter writer(folder.Spec("Pilot link.qsx"));
        writer.Write("new", 3);
        writer.Commit();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "Pilot link.qsx"));
    EXPECT_EQ(folder.ReadFile("scripts/Pilot.qsx"), "new");
    EXPECT_EQ(EntryCount(folder.Path() / "scripts"), 1);
}
