/*
 * Shows the notice of a file format while its stored flag says it is due, then stores the flag for
 * the next time; the flag's key ends in the format name, so formats are tracked apart.
 */
#include "formats/notice/QSSaveAsFormatPrompt.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPreference.h"
#include "core/ui/QSSaveAsDialog.h"

void QSRunSaveAsFormatNotice(const std::string& formatName) {
    const std::unique_ptr<QSSaveAsFormatPrompt> prompt =
        QSAbstractSingleton<QSSaveAsFormatPromptFactory>::The().CreatePrompt(formatName);
    const std::string key = QSSaveAsDialog::kShowExportToKey + formatName;
    QSPreference preferences;
    bool due = true;
    preferences.GetBool(key, due);
    // Returns without storing anything, so a missing notice leaves the format due.
    if (!due || !prompt)
        return;
    prompt->Show();
    preferences.SetBool(key, !prompt->IsDontShowAgain());
}
