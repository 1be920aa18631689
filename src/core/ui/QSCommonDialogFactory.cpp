#include "core/ui/QSCommonDialogFactory.h"

#include "core/ui/QSChooseDialog.h"
#include "core/ui/QSGenericSaveAsDialog.h"
#include "core/ui/QSPrintDialog.h"
#include "core/ui/QSSaveAsDialog.h"

std::unique_ptr<QSGenericSaveAsDialog>
QSCommonDialogFactory::CreateGenericSaveAsDialog(const std::string& /*defaultName*/) {
    return nullptr;
}

std::unique_ptr<QSGenericSaveAsDialog>
QSCommonDialogFactory::CreateGenericSaveAsDialog(const std::string& defaultName,
                                                 const std::string& extension) {
    return CreateGenericSaveAsDialog(
        QSGenericSaveAsDialog::DefaultNameWithExtension(defaultName, extension));
}

std::unique_ptr<QSChooseDialog>
QSCommonDialogFactory::CreateChooseDialog(const std::string& title, const std::string& prompt) {
    return CreateChooseDialog(title, prompt, {});
}

std::unique_ptr<QSChooseDialog>
QSCommonDialogFactory::CreateChooseDialog(const std::string& /*title*/,
                                          const std::string& /*prompt*/,
                                          const std::vector<std::string>& /*fileTypes*/) {
    return nullptr;
}

std::unique_ptr<QSSaveAsDialog>
QSCommonDialogFactory::CreateSaveAsDialog(QSDocument&, const std::vector<std::string>&,
                                          const std::vector<std::string>&, const std::string&,
                                          const std::string&) {
    return nullptr;
}

std::unique_ptr<QSPrintDialog> QSCommonDialogFactory::CreatePrintDialog(QSDocument&) {
    return nullptr;
}

std::unique_ptr<QSPrintDialog> QSCommonDialogFactory::CreateGenericPrintDialog() {
    return nullptr;
}
