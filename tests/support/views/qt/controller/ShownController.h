// The sample script of the source tree in a window of its own through a text view controller,
// with a window controller that holds the placards and a recording of the usage events.
#pragma once

#include "core/base/QSAnalytics.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/controller/QKPlacardOwner.h"
#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "views/qt/widgets/QKStatusBarDelegate.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {

class UsageRecorder : public QSAnalyticsTracker {
public:
    explicit UsageRecorder(std::vector<std::string>& events) : mEvents(events) {}
    void TrackEvent(const std::string& event, const std::string&, const std::string&) override {
        mEvents.push_back(event);
    }

private:
    std::vector<std::string>& mEvents;
};

// The placards of a window's status bar, shown for whichever pane controller asks.
class PlacardWindowController : public QObject, public QKPlacardOwner {
public:
    void updatePlacards(QObject* paneController) override {
        auto* pane = dynamic_cast<QKStatusBarDelegate*>(paneController);
        ++mUpdates;
        if (pane == nullptr)
            return;
        pane->updatePagePlacard(mPage);
        pane->updateZoomPlacard(mZoom);
        pane->updateZoomSlider(mSlider);
    }

    QPushButton mPage;
    QComboBox mZoom;
    QSlider mSlider{Qt::Horizontal};
    int mUpdates = 0;
};

// A window whose only content is a controller's panel.
struct ControllerWindow {
    explicit ControllerWindow(const std::shared_ptr<QSRozavText>& text, QSize size) {
        QKResponderChain::SetController(&mWindow, &mWindowController);
        auto* layout = new QVBoxLayout(&mWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        mController = std::make_unique<QKRozavTextViewController>(text);
        layout->addWidget(mController->view());
        mWindow.resize(size);
    }

    QKRozavTextViewController& Controller() { return *mController; }
    QKRozavTextPP& Pane() { return *mController->textPane(); }

    PlacardWindowController mWindowController;
    QWidget mWindow;
    std::unique_ptr<QKRozavTextViewController> mController;
};

class ShownControllerTest : public ::testing::Test {
protected:
    ShownControllerTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        Text().SetNormalView();
    }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSPText& Text() { return *Document().GetSPText(); }
    std::shared_ptr<QSRozavText> SharedText() {
        return std::shared_ptr<QSRozavText>(Text().weak_from_this().lock(), &Text());
    }

    // Some pages of action after the sample, so that it scrolls in any window.
    void Lengthen() {
        std::string lines;
        for (int line = 0; line < 400; ++line)
            lines += "\rThe kettle boils over, again and again, and nobody comes.";
        const int end = Text().GetTextLength();
        Text().InsertText(lines, QSRangeSpec(end, end), false, false);
    }

    // A new window over the sample, shown and active.
    std::unique_ptr<ControllerWindow> Show(QSize size = {700, 900}) {
        auto window = std::make_unique<ControllerWindow>(SharedText(), size);
        window->mWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window->mWindow));
        return window;
    }

    QSFlagPlatformDocument mPlatform;
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, UsageRecorder> mTracker{mEvents};
};

} // namespace qs::test
