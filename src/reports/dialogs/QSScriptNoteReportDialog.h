// The script-note report's dialog: the report font, the note types to print, the fields to
// print and the order.
#pragma once

#include "reports/dialogs/QSReportDialog.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QSScriptNoteReportPrefs;

class QSScriptNoteReportDialog : public QSReportDialog {
public:
    // A name with its check box, in row or box order.
    using SelectionList = std::vector<std::pair<std::string, bool>>;

    // Loads the stored settings.
    QSScriptNoteReportDialog(int command, QSSPDocument& document);

    // The fonts on the first call only; then the script's note types, each checked unless it is
    // left out, the field boxes and the stored order.
    void InitDialog() override;
    // The unchecked note types of the script and the unchecked fields become the ones left out.
    void SaveDialog() override;
    std::shared_ptr<QSReportPrefs> GetPrefs() const override;

    // "Title", "Type", "Scene #", "Page", "Date Created", "Date Modified", "Body", "Writer".
    const std::vector<std::string>& GetFieldNames() const { return mFieldNames; }

    virtual void SetElementList(const SelectionList& types) = 0;
    virtual SelectionList GetElementList() const = 0;
    // The eight field boxes, in the order of the field names.
    virtual void SetFieldList(const SelectionList& fields) = 0;
    virtual SelectionList GetFieldList() const = 0;
    virtual void SelectSortOrder(const std::string& title) = 0;
    virtual std::string GetSortOrder() const = 0;

private:
    std::vector<std::string> NoteTypeNames() const;

    std::shared_ptr<QSScriptNoteReportPrefs> mPrefs;
    std::vector<std::string> mFieldNames;
    bool mFontsFilled = false;
};
