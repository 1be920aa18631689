#include "app/QKHeadlessStart.h"

#include "app/QKDesktopServices.h"
#include "app/QSHeadlessApp.h"
#include "app/QSHeadlessCommonDialogFactory.h"
#include "app/QSHeadlessDialogFactory.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSContextMenu.h"
#include "core/documents/QSDocumentExporter.h"
#include "core/events/QSClock.h"
#include "core/prefs/QSPreference.h"
#include "core/strings/QSStringResource.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSPrintDialog.h"
#include "core/ui/QSUserLiason.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/qt/QKEngineDevice.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/qt/QKRozavFactory.h"
#include "enginetext/text/QSRozavAttributeTextFactory.h"
#include "platform/printing/QKPaperPrintContextFactory.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontSpec.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <filesystem>

namespace {
constexpr const char* kSourceDate = "1700000000";

// The application's state as the start left it, before any test ran a launch or a conversion.
struct StartedState {
    bool mLaunching = false;
    bool mRunning = false;
    // Which of the windows' own services the start installed: none, so that a conversion loads
    // no library of the windows alone.
    bool mContextMenus = false;
    bool mNotices = false;
    bool mPaperPrinters = false;
    bool mExporter = false;
};
StartedState gStarted;

// Starts the program headless once, before the first test, as its main does once the Qt
// application exists; the test main has made that application and pointed the user's folders
// at a temporary folder. The source date is set while it starts. The binary's other tests open
// windows: the windows' own services go in after the start, as the desktop's start installs
// them.
class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ::setenv("SOURCE_DATE_EPOCH", kSourceDate, 1);
        QKStartHeadless();
        ::unsetenv("SOURCE_DATE_EPOCH");
        if (const QSApp* app = QSApp::Instance()) {
            gStarted.mLaunching = app->IsLaunching();
            gStarted.mRunning = app->IsRunning();
        }
        gStarted.mContextMenus = QSAbstractSingleton<QSContextMenuFactory>::Instance() != nullptr;
        gStarted.mNotices = QSAbstractSingleton<QSUserLiason>::Instance() != nullptr;
        gStarted.mPaperPrinters =
            QSAbstractSingleton<QKPaperPrintContextFactory>::Instance() != nullptr;
        gStarted.mExporter = QSAbstractSingleton<QSDocumentExporter>::Instance() != nullptr;
        QKInstallDesktopServices();
    }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);
} // namespace

TEST(QKHeadlessStartTest, TheHeadlessApplicationAndDialogsAreInstalled) {
    auto* app = dynamic_cast<QSHeadlessApp*>(QSApp::Instance());
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(gStarted.mLaunching);
    EXPECT_FALSE(gStarted.mRunning);
    EXPECT_EQ(app->GetDefaultFontName(), QSFontMappingMgr::kScriptFontName);
    EXPECT_EQ(QSFontSpec::GetDefaultFontName(), QSFontMappingMgr::kScriptFontName);
    EXPECT_NE(
        dynamic_cast<QSHeadlessDialogFactory*>(QSAbstractSingleton<QSDialogFactory>::Instance()),
        nullptr);
    EXPECT_NE(dynamic_cast<QSHeadlessCommonDialogFactory*>(
                  QSAbstractSingleton<QSCommonDialogFactory>::Instance()),
              nullptr);
    // The name of the PDF format, which its save operation needs.
    EXPECT_NE(QSStringResource(227).GetString(), "");
}

// Nothing of the windows is installed, and nothing prints on paper: a print dialog, a widget,
// cannot be made without the widgets' application.
TEST(QKHeadlessStartTest, NoServiceOfTheWindowsIsInstalled) {
    EXPECT_FALSE(gStarted.mContextMenus);
    EXPECT_FALSE(gStarted.mNotices);
    EXPECT_FALSE(gStarted.mPaperPrinters);
    EXPECT_FALSE(gStarted.mExporter);
    QSCommonDialogFactory& dialogs = QSAbstractSingleton<QSCommonDialogFactory>::The();
    EXPECT_EQ(dialogs.CreateGenericPrintDialog(), nullptr);
}

TEST(QKHeadlessStartTest, PreferencesAreKeptInMemoryAlone) {
    QSPreference preferences;
    preferences.SetBool("Workspace", true);
    bool workspace = false;
    preferences.GetBool("Workspace", workspace);
    EXPECT_TRUE(workspace);
    // Only Qt's own file-dialog history may have been written there, by an earlier test's panel.
    for (const auto& entry : std::filesystem::directory_iterator(
             qEnvironmentVariable("XDG_CONFIG_HOME").toStdString()))
        EXPECT_EQ(entry.path().filename().string().rfind("QtProject.conf", 0), 0u)
            << entry.path();
}

TEST(QKHeadlessStartTest, TheWallClockStandsAtTheSourceDate) {
    EXPECT_EQ(QSWallClock(), std::strtod(kSourceDate, nullptr));
}

TEST(QKHeadlessStartTest, EngineTextsMeasureThroughTheProgramsFonts) {
    EXPECT_NE(dynamic_cast<QKRozavFactory*>(QSAbstractSingleton<QSRozavFactory>::Instance()),
              nullptr);
    EXPECT_NE(dynamic_cast<QSRozavAttributeTextFactory*>(
                  QSAbstractSingleton<QSAttributeTextFactory>::Instance()),
              nullptr);
    const pg_port port = QKRozavDependancyMgr::Globals().default_port;
    EXPECT_NE(dynamic_cast<QKEngineDevice*>(PgEngineDeviceOf(&port)), nullptr);
}
