// A new script document with its window controller, the modifier keys held set by the test, and
// a record of the notifications the windows post.
#pragma once

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/events/QSPlatformInput.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSAppPrefs.h"
#include "document/QSSPDocument.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <utility>
#include <vector>

class FakeModifierKeys : public QSPlatformInput {
public:
    uint32_t GetModifierFlags() const override { return mFlags; }
    double GetDoubleClickInterval() const override { return 0.5; }
    uint32_t GetPressedMouseButtons() const override { return 0; }

    uint32_t mFlags = 0;
};

// The posts of the names, in order, with their subjects.
class PostRecorder : public QSObserver {
public:
    explicit PostRecorder(std::vector<const char*> names) {
        for (const char* name : names)
            QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    ~PostRecorder() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        mPosts.emplace_back(notification.GetName(), notification.GetSubject());
    }

    std::vector<std::pair<std::string, const QSSubject*>> mPosts;
};

class ScriptWindowControllerFixture : public ::testing::Test {
protected:
    ScriptWindowControllerFixture() : mPlatform(new QSSPDocument(&mPlatform)) {}
    ~ScriptWindowControllerFixture() override {
        // Night mode is process-wide: every test starts and ends in the day theme.
        if (QSAppPrefs::The().IsNightMode())
            QSAppPrefs::The().SetNightMode(false);
    }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QKQuillstoneDocumentWindow& Window() { return mController.window(); }

    // Shows the window and waits until it is the active one.
    void ShowAndActivate() {
        Window().show();
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    ScopedFake<QSPlatformInput, FakeModifierKeys> mKeys;
    QSFlagPlatformDocument mPlatform;
    QKScriptWindowController mController{Document()};
};
