// Redraws, at idle time, the headers, footers and MORE and CONT'D bands of the pages whose
// layout changed: the script text's engine procedures note the earliest changed positions while
// the text is laid out, and the handler redraws from there once the writer pauses.
#pragma once

#include "core/events/QSTimeHandler.h"

class QSSPText;

class QSHeaderFooterTimeHandler : public QSTimeHandler {
public:
    // The text owns the handler.
    explicit QSHeaderFooterTimeHandler(QSSPText& text) : mText(text) {}

    void OnTime() override { HandleTime(); }
    // Nothing while the text is not active, and the handler stays busy, so that the pending
    // pages are redrawn once it is shown again.
    void HandleTime();

    // Set while the handler is scheduled and its redraw is still to come.
    bool IsBusy() const { return mBusy; }
    void SetBusy(bool busy) { mBusy = busy; }

private:
    QSSPText& mText;
    bool mBusy = false;
};
