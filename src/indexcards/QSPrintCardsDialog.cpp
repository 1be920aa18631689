/*
 * Keeps the dialog's controls in step with the card layout: each layout method enables the
 * controls that matter to it, disables the others and then records the layout. SelectLayout turns
 * a layout number into one of those calls.
 */
#include "indexcards/QSPrintCardsDialog.h"

void QSPrintCardsDialog::Initialize() {
    SetSingleCardLayout();
    // These pop-ups are disabled at this point, but their entries are ready once the grid layout
    // enables them.
    SetCardsAcrossTitle("3");
    SetCardsDownTitle("5");
}

void QSPrintCardsDialog::SelectLayout(int32_t layout) {
    switch (layout) {
    case kSingleCardLayout:
        SetSingleCardLayout();
        break;
    case kThreeUpLayout:
        SetThreeUpLayout();
        break;
    case kGridLayout:
        SetGridLayout();
        break;
    default:
        break;
    }
}

void QSPrintCardsDialog::SetSingleCardLayout() {
    // Card size is a choice for this layout alone; the other four controls belong to the grid.
    EnableCardSize(true);
    EnableCardsAcross(false);
    EnableCardsDown(false);
    EnableFrameCards(false);
    EnablePaintGreyBackground(false);
    SetLayout(kSingleCardLayout);
    SetLayoutDetail(0);
}

void QSPrintCardsDialog::SetThreeUpLayout() {
    EnableCardSize(false);
    EnableCardsAcross(false);
    EnableCardsDown(false);
    EnableFrameCards(false);
    EnablePaintGreyBackground(false);
    SetLayout(kThreeUpLayout);
}

void QSPrintCardsDialog::SetGridLayout() {
    EnableCardSize(false);
    EnableCardsAcross(true);
    EnableCardsDown(true);
    EnableFrameCards(true);
    EnablePaintGreyBackground(true);
    SetLayout(kGridLayout);
}
