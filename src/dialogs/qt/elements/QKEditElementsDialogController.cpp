/*
 * Builds the element settings window out of Qt widgets, wires their signals to the element
 * settings model, and carries the model's answers back to the widgets. An edit goes from a widget
 * through Connect's lambdas, or an On… handler, to the model; the model shows its state by calling
 * the public setters here. Edits stay in the model's own list until OK, which applies them to the
 * document. The widgets must exist before the signals are connected, and both before the model is
 * initialized. Signal blockers keep values written by the program from coming back as edits.
 */
#include "dialogs/qt/elements/QKEditElementsDialogController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/files/QSFileSpec.h"
#include "core/ui/QSDialogFactory.h"
#include "dialogs/elements/QSElementFieldText.h"
#include "dialogs/qt/elements/QKElementsDialog.h"
#include "dialogs/qt/templates/QKNewDocDialog.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// In inches, as the steppers show them. Eight steps make one inch, and 64 steps lead from 0 to the
// upper limit of 8.
constexpr double kIndentStep = 0.125;
constexpr double kMaxIndent = 8.0;
constexpr const char* kSpaceBeforeItems[] = {"0", "1", "2", "3", "6", "12", "18", "24", "30"};

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// The caller gets a stepper without a parent; the layout it is later put in gives it one. The
// range set here is only the starting one, since the step handlers and the stepper setters move
// its ends.
QDoubleSpinBox* MakeIndentStepper(const char* name) {
    auto* stepper = new QDoubleSpinBox;
    stepper->setObjectName(name);
    // A spin box rounds its value to its decimals, so 0.125 needs all three; with two, each step
    // would drift off the eighths of an inch.
    stepper->setDecimals(3);
    stepper->setRange(0.0, kMaxIndent);
    stepper->setSingleStep(kIndentStep);
    stepper->setWrapping(false);
    stepper->setSuffix("\"");
    // Without tracking, typing 1.25 reports one value when the entry is finished, not 1 and 1.2 on
    // the way, which would each reach the model as a step of their own.
    stepper->setKeyboardTracking(false);
    return stepper;
}

// Shows text that the model supplies. The writer changes it by other means: the steppers for the
// indents, the font window for the font.
QLineEdit* MakeOutputField(const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setReadOnly(true);
    return field;
}

QComboBox* MakePopup(const char* name, const QStringList& items = {}) {
    auto* popup = new QComboBox;
    popup->setObjectName(name);
    popup->addItems(items);
    return popup;
}
} // namespace

QKEditElementsDialogController::QKEditElementsDialogController(QSSPDocument& document,
                                                               QWidget* parent)
    : mDocument(document), mDialog(std::make_unique<QDialog>(parent)) {
    // The model is given a reference to this controller while the widget pointers are still null,
    // so it can display nothing until BuildWindow has run. Initialize comes last, when the widgets
    // and connections it may rely on are in place.
    mModel = std::make_unique<QKElementsDialog>(document.GetScript().GetElementList(), *this);
    BuildWindow();
    Connect();
    mModel->Initialize();
}

// Members are destroyed in reverse order of declaration, which would take mModel before mDialog;
// the explicit reset turns that round.
QKEditElementsDialogController::~QKEditElementsDialogController() {
    // The widgets call into the model as they go; they go first.
    mDialog.reset();
}

// The controller lives on the stack for just this run. Escape and the window's close button end in
// a rejection as Cancel does, so they return 0 too.
int QKEditElementsDialogController::DoElementsDialog(QSSPDocument& document, QWidget* parent) {
    QKEditElementsDialogController controller(document, parent);
    return controller.GetDialog().exec() == QDialog::Accepted ? 1 : 0;
}

