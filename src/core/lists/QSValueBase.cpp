/*
 * Passes each reported change of a value to its delegate, by default one shared object that posts
 * it to the notification centre with the value as subject.
 */
#include "core/lists/QSValueBase.h"

#include "core/notify/QSNotificationCenter.h"

#include <mutex>

const char* const kQSAttributeValueChangeNotification = "QSAttributeValueChangeNotification";

void QSValueBaseDelegate::ValueChanged(QSValueBase& value) {
    QSNotificationCenter::The().PostNotification(kQSAttributeValueChangeNotification, &value);
}

QSValueBase::QSValueBase() : mDelegate(GetDefaultDelegate()) {}

std::weak_ptr<QSValueBaseDelegate> QSValueBase::GetDefaultDelegate() {
    // A plain static: the stateless default delegate, shared by every value.
    static std::once_flag once;
    static std::shared_ptr<QSValueBaseDelegate> delegate;
    std::call_once(once, [] { delegate = std::make_shared<QSValueBaseDelegate>(); });
    return delegate;
}

void QSValueBase::TellDelegate() {
    // Locking keeps the delegate alive during the call; once it is gone, changes are dropped
    // silently.
    if (std::shared_ptr<QSValueBaseDelegate> delegate = mDelegate.lock())
        delegate->ValueChanged(*this);
}
