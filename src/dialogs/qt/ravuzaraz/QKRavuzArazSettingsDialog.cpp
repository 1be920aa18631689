/*
 * Lets the user edit a script's six word lists with their separators on one tab, and the options
 * of the shared manager on the other. The controller shows mCurrentList, a copy in display form,
 * while the dialog object holds the entries themselves. Renames and new rows go to both at once,
 * but deleted rows leave only the copy until synchronizeCurrentArray prunes the entries, so it
 * must run before the copy is refilled or the list is switched. ok() validates, prunes and stores
 * the list in a fixed order. Option values go to the manager on OK and also on each return to the
 * Lists tab.
 */
#include "dialogs/qt/ravuzaraz/QKRavuzArazSettingsDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/ui/QSDialogFactory.h"
#include "dialogs/qt/base/QKSheetHolder.h"
#include "document/QSSPDocument.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "text/qt/QKStyleBridge.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Taken off the document window's width and height to limit the sheet's size.
constexpr int kSheetInset = 15;

// May be null; the methods that load and save the options test for it.
QSRavuzArazMgr* Manager() {
    return QSAbstractSingleton<QSRavuzArazMgr>::Instance();
}

// ASCII letters in capitals, as the field shows an entry of a list set in capitals.
QString AsciiUpper(const QString& text) {
    // Only a to z change, so an accented letter keeps its case: "café" becomes "CAFé".
    QString upper = text;
    for (QChar& c : upper)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

// The box has no parent here; adding it to the form layout gives it one.
QCheckBox* MakeCheck(const QString& title, const char* name) {
    auto* box = new QCheckBox(title);
    box->setObjectName(name);
    return box;
}

} // namespace

// Refuses drags from any other widget, as the drop handler can only interpret this table's own row
// numbers.
void QKRavuzArazListTable::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QListWidget::dragEnterEvent(event);
}

// Tested again because Qt asks for acceptance on each move, separately from the entry.
void QKRavuzArazListTable::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QListWidget::dragMoveEvent(event);
}

