// The window of a script's title page: the document window's menus over a container that the
// title page's text view fills.
#pragma once

#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

class QKTitlePageWindow : public QKQuillstoneDocumentWindow {
    Q_OBJECT

public:
    explicit QKTitlePageWindow(QSRozavDocument& document);

    // The place the text view's panel goes; it fills the window.
    QWidget& textView() const { return *mTextView; }

private:
    QWidget* mTextView;
};
