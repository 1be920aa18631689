// The print cards dialog as the core sees it: the platform's sheet shows the controls, the core
// lays out their enabling for each card layout and the card printer reads the choices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QSPrintCardsDialog {
public:
    // One card a sheet, on a card-sized landscape paper.
    static constexpr int32_t kSingleCardLayout = 0;
    // Three cards down a page.
    static constexpr int32_t kThreeUpLayout = 1;
    // The cards across and down that the dialog chooses.
    static constexpr int32_t kGridLayout = 2;

    virtual ~QSPrintCardsDialog() = default;

    virtual bool GetFrameCards() = 0;
    virtual bool GetPaintGreyBackground() = 0;
    virtual bool GetPrintSelected() = 0;
    // True for 4 × 6 inch cards, false for 3 × 5.
    virtual bool GetLargeCardSize() = 0;
    virtual void SetLayout(int32_t layout) { mLayout = layout; }
    virtual void SetLayoutDetail(int32_t) {}
    // The printer adjustment, in inches.
    virtual double GetVerticalAdjustment() = 0;
    virtual double GetHorizontalAdjustment() = 0;
    // The chosen entry's position + 1.
    virtual int32_t GetCardsAcross() = 0;
    virtual int32_t GetCardsDown() = 0;
    virtual void EnableCardSize(bool enable) = 0;
    virtual void EnableCardsAcross(bool enable) = 0;
    virtual void EnableCardsDown(bool enable) = 0;
    virtual void EnableFrameCards(bool enable) = 0;
    virtual void EnablePaintGreyBackground(bool enable) = 0;
    // Selects the pop-up's entry of that title.
    virtual void SetCardsAcrossTitle(const std::string& title) = 0;
    virtual void SetCardsDownTitle(const std::string& title) = 0;
    virtual bool IsThreeUpLayout() = 0;

    int32_t GetLayout() const { return mLayout; }

    // The single-card layout, 3 cards across and 5 down in the grid's pop-ups.
    void Initialize();
    // The layout of that number; any other number changes nothing.
    void SelectLayout(int32_t layout);
    void SetSingleCardLayout();
    void SetThreeUpLayout();
    void SetGridLayout();

private:
    int32_t mLayout = kSingleCardLayout;
};

class QSScript;

// Opens the print cards dialog; the platform installs it in its QSAbstractSingleton holder.
class QSPrintCardsDialogFactory {
public:
    virtual ~QSPrintCardsDialogFactory() = default;

    // Over the active script window, with the cards selected in the index-card pane and
    // whether they show their script text.
    virtual void Open(QSScript& script, const std::vector<int32_t>& selectedCards,
                      bool cardText) = 0;
};
