/*
 * Builds a three-tab sheet over a document's paged text and writes the choices back in one
 * undoable step on OK. Until then, edits live in the widgets and in mColors, so Cancel has nothing
 * to restore in those settings. On OK, MarginsPage answers the shared margin code from the live
 * steppers and pop-up, while SaveColors and SaveOptions push the other two tabs. The controller
 * owns itself once DoPageLayoutSheet has opened it: the end of the dialog, by either button or
 * with its parent window, schedules the deletion, and the destructor then drops the page view
 * switcher.
 */
#include "dialogs/qt/pagelayout/QKPageLayoutWindowController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/ui/QSDialogFactory.h"
#include "dialogs/pagelayout/QSDocOptionsDataTransfer.h"
#include "dialogs/pagelayout/QSDocumentMarginsPage.h"
#include "dialogs/pagelayout/QSPageLayoutUndo.h"
#include "dialogs/pagelayout/QSPageViewSwitcher.h"
#include "document/QSRozavDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/pages/QSPaper.h"
#include "text/qt/QKStyleBridge.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Indexed by the Margin enum, so the order must stay top, bottom, header, footer.
constexpr const char* kMarginNames[] = {"topMarginsStepper", "bottomMarginsStepper",
                                        "headerMarginsStepper", "footerMarginsStepper"};
// The same order as mColors and the arguments in SaveColors: background, text, invisibles.
constexpr const char* kWellNames[] = {"backgroundColorWell", "textColorWell",
                                      "invisiblesColorWell"};
constexpr const char* kMarginsRefused =
    "The top and bottom margins leave no room for the text.";
constexpr const char* kMarginsRefusedHint =
    "Make the margins smaller so that at least one inch of the page remains for the text.";

// The reference cast throws std::bad_cast for a text that is not paged. DoPageLayoutSheet asks
// CanOpen first; code that constructs the controller directly must do the same.
QSMultiPageText& PagedTextOf(QSRozavDocument& document) {
    return dynamic_cast<QSMultiPageText&>(*document.GetRozavText());
}

void ShowWell(QPushButton& well, const QColor& color) {
    QPixmap swatch(20, 20);
    swatch.fill(color);
    well.setIcon(swatch);
}
} // namespace

// The margins page as the window's steppers and paper pop-up hold it.
class QKPageLayoutWindowController::MarginsPage : public QSDocumentMarginsPage {
public:
    // Keeps a reference to the controller and reads its widgets at each call, so no copy of the
    // margins has to follow the user's edits. It must not be asked after the dialog and its
    // widgets are gone.
    MarginsPage(QSMultiPageText& text, const QKPageLayoutWindowController& window)
        : QSDocumentMarginsPage(text), mWindow(window) {}
    int32_t GetTopMargin() override { return mWindow.PointsValue(kTop); }
    int32_t GetBottomMargin() override { return mWindow.PointsValue(kBottom); }
    int32_t GetHeaderMargin() override { return mWindow.PointsValue(kHeader); }
    int32_t GetFooterMargin() override { return mWindow.PointsValue(kFooter); }
    // No selection, as when the text's paper is not in the list, gives an empty name.
    std::string GetPaperName() override {
        return mWindow.mPaperTypePopUp->currentIndex() < 0
                   ? std::string()
                   : mWindow.mPaperTypePopUp->currentText().toStdString();
    }

private:
    const QKPageLayoutWindowController& mWindow;
};

