/*
 * Ties a script pane's general text view to the script's observers and spelling, and lets go of
 * both the spelling checker and the completion list when the pane goes. Construction registers the
 * observers first and attaches spelling last. The spelling manager made for the pane is also
 * handed to the owner's document. Steps that work on the pane look it up each time and are skipped
 * when there is none.
 */
#include "views/qt/controller/QKScriptView.h"

#include "core/documents/QSPlatformDocument.h"
#include "core/spelling/QSSpellingParts.h"
#include "document/QSRozavDocument.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/view/QKRozavTextPP.h"

QKScriptView::QKScriptView(std::unique_ptr<QKRozavTextViewController> controller,
                           QSPlatformDocument* owner)
    : QKTextView(std::move(controller), owner) {
    // The text view's registrations are made; a script pane also follows its selection and the
    // script's undo.
    RegisterScriptObservers();
    if (QKRozavTextPP* pane = GetTextPane())
        pane->BoundsChangedWithoutRedraw();
    AttachSpellChecker();
}

QKScriptView::~QKScriptView() {
    // This runs before the base class and its members are destroyed, so the pane can still be
    // reached and its checker released.
    if (QKRozavTextPP* pane = GetTextPane(); pane != nullptr && pane->GetSpelling() != nullptr)
        pane->GetSpelling()->ReleaseAutoSpellChecker();
    // A pane unsplit or changed to another type takes the completion list it showed along.
    QSRavuzArazMgr::HideShownList();
}

void QKScriptView::AttachSpellChecker() {
    QKRozavTextPP* pane = GetTextPane();
    const std::shared_ptr<QSSPText> script = std::dynamic_pointer_cast<QSSPText>(GetSharedText());
    // The cast gives null for a text that is no script text, so such a pane gets no script
    // spelling.
    if (pane == nullptr || !script || pane->GetSpelling() == nullptr)
        return;
    std::shared_ptr<QSSpellCheck> manager = pane->GetSpelling()->CheckScript(script);
    // The document keeps the manager its views share.
    QSPlatformDocument* owner = GetOwner();
    // With no owner, or a document of another type, the manager stays with the pane's spelling and
    // is not passed on.
    if (auto* document =
            owner != nullptr ? dynamic_cast<QSRozavDocument*>(owner->GetDocument()) : nullptr)
        document->SetSpellChecker(manager);
}

void QKScriptView::PrepareTextPane() {
    if (QKRozavTextPP* pane = GetTextPane())
        pane->Update();
}

void QKScriptView::CopyStateFrom(QSView& other) {
    auto* display = dynamic_cast<QSTextDisplay*>(other.GetDisplayPane());
    QKRozavTextPP* pane = GetTextPane();
    if (other.GetPanelType() != QSPanelType::kScript || display == nullptr || pane == nullptr)
        return;
    // Only the scroll position is taken over; the selection is left as it is.
    pane->SetScrollPosition(display->GetScrollPosition());
}

void QKScriptView::RefreshLayout() {
    QKRozavTextPP* pane = GetTextPane();
    if (pane == nullptr)
        return;
    // The guard lives to the end of the function, so it still covers the scroll update below.
    const QSDrawPrepGuard scope(pane, true);
    GetController().scriptDidScroll();
}
