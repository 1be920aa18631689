#include "core/notify/QSSubject.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"

#include <iostream>

QSSubject::~QSSubject() {
    // At process exit the process-wide centre may already be gone; then nobody is listening.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance()) {
        try {
            center->PostNotification(QSNotificationNames::kClearAllNotifications, this);
        } catch (const std::exception& e) {
            // A destructor may not throw: report the observer's failure and carry on.
            std::cerr << e.what() << std::endl;
        }
    }
}
