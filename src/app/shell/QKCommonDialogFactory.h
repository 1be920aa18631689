// The desktop's common dialogs: the font panel over the focused text's selection; the work that
// would show a progress window goes on without one.
#pragma once

#include "app/QSHeadlessCommonDialogFactory.h"

class QKCommonDialogFactory : public QSHeadlessCommonDialogFactory {
public:
    // The installed font panel, preset to the selection's font; what the writer confirms is
    // applied to the selection as one undo step. False when cancelled, or without a focused
    // writable text.
    bool ShowFontDialog() override;
    // The script's print dialog with its own tab for a script, the plain one for any other
    // document.
    std::unique_ptr<QSPrintDialog> CreatePrintDialog(QSDocument& document) override;
};
