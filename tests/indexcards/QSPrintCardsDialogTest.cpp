/*
 * Checks which controls the print cards dialog enables for each layout, and what it shows when it
 * opens. A subclass stands in for the sheet and records the calls that the base class makes to
 * enable controls, set titles and set the layout detail. The tests drive the base class through
 * Initialize and SelectLayout, then compare that record with the layout it reports.
 */
#include "indexcards/QSPrintCardsDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The controls' enabling and the pop-ups' titles, as a sheet would show them.
class ControlsDialog : public QSPrintCardsDialog {
public:
    bool GetFrameCards() override { return false; }
    bool GetPaintGreyBackground() override { return false; }
    bool GetPrintSelected() override { return false; }
    bool GetLargeCardSize() override { return false; }
    void SetLayoutDetail(int32_t detail) override { mDetail = detail; }
    double GetVerticalAdjustment() override { return 0; }
    double GetHorizontalAdjustment() override { return 0; }
    int32_t GetCardsAcross() override { return 1; }
    int32_t GetCardsDown() override { return 1; }
    // Each control owns one character, and a later call overwrites it, so the string shows the
    // latest state of all five and not how often they were set.
    void EnableCardSize(bool enable) override { mControls[0] = enable ? '1' : '0'; }
    void EnableCardsAcross(bool enable) override { mControls[1] = enable ? '1' : '0'; }
    void EnableCardsDown(bool enable) override { mControls[2] = enable ? '1' : '0'; }
    void EnableFrameCards(bool enable) override { mControls[3] = enable ? '1' : '0'; }
    void EnablePaintGreyBackground(bool enable) override { mControls[4] = enable ? '1' : '0'; }
    void SetCardsAcrossTitle(const std::string& title) override { mAcross = title; }
    void SetCardsDownTitle(const std::string& title) override { mDown = title; }
    bool IsThreeUpLayout() override { return GetLayout() == kThreeUpLayout; }

    // Card size, across, down, frame, grey: 1 enabled, 0 disabled, ? never set.
    std::string mControls = "?????";
    std::string mAcross;
    std::string mDown;
    // Starts at a value the opening test does not expect, so the 0 found there proves that the
    // detail was really set.
    int32_t mDetail = -1;
};

TEST(PrintCardsDialog, OpensOnOneCardASheetWithAThreeByFiveGridReady) {
    ControlsDialog dialog;
    dialog.Initialize();
    EXPECT_EQ(dialog.GetLayout(), QSPrintCardsDialog::kSingleCardLayout);
    // Only the card size is enabled for a single card; the grid's counts already have their titles
    // although their controls are disabled.
    EXPECT_EQ(dialog.mControls, "10000");
    EXPECT_EQ(dialog.mAcross, "3");
    EXPECT_EQ(dialog.mDown, "5");
    EXPECT_EQ(dialog.mDetail, 0);
}

TEST(PrintCardsDialog, EachLayoutEnablesItsControlsAndOtherNumbersChangeNothing) {
    struct Case {
        int32_t layout;
        int32_t expectedLayout;
        const char* controls;
    } cases[] = {
        {QSPrintCardsDialog::kThreeUpLayout, QSPrintCardsDialog::kThreeUpLayout, "00000"},
        {QSPrintCardsDialog::kGridLayout, QSPrintCardsDialog::kGridLayout, "01111"},
        {QSPrintCardsDialog::kSingleCardLayout, QSPrintCardsDialog::kSingleCardLayout, "10000"},
        {3, QSPrintCardsDialog::kGridLayout, "01111"},
        {-1, QSPrintCardsDialog::kGridLayout, "01111"},
    };
    // One dialog goes through all the cases, so each layout must also disable what the one before
    // it had enabled: going from the grid to a single card turns "01111" into "10000".
    ControlsDialog dialog;
    dialog.SelectLayout(QSPrintCardsDialog::kGridLayout);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The case before the first unknown number leaves the single card layout. Going back to
        // the grid first gives both unknown numbers, 3 and -1, the same known state, which must
        // then survive the call unchanged.
        if (c.layout == 3 || c.layout == -1)
            dialog.SelectLayout(QSPrintCardsDialog::kGridLayout);
        dialog.SelectLayout(c.layout);
        EXPECT_EQ(dialog.GetLayout(), c.expectedLayout);
        EXPECT_EQ(dialog.mControls, c.controls);
    }
}

} // namespace
