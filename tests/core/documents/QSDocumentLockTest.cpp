#include "core/documents/QSDocumentLock.h"

#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

// Another running program holds the lock until it ends; then its lock is stale and a new one is
// taken over it.
TEST(QSDocumentLock, AnotherLiveProgramIsNamedUntilItEnds) {
    QSTemporaryFolder folder;
    folder.WriteFile("Pilot.qsx", "script");
    const QSFileSpec script = folder.Spec("Pilot.qsx");
    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QSDocumentLock lock;
        lock.Take(script);
        char byte = lock.IsHeld() ? 'y' : 'n';
        (void)!::write(fromChild[1], &byte, 1);
        (void)!::read(toChild[0], &byte, 1);
        ::_exit(0); // killed: the lock file stays behind
    }
    char byte = 0;
    ASSERT_EQ(::read(fromChild[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    EXPECT_EQ(QSDocumentLock::OtherHolder(script), "process " + std::to_string(child));
    QSDocumentLock mine;
    mine.Take(script);
    EXPECT_FALSE(mine.IsHeld()) << "another program's live lock stays";

    ASSERT_EQ(::write(toChild[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(std::filesystem::exists(QSDocumentLock::LockFileOf(script).GetFilesystemPath()));
    EXPECT_EQ(QSDocumentLock::OtherHolder(script), "") << "its process is gone";
    mine.Take(script);
    EXPECT_TRUE(mine.IsHeld());
    EXPECT_EQ(QSDocumentLock::OtherHolder(script), "") << "this process's own lock";
    mine.Release();
    EXPECT_FALSE(std::filesystem::exists(QSDocumentLock::LockFileOf(script).GetFilesystemPath()));
    EXPECT_EQ(folder.ReadFile("Pilot.qsx"), "script");
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
        ::close(fd);
}

TEST(QSDocumentLock, MovesWithTheDocumentsFileAndLeavesOthersLocksAlone) {
    QSTemporaryFolder folder;
    QSDocumentLock lock;
    lock.Take(folder.Spec("First.qsx"));
    lock.Take(folder.Spec("Second.qsx"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".First.qsx.lock"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / ".Second.qsx.lock"));
    // A damaged lock file is no one's lock; the file is the user's to keep.
    folder.WriteFile(".Third.qsx.lock", "not a process\n");
    EXPECT_EQ(QSDocumentLock::OtherHolder(folder.Spec("Third.qsx")), "");
    lock.Release();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".Second.qsx.lock"));
    EXPECT_EQ(QSDocumentLock::OtherHolder(QSFileSpec()), "");

    // A document reverted takes its file's lock anew before the old one goes: the old one's
    // release leaves the new lock.
    QSDocumentLock old;
    old.Take(folder.Spec("First.qsx"));
    QSDocumentLock reverted;
    reverted.Take(folder.Spec("First.qsx"));
    old.Release();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / ".First.qsx.lock"));
    reverted.Release();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".First.qsx.lock"));
}
