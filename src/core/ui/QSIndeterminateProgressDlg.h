// A window with a title, an action text, a spinning bar and an optional Cancel button, shown
// modal or modeless. The platform layer implements it; the common dialog factory makes it.
#pragma once

#include <cstdint>
#include <string>

class QSIndeterminateProgressDlg {
public:
    QSIndeterminateProgressDlg() = default;
    QSIndeterminateProgressDlg(std::string title, std::string actionText, std::int32_t showCancel)
        : mTitle(std::move(title)), mActionText(std::move(actionText)), mShowCancel(showCancel) {}
    virtual ~QSIndeterminateProgressDlg() = default;

    // Shows the window; a modal one returns only when Stop ends its session.
    virtual void Run() = 0;
    // Ends a modal session; does nothing for a modeless window, which closes when destroyed.
    virtual void Stop() = 0;

protected:
    std::string mTitle;
    std::string mActionText;
    std::int32_t mShowCancel = 0; // non-zero shows the Cancel button
};
