/*
 * Builds the script-note report's sheet and carries its choices to and from the model. Note types
 * live in a table model, fields in eight check boxes, and the order in a pop-up whose items are
 * fixed here. Types and fields travel as lists of name and checked pairs. The field list depends
 * on position: box n stands for the nth field name both when the checks are set and when they are
 * read.
 */
#include "reports/qt/QKScriptNotesDialogController.h"

#include "reports/generators/QSScriptNoteReport.h"
#include "reports/qt/QKReportDialogBindings.h"
#include "reports/qt/QKScriptNotesDialogTableViewController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

// The model made concrete for the sheet.
class QKScriptNotesReportDialog
    : public QKReportDialogWithFontCombo<QSScriptNoteReportDialog, QKScriptNotesDialogController> {
public:
    using QKReportDialogWithFontCombo::QKReportDialogWithFontCombo;

    void SetElementList(const SelectionList& types) override { mController.setElementList(types); }
    SelectionList GetElementList() const override { return mController.getSelected(); }
    void SetFieldList(const SelectionList& fields) override { mController.setFieldList(fields); }
    // Rebuilds the list from the boxes, so it has eight pairs in box order, unchecked fields
    // included, whatever the length of the list last given to setFieldList.
    SelectionList GetFieldList() const override {
        SelectionList fields;
        for (const QCheckBox* box : mController.fieldCheckBoxes())
            fields.emplace_back(box->text().toStdString(), box->isChecked());
        return fields;
    }
    void SelectSortOrder(const std::string& title) override {
        QComboBox* popUp = mController.sortScriptNotes();
        const int index = popUp->findText(QString::fromStdString(title));
        // A title that is not among the sort items gives -1 and is ignored, so the pop-up keeps
        // its present order and does not go blank.
        if (index >= 0)
            popUp->setCurrentIndex(index);
    }
    std::string GetSortOrder() const override {
        return mController.sortScriptNotes()->currentText().toStdString();
    }
};

} // namespace

// These titles double as the values exchanged with the model: SelectSortOrder looks them up and
// GetSortOrder returns them. They are therefore shown without tr(), and changing one changes what
// the model receives.
const std::array<const char*, 7> QKScriptNotesDialogController::kSortItems = {
    "Script Order", "Title", "Type", "Page", "Scene #", "Date Created", "Date Modified"};

QKScriptNotesDialogController::QKScriptNotesDialogController(int command, QSSPDocument& document,
                                                             QWidget* parent)
    : QKReportDialogController(tr("Script Notes Report"), parent) {
    QVBoxLayout* content = contentLayout();
    mElementsLabel = new QLabel(tr("Note types:"), this);
    content->addWidget(mElementsLabel);
    // The table model is a child of the sheet, as setModel does not make the view its owner.
    mElementListController = new QKScriptNotesDialogTableViewController(this);
    mElementListTableView = new QTableView(this);
    mElementListTableView->setModel(mElementListController);
    mElementListTableView->horizontalHeader()->setStretchLastSection(true);
    mElementListTableView->verticalHeader()->hide();
    content->addWidget(mElementListTableView);

    // The box titles are the field names the settings store.
    auto* fields = new QGridLayout;
    // The loop runs over the eight boxes, so GetFieldNames has to supply at least eight names.
    // They are not translated, because GetFieldList returns the box titles as field names.
    const std::vector<std::string>& names = QSScriptNoteReport::GetFieldNames();
    for (size_t n = 0; n < mFieldBoxes.size(); ++n) {
        mFieldBoxes[n] = new QCheckBox(QString::fromStdString(names[n]), this);
        // Fills a grid of two columns row by row: box 5 goes to row 2, column 1.
        fields->addWidget(mFieldBoxes[n], static_cast<int>(n / 2), static_cast<int>(n % 2));
    }
    content->addLayout(fields);

    auto* sortRow = new QFormLayout;
    mSortScriptNotesLabel = new QLabel(tr("Sort by:"), this);
    mSortScriptNotes = new QComboBox(this);
    for (const char* item : kSortItems)
        mSortScriptNotes->addItem(QString::fromUtf8(item));
    sortRow->addRow(mSortScriptNotesLabel, mSortScriptNotes);
    content->addLayout(sortRow);

    // Everything the adapter touches has been made by this point, including the sort items, which
    // must be present for SelectSortOrder to find a title.
    setDialog(std::make_unique<QKScriptNotesReportDialog>(*this, command, document));
}

void QKScriptNotesDialogController::setElementList(
    const QSScriptNoteReportDialog::SelectionList& list) {
    mElementListController->setData(list);
}

void QKScriptNotesDialogController::setFieldList(
    const QSScriptNoteReportDialog::SelectionList& list) {
    if (list.empty())
        return;
    // Matches by position and does not compare names. A list of three pairs sets boxes 0 to 2 and
    // leaves the other five as they are; pairs past the eighth are ignored.
    for (size_t n = 0; n < mFieldBoxes.size() && n < list.size(); ++n)
        mFieldBoxes[n]->setChecked(list[n].second);
}

QSScriptNoteReportDialog::SelectionList QKScriptNotesDialogController::getSelected() const {
    // The check covers a call made before the constructor has created the table model, which
    // yields an empty list.
    return mElementListController != nullptr ? mElementListController->getSelected()
                                             : QSScriptNoteReportDialog::SelectionList{};
}