void QKRavuzArazListTable::dropEvent(QDropEvent* event) {
    // Rows come from this table only; another's row numbers mean nothing here.
    const int from = currentRow();
    if (event->source() != this || from < 0) {
        event->ignore();
        return;
    }
    // The target is an insertion position counted while the dragged row is still in place.
    // Dropping on the lower edge of row 2 gives 3, and dropping in the empty space below the rows
    // gives count(), the end.
    const QModelIndex at = indexAt(event->position().toPoint());
    int to = at.isValid() ? at.row() : count();
    if (at.isValid() && dropIndicatorPosition() == QAbstractItemView::BelowItem)
        ++to;
    // The callback refills the whole table, so the index found above must not be used after it.
    // The base class's drop is not called, since the rows come from the controller's list.
    mMove(from, to);
    // The move is made; the drag must not remove the row it started from.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

// Keeps a reference to the dialog that creates it, so the dialog has to outlive the controller.
QKRavuzArazSettingsDialogController::QKRavuzArazSettingsDialogController(
    QKRavuzArazSettingsDialog& dialog, QWidget* parentWindow)
    : QKWindowController(QStringLiteral("RavuzArazSettingsDialog"), parentWindow), mDialog(dialog) {
}

// Both tabs are built before buildPopUp and initRavuzArazOption, which fill their widgets.
void QKRavuzArazSettingsDialogController::windowDidLoad() {
    QDialog& window = *this->window();
    window.setWindowTitle(tr("RavuzAraz"));
    mMultiPanelView = new QTabWidget;
    mMultiPanelView->setObjectName("multiPanelView");
    mMultiPanelView->addTab(buildListsTab(), tr("Lists"));
    mMultiPanelView->addTab(buildOptionsTab(), tr("Options"));
    // Connected after both tabs are added: the first addTab already makes a tab current, and the
    // handler would save options whose controls do not exist yet.
    connect(mMultiPanelView, &QTabWidget::currentChanged, this, [this](int index) {
        if (mMultiPanelView->widget(index)->objectName() == QLatin1String("Lists"))
            saveRavuzArazOption();
    });
    // Escape and the close box cancel as the Cancel button does.
    connect(&window, &QDialog::rejected, this, [this] { mDialog.Cancel(); });
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(mMultiPanelView);
    layout->addLayout(QKOkCancelRow(
        this, [this] { ok(); }, [this] { cancel(); }));

    buildPopUp();
    initRavuzArazOption();
}

QWidget* QKRavuzArazSettingsDialogController::buildListsTab() {
    auto* page = new QWidget;
    page->setObjectName("Lists");
    mListPopUp = new QComboBox;
    mListPopUp->setObjectName("listPopUp");
    // The order is fixed: index plus one is the number given to SetCurrentList, and kSceneIntros
    // and kTimesOfDay are compared with the index. The items are added before the signal is
    // connected, so filling the box does not run buildPopUp.
    mListPopUp->addItems({tr("Character Names"), tr("Character Extensions"), tr("Scene Intros"),
                          tr("Locations"), tr("Times of Day"), tr("Transitions")});
    mListTable = new QKRavuzArazListTable([this](int from, int to) { moveRow(from, to); });
    mListTable->setObjectName("listTable");
    mListTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mListTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mListTable->setDragEnabled(true);
    mListTable->setAcceptDrops(true);
    mListTable->setDropIndicatorShown(true);
    mListTable->setDragDropMode(QAbstractItemView::DragDrop);
    mListTable->setDefaultDropAction(Qt::MoveAction);
    mEditText = new QLineEdit;
    mEditText->setObjectName("editText");
    mNewButton = new QPushButton(tr("New"));
    mNewButton->setObjectName("newButton");
    mReBuildButton = new QPushButton(tr("Rebuild"));
    mReBuildButton->setObjectName("reBuildButton");
    mAlphabetizeButton = new QPushButton(tr("Alphabetize"));
    mAlphabetizeButton->setObjectName("alphabetizeButton");
    mDeleteButton = new QPushButton(tr("Delete"));
    mDeleteButton->setObjectName("deleteButton");
    // Otherwise Return in one of the text fields could press one of these buttons, Delete
    // included.
    for (QPushButton* button : {mNewButton, mReBuildButton, mAlphabetizeButton, mDeleteButton})
        button->setAutoDefault(false);
    mSeperatorContainer = new QGroupBox(tr("Separator"));
    mSeperatorContainer->setObjectName("seperatorContainer");
    mEditSeparatorText = new QLineEdit;
    mEditSeparatorText->setObjectName("editSeparatorText");
    (new QVBoxLayout(mSeperatorContainer))->addWidget(mEditSeparatorText);

    connect(mListPopUp, &QComboBox::currentIndexChanged, this, [this] { buildPopUp(); });
    connect(mListTable, &QListWidget::itemSelectionChanged, this, [this] { dataToControl(); });
    // textEdited reports only the user's typing. With textChanged, each setText in dataToControl
    // would come back as a rename.
    connect(mEditText, &QLineEdit::textEdited, this,
            [this](const QString& typed) { editTextToCell(typed); });
    connect(mEditSeparatorText, &QLineEdit::textEdited, this,
            [this](const QString& typed) { editSeperatorTextValue(typed); });
    connect(mNewButton, &QPushButton::clicked, this, [this] { doNewButton(); });
    connect(mReBuildButton, &QPushButton::clicked, this, [this] { doRebuildButton(); });
    connect(mAlphabetizeButton, &QPushButton::clicked, this, [this] { doAlphabetizeButton(); });
    connect(mDeleteButton, &QPushButton::clicked, this, [this] { doDelete(); });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {mNewButton, mDeleteButton, mAlphabetizeButton, mReBuildButton})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* table = new QHBoxLayout;
    table->addWidget(mListTable, 1);
    table->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(mListPopUp);
    layout->addLayout(table, 1);
    layout->addWidget(mEditText);
    layout->addWidget(mSeperatorContainer);
    return page;
}

