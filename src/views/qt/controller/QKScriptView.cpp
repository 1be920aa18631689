#include "views/qt/controller/QKScriptView.h"

#include "core/documents/QSPlatformDocument.h"
#include "document/QSRozavDocument.h"
#include "editing/spelling/QSIgnoreUncapInParentheticals.h"
#include "editing/spelling/QSSPAutoSpellChecker.h"
#include "editing/spelling/QSSPTextSpellMgr.h"
#include "script/hooks/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/spelling/QSSpellCheckDocData.h"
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
    if (QKRozavTextPP* pane = GetTextPane())
        pane->ReleaseAutoSpellChecker();
    // A pane unsplit or changed to another type takes the completion list it showed along.
    QSRavuzArazMgr::HideShownList();
}

void QKScriptView::AttachSpellChecker() {
    QKRozavTextPP* pane = GetTextPane();
    const std::shared_ptr<QSSPText> script = std::dynamic_pointer_cast<QSSPText>(GetSharedText());
    if (pane == nullptr || !script)
        return;
    auto manager = std::make_shared<QSSPTextSpellMgr>(
        script, std::make_shared<QSIgnoreUncapInParentheticals>(script));
    // The words the writer ignored in this script before it was last saved.
    if (const QSSpellCheckDocData* data = manager->GetDocData())
        manager->LoadIgnoredWords(data->mIgnoredWords);
    pane->SetAutoSpellChecker(std::make_shared<QSSPAutoSpellChecker>(script.get(), manager));
    // The document keeps the manager its views share.
    QSPlatformDocument* owner = GetOwner();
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
    pane->SetScrollPosition(display->GetScrollPosition());
}

void QKScriptView::RefreshLayout() {
    QKRozavTextPP* pane = GetTextPane();
    if (pane == nullptr)
        return;
    const QSDrawPrepGuard scope(pane, true);
    GetController().scriptDidScroll();
}
