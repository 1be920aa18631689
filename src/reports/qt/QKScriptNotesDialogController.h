// The script-note report's sheet: the note types in a table of check boxes, a check box per
// field, the order and the report font.
#pragma once

#include "reports/dialogs/QSScriptNoteReportDialog.h"
#include "reports/qt/QKReportDialogController.h"

#include <array>

class QCheckBox;
class QComboBox;
class QKScriptNotesDialogTableViewController;
class QLabel;
class QSSPDocument;
class QTableView;

class QKScriptNotesDialogController : public QKReportDialogController {
    Q_OBJECT
public:
    // The sort items, in the order the pop-up lists them.
    static const std::array<const char*, 7> kSortItems;

    // The document must outlive the sheet.
    QKScriptNotesDialogController(int command, QSSPDocument& document, QWidget* parent);

    QLabel* elementsLabel() const { return mElementsLabel; }
    QTableView* elementListTableView() const { return mElementListTableView; }
    QKScriptNotesDialogTableViewController* elementListController() const {
        return mElementListController;
    }
    // In the order of the field names: title, type, scene, page, date created, date modified,
    // body and writer.
    const std::array<QCheckBox*, 8>& fieldCheckBoxes() const { return mFieldBoxes; }
    QComboBox* sortScriptNotes() const { return mSortScriptNotes; }
    QLabel* sortScriptNotesLabel() const { return mSortScriptNotesLabel; }

    void setElementList(const QSScriptNoteReportDialog::SelectionList& list);
    // Nothing for an empty list; otherwise the eight boxes take its checks, keeping their titles.
    void setFieldList(const QSScriptNoteReportDialog::SelectionList& list);
    QSScriptNoteReportDialog::SelectionList getSelected() const;

private:
    QLabel* mElementsLabel = nullptr;
    QTableView* mElementListTableView = nullptr;
    QKScriptNotesDialogTableViewController* mElementListController = nullptr;
    std::array<QCheckBox*, 8> mFieldBoxes{};
    QComboBox* mSortScriptNotes = nullptr;
    QLabel* mSortScriptNotesLabel = nullptr;
};
