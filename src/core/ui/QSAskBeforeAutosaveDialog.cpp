#include "core/ui/QSAskBeforeAutosaveDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/ui/QSDialogFactory.h"

namespace {

std::unique_ptr<QSAskBeforeAutosaveDlgImp>
MakeImp(const std::string& title, const std::string& message, const std::string& saveButtonTitle) {
    auto imp = QSAbstractSingleton<QSDialogFactory>::The().CreateAskBeforeAutosaveDialog(
        title, message, saveButtonTitle);
    if (!imp)
        throw QSException("The dialog factory made no auto-save question", 0);
    return imp;
}

} // namespace

QSAskBeforeAutosaveDialog::QSAskBeforeAutosaveDialog(const std::string& title,
                                                     const std::string& message,
                                                     const std::string& saveButtonTitle)
    : QSModalDialog(MakeImp(title, message, saveButtonTitle)) {}
