/*
 * Runs the revisions window on a dialog model made from the script text. The constructor builds
 * the widgets and table model, Layout arranges and connects them, and Initialize fills them from
 * the model, in that order. Changes to the sets and to the active set go into the model at once,
 * while the check boxes, display mode and mark location stay in their controls until acceptChanges
 * copies them over and applies the model. Slots also record the writer's actions, which are
 * reported only on OK. Closing drops the window's model pointer, and null then marks the window as
 * finished.
 */
#include "revisions/qt/QKRevisionsWindowController.h"

#include "core/strings/QSMeasurement.h"
#include "revisions/QSRevisionsDialog.h"
#include "revisions/QSRevisionsDisplayModes.h"
#include "revisions/qt/QKRevisionEditWindowController.h"
#include "revisions/qt/QKRevisionsTableModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The width that shows every column of the table whole, headers included.
int WidthOfColumns(const QTableView& table) {
    // QTableView makes sizeHintForColumn protected, while its base class has it public, so the
    // call goes through a base reference. The wider of cells and header counts: cells of 60 under
    // a header of 80 add 80.
    const QAbstractItemView& cells = table;
    int width = 0;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        width += std::max(cells.sizeHintForColumn(column),
                          table.horizontalHeader()->sectionSizeHint(column));
    return width;
}

// The furthest the marks may go from the left of the page area, in inches.
constexpr double kMaxMarkLocation = 20.0;

} // namespace

QKRevisionsWindowController::QKRevisionsWindowController(QSSPText& text, QWidget* parent)
    : QDialog(parent), mDialog(std::make_shared<QSRevisionsDialog>(text)),
      mRevisionModeCheck(new QCheckBox(tr("Revision Mode"))), mTable(new QTableView),
      mAddButton(new QPushButton(tr("Add"))), mDeleteButton(new QPushButton(tr("Delete"))),
      mNextSetButton(new QPushButton(tr("Next Set"))),
      mPreviousSetButton(new QPushButton(tr("Previous Set"))),
      mEditButton(new QPushButton(tr("Edit…"))),
      mShowPageColorCheck(new QCheckBox(tr("Show Page Colors"))), mRevisionTypePopUp(new QComboBox),
      mRevisionTypeDescription(new QLabel),
      mMarkLocationLabel(new QLabel(tr("Revision marks at:"))),
      mMarkLocationField(new QDoubleSpinBox), mCancelButton(new QPushButton(tr("Cancel"))),
      mOkButton(new QPushButton(tr("OK"))) {
    setWindowTitle(tr("Revisions"));
    // Has to exist before Layout gives it to the table. As a child of the window it goes with it,
    // so the captured pointer does not outlive its target.
    mTableModel = new QKRevisionsTableModel(
        mDialog, [this](int from, int to) { return MoveRow(from, to); }, this);
    Layout();
    Initialize();
}

QKRevisionsWindowController::~QKRevisionsWindowController() = default;

