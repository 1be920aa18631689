// The preferences window as the writer reaches it from the Edit menu, and the usage log that its
// consent governs, over the windows of open documents.
#include "analytics/QSAnalyticsSession.h"
#include "app/QKDesktopStart.h"
#include "app/shell/QKQuillstoneApplication.h"
#include "app/shell/QKRozavDocument.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/documents/QSWriter.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/FakePreferences.h"
#include "support/core/QSTestFolders.h"
#include "support/platform/dialogs/AnswerNextDialog.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {
// Fakes for the preferences, the data folder, the writer and the tracker are members, so they
// stand before the constructor body copies the sample script, and they go only after the
// destructor body has run.
class PreferencesRoadTest : public DocumentWindowFixture {
protected:
    PreferencesRoadTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample());
    }
    // Stopping here, in the destructor body, ends the session while the fake folders and tracker
    // still exist. It also runs after a test that never started a session or has already stopped
    // it.
    ~PreferencesRoadTest() override { StopUsageAnalytics(); }
    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    fs::path Log() const { return mDataRoot.Path() / "user" / "Data" / "usage-events.log"; }

    static void ShowPreferences() {
        // The cast gives null unless the test binary's application object is a
        // QKQuillstoneApplication.
        qobject_cast<QKQuillstoneApplication*>(QCoreApplication::instance())->showPreferences();
    }
    // Answers the next preferences window: reads the writer name, types one when given, then
    // presses the button.
    void AnswerPreferences(std::string name, const char* button) {
        // The answer has to be set up before the window is shown. The name is captured by value
        // because the handler runs after this method has returned.
        AnswerNextDialog<QDialog>([this, name, button](QDialog& dialog) {
            auto* field = dialog.findChild<QLineEdit*>("writerNameTextField");
            ASSERT_NE(field, nullptr);
            // Recorded before anything is typed, so each entry is the name the window opened with.
            mNames.push_back("name " + field->text().toStdString());
            if (!name.empty())
                field->setText(QString::fromStdString(name));
            dialog.findChild<QPushButton*>(button)->click();
        });
    }

    std::vector<std::string> mNames;
    FakePreferences mPreferences;
    QSTemporaryFolder mDataRoot;
    // Takes its path from mDataRoot, which therefore has to be declared above it.
    ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> mFolders{mDataRoot.Path()};
    ScopedService<QSWriter> mWriter;
    ScopedFake<QSAnalyticsTracker, QSAnalyticsSessionTracker> mTracker{&QKReadWindowClasses};
};
} // namespace

TEST_F(PreferencesRoadTest, ANewWriterNameShowsAtTheNextOpening) {
    // The writer at work is named before the script opens: the script lists them as they are.
    mPreferences.mValues["Writer Name"] = std::string("Ann");
    ASSERT_NE(Open<QKRozavDocument>(Sample()), nullptr);
    AnswerPreferences("Zed", "okButton");
    ShowPreferences();
    AnswerPreferences("", "cancelButton");
    ShowPreferences();
    // The second window shows "Zed" because OK kept what was typed in the first.
    EXPECT_EQ(mNames, (std::vector<std::string>{"name Ann", "name Zed"}));
    EXPECT_EQ(QSWriter::GetCurrentWriter().GetName(), "Zed");
}

TEST_F(PreferencesRoadTest, WithConsentOffNothingIsWritten) {
    // Set before the session starts.
    mPreferences.mValues[QSAnalyticsSession::kConsentKey] = false;
    ASSERT_NE(Open<QKRozavDocument>(Sample()), nullptr);
    StartUsageAnalytics(QSAnalyticsSession::kEdition);
    TrackAnalyticsEventInWindow(QSUsageEvents::kEventInsertIn, QSUsageEvents::kCategoryImage);
    // Checks the folder rather than the log, so even an empty data folder fails the test.
    EXPECT_FALSE(fs::exists(mDataRoot.Path() / "user" / "Data"));
}

TEST_F(PreferencesRoadTest, WithConsentEventsNameTheScriptWindow) {
    ASSERT_NE(Open<QKRozavDocument>(Sample()), nullptr);
    StartUsageAnalytics(QSAnalyticsSession::kEdition);
    TrackAnalyticsEventInWindow(QSUsageEvents::kEventInsertIn, QSUsageEvents::kCategoryImage);
    StopUsageAnalytics();
    std::ifstream in(Log());
    // If the log is absent the string is empty, and both searches below fail.
    const std::string log(std::istreambuf_iterator<char>(in), {});
    // The leading tab leaves the line's earlier fields unchecked, while the newline fixes its end.
    EXPECT_NE(log.find("\tevent\tImage\tInsertInScript\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\tproduct\tLinux\t12.0.4\t76.2\n"), std::string::npos) << log;
}
