/*
 * Builds the cast list's controls and joins them to the base class's logic. The view controller
 * turns clicks, selection changes and finished arc-beat edits into calls on the controller, whose
 * overrides turn the base's requests into changes of those controls. A refresh hands the cast list
 * to the table, then runs the base's refresh. Two counters keep this from looping: mQuiet mutes
 * selection changes made in code, and mRefreshDepth keeps a nested refresh from setting the table
 * again.
 */
#include "navigator/qt/QKNavCastListController.h"

#include "characters/qt/QKCastListTableViewController.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/edit/QKCocoaRozavTextEdit.h"
#include "views/qt/edit/QKSceneSummaryEditView.h"

#include <QAbstractItemDelegate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kArcBeatHeight = 60;

// Counts the changes the controller makes itself, so that the table's signals do not take
// them for the writer's.
class QuietScope {
public:
    // A count and not a flag, so that nested scopes stay quiet until the outermost one ends.
    explicit QuietScope(int& depth) : mDepth(depth) { ++mDepth; }
    ~QuietScope() { --mDepth; }
    // A copy's destructor would lower the count a second time.
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    int& mDepth;
};

// The same members in the same order, each speaking or not as before.
bool SameMembers(const QSCastList& a, const QSCastList& b) {
    if (a.GetCount() != b.GetCount())
        return false;
    // The order matters as much as the content: Anna, Ben against Ben, Anna differs at the first
    // pair, and so does the same name with another speaking mark.
    for (auto x = a.Begin(), y = b.Begin(); x != a.End() && y != b.End(); ++x, ++y) {
        if (x->GetName() != y->GetName() || x->IsSpeaking() != y->IsSpeaking())
            return false;
    }
    return true;
}

} // namespace

// --- The view controller.

QKNavCastListViewController::QKNavCastListViewController(QWidget* castListView)
    : mCastListView(castListView) {
    auto* layout = new QVBoxLayout(castListView);
    layout->setContentsMargins(0, 0, 0, 0);
    mHeadingTextField = new QLineEdit(castListView);
    mHeadingTextField->setObjectName(QStringLiteral("headingTextField"));
    mHeadingTextField->setReadOnly(true);
    mHeadingTextField->setFrame(false);
    mCastListTable = new QTableView(castListView);
    mCastListTable->setObjectName(QStringLiteral("castListTable"));
    // The model is this object's child while the table belongs to the view, so either can be
    // destroyed first. The destructor handles both orders.
    mDataSource = new QKCastListTableViewNoDragController(this);
    mCastListTable->setModel(mDataSource);
    mCastListTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mCastListTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mCastListTable->setEditTriggers(QAbstractItemView::DoubleClicked |
                                    QAbstractItemView::EditKeyPressed);
    mCastListTable->verticalHeader()->hide();
    mCastListTable->horizontalHeader()->setSectionResizeMode(
        QKCastListTableViewController::kNameColumn, QHeaderView::Stretch);
    mCastListTable->horizontalHeader()->setSectionResizeMode(
        QKCastListTableViewController::kIconColumn, QHeaderView::ResizeToContents);
    auto* buttons = new QHBoxLayout;
    mAddButton = new QPushButton(tr("Add"), castListView);
    mAddButton->setObjectName(QStringLiteral("addButton"));
    mRemoveButton = new QPushButton(tr("Remove"), castListView);
    mRemoveButton->setObjectName(QStringLiteral("removeButton"));
    buttons->addWidget(mAddButton);
    buttons->addWidget(mRemoveButton);
    buttons->addStretch(1);
    mArcBeatView = new QKSceneSummaryEditView(castListView);
    mArcBeatView->setObjectName(QStringLiteral("characterArcBeatTextView"));
    mArcBeatView->setMinimumHeight(kArcBeatHeight);
    layout->addWidget(mHeadingTextField);
    layout->addWidget(mCastListTable, 1);
    layout->addLayout(buttons);
    layout->addWidget(mArcBeatView);

    connect(mAddButton, &QPushButton::clicked, this, [this] { clickAddButton(); });
    connect(mRemoveButton, &QPushButton::clicked, this, [this] { clickRemoveButton(); });
    // Connected after setModel, because setting a model gives the table a new selection model, and
    // a connection to an earlier one would hear nothing.
    connect(mCastListTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { tableViewSelectionDidChange(); });
    connect(mArcBeatView, &QKSceneSummaryEditView::didEndEditing, this,
            [this] { changeCharacterArcBeat(); });
}

