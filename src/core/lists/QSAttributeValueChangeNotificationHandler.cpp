/*
 * Registers the handler for single values and ends all its registrations when it is destroyed.
 */
#include "core/lists/QSAttributeValueChangeNotificationHandler.h"

#include "core/lists/QSValueBase.h"
#include "core/notify/QSNotificationCenter.h"

QSAttributeValueChangeNotificationHandlerBase::~QSAttributeValueChangeNotificationHandlerBase() {
    // Without a center there is nothing to deregister from.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QSAttributeValueChangeNotificationHandlerBase::ObserveValue(QSValueBase& value) {
    QSNotificationCenter::The().AddObserver(this, kQSAttributeValueChangeNotification, &value);
}
