/*
 * Builds the print cards sheet and its adjustment window from Qt widgets and answers the
 * QSPrintCardsDialog base out of them. Check boxes and popups are read when asked, while the two
 * offsets live in members because the window that edits them is gone after its run. A layout click
 * goes through the base's SelectLayout; OK hands the sheet itself to a QSIndexCardPrinter as its
 * options. A successful print, Cancel and a rejected dialog all end in closeSheet.
 */
#include "indexcards/qt/QKPrintCardsDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSPrintFactory.h"
#include "core/ui/QSPrintSpec.h"
#include "indexcards/QSIndexCardPrinter.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kMostCards = 10;
constexpr double kMostAdjustmentInches = 1;
constexpr double kAdjustmentStepInches = 0.05;

QDoubleSpinBox* AdjustmentField(double value, QWidget* parent) {
    auto* field = new QDoubleSpinBox(parent);
    field->setRange(-kMostAdjustmentInches, kMostAdjustmentInches);
    field->setSingleStep(kAdjustmentStepInches);
    // Shown as "%1.2f".
    field->setDecimals(2);
    // The range and decimals must be set first, since setValue clamps and rounds by them: 1.4
    // becomes 1, and 0.126 becomes 0.13.
    field->setValue(value);
    return field;
}
} // namespace

// The window has an owner in mDialog and also a Qt parent. Destroying it here detaches it from the
// parent, so this object has to go before the parent does, or the window would be deleted twice.
QKPrintCardsAdjustmentDialog::QKPrintCardsAdjustmentDialog(double horizontal, double vertical,
                                                           QWidget* parent)
    : mDialog(std::make_unique<QDialog>(parent)) {
    mDialog->setWindowTitle(QStringLiteral("Printer Adjustment"));
    mDialog->setWindowModality(Qt::ApplicationModal);
    auto* column = new QVBoxLayout(mDialog.get());
    auto* info = new QLabel(QStringLiteral("Move the cards on the page, in inches, to match "
                                           "where your printer puts them."),
                            mDialog.get());
    info->setWordWrap(true);
    column->addWidget(info);
    auto* fields = new QFormLayout;
    mHorizontal = AdjustmentField(horizontal, mDialog.get());
    mHorizontal->setObjectName(QStringLiteral("horizontalAdjustment"));
    mVertical = AdjustmentField(vertical, mDialog.get());
    mVertical->setObjectName(QStringLiteral("verticalAdjustment"));
    fields->addRow(QStringLiteral("Horizontal:"), mHorizontal);
    fields->addRow(QStringLiteral("Vertical:"), mVertical);
    column->addLayout(fields);
    column->addLayout(QKOkCancelRow(
        this, [this] { mDialog->accept(); }, [this] { mDialog->reject(); }));
}

QKPrintCardsAdjustmentDialog::~QKPrintCardsAdjustmentDialog() = default;

bool QKPrintCardsAdjustmentDialog::Run() {
    return mDialog->exec() == QDialog::Accepted;
}

QKPrintCardsDialog::QKPrintCardsDialog(QWidget* window, QSScript& script,
                                       std::vector<int32_t> selectedCards, bool cardText)
    : mDialog(new QDialog(window)), mScript(script), mSelectedCards(std::move(selectedCards)),
      mCardText(cardText),
      mAdjustmentRunner([](QKPrintCardsAdjustmentDialog& dialog) { return dialog.Run(); }) {
    BuildWindow();
}

// The script window may have deleted the dialog already; the QPointer is null then and the delete
// does nothing.
QKPrintCardsDialog::~QKPrintCardsDialog() {
    delete mDialog.data();
}

