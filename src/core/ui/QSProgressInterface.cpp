/*
 * Ties each display to the notification centre from construction to destruction and turns the
 * three progress messages into calls on the virtual display methods. A start sets range and
 * caption, an increment moves the bar, and a stop calls Finish.
 */
#include "core/ui/QSProgressInterface.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSProgressMessages.h"

using namespace QSProgressMessages;

QSProgressInterface::QSProgressInterface() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : {kStartProgress, kIncrementProgress, kStopProgress})
        center.AddObserver(this, name, nullptr);
}

QSProgressInterface::~QSProgressInterface() {
    // The centre may be absent by now, in which case there is nothing to unregister from.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        for (const char* name : {kStartProgress, kIncrementProgress, kStopProgress})
            center->RemoveObserver(this, name);
}

void QSProgressInterface::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == kStartProgress) {
        if (auto* start = dynamic_cast<const QSStartProgressMessage*>(notification.GetMessage()))
            StartProgress(*this, start->GetCaption(), start->GetRange());
    } else if (name == kIncrementProgress) {
        auto* increment =
            dynamic_cast<const QSIncrementProgressMessage*>(notification.GetMessage());
        // A missing message or one of another type casts to null and is ignored.
        if (!increment)
            return;
        Increment(increment->GetStep());
        // An increment without a caption leaves the present text standing.
        if (!increment->GetCaption().empty())
            SetCaption(increment->GetCaption());
    } else if (name == kStopProgress) {
        Finish();
    }
}

void QSProgressInterface::StartProgress(QSProgressInterface& display, const std::string& caption,
                                        const QSGenericRange<int>& range) {
    // The range goes first because it may open the window that the caption then brings to the
    // front.
    display.SetRange(range);
    display.SetCaption(caption);
}
