/*
 * Checks the application object through a small subclass that answers the required questions and
 * counts its idle passes. The tests cover its registration as the single instance, the idle passes
 * driven by a timer, and the detection of modal dialogs. In each test an input-activity object is
 * installed before the application and, by scope order, outlives it.
 */
#include "platform/QKApp.h"

#include "core/events/QSEvent.h"
#include "core/events/QSInputActivity.h"
#include "core/events/QSPeriodicAction.h"
#include "support/core/FakeClock.h"
#include "support/core/ScopedFake.h"
#include "support/platform/SpinEventLoop.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// The questions every application answers, and a count of its idle passes.
class TestApp : public QKApp {
public:
    std::string GetDefaultFontName() override { return "FreeMono"; }
    std::string GetVersionText() override { return "12.0"; }
    uint32_t GetDocumentSignature() override { return 0; }
    uint32_t GetTemplateSignature() override { return 0; }
    bool OpenFile(const QSFileSpec&) override { return false; }
    bool ProcessIdleTime() override {
        ++mIdlePasses;
        return false;
    }

    int mIdlePasses = 0;
};
} // namespace

TEST(QKAppTest, TheInstalledApplicationIsTheOneUntilItIsRemoved) {
    EXPECT_EQ(QSApp::Instance(), nullptr);
    const ScopedFake<QSInputActivity, QSInputActivity> activity;
    // Disabled beforehand on purpose, so that finding the actions enabled below shows that
    // starting the application switched them on.
    QSPeriodicAction::SetActionsEnabled(false);
    {
        const ScopedFake<QSApp, TestApp> app;
        EXPECT_EQ(QSApp::Instance(), &*app);
        // No key is held down when the application starts.
        EXPECT_TRUE(QSPeriodicAction::AreActionsEnabled());
        EXPECT_EQ(app->GetFrontDocument(), nullptr);
    }
    EXPECT_EQ(QSApp::Instance(), nullptr);
}

TEST(QKAppTest, TheIdleTimerGivesAnIdleUserIdlePasses) {
    FakeClock clock(10 * kQSClockTicksPerSecond);
    const ScopedFake<QSInputActivity, QSInputActivity> noRecentInput;
    TestApp app;
    EXPECT_TRUE(SpinUntil([&] { return app.mIdlePasses >= 2; }));
}

TEST(QKAppTest, AModalDialogIsAModalWindowOfTheApplication) {
    const ScopedFake<QSInputActivity, QSInputActivity> activity;
    TestApp app;
    EXPECT_FALSE(app.HasModalWindow());
    QDialog dialog;
    bool modalWhileRunning = false;
    // The zero timer can fire only once exec() runs its event loop, so the lambda sees the dialog
    // while it is modal. reject() then ends that loop; without it exec() would not return.
    QTimer::singleShot(0, &dialog, [&] {
        modalWhileRunning = app.HasModalWindow();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(modalWhileRunning);
    EXPECT_FALSE(app.HasModalWindow());
}
