// A script document shown in a script window: a top-level widget holding the splitter, and a
// window wrapper whose panes are text views of the script (panel type 1) or plain widgets
// without a display pane (index cards, type 3).
#pragma once

#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSPaneViewFactory.h"
#include "windows/qt/display/QKSPSplitView.h"
#include "windows/qt/wrappers/QKSPWindow.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qs::test {

// A pane that owns its widget, as a view owns its view controller.
class WidgetPane : public QSView {
public:
    explicit WidgetPane(QSPanelType panelType, QWidget* widget)
        : mPanelType(panelType), mWidget(widget) {
        mWidget->setFocusPolicy(Qt::StrongFocus);
    }

    QSPanelType GetPanelType() const override { return mPanelType; }
    int32_t GetDisplayMode() const override { return mMode; }
    void SetDisplayMode(int32_t mode) override { mMode = mode; }
    void Redraw() override { ++mRedraws; }
    bool IsFocused() const override { return mWidget->window()->focusWidget() == mWidget.get(); }
    bool Focus() override {
        mWidget->setFocus();
        return true;
    }

    QWidget* GetWidget() const { return mWidget.get(); }
    int mRedraws = 0;

private:
    QSPanelType mPanelType;
    int32_t mMode = 0;
    std::unique_ptr<QWidget> mWidget;
};

// A text pane, a script pane when its text is the script: a text view bound to the text, whose
// pane is the display pane.
class TextPane : public WidgetPane {
public:
    explicit TextPane(QSRozavText& text) : WidgetPane(QSPanelType::kScript, new QKRozavTextView) {
        View().setTheRozavText(text.weak_from_this());
    }
    QSDisplayPane* GetDisplayPane() const override { return View().displayPane(); }
    QKRozavTextView& View() const { return static_cast<QKRozavTextView&>(*GetWidget()); }
};

class PaneFactory : public QSPaneViewFactory {
public:
    explicit PaneFactory(QSSPText& text) : mText(text) {}
    std::unique_ptr<QSView> CreateView(QSPanelType panelType, QSSplitView&) override {
        if (panelType == QSPanelType::kScript)
            return std::make_unique<TextPane>(mText);
        if (panelType == QSPanelType::kIndexCards)
            return std::make_unique<WidgetPane>(QSPanelType::kIndexCards, new QWidget);
        return nullptr;
    }
    bool MakesViewOf(QSPanelType panelType) const override {
        return panelType == QSPanelType::kScript || panelType == QSPanelType::kIndexCards;
    }

private:
    QSSPText& mText;
};

// The platform side of a document that answers the window it is given, as a platform document
// answers the window it made.
class WindowedPlatformDocument : public QSFlagPlatformDocument {
public:
    using QSFlagPlatformDocument::QSFlagPlatformDocument;
    QSWindow* GetWindow() override { return mWindow; }
    QSWindow* mWindow = nullptr;
};

inline QWidget* PaneWidget(QSView& view) {
    return static_cast<WidgetPane&>(view).GetWidget();
}

class ScriptWindowFixture : public ::testing::Test {
protected:
    ScriptWindowFixture() : mPlatform(new QSSPDocument(&mPlatform)) {
        auto* layout = new QVBoxLayout(&mWidget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(mSplitter);
        mWidget.resize(807, 607);
        mWindow = std::make_unique<QKSPWindow>(&mWidget, &mPlatform, *mSplitter,
                                               std::make_unique<PaneFactory>(Text()));
        mPlatform.mWindow = mWindow.get();
        mWindow->Initialize();
        mWidget.show();
        QApplication::processEvents();
    }

    // As a platform document drops its window: it no longer answers it while it goes.
    void DestroyWindow() {
        mPlatform.mWindow = nullptr;
        mWindow.reset();
    }
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSPText& Text() { return *Document().GetSPText(); }
    QKSplitView& SplitView() { return *mWindow->GetQKSplitView(); }
    WidgetPane* First() { return static_cast<WidgetPane*>(SplitView().GetFirstView()); }
    WidgetPane* Second() { return static_cast<WidgetPane*>(SplitView().GetSecondView()); }

    WindowedPlatformDocument mPlatform;
    QWidget mWidget;
    QKSPSplitView* mSplitter = new QKSPSplitView(PaneWidget);
    std::unique_ptr<QKSPWindow> mWindow;
};

} // namespace qs::test
