#include "views/qt/controller/QKRTView.h"

#include "editing/spelling/QSAutoSpellChecker.h"
#include "editing/spelling/QSRozavTextSpellMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "views/qt/view/QKRozavTextPP.h"

QKRTView::QKRTView(std::unique_ptr<QKRozavTextViewController> controller)
    : QKTextView(std::move(controller), nullptr) {
    QKRozavTextPP* pane = GetTextPane();
    const std::shared_ptr<QSMultiPageText> text = GetSharedText();
    if (pane == nullptr || !text)
        return;
    auto manager = std::make_shared<QSRozavTextSpellMgr>(text, pane->CreateIgnoreUncapPolicy());
    pane->SetAutoSpellChecker(std::make_shared<QSAutoSpellChecker>(text.get(), manager));
}

QKRTView::~QKRTView() {
    if (QKRozavTextPP* pane = GetTextPane())
        pane->ReleaseAutoSpellChecker();
}
