#include "core/app/QSApp.h"

#include "core/base/QSException.h"
#include "core/events/QSEvent.h"
#include "core/events/QSIdleHandler.h"
#include "core/events/QSTimeHandler.h"
#include "core/files/QSFileSpec.h"
#include "core/prefs/QSStoredSettings.h"
#include "support/core/FakeClock.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {
class TestApp : public QSApp {
public:
    std::string GetDefaultFontName() override { return "FreeMono"; }
    std::string GetVersionText() override { return "12.0.1"; }
    uint32_t GetDocumentSignature() override { return 0xC7C7C7C7; }
    uint32_t GetTemplateSignature() override { return 0xC7999999; }
    bool OpenFile(const QSFileSpec&) override {
        ++mOpened;
        return true;
    }
    void StartServices() override {
        mStatesInServices.push_back(GetState());
        if (mServicesFail)
            throw std::runtime_error("preferences unreadable");
        QSApp::StartServices();
    }
    void StopServices() override {
        mStatesInServices.push_back(GetState());
        if (mServicesFail)
            throw std::runtime_error("disk full");
        QSApp::StopServices();
    }

    bool mServicesFail = false;
    int mOpened = 0;
    std::vector<int> mStatesInServices;
};

class CountingIdleHandler : public QSIdleHandler {
public:
    void OnIdle() override { ++mRuns; }
    int mRuns = 0;
};

class NeverDue : public QSTimeHandler {
public:
    void OnTime() override {}
};

class Input : public QSEvent {};

class UnsavableSettings : public QSStoredSettings {
public:
    void LoadFromPreferences() override { ++mLoads; }
    void SaveToPreferences() override { throw QSDiskFullException(0); }
    int mLoads = 0;
};
} // namespace

TEST(QSAppTest, StartsAndStopsOnce) {
    TestApp app;
    EXPECT_FALSE(app.IsRunning());
    EXPECT_EQ(app.GetState(), QSApp::kIdle);
    EXPECT_TRUE(app.IsLaunching());

    app.Start();
    app.Start();
    EXPECT_TRUE(app.IsRunning());
    EXPECT_EQ(app.GetState(), QSApp::kIdle);
    app.Stop();
    app.Stop();
    EXPECT_FALSE(app.IsRunning());
    EXPECT_EQ(app.mStatesInServices, (std::vector<int>{QSApp::kStarting, QSApp::kStopping}));
    EXPECT_EQ(app.GetAutoSaveMgr(), nullptr);
}

TEST(QSAppTest, FailingServicesLeaveTheStateIdleAndTheStepToTryAgain) {
    TestApp app;
    app.mServicesFail = true;
    EXPECT_THROW(app.Start(), std::runtime_error);
    EXPECT_FALSE(app.IsRunning());
    EXPECT_EQ(app.GetState(), QSApp::kIdle);

    app.mServicesFail = false;
    app.Start();
    app.mServicesFail = true;
    EXPECT_THROW(app.Stop(), std::runtime_error);
    EXPECT_TRUE(app.IsRunning());
    EXPECT_EQ(app.GetState(), QSApp::kIdle);

    app.mServicesFail = false;
    app.Stop();
    EXPECT_FALSE(app.IsRunning());
    EXPECT_EQ(app.GetAutoSaveMgr(), nullptr);
}

TEST(QSAppTest, OpensOnlyFilesThatExist) {
    TestApp app;
    EXPECT_FALSE(app.OpenFileIfExists(QSFileSpec(QS_TEST_DATA_DIR "/no such script.qsx")));
    EXPECT_FALSE(app.OpenFileIfExists(QSFileSpec()));
    EXPECT_EQ(app.mOpened, 0);
    EXPECT_TRUE(app.OpenFileIfExists(QSFileSpec(QS_SOURCE_DIR "/CMakeLists.txt")));
    EXPECT_EQ(app.mOpened, 1);
}

TEST(QSAppTest, IdlePassRunsBothKindsOfHandlers) {
    TestApp app;
    EXPECT_FALSE(app.ProcessIdleTime());

    CountingIdleHandler idle;
    EXPECT_TRUE(app.ProcessIdleTime());
    EXPECT_EQ(idle.mRuns, 1);

    // Time handlers still scheduled do not keep the idle handlers from running.
    NeverDue waiting;
    QSTimeHandler::AddTimeHandler(&waiting, UINT64_MAX);
    EXPECT_TRUE(app.ProcessIdleTime());
    EXPECT_EQ(idle.mRuns, 2);
}

TEST(QSAppTest, IdleTimerRunsAPassOnlyOnceTheUserIsIdle) {
    FakeClock clock(1000);
    TestApp app;
    CountingIdleHandler idle;
    const Input typed;
    clock.Advance(1000);
    app.OnIdleTimer();
    EXPECT_EQ(idle.mRuns, 0);
    clock.Advance(400000);
    app.OnIdleTimer();
    EXPECT_EQ(idle.mRuns, 1);
}

TEST(QSAppTest, TheInstalledApplicationStaysTheOneUntilItIsRemoved) {
    EXPECT_EQ(QSApp::Instance(), nullptr);
    {
        ScopedFake<QSApp, TestApp> installed;
        { TestApp other; }
        EXPECT_EQ(QSApp::Instance(), &*installed);
    }
    EXPECT_EQ(QSApp::Instance(), nullptr);
}

TEST(QSAppTest, AutoSaveStopsEvenWhenTheStoredSettingsCannotBeSaved) {
    std::optional<ScopedFake<QSStoredSettings, UnsavableSettings>> settings(std::in_place);
    TestApp app;
    app.Start();
    EXPECT_EQ((*settings)->mLoads, 1);
    ASSERT_NE(app.GetAutoSaveMgr(), nullptr);
    EXPECT_THROW(app.Stop(), QSDiskFullException);
    EXPECT_EQ(app.GetAutoSaveMgr(), nullptr);

    settings.reset();
    app.Stop();
    EXPECT_FALSE(app.IsRunning());
}
