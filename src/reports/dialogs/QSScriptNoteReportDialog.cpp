/*
 * Turns the script-note report's settings, which name what is left out, into check boxes that show
 * what is printed, and back again. InitDialog and SaveDialog both take the note types from the
 * script as it is at that moment, while the field names are fetched once at construction.
 */
#include "reports/dialogs/QSScriptNoteReportDialog.h"

#include "document/QSSPDocument.h"
#include "reports/generators/QSScriptNoteReport.h"
#include "reports/prefs/QSScriptNoteReportPrefs.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"

#include <algorithm>

QSScriptNoteReportDialog::QSScriptNoteReportDialog(int command, QSSPDocument& document)
    : QSReportDialog(command, document), mPrefs(std::make_shared<QSScriptNoteReportPrefs>()),
      mFieldNames(QSScriptNoteReport::GetFieldNames()) {}

std::vector<std::string> QSScriptNoteReportDialog::NoteTypeNames() const {
    const QSSPText* text = GetDocument().GetSPText();
    // Without a text or a note manager there are no types, so the list stays empty.
    if (text == nullptr || !text->ScriptNotes().GetScriptNoteMgr())
        return {};
    const std::list<std::string> names =
        text->ScriptNotes().GetScriptNoteMgr()->GetTypeNames(false);
    return {names.begin(), names.end()};
}

void QSScriptNoteReportDialog::InitDialog() {
    // A repeated call would add each font a second time; the lists below are set as a whole
    // instead.
    if (!mFontsFilled) {
        FillFontCombo();
        mFontsFilled = true;
    }
    const std::vector<std::string>& excludedTypes = mPrefs->GetNoteTypes();
    SelectionList types;
    for (const std::string& name : NoteTypeNames())
        types.emplace_back(name, std::find(excludedTypes.begin(), excludedTypes.end(), name) ==
                                     excludedTypes.end());
    SetElementList(types);

    // The stored fields are recognised in one pass in box order: a name out of that order ends
    // the matching.
    const std::vector<std::string>& excludedFields = mPrefs->GetFields();
    size_t next = 0;
    SelectionList fields;
    // With "Type" and "Page" stored, both boxes come up unchecked; with "Page" before "Type", Page
    // matches as the fourth name, Type has already gone by, and its box stays checked.
    for (const std::string& name : mFieldNames) {
        const bool excluded = next < excludedFields.size() && excludedFields[next] == name;
        if (excluded)
            ++next;
        fields.emplace_back(name, !excluded);
    }
    SetFieldList(fields);
    SelectSortOrder(mPrefs->GetSortBy());
}

void QSScriptNoteReportDialog::SaveDialog() {
    const std::vector<std::string> scriptTypes = NoteTypeNames();
    std::vector<std::string> excludedTypes;
    // A stored type the script lacks gets no row in InitDialog, so its exclusion is dropped on
    // saving.
    for (const auto& [name, checked] : GetElementList())
        if (!checked &&
            std::find(scriptTypes.begin(), scriptTypes.end(), name) != scriptTypes.end())
            excludedTypes.push_back(name);
    std::vector<std::string> excludedFields;
    for (const auto& [name, checked] : GetFieldList())
        if (!checked)
            excludedFields.push_back(name);
    mPrefs->SetNoteTypes(excludedTypes);
    mPrefs->SetFields(excludedFields);
    SaveFont();
    mPrefs->SetSortBy(GetSortOrder());
}

std::shared_ptr<QSReportPrefs> QSScriptNoteReportDialog::GetPrefs() const {
    return mPrefs;
}
