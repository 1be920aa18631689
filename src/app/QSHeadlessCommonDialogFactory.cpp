/*
 * Answers each request for a progress window or a print panel with a null pointer, whatever the
 * arguments, so a caller has to test the result before using it. The two dialog headers are needed
 * because a unique_ptr can only destroy a complete type.
 */
#include "app/QSHeadlessCommonDialogFactory.h"

#include "core/ui/QSIndeterminateProgressDlg.h"
#include "core/ui/QSPrintDialog.h"

std::unique_ptr<QSIndeterminateProgressDlg>
QSHeadlessCommonDialogFactory::CreateIndeterminateProgressDlg(const std::string& /*title*/,
                                                              const std::string& /*actionText*/,
                                                              std::int32_t /*showCancel*/,
                                                              bool /*modal*/) {
    return nullptr;
}

std::unique_ptr<QSPrintDialog> QSHeadlessCommonDialogFactory::CreatePrintDialog(QSDocument&) {
    return nullptr;
}

std::unique_ptr<QSPrintDialog> QSHeadlessCommonDialogFactory::CreateGenericPrintDialog() {
    return nullptr;
}
