// Observers of single attribute values: board item views, editable item controls and
// script paragraph runs watch the values they show through it.
#pragma once

#include "core/notify/QSObserver.h"

class QSValueBase;

class QSAttributeValueChangeNotificationHandlerBase : public QSObserver {
public:
    QSAttributeValueChangeNotificationHandlerBase() = default;
    // Ends every registration of the handler.
    ~QSAttributeValueChangeNotificationHandlerBase() override;

    QSAttributeValueChangeNotificationHandlerBase(
        const QSAttributeValueChangeNotificationHandlerBase&) = delete;
    QSAttributeValueChangeNotificationHandlerBase&
    operator=(const QSAttributeValueChangeNotificationHandlerBase&) = delete;

    // Watches one more value for changes.
    void ObserveValue(QSValueBase& value);
};

// Forwards the changes of the value it watches to its context's Notify.
template <typename Context>
class QSAttributeValueChangeNotificationHandler
    : public QSAttributeValueChangeNotificationHandlerBase {
public:
    QSAttributeValueChangeNotificationHandler(Context* context, QSValueBase& value)
        : mContext(context) {
        ObserveValue(value);
    }

    void Notify(const QSNotification& notification) override { mContext->Notify(notification); }

private:
    Context* mContext; // not owned; outlives the handler
};
