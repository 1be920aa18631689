// The view of a text panel: the pane view over a text view controller, through which windows
// reach the panel's text, its pane and its ruler.
#pragma once

#include "views/qt/controller/QKView.h"
#include "views/wrappers/QSTextView.h"

#include <memory>

class QKRozavTextPP;
class QKRozavTextViewController;
class QSPlatformDocument;

// Main thread only. Made with its controller, whose text view already has its pane.
class QKTextView : public QKView, public virtual QSTextView {
public:
    // The owner is the platform document of the panel's text, not owned; null for a text of no
    // document of its own. Registers the text view's notifications and the pane's.
    QKTextView(std::unique_ptr<QKRozavTextViewController> controller, QSPlatformDocument* owner);

    QKRozavTextViewController& GetController() const;
    QSPlatformDocument* GetOwner() const { return mOwner; }
    QKRozavTextPP* GetTextPane() const;
    // The text while it lives, as a paged text; empty for any other text.
    std::shared_ptr<QSMultiPageText> GetSharedText() const;

    QSTextDisplay* GetTextDisplay() const override;
    QSMultiPageText* GetMultiPageText() const override;
    bool IsVisible() const override { return QKView::IsVisible(); }
    void Redraw() override;
    // The text view, which holds the keyboard focus of the panel.
    QWidget* GetNativeView() const override;
    void ShowRuler(bool show) override;
    void ResignFocus() override;
    // The text view draws its focus ring while the window shows more panes than this one.
    void SetSharesWindow(bool shares) override;

private:
    QSPlatformDocument* mOwner;
};
