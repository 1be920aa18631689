/*
 * Picks the print manager by the document's runtime type and runs it while the text is in page
 * view; with no manager, nothing is printed and no dialog appears.
 */
#include "printing/QSPrintDocument.h"

#include "core/base/QSScopedAction.h"
#include "document/QSRTDocument.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/text/QSRozavText.h"
#include "printing/QSScriptPrintMgr.h"
#include "printing/QSTextDocumentPrinter.h"

std::unique_ptr<QSPrintMgr> CreatePrintMgr(QSRozavDocument& document) {
    if (auto* script = dynamic_cast<QSSPDocument*>(&document))
        return std::make_unique<QSScriptPrintMgr>(script->GetPrintSpec(), *script);
    if (auto* richText = dynamic_cast<QSRTDocument*>(&document))
        return std::make_unique<QSTextDocumentPrinter>(richText->GetPrintSpec(), *richText);
    return nullptr;
}

void QSPrintDocument(QSRozavDocument& document) {
    auto* text = dynamic_cast<QSMultiPageText*>(document.GetRozavText().get());
    const bool speedView = text != nullptr && text->IsSpeedView();
    if (speedView)
        text->SetPageView();
    // Declared before the manager, so the manager is destroyed first and the speed view comes back
    // last, also when the printing raises.
    const QSScopedAction viewBack([text, speedView] {
        if (speedView)
            text->SetSpeedView();
    });
    if (std::unique_ptr<QSPrintMgr> manager = CreatePrintMgr(document))
        manager->Print();
}
