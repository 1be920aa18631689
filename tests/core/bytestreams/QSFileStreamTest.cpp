/*
 * Checks the buffered file stream twice over. The first group puts an in-memory file beneath it
 * and compares the exact list of operations, which shows when the window is written, refilled or
 * bypassed. The second group uses real files in a temporary folder to show what is left on disk
 * after a commit, a close, a failure or an append. A stream in write mode needs Commit or Close
 * for its bytes to take effect; destroying it discards them.
 */
#include "core/bytestreams/QSFileStream.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStreamIMP.h"
#include "core/bytestreams/QSFileStreamImp.h"
#include "core/bytestreams/QSStreamFactory.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/QSStreamBytes.h"
#include "support/core/QSStreamTestObjects.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
// A platform file in memory that records every operation the file stream asks of it.
struct FakeFile {
    std::string bytes;
    // Entries are in call order and carry the count or position passed in, not the number of bytes
    // moved.
    std::vector<std::string> operations;
    // Returned by Open; 0 means success.
    int openError = 0;
};

class FakeFileStreamImp : public QSFileStreamImp {
public:
    FakeFileStreamImp(const QSFile& file, FakeFile* fake) : QSFileStreamImp(file), mFake(fake) {}

    void Write(const void* source, int count) override {
        Log("write " + std::to_string(count));
        const auto* bytes = static_cast<const char*>(source);
        // Writing past the end grows the file first, and a gap before the position is filled with
        // zero bytes.
        if (mFake->bytes.size() < static_cast<size_t>(mPosition + count))
            mFake->bytes.resize(static_cast<size_t>(mPosition + count));
        std::copy(bytes, bytes + count, mFake->bytes.begin() + mPosition);
        mPosition += count;
    }
    int Read(void* destination, int count) override {
        Log("read " + std::to_string(count));
        // Cuts the request to what is left: with 3 bytes and position 1, a request for 8 gives 2.
        // At position 5 the difference is -2, which the outer max turns into 0.
        const int available =
            std::max(0, std::min(count, static_cast<int>(mFake->bytes.size()) - mPosition));
        std::copy_n(mFake->bytes.begin() + mPosition, available, static_cast<char*>(destination));
        mPosition += available;
        return available;
    }
    // Tell, Size and Open leave no entry in the log, so expected lists need not account for how
    // often the stream calls them.
    int Tell() override { return mPosition; }
    void Seek(int position) override {
        Log("seek " + std::to_string(position));
        mPosition = position;
    }
    int Size() override { return static_cast<int>(mFake->bytes.size()); }
    void SetSize(int size) override {
        Log("size " + std::to_string(size));
        mFake->bytes.resize(static_cast<size_t>(size));
    }
    void Flush() override { Log("flush"); }
    int Open(int) override { return mFake->openError; }
    void Close() override { Log("close"); }

private:
    void Log(std::string operation) { mFake->operations.push_back(std::move(operation)); }

    // Borrowed; the file must outlive the stream that uses it.
    FakeFile* mFake;
    int mPosition = 0;
};

class FakeStreamFactory : public QSStreamFactory {
public:
    explicit FakeStreamFactory(FakeFile* fake) : mFake(fake) {}
    // Implementations made here share one FakeFile but have their own positions, so a second
    // stream sees the bytes the first one left.
    std::unique_ptr<QSFileStreamImp> CreateFileStreamImp(const QSFile& file) override {
        return std::make_unique<FakeFileStreamImp>(file, mFake);
    }

private:
    FakeFile* mFake;
};

class QSFileStreamTest : public ::testing::Test {
protected:
    // Declared before the factory, which keeps its address: members are destroyed in reverse
    // order, so the file goes last.
    FakeFile mFake;
    ScopedFake<QSStreamFactory, FakeStreamFactory> mFactory{&mFake};
    QSFile mFile{QSFileSpec("/nowhere/file.bin")};
};
} // namespace

TEST_F(QSFileStreamTest, WritesBelowTheWindowSizeAreBuffered) {
    const std::string small(QSFileStream::kBufferSize - 1, 's');
    {
        QSFileStream stream(mFile, QSFileStream::kWriteMode);
        stream.Write(small.data(), static_cast<int>(small.size()));
        EXPECT_TRUE(mFake.operations.empty());
        // The size counts bytes still in the window, although the file has received none.
        EXPECT_EQ(stream.Size(), QSFileStream::kBufferSize - 1);
        stream.Commit();
    }
    // One close is listed although the stream was committed and then destroyed, so the destructor
    // must not close it again.
    EXPECT_EQ(mFake.operations, (std::vector<std::string>{"write 10239", "close"}));
    EXPECT_EQ(mFake.bytes, small);
}

