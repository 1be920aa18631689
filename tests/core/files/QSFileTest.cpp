/*
 * Exercises file copies, moves, dates and write locks, and the making of subfolders, against real
 * files in temporary folders. One table of cases drives both the copy and the move test: for each
 * row a fresh fixture puts the source and the chosen obstacle on disk, the operation runs, and the
 * folder is read back. Copy answers a bool and move a status, so a row carries both expectations.
 * The later tests build their own folder and need no table.
 */
#include "core/files/QSFile.h"

#include "core/base/QSException.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSFileKind.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What lies at the target before a copy or move.
enum class Target { kNothing, kFile, kFolder, kMissingFolder };

// One row serves both transfer tests: `succeeds` is the answer of CopyTo, `moveStatus` that of
// MoveTo. The two must agree, so 0 stands exactly where `succeeds` is true. `replace` is passed to
// the copy as it is and turned into a flag for the move.
struct TransferCase {
    const char* name;
    Target target;
    bool replace;
    bool succeeds;
    int moveStatus;
};

// Permission to replace covers files only: a folder at the target fails with EISDIR even though
// `replace` is true. A missing parent folder has a status of the class's own instead of an errno
// value.
const TransferCase kTransferCases[] = {
    {"new name", Target::kNothing, false, true, 0},
    {"onto a file, replacing", Target::kFile, true, true, 0},
    {"onto a file, keeping it", Target::kFile, false, false, EEXIST},
    {"onto a folder", Target::kFolder, true, false, EISDIR},
    {"into a missing folder", Target::kMissingFolder, true, false, QSFile::kDirectoryNotFound},
};

// A source file "a.txt" and the target of the case, "b.txt" or "missing/b.txt".
class TransferFixture {
public:
    // The state on disk must be complete before a test takes its first entry count, so everything
    // is laid out here. For kMissingFolder the parent "missing" is deliberately not created; only
    // the path is formed.
    explicit TransferFixture(Target target) {
        mFolder.WriteFile("a.txt", "source");
        if (target == Target::kFile)
            mFolder.WriteFile("b.txt", "old target");
        if (target == Target::kFolder)
            mFolder.Directory().GetSubdirectory("b.txt").Create();
        mTarget = target == Target::kMissingFolder ? mFolder.Spec("missing/b.txt")
                                                   : mFolder.Spec("b.txt");
    }

    QSFile Source() const { return QSFile(mFolder.Spec("a.txt")); }
    const QSFileSpec& TargetSpec() const { return mTarget; }
    std::string Read(const char* name) const { return mFolder.ReadFile(name); }
    bool Exists(const char* name) const { return mFolder.Spec(name).Exists(); }
    // Nothing but the two files of the case, no temporary file.
    int EntryCount() const { return QSEntryCount(mFolder.Path()); }

private:
    // Owns the files on disk, so a fixture made anew for each row keeps one case from seeing what
    // another left behind.
    QSTemporaryFolder mFolder;
    QSFileSpec mTarget;
};
} // namespace

// A copy is all or nothing: on failure the source and an existing target file keep their text, and
// in either case the source stays.
TEST(QSFileTest, CopyReplacesWhollyOrLeavesBothFiles) {
    for (const TransferCase& c : kTransferCases) {
        SCOPED_TRACE(c.name);
        const TransferFixture fixture(c.target);
        // Taken before the copy, because the number of entries already there differs by case: one
        // for a new name, two when a file or folder occupies the target.
        const int entries = fixture.EntryCount();
        EXPECT_EQ(fixture.Source().CopyTo(fixture.TargetSpec(), c.replace), c.succeeds);
        EXPECT_EQ(fixture.Read("a.txt"), "source");
        if (c.succeeds) {
            EXPECT_EQ(fixture.Read("b.txt"), "source");
        } else if (c.target == Target::kFile) {
            EXPECT_EQ(fixture.Read("b.txt"), "old target");
        }
        // Only a copy to a new name may add an entry, 1 becoming 2. Replacing "b.txt" leaves 2,
        // and a failed copy changes nothing, so a leftover temporary file would show up here as
        // one too many.
        EXPECT_EQ(fixture.EntryCount(),
                  entries + (c.succeeds && c.target == Target::kNothing ? 1 : 0));
    }
}

// The file object follows its file: after a successful move its spec is the target, and after a
// failed one it still names "a.txt". The object is therefore not const here.
TEST(QSFileTest, MoveAnswersItsStatusAndNamesTheNewPlace) {
    for (const TransferCase& c : kTransferCases) {
        SCOPED_TRACE(c.name);
        const TransferFixture fixture(c.target);
        QSFile file = fixture.Source();
        EXPECT_EQ(file.MoveTo(fixture.TargetSpec(), c.replace ? QSFile::kReplaceExisting : 0),
                  c.moveStatus);
        if (c.succeeds) {
            EXPECT_FALSE(fixture.Exists("a.txt"));
            EXPECT_EQ(fixture.Read("b.txt"), "source");
            EXPECT_EQ(file.GetSpec(), fixture.TargetSpec());
        } else {
            EXPECT_EQ(fixture.Read("a.txt"), "source");
            EXPECT_EQ(file.GetName(), "a.txt");
            if (c.target == Target::kFile) {
                EXPECT_EQ(fixture.Read("b.txt"), "old target");
            }
        }
    }
}