QWidget* QKRavuzArazSettingsDialogController::buildOptionsTab() {
    auto* page = new QWidget;
    page->setObjectName("Options");
    mRavuzArazCharCheck = MakeCheck(tr("RavuzAraz for character names"), "ravuzArazCharCheck");
    mGuessCharacterCheck = MakeCheck(tr("Guess the next character"), "guessCharacterCheck");
    mTabToCharacterExtCheck =
        MakeCheck(tr("Tab moves to the character extension"), "tabToCharacterExtCheck");
    mRavuzArazSlugCheck = MakeCheck(tr("RavuzAraz for scene headings"), "ravuzArazSlugCheck");
    mRavuzArazTransCheck = MakeCheck(tr("RavuzAraz for transitions"), "ravuzArazTransCheck");
    mUseRavuzArazWindowCheck =
        MakeCheck(tr("Show RavuzAraz choices in a window"), "useRavuzArazWindowCheck");
    mAutoPositionWindowCheck =
        MakeCheck(tr("Position the window automatically"), "autoPositionWindowCheck");
    mSortCharactersByDialoguesCheck =
        MakeCheck(tr("Sort characters by number of dialogues"), "sortCharactersByDialoguesCheck");
    mOptionsPopUp = new QComboBox;
    mOptionsPopUp->setObjectName("optionsPopUp");
    // In the manager's order: 0 sorts a list by name, 1 keeps its order.
    mOptionsPopUp->addItems({tr("Alphabetical"), tr("As listed")});
    mColorPicker = new QPushButton;
    mColorPicker->setObjectName("colorPicker");
    mColorPicker->setAutoDefault(false);
    connect(mColorPicker, &QPushButton::clicked, this, [this] {
        // A cancelled colour dialog returns an invalid colour, which leaves mColor as it was. The
        // choice reaches the manager only through saveRavuzArazOption.
        const QColor chosen = QColorDialog::getColor(mColor, window(), tr("RavuzAraz Colour"));
        if (chosen.isValid()) {
            mColor = chosen;
            showColor();
        }
    });
    connect(mRavuzArazCharCheck, &QCheckBox::toggled, this,
            [this] { doDisableCharCheckOptions(); });
    connect(mUseRavuzArazWindowCheck, &QCheckBox::toggled, this,
            [this] { doDisableRavuzArazWindow(); });

    auto* layout = new QFormLayout(page);
    for (QCheckBox* box : {mRavuzArazCharCheck, mGuessCharacterCheck, mTabToCharacterExtCheck,
                           mRavuzArazSlugCheck, mRavuzArazTransCheck, mUseRavuzArazWindowCheck,
                           mAutoPositionWindowCheck, mSortCharactersByDialoguesCheck})
        layout->addRow(box);
    layout->addRow(tr("List order:"), mOptionsPopUp);
    layout->addRow(tr("Colour:"), mColorPicker);
    return page;
}

// Runs once at loading and again on each change of list. Rows deleted from the list being left are
// pruned first, while the dialog still has that list as its current one.
void QKRavuzArazSettingsDialogController::buildPopUp() {
    // On the first call mCurrentList is still empty, and pruning against it would remove every
    // entry.
    if (mShowsList)
        synchronizeCurrentArray();
    mDialog.SetCurrentList(mListPopUp->currentIndex() + 1);
    buildTable();
    dataToControl();
}

// Replaces the rows with what the entries hold now, so a deletion not yet passed on by
// synchronizeCurrentArray would reappear.
void QKRavuzArazSettingsDialogController::buildTable() {
    mCurrentList.clear();
    for (const std::string& name : mDialog.GetCurrentNames())
        mCurrentList.push_back(QString::fromStdString(mDialog.GetDisplayForm(name)));
    mShowsList = true;
    reloadTable(0);
    mListTable->setFocus();
}

// The selection signals are held back while the table is emptied and refilled, and dataToControl
// runs once at the end with table and list in step. A row outside the table, such as -1, selects
// nothing.
void QKRavuzArazSettingsDialogController::reloadTable(int selectRow) {
    {
        const QSignalBlocker quiet(mListTable);
        mListTable->clear();
        mListTable->addItems(mCurrentList);
        if (selectRow >= 0 && selectRow < mListTable->count())
            mListTable->setCurrentRow(selectRow);
    }
    dataToControl();
}

// Goes by the selection rather than the current row, and answers -1 when nothing is selected.
int QKRavuzArazSettingsDialogController::selectedRow() const {
    const QList<QListWidgetItem*> selected = mListTable->selectedItems();
    return selected.isEmpty() ? -1 : mListTable->row(selected.front());
}

