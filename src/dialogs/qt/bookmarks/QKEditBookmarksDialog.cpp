/*
 * Edits bookmarks through a list whose row numbers are also the indexes passed to mDialog. The
 * dialog object holds the names; the list and the name field only mirror them, so each change goes
 * to mDialog and then to the widgets. A change of selection refreshes the field and the buttons,
 * while typing in the field renames the selected bookmark at once. OK calls ApplyBookmarks before
 * the window ends, and Cancel ends it without that call.
 */
#include "dialogs/qt/bookmarks/QKEditBookmarksDialog.h"

#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QKEditBookmarksDialogController::QKEditBookmarksDialogController(QSEditBookmarksDialog& dialog,
                                                                 QWidget* parentWindow)
    : QKWindowController(QStringLiteral("Bookmarks"), parentWindow), mDialog(dialog) {}

void QKEditBookmarksDialogController::windowDidLoad() {
    QDialog& window = *this->window();
    window.setWindowTitle(tr("Bookmarks"));
    mBookmarksTable = new QListWidget;
    mBookmarksTable->setObjectName("bookmarksTable");
    mBookmarksTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mBookmarksTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTitleField = new QLineEdit;
    mTitleField->setObjectName("titleField");
    mGotoButton = new QPushButton(tr("Go To"));
    mGotoButton->setObjectName("gotoButton");
    // Push buttons in a QDialog are auto-default, so without this Enter in the name field could
    // press Go To or Delete.
    mGotoButton->setAutoDefault(false);
    mDeleteButton = new QPushButton(tr("Delete"));
    mDeleteButton->setObjectName("deleteButton");
    mDeleteButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mGotoButton);
    buttons->addWidget(mDeleteButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(mBookmarksTable);
    layout->addWidget(new QLabel(tr("Name:")));
    layout->addWidget(mTitleField);
    layout->addLayout(buttons);
    layout->addLayout(QKOkCancelRow(
        this, [this] { ok(); }, [this] { cancel(); }));

    connect(mBookmarksTable, &QListWidget::itemDoubleClicked, this, [this] { gotoBookmark(); });
    connect(mBookmarksTable, &QListWidget::itemSelectionChanged, this,
            [this] { selectionDidChange(); });
    // textEdited reports only the user's typing, not setText, so filling the field for a new
    // selection does not rename anything.
    connect(mTitleField, &QLineEdit::textEdited, this,
            [this](const QString& text) { titleDidChange(text); });
    connect(mGotoButton, &QPushButton::clicked, this, [this] { gotoBookmark(); });
    connect(mDeleteButton, &QPushButton::clicked, this, [this] { deleteBookmark(); });

    // The list is filled after the signals are connected, so that selecting the first row below
    // also fills the name field through selectionDidChange.
    reloadTable();
    if (mDialog.GetCount() > 0) {
        mBookmarksTable->setCurrentRow(0);
    } else {
        // With no bookmarks no selection signal comes, so the controls are turned off here
        // directly.
        for (QWidget* control :
             {static_cast<QWidget*>(mTitleField), static_cast<QWidget*>(mBookmarksTable),
              static_cast<QWidget*>(mGotoButton), static_cast<QWidget*>(mDeleteButton)})
            control->setEnabled(false);
    }
}

int QKEditBookmarksDialogController::selectedRow() const {
    // Asks for the selected items, not the current row, because a list can have a current row that
    // is not selected.
    const QList<QListWidgetItem*> selected = mBookmarksTable->selectedItems();
    return selected.isEmpty() ? -1 : mBookmarksTable->row(selected.front());
}

void QKEditBookmarksDialogController::reloadTable() {
    // Read before clear, which drops the selection.
    const int row = selectedRow();
    // Keeps selectionDidChange from running against a half-filled list. The caller must therefore
    // refresh the field and the buttons itself.
    const QSignalBlocker quiet(mBookmarksTable);
    mBookmarksTable->clear();
    for (int32_t index = 0; index < mDialog.GetCount(); ++index)
        mBookmarksTable->addItem(QString::fromStdString(mDialog.GetBookmarkName(index)));
    // The same row number is selected again. Of three bookmarks, deleting row 1 selects the former
    // row 2; deleting row 2 leaves two rows, so nothing is selected.
    if (row >= 0 && row < mBookmarksTable->count())
        mBookmarksTable->setCurrentRow(row);
}

void QKEditBookmarksDialogController::selectionDidChange() {
    const int row = selectedRow();
    const bool selected = row >= 0;
    mGotoButton->setEnabled(selected);
    mDeleteButton->setEnabled(selected);
    mTitleField->setEnabled(selected);
    mTitleField->setText(selected ? QString::fromStdString(mDialog.GetBookmarkName(row))
                                  : QString());
}

void QKEditBookmarksDialogController::titleDidChange(const QString& text) {
    const int row = selectedRow();
    if (row < 0)
        return;
    mDialog.SetBookmarkName(row, text.toStdString());
    // Only the list item is updated, since rewriting the field would move the cursor while the
    // user types.
    mBookmarksTable->item(row)->setText(text);
}

void QKEditBookmarksDialogController::gotoBookmark() {
    mDialog.GoToBookmark(selectedRow());
}

void QKEditBookmarksDialogController::deleteBookmark() {
    const int row = selectedRow();
    if (row < 0)
        return;
    mDialog.DeleteBookmark(row);
    reloadTable();
    // The reload was silent, so the field and the buttons still describe the deleted bookmark
    // until this call.
    selectionDidChange();
}

void QKEditBookmarksDialogController::ok() {
    mDialog.ApplyBookmarks();
    endWindow(1);
}

void QKEditBookmarksDialogController::cancel() {
    endWindow(0);
}

void QKEditBookmarksDialog::Run() {
    QKEditBookmarksDialogController controller(*this, mParentWindow);
    controller.runModal();
}

std::unique_ptr<QSEditBookmarksDialog>
QKEditBookmarksDialogFactory::CreateDialog(QSTextDisplay& display) {
    return std::make_unique<QKEditBookmarksDialog>(display, QApplication::activeWindow());
}
