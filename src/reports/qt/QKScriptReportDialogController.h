// The script report's sheet: a script or a text as the result, the elements to copy with
// buttons to include or exclude them all, whether dialogue alternates are written out, and the
// report font. The alternates box is enabled exactly while the "Dialogue" row is checked.
#pragma once

#include "reports/dialogs/QSScriptReportDialog.h"
#include "reports/qt/QKReportDialogController.h"

#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QKScriptReportTableViewController;
class QLabel;
class QPushButton;
class QRadioButton;
class QSSPDocument;
class QTableView;

class QKScriptReportDialogController : public QKReportDialogController {
    Q_OBJECT
public:
    // The document must outlive the sheet.
    QKScriptReportDialogController(int command, QSSPDocument& document, QWidget* parent);
    // The table lets go of its model first.
    ~QKScriptReportDialogController() override;

    QLabel* elementsLabel() const { return mElementsLabel; }
    QLabel* reportInLabel() const { return mReportInLabel; }
    QRadioButton* scriptRadio() const { return mScriptRadio; }
    QRadioButton* textRadio() const { return mTextRadio; }
    QPushButton* includeAll() const { return mIncludeAll; }
    QPushButton* excludeAll() const { return mExcludeAll; }
    QCheckBox* altDialogueCheckbox() const { return mAltDialogue; }
    QTableView* elementListTableView() const { return mElementListTableView; }
    QKScriptReportTableViewController* elementListController() const {
        return mElementListController;
    }

    void setElementList(const QSScriptReportDialog::ElementRows& rows);
    // The text button for any format but 0.
    void setReportFormat(int format);
    void setDialogueAltChecked(bool checked);
    bool isDialogueSelected() const;
    std::vector<std::string> getSelectedElements() const;
    bool isReportFormatScript() const;
    bool isShowDialogueAlt() const;
    bool isDialogueAltChecked() const;
    void checkAll();
    void unCheckAll();

private:
    void updateAltDialogue();

    QLabel* mElementsLabel = nullptr;
    QLabel* mReportInLabel = nullptr;
    QRadioButton* mScriptRadio = nullptr;
    QRadioButton* mTextRadio = nullptr;
    QButtonGroup* mDocumentRadio = nullptr;
    QPushButton* mIncludeAll = nullptr;
    QPushButton* mExcludeAll = nullptr;
    QCheckBox* mAltDialogue = nullptr;
    QTableView* mElementListTableView = nullptr;
    QKScriptReportTableViewController* mElementListController = nullptr;
};
