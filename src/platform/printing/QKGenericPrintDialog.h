// The print dialog of a document on Qt: Qt's print dialog over a printer made from the
// document's print record, whose choices go back into the record when the user prints.
#pragma once

#include "core/ui/QSPrintDialog.h"

#include <functional>
#include <string>

class QPrintDialog;

class QKGenericPrintDialog : public QSPrintDialog {
public:
    // Shows the panel modally and answers its result; the default runs it with exec.
    using PanelRunner = std::function<int(QPrintDialog& panel)>;

    explicit QKGenericPrintDialog(PanelRunner runner = {});

    // False for empty settings or settings that are not the platform's. Otherwise PrepareSpec,
    // a printer from the record, SetupPanel, the modal panel; when the user prints, the printer
    // or file, the pages from and to, the copies, the paper and the orientation go back into
    // the record. FinishSpec runs either way; answers whether the user printed.
    bool RunPrintPanel(const QSPrintSpec& spec, bool flag) override;
    // Runs before the panel shows, with the panel.
    virtual void SetupPanel(QPrintDialog& panel);
    // Asked when the user prints: empty to let the panel close, else the reason it stays open,
    // which the panel shows.
    virtual std::string CheckPanel() { return {}; }

private:
    PanelRunner mRunner;
};
