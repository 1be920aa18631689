// The main of every test binary that needs Qt: one QGuiApplication (a QApplication for the tests
// of widgets, built with QS_TEST_WIDGETS; the windowed program's own application for the
// program's tests, built with QS_TEST_PROGRAM), on the offscreen platform
// unless the caller chose another, with the user's folders replaced by a fresh temporary folder
// so that no test reads or writes the real preferences or application data. Test discovery runs
// the binary at build time, outside the Makefile that sets the platform, so it is set here too.
#include "core/base/QSMainThread.h"

#if QS_TEST_PROGRAM
#include "app/shell/QKQuillstoneApplication.h"
using QSTestApplication = QKQuillstoneApplication;
#elif QS_TEST_WIDGETS
#include <QApplication>
using QSTestApplication = QApplication;
#else
#include <QGuiApplication>
using QSTestApplication = QGuiApplication;
#endif
#include <QTimer>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
// A fresh folder for the process's user folders, removed with its contents at exit.
class ScopedUserFolders {
public:
    ScopedUserFolders() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qs-qt-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        mRoot = pattern;
        SetFolder("XDG_CONFIG_HOME", "config");
        SetFolder("XDG_DATA_HOME", "data");
        SetFolder("XDG_CACHE_HOME", "cache");
        SetFolder("XDG_RUNTIME_DIR", "runtime");
        SetFolder("HOME", "home");
    }
    ~ScopedUserFolders() {
        std::error_code error;
        if (!mRoot.empty())
            std::filesystem::remove_all(mRoot, error);
    }
    ScopedUserFolders(const ScopedUserFolders&) = delete;
    ScopedUserFolders& operator=(const ScopedUserFolders&) = delete;

    bool IsReady() const { return !mRoot.empty(); }

private:
    void SetFolder(const char* variable, const char* name) {
        const std::filesystem::path folder = mRoot / name;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // Qt refuses a runtime folder that others may read.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
        qputenv(variable, QByteArray::fromStdString(folder.string()));
    }

    std::filesystem::path mRoot;
};

// A test that closes the program's last document or quits asks the application to exit; outside
// its loop that makes every later modal dialog end at once, until the application's own loop
// has run. It runs once after every test, so that the next test's dialogs stay up.
class ForgetRequestedExit : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};
} // namespace

int main(int argc, char** argv) {
    // The thread that runs the tests is the main thread, as the one that starts the program is.
    QSRecordMainThread();
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const ScopedUserFolders folders;
    if (!folders.IsReady()) {
        std::fprintf(stderr, "No temporary folder for the user's folders\n");
        return 1;
    }
    // The program's read-only data is the source tree's.
    qputenv("QUILLSTONE_DATA_DIR", QS_SOURCE_DIR "/resources");
    QSTestApplication application(argc, argv);
#if QS_TEST_PROGRAM
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetRequestedExit);
#endif
    return RUN_ALL_TESTS();
}