void QKRevisionsWindowController::Layout() {
    mTable->setModel(mTableModel);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->verticalHeader()->hide();
    mTable->horizontalHeader()->setStretchLastSection(true);
    mTable->horizontalHeader()->setSectionsMovable(false);
    mTable->setDragEnabled(true);
    mTable->setAcceptDrops(true);
    mTable->setDropIndicatorShown(true);
    mTable->setDragDropMode(QAbstractItemView::DragDrop);
    // Matches the only action the model supports. With a move action the view would remove the
    // dragged row itself after the drop.
    mTable->setDefaultDropAction(Qt::CopyAction);
    mRevisionTypeDescription->setWordWrap(true);
    mMarkLocationField->setDecimals(kMarkLocationDecimals);
    mMarkLocationField->setSingleStep(kMarkLocationStep);
    // Later values are held to this range, so it must be set before Initialize puts the stored
    // location in.
    mMarkLocationField->setRange(0.0, kMaxMarkLocation);
    mMarkLocationField->setSuffix(QStringLiteral("\""));
    mOkButton->setDefault(true);

    auto* setButtons = new QVBoxLayout;
    for (QPushButton* button :
         {mAddButton, mEditButton, mDeleteButton, mPreviousSetButton, mNextSetButton})
        setButtons->addWidget(button);
    setButtons->addStretch();
    auto* sets = new QHBoxLayout;
    sets->addWidget(mTable, 1);
    sets->addLayout(setButtons);

    auto* options = new QGridLayout;
    options->addWidget(mRevisionModeCheck, 0, 0);
    options->addWidget(mShowPageColorCheck, 0, 1);
    options->addWidget(new QLabel(tr("Show revisions:")), 1, 0);
    options->addWidget(mRevisionTypePopUp, 1, 1);
    options->addWidget(mRevisionTypeDescription, 2, 0, 1, 2);
    options->addWidget(mMarkLocationLabel, 3, 0);
    options->addWidget(mMarkLocationField, 3, 1);

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(mCancelButton);
    closing->addWidget(mOkButton);

    // Installing the outer layout on the window makes it the parent of every widget in the nested
    // layouts, which until now had no owner.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sets, 1);
    layout->addLayout(options);
    layout->addLayout(closing);

    // The check boxes use clicked, which setChecked does not emit, so filling them in Initialize
    // records nothing.
    connect(mRevisionModeCheck, &QCheckBox::clicked, this,
            &QKRevisionsWindowController::toggleRevisionMode);
    connect(mShowPageColorCheck, &QCheckBox::clicked, this,
            &QKRevisionsWindowController::togglePageColors);
    connect(mNextSetButton, &QPushButton::clicked, this,
            &QKRevisionsWindowController::gotoNextRevision);
    connect(mPreviousSetButton, &QPushButton::clicked, this,
            &QKRevisionsWindowController::gotoPreviousRevision);
    connect(mAddButton, &QPushButton::clicked, this, &QKRevisionsWindowController::addRevision);
    connect(mDeleteButton, &QPushButton::clicked, this,
            &QKRevisionsWindowController::deleteSelectedRevision);
    connect(mEditButton, &QPushButton::clicked, this, &QKRevisionsWindowController::editRevision);
    connect(mTable, &QTableView::doubleClicked, this,
            &QKRevisionsWindowController::doubleClickOnRow);
    connect(mCancelButton, &QPushButton::clicked, this, &QKRevisionsWindowController::cancel);
    connect(mOkButton, &QPushButton::clicked, this, &QKRevisionsWindowController::acceptChanges);
}

void QKRevisionsWindowController::Initialize() {
    mMarkLocationField->setValue(QSPointsToInches(mDialog->GetMarkLocation()));
    for (const QSRevisionsDisplayMode& mode : GetRevisionsDisplayModes())
        mRevisionTypePopUp->addItem(QString::fromStdString(mode.title));
    const int shown = mDialog->GetRevisionsShown();
    // The pop-up's index is the display mode's number, both here and when OK stores it, so items
    // must be added in the order of GetRevisionsDisplayModes.
    mRevisionTypePopUp->setCurrentIndex(shown);
    if (shown >= 0 && shown < static_cast<int>(GetRevisionsDisplayModes().size()))
        mRevisionTypeDescription->setText(QString::fromStdString(
            GetRevisionsDisplayModes()[static_cast<size_t>(shown)].description));
    mRevisionModeCheck->setChecked(mDialog->GetRevisionMode());
    mShowPageColorCheck->setChecked(mDialog->GetShowPageColor());
    // Connected once the controls show the model, so that only the writer's changes count.
    connect(mRevisionTypePopUp, &QComboBox::activated, this,
            &QKRevisionsWindowController::revisionTypeChanged);
    connect(mMarkLocationField, &QDoubleSpinBox::valueChanged, this,
            &QKRevisionsWindowController::setStepperValue);
    // Setting a model gives the table a new selection model, so this connection has to follow
    // Layout. A model reset clears the selection without this signal, which is why methods that
    // rebuild the list and may end with no row selected call UpdateButtons themselves.
    connect(mTable->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        ScrollToRow(selectedRow());
        UpdateButtons();
    });
    RegenerateList();
    // The table opens wide enough for every column, none of them behind its scroll bar.
    mTable->resizeColumnsToContents();
    // The frame takes its width on both the left and the right side, hence twice.
    mTable->setMinimumWidth(WidthOfColumns(*mTable) + 2 * mTable->frameWidth());
    SelectActiveRevision();
    UpdateButtons();
    // Starts the record afresh, so nothing noted while the window was being set up is reported.
    mAnalytics = QSRevDlgAnalytics();
}

