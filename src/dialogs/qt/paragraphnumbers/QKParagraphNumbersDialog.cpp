/*
 * Runs a modal dialog that numbers, renumbers or unnumbers the paragraphs of one element type and
 * sets where and how the numbers are drawn. The constructor clones the document's number settings,
 * builds both tabs, loads them and then sets which controls are enabled; each step relies on the
 * one before. A chosen font is written to the live settings at once, while the other settings wait
 * for SavePanel on OK. OK stores the panel first and then renumbers or deletes, and cancel copies
 * the clone's values back. User actions in the controls also send usage events.
 */
#include "dialogs/qt/paragraphnumbers/QKParagraphNumbersDialog.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "dialogs/qt/fonts/QKFontButton.h"
#include "document/QSSPDocument.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/formats/QSFontSpecDescription.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace {
const std::string& kCategory = QSUsageEvents::kCategorySceneNumbers;
constexpr double kPositionStep = 0.125;
// Upper limit of both location steppers in inches, 612 points.
constexpr double kMostPosition = 8.5;

void Track(const std::string& event) {
    TrackAnalyticsEvent(event, kCategory, std::string());
}

// Used for both locations. Six decimals are needed because values arrive as points divided by 72:
// one point is 0.013889 inches, which the default two decimals would turn into 0.01.
QDoubleSpinBox* MakeStepper(const char* name) {
    auto* stepper = new QDoubleSpinBox;
    stepper->setObjectName(name);
    stepper->setRange(0.0, kMostPosition);
    stepper->setSingleStep(kPositionStep);
    stepper->setDecimals(6);
    stepper->setWrapping(false);
    return stepper;
}

// The element list entry at the pop-up's index, or null.
const QSElement* ElementAt(QSSPText& text, int index) {
    // InitPanel fills the elements pop-up in list order, so an index there is an index here.
    // Sorting or filtering that pop-up would make this return the wrong element. An empty pop-up
    // has index -1 and gives null.
    QSElementList* list = text.GetElementList();
    if (list == nullptr || index < 0 || index >= list->GetCount())
        return nullptr;
    return &list->ElementAt(index);
}
} // namespace

// Throws std::domain_error for a document without a script text, so the other methods can use
// GetSPText without testing it.
QKParagraphNumbersDialog::QKParagraphNumbersDialog(QSSPDocument& document, QWidget* parent)
    : mDocument(document), mDialog(std::make_unique<QDialog>(parent)) {
    if (document.GetSPText() == nullptr)
        throw std::domain_error("no window");
    // Must come before any control can change the settings, because cancel restores from this
    // clone.
    mSaved = Numbers().Clone();
    BuildWindow();
    InitPanel();
    UpdatePanel();
    EnableOrDisableNumberFields();
}

// The window goes first, while the members its handlers reach through this object still exist.
QKParagraphNumbersDialog::~QKParagraphNumbersDialog() { mDialog.reset(); }

// Looked up anew on each call instead of being stored, so callers work on the settings the script
// holds at that moment.
QSSceneNumberMgr& QKParagraphNumbersDialog::Numbers() const {
    return mDocument.GetSPText()->GetTextData().GetSceneNumberMgr();
}

// The inch mark must remain the single last character: the stepper handler in BuildOptionsPage
// cuts one character off before it reads the number back.
QString QKParagraphNumbersDialog::FormatInches(double inches) {
    return QString::asprintf("%1.3f\"", inches);
}

// Dual dialogues being edited are closed before the modal loop begins, so renumbering does not
// meet one half edited. Blocks until the dialog ends; 1 means accepted, and every other ending
// gives 0.
int QKParagraphNumbersDialog::Run() {
    mDocument.GetSPText()->DualDialogues().CloseDualDialoguesInEdit();
    return mDialog->exec() == QDialog::Accepted ? 1 : 0;
}