void QKPrintCardsDialog::BuildWindow() {
    mDialog->setWindowTitle(QStringLiteral("Print Cards"));
    mDialog->setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(mDialog);

    auto* layouts = new QGroupBox(QStringLiteral("Layout"), mDialog);
    auto* layoutColumn = new QVBoxLayout(layouts);
    mLayoutChoice = new QButtonGroup(this);
    const char* titles[] = {"One card per sheet", "Three cards per page", "Cards across and down"};
    // The index becomes the button's id and later the layout passed to SelectLayout, so the titles
    // must stay in the order of the base's layout constants.
    for (int layout = 0; layout < 3; ++layout) {
        auto* button = new QRadioButton(QString::fromUtf8(titles[layout]), layouts);
        mLayoutChoice->addButton(button, layout);
        layoutColumn->addWidget(button);
    }
    mLayoutChoice->button(kSingleCardLayout)->setChecked(true);
    // idClicked answers clicks and not setChecked, so selectLayoutChoice can check a button
    // without calling itself again.
    connect(mLayoutChoice, &QButtonGroup::idClicked, this,
            [this](int layout) { selectLayoutChoice(layout); });
    column->addWidget(layouts);

    auto* form = new QFormLayout;
    mCardSize = new QComboBox(mDialog);
    mCardSize->addItems({QStringLiteral("3 x 5 inches"), QStringLiteral("4 x 6 inches")});
    form->addRow(QStringLiteral("Card size:"), mCardSize);
    mCardsAcross = new QComboBox(mDialog);
    mCardsDown = new QComboBox(mDialog);
    // Items run from 1, indexes from 0: "3" sits at index 2, and GetCardsAcross and GetCardsDown
    // add the 1 back.
    for (int count = 1; count <= kMostCards; ++count) {
        mCardsAcross->addItem(QString::number(count));
        mCardsDown->addItem(QString::number(count));
    }
    form->addRow(QStringLiteral("Cards across:"), mCardsAcross);
    form->addRow(QStringLiteral("Cards down:"), mCardsDown);
    column->addLayout(form);

    mFrameCard = new QCheckBox(QStringLiteral("Frame cards"), mDialog);
    mGreyBackground = new QCheckBox(QStringLiteral("Grey background"), mDialog);
    mPrintSelected = new QCheckBox(QStringLiteral("Print selected cards only"), mDialog);
    column->addWidget(mFrameCard);
    column->addWidget(mGreyBackground);
    column->addWidget(mPrintSelected);
    mPrinterAdjustment = new QPushButton(QStringLiteral("Printer Adjustment…"), mDialog);
    connect(mPrinterAdjustment, &QPushButton::clicked, this, [this] { loadPrintCardAdjustment(); });
    column->addWidget(mPrinterAdjustment, 0, Qt::AlignLeft);
    // OK calls ok() rather than the dialog's accept(), which would hide the sheet before the
    // outcome of printing is known.
    column->addLayout(QKOkCancelRow(
        this, [this] { ok(); }, [this] { cancel(); }));
    // Escape and the window's closing end the sheet as Cancel does.
    connect(mDialog, &QDialog::rejected, this, [this] { closeSheet(); });
}

QKPrintCardsDialog* QKPrintCardsDialog::Open(QWidget* window, QSScript& script,
                                             const std::vector<int32_t>& selectedCards,
                                             bool cardText) {
    auto* dialog = new QKPrintCardsDialog(window, script, selectedCards, cardText);
    dialog->setParent(window);
    dialog->mDeleteOnClose = true;
    dialog->Show();
    return dialog;
}

void QKPrintCardsDialog::Show() {
    // The choices are set before the sheet appears. open() returns at once, unlike exec(), so the
    // outcome comes later through ok(), cancel() or the rejected signal.
    Initialize();
    mDialog->open();
}