int QKRevisionsWindowController::selectedRow() const {
    const QModelIndexList rows = mTable->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void QKRevisionsWindowController::selectRevisionRow(int row) {
    if (row < 0 || row >= mTableModel->rowCount())
        return;
    // Selection and current row are set separately: the first call replaces the selection with the
    // whole row, and the second moves the keyboard's starting point there without touching the
    // selection.
    mTable->selectionModel()->select(mTableModel->index(row, 0),
                                     QItemSelectionModel::ClearAndSelect |
                                         QItemSelectionModel::Rows);
    mTable->selectionModel()->setCurrentIndex(mTableModel->index(row, 0),
                                              QItemSelectionModel::NoUpdate);
}

void QKRevisionsWindowController::SelectActiveRevision() {
    const int active = mDialog->GetActiveRevisionIndex();
    selectRevisionRow(active);
    ScrollToRow(active);
}

// Rows out of range are ignored, so callers can pass the -1 of an empty selection directly.
void QKRevisionsWindowController::ScrollToRow(int row) {
    if (row >= 0 && row < mTableModel->rowCount())
        mTable->scrollTo(mTableModel->index(row, 0));
}

// The reset loses the selected row, so each caller selects one again afterwards.
void QKRevisionsWindowController::RegenerateList() {
    mTableModel->Regenerate();
    mTable->setFocus();
}

// Only the tick moves between existing rows, so the cells are reloaded without a reset and the
// selection survives.
void QKRevisionsWindowController::UpdateActiveRevision() {
    ScrollToRow(mDialog->GetActiveRevisionIndex());
    mTableModel->ReloadCells();
    UpdateButtons();
}

void QKRevisionsWindowController::UpdateButtons() {
    // A late selection signal can arrive after CloseSheet has dropped the model.
    if (!mDialog)
        return;
    const bool selected = selectedRow() >= 0;
    mEditButton->setEnabled(selected);
    mDeleteButton->setEnabled(selected);
    // Edit and Delete follow the selected row, but stepping follows the active set, which may be
    // another row. With three sets and set 2 active, 2 < 2 fails and Next Set is disabled.
    const int active = mDialog->GetActiveRevisionIndex();
    mPreviousSetButton->setEnabled(active > 0);
    mNextSetButton->setEnabled(active < mDialog->GetRevisionCount() - 1);
}

// Only notes the click; the box's state is read when the writer presses OK.
void QKRevisionsWindowController::toggleRevisionMode() {
    mAnalytics.Record(QSRevDlgAnalytics::kModeOnOff);
}

void QKRevisionsWindowController::togglePageColors() {
    mAnalytics.Record(QSRevDlgAnalytics::kPageColorsOnOff);
}

// The press is recorded even if there is no further set to activate. On success the selection
// moves to the new active set before the tick is redrawn.
void QKRevisionsWindowController::gotoNextRevision() {
    mAnalytics.Record(QSRevDlgAnalytics::kActivateNextSet);
    if (mDialog->ActivateNextRevision()) {
        SelectActiveRevision();
        UpdateActiveRevision();
    }
}

void QKRevisionsWindowController::gotoPreviousRevision() {
    mAnalytics.Record(QSRevDlgAnalytics::kActivatePrevSet);
    if (mDialog->ActivatePreviousRevision()) {
        SelectActiveRevision();
        UpdateActiveRevision();
    }
}

void QKRevisionsWindowController::doubleClickOnRow() {
    mAnalytics.Record(QSRevDlgAnalytics::kDblClkActivate);
    // The first click of the pair has already selected the row, so the selection names the set to
    // activate.
    mDialog->ActivateRevision(selectedRow());
    UpdateActiveRevision();
}

void QKRevisionsWindowController::addRevision() {
    mAnalytics.Record(QSRevDlgAnalytics::kAddSet);
    mDialog->AddRevision();
    RegenerateList();
    // The new set is taken to be the last row, and it is selected ready for editing.
    selectRevisionRow(mTableModel->rowCount() - 1);
    UpdateButtons();
}

void QKRevisionsWindowController::deleteSelectedRevision() {
    mAnalytics.Record(QSRevDlgAnalytics::kDeleteSet);
    const int row = selectedRow();
    if (row < 0)
        return;
    // Brings the set into view before the model is asked to delete it. If the model refuses, list
    // and selection stay as they are.
    ScrollToRow(row);
    if (!mDialog->DeleteRevision(row))
        return;
    RegenerateList();
    // The set that moves up into the gap is selected, or the new last one. Deleting row 2 of three
    // leaves two rows, so min(2, 1) selects row 1; an emptied list gives -1, which
    // selectRevisionRow ignores.
    selectRevisionRow(std::min(row, mTableModel->rowCount() - 1));
    UpdateButtons();
}

void QKRevisionsWindowController::editRevision() {
    mAnalytics.Record(QSRevDlgAnalytics::kEditSet);
    const int row = selectedRow();
    if (row < 0)
        return;
    // The edit window works directly on the model's set and returns only once closed. The list is
    // rebuilt whether it was accepted or cancelled, and the same row is selected again.
    QKRevisionEditWindowController::showEditorWithRevision(
        (*mDialog->GetRevisions())[static_cast<size_t>(row)], this);
    RegenerateList();
    selectRevisionRow(row);
}

void QKRevisionsWindowController::revisionTypeChanged(int mode) {
    const std::vector<QSRevisionsDisplayMode>& modes = GetRevisionsDisplayModes();
    if (mode < 0 || mode >= static_cast<int>(modes.size()))
        return;
    // Only the description and the record change here; the model gets the mode on OK.
    mRevisionTypeDescription->setText(
        QString::fromStdString(modes[static_cast<size_t>(mode)].description));
    mAnalytics.RecordDisplayMode(mode);
}

// Runs on every change of value, by arrow or by typing, and leaves the model alone until OK.
void QKRevisionsWindowController::setStepperValue() {
    mAnalytics.Record(QSRevDlgAnalytics::kChangeMarkLoc);
}

bool QKRevisionsWindowController::MoveRow(int from, int to) {
    // The model answers with the place where the set ended up, which can differ from the requested
    // row. That place is selected, and a drop that leaves the set where it was is not recorded as
    // a reorder.
    const int at = mDialog->MoveRevision(from, to);
    if (at != from)
        mAnalytics.Record(QSRevDlgAnalytics::kDragReorderSet);
    RegenerateList();
    selectRevisionRow(at);
    ScrollToRow(at);
    UpdateButtons();
    return true;
}

void QKRevisionsWindowController::acceptChanges() {
    if (!mDialog)
        return;
    // The settings must be in the model before Apply, and Apply must come before CloseSheet, which
    // gives the model up. Once closed, the check above makes a second call do nothing.
    mAnalytics.Report();
    mDialog->SetMarkLocation(QSInchesToPoints(mMarkLocationField->value()));
    mDialog->SetRevisionMode(mRevisionModeCheck->isChecked());
    mDialog->SetShowPageColor(mShowPageColorCheck->isChecked());
    mDialog->SetRevisionsShown(mRevisionTypePopUp->currentIndex());
    mDialog->Apply();
    CloseSheet(Accepted);
}

void QKRevisionsWindowController::cancel() {
    CloseSheet(Rejected);
}

void QKRevisionsWindowController::reject() {
    // Routed through CloseSheet so that every way of dismissing the window also drops the model.
    // CloseSheet calls done(), which does not come back to reject().
    cancel();
}

void QKRevisionsWindowController::CloseSheet(int result) {
    if (!mDialog)
        return;
    // done() emits finished while the model is still held, so handlers can read it. The revisions
    // sheet responds by deleting itself and scheduling this window with deleteLater, which keeps
    // the members valid for the reset below.
    done(result);
    mDialog.reset();
}
