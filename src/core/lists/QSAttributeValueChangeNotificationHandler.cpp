#include "core/lists/QSAttributeValueChangeNotificationHandler.h"

#include "core/lists/QSValueBase.h"
#include "core/notify/QSNotificationCenter.h"

QSAttributeValueChangeNotificationHandlerBase::~QSAttributeValueChangeNotificationHandlerBase() {
    if (QSNotificationCenter* center = QSNotificationCenter::InstanceUnlessDestroyed())
        center->RemoveObserver(this, "");
}

void QSAttributeValueChangeNotificationHandlerBase::ObserveValue(QSValueBase& value) {
    QSNotificationCenter::Instance().AddObserver(this, kQSAttributeValueChangeNotification, &value);
}
