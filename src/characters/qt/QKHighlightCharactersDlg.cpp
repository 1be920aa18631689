/*
 * Shows a table of characters and colours over an editing model, mDialog, and sends each change
 * there. The table model and the "Display all" box are views of mDialog, so after a change they
 * are refreshed from it. The edits reach the script through accept(); Cancel closes without
 * calling OK on mDialog.
 */
#include "characters/qt/QKHighlightCharactersDlg.h"

#include "characters/qt/QKCastHighlightingTableViewController.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/ui/QSColorMenuMgr.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

QKHighlightCharactersDlg::QKHighlightCharactersDlg(QSScript& script, QWidget* parent)
    : QDialog(parent), mDialog(script) {
    setObjectName(QStringLiteral("HighlightCharacters"));
    setWindowTitle(tr("Highlight Characters"));
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    mTable = new QTableView(this);
    mModel = new QKCastHighlightingTableViewController(mDialog, this);
    mTable->setModel(mModel);
    mTable->setSelectionMode(QAbstractItemView::NoSelection);
    mTable->verticalHeader()->hide();
    mTable->horizontalHeader()->setStretchLastSection(true);
    mTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    mTable->setMinimumSize(280, 220);
    column->addWidget(mTable);
    mDisplayAll = new QCheckBox(tr("Display all"), this);
    column->addWidget(mDisplayAll);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);
    UpdateDisplayAll();

    connect(buttons, &QDialogButtonBox::accepted, this, &QKHighlightCharactersDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QKHighlightCharactersDlg::reject);
    connect(mModel, &QKCastHighlightingTableViewController::HighlightToggled, this,
            [this] { UpdateDisplayAll(); });
    // The clicked signal comes from the writer, while setChecked in UpdateDisplayAll does not emit
    // it, so refreshing the box cannot run this handler again.
    connect(mDisplayAll, &QAbstractButton::clicked, this, [this](bool on) {
        mDialog.DisplayAll(on);
        mModel->Reload();
    });
    connect(mTable, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == QKCastHighlightingTableViewController::kColorColumn)
            ClickColor(index.row(), QCursor::pos());
    });
}

QKHighlightCharactersDlg::~QKHighlightCharactersDlg() {
    // mDialog is destroyed before the QDialog base deletes its child widgets, so the table lets go
    // of the model, which was built on mDialog, while all of them still exist.
    mTable->setModel(nullptr);
}

void QKHighlightCharactersDlg::UpdateDisplayAll() {
    mDisplayAll->setChecked(mDialog.IsDisplayAllOn());
}

void QKHighlightCharactersDlg::ClickColor(int row, const QPoint& at) {
    // The check must precede the casts below: a row of -1 would become a huge index as
    // std::size_t.
    if (row < 0 || row >= mModel->rowCount())
        return;
    QSColorMenuMgrFactory* menus = QSAbstractSingleton<QSColorMenuMgrFactory>::Instance();
    const std::unique_ptr<QSColorMenuMgr> menu = menus != nullptr ? menus->Create() : nullptr;
    if (!menu)
        return;
    // The colour is copied, so it does not hang on the list while the menu is up.
    const QSColor current =
        mDialog.GetCharacterHighlight().At(static_cast<std::size_t>(row)).mHighlightColor;
    const QSColor chosen = menu->PopupColorMenu({at.x(), at.y()}, current);
    // The colour the row has changes nothing.
    mDialog.ChooseColor(static_cast<std::size_t>(row), chosen);
    mModel->Reload();
    UpdateDisplayAll();
}

void QKHighlightCharactersDlg::accept() {
    // The edits are stored before the base class closes the window, since closing may also delete
    // it.
    mDialog.OK();
    QDialog::accept();
}

void QKHighlightCharactersDlgFactory::RunHighlightCharactersDialog(QSScript& script) {
    auto* dialog = new QKHighlightCharactersDlg(script, QApplication::activeWindow());
    // The dialog is on the heap and deletes itself when closed, because open() returns while it is
    // still showing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