TEST_F(QSFileStreamTest, WritesOfTheWindowSizeGoStraightToTheFile) {
    const std::string large(QSFileStream::kBufferSize, 'L');
    QSFileStream stream(mFile, QSFileStream::kWriteMode);
    stream.Write(large.data(), static_cast<int>(large.size()));
    // Checked before any flush or commit: a write of exactly 10240 bytes goes out at once, where
    // one of 10239 waits.
    EXPECT_EQ(mFake.operations, (std::vector<std::string>{"write 10240"}));
}

TEST_F(QSFileStreamTest, PatchingALengthInsideTheWindowCostsNoFileOperation) {
    {
        QSFileStream stream(mFile, QSFileStream::kWriteMode);
        const std::string payload(100, 'p');
        // Holds the place of a length that is known once the payload is written.
        stream.Write("\xff\xff\xff\xff", 4);
        stream.Write(payload.data(), 100);
        stream.Seek(0);
        // 0x64 is 100, the payload's size, with the high byte first. The count is passed because
        // the literal contains zero bytes.
        stream.Write("\0\0\0\x64", 4);
        stream.Seek(104);
        EXPECT_TRUE(mFake.operations.empty());
        EXPECT_EQ(stream.Tell(), 104);
        stream.Flush();
        stream.Commit();
    }
    // The placeholder never reaches the file: one write carries 4 + 100 = 104 bytes with the
    // length already patched. After the flush the commit has nothing left to write.
    EXPECT_EQ(mFake.operations, (std::vector<std::string>{"write 104", "flush", "close"}));
    EXPECT_EQ(mFake.bytes.substr(0, 4), std::string("\0\0\0\x64", 4));
    EXPECT_EQ(mFake.bytes.size(), 104u);
}

TEST_F(QSFileStreamTest, SeekOutsideTheWindowWritesItAndMovesTheFile) {
    QSFileStream stream(mFile, QSFileStream::kWriteMode);
    stream.Write("abcd", 4);
    // These seeks land inside the four buffered bytes, so the edits merge there: abcd becomes
    // abXY, then 1bXY.
    stream.Seek(2);
    stream.Write("XY", 2);
    stream.Seek(0);
    stream.Write("1", 1);
    stream.Flush();
    EXPECT_EQ(mFake.bytes, "1bXY");
    EXPECT_EQ(stream.Tell(), 1);
    // Writing the window leaves the file at 4 while the stream stands at 1, so a seek to 1 has to
    // follow.
    EXPECT_EQ(mFake.operations, (std::vector<std::string>{"write 4", "seek 1", "flush"}));
}

TEST_F(QSFileStreamTest, LargerSizeIsOnlyRecordedSmallerSizeCutsTheFile) {
    mFake.bytes = "0123456789";
    QSFileStream stream(mFile, QSFileStream::kWriteMode);
    // Growing from 10 to 50 changes the reported size without touching the file.
    stream.SetSize(50);
    EXPECT_EQ(stream.Size(), 50);
    EXPECT_TRUE(mFake.operations.empty());
    stream.SetSize(4);
    // 4 is below the file's real 10 bytes, so the cut has to be carried out at once.
    EXPECT_EQ(mFake.operations, (std::vector<std::string>{"size 4"}));
    EXPECT_EQ(stream.Size(), 4);
}

