// Records the subject of every "Pane Activated" posted while it lives.
#pragma once

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"

#include <vector>

namespace qs::test {

// Observes the notification center from construction to destruction, appending the subject of each
// notification it receives to one list.
class PaneActivationRecorder : public QSObserver {
public:
    PaneActivationRecorder() {
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kPaneActivated,
                                                     nullptr);
    }
    ~PaneActivationRecorder() override {
        QSNotificationCenter::The().RemoveObserver(this, "");
    }
    void Notify(const QSNotification& notification) override {
        mSubjects.push_back(notification.GetSubject());
    }

    // In order of arrival, repeats included. The pointers are not owned and don't keep their
    // subjects alive.
    std::vector<QSSubject*> mSubjects;
};

} // namespace qs::test
