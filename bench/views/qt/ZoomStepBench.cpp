// What one zoom step costs in a shown window: a text of about 120 pages in page view, scrolled
// to page 60, stepped in and out along the zoom ladder through its controller, with the scroll
// bars, the placards and the repaint of the view that follow.
#include "enginetext/pages/QSMultiPageText.h"
#include "support/enginetext/qt/PagedTextBench.h"
#include "support/views/qt/ShownViewBench.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/controller/QKPlacardOwner.h"
#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "views/qt/widgets/QKStatusBarDelegate.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The status bar of the window: the page and zoom placards the step updates.
class Placards : public QObject, public QKPlacardOwner {
public:
    void updatePlacards(QObject* paneController) override {
        auto* pane = dynamic_cast<QKStatusBarDelegate*>(paneController);
        if (pane == nullptr)
            return;
        pane->updatePagePlacard(mPage);
        pane->updateZoomPlacard(mZoom);
        pane->updateZoomSlider(mSlider);
    }

    QPushButton mPage;
    QComboBox mZoom;
    QSlider mSlider{Qt::Horizontal};
};

class ShownPanel {
public:
    ShownPanel() : mText(std::make_shared<QSMultiPageText>(nullptr, nullptr)) {
        mText->InsertText(BenchPagedContent(), qs::textinterface::range::DOCUMENT, false, false);
        mText->SetPageView();
        QKResponderChain::SetController(&mWindow, &mPlacards);
        mController = std::make_unique<QKRozavTextViewController>(mText);
        auto* layout = new QVBoxLayout(&mWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(mController->view());
        mWindow.resize(900, 1100);
        mWindow.show();
        if (!QTest::qWaitForWindowActive(&mWindow))
            qFatal("The window was never activated");
        const int page60 = mText->GetTextLength() / 2;
        mText->Selection().SetSelection(QSRangeSpec(page60, page60), false);
        mController->textPane()->ShowRange(0, QSRangeSpec(page60, page60));
        mController->textPane()->SyncSelectionFromText();
    }
    QKRozavTextViewController& Controller() { return *mController; }

private:
    std::shared_ptr<QSMultiPageText> mText;
    Placards mPlacards;
    QWidget mWindow;
    std::unique_ptr<QKRozavTextViewController> mController;
};

ShownPanel& Shown() {
    static ShownPanel* const shown = new ShownPanel();
    return *shown;
}

// Each iteration is one step: in from 100 % to 125 %, then out again.
void BM_ZoomStepAtPage60(benchmark::State& state) {
    QKRozavTextViewController& controller = Shown().Controller();
    bool in = true;
    for (auto _ : state) {
        if (in)
            controller.zoomIn();
        else
            controller.zoomOut();
        controller.rozavTextView()->repaint();
        in = !in;
    }
}
BENCHMARK(BM_ZoomStepAtPage60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunShownViewBenchmarks(argc, argv); }
