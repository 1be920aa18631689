// The view of a rich text's only pane: the rich-text window's and the title page's. Its text is
// spelled as the writer types, by the base capitalisation policy, which ignores no word.
#pragma once

#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/controller/QKTextView.h"

class QKRTView : public QKTextView {
public:
    explicit QKRTView(std::unique_ptr<QKRozavTextViewController> controller);
    ~QKRTView() override;

    QSPanelType GetPanelType() const override { return QSPanelType::kScript; }
    bool IsRichTextView() const override { return true; }
};