// mCastListView is a QPointer and reads null when the view went first and took the table with it;
// the raw table pointer must then not be touched.
QKNavCastListViewController::~QKNavCastListViewController() {
    // The controls go with their view; the table lets its model go first.
    if (mCastListView && mCastListTable != nullptr)
        mCastListTable->setModel(nullptr);
}

void QKNavCastListViewController::initWithCastListController(QKNavCastListController* controller) {
    mController = controller;
}

void QKNavCastListViewController::setCastList() {
    if (mController == nullptr)
        return;
    const QuietScope quiet(mQuiet);
    const QSCastList cast = mController->GetCastList();
    // An unchanged list keeps its rows, and with them the selection and any open edit.
    if (!mShown || !SameMembers(cast, mDataSource->GetCastList()))
        mDataSource->SetData(cast, mController);
    // Makes the first call go through even when the cast equals the list the model starts with, so
    // that the model also receives mController.
    mShown = true;
}

void QKNavCastListViewController::clickAddButton() {
    // A name being edited is committed before the new character comes, and no other control
    // keeps an edit open.
    const QModelIndex current = mCastListTable->currentIndex();
    if (QWidget* editor = current.isValid() ? mCastListTable->indexWidget(current) : nullptr) {
        QAbstractItemDelegate* delegate = mCastListTable->itemDelegateForIndex(current);
        // The order counts: commitData has the view write the editor's text to the model, while
        // closeEditor only puts the editor away.
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    if (QWidget* focused = mCastListTable->window()->focusWidget())
        focused->clearFocus();
    if (mController != nullptr)
        mController->AddCharacter();
}

void QKNavCastListViewController::clickRemoveButton() {
    mCastListTable->setFocus(Qt::OtherFocusReason);
    if (mController != nullptr)
        mController->DeleteSelection(false);
}

void QKNavCastListViewController::refreshArcData() {
    if (mController == nullptr)
        return;
    mController->RefreshArcData();
    // Reload selects the character again. A row chosen through selectRow lies in a quiet scope, so
    // tableViewSelectionDidChange does not start another round.
    mController->Reload();
}

void QKNavCastListViewController::editCharacter(const std::string& name) {
    const int row = mDataSource->FindRowWithName(name);
    if (row < 0)
        return;
    if (QWidget* window = mCastListTable->window())
        window->activateWindow();
    selectRow(row);
    // Opened once the event that asked is handled: an edit that is closing holds the cell.
    QPointer<QTableView> table = mCastListTable;
    QTimer::singleShot(0, mCastListTable, [this, table, name] {
        // Looked up again, because the rows may have changed between the request and this call:
        // the name can have moved to another row or be gone.
        const int at = mDataSource->FindRowWithName(name);
        if (!table || at < 0)
            return;
        const QModelIndex index =
            mDataSource->index(at, QKCastListTableViewController::kNameColumn);
        table->setCurrentIndex(index);
        table->edit(index);
        // An open editor is returned by indexWidget. If the edit did not start, or its editor is
        // no line edit, the cast gives null and no text is selected.
        if (auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(index)))
            editor->selectAll();
    });
}

int QKNavCastListViewController::getSelectedRow() const {
    const QItemSelectionModel* selection = mCastListTable->selectionModel();
    if (selection == nullptr)
        return -1;
    const QModelIndexList rows = selection->selectedRows();
    // Single selection of whole rows leaves at most one entry, so the front one is the selection;
    // -1 stands for none.
    return rows.isEmpty() ? -1 : rows.front().row();
}

void QKNavCastListViewController::selectRow(int row) {
    const QuietScope quiet(mQuiet);
    // A row outside the model, such as -1 for a name not found, leaves the selection as it was.
    if (row >= 0 && row < mDataSource->rowCount())
        mCastListTable->selectRow(row);
}

std::string QKNavCastListViewController::getStringAtRow(int row) const {
    if (row < 0 || row >= mDataSource->rowCount())
        return {};
    return mDataSource->NameAtRow(row);
}

void QKNavCastListViewController::tableViewSelectionDidChange() {
    // Changes made inside a quiet scope end here, as do those that come before a controller is set
    // or after it is cleared.
    if (mQuiet > 0 || mController == nullptr)
        return;
    mController->UpdateRemoveButton();
    refreshArcData();
}

void QKNavCastListViewController::changeCharacterArcBeat() {
    if (mController != nullptr)
        mController->CommitArcBeatIfShown();
}

