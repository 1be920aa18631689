// The set-up the scene panes' grid benchmarks share: the synthetic script of 2,000 scenes shown
// offscreen in an 800 × 600 scene view, with the pane over its grid; and the benchmarks' main,
// which runs them in an offscreen Qt application.
#pragma once

#include "outline/qt/QKSceneViewController.h"
#include "outline/qt/VZCollectionView.h"
#include "script/document/QSScript.h"
#include "support/script/SyntheticScript.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace qs::bench {

template <class Pane> class ScenePaneOnScreen {
public:
    static constexpr int kParagraphs = 10000; // five a scene

    ScenePaneOnScreen() : mScript(BuildScript(kParagraphs)), mController(mScript.get()) {
        mController.view()->resize(800, 600);
        mController.view()->show();
        QApplication::processEvents();
        mPane = std::make_unique<Pane>(mController.collectionView(), mScript.get());
        QApplication::processEvents();
    }
    ~ScenePaneOnScreen() { mPane.reset(); }

    VZCollectionView& Grid() { return *mController.collectionView(); }
    QScrollBar& Scroller() { return *Grid().enclosingScrollArea()->verticalScrollBar(); }
    QSScript& Script() { return *mScript; }
    Pane& GetPane() { return *mPane; }

private:
    std::unique_ptr<QSScript> mScript;
    QKSceneViewController mController;
    std::unique_ptr<Pane> mPane;
};

inline int RunOffscreenBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qs::bench
