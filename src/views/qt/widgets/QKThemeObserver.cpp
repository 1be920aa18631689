/*
 * The registration lasts as long as the object, and in between each theme notification becomes one
 * refreshTheme call on the handler.
 */
#include "views/qt/widgets/QKThemeObserver.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"

QKThemeObserver::QKThemeObserver(QKThemeObserverHandler& handler) : mHandler(handler) {
    QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kThemeChanged, nullptr);
}

QKThemeObserver::~QKThemeObserver() {
    // The pointer is tested because there may be no center left to withdraw from.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QKThemeObserver::Notify(const QSNotification& notification) {
    if (notification.GetName() == QSNotificationNames::kThemeChanged)
        mHandler.refreshTheme();
}