// --- The controller.

QKNavCastListController::QKNavCastListController(
    std::unique_ptr<QKNavCastListViewController> view)
    : mViewController(std::move(view)) {
    // Must come before Reload, since setCastList returns at once without a controller and the
    // table would stay empty.
    mViewController->initWithCastListController(this);
    Reload();
    GetArcBeatText()->SetDrawBorder(false);
}

QKNavCastListController::~QKNavCastListController() {
    // The view controller is destroyed with the members, after this body. Clearing its pointer
    // keeps a signal raised on the way from calling a controller that is already being destroyed.
    mViewController->initWithCastListController(nullptr);
}

QWidget* QKNavCastListController::GetView() const {
    return mViewController->castListView();
}

void QKNavCastListController::Reload() {
    RefreshData();
    // The selected character is read after the refresh, so a change the refresh makes to it is
    // taken into account.
    SelectCharacter(GetSelectedCharacter());
}

void QKNavCastListController::RefreshData() {
    // Should the base's refresh come back here, only the outermost call sets the table. The outer
    // call finds depth 0, sets the list and raises it to 1; a nested call finds 1, skips the table
    // and still runs the base.
    if (mRefreshDepth == 0)
        mViewController->setCastList();
    ++mRefreshDepth;
    QSNavCastListController::RefreshData();
    --mRefreshDepth;
}

void QKNavCastListController::EnableCastTable() {
    SetCastTableEnabled(true);
}

void QKNavCastListController::DisableCastTable() {
    SetCastTableEnabled(false);
}

void QKNavCastListController::SetCastTableEnabled(bool enabled) {
    mViewController->castListTable()->setEnabled(enabled);
}

void QKNavCastListController::SetAddButtonEnabled(bool enabled) {
    mViewController->addButton()->setEnabled(enabled);
}

void QKNavCastListController::SetRemoveButtonEnabled(bool enabled) {
    mViewController->removeButton()->setEnabled(enabled);
}

void QKNavCastListController::EnableArcBeatEditor() {
    mViewController->characterArcBeatTextView()->setEnabled(true);
}

void QKNavCastListController::DisableArcBeatEditor() {
    mViewController->characterArcBeatTextView()->setEnabled(false);
}

void QKNavCastListController::EditCharacter(const std::string& name) {
    mViewController->editCharacter(name);
    // Remove goes off at once, although the edit opens later, when the timer in editCharacter
    // fires.
    SetRemoveButtonEnabled(false);
}

int QKNavCastListController::GetSelectedRow() const {
    return mViewController->getSelectedRow();
}

std::string QKNavCastListController::GetStringAtRow(int row) const {
    return mViewController->getStringAtRow(row);
}

void QKNavCastListController::SelectRow(int row) {
    mViewController->selectRow(row);
}

QSRozavTextEdit* QKNavCastListController::GetArcBeatText() const {
    QKSceneSummaryEditView* view = mViewController->characterArcBeatTextView();
    return view != nullptr ? &view->textEdit() : nullptr;
}

void QKNavCastListController::DeselectAllRows() {
    mViewController->castListTable()->clearSelection();
}

std::string QKNavCastListController::GetHeadingText() const {
    return mViewController->headingTextField()->text().toStdString();
}

void QKNavCastListController::SetHeadingText(const std::string& text) {
    QLineEdit* field = mViewController->headingTextField();
    field->setText(QString::fromStdString(text));
    // setText leaves the cursor at the end, which would scroll a long heading to its tail;
    // position 0 shows its beginning.
    field->setCursorPosition(0);
    // The whole heading, however narrow the field.
    field->setToolTip(field->text());
}

void QKNavCastListController::SetHeadingEnabled(bool enabled) {
    // A disabled field greys its text.
    mViewController->headingTextField()->setEnabled(enabled);
}

void QKNavCastListController::FocusArcBeatEditor() {
    QKSceneSummaryEditView* view = mViewController->characterArcBeatTextView();
    // A disabled widget does not take the focus, so the caret is left alone as well.
    if (view == nullptr || !view->isEnabled())
        return;
    view->setFocus(Qt::OtherFocusReason);
    if (QSRozavText* text = view->rozavText()) {
        const int end = text->GetTextLength();
        // An empty range at the end places the caret there without selecting text: 12 characters
        // give the range (12, 12).
        view->textEdit().SelectRange(QSRangeSpec(end, end));
    }
}
