// A short-lived engine text over a record that an engine callback holds, so that the callback
// can use the whole text interface on it. Its scroller observes nothing, and the record it
// borrows is left as it was: neither claimed nor disposed.
#pragma once

#include "enginetext/text/QSRozavText.h"

class QSTemporaryRozavText : public QSRozavText {
public:
    QSTemporaryRozavText(QSUndoMgr* undoMgr, QSTextEventTarget* eventTarget,
                         QSChangeTracker* changeTracker)
        : QSRozavText(undoMgr, eventTarget, changeTracker, false) {}
    QSTemporaryRozavText(mem_reference record, bool borrowed, QSUndoMgr* undoMgr,
                         QSTextEventTarget* eventTarget, QSChangeTracker* changeTracker)
        : QSRozavText(record, borrowed, undoMgr, eventTarget, changeTracker, false) {}
    explicit QSTemporaryRozavText(const QSRozavText& other) : QSRozavText(other, false) {}
};