TEST_F(QSFileStreamTest, ReadsAreServedFromOneWindow) {
    mFake.bytes = std::string(20000, 'r');
    // Distinct bytes on both sides of the first window's edge: 10239 is its last offset and 10240
    // the first one beyond it.
    mFake.bytes[10239] = 'e';
    mFake.bytes[10240] = 'n';
    QSFileStream stream(mFile, QSFileStream::kReadMode);
    char buffer[4];
    stream.Read(buffer, 4);
    stream.Read(buffer, 4);
    // Offset 100 is within the loaded window, so neither the seek nor the read reaches the file.
    stream.Seek(100);
    stream.Read(buffer, 4);
    EXPECT_EQ(mFake.operations, (std::vector<std::string>{"read 10240"}));
    stream.Seek(10238);
    // The four bytes at 10238 to 10241 cross the edge. The window is loaded again from 10238, and
    // the request is cut to the 20000 - 10238 = 9762 bytes that remain.
    EXPECT_EQ(stream.Read(buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "ren" + std::string(1, 'r'));
    EXPECT_EQ(mFake.operations,
              (std::vector<std::string>{"read 10240", "seek 10238", "read 9762"}));
}

TEST_F(QSFileStreamTest, ReadingAtTheEndYieldsNothingStale) {
    mFake.bytes = "abc";
    QSFileStream stream(mFile, QSFileStream::kReadMode);
    char buffer[8] = {'*', '*', '*', '*', '*', '*', '*', '*'};
    EXPECT_EQ(stream.Read(buffer, 8), 3);
    // The stars show that bytes beyond the returned count are left alone.
    EXPECT_EQ(std::string(buffer, 8), "abc*****");
    EXPECT_EQ(stream.Read(buffer, 2), 0);
    EXPECT_EQ(stream.Tell(), 3);
}

// Only a written file waits for its owner's word: one that is read or appended to is closed
// when its stream goes.
TEST_F(QSFileStreamTest, DestroyingAStreamClosesItUnlessItWroteANewFile) {
    struct Case {
        const char* name;
        int mode;
        std::vector<std::string> operations;
    };
    const Case cases[] = {
        {"write", QSFileStream::kWriteMode, {}},
        {"append", QSFileStream::kAppendMode, {"write 3", "close"}},
        {"read", QSFileStream::kReadMode, {"close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake file is shared by the cases, so the log has to start empty for each.
        mFake.operations.clear();
        {
            QSFileStream stream(mFile, c.mode);
            if (c.mode != QSFileStream::kReadMode)
                stream.Write("abc", 3);
        }
        // The block has ended, so the destructor's work is in the log. In write mode the three
        // buffered bytes are dropped; in append mode they are written before the close.
        EXPECT_EQ(mFake.operations, c.operations);
    }
}

TEST_F(QSFileStreamTest, AClosedStreamRefusesEverything) {
    QSFileStream reader(mFile, QSFileStream::kReadMode);
    // A reader has nothing to commit. The refusal leaves it open, so the Close that follows still
    // succeeds.
    EXPECT_THROW(reader.Commit(), QSFileException);
    reader.Close();

    QSFileStream writer(mFile, QSFileStream::kWriteMode);
    writer.Write("abc", 3);
    writer.Commit();
    EXPECT_THROW(writer.Write("d", 1), QSFileException);
    EXPECT_THROW(writer.Flush(), QSFileException);
    EXPECT_THROW(writer.Commit(), QSFileException);
    EXPECT_THROW(writer.Close(), QSFileException);
    // The first close is the reader's and the last comes from the writer's Commit. The four
    // refused calls add nothing.
    EXPECT_EQ(mFake.operations, (std::vector<std::string>{"close", "write 3", "close"}));
}

TEST_F(QSFileStreamTest, FailedOpenIsKeptAndRefusesTransfers) {
    mFake.openError = ENOENT;
    QSFileStream stream(mFile, QSFileStream::kReadMode);
    // The constructor does not throw on a failed open, so callers have to ask for the error or
    // meet the exception at the first transfer.
    EXPECT_EQ(stream.GetOpenError(), ENOENT);
    char buffer[4];
    EXPECT_THROW(stream.Read(buffer, 4), QSFileException);
}

TEST_F(QSFileStreamTest, ImplementationSeeksUpToTheSizeAndAssertsBeyond) {
    mFake.bytes = "0123456789";
    QSFileStream stream(mFile, QSFileStream::kReadMode);
    // This class wraps a QSFileStream, whereas QSFileStreamImp is the platform side beneath it.
    // The names differ just in the case of the last two letters.
    QSFileStreamIMP imp(&stream);
    // A position equal to the size is the end of the file and is allowed; one more asserts.
    imp.Seek(10);
    EXPECT_EQ(imp.Tell(), 10);
    try {
        imp.Seek(11);
        ADD_FAILURE() << "no assertion";
    } catch (const QSAssert& e) {
        // Line and path are compared as fixed values, so they belong to the expected behaviour of
        // the assertion.
        EXPECT_EQ(e.GetLine(), 20);
        EXPECT_STREQ(e.GetFile(), "Core-Desktop/Common/Streams/QSFileStreamIMP");
    }
}

TEST(QSPosixFileStreamTest, WrittenFileReadsBack) {
    QSTemporaryFolder folder;
    const QSFile file(folder.Spec("data.bin"));
    std::string bytes;
    // Multiplying by 7 and keeping the low byte runs through all 256 byte values, zero included.
    for (int i = 0; i < 30000; ++i)
        bytes += static_cast<char>(i * 7);
    {
        QSFileStream out(file, QSFileStream::kWriteMode);
        ASSERT_EQ(out.GetOpenError(), 0);
        out.Write(bytes.data(), 5);
        // The three sizes take different paths: 5 bytes are buffered, 20000 exceed the window, and
        // the remaining 9995 fit in it again. The pending 5 must still come first in the file.
        out.Write(bytes.data() + 5, 20000);
        out.Write(bytes.data() + 20005, static_cast<int>(bytes.size()) - 20005);
        out.Commit();
    }
    EXPECT_EQ(folder.ReadFile("data.bin"), bytes);
    QSFileStream in(file, QSFileStream::kReadMode);
    ASSERT_EQ(in.GetOpenError(), 0);
    EXPECT_EQ(in.Size(), 30000);
    std::string back(30000, '\0');
    EXPECT_EQ(in.Read(back.data(), 7), 7);
    // The second read is larger than one window and starts in the middle of the first.
    EXPECT_EQ(in.Read(back.data() + 7, 29993), 29993);
    EXPECT_EQ(back, bytes);
}

TEST(QSPosixFileStreamTest, MissingFileReportsItsOpenErrorWithThePath) {
    QSTemporaryFolder folder;
    const std::string path = (folder.Path() / "absent.bin").string();
    QSFileStream in(QSFile(QSFileSpec(path)), QSFileStream::kReadMode);
    EXPECT_EQ(in.GetOpenError(), ENOENT);
    char byte;
    try {
        in.Read(&byte, 1);
        ADD_FAILURE() << "a stream that never opened was read";
    } catch (const QSFileException& e) {
        // The message is built from the path and the system's text for the error code.
        EXPECT_STREQ(e.what(), ("cannot open '" + path + "': No such file or directory").c_str());
        EXPECT_EQ(e.GetCode(), ENOENT);
    }
}

// However its owner leaves a written stream without committing it, the old file stays byte for
// byte and no temporary file is left beside it.
TEST(QSPosixFileStreamTest, AnUncommittedWriteLeavesTheOldFile) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*write)(QSFileStream& out, const QSTemporaryFolder& folder);
    };
    const Case cases[] = {
        {"abandoned", [](QSFileStream& out, const QSTemporaryFolder&) { out.Write("HALF", 4); }},
        {"flushed, then failed",
         [](QSFileStream& out, const QSTemporaryFolder& folder) {
             out.Write("PART1-", 6);
             out.Flush();
             // Even flushed bytes do not show up under the target's name before a commit. The
             // explicit length 12 keeps the zero byte inside the old contents.
             EXPECT_EQ(folder.ReadFile("script.qsr"), std::string("old\0contents", 12));
             out.Write("PART2", 5);
             throw QSException("Corrupted file", 0);
         }},
        {"unwound by an exception",
         [](QSFileStream& out, const QSTemporaryFolder&) {
             out.Write("half", 4);
             throw QSException("Corrupted file", 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSTemporaryFolder folder;
        folder.WriteFile("script.qsr", std::string("old\0contents", 12));
        try {
            // The stream lives inside the try block, so it is already destroyed when the checks
            // below run, whether the case threw or returned.
            QSFileStream out(QSFile(folder.Spec("script.qsr")), QSFileStream::kWriteMode);
            c.write(out, folder);
        } catch (const QSException&) {
        }
        EXPECT_EQ(folder.ReadFile("script.qsr"), std::string("old\0contents", 12));
        // One entry means that the old file is there and nothing else.
        EXPECT_EQ(QSEntryCount(folder.Path()), 1);
    }
}

TEST(QSPosixFileStreamTest, ACommittedOrClosedWriteReplacesTheFile) {
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "committed");
        QSTemporaryFolder folder;
        folder.WriteFile("notes.txt", "old contents");
        {
            QSFileStream out(QSFile(folder.Spec("notes.txt")), QSFileStream::kWriteMode);
            out.Write("new", 3);
            close ? out.Close() : out.Commit();
        }
        // The new text is shorter than the old, so a leftover tail would show that the file was
        // overwritten rather than replaced.
        EXPECT_EQ(folder.ReadFile("notes.txt"), "new");
        EXPECT_EQ(QSEntryCount(folder.Path()), 1);
    }
}

// A folder stands where the new file should go, so the rename that puts it in place fails.
TEST(QSPosixFileStreamTest, AFailedCommitReachesTheCaller) {
    QSTemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "Pilot.qsx");
    const std::string path = (folder.Path() / "Pilot.qsx").string();
    QSFileStream out(QSFile(QSFileSpec(path)), QSFileStream::kWriteMode);
    // Opening succeeds although a folder has the target's name, because the target is first
    // touched at the commit.
    ASSERT_EQ(out.GetOpenError(), 0);
    out.Write("new", 3);
    try {
        out.Commit();
        ADD_FAILURE() << "the commit reported success";
    } catch (const QSFileException& e) {
        EXPECT_EQ(e.GetCode(), EISDIR);
        EXPECT_STREQ(e.what(), ("cannot replace '" + path + "': Is a directory").c_str());
    }
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // The stream is still alive here, so the failed Commit itself must have removed the temporary
    // file.
    EXPECT_EQ(QSEntryCount(folder.Path()), 1);
}