void QKParagraphNumbersDialog::BuildWindow() {
    mDialog->setObjectName("ParagraphNumbersDialog");
    mDialog->setWindowTitle(tr("Paragraph Numbers"));
    mMultiPanelView = new QTabWidget;
    mMultiPanelView->setObjectName("multiPanelView");
    QWidget* numbers = BuildNumbersPage();
    // The tab handler below recognises the page by this name, not by its position.
    numbers->setObjectName("1");
    mMultiPanelView->addTab(numbers, tr("Numbers"));
    QWidget* options = BuildOptionsPage();
    options->setObjectName("2");
    mMultiPanelView->addTab(options, tr("Options"));
    // Connected after both tabs are added, since adding the first one changes the current tab and
    // would be recorded as a user's click.
    connect(mMultiPanelView, &QTabWidget::currentChanged, this, [this](int index) {
        Track(mMultiPanelView->widget(index)->objectName() == "1"
                  ? QSUsageEvents::kEventNumbersTab
                  : QSUsageEvents::kEventOptionsTab);
    });
    QHBoxLayout* buttons = QKOkCancelRow(this, [this] { ok(); }, [this] { cancel(); });
    auto* layout = new QVBoxLayout(mDialog.get());
    layout->addWidget(mMultiPanelView);
    layout->addLayout(buttons);
}

QWidget* QKParagraphNumbersDialog::BuildNumbersPage() {
    auto* page = new QWidget;
    mRenumberCheck = new QCheckBox(tr("Add or renumber"));
    mRenumberCheck->setObjectName("renumberCheck");
    mRemoveNumberCheck = new QCheckBox(tr("Remove numbers"));
    mRemoveNumberCheck->setObjectName("removeNumberCheck");
    mElementsPopup = new QComboBox;
    mElementsPopup->setObjectName("elementsPopup");
    mRestartElementsPopup = new QComboBox;
    mRestartElementsPopup->setObjectName("restartElementsPopup");
    mStartingNumberText = new QLineEdit;
    mStartingNumberText->setObjectName("startingNumberText");
    mCurrentSceneCheck = new QCheckBox(tr("From the current scene on"));
    mCurrentSceneCheck->setObjectName("currentSceneCheck");
    mExistingNumberCheck = new QCheckBox(tr("Keep existing numbers"));
    mExistingNumberCheck->setObjectName("existingNumberCheck");
    mRestartNumberingCheck = new QCheckBox(tr("Restart numbering after each"));
    mRestartNumberingCheck->setObjectName("restartNumberingCheck");
    mNumberSchemeBox = new QWidget;
    mNumberSchemeBox->setObjectName("numberScheme");
    // The group makes the two buttons exclusive, and their tags are what InitPanel and SavePanel
    // use to translate to the stored scheme.
    mNumberScheme = new QButtonGroup(mNumberSchemeBox);
    auto* suffix = new QRadioButton(tr("1, 1A, 1B, 2"));
    auto* prefix = new QRadioButton(tr("1, A2, B2, 2"));
    mNumberScheme->addButton(suffix, kSuffixSchemeTag);
    mNumberScheme->addButton(prefix, kPrefixSchemeTag);
    auto* schemes = new QVBoxLayout(mNumberSchemeBox);
    schemes->addWidget(suffix);
    schemes->addWidget(prefix);

    // Listens to clicked, which setChecked does not send. Unticking the other box therefore does
    // not start its handler, and InitPanel can set the boxes without sending events. The two boxes
    // exclude each other, but both may be off.
    connect(mRenumberCheck, &QCheckBox::clicked, this, [this](bool on) {
        Track(QSUsageEvents::kEventNumberRenumber);
        if (on)
            mRemoveNumberCheck->setChecked(false);
        EnableOrDisableNumberFields();
    });
    connect(mRemoveNumberCheck, &QCheckBox::clicked, this, [this](bool on) {
        Track(QSUsageEvents::kEventRemoveNumbers);
        if (on)
            mRenumberCheck->setChecked(false);
        EnableOrDisableNumberFields();
    });
    // The restart pop-up has items only while this box is ticked; RenumberScenes takes an empty
    // pop-up as no restart.
    connect(mRestartNumberingCheck, &QCheckBox::clicked, this, [this](bool on) {
        Track(QSUsageEvents::kEventRestartEvery);
        if (on)
            BuildRestartElementsPopup();
        else
            mRestartElementsPopup->clear();
        EnableOrDisableNumberFields();
    });
    connect(mElementsPopup, &QComboBox::activated, this, [this](int index) {
        Track(QSUsageEvents::kEventElement);
        // Picking the same element again also sends activated; rebuilding then would throw away
        // the restart element already chosen.
        if (mRestartNumberingCheck->isChecked() && index != mIdxLastElementIndex)
            BuildRestartElementsPopup();
    });
    connect(mStartingNumberText, &QLineEdit::returnPressed, this,
            [] { Track(QSUsageEvents::kEventStartingNumber); });
    connect(mCurrentSceneCheck, &QCheckBox::clicked, this,
            [] { Track(QSUsageEvents::kEventFromCurrentScene); });
    connect(mExistingNumberCheck, &QCheckBox::clicked, this,
            [] { Track(QSUsageEvents::kEventKeepExisting); });
    connect(mRestartElementsPopup, &QComboBox::activated, this,
            [] { Track(QSUsageEvents::kEventRestartElement); });
    connect(mNumberScheme, &QButtonGroup::idClicked, this, [](int id) {
        Track(id == kSuffixSchemeTag ? QSUsageEvents::kEventScheme1A
                                     : QSUsageEvents::kEventSchemeA2);
    });

    auto* form = new QFormLayout(page);
    auto* checks = new QHBoxLayout;
    checks->addWidget(mRenumberCheck);
    checks->addWidget(mRemoveNumberCheck);
    form->addRow(checks);
    form->addRow(tr("Element:"), mElementsPopup);
    form->addRow(tr("Starting number:"), mStartingNumberText);
    form->addRow(mCurrentSceneCheck);
    form->addRow(mExistingNumberCheck);
    form->addRow(mRestartNumberingCheck, mRestartElementsPopup);
    form->addRow(tr("Inserted paragraphs:"), mNumberSchemeBox);
    return page;
}