// Brings the edit field, the Delete button and the separator box in line with the selected row and
// list; without a selection the field is cleared and Delete is disabled.
void QKRavuzArazSettingsDialogController::dataToControl() {
    const int row = selectedRow();
    if (row < 0 || row >= mCurrentList.size()) {
        mEditText->clear();
        mDeleteButton->setEnabled(false);
    } else {
        const QString& text = mCurrentList[row];
        // Capitals are for the field only; mCurrentList keeps the display form, which the lookup
        // in synchronizeRenameData depends on.
        mEditText->setText(mDialog.IsCurrentListAllCaps() ? AsciiUpper(text) : text);
        mDeleteButton->setEnabled(true);
    }
    const int list = mListPopUp->currentIndex();
    // Only these two lists have a separator. Its text comes from the dialog's working copy, so an
    // edit survives switching to another list and back.
    mSeperatorContainer->setVisible(list == kSceneIntros || list == kTimesOfDay);
    if (list == kSceneIntros)
        mEditSeparatorText->setText(QString::fromStdString(mDialog.GetSceneIntroSeparator()));
    else if (list == kTimesOfDay)
        mEditSeparatorText->setText(QString::fromStdString(mDialog.GetTimeOfDaySeparator()));
}

// Removes the entries that no row shows any more. The match is by display text, so an entry stays
// as long as any row shows the same text; row order plays no part.
void QKRavuzArazSettingsDialogController::synchronizeCurrentArray() {
    const std::vector<std::string> names = mDialog.GetCurrentNames();
    // Running from the end keeps the remaining indexes valid: after entry 3 is removed, entries 2
    // to 0 have not moved. The test before the decrement also stops the unsigned index from
    // wrapping on an empty list.
    for (size_t index = names.size(); index-- > 0;)
        if (!mCurrentList.contains(QString::fromStdString(mDialog.GetDisplayForm(names[index]))))
            mDialog.RemoveEntry(index);
}

// Finds the entry behind a row by its text, because positions can differ. With entries A, B, C and
// the row of A deleted, row 0 shows B, which is entry 1. Among equal texts the last entry wins; -1
// means none matched.
int QKRavuzArazSettingsDialogController::synchronizeRenameData(const QString& rowText) const {
    const std::vector<std::string> names = mDialog.GetCurrentNames();
    for (size_t index = names.size(); index-- > 0;)
        if (QString::fromStdString(mDialog.GetDisplayForm(names[index])) == rowText)
            return static_cast<int>(index);
    return -1;
}

void QKRavuzArazSettingsDialogController::editTextToCell(const QString& typed) {
    const int row = selectedRow();
    if (row < 0 || row >= mCurrentList.size())
        return;
    // Looked up by the row's old text, so this has to come before mCurrentList is changed.
    const int entry = synchronizeRenameData(mCurrentList[row]);
    if (entry < 0 || typed == mCurrentList[row])
        return;
    mDialog.RenameEntry(static_cast<size_t>(entry), typed.toStdString());
    // Stored in display form, exactly as the entry will be shown, so the next keystroke finds it
    // again. Typing "AB" renames the entry twice, first to "A" and then to "AB".
    mCurrentList[row] = QString::fromStdString(mDialog.GetDisplayForm(typed.toStdString()));
    const QSignalBlocker quiet(mListTable);
    mListTable->item(row)->setText(mCurrentList[row]);
}

// The getters return references, so this changes the dialog's working copies; the script's own
// separators are written in ok().
void QKRavuzArazSettingsDialogController::editSeperatorTextValue(const QString& typed) {
    switch (mListPopUp->currentIndex()) {
    case kTimesOfDay:
        mDialog.GetTimeOfDaySeparator() = typed.toStdString();
        break;
    case kSceneIntros:
        mDialog.GetSceneIntroSeparator() = typed.toStdString();
        break;
    default:
        // The separator box is hidden for the other lists, so this branch is only a fallback.
        if (QSDialogFactory* alerts = QSAbstractSingleton<QSDialogFactory>::Instance()) {
            alerts->Alert(kNoSeparatorMessage, std::string(), 0, QSDialogTypeNote, nullptr,
                          std::string(), std::string());
        }
        break;
    }
}

// The entry is added to the dialog and to the rows, otherwise the next rename would not find it.
// The text is left selected, so that the first key typed replaces it.
void QKRavuzArazSettingsDialogController::doNewButton() {
    mDialog.AppendEntry(kNewEntryText);
    mCurrentList.push_back(QString::fromStdString(mDialog.GetDisplayForm(kNewEntryText)));
    reloadTable(static_cast<int>(mCurrentList.size()) - 1);
    mListTable->scrollToBottom();
    mEditText->setFocus();
    mEditText->selectAll();
}