TEST(QSPosixFileStreamTest, AppendingWritesInPlaceAfterTheOldBytes) {
    QSTemporaryFolder folder;
    folder.WriteFile("run.log", "first\r\n");
    // The inode number tells writing in place from replacement, as a renamed temporary file would
    // bring a different one.
    const auto inode = [&] {
        struct stat status {};
        ::stat((folder.Path() / "run.log").c_str(), &status);
        return status.st_ino;
    };
    const auto before = inode();
    QSFileStream log(QSFile(folder.Spec("run.log")), QSFileStream::kAppendMode);
    ASSERT_EQ(log.GetOpenError(), 0);
    // Appending starts at the end: first and the two line-end characters make 7 bytes.
    EXPECT_EQ(log.Tell(), 7);
    log.Write("second\r\n", 8);
    log.Flush();
    EXPECT_EQ(folder.ReadFile("run.log"), "first\r\nsecond\r\n");
    EXPECT_EQ(inode(), before);
    // Commit belongs to write mode; an appended file has no replacement waiting.
    EXPECT_THROW(log.Commit(), QSFileException);
}

TEST(QSPosixFileStreamTest, FramesLargerThanTheWindowArePatchedInPlace) {
    QSTemporaryFolder folder;
    const QSFile file(folder.Spec("large.qsr"));
    const QSBytesObject large(std::string(25000, 'L'));
    {
        QSFileStream stream(file, QSFileStream::kWriteMode);
        QSOStream out(&stream);
        // The object is framed by a 4-byte length, and its 25000 bytes exceed the window of 10240,
        // so the length and the payload's end cannot share one window.
        out.WriteInt32(7).WriteObject(large).WriteInt32(8);
        stream.Commit();
    }
    const std::string bytes = folder.ReadFile("large.qsr");
    // 4 for the first number, 4 for the length, 25000 for the payload and 4 for the last number.
    ASSERT_EQ(bytes.size(), 25012u);
    // 0x61A8 is 25000, stored with the high byte first.
    EXPECT_EQ(QSHex(bytes.substr(0, 8)), "00 00 00 07 00 00 61 A8");
    EXPECT_EQ(QSHex(bytes.substr(25008)), "00 00 00 08");

    QSFileStream stream(file, QSFileStream::kReadMode);
    QSIStream in(&stream);
    int32_t first = 0, last = 0;
    QSBytesObject back("");
    // Fields have to be read in the order they were written, since the bytes carry no names.
    in.ReadInt32(first).ReadObject(back).ReadInt32(last);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(back.mBytes, large.mBytes);
    EXPECT_EQ(last, 8);
}

TEST(QSPosixFileStreamTest, AWindowAtTheLastAddressableBytesEndsThere) {
    // The file stays sparse: only the last four addressable bytes are written.
    QSTemporaryFolder folder;
    const QSFile file(folder.Spec("edge.bin"));
    // Four bytes from here end exactly at INT32_MAX, the largest size an int can hold.
    const int last = INT32_MAX - 4;
    {
        QSFileStream out(file, QSFileStream::kWriteMode);
        // Raising the size first puts the seek target at the end of the stream instead of beyond
        // it.
        out.SetSize(last);
        out.Seek(last);
        out.Write("tail", 4);
        EXPECT_EQ(out.Size(), INT32_MAX);
        // One more byte would overflow the int position, so it is refused. The commit after it
        // still succeeds, so the refusal does not spoil the stream.
        EXPECT_THROW(out.Write("x", 1), QSFileException);
        out.Commit();
    }
    QSFileStream in(file, QSFileStream::kReadMode);
    // A full window from here would end past INT32_MAX, so its end has to be limited to the four
    // bytes left.
    in.Seek(last);
    char tail[4] = {};
    EXPECT_EQ(in.Read(tail, 4), 4);
    EXPECT_EQ(std::string(tail, 4), "tail");
}
