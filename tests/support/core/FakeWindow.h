// A window that keeps what it is told, and a platform document that shows its document in one.
#pragma once

#include "core/documents/QSDocument.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/ui/QSWindow.h"

class FakeWindow : public QSWindow {
public:
    QSGenericRect<int> GetFrame() const override { return mFrame; }
    void SetFrame(const QSGenericRect<int>& frame) override {
        mFrame = frame;
        ++mChanges;
    }
    QSGenericRect<int> GetSecondaryFrame() const override { return {}; }
    void Show() override { mVisible = true; }
    void Hide() override { mVisible = false; }
    bool IsVisible() const override { return mVisible; }
    std::string GetTitle() const override { return "Pilot"; }
    void SetTitle(const std::string&) override {}
    QSWindowState GetState() const override { return QSWindowState(mState, mFrame, mVisible); }
    int32_t GetWindowState() const override { return mState; }
    void SetWindowState(int32_t state) override {
        mState = state;
        ++mChanges;
    }

    QSGenericRect<int> mFrame{1, 2, 3, 4};
    int32_t mState = kQSWindowNormal;
    bool mVisible = true;
    int mChanges = 0;
};

// Owns a plain document; its window is a FakeWindow, or none once mShowsWindow is cleared.
class FakeWindowPlatformDocument : public QSNullPlatformDocument {
public:
    FakeWindowPlatformDocument() : QSNullPlatformDocument(new QSDocument(this)) {}

    QSWindow* GetWindow() override { return mShowsWindow ? &mWindow : nullptr; }

    FakeWindow mWindow;
    bool mShowsWindow = true;
};
