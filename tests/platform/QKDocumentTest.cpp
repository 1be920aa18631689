/*
 * Exercises the platform document through a subclass whose content is a fixed text, writing real
 * files in a temporary folder. Saving is checked both when it succeeds and when a file size limit
 * cuts the write short. The later tests check that the window state comes from the attached
 * window, if there is one, and that a document carries its own page setup, which the print area
 * reads.
 */
#include "platform/QKDocument.h"

#include "core/base/QSException.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/ui/QSWindow.h"
#include "platform/printing/QKPrintArea.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintSpec.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {
// A document whose native data is a given text.
class TextDocument : public QKDocument {
public:
    explicit TextDocument(std::string data) : mData(std::move(data)) {
        SetDocument(std::make_shared<QSDocument>(this));
    }
    void WriteToFile(QSFile&) override {}
    std::string GetNativeData() override { return mData; }
    int GetNativeFileKind() const override { return 6; }

private:
    std::string mData;
};

// A window that answers a set state.
class StateWindow : public QSWindow {
public:
    QSGenericRect<int> GetFrame() const override { return mState.GetFrame(); }
    void SetFrame(const QSGenericRect<int>&) override {}
    QSGenericRect<int> GetSecondaryFrame() const override { return {0, 0, 0, 0}; }
    void Show() override {}
    void Hide() override {}
    bool IsVisible() const override { return mState.IsVisible(); }
    std::string GetTitle() const override { return {}; }
    void SetTitle(const std::string&) override {}
    QSWindowState GetState() const override { return mState; }
    int32_t GetWindowState() const override { return mState.GetWindowState(); }
    void SetWindowState(int32_t) override {}

    // Frame, visibility and window state are all answered from this one value. A test assigns it
    // directly, because the setters above do nothing.
    QSWindowState mState;
};

// Files may grow no larger than the limit for the length of a scope, as on a full disk.
class ScopedFileSizeLimit {
public:
    // Only the soft limit is lowered, so raising it again needs no privilege. SIGXFSZ has to be
    // ignored because its default action ends the process; once ignored, a write beyond the limit
    // fails with an error code that the caller can report.
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &mOld);
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = mOld;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is lifted before the old handler returns, so no write can run into the limit while
    // the signal would again end the process.
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, mOldHandler);
    }

private:
    rlimit mOld{};
    void (*mOldHandler)(int);
};
} // namespace

TEST(PlatformDocument, SavingWritesTheNativeDataAndClearsTheEditedState) {
    QSTemporaryFolder folder;
    TextDocument document("<Quillstone/>");
    EXPECT_FALSE(document.HasFile());
    EXPECT_TRUE(document.GetFileSpec().GetPath().empty());
    document.SetModified(true);
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(document.Save()) << "no file to save to yet";
    EXPECT_TRUE(document.IsModified());

    QSFileSpec target = folder.Spec("Script.qsx");
    document.SaveTo(target);
    EXPECT_EQ(folder.ReadFile("Script.qsx"), "<Quillstone/>");
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetFileSpec().GetPath(), target.GetPath());
    // The second round shows that SaveTo() also gave the document its file, so that a plain
    // Save(), refused above, now has somewhere to write.
    document.SetModified(true);
    EXPECT_TRUE(document.Save());
    EXPECT_FALSE(document.IsModified());
}

TEST(PlatformDocument, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTemporaryFile) {
    QSTemporaryFolder folder;
    folder.WriteFile("Script.qsx", "the old script");
    // 65536 bytes against a limit of 4096: the write can begin but cannot finish.
    TextDocument document(std::string(64 * 1024, 'x'));
    {
        const ScopedFileSizeLimit fullDisk(4096);
        EXPECT_THROW(document.WriteViaTemporaryFile(folder.Spec("Script.qsx")), QSException);
    }
    EXPECT_EQ(folder.ReadFile("Script.qsx"), "the old script");
    // The one entry is the old script itself; a second would be a temporary file left behind.
    EXPECT_EQ(QSEntryCount(folder.Path()), 1);
}

TEST(PlatformDocument, HasNoWindowYetAndItsOwnPageSetup) {
    TextDocument document("");
    // The pointer is not null even before a window is attached. What it points to keeps no title,
    // as the empty answer below shows.
    ASSERT_NE(document.GetWindow(), nullptr);
    document.SetTitle("Script");
    EXPECT_EQ(document.GetTitle(), "");
    const QSWindowState state = document.GetWindowState();
    EXPECT_EQ(state.GetWindowState(), kQSWindowNormal);
    EXPECT_EQ(state.GetFrame(), QSGenericRect<int>());
    EXPECT_FALSE(state.IsVisible());

    // Once it has a window, the window's own state.
    auto window = std::make_unique<StateWindow>();
    window->mState = QSWindowState(kQSWindowMaximised, {10, 20, 410, 620}, true);
    document.SetWindow(std::move(window));
    EXPECT_EQ(document.GetWindowState().GetWindowState(), kQSWindowMaximised);
    EXPECT_EQ(document.GetWindowState().GetFrame(), QSGenericRect<int>(10, 20, 410, 620));
    EXPECT_TRUE(document.GetWindowState().IsVisible());
    // Passing null detaches the window, and the document answers as it did before it had one.
    document.SetWindow(nullptr);
    EXPECT_FALSE(document.GetWindowState().IsVisible());

    // The spec is a local copy, yet the change made through it appears in the document's record:
    // copies of a spec share the record they refer to.
    QSPrintSpec spec = document.GetPrintSpec();
    spec.SetLandscape();
    EXPECT_TRUE(document.GetPrintSpecRecord()->mLandscape) << "the settings are the document's";
    EXPECT_EQ(document.GetPrintSpecRecord()->GetPrintableRect(),
              QSGenericRect<int>(29, 18, 734, 576));
}

TEST(PlatformDocument, ThePrintAreaOfADocumentIsThatOfItsOwnPageSetup) {
    TextDocument document("");
    document.GetPrintSpec().SetLandscape();
    QKPrintArea area;
    EXPECT_EQ(area.GetDocumentPageRect(document), QSGenericRect<int>(29, 18, 734, 576));
    // A platform document without the platform's page setup has the default one's.
    const QSNullPlatformDocument other;
    EXPECT_EQ(area.GetDocumentPageRect(other),
              QKPrintFactory::GetDefaultRecord()->GetPrintableRect());
    // Guards against an area that ignores its argument and gives one rectangle for both documents.
    EXPECT_NE(area.GetDocumentPageRect(other), area.GetDocumentPageRect(document));
}
