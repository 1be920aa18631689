/*
 * Fills the script report's dialog and reads it back. The settings hold the elements that are left
 * out while the checked rows are those that are copied, so InitDialog and SaveDialog each invert
 * the list; the elements themselves come from the document's script text.
 */
#include "reports/dialogs/QSScriptReportDialog.h"

#include "document/QSSPDocument.h"
#include "reports/prefs/QSScriptReportPrefs.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"

#include <algorithm>

namespace {

constexpr int kTextFormat = 1;

// Null when the document has no script text; InitDialog then shows no rows and SaveDialog stores
// an empty exclusion list.
const QSElementList* ElementsOf(const QSSPDocument& document) {
    const QSSPText* text = document.GetSPText();
    return text != nullptr ? text->GetElementList() : nullptr;
}

} // namespace

QSScriptReportDialog::QSScriptReportDialog(int command, QSSPDocument& document)
    : QSReportDialog(command, document), mPrefs(std::make_shared<QSScriptReportPrefs>()) {}

void QSScriptReportDialog::InitDialog() {
    FillFontCombo();
    ElementRows rows;
    const QSElementList excluded = mPrefs->GetElements();
    if (const QSElementList* elements = ElementsOf(GetDocument()))
        for (const QSElement& element : elements->GetElements())
            rows.emplace_back(element.GetName(),
                              excluded.FindElementByName(element.GetName()) == nullptr);
    SetElementList(rows);
    SetReportFormat(mPrefs->GetReportFormat() == kTextFormat ? kTextFormat : 0);
    SetDialogueAltChecked(mPrefs->GetAltDialogue());
}

void QSScriptReportDialog::SaveDialog() {
    SaveFont();
    QSElementList excluded;
    if (const QSElementList* elements = ElementsOf(GetDocument())) {
        // Checked rows are looked up by name but compared by display name, so elements that share
        // one stand together: two that both display as Action are kept when either is checked.
        std::vector<std::string> chosen;
        for (const std::string& name : GetSelectedElements())
            if (const QSElement* element = elements->FindElementByName(name))
                chosen.push_back(element->GetLocalizedName());
        for (const QSElement& element : elements->GetElements())
            if (std::find(chosen.begin(), chosen.end(), element.GetLocalizedName()) == chosen.end())
                excluded.AppendElement(element);
    }
    mPrefs->SetElements(excluded);
    mPrefs->SetReportFormat(IsReportFormatScript() ? 0 : kTextFormat);
    mPrefs->SetAltDialogue(IsDialogueAltChecked());
}

std::shared_ptr<QSReportPrefs> QSScriptReportDialog::GetPrefs() const {
    return mPrefs;
}
