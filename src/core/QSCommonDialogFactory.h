// The platform's maker of the program's common dialogs, installed in its QSAbstractSingleton
// holder at start-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QSIndeterminateProgressDlg;

class QSCommonDialogFactory {
public:
    virtual ~QSCommonDialogFactory() = default;

    virtual std::unique_ptr<QSIndeterminateProgressDlg>
    CreateIndeterminateProgressDlg(const std::string& title, const std::string& actionText,
                                   std::int32_t showCancel, bool modal) = 0;
};
