// The common dialogs of a run without windows: none is shown.
#pragma once

#include "core/ui/QSCommonDialogFactory.h"

class QSHeadlessCommonDialogFactory : public QSCommonDialogFactory {
public:
    // Nobody confirms the font dialog: false, and nothing changes.
    bool ShowFontDialog() override { return false; }
    // Null: the work goes on without a progress window.
    std::unique_ptr<QSIndeterminateProgressDlg>
    CreateIndeterminateProgressDlg(const std::string& title, const std::string& actionText,
                                   std::int32_t showCancel, bool modal) override;
    // Null: a run without windows prints nothing on paper, and Qt's print panel, a widget,
    // cannot be made without the widgets' application, so printing is refused as if cancelled.
    std::unique_ptr<QSPrintDialog> CreatePrintDialog(QSDocument& document) override;
    std::unique_ptr<QSPrintDialog> CreateGenericPrintDialog() override;
};
