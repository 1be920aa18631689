// The progress displays that the dialog factory makes: a message, a cancel state, and a bar
// given by a minimum and a length.
#pragma once

#include "core/ui/QSProgressInterface.h"

#include <functional>
#include <string>

// How a progress display opens and what its bar shows.
enum class QSProgressBarKind {
    kBusyForEmptyRange, // opens only for an empty range, with a busy bar
    kBusy,              // opens for any range, with a busy bar
    kFilling,           // opens for any range, with a bar that fills over it
};

class QSBaseProgressDialog : public QSProgressInterface {
public:
    void SetCaption(const std::string& caption) override { SetMessage(caption); }
    virtual void SetMessage(const std::string& message) = 0;
    virtual bool IsCancelled() = 0;
};

class QSProgressDialog : public virtual QSBaseProgressDialog {
public:
    virtual void SetMinAndLength(int minimum, int length) = 0;
    virtual void Advance(int step) = 0;
    virtual void Refresh() = 0;
    // Displays that can show a Cancel button run the action when it is pressed; the others
    // show none. Set before the range, which opens the display.
    virtual void SetCancelAction(std::function<void()> /*action*/) {}
};
