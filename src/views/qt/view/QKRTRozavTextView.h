// The text view of a rich-text document's window: the text view whose pane shows the document's
// paged text in page view or in normal view (a paged text without pages between its
// paragraphs). A rich text has no speed view.
#pragma once

#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"

// The pane: 0 page view, 2 normal view, through the View menu's Page (7102) and Normal (50309
// and 7101) items; every other command as a text pane's.
class QKRTDisplay : public QKRozavTextPP {
public:
    static constexpr int kPageView = 0;
    static constexpr int kNormalView = 2;

    explicit QKRTDisplay(QKRozavTextView* view);

    // Any mode but page view is normal view; nothing for a text that is not paged.
    void SetDisplayMode(int mode) override;
    // Page view for a text that is not paged.
    int GetDisplayMode() override;
};

class QKRTRozavTextView : public QKRozavTextView {
    Q_OBJECT

public:
    explicit QKRTRozavTextView(QWidget* parent = nullptr);

protected:
    std::unique_ptr<QKRozavTextPP> createDisplayPaneImp() override;
};

// For the text view controller of a rich-text window.
QKRozavTextView* QKMakeRTRozavTextView();
