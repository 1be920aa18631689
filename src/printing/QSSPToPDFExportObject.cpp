#include "printing/QSSPToPDFExportObject.h"

#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/prefs/QSThemes.h"
#include "document/QSSPDocument.h"
#include "printing/QSPrintScript.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSPrintContext.h"
#include "text/ranges/QSPositionSpec.h"

void QSSPToPDFExportObject::DoPrint(QSDocument* document, QSPrintContext& context) const {
    auto* script = dynamic_cast<QSSPDocument*>(document);
    QSSPText* text = script ? script->GetSPText() : nullptr;
    if (!text)
        throw QSException("The document is not a script to write as a PDF.", 0);
    QSMultiPageText& titlePage = script->GetTitlePageText();

    // A script shown without page breaks is printed as its pages, and shown as before after.
    const bool speedView = text->IsSpeedView();
    if (speedView)
        text->SetPageView();
    const QSScopedAction viewBack([text, speedView] {
        if (speedView)
            text->SetSpeedView();
    });

    context.SetPaperSize(PaperInPoints(text->GetPaperWidth(), text->GetPaperHeight()));
    const std::string title = script->GetTitle();
    QSPrintScript job(context, *text, title, &titlePage, script->GetPrintSpec().GetPageRange(),
                      mIncludeTitlePage);

    // A dual dialogue open for editing prints as the object it is, and opens again after.
    const QSGenericRange<int> selection = text->GetSelection();
    const QSGenericRange<int> open = text->DualDialogues().GetOpenDualDialogueRange();
    int closedAt = QSSPTextDualDialogues::kNothingDone;
    const QSScopedAction reopen(
        [text, open, &closedAt] {
            if (!open.IsValid())
                return;
            text->SuspendDrawing();
            closedAt = text->DualDialogues().CloseDDsInEdit(true, false);
        },
        [text, open, selection, &closedAt] {
            if (!open.IsValid())
                return;
            if (closedAt >= 0) {
                text->SetSelectionRange(QSRangeSpec(closedAt, closedAt), false);
                text->DualDialogues().BeginEditDualDialogue(QSPositionSpec(closedAt), 0, nullptr);
            }
            text->SetSelectionRange(QSRangeSpec(selection.start, selection.end), false);
            text->ResumeDrawing(true);
        });

    // The script draws its pages for a file while they are written, and for the screen after.
    text->HookState().SetOutputFlags(true, false);
    const QSScopedAction outputBack([text] { text->HookState().SetOutputFlags(false, false); });
    // The window's theme comes back to both texts, whatever printing does.
    const std::string theme = text->Appearance().ApplyTheme(QSThemes::kPrintingMode);
    titlePage.Appearance().ApplyTheme(QSThemes::kPrintingMode);
    const QSScopedAction themeBack([text, &titlePage, theme] {
        titlePage.Appearance().ApplyTheme(theme);
        text->Appearance().ApplyTheme(theme);
    });
    if (!job.PrintScript())
        throw QSException("The PDF of '" + title + "' could not be made.", 0);
    script->UpdateAfterPrint();
}
