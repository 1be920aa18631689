// A text pane as the ruler's benchmarks see it: letter paper at the scaling, one paragraph
// format and its tab stops, posting nothing of its own.
#pragma once

#include "core/notify/QSSubject.h"
#include "views/panes/QSRulerClient.h"

#include <vector>

class RulerBenchClient : public QSRulerClient, public QSSubject {
public:
    int GetScaling() override { return mScaling; }
    int GetBaseScaling() override { return mScaling; }
    QSParagraphDesc GetParagraphDesc(const QSRangeSpec&) override { return mDesc; }
    void SetParagraphDesc(const QSParagraphDesc&, const QSRangeSpec&) override {}
    QSGenericRect<int> GetPageRect() override { return {0, 0, 612 * mScaling / 1000, 792}; }
    std::vector<QSTabstop> GetTabStops(const QSRangeSpec&) override { return mStops; }
    void SetTabStop(const QSTabstop&, const QSRangeSpec&) override {}
    double GetDefaultTabSpacing(const QSRangeSpec&) override { return 0.5; }
    QSGenericPoint<int> GetLeftOffset() override { return {}; }
    void ShowGuide(int) override {}
    void HideGuide() override {}
    void RulerDoubleClicked(int) override {}
    bool IsSelectionShown() override { return true; }
    bool IsReadOnly() override { return false; }

    int mScaling = 1000;
    QSParagraphDesc mDesc = QSParagraphDesc(QSParagraphSpec());
    std::vector<QSTabstop> mStops;
};
