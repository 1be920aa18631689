/*
 * Checks when the run's log file is made, what it is called and how each message is written to it.
 * The fixture sends the directory factory to a temporary folder and supplies fake preferences, and
 * LogFiles then lists what was made there. QSLog keeps its first log for the whole process, so the
 * tests that depend on that first use run in a child process and report through its exit code. The
 * others use a QSLogStream of their own, keep the log off or call just the static formatting
 * functions.
 */
#include "core/textstreams/QSLogStream.h"

#include "core/files/QSDirectoryFactory.h"
#include "core/prefs/QSPreference.h"

#include "support/core/FakePreferences.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

namespace {

class QSLogStreamTest : public testing::Test {
protected:
    std::filesystem::path LogsFolder() const { return mRoot.Path() / "user" / "Logs"; }
    // The folder is looked for first because directory_iterator throws on a missing one; with no
    // folder the list is empty.
    std::vector<std::filesystem::path> LogFiles() const {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(LogsFolder()))
            for (const auto& entry : std::filesystem::directory_iterator(LogsFolder()))
                files.push_back(entry.path());
        return files;
    }

    // Must stay the first member: the fake directory factory below is built from its path, and
    // members are initialised in the order of their declaration.
    QSTemporaryFolder mRoot;
    ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> mDirectories{mRoot.Path()};
    FakePreferences mPreferences;
};

// The day fills two columns and is padded with a space, so [ 123] accepts both "Jan  5" and "Jan
// 25".
const char* const kTimePattern =
    "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 123][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} "
    "[0-9]{4}";

} // namespace

TEST_F(QSLogStreamTest, WithTheLogOffNothingIsMade) {
    // The first call comes before the test sets the preference and the second after it is false;
    // neither may make even the folder.
    QSLog("m");
    mPreferences.mValues[QSPreferenceKeys::kQSLog] = false;
    QSLog("m");

    EXPECT_FALSE(std::filesystem::exists(LogsFolder()));
}

// QSLog keeps the first log it makes for the rest of the process, in the folder of the test
// that made it; this test makes a log of its own.
TEST_F(QSLogStreamTest, EachMessageIsOneFlushedLineOfTheRunsFile) {
    QSLogStream log;
    log.Log("m");
    log.Log("second message");

    // The log is still open here, so the lines read below are in the file only if Log flushed
    // them.
    const auto files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    std::string stamp = kTimePattern;
    // The file name carries the same time with hyphens for colons, so the pattern is changed in
    // the same way before it is matched.
    EXPECT_TRUE(std::regex_match(name, std::regex(std::string("Quillstone 12 ") +
                                                  std::regex_replace(stamp, std::regex(":"), "-") +
                                                  "\\.log")))
        << name;

    // Binary mode keeps "\r\n" as it was written; text mode would turn it into "\n" on Windows.
    std::ifstream file(files[0], std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(file)), {});
    const std::string line = std::string(kTimePattern) + ": ";
    EXPECT_TRUE(std::regex_match(content, std::regex(line + "m\r\n" + line + "second message\r\n")))
        << content;
}

// The process keeps the first log QSLog makes, so this runs in a fresh child process where
// this test's folder is the first one the log sees.
TEST_F(QSLogStreamTest, WithTheLogOnQSLogWritesTheRunsFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child leaves through _Exit, which runs no destructors, so the message must have reached
    // the file by the time QSLog returns.
    EXPECT_EXIT(
        {
            mPreferences.mValues[QSPreferenceKeys::kQSLog] = true;
            QSLog("logged");
            const auto files = LogFiles();
            std::string content;
            if (files.size() == 1) {
                // With no file or more than one, content stays empty, the pattern fails and the
                // child exits with 1.
                std::ifstream file(files[0], std::ios::binary);
                content.assign(std::istreambuf_iterator<char>(file), {});
            }
            std::_Exit(
                std::regex_match(content, std::regex(std::string(kTimePattern) + ": logged\r\n"))
                    ? 0
                    : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Both run in a fresh child process, where QSLog has made no log yet, so that a log made by
// mistake would land in this test's folder.
TEST_F(QSLogStreamTest, AnUnwritableLogFolderGivesNoLogAndNoFailure) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string blocker = "a file where the folder should be";
    // A plain file takes the path of the log folder, so the folder cannot be made. The child exits
    // with 0 only if that file is still the single entry beside it and keeps its text after two
    // messages.
    EXPECT_EXIT(
        {
            mPreferences.mValues[QSPreferenceKeys::kQSLog] = true;
            std::ofstream(LogsFolder()) << blocker;
            QSLog("m");
            QSLog("n");
            std::ifstream file(LogsFolder(), std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(file)), {});
            std::_Exit(QSEntryCount(LogsFolder().parent_path()) == 1 && content == blocker ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(QSLogStreamWithoutServicesTest, LoggingWithoutPreferencesDoesNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QSTemporaryFolder root;
    // Only the directory factory is installed, with no preferences, so a log made here by mistake
    // would show up under this root.
    const ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> folders(root.Path());
    EXPECT_EXIT(
        {
            QSLog("m");
            std::_Exit(QSEntryCount(root.Path() / "user") == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(QSLogStreamFormatTest, TimeAndFileNameTakeTheAsctimeForm) {
    std::tm time{};
    // The tm fields count years from 1900, months from 0 for January and weekdays from 0 for
    // Sunday.
    time.tm_year = 2026 - 1900;
    time.tm_mon = 0;
    time.tm_mday = 5;
    time.tm_wday = 1;
    time.tm_hour = 9;
    time.tm_min = 7;
    time.tm_sec = 3;

    const std::string text = QSLogStream::FormatTime(time);
    EXPECT_EQ(text, "Mon Jan  5 09:07:03 2026");
    EXPECT_EQ(QSLogStream::MakeFileName(text), "Quillstone 12 Mon Jan  5 09-07-03 2026.log");

    // The weekday is taken from tm_wday and not worked out from the date: "Mon" stays, although 25
    // January 2026 is a Sunday.
    time.tm_mday = 25;
    EXPECT_EQ(QSLogStream::FormatTime(time), "Mon Jan 25 09:07:03 2026");
}
