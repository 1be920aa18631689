#include "app/QSHeadlessCommonDialogFactory.h"

#include "core/ui/QSIndeterminateProgressDlg.h"

std::unique_ptr<QSIndeterminateProgressDlg>
QSHeadlessCommonDialogFactory::CreateIndeterminateProgressDlg(const std::string& /*title*/,
                                                              const std::string& /*actionText*/,
                                                              std::int32_t /*showCancel*/,
                                                              bool /*modal*/) {
    return nullptr;
}
