// The window of a rich-text ("Text") document: one view of the document's text.
#pragma once

#include "windows/qt/wrappers/QKSinglePanelWindow.h"

class QKRTWindow : public QKSinglePanelWindow {
public:
    // The view shows the document's text in the window; it is owned. The view's pane takes the
    // text's selection over and the view takes the focus.
    QKRTWindow(QWidget* window, QSPlatformDocument* platformDocument, std::unique_ptr<QSView> view);

    // The document's text, which the view shows.
    QSRozavText* GetText() const override;
};