void QKEditElementsDialogController::BuildWindow() {
    mDialog->setObjectName("Elements");
    mDialog->setWindowTitle(tr("Elements"));
    mDialog->setModal(true);

    // A view does not own its model, so the dialog is made the parent of the rows and deletes
    // them.
    mElementRows = new QStandardItemModel(mDialog.get());
    mElementView = new QTableView;
    mElementView->setObjectName("elementView");
    mElementView->setModel(mElementRows);
    mElementView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // At most one row can be selected, which GetSelectedElement relies on when it takes the first
    // row it finds.
    mElementView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Names are not edited in the table's cells; they change through the edit field below it,
    // which reports to the model.
    mElementView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mElementView->horizontalHeader()->hide();
    mElementView->horizontalHeader()->setStretchLastSection(true);
    mElementView->verticalHeader()->hide();

    mElementEditField = new QLineEdit;
    mElementEditField->setObjectName("elementEditField");
    mNewButton = new QPushButton(tr("New"));
    mNewButton->setObjectName("newButton");
    mDeleteButton = new QPushButton(tr("Delete"));
    mDeleteButton->setObjectName("deleteButton");
    mApplyTemplateButton = new QPushButton(tr("Apply Template…"));
    mApplyTemplateButton->setObjectName("applyTemplateButton");
    mApplyOtherButton = new QPushButton(tr("Apply Other…"));
    mApplyOtherButton->setObjectName("applyOtherButton");
    mOkButton = new QPushButton(tr("OK"));
    mOkButton->setObjectName("okButton");
    mOkButton->setDefault(true);
    mCancelButton = new QPushButton(tr("Cancel"));
    mCancelButton->setObjectName("cancelButton");

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(mElementView);
    listColumn->addWidget(mElementEditField);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(mNewButton);
    listButtons->addWidget(mDeleteButton);
    listColumn->addLayout(listButtons);
    listColumn->addWidget(mApplyTemplateButton);
    listColumn->addWidget(mApplyOtherButton);

    mTabView = new QTabWidget;
    mTabView->setObjectName("tabView");
    mTabView->addTab(BuildBehaviourPage(), tr("Behavior"));
    mTabView->addTab(BuildParagraphPage(), tr("Paragraph"));
    mTabView->addTab(BuildFontPage(), tr("Font"));

    auto* columns = new QHBoxLayout;
    columns->addLayout(listColumn);
    // The stretch of 1 gives the tabs the extra width when the window grows.
    columns->addWidget(mTabView, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    // The widgets and pages were made without parents. Setting the nested layouts under the
    // dialog's own layout makes them its children, so resetting mDialog deletes them all.
    auto* layout = new QVBoxLayout(mDialog.get());
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

QWidget* QKEditElementsDialogController::BuildBehaviourPage() {
    auto* page = new QWidget;
    // OnTabChosen recognises pages by object name, not by the translated tab title, so the names
    // of the pages must match the strings compared there.
    page->setObjectName("Behavior");
    mStartNewPageCheckbox = new QCheckBox(tr("Start new page"));
    mStartNewPageCheckbox->setObjectName("startNewPageCheckbox");
    mPaginatePopUp = MakePopup("paginatePopUp");
    mNextElementPopUp = MakePopup("nextElementPopUp");
    mShortcutKey = new QLineEdit;
    mShortcutKey->setObjectName("shortcutKey");
    mShortcutUseAltCheckbox = new QCheckBox(tr("Use Meta"));
    mShortcutUseAltCheckbox->setObjectName("shortcutUseAltCheckbox");
    auto* holdLabel = new QLabel(tr("Hold"));
    holdLabel->setObjectName("shortcutHoldLabel");
    auto* cmdLabel = new QLabel(tr("Ctrl"));
    cmdLabel->setObjectName("shortcutCmdKeyLabel");
    mShortcutAltKeyLabel = new QLabel(tr("Meta"));
    mShortcutAltKeyLabel->setObjectName("shortcutAltKeyLabel");
    mShortcutPlusLabel = new QLabel("+");
    mShortcutPlusLabel->setObjectName("shortcutPlusLabel");

    auto* keys = new QHBoxLayout;
    keys->addWidget(holdLabel);
    keys->addWidget(cmdLabel);
    keys->addWidget(mShortcutPlusLabel);
    keys->addWidget(mShortcutAltKeyLabel);
    keys->addWidget(mShortcutKey);
    keys->addWidget(mShortcutUseAltCheckbox);
    auto* form = new QFormLayout(page);
    form->addRow(mStartNewPageCheckbox);
    form->addRow(tr("Paginate as:"), mPaginatePopUp);
    form->addRow(tr("After Return:"), mNextElementPopUp);
    form->addRow(tr("Shortcut:"), keys);
    return page;
}

QWidget* QKEditElementsDialogController::BuildParagraphPage() {
    auto* page = new QWidget;
    page->setObjectName("Paragraph");
    mLeftStepper = MakeIndentStepper("leftStepper");
    mRightStepper = MakeIndentStepper("rightStepper");
    mLeftIndentField = MakeOutputField("leftIndentField");
    mRightIndentField = MakeOutputField("rightIndentField");
    mSpaceBeforeCombo = MakePopup("spaceBeforeCombo");
    // This also creates the line edit that Connect asks for; before it, lineEdit() would return
    // null. The listed values are then only suggestions, and others can be typed.
    mSpaceBeforeCombo->setEditable(true);
    for (const char* item : kSpaceBeforeItems)
        mSpaceBeforeCombo->addItem(item);
    // The position in this list is the number passed to AlignmentChanged and taken by
    // SetAlignment, so reordering the entries changes what a choice means: Centre is 1, Justified
    // 3.
    mAlignmentPopup = MakePopup("alignmentPopup",
                                {tr("Left"), tr("Centre"), tr("Right"), tr("Justified")});
    // Positions count here as well: 0, 1 and 2 go to SpacingChanged as they are, and SetSpacing
    // takes the same numbers.
    mSpacingPopup = MakePopup("spacingPopup", {tr("Single"), tr("1.5 Lines"), tr("Double")});

    auto* left = new QHBoxLayout;
    left->addWidget(mLeftIndentField);
    left->addWidget(mLeftStepper);
    auto* right = new QHBoxLayout;
    right->addWidget(mRightIndentField);
    right->addWidget(mRightStepper);
    auto* form = new QFormLayout(page);
    form->addRow(tr("Left indent:"), left);
    form->addRow(tr("Right indent:"), right);
    form->addRow(tr("Space before:"), mSpaceBeforeCombo);
    form->addRow(tr("Alignment:"), mAlignmentPopup);
    form->addRow(tr("Spacing:"), mSpacingPopup);
    return page;
}

QWidget* QKEditElementsDialogController::BuildFontPage() {
    auto* page = new QWidget;
    page->setObjectName("Font");
    mFontDescription = MakeOutputField("fontDescription");
    mSetFont = new QPushButton(tr("Set Font…"));
    mSetFont->setObjectName("setFont");
    mApplyFontToAll = new QPushButton(tr("Apply Font/Size to All"));
    mApplyFontToAll->setObjectName("applyFontToAll");
    auto* form = new QFormLayout(page);
    form->addRow(tr("Font:"), mFontDescription);
    form->addRow(mSetFont);
    form->addRow(mApplyFontToAll);
    return page;
}

// Most connections use clicked, activated or textEdited, which Qt emits for the user's actions and
// not for setChecked, setCurrentIndex or setText, so the model's setters do not loop back.
// selectionChanged and valueChanged fire for program changes too; code that changes the selection
// or a stepper therefore blocks signals first.
void QKEditElementsDialogController::Connect() {
    // A click moves the current row before it selects it; the fields follow the selection.
    connect(mElementView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { mModel->ElementSelectionChanged(); });
    connect(mElementEditField, &QLineEdit::textEdited, this,
            [this] { mModel->ElementNameChanged(); });
    // The scroll waits until the model has returned, so that it reaches the end of the list as the
    // call left it.
    connect(mNewButton, &QPushButton::clicked, this, [this] {
        mModel->NewElement();
        mElementView->scrollToBottom();
    });
    connect(mDeleteButton, &QPushButton::clicked, this, [this] { mModel->DeleteElement(); });
    connect(mApplyTemplateButton, &QPushButton::clicked, this, [this] { OnApplyTemplate(); });
    connect(mApplyOtherButton, &QPushButton::clicked, this, [this] { OnApplyOther(); });
    connect(mOkButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(mCancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    connect(mTabView, &QTabWidget::currentChanged, this, [this](int index) { OnTabChosen(index); });
    connect(mStartNewPageCheckbox, &QCheckBox::clicked, this,
            [this](bool on) { mModel->NewPageChanged(on); });
    // The two element popups pass the chosen name, not its position; alignment and spacing below
    // pass the position.
    connect(mPaginatePopUp, &QComboBox::activated, this,
            [this] { mModel->PaginateAsChanged(mPaginatePopUp->currentText().toStdString()); });
    connect(mNextElementPopUp, &QComboBox::activated, this, [this] {
        mModel->NextElementChanged(mNextElementPopUp->currentText().toStdString());
    });
    connect(mShortcutKey, &QLineEdit::textEdited, this,
            [this](const QString& text) { OnShortcutEdited(text); });
    connect(mShortcutUseAltCheckbox, &QCheckBox::clicked, this,
            [this](bool on) { OnSecondModifierClicked(on); });
    connect(mSpaceBeforeCombo->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { OnSpaceBeforeEdited(text); });
    // Choosing 12 from the list remembers "12" as the text to fall back on and passes 12 to the
    // model, without the check that typed text goes through.
    connect(mSpaceBeforeCombo, &QComboBox::activated, this, [this] {
        mLastLegitSpaceBeforeValueEntered = mSpaceBeforeCombo->currentText();
        mModel->SpaceBeforeChanged(mSpaceBeforeCombo->currentText().toInt());
    });
    connect(mAlignmentPopup, &QComboBox::activated, this,
            [this](int index) { mModel->AlignmentChanged(index); });
    connect(mSpacingPopup, &QComboBox::activated, this,
            [this](int index) { mModel->SpacingChanged(index); });
    connect(mLeftStepper, &QDoubleSpinBox::valueChanged, this,
            [this](double inches) { OnLeftIndentStepped(inches); });
    connect(mRightStepper, &QDoubleSpinBox::valueChanged, this,
            [this](double inches) { OnRightIndentStepped(inches); });
    connect(mSetFont, &QPushButton::clicked, this, [this] {
        // A document no shared owner holds (a test's) is lent for the window's run.
        std::shared_ptr<QSDocument> document = mDocument.weak_from_this().lock();
        // The aliasing constructor over an empty owner yields a pointer that counts no references
        // and deletes nothing. It does not keep the document alive, so it is good only while
        // mDocument is.
        if (!document)
            document = std::shared_ptr<QSDocument>(std::shared_ptr<void>(), &mDocument);
        mModel->EditFont(document);
    });
    connect(mApplyFontToAll, &QPushButton::clicked, this, [this] { mModel->ApplyFontToAll(); });
}

// The elements go into the document before the dialog is accepted, so they are there when exec
// returns and DoElementsDialog reports 1.
void QKEditElementsDialogController::ok() {
    mModel->Apply(mDocument);
    mDialog->accept();
}

// Nothing is passed to Apply, so the edits go away with the model.
void QKEditElementsDialogController::cancel() { mDialog->reject(); }

// Reports the Paragraph and Font tabs as usage events; going back to the Behavior tab reports
// none.
void QKEditElementsDialogController::OnTabChosen(int index) {
    const QString label = mTabView->widget(index)->objectName();
    if (label == "Paragraph")
        TrackAnalyticsEvent(QSUsageEvents::kEventParagraphTab, std::string(), std::string());
    else if (label == "Font")
        TrackAnalyticsEvent(QSUsageEvents::kEventFontTab, std::string(), std::string());
}

// Reduces the typed text to a shortcut, offers it to the model, then rewrites the field from the
// element itself, so the field shows what the model holds after the edit rather than what was
// typed.
void QKEditElementsDialogController::OnShortcutEdited(const QString& text) {
    std::string shortcut =
        QSElementFieldText::LimitToOneCharacter(text.toStdString(), mLastShortCharEntered);
    // An emptied field does not wipe the remembered character, which the next call hands to
    // LimitToOneCharacter again.
    if (!shortcut.empty())
        mLastShortCharEntered = shortcut;
    // The length is taken from a QString because std::string counts UTF-8 bytes: "é" is two bytes
    // but one QString unit. An empty shortcut stays empty and never becomes the modifier alone.
    if (mShortcutUseAltCheckbox->isChecked() && QString::fromStdString(shortcut).size() == 1)
        shortcut = QSElementFieldText::kSecondModifier + shortcut;
    mModel->ShortcutChanged(shortcut);
    const int row = GetSelectedElement();
    if (row < 0 || row >= mModel->GetElements().GetCount())
        return;
    // The field holds only the character; the modifier is removed from the text and shown by the
    // checkbox and labels instead.
    const QSignalBlocker quiet(mShortcutKey);
    mShortcutKey->setText(ToQt(QSElementFieldText::RemoveSecondModifier(
        mModel->GetElements().ElementAt(row).GetShortcut())));
    // With the character selected, the next key typed replaces it instead of adding a second one.
    mShortcutKey->selectAll();
}

// Rebuilds the shortcut of the selected element with or without the second modifier. For "a" in
// the field, ticking the box tries kSecondModifier followed by "a", and clearing it tries plain
// "a". Without a selected element nothing is stored.
void QKEditElementsDialogController::OnSecondModifierClicked(bool on) {
    const int row = GetSelectedElement();
    if (row < 0 || row >= mModel->GetElements().GetCount())
        return;
    std::string shortcut = mShortcutKey->text().toStdString();
    if (on && mShortcutKey->text().size() == 1)
        shortcut = QSElementFieldText::kSecondModifier + shortcut;
    QSElement& element = mModel->GetElements().ElementAt(row);
    // The new combination is tested before it is stored. If it is taken, the box goes back to its
    // former state and the element keeps its shortcut.
    if (!mModel->IsShortcutUnused(shortcut)) {
        QApplication::beep();
        const QSignalBlocker quiet(mShortcutUseAltCheckbox);
        mShortcutUseAltCheckbox->setChecked(!on);
        return;
    }
    // Set straight on the element in the model's list, not through ShortcutChanged, as the check
    // has already been made above.
    element.SetShortcut(shortcut);
    ShowSecondModifier(on);
}

// Each accepted text becomes the one to return to. After "12" has been accepted, a text that the
// check refuses is reported, "12" is put back in the field, and the model is given 12 again.
void QKEditElementsDialogController::OnSpaceBeforeEdited(const QString& text) {
    const std::optional<int> value = QSElementFieldText::ReadSpaceBefore(
        text.toStdString(), QSElementsDialog::kMaxSpaceBefore);
    if (value) {
        mLastLegitSpaceBeforeValueEntered = text;
        mModel->SpaceBeforeChanged(*value);
        return;
    }
    mModel->ReportSpaceBeforeRange();
    const QSignalBlocker quiet(mSpaceBeforeCombo);
    mSpaceBeforeCombo->setEditText(mLastLegitSpaceBeforeValueEntered);
    mModel->SpaceBeforeChanged(mLastLegitSpaceBeforeValueEntered.toInt());
}

// A true answer from the model means the step is not to stand: the stepper goes back by one step
// and that value becomes its maximum. If 3.125 is answered so, back is 3.0 and the up arrow stops
// there. The first step answered with false, say down to 2.875, opens the range to 8 again.
void QKEditElementsDialogController::OnLeftIndentStepped(double inches) {
    // Lowering the maximum or setting the value would otherwise emit valueChanged and enter this
    // handler again.
    const QSignalBlocker quiet(mLeftStepper);
    if (mModel->LeftIndentChanged(inches)) {
        const double back = inches - mLeftStepper->singleStep();
        mLeftStepper->setMaximum(back);
        mLeftStepper->setValue(back);
    } else {
        mLeftStepper->setMaximum(kMaxIndent);
    }
}

// The mirror of the left indent: the step is undone upwards and the minimum is raised. If 4.0 is
// answered with true, the stepper shows 4.125 and cannot go lower until a step answered with false
// sets the minimum to 0 again.
void QKEditElementsDialogController::OnRightIndentStepped(double inches) {
    const QSignalBlocker quiet(mRightStepper);
    if (mModel->RightIndentChanged(inches)) {
        const double forward = inches + mRightStepper->singleStep();
        mRightStepper->setMinimum(forward);
        mRightStepper->setValue(forward);
    } else {
        mRightStepper->setMinimum(0.0);
    }
}

// The tests run from left to right, so the model is asked to read a file only if one was named and
// it exists. The list is refilled only when the model reports success.
void QKEditElementsDialogController::OnApplyTemplate() {
    const QSFileSpec chosen = QKChooseTemplateToApply();
    if (!chosen.GetPath().empty() && chosen.Exists() && mModel->ApplyElementsFromFile(chosen))
        PopulateElementsList();
}

// Does nothing when there is no dialog factory or no file was chosen. Of several files only the
// first is used.
void QKEditElementsDialogController::OnApplyOther() {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (dialogs == nullptr)
        return;
    const std::vector<std::string> chosen =
        dialogs->RunTitledOpenPanel({"qsx", "qsxt"}, "Open : Quillstone", std::string(), nullptr);
    if (chosen.empty())
        return;
    if (mModel->ApplyElementsFromFile(QSFileSpec(chosen.front())))
        PopulateElementsList();
}

// Refills the table from the model's list and selects the same row number again, if it still
// exists. With row 4 selected and only four elements left, rows 0 to 3, nothing is selected.
void QKEditElementsDialogController::PopulateElementsList() {
    // Read before the rows are cleared, because clearing also loses the selection.
    const int row = GetSelectedElement();
    // Selecting the row again must not run ElementSelectionChanged as if the writer had clicked.
    const QSignalBlocker quiet(mElementView->selectionModel());
    mElementRows->clear();
    for (const QSElement& element : mModel->GetElements().GetElements())
        mElementRows->appendRow(new QStandardItem(ToQt(element.GetName())));
    if (row >= 0 && row < mElementRows->rowCount())
        mElementView->selectionModel()->setCurrentIndex(
            mElementRows->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void QKEditElementsDialogController::EnableElementName(bool enabled) {
    mElementEditField->setEnabled(enabled);
}

// The name is selected whole, so typing replaces it.
void QKEditElementsDialogController::FocusElementName() {
    mElementEditField->setFocus();
    mElementEditField->selectAll();
}

void QKEditElementsDialogController::EnableDeleteButton(bool enabled) {
    mDeleteButton->setEnabled(enabled);
}

void QKEditElementsDialogController::SetElementName(const std::string& name) {
    mElementEditField->setText(ToQt(name));
}

std::string QKEditElementsDialogController::GetElementName() const {
    return mElementEditField->text().toStdString();
}

// Selects a row for the model without telling it through ElementSelectionChanged. A row outside
// the table, such as -1, clears the selection.
void QKEditElementsDialogController::SelectElement(int row) {
    const QSignalBlocker quiet(mElementView->selectionModel());
    if (row < 0 || row >= mElementRows->rowCount()) {
        mElementView->selectionModel()->clear();
        return;
    }
    mElementView->selectionModel()->setCurrentIndex(
        mElementRows->index(row, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Gives -1 when nothing is selected; callers here check for it before they index the element list.
int QKEditElementsDialogController::GetSelectedElement() const {
    const QModelIndexList rows = mElementView->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// Fills a popup with the element names in list order. The first name added becomes the current
// one, so the wanted name has to be set afterwards, by SetPaginateAs or SetNextElement.
void QKEditElementsDialogController::LoadPopup(QComboBox& popup) {
    const QSignalBlocker quiet(&popup);
    popup.clear();
    for (const QSElement& element : mModel->GetElements().GetElements())
        popup.addItem(ToQt(element.GetName()));
}

void QKEditElementsDialogController::LoadPaginatePopup() { LoadPopup(*mPaginatePopUp); }
void QKEditElementsDialogController::LoadElementPopup() { LoadPopup(*mNextElementPopUp); }

void QKEditElementsDialogController::EnablePaginateAsPopup(bool enabled) {
    mPaginatePopUp->setEnabled(enabled);
}

// findText gives -1 for a name not in the popup, and the popup then shows no choice. The popup
// must be loaded before this call.
void QKEditElementsDialogController::SetPaginateAs(const std::string& name) {
    mPaginatePopUp->setCurrentIndex(mPaginatePopUp->findText(ToQt(name)));
}

// Splits a shortcut for display: the character goes into the field, the modifier into the
// checkbox. A text of fewer than two QString units is shown as it is.
void QKEditElementsDialogController::SetShortcut(const std::string& shortcut) {
    const QSignalBlocker quiet(mShortcutKey);
    mShortcutKey->setText(ToQt(QString::fromStdString(shortcut).size() < 2
                                   ? shortcut
                                   : QSElementFieldText::RemoveSecondModifier(shortcut)));
    mLastShortCharEntered = shortcut;
    ShowSecondModifier(QSElementFieldText::UsesSecondModifier(shortcut));
}

// Changes only what is displayed, for SetShortcut and OnSecondModifierClicked alike; the element's
// shortcut is not touched here.
void QKEditElementsDialogController::ShowSecondModifier(bool on) {
    const QSignalBlocker quiet(mShortcutUseAltCheckbox);
    mShortcutUseAltCheckbox->setChecked(on);
    mShortcutPlusLabel->setVisible(on);
    QPalette palette = mShortcutAltKeyLabel->palette();
    palette.setColor(QPalette::WindowText, on ? QColor(Qt::lightGray) : QColor(Qt::black));
    mShortcutAltKeyLabel->setPalette(palette);
}

void QKEditElementsDialogController::SetNextElement(const std::string& name) {
    mNextElementPopUp->setCurrentIndex(mNextElementPopUp->findText(ToQt(name)));
}

void QKEditElementsDialogController::SetStartNewPage(bool newPage) {
    mStartNewPageCheckbox->setChecked(newPage);
}

void QKEditElementsDialogController::SetFont(const std::string& description) {
    mFontDescription->setText(ToQt(description));
}

void QKEditElementsDialogController::SetLeftIndent(const std::string& text) {
    mLeftIndentField->setText(ToQt(text));
}

void QKEditElementsDialogController::SetLeftIndentStepper(double inches) {
    const QSignalBlocker quiet(mLeftStepper);
    // The cap left by OnLeftIndentStepped must go first, or it would clamp the new value: with a
    // maximum of 3.0, an indent of 4.5 would be shown as 3.0.
    mLeftStepper->setMaximum(kMaxIndent);
    mLeftStepper->setValue(inches);
}

void QKEditElementsDialogController::SetRightIndent(const std::string& text) {
    mRightIndentField->setText(ToQt(text));
}

void QKEditElementsDialogController::SetRightIndentStepper(double inches) {
    const QSignalBlocker quiet(mRightStepper);
    // A minimum raised by OnRightIndentStepped would clamp in the same way: with 4.125 left over,
    // 1.5 would be shown as 4.125.
    mRightStepper->setMinimum(0.0);
    mRightStepper->setValue(inches);
}

// The model's value also becomes the text to return to, so the first refused edit after it brings
// this number back.
void QKEditElementsDialogController::SetSpaceBefore(int value) {
    const QSignalBlocker quiet(mSpaceBeforeCombo);
    mLastLegitSpaceBeforeValueEntered = QString::number(value);
    mSpaceBeforeCombo->setEditText(mLastLegitSpaceBeforeValueEntered);
}

// Takes the position in the popup, in the order in which BuildParagraphPage lists the entries.
void QKEditElementsDialogController::SetAlignment(int index) {
    mAlignmentPopup->setCurrentIndex(index);
}

void QKEditElementsDialogController::SetSpacing(int index) {
    mSpacingPopup->setCurrentIndex(index);
}
