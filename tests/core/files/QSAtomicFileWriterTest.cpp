#include "core/files/QSAtomicFileWriter.h"

#include "core/base/QSException.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// While set, fchmod fails with this error everywhere in this binary, as it does on file systems
// that refuse modes. The writer's temporary file then keeps the mode it was created with.
int gFchmodError = 0;

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
} // namespace

extern "C" int fchmod(int fd, mode_t mode) noexcept {
    if (gFchmodError != 0) {
        errno = gFchmodError;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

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
    EXPECT_EQ(QSEntryCount(folder.Path()), 1);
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
    EXPECT_EQ(QSEntryCount(folder.Path()), 1);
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
    EXPECT_EQ(QSEntryCount(folder.Path()), 1);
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
    EXPECT_EQ(QSEntryCount(folder.Path() / "scripts"), 1);
}

TEST(QSAtomicFileWriterTest, TheTemporaryFileTakesTheOldFilesModeOrThatOfANewFile) {
    QSTemporaryFolder folder;
    folder.WriteFile("private.qsx", "old");
    ::chmod((folder.Path() / "private.qsx").c_str(), 0600);
    folder.WriteFile("shared.qsx", "old");
    ::chmod((folder.Path() / "shared.qsx").c_str(), 0664);
    struct Case {
        const char* name;
        mode_t mode;
    };
    const Case cases[] = {
        {"private.qsx", 0600},
        {"shared.qsx", 0664},
        {"new.qsx", 0666 & ~CurrentUmask()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSAtomicFileWriter writer(folder.Spec(c.name));
        EXPECT_EQ(ModeOf(writer.GetTemporaryPath()), c.mode);
        writer.Commit();
        EXPECT_EQ(ModeOf(folder.Path() / c.name), c.mode);
    }
}

// Without fchmod the mode seen is the one the file was created with: nobody but its owner may
// read the new content of a document, whatever the old file allowed.
TEST(QSAtomicFileWriterTest, ARefusedModeChangeSavesTheFileReadableByItsOwnerAlone) {
    QSTemporaryFolder folder;
    folder.WriteFile("shared.qsx", "old");
    ::chmod((folder.Path() / "shared.qsx").c_str(), 0644);
    gFchmodError = EPERM;
    {
        QSAtomicFileWriter writer(folder.Spec("shared.qsx"));
        EXPECT_EQ(ModeOf(writer.GetTemporaryPath()), 0600u);
        writer.Write("new", 3);
        writer.Commit();
    }
    gFchmodError = 0;
    EXPECT_EQ(folder.ReadFile("shared.qsx"), "new");
    EXPECT_EQ(ModeOf(folder.Path() / "shared.qsx"), 0600u);
}

// A save killed half-way leaves its temporary file; the kernel drops the lock its writer held.
TEST(QSAtomicFileWriterTest, TheNextSaveRemovesTheTemporaryFilesOfKilledSaves) {
    QSTemporaryFolder folder;
    folder.WriteFile("Pilot.qsx", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QSAtomicFileWriter writer(folder.Spec("Pilot.qsx"));
        writer.Write("half", 4);
        ::_exit(0); // killed: no destructor runs
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Names that are not temporary files of this document stay.
    folder.WriteFile(".Other.qsx.tmp-abcd1234", "another document's");
    folder.WriteFile(".Pilot.qsx.tmp-NOT-MINE", "the user's");
    ASSERT_EQ(QSEntryCount(folder.Path()), 4);

    {
        QSAtomicFileWriter writer(folder.Spec("Pilot.qsx"));
        writer.Write("new", 3);
        writer.Commit();
    }
    EXPECT_EQ(folder.ReadFile("Pilot.qsx"), "new");
    EXPECT_EQ(QSEntryCount(folder.Path()), 3);
    EXPECT_EQ(folder.ReadFile(".Other.qsx.tmp-abcd1234"), "another document's");
    EXPECT_EQ(folder.ReadFile(".Pilot.qsx.tmp-NOT-MINE"), "the user's");
}

// What a killed save left can be found before the next save of the document removes it: the
// writer's own file while it lives is not among them.
TEST(QSAtomicFileWriterTest, TheTemporaryFilesOfKilledSavesCanBeFoundUntilTheNextSave) {
    QSTemporaryFolder folder;
    folder.WriteFile("Pilot.qsx", "old");
    EXPECT_TRUE(QSAtomicFileWriter::FindAbandonedTemporaries(folder.Spec("Pilot.qsx")).empty());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QSAtomicFileWriter writer(folder.Spec("Pilot.qsx"));
        writer.Write("whole new", 9);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const auto found = QSAtomicFileWriter::FindAbandonedTemporaries(folder.Spec("Pilot.qsx"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(QSTemporaryFolder().ReadFile(found[0].GetPath()), "whole new");

    QSAtomicFileWriter live(folder.Spec("Pilot.qsx"));
    EXPECT_TRUE(QSAtomicFileWriter::FindAbandonedTemporaries(folder.Spec("Pilot.qsx")).empty());
}

// A rename replaces a file whatever its permissions say, so the writer refuses one that is not to
// be written, also for the superuser; the file stays as it was.
TEST(QSAtomicFileWriterTest, AReadOnlyFileIsNotReplaced) {
    QSTemporaryFolder folder;
    folder.WriteFile("locked.qsx", "theirs");
    ::chmod((folder.Path() / "locked.qsx").c_str(), 0444);
    folder.WriteFile("open.qsx", "mine");
    EXPECT_TRUE(QSAtomicFileWriter::IsReadOnly(folder.Spec("locked.qsx")));
    EXPECT_FALSE(QSAtomicFileWriter::IsReadOnly(folder.Spec("open.qsx")));
    EXPECT_FALSE(QSAtomicFileWriter::IsReadOnly(folder.Spec("new.qsx")));
    EXPECT_THROW(QSAtomicFileWriter{folder.Spec("locked.qsx")}, QSReadOnlyFileException);
    EXPECT_EQ(folder.ReadFile("locked.qsx"), "theirs");
    EXPECT_EQ(QSEntryCount(folder.Path()), 2) << "no temporary file is left";
}

// Only the superuser may give a file to another user; others keep their own saves.
TEST(QSAtomicFileWriterTest, TheReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may save a file that another user owns";
    QSTemporaryFolder folder;
    folder.WriteFile("theirs.qsx", "old");
    ASSERT_EQ(::chown((folder.Path() / "theirs.qsx").c_str(), 4321, 8765), 0);
    ::chmod((folder.Path() / "theirs.qsx").c_str(), 0640);
    {
        QSAtomicFileWriter writer(folder.Spec("theirs.qsx"));
        writer.Write("new", 3);
        writer.Commit();
    }
    struct stat status {};
    ASSERT_EQ(::stat((folder.Path() / "theirs.qsx").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.ReadFile("theirs.qsx"), "new");
}

// The lock belongs to the writer's own open file, so even a second save in the same process
// (an auto-save beside a save) leaves the first one's file alone.
TEST(QSAtomicFileWriterTest, ASaveNeverRemovesTheTemporaryFileOfALiveWriter) {
    QSTemporaryFolder folder;
    folder.WriteFile("Pilot.qsx", "old");
    QSAtomicFileWriter first(folder.Spec("Pilot.qsx"));
    first.Write("first", 5);
    {
        QSAtomicFileWriter second(folder.Spec("Pilot.qsx"));
        second.Write("second", 6);
        second.Commit();
    }
    EXPECT_TRUE(std::filesystem::exists(first.GetTemporaryPath()));
    first.Commit();
    EXPECT_EQ(folder.ReadFile("Pilot.qsx"), "first");
    EXPECT_EQ(QSEntryCount(folder.Path()), 1);
}

TEST(QSAtomicFileWriterTest, ACommittedWriterIsFinished) {
    QSTemporaryFolder folder;
    QSAtomicFileWriter writer(folder.Spec("doc"));
    writer.Write("new", 3);
    writer.Commit();
    EXPECT_THROW(writer.Write("more", 4), QSFileException);
    EXPECT_THROW(writer.SetSize(0), QSFileException);
    EXPECT_THROW(writer.Commit(), QSFileException);
    EXPECT_EQ(folder.ReadFile("doc"), "new");
}
