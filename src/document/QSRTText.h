// The rich text of a text document: an engine text laid out on pages of paper, with the page
// layout and the header and footer its file keeps.
#pragma once

#include "enginetext/pages/QSMultiPageText.h"

// Keeps a run beside each paragraph that has user data from the file.
class QSRTText : public QSMultiPageText {
public:
    // Neither is owned; both may be null.
    QSRTText(QSUndoMgr* undoMgr, QSTextEventTarget* eventTarget);
};
