/*
 * Ties the observation of values to the handler's lifetime: ObserveValue registers it for changes
 * of one value, and the destructor unregisters it.
 */
#include "core/QSAttributeValueChangeNotificationHandler.h"

#include "core/QSNotificationCenter.h"
#include "core/QSValueBase.h"

QSAttributeValueChangeNotificationHandlerBase::~QSAttributeValueChangeNotificationHandlerBase() {
    // At program exit the center may be destroyed before the handler.
    if (QSNotificationCenter* center = QSNotificationCenter::InstanceUnlessDestroyed())
        center->RemoveObserver(this, "");
}

void QSAttributeValueChangeNotificationHandlerBase::ObserveValue(QSValueBase& value) {
    QSNotificationCenter::Instance().AddObserver(this, kQSAttributeValueChangeNotification, &value);
}