QWidget* QKParagraphNumbersDialog::BuildOptionsPage() {
    auto* page = new QWidget;
    mLeftDrawCheck = new QCheckBox(tr("Left margin"));
    mLeftDrawCheck->setObjectName("leftDrawCheck");
    mRightDrawCheck = new QCheckBox(tr("Right margin"));
    mRightDrawCheck->setObjectName("rightDrawCheck");
    mLeftOptionStepper = MakeStepper("leftOptionStepper");
    mRightOptionStepper = MakeStepper("rightOptionStepper");
    mLeftOptionLabel = new QLabel;
    mLeftOptionLabel->setObjectName("leftOptionLabel");
    mRightOptionLabel = new QLabel;
    mRightOptionLabel->setObjectName("rightOptionLabel");
    mFontTypeLabel = new QLabel;
    mFontTypeLabel->setObjectName("fontTypeLabel");
    auto* fontSettingButton = new QPushButton(tr("Font…"));
    fontSettingButton->setObjectName("fontSettingButton");
    connect(fontSettingButton, &QPushButton::clicked, this, [this] { showFontSetting(); });
    connect(mLeftDrawCheck, &QCheckBox::clicked, this,
            [] { Track(QSUsageEvents::kEventDrawOnLeft); });
    connect(mRightDrawCheck, &QCheckBox::clicked, this,
            [] { Track(QSUsageEvents::kEventDrawOnRight); });
    // One rule for both steppers: each gets its own label and its own pair of events for moving up
    // and down.
    const auto follow = [this](QDoubleSpinBox* stepper, QLabel* label, const std::string& up,
                               const std::string& down) {
        connect(stepper, &QDoubleSpinBox::valueChanged, this, [label, &up, &down](double inches) {
            // The label still shows the previous value here, which tells the direction: with 1.000
            // shown and 1.125 arriving, the up event is sent. The label must be rewritten only
            // after this comparison.
            const double shown = label->text().chopped(1).toDouble();
            Track(inches > shown ? up : down);
            label->setText(FormatInches(inches));
        });
    };
    follow(mLeftOptionStepper, mLeftOptionLabel, QSUsageEvents::kEventLeftLocationInc,
           QSUsageEvents::kEventLeftLocationDec);
    follow(mRightOptionStepper, mRightOptionLabel, QSUsageEvents::kEventRightLocationInc,
           QSUsageEvents::kEventRightLocationDec);

    auto* left = new QHBoxLayout;
    left->addWidget(mLeftDrawCheck);
    left->addWidget(mLeftOptionLabel);
    left->addWidget(mLeftOptionStepper);
    auto* right = new QHBoxLayout;
    right->addWidget(mRightDrawCheck);
    right->addWidget(mRightOptionLabel);
    right->addWidget(mRightOptionStepper);
    auto* form = new QFormLayout(page);
    form->addRow(tr("Draw on the left:"), left);
    form->addRow(tr("Draw on the right:"), right);
    auto* font = new QHBoxLayout;
    font->addWidget(mFontTypeLabel, 1);
    font->addWidget(fontSettingButton);
    form->addRow(tr("Font:"), font);
    return page;
}

