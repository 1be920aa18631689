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
    // The plain print dialog for any document; nothing in a run without windows prints on
    // paper.
    std::unique_ptr<QSPrintDialog> CreatePrintDialog(QSDocument& document) override;
    std::unique_ptr<QSPrintDialog> CreateGenericPrintDialog() override;
};
