// The base of list-item attribute values: every change is reported through a delegate as
// the notification "QSAttributeValueChangeNotification" about the value.
#pragma once

#include "core/notify/QSSubject.h"

#include <memory>
#include <string>

class QSValueBase;

extern const char* const kQSAttributeValueChangeNotification;

// Receives the changes of values.
class QSValueBaseDelegate {
public:
    virtual ~QSValueBaseDelegate() = default;
    // Posts "QSAttributeValueChangeNotification" with the value as subject.
    virtual void ValueChanged(QSValueBase& value);
};

class QSValueBase : public QSSubject {
public:
    // Every value starts with the process-wide default delegate.
    QSValueBase();
    ~QSValueBase() override = default;

    virtual std::string ToString() const = 0;
    virtual QSValueBase& FromString(const std::string& text) = 0;

    std::weak_ptr<QSValueBaseDelegate> GetDelegate() const { return mDelegate; }
    void SetDelegate(std::weak_ptr<QSValueBaseDelegate> delegate) {
        mDelegate = std::move(delegate);
    }

    // Made once on first need and kept until exit; after that changes reach nobody.
    static std::weak_ptr<QSValueBaseDelegate> GetDefaultDelegate();

    // Reports a change to the delegate while it lives. Code that changes a held object in
    // place (the text inside a text value) calls it itself.
    void TellDelegate();

private:
    std::weak_ptr<QSValueBaseDelegate> mDelegate;
};
