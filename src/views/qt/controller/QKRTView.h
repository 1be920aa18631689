// The view of the rich-text window's only pane.
#pragma once

#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/controller/QKTextView.h"

class QKRTView : public QKTextView {
public:
    explicit QKRTView(std::unique_ptr<QKRozavTextViewController> controller)
        : QKTextView(std::move(controller), nullptr) {}

    QSPanelType GetPanelType() const override { return QSPanelType::kScript; }
    bool IsRichTextView() const override { return true; }
};
