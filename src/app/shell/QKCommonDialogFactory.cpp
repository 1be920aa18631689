/*
 * Connects the font panel and the print dialog to what the writer is working on. The font command
 * finds the focused text, runs the panel on its selection and writes the choice back; printing
 * picks a dialog by the document's type.
 */
#include "app/shell/QKCommonDialogFactory.h"

#include "app/printing/QKSPPrintDialog.h"
#include "document/QSSPDocument.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "editing/commands/QSRozavCmdHandler.h"
#include "enginetext/text/QSRozavText.h"
#include "views/panes/QSTextDisplay.h"
#include "views/qt/widgets/QKFontPanel.h"
#include "windows/display/QSDisplayMgr.h"

#include <optional>

bool QKCommonDialogFactory::ShowFontDialog() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSTextDisplay* display = displays != nullptr ? displays->GetFocusedTextDisplay() : nullptr;
    auto* text =
        display != nullptr ? dynamic_cast<QSRozavText*>(display->GetTextInterface()) : nullptr;
    // Null covers three cases: no display manager, no focused display, or a focused text of
    // another kind.
    if (text == nullptr || text->IsReadOnly())
        return false;
    // The selection is copied before the panel runs, so the font goes to the range it was preset
    // from.
    const QSRangeSpec selection(text->GetSelection());
    const std::optional<QSFontDesc> chosen =
        QSAbstractSingleton<QKFontPanel>::The().Run(text->GetFontSpec(selection));
    if (!chosen)
        return false;
    {
        // The scope must enclose the change for it to be recorded as one step.
        const QSUndoRecordingScope step(*text, QSRozavCmdHandler::kFontAction);
        text->SetFontSpec(*chosen, selection, true);
    }
    return true;
}

std::unique_ptr<QSPrintDialog> QKCommonDialogFactory::CreatePrintDialog(QSDocument& document) {
    if (auto* script = dynamic_cast<QSSPDocument*>(&document))
        return std::make_unique<QKSPPrintDialog>(*script);
    return QSHeadlessCommonDialogFactory::CreatePrintDialog(document);
}
