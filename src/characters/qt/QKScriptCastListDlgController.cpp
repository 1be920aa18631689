/*
 * Offers three sort orders as radio buttons above a table of the cast whose rows can be dragged.
 * Choices and row moves go to mDialog, which holds the edits, and the table is enabled or disabled
 * by what mDialog answers. accept() has mDialog store them, while Cancel skips that step.
 */
#include "characters/qt/QKScriptCastListDlgController.h"

#include "characters/QSCastListPane.h"
#include "characters/qt/QKCastListTableViewController.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The position in this array is the sort order itself: it becomes the button's id and the value
// given to SortChanged. The titles must keep their order, and their number must match the size of
// mSortButtons.
constexpr std::array<const char*, 3> kSortTitles = {
    "By name", "Speaking characters first", "In my own order (drag the characters)"};

} // namespace

// The script's sort order is clamped to the buttons there are before one is checked: 7 checks the
// third and -1 the first, so at() cannot throw.
QKScriptCastListDlgController::QKScriptCastListDlgController(QSScript& script, QWidget* parent)
    : QDialog(parent), mDialog(script) {
    setObjectName(QStringLiteral("ScriptCastList"));
    setWindowTitle(tr("Cast List"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(tr("Order the cast lists:"), this));
    auto* group = new QButtonGroup(this);
    for (int sort = 0; sort < static_cast<int>(kSortTitles.size()); ++sort) {
        mSortButtons[sort] = new QRadioButton(tr(kSortTitles[sort]), this);
        group->addButton(mSortButtons[sort], sort);
        column->addWidget(mSortButtons[sort]);
    }
    mTable = new QTableView(this);
    mModel = new QKCastListTableViewController(this);
    mTable->setModel(mModel);
    mTable->verticalHeader()->hide();
    mTable->horizontalHeader()->setStretchLastSection(true);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are dragged within the table as moves. With overwriting off, a drop lands between rows
    // instead of replacing the one under the pointer.
    mTable->setDragDropMode(QAbstractItemView::DragDrop);
    mTable->setDefaultDropAction(Qt::MoveAction);
    mTable->setDragDropOverwriteMode(false);
    mTable->setDropIndicatorShown(true);
    mTable->setMinimumSize(260, 240);
    column->addWidget(mTable, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);

    // The window starts from the script's choice.
    mSortButtons
        .at(static_cast<std::size_t>(
            std::clamp(mDialog.GetSortOrder(), 0, static_cast<int>(kSortTitles.size()) - 1)))
        ->setChecked(true);
    // Checking a button in code does not emit idClicked, so SortChanged has not run and the
    // table's state is set here.
    EnableCastListTable();
    mModel->SetData(mDialog.GetCastList(), QSCastListPaneSource::Find());
    // The table model reports a drop as two row numbers, and the move is made in mDialog, so that
    // OK stores the new order.
    mModel->SetDropHandler([this](int from, int to) { mDialog.MoveRow(from, to); });

    connect(group, &QButtonGroup::idClicked, this, [this](int sort) { SortChanged(sort); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QKScriptCastListDlgController::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QKScriptCastListDlgController::reject);
}

QKScriptCastListDlgController::~QKScriptCastListDlgController() {
    // The view drops the model while mDialog still exists; the child widgets are deleted later, by
    // the base class.
    mTable->setModel(nullptr);
}

int QKScriptCastListDlgController::DoScriptCastListDlg(QSScript& script) {
    QKScriptCastListDlgController dialog(script, QApplication::activeWindow());
    // exec() blocks until the window closes, so the dialog can live on the stack.
    return dialog.exec() == QDialog::Accepted ? QSScriptCastListDlg::kOK
                                              : QSScriptCastListDlg::kCancel;
}

void QKScriptCastListDlgController::SortChanged(int sortOrder) {
    // mDialog must learn the new order first, since the table's state is then read from it.
    mDialog.SortChanged(sortOrder);
    EnableCastListTable();
}

void QKScriptCastListDlgController::EnableCastListTable() {
    mTable->setEnabled(mDialog.IsCastListTableEnabled());
}

void QKScriptCastListDlgController::accept() {
    // The edits are stored while the window is still open; closing comes last.
    mDialog.OK();
    QDialog::accept();
}