// mTextHolder is set before mText, which refers to the same text, and the switcher is built on
// mText before the dialog. The member order in the class fixes this sequence, so moving a member
// there can break it.
QKPageLayoutWindowController::QKPageLayoutWindowController(QSRozavDocument& document,
                                                           QWidget* window)
    : mDocument(document), mTextHolder(document.GetRozavText()), mText(PagedTextOf(document)),
      mPageViewSwitcher(std::make_unique<QSPageViewSwitcher>(mText)), mDialog(new QDialog(window)) {
    mDialog->setObjectName("PageLayout");
    mDialog->setWindowTitle(tr("Page Layout"));
    auto* tabs = new QTabWidget;
    tabs->setObjectName("tabView");
    tabs->addTab(BuildMarginsPage(), tr("Margins"));
    tabs->addTab(BuildColorsPage(), tr("Colours"));
    tabs->addTab(BuildOptionsPage(), tr("Options"));
    QHBoxLayout* buttons = QKOkCancelRow(this, [this] { ok(); }, [this] { cancel(); });
    auto* layout = new QVBoxLayout(mDialog);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
}

// The QPointer is null if the parent window has already deleted the dialog, and deleting null does
// nothing. The margins page goes next because it refers to this controller, and the switcher last,
// while mTextHolder still keeps the text alive.
QKPageLayoutWindowController::~QKPageLayoutWindowController() {
    delete mDialog.data();
    mMarginsPage.reset();
    mPageViewSwitcher.reset();
}

// A document without any text fails too, since casting a null pointer gives null.
bool QKPageLayoutWindowController::CanOpen(const QSRozavDocument& document) {
    return !document.IsReadOnly() &&
           dynamic_cast<const QSMultiPageText*>(document.GetRozavText().get()) != nullptr;
}