// Starts from fixed choices on each opening; only the element list and the scheme come from the
// document. The scheme button must be set here, since UpdatePanel does not touch it.
void QKParagraphNumbersDialog::InitPanel() {
    mRenumberCheck->setChecked(true);
    mRemoveNumberCheck->setChecked(false);
    if (const QSElementList* list = mDocument.GetSPText()->GetElementList())
        for (const QSElement& element : list->GetElements())
            mElementsPopup->addItem(QString::fromStdString(element.GetLocalizedName()));
    // Prefers the second element and falls back to the first when there is only one. With no
    // elements the pop-up stays at -1, and OK then numbers nothing.
    mElementsPopup->setCurrentIndex(mElementsPopup->count() > 1 ? 1 : 0);
    mCurrentSceneCheck->setChecked(false);
    mExistingNumberCheck->setChecked(true);
    mRestartNumberingCheck->setChecked(false);
    mStartingNumberText->setText("1");
    // No real index equals -1, so the restart list counts as not yet built for any element.
    mIdxLastElementIndex = -1;
    // Stored scheme 0 is the suffix form, as in 1A; any other value selects the prefix form, as in
    // A2.
    mNumberScheme->button(Numbers().GetNumberScheme() == 0 ? kSuffixSchemeTag : kPrefixSchemeTag)
        ->setChecked(true);
}

void QKParagraphNumbersDialog::UpdateFontDescCaption() {
    mFontTypeLabel->setText(
        QString::fromStdString(QSStringUtils::DescribeFontSpec(Numbers().GetFontSpec())));
    Track(QSUsageEvents::kEventSetFont);
}

void QKParagraphNumbersDialog::UpdatePanel() {
    const QSSceneNumberMgr& numbers = Numbers();
    UpdateFontDescCaption();
    // Without the blockers, loading the values would run the stepper handlers and send location
    // events for moves the user never made. Because the handlers are silent, the labels are filled
    // by hand below.
    const QSignalBlocker quietLeft(mLeftOptionStepper);
    const QSignalBlocker quietRight(mRightOptionStepper);
    // Points to inches, so 54 points show as 0.750. Dividing by 72.0 keeps the fraction that
    // whole-number division would drop.
    mLeftOptionStepper->setValue(numbers.GetLeftLocation() / 72.0);
    mRightOptionStepper->setValue(numbers.GetRightLocation() / 72.0);
    // Reads the stepper rather than the settings, so the label agrees with a value the range has
    // limited: 720 points would show as 8.500.
    mLeftOptionLabel->setText(FormatInches(mLeftOptionStepper->value()));
    mRightOptionLabel->setText(FormatInches(mRightOptionStepper->value()));
    mLeftDrawCheck->setChecked(numbers.GetShowNumbersOnLeft());
    mRightDrawCheck->setChecked(numbers.GetShowNumbersOnRight());
}

// Derives the enabled state from the check boxes alone, so it can be called after any change to
// them. The handlers of the renumber, remove and restart boxes call it last, when the boxes have
// their final state.
void QKParagraphNumbersDialog::EnableOrDisableNumberFields() {
    const bool renumber = mRenumberCheck->isChecked();
    const bool remove = mRemoveNumberCheck->isChecked();
    mElementsPopup->setEnabled(renumber || remove);
    if (!renumber)
        mStartingNumberText->clearFocus();
    for (QWidget* control : {static_cast<QWidget*>(mStartingNumberText),
                             static_cast<QWidget*>(mCurrentSceneCheck),
                             static_cast<QWidget*>(mExistingNumberCheck),
                             static_cast<QWidget*>(mRestartNumberingCheck)})
        control->setEnabled(renumber);
    // With neither box ticked, the scheme buttons keep the state they had.
    if (renumber)
        mNumberSchemeBox->setEnabled(true);
    else if (remove)
        mNumberSchemeBox->setEnabled(false);
    mRestartElementsPopup->setEnabled(renumber && mRestartNumberingCheck->isChecked());
}

// Lists every element except the one being numbered, and remembers which one that was. With three
// elements and the second chosen, the list holds the first and third, so its index 1 means element
// 2. Indexes therefore do not match the element list, and RenumberScenes has to search by name.
void QKParagraphNumbersDialog::BuildRestartElementsPopup() {
    const int numbered = mElementsPopup->currentIndex();
    mIdxLastElementIndex = numbered;
    mRestartElementsPopup->clear();
    for (int index = 0; index < mElementsPopup->count(); ++index)
        if (index != numbered)
            mRestartElementsPopup->addItem(mElementsPopup->itemText(index));
}