// Only the row goes now; the entry follows at the next synchronizeCurrentArray, on a change of
// list, Alphabetize or OK.
void QKRavuzArazSettingsDialogController::doDelete() {
    const int row = selectedRow();
    if (row < 0 || row >= mCurrentList.size())
        return;
    mCurrentList.removeAt(row);
    // The selection stays at the same position or moves to the new last row. Deleting row 4 of
    // five selects 3; deleting the only row gives -1, so nothing is selected.
    reloadTable(std::min(row, static_cast<int>(mCurrentList.size()) - 1));
}

void QKRavuzArazSettingsDialogController::doRebuildButton() {
    mDialog.Rebuild();
    // No pruning against the old rows here: it would remove any entry the rebuild had added.
    buildTable();
}

void QKRavuzArazSettingsDialogController::doAlphabetizeButton() {
    mDialog.Alphabetize();
    // Has to precede buildTable, which would bring deleted rows back. It can follow the sorting
    // because it matches by text, not by position.
    synchronizeCurrentArray();
    buildTable();
}

// The target counts positions before the removal, from 0 to count. Moving row 0 of A, B, C, D to 3
// inserts A before D, then removes the old A, giving B, C, A, D with A at row 2. Moving row 3 to 1
// gives A, D, B, C. Only the rows change here, not the dialog's entries.
void QKRavuzArazSettingsDialogController::moveRow(int from, int to) {
    const int count = static_cast<int>(mCurrentList.size());
    if (from < 0 || from >= count || to < 0 || to > count)
        return;
    const QString moved = mCurrentList[from];
    if (from < to) {
        mCurrentList.insert(to, moved);
        mCurrentList.removeAt(from);
    } else {
        mCurrentList.removeAt(from);
        mCurrentList.insert(to, moved);
    }
    reloadTable(from < to ? to - 1 : to);
}

// Hands the rows over in the order shown, after making sure the dialog works on the list picked in
// the pop-up.
void QKRavuzArazSettingsDialogController::validateCurrentList() {
    mDialog.SetCurrentList(mListPopUp->currentIndex() + 1);
    std::vector<std::string> names;
    for (const QString& text : mCurrentList)
        names.push_back(text.toStdString());
    mDialog.ValidateCurrentList(names);
}

// Replaces the current list's entries with the rows, which is how a dragged order gets into the
// entries.
void QKRavuzArazSettingsDialogController::saveListDisplayOrder() {
    std::vector<std::string> names;
    for (const QString& text : mCurrentList)
        names.push_back(text.toStdString());
    mDialog.ReplaceEntries(names);
}

// The order matters. The table is read again after validation, so that pruning and saving work
// from the validated entries and not from the rows before it. ListsChanged is asked last, once all
// list changes are in.
void QKRavuzArazSettingsDialogController::ok() {
    QSRavuzArazLists& lists = mDialog.GetScriptText().GetTextData().GetRavuzArazLists();
    lists.mTimeOfDaySeparator = mDialog.GetTimeOfDaySeparator();
    lists.mSceneIntroSeparator = mDialog.GetSceneIntroSeparator();
    validateCurrentList();
    buildTable();
    synchronizeCurrentArray();
    saveListDisplayOrder();
    saveRavuzArazOption();
    // The lists are kept with the script, so a changed one is a change to save.
    if (mDialog.ListsChanged())
        mDialog.GetDocument().SetModified(true);
    closeSheet(1);
}

void QKRavuzArazSettingsDialogController::cancel() {
    // The window's rejection puts the lists back.
    closeSheet(0);
}

void QKRavuzArazSettingsDialogController::closeSheet(int result) {
    endWindow(result);
}

void QKRavuzArazSettingsDialogController::initRavuzArazOption() {
    QSRavuzArazMgr* manager = Manager();
    if (manager == nullptr) {
        // Index 1 is the Options tab, the second one added. Without a manager there is nothing to
        // load or store, so the page is disabled.
        mMultiPanelView->widget(1)->setEnabled(false);
        return;
    }
    mRavuzArazCharCheck->setChecked(manager->mCharacterOn);
    mGuessCharacterCheck->setChecked(manager->mGuessCharacters);
    mTabToCharacterExtCheck->setChecked(manager->mTabToCharacterExtension);
    mRavuzArazSlugCheck->setChecked(manager->mSceneHeadingOn);
    mRavuzArazTransCheck->setChecked(manager->mTransitionOn);
    mUseRavuzArazWindowCheck->setChecked(manager->ShouldUseWindow());
    mAutoPositionWindowCheck->setChecked(manager->mAutoPositionWindow);
    mSortCharactersByDialoguesCheck->setChecked(manager->mSortCharactersByDialogues);
    // A stored order outside the two choices is brought into range: 5 becomes 1 and -1 becomes 0.
    mOptionsPopUp->setCurrentIndex(
        std::clamp(manager->mListSortOrder, 0, mOptionsPopUp->count() - 1));
    mColor = QKToQColor(manager->mColor);
    showColor();
    // Called by hand because toggled fires only on a change. A box that starts unchecked and is
    // set to unchecked sends nothing, and its dependent box would stay enabled.
    doDisableCharCheckOptions();
    doDisableRavuzArazWindow();
}