QKPageLayoutWindowController* QKPageLayoutWindowController::DoPageLayoutSheet(
    QSRozavDocument& document, QWidget* window) {
    if (!CanOpen(document))
        return nullptr;
    // The controller has no parent and is freed only through the connections below, so the
    // returned pointer is good only until the sheet ends.
    auto* controller = new QKPageLayoutWindowController(document, window);
    QDialog& dialog = controller->GetDialog();
    dialog.setWindowModality(window != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    connect(&dialog, &QDialog::finished, controller, &QObject::deleteLater);
    // Covers a parent window that deletes the dialog without finishing it, in which case finished
    // is never sent.
    connect(&dialog, &QObject::destroyed, controller, &QObject::deleteLater);
    dialog.open();
    return controller;
}

// For example, 1.25 becomes 1.250 followed by the inch mark.
QString QKPageLayoutWindowController::FormatMargin(double inches) {
    return QString::asprintf("%1.3f\"", inches);
}

int32_t QKPageLayoutWindowController::PointsValue(Margin margin) const {
    // The stepper keeps six decimals: the small allowance stops a whole number of points that
    // it rounded down from losing a point.
    return static_cast<int32_t>(std::trunc(mSteppers[margin]->value() * 72 + 1e-4));
}

// The field is filled from the stepper's own value, so it shows what the range let through: 720
// points would be 10 inches and appear as 9. It is set explicitly because valueChanged stays
// silent when the value is unchanged, as with 0 points on a new stepper, and the field would
// remain blank.
void QKPageLayoutWindowController::SetPointsValue(Margin margin, int64_t points) {
    mSteppers[margin]->setValue(static_cast<double>(points) / 72);
    mFields[margin]->setText(FormatMargin(mSteppers[margin]->value()));
}

QWidget* QKPageLayoutWindowController::BuildMarginsPage() {
    auto* page = new QWidget;
    page->setObjectName("margins");
    auto* form = new QFormLayout(page);
    const QString labels[] = {tr("Top:"), tr("Bottom:"), tr("Header:"), tr("Footer:")};
    for (int margin = kTop; margin <= kFooter; ++margin) {
        auto* stepper = new QDoubleSpinBox;
        stepper->setObjectName(kMarginNames[margin]);
        stepper->setRange(0.0, kMostMargin);
        stepper->setSingleStep(kMarginStep);
        // The default of two decimals would round even the 0.125 step, and a point is about
        // 0.013889 inches.
        stepper->setDecimals(6);
        stepper->setWrapping(false);
        // The field beside it shows the margin; the stepper is its arrows alone, its own
        // text hidden rather than squeezed into a sliver beside them.
        if (auto* edit = stepper->findChild<QLineEdit*>())
            edit->hide();
        // The style is asked how wide the up arrow is, and the frame is added on both sides, so
        // the fixed width follows the platform's look.
        QStyleOptionSpinBox arrows;
        arrows.initFrom(stepper);
        arrows.frame = true;
        stepper->setFixedWidth(
            stepper->style()
                ->subControlRect(QStyle::CC_SpinBox, &arrows, QStyle::SC_SpinBoxUp, stepper)
                .width() +
            2 * stepper->style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &arrows, stepper));
        auto* field = new QLabel;
        // The field takes its name from the stepper's: topMarginsStepper gives topMarginsField.
        field->setObjectName(QString(kMarginNames[margin]).replace("Stepper", "Field"));
        // Wide enough for the widest margin the stepper holds, framed as a number field.
        field->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(FormatMargin(kMostMargin)) +
                               2 * field->fontMetrics().averageCharWidth());
        // The label is the connection's context, so the connection ends with it and the captured
        // pointer is not used afterwards.
        connect(stepper, &QDoubleSpinBox::valueChanged, field,
                [field](double inches) { field->setText(FormatMargin(inches)); });
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(stepper);
        form->addRow(labels[margin], row);
        mSteppers[margin] = stepper;
        mFields[margin] = field;
    }
    mPaperTypePopUp = new QComboBox;
    mPaperTypePopUp->setObjectName("paperTypePopUp");
    form->addRow(tr("Paper:"), mPaperTypePopUp);
    // Stops one short of the footer because each pass links a stepper to the next; the footer is
    // then linked to the paper pop-up.
    for (int margin = kTop; margin < kFooter; ++margin)
        QWidget::setTabOrder(mSteppers[margin], mSteppers[margin + 1]);
    QWidget::setTabOrder(mSteppers[kFooter], mPaperTypePopUp);

    mMarginsPage = std::make_unique<MarginsPage>(mText, *this);
    // Needs the loop above to have filled mSteppers and mFields.
    SetPointsValue(kBottom, mText.GetBottomMargin());
    SetPointsValue(kTop, mText.GetTopMargin());
    SetPointsValue(kFooter, mText.GetFooterMargin());
    SetPointsValue(kHeader, mText.GetHeaderMargin());
    for (const QSPaperEntry& paper : QSGetPaperList())
        mPaperTypePopUp->addItem(QString::fromStdString(paper.mName));
    // findText gives -1 for a paper missing from the list, which leaves the pop-up without a
    // selection rather than on a wrong paper.
    mPaperTypePopUp->setCurrentIndex(
        mPaperTypePopUp->findText(QString::fromStdString(mText.GetPaperName())));
    return page;
}

QWidget* QKPageLayoutWindowController::BuildColorsPage() {
    auto* page = new QWidget;
    page->setObjectName("colors");
    auto* form = new QFormLayout(page);
    // The working copy: the wells change these, and the text sees them only in SaveColors.
    mColors = {QKToQColor(mText.GetBackgroundColor()), QKToQColor(mText.GetForegroundColor()),
               QKToQColor(mText.Appearance().GetInvisiblesColor())};
    const QString labels[] = {tr("Background:"), tr("Text:"), tr("Invisibles:")};
    for (size_t n = 0; n < mColorWells.size(); ++n) {
        auto* well = new QPushButton;
        well->setObjectName(kWellNames[n]);
        ShowWell(*well, mColors[n]);
        connect(well, &QPushButton::clicked, this, [this, n, well] {
            // A cancelled colour dialog returns an invalid colour, and the well keeps its old one.
            const QColor chosen = QColorDialog::getColor(mColors[n], mDialog);
            if (!chosen.isValid())
                return;
            mColors[n] = chosen;
            ShowWell(*well, chosen);
        });
        form->addRow(labels[n], well);
        mColorWells[n] = well;
    }
    return page;
}