// Runs on each OK, also when neither renumbering nor removal is ticked, so the drawing options can
// be changed on their own.
void QKParagraphNumbersDialog::SavePanel() {
    QSSceneNumberMgr& numbers = Numbers();
    // checkedId is -1 when no button is checked; the stored scheme is then left alone.
    const int scheme = mNumberScheme->checkedId();
    if (scheme == kSuffixSchemeTag || scheme == kPrefixSchemeTag)
        numbers.SetNumberScheme(scheme == kSuffixSchemeTag ? 0 : 1);
    numbers.SetLeftLocation(static_cast<int32_t>(std::trunc(mLeftOptionStepper->value() * 72)));
    numbers.SetRightLocation(static_cast<int32_t>(std::trunc(mRightOptionStepper->value() * 72)));
    numbers.SetShowNumbersOnLeft(mLeftDrawCheck->isChecked());
    numbers.SetShowNumbersOnRight(mRightDrawCheck->isChecked());
}

void QKParagraphNumbersDialog::RenumberScenes() {
    QSSPText& text = *mDocument.GetSPText();
    // No element at the index means nothing to number, and the document is not called.
    const QSElement* element = ElementAt(text, mElementsPopup->currentIndex());
    if (element == nullptr)
        return;
    // Stays null unless the box is ticked and the pop-up has a selection whose name is found. The
    // first element with the shown name wins, so two elements with the same localized name cannot
    // be told apart.
    const QSElement* restart = nullptr;
    if (mRestartNumberingCheck->isChecked() && mRestartElementsPopup->currentIndex() >= 0)
        if (const QSElementList* list = text.GetElementList())
            for (const QSElement& candidate : list->GetElements())
                if (QString::fromStdString(candidate.GetLocalizedName()) ==
                    mRestartElementsPopup->currentText()) {
                    restart = &candidate;
                    break;
                }
    // The starting number is passed as the typed text, not converted to a number here. The restart
    // flag is taken from the pointer, so the document never gets a true flag with a null element.
    mDocument.RenumberSceneNumbers(*element, mExistingNumberCheck->isChecked(),
                                   mStartingNumberText->text().toStdString(),
                                   mCurrentSceneCheck->isChecked(), restart != nullptr, restart);
}

void QKParagraphNumbersDialog::DeleteSceneNumbers() {
    if (const QSElement* element =
            ElementAt(*mDocument.GetSPText(), mElementsPopup->currentIndex()))
        mDocument.DeleteSceneNumbers(*element);
}

// The settings are saved before the paragraphs are numbered, so the chosen scheme is already in
// place when RenumberSceneNumbers runs. Renumbering is tested first, and removal is done only when
// it is off.
void QKParagraphNumbersDialog::ok() {
    Track(QSUsageEvents::kEventOK);
    SavePanel();
    if (mRenumberCheck->isChecked())
        RenumberScenes();
    else if (mRemoveNumberCheck->isChecked())
        DeleteSceneNumbers();
    mDialog->accept();
    // Asks for a redraw whichever branch ran, since the location or visibility of the numbers may
    // have changed even if no number did.
    mDocument.GetSPText()->InvalidatePaintSurface();
}

// The document must be owned by a shared pointer, as shared_from_this requires. An empty result
// from the chooser leaves the font as it was.
void QKParagraphNumbersDialog::showFontSetting() {
    // The chosen font goes into the numbers at once; Cancel puts the saved one back.
    if (const std::optional<QSFontSpec> chosen =
            QKChooseFont(mDocument.shared_from_this(), QSFontDialogDataSource::kSceneNumbers,
                         Numbers().GetFontSpec(), mDialog.get()))
        Numbers().SetFontSpec(*chosen);
    UpdateFontDescCaption();
}

// Copies six settings one by one into the live object instead of replacing it. The font is the one
// showFontSetting may already have changed. A further setting that is applied before OK has to be
// added here as well, or cancelling would keep it.
void QKParagraphNumbersDialog::cancel() {
    QSSceneNumberMgr& numbers = Numbers();
    numbers.SetFontSpec(mSaved->GetFontSpec());
    numbers.SetShowNumbersOnLeft(mSaved->GetShowNumbersOnLeft());
    numbers.SetShowNumbersOnRight(mSaved->GetShowNumbersOnRight());
    numbers.SetLeftLocation(mSaved->GetLeftLocation());
    numbers.SetRightLocation(mSaved->GetRightLocation());
    numbers.SetNumberScheme(mSaved->GetNumberScheme());
    mDialog->reject();
}
