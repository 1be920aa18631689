// A script document in its window, made as the program makes it: the window controller, the
// window's wrapper and one script pane with its ruler, over a platform document that answers
// the wrapper.
#pragma once

#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "support/windows/qt/ScriptWindowFixture.h"
#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/controller/QKView.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSSplitViewState.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"
#include "windows/qt/wrappers/QKSPWindow.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace qs::test {

class ScriptDocumentWindow {
public:
    ScriptDocumentWindow() : mPlatform(new QSSPDocument(&mPlatform)) {
        mController = std::make_unique<QKScriptWindowController>(Document());
        mWrapper = std::make_unique<QKSPWindow>(
            &mController->window(), &mPlatform, mController->splitView(),
            std::make_unique<QKScriptPaneViewFactory>(Document()));
        mPlatform.mWindow = mWrapper.get();
        mWrapper->Initialize();
        mWrapper->SetSplitViewState(QSSplitViewState());
    }
    ~ScriptDocumentWindow() {
        mPlatform.mWindow = nullptr;
        mWrapper.reset();
        mController.reset();
    }
    ScriptDocumentWindow(const ScriptDocumentWindow&) = delete;
    ScriptDocumentWindow& operator=(const ScriptDocumentWindow&) = delete;

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSPText& Text() { return *Document().GetSPText(); }
    QKScriptWindowController& Controller() { return *mController; }
    QKQuillstoneDocumentWindow& Window() { return mController->window(); }
    QKSPWindow& Wrapper() { return *mWrapper; }
    // The controller of the first pane.
    QKRozavTextViewController& Pane() {
        auto* view = dynamic_cast<QKView*>(mController->splitViewModel()->GetFirstView());
        return dynamic_cast<QKRozavTextViewController&>(*view->GetViewController());
    }
    bool InMode() { return mController->isInDistractionFreeMode(); }
    // Shows the window and waits until it is the active one.
    void Activate() {
        Window().show();
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

private:
    WindowedPlatformDocument mPlatform;
    std::unique_ptr<QKScriptWindowController> mController;
    std::unique_ptr<QKSPWindow> mWrapper;
};

} // namespace qs::test
