// The index cards printed: one card a sheet on card paper, three down a page, or a grid of the
// size the print cards dialog chooses.
#pragma once

#include "printing/scenes/QSScenePrinter.h"

class QSPrintCardsDialog;

class QSIndexCardPrinter : public QSScenePrinter {
public:
    // The card text flag: the cards show their scene's script text instead of the summary.
    QSIndexCardPrinter(const QSPrintSpec& printSpec, const std::string& jobName, QSScript& script,
                       const std::vector<int32_t>& selectedScenes, bool cardText);

    // Takes the dialog's choices; the single-card layout also turns the settings to a
    // landscape card paper of 3 × 5 or 4 × 6 inches.
    void SetOptions(QSPrintCardsDialog& dialog);

    bool HasGreyBackground() override { return mGreyBackground; }
    int GetItemsPerPage() override;
    void DrawItem(QSGraphics& graphics, int32_t sceneIndex, int position) override;
    QSGenericRect<int> GetItemArea(QSGraphics& graphics) override;
    std::string GetName() override;

    // The card at that position of a page.
    QSGenericRect<int> GetCardRect(QSGraphics& graphics, int position);
    int GetLayout() const { return mLayout; }
    int GetCardsAcross() const { return mCardsAcross; }
    int GetCardsDown() const { return mCardsDown; }

private:
    bool mFrameCard = false;
    int32_t mLayout = 0;
    bool mGreyBackground = false;
    int32_t mCardsAcross = 1;
    int32_t mCardsDown = 3;
    double mHorizontalAdjustment = 0;
    double mVerticalAdjustment = 0;
    int32_t mCardSize = 0;
    bool mCardText;
};
