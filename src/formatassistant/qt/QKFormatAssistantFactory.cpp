/*
 * Makes the Qt options dialog and runs the format check over the active text display before
 * printing. The check's answer goes back to the caller unchanged; a 0 is first explained to the
 * writer in an alert.
 */
#include "formatassistant/qt/QKFormatAssistantFactory.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/ui/QSDialogFactory.h"
#include "find/QSDocFindReplace.h"
#include "formatassistant/QSFormatPreScan.h"
#include "formatassistant/qt/QKFormatAssistantOptionsDialog.h"

std::unique_ptr<QSFormatAssistantOptionsDialogImp> QKFormatAssistantFactory::CreateOptionsDialog() {
    return std::make_unique<QKFormatAssistantOptionsDialog>();
}

int QKFormatAssistantFactory::RunFormatPreScan(QSTextInterface& script, QSWindow* owner) {
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide. The display source is passed as a function, so the proofreader can ask for the active
    // pane again on each step.
    const int result = ::RunFormatPreScan(script, owner, &QSDocFindReplace::ActiveTextDisplay);
    // The Format Assistant has no window yet to show what it found, so the writer is told why
    // nothing printed.
    if (result == 0) {
        // Without an installed dialog factory there is no alert, but the 0 still reaches the
        // caller.
        if (QSDialogFactory* alerts = QSAbstractSingleton<QSDialogFactory>::Instance()) {
            const QSDialogType standard(std::make_unique<QSDialogTypeImp>(0));
            alerts->Alert("The script was not printed: the format check found a problem in it.",
                          "To print the script as it is, turn off “Check the script's format "
                          "before printing” in the print dialog's Quillstone tab.",
                          0, standard, owner, std::string(), std::string());
        }
    }
    return result;
}