QWidget* QKPageLayoutWindowController::BuildOptionsPage() {
    auto* page = new QWidget;
    page->setObjectName("options");
    mDocumentOptions = std::make_unique<QSDocOptionsDataTransfer>(mText);
    mLineSpacingPopup = new QComboBox;
    mLineSpacingPopup->setObjectName("lineSpacingPopup");
    // The index is the stored line spacing value, 0 for the first item to 3 for the last, so
    // reordering the items would change what documents mean.
    mLineSpacingPopup->addItems({tr("Very Tight"), tr("Tight"), tr("Normal"), tr("Loose")});
    mLineSpacingPopup->setCurrentIndex(mDocumentOptions->mLineSpacing);
    mSmartQuotesCheckBox = new QCheckBox(tr("Smart quotes"));
    mSmartQuotesCheckBox->setObjectName("smartQuotesCheckBox");
    mSmartQuotesCheckBox->setChecked(mDocumentOptions->mSmartQuotes);
    mDialogueBreakCheckBox = new QCheckBox(tr("Break dialogue and action at sentences"));
    mDialogueBreakCheckBox->setObjectName("dialogueBreakCheckBox");
    mDialogueBreakCheckBox->setChecked(mDocumentOptions->mBreakDialogue);
    mDialogueBreakCheckBox->setEnabled(mDocumentOptions->mDialogueBreakAvailable);
    auto* form = new QFormLayout(page);
    form->addRow(tr("Line spacing:"), mLineSpacingPopup);
    form->addRow(mSmartQuotesCheckBox);
    form->addRow(mDialogueBreakCheckBox);
    return page;
}

void QKPageLayoutWindowController::SaveColors() {
    QSSetPageColors(mText, QKFromQColor(mColors[0]), QKFromQColor(mColors[1]),
                    QKFromQColor(mColors[2]));
}

// Copies the controls into the transfer object made when the page was built, and only Apply sends
// them on. A disabled dialogue box still passes on the check it was loaded with.
void QKPageLayoutWindowController::SaveOptions() {
    mDocumentOptions->mSmartQuotes = mSmartQuotesCheckBox->isChecked();
    mDocumentOptions->mBreakDialogue = mDialogueBreakCheckBox->isChecked();
    mDocumentOptions->mLineSpacing = mLineSpacingPopup->currentIndex();
    mDocumentOptions->Apply();
}

void QKPageLayoutWindowController::ok() {
    // Tested before anything is written, so a refusal leaves the text untouched and the sheet open
    // for correction, even when no dialog factory exists to show the alert.
    if (!mMarginsPage->LeavesTextHeight()) {
        if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
            const QSDialogType note(std::make_unique<QSDialogTypeImp>(0));
            dialogs->Alert(kMarginsRefused, kMarginsRefusedHint, 0, note, nullptr, std::string(),
                           std::string());
        }
        return;
    }
    {
        // One step undoes the whole sheet.
        const QSUndoRecordingScope step(mText, kPageLayoutUndoName);
        // The state is captured here, ahead of the three saves; taken later, it would record the
        // new layout and undo would have nothing to return to.
        mText.SetUndoHandler(QSPageLayoutUndoHandler(mTextHolder, QSPageLayoutState(mText)));
        const StSuspendTextDrawing suspend(mText, false);
        mMarginsPage->Save();
        SaveColors();
        SaveOptions();
    }
    // Reached after the block has closed, so drawing is no longer suspended and the undo step is
    // finished when the repaint is requested.
    mDocument.SetModified(true);
    mText.InvalidatePaintSurface();
    // Sends finished, which schedules this controller's deletion for a later turn of the event
    // loop, so the rest of this call still runs on a live object.
    mDialog->accept();
}

void QKPageLayoutWindowController::cancel() { mDialog->reject(); }
