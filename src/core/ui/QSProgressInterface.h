// A progress display. Every live display follows the progress notifications of whatever
// operation posts them, and can also be driven directly.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/notify/QSObserver.h"

#include <string>

class QSProgressInterface : public QSObserver {
public:
    // Registers for "Start Progress", "Increment Progress" and "Stop Progress" of any subject
    // with the process-wide centre, until destruction.
    QSProgressInterface();
    QSProgressInterface(const QSProgressInterface&) = delete;
    QSProgressInterface& operator=(const QSProgressInterface&) = delete;
    ~QSProgressInterface() override;

    void Notify(const QSNotification& notification) override;

    // Prepares (and in the platform's windows, opens) the display for the range.
    virtual void SetRange(const QSGenericRange<int>& range) = 0;
    virtual void Increment(int step) = 0;
    // Shows the text and brings the display to the front.
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetPercent(int percent) = 0;
    virtual void Finish() { SetPercent(100); }

    // Sets the range, then the caption.
    static void StartProgress(QSProgressInterface& display, const std::string& caption,
                              const QSGenericRange<int>& range);
};