// Copies every control into the manager first and writes the preferences last, so that they hold
// the complete set.
void QKRavuzArazSettingsDialogController::saveRavuzArazOption() {
    QSRavuzArazMgr* manager = Manager();
    if (manager == nullptr)
        return;
    manager->mCharacterOn = mRavuzArazCharCheck->isChecked();
    manager->mGuessCharacters = mGuessCharacterCheck->isChecked();
    manager->mTabToCharacterExtension = mTabToCharacterExtCheck->isChecked();
    manager->mSceneHeadingOn = mRavuzArazSlugCheck->isChecked();
    manager->mTransitionOn = mRavuzArazTransCheck->isChecked();
    manager->mUseWindow = mUseRavuzArazWindowCheck->isChecked();
    manager->mAutoPositionWindow = mAutoPositionWindowCheck->isChecked();
    manager->mSortCharactersByDialogues = mSortCharactersByDialoguesCheck->isChecked();
    manager->mListSortOrder = mOptionsPopUp->currentIndex();
    // A QColor can hold its value in another form, such as HSV; toRgb brings it to RGB before the
    // conversion.
    manager->mColor = QKFromQColor(mColor.toRgb());
    manager->WritePreferences();
}

// The dependent box is only greyed out; it keeps its check mark, which is still saved.
void QKRavuzArazSettingsDialogController::doDisableCharCheckOptions() {
    mGuessCharacterCheck->setEnabled(mRavuzArazCharCheck->isChecked());
}

void QKRavuzArazSettingsDialogController::doDisableRavuzArazWindow() {
    mAutoPositionWindowCheck->setEnabled(mUseRavuzArazWindowCheck->isChecked());
}

// name() gives the form #rrggbb, so red becomes "#ff0000" and any transparency is left out.
void QKRavuzArazSettingsDialogController::showColor() {
    mColorPicker->setStyleSheet(QStringLiteral("background-color: %1").arg(mColor.name()));
}

// The document must have a script text, since GetSPText() is dereferenced without a test. The
// separators are copied, so that edits leave the script alone until OK.
QKRavuzArazSettingsDialog::QKRavuzArazSettingsDialog(QSSPDocument& document,
                                                     QWidget* documentWindow)
    : QSRavuzArazDialog(*document.GetSPText()), mDocument(document),
      mSceneIntroSeparator(
          document.GetSPText()->GetTextData().GetRavuzArazLists().mSceneIntroSeparator),
      mTimeOfDaySeparator(
          document.GetSPText()->GetTextData().GetRavuzArazLists().mTimeOfDaySeparator),
      mController(std::make_unique<QKRavuzArazSettingsDialogController>(*this, documentWindow)) {
    // A document window of 600 by 400 limits the sheet to 585 by 385. The bound of 0 avoids a
    // negative size for a very small window; without a document window no limit is set.
    if (documentWindow != nullptr)
        mController->window()->setMaximumSize(std::max(0, documentWindow->width() - kSheetInset),
                                              std::max(0, documentWindow->height() - kSheetInset));
}

QKRavuzArazSettingsDialog::~QKRavuzArazSettingsDialog() = default;

std::shared_ptr<QKRavuzArazSettingsDialog>
QKRavuzArazSettingsDialog::ShowRavuzArazSettingsDialog(QSSPDocument& document,
                                                       QWidget* documentWindow) {
    // Tested before construction because the constructor dereferences the text. Callers get null
    // in that case, and no sheet opens.
    if (document.GetSPText() == nullptr)
        return nullptr;
    auto dialog = std::make_shared<QKRavuzArazSettingsDialog>(document, documentWindow);
    QKBeginSheetHolding(dialog, dialog->mController, documentWindow);
    return dialog;
}
