// The outline printed: one row per scene, as the outline shows it, under the page header.
#pragma once

#include "printing/scenes/QSScenePrinter.h"

class QSOutlinePrinter : public QSScenePrinter {
public:
    // The row height is the outline's on screen until the first page measures the printed one.
    QSOutlinePrinter(const QSPrintSpec& printSpec, const std::string& jobName, QSScript& script,
                     const std::vector<int32_t>& selectedScenes, bool titleVisible,
                     bool actionVisible, bool summaryVisible, int rowHeight);

    // As many rows as the item area holds, at least one.
    int GetItemsPerPage() override;
    // Measures the printed row in the page's graphics.
    void PreparePage(QSGraphics& graphics) override;
    void DrawItem(QSGraphics& graphics, int32_t sceneIndex, int position) override;
    std::string GetName() override;

    int GetRowHeight() const { return mRowHeight; }

private:
    int mRowHeight;
    bool mTitleVisible;
    bool mActionVisible;
    bool mSummaryVisible;
};
