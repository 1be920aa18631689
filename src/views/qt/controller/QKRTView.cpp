/*
 * Hands the shared text to the pane's spelling part once the base view is built, and releases the
 * checker in the destructor, while the base view and its pane still exist.
 */
#include "views/qt/controller/QKRTView.h"

#include "core/spelling/QSSpellingParts.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "views/qt/view/QKRozavTextPP.h"

QKRTView::QKRTView(std::unique_ptr<QKRozavTextViewController> controller)
    : QKTextView(std::move(controller), nullptr) {
    QKRozavTextPP* pane = GetTextPane();
    const std::shared_ptr<QSMultiPageText> text = GetSharedText();
    if (pane == nullptr || !text || pane->GetSpelling() == nullptr)
        return;
    pane->GetSpelling()->CheckText(text);
}

QKRTView::~QKRTView() {
    if (QKRozavTextPP* pane = GetTextPane(); pane != nullptr && pane->GetSpelling() != nullptr)
        pane->GetSpelling()->ReleaseAutoSpellChecker();
}