TEST(QSFileTest, CopyOfAMissingFileFails) {
    QSTemporaryFolder folder;
    EXPECT_FALSE(QSFile(folder.Spec("none.txt")).CopyTo(folder.Spec("b.txt"), true));
    EXPECT_FALSE(folder.Spec("b.txt").Exists());
    // Copy can only say false for a missing source, while move passes on the system's reason.
    EXPECT_EQ(QSFile(folder.Spec("none.txt")).MoveTo(folder.Spec("b.txt"), 0), ENOENT);
}

TEST(QSFileTest, ModificationDateIsInUTC) {
    QSTemporaryFolder folder;
    folder.WriteFile("dated.txt", "x");
    // 2021-03-04 05:06:07 UTC.
    const timespec times[2] = {{1614834367, 0}, {1614834367, 0}};
    // The two entries set the access and the modification time alike. ASSERT is used because the
    // date checks below mean nothing if the time was not set.
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.Spec("dated.txt").GetPath().c_str(), times, 0), 0);
    const QSFile file(folder.Spec("dated.txt"));
    EXPECT_EQ(file.GetModificationDate(), "2021-03-04 05:06:07");
    // The patterns order the parts differently: the call without an argument puts the year first,
    // this one the month, so 4 March reads "03-04-2021".
    EXPECT_EQ(file.GetModificationDate(""), "03-04-2021");
    EXPECT_EQ(file.GetModificationDate("yyyy"), "2021");
    EXPECT_EQ(QSFile(folder.Spec("none.txt")).GetModificationDate(), "");
    EXPECT_EQ(QSFile().GetModificationDate(), "");
}

// Locking clears the write bit for owner, group and others together: mode 0664 becomes 0444.
// Unlocking is checked only by its effect, not by which bits come back.
TEST(QSFileTest, LockingTakesTheWritePermissionsAway) {
    QSTemporaryFolder folder;
    folder.WriteFile("script.qsx", "x");
    ::chmod(folder.Spec("script.qsx").GetPath().c_str(), 0664);
    const QSFileSpec spec = folder.Spec("script.qsx");
    EXPECT_FALSE(spec.IsLocked());
    spec.SetLocked(true);
    EXPECT_TRUE(spec.IsLocked());
    struct stat status;
    ASSERT_EQ(::stat(spec.GetPath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0444u);
    // Permission bits do not bind the superuser.
    if (::geteuid() != 0) {
        EXPECT_FALSE(QSFile(spec).IsWritable());
    }
    spec.SetLocked(false);
    EXPECT_FALSE(spec.IsLocked());
    EXPECT_TRUE(QSFile(spec).IsWritable());

    // A path that names nothing on disk throws, whereas a spec without a path counts as unlocked
    // and ignores the request. Callers need a handler only for the first case.
    EXPECT_THROW(folder.Spec("none").IsLocked(), QSFileException);
    EXPECT_THROW(folder.Spec("none").SetLocked(true), QSFileException);
    EXPECT_FALSE(QSFileSpec().IsLocked());
    QSFileSpec().SetLocked(true);
    EXPECT_FALSE(QSFile(folder.Spec("none")).IsWritable());
    EXPECT_TRUE(folder.Directory().IsWritable());
}

// Failure is answered with a directory whose spec is empty, not with an exception, so callers have
// to look at the spec before using the result.
TEST(QSDirectoryTest, CreateSubdirectoryMakesOneLevel) {
    QSTemporaryFolder folder;
    const QSDirectory root = folder.Directory();
    const QSDirectory made = root.CreateSubdirectory("Quillstone");
    EXPECT_TRUE(made.Exists());
    EXPECT_EQ(made.GetSpec(), root.GetSubdirectory("Quillstone").GetSpec());
    // Found again when it is there already.
    EXPECT_EQ(root.CreateSubdirectory("Quillstone").GetSpec(), made.GetSpec());
    // No missing parent is made, and a file does not pass for a folder.
    EXPECT_TRUE(root.GetSubdirectory("missing").CreateSubdirectory("x").GetSpec().IsEmpty());
    EXPECT_FALSE(root.GetSubdirectory("missing").Exists());
    folder.WriteFile("taken", "");
    EXPECT_TRUE(root.CreateSubdirectory("taken").GetSpec().IsEmpty());
    EXPECT_TRUE(QSDirectory().CreateSubdirectory("x").GetSpec().IsEmpty());
}
