/*
 * Lays out a heading, two tables, a name field and buttons, and leaves filling the tables and
 * answering selections to a QKTaggingViewController, which reaches these controls back through the
 * delegate interface. The category row held by the manager and the typed name together decide
 * whether OK is enabled. OK stores the name and row before closing with 1; Cancel closes with 0
 * and stores nothing.
 */
#include "tags/qt/QKTagSceneDialog.h"

#include "core/strings/QSStringResource.h"
#include "tags/qt/QKTagDisplayMgr.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

QKTagSceneDialog::QKTagSceneDialog(QKTagDisplayMgr& manager, std::vector<QSScene> scenes,
                                   QWidget* parent)
    : QDialog(parent), mManager(manager), mScenes(std::move(scenes)), mHeading(new QLabel(this)),
      mCatTable(new QTableView(this)), mExistingDefsTable(new QTableView(this)),
      mLabelField(new QLineEdit(this)), mOk(nullptr), mTagging(nullptr) {
    setWindowTitle(tr("Tag Scene"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(mHeading);
    auto* tables = new QHBoxLayout;
    tables->addWidget(mCatTable);
    tables->addWidget(mExistingDefsTable);
    column->addLayout(tables);
    column->addWidget(mLabelField);
    auto* buttons = new QDialogButtonBox(this);
    mOk = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { onSubmit(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(0); });

    // Created only now because its constructor asks for the tables and the field, and later calls
    // updateControls, which uses mOk.
    mTagging = new QKTaggingViewController(*this, this);
    mHeading->setText(headingText());
    mTagging->reloadCategories();
    mTagging->reloadTags();
    // Follows reloadCategories, since a row the model does not hold yet would be ignored by
    // selectRow.
    selectRow(mManager.GetCategoryRow(), mCatTable);
    updateControls();
}

QString QKTagSceneDialog::headingText() const {
    if (mScenes.size() == 1)
        return QString::fromStdString(mScenes.front().GetNumberedSceneHeading());
    if (mScenes.size() >= 2)
        return QString::fromStdString(QSStringResource(kSeveralScenesHeadingID).GetString());
    return QString();
}

void QKTagSceneDialog::selectRow(int row, QTableView* table) {
    if (table == nullptr || row < -1)
        return;
    if (row == -1) {
        table->clearSelection();
        return;
    }
    if (row >= table->model()->rowCount())
        return;
    table->selectRow(row);
    table->scrollTo(table->model()->index(row, 0));
}

void QKTagSceneDialog::updateControls() {
    // Row 0 is "All", which is no category of its own, so a name alone does not enable OK there.
    mOk->setEnabled(!mLabelField->text().trimmed().isEmpty() && mManager.GetCategoryRow() != 0);
}

void QKTagSceneDialog::onSubmit() {
    mLabel = mLabelField->text().toStdString();
    const QModelIndexList rows = mCatTable->selectionModel()->selectedRows();
    // The row counts "All", so the first real category answers 1; -1 means that no row is
    // selected.
    mCatRow = rows.isEmpty() ? -1 : rows.front().row();
    done(1);
}
