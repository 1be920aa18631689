// The print cards sheet of a script window: one of three card layouts, the card size or the
// cards across and down a page, framing, a grey background, the selected cards only, and a
// printer adjustment that a second, application-modal window edits. OK prints the cards.
// Nothing is kept between openings: every sheet starts from the same choices, the adjustment
// at 0.
#pragma once

#include "indexcards/QSPrintCardsDialog.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QWidget;
class QSScript;

// The adjustment window: a horizontal and a vertical offset in inches, shown with two decimals.
// OK hands the values to the sheet that opened it, and to no other.
class QKPrintCardsAdjustmentDialog : public QObject {
    Q_OBJECT

public:
    QKPrintCardsAdjustmentDialog(double horizontal, double vertical, QWidget* parent);
    ~QKPrintCardsAdjustmentDialog() override;

    // Application-modal; true after OK.
    bool Run();
    QDialog& GetDialog() const { return *mDialog; }
    QDoubleSpinBox& GetHorizontal() const { return *mHorizontal; }
    QDoubleSpinBox& GetVertical() const { return *mVertical; }

private:
    std::unique_ptr<QDialog> mDialog;
    QDoubleSpinBox* mHorizontal = nullptr;
    QDoubleSpinBox* mVertical = nullptr;
};

class QKPrintCardsDialog : public QObject, public QSPrintCardsDialog {
    Q_OBJECT

public:
    // Runs the adjustment window over the dialog's offsets; the tests answer for the user.
    using AdjustmentRunner = std::function<bool(QKPrintCardsAdjustmentDialog&)>;

    // The cards are the pane's selection; the card text flag goes to the printer as it is. The
    // script is not owned and outlives the sheet.
    QKPrintCardsDialog(QWidget* window, QSScript& script, std::vector<int32_t> selectedCards,
                       bool cardText);
    ~QKPrintCardsDialog() override;

    // A sheet on the window that deletes itself once it closes (or goes with the window).
    static QKPrintCardsDialog* Open(QWidget* window, QSScript& script,
                                    const std::vector<int32_t>& selectedCards, bool cardText);
    // The opening choices, then the sheet shown.
    void Show();

    bool GetFrameCards() override;
    bool GetPaintGreyBackground() override;
    bool GetPrintSelected() override;
    bool GetLargeCardSize() override;
    double GetVerticalAdjustment() override { return mVerticalAdjustment; }
    double GetHorizontalAdjustment() override { return mHorizontalAdjustment; }
    int32_t GetCardsAcross() override;
    int32_t GetCardsDown() override;
    void EnableCardSize(bool enable) override;
    void EnableCardsAcross(bool enable) override;
    void EnableCardsDown(bool enable) override;
    void EnableFrameCards(bool enable) override;
    void EnablePaintGreyBackground(bool enable) override;
    void SetCardsAcrossTitle(const std::string& title) override;
    void SetCardsDownTitle(const std::string& title) override;
    bool IsThreeUpLayout() override;

    // The layout buttons' action.
    void selectLayoutChoice(int layout);
    // Opens the adjustment window; its OK replaces the offsets.
    void loadPrintCardAdjustment();
    // Prints the cards with the choices; the sheet closes unless printing failed, which is
    // alerted.
    void ok();
    void cancel();

    QDialog& GetDialog() const { return *mDialog; }
    QButtonGroup& GetLayoutChoice() const { return *mLayoutChoice; }
    QComboBox& GetCardSize() const { return *mCardSize; }
    QComboBox& GetCardsAcrossPopUp() const { return *mCardsAcross; }
    QComboBox& GetCardsDownPopUp() const { return *mCardsDown; }
    QCheckBox& GetPrintSelectedCheck() const { return *mPrintSelected; }
    QCheckBox& GetFrameCardCheck() const { return *mFrameCard; }
    QCheckBox& GetGreyBackgroundCheck() const { return *mGreyBackground; }
    void SetAdjustmentRunner(AdjustmentRunner runner) { mAdjustmentRunner = std::move(runner); }

private:
    void BuildWindow();
    void closeSheet();

    // Parented to the window, which deletes it when it goes first.
    QPointer<QDialog> mDialog;
    QSScript& mScript;
    std::vector<int32_t> mSelectedCards;
    bool mCardText;
    double mHorizontalAdjustment = 0;
    double mVerticalAdjustment = 0;
    AdjustmentRunner mAdjustmentRunner;
    QButtonGroup* mLayoutChoice = nullptr;
    QComboBox* mCardSize = nullptr;
    QComboBox* mCardsAcross = nullptr;
    QComboBox* mCardsDown = nullptr;
    QCheckBox* mPrintSelected = nullptr;
    QCheckBox* mFrameCard = nullptr;
    QCheckBox* mGreyBackground = nullptr;
    QPushButton* mPrinterAdjustment = nullptr;
    bool mDeleteOnClose = false;
};

// Opens the sheet over the window of the document that holds the script.
class QKPrintCardsDialogFactory : public QSPrintCardsDialogFactory {
public:
    using WindowOf = std::function<QWidget*(QSScript&)>;

    explicit QKPrintCardsDialogFactory(WindowOf windowOf) : mWindowOf(std::move(windowOf)) {}

    void Open(QSScript& script, const std::vector<int32_t>& selectedCards,
              bool cardText) override;

private:
    WindowOf mWindowOf;
};
