#include "core/ui/QSCommonDialogFactory.h"

#include "core/ui/QSPrintDialog.h"

std::unique_ptr<QSPrintDialog> QSCommonDialogFactory::CreatePrintDialog(QSDocument&) {
    return nullptr;
}

std::unique_ptr<QSPrintDialog> QSCommonDialogFactory::CreateGenericPrintDialog() {
    return nullptr;
}
