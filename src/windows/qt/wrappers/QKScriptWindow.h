// The window of a script. Its position comes from its saved state or the writer, never from a
// bare move of its origin, and a window that is closing keeps its frame.
#pragma once

#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

#include <QPoint>
#include <QRect>

class QKScriptWindow : public QKQuillstoneDocumentWindow {
    Q_OBJECT

public:
    using QKQuillstoneDocumentWindow::QKQuillstoneDocumentWindow;

    // Does nothing.
    void setFrameOrigin(const QPoint& origin);
    // Moves the window's top-left corner there.
    void setFrameTopLeftPoint(const QPoint& topLeft);
    // Ignored once the window is closing.
    void setFrame(const QRect& frame);
};

// The window of a rich-text ("Text") document.
class QKTextDocumentWindow : public QKQuillstoneDocumentWindow {
    Q_OBJECT

public:
    using QKQuillstoneDocumentWindow::QKQuillstoneDocumentWindow;
};
