#include "core/QSSubject.h"

#include "core/QSNotificationCenter.h"
#include "core/QSNotificationNames.h"

#include <iostream>

QSSubject::~QSSubject() {
    // At process exit the process-wide centre may already be gone; then nobody is listening.
    if (QSNotificationCenter* center = QSNotificationCenter::InstanceUnlessDestroyed()) {
        try {
            center->PostNotification(QSNotificationNames::kClearAllNotifications, this);
        } catch (const std::exception& e) {
            // A destructor may not throw: report the observer's failure and carry on.
            std::cerr << e.what() << std::endl;
        }
    }
}