bool QKPrintCardsDialog::GetFrameCards() { return mFrameCard->isChecked(); }
bool QKPrintCardsDialog::GetPaintGreyBackground() { return mGreyBackground->isChecked(); }
bool QKPrintCardsDialog::GetPrintSelected() { return mPrintSelected->isChecked(); }
bool QKPrintCardsDialog::GetLargeCardSize() { return mCardSize->currentIndex() != 0; }
int32_t QKPrintCardsDialog::GetCardsAcross() { return mCardsAcross->currentIndex() + 1; }
int32_t QKPrintCardsDialog::GetCardsDown() { return mCardsDown->currentIndex() + 1; }
void QKPrintCardsDialog::EnableCardSize(bool enable) { mCardSize->setEnabled(enable); }
void QKPrintCardsDialog::EnableCardsAcross(bool enable) { mCardsAcross->setEnabled(enable); }
void QKPrintCardsDialog::EnableCardsDown(bool enable) { mCardsDown->setEnabled(enable); }
void QKPrintCardsDialog::EnableFrameCards(bool enable) { mFrameCard->setEnabled(enable); }
void QKPrintCardsDialog::EnablePaintGreyBackground(bool enable) {
    mGreyBackground->setEnabled(enable);
}

void QKPrintCardsDialog::SetCardsAcrossTitle(const std::string& title) {
    // The match is on the whole text, and a title outside the list, such as "12", leaves the
    // current choice alone.
    const int index = mCardsAcross->findText(QString::fromStdString(title));
    if (index >= 0)
        mCardsAcross->setCurrentIndex(index);
}

void QKPrintCardsDialog::SetCardsDownTitle(const std::string& title) {
    const int index = mCardsDown->findText(QString::fromStdString(title));
    if (index >= 0)
        mCardsDown->setCurrentIndex(index);
}

bool QKPrintCardsDialog::IsThreeUpLayout() {
    return mLayoutChoice->checkedId() == kThreeUpLayout;
}

void QKPrintCardsDialog::selectLayoutChoice(int layout) {
    SelectLayout(layout);
    // The button is taken from GetLayout(), not from the argument, so the buttons show the layout
    // the base really holds. button() is null for an id without a button.
    if (QAbstractButton* button = mLayoutChoice->button(GetLayout()))
        button->setChecked(true);
}

void QKPrintCardsDialog::loadPrintCardAdjustment() {
    // The adjustment window lives on the stack until the end of this method, so its fields can
    // still be read after it has closed. Anything but OK returns early and keeps the old offsets.
    QKPrintCardsAdjustmentDialog adjustment(mHorizontalAdjustment, mVerticalAdjustment, mDialog);
    if (!mAdjustmentRunner(adjustment))
        return;
    mHorizontalAdjustment = adjustment.GetHorizontal().value();
    mVerticalAdjustment = adjustment.GetVertical().value();
}

void QKPrintCardsDialog::ok() {
    auto* factory = QSAbstractSingleton<QSPrintFactory>::Instance();
    if (factory == nullptr)
        return;
    QSIndexCardPrinter printer(QSPrintSpec(factory->NewPrintSpec()),
                               QSScenePrinter::GetScriptTitle(mScript), mScript, mSelectedCards,
                               mCardText);
    // The printer takes its options from the sheet's getters, so this has to come before the print
    // command runs.
    printer.SetOptions(*this);
    // A failure was alerted; the sheet stays for another try.
    if (printer.RunPrintCommand())
        closeSheet();
}

void QKPrintCardsDialog::cancel() {
    closeSheet();
}

void QKPrintCardsDialog::closeSheet() {
    // After Escape the dialog is already hidden when rejected arrives, and it is null if the
    // script window took it along.
    if (mDialog && mDialog->isVisible())
        mDialog->hide();
    // Deletion waits for the event loop because this runs inside a signal of the dialog or its
    // buttons, which the destructor deletes. A sheet made without Open is only hidden and stays
    // with its owner.
    if (mDeleteOnClose)
        deleteLater();
}

void QKPrintCardsDialogFactory::Open(QSScript& script, const std::vector<int32_t>& selectedCards,
                                     bool cardText) {
    // An empty mWindowOf gives a null window, and the sheet then opens without a parent.
    QKPrintCardsDialog::Open(mWindowOf ? mWindowOf(script) : nullptr, script, selectedCards,
                             cardText);
}
