// One notification as observers receive it: a message, a subject and an optional payload. It is
// built on the poster's stack and refers to what it names without owning it.
#pragma once

#include <memory>
#include <string>

class QSMessage;
class QSSubject;

class QSNotification {
public:
    QSNotification() = default;
    QSNotification(const QSMessage* message, QSSubject* subject,
                   std::shared_ptr<void> payload = nullptr)
        : mMessage(message), mSubject(subject), mPayload(std::move(payload)) {}

    // The message's name and parameter; empty without a message.
    std::string GetName() const;
    std::string GetParam() const;

    const QSMessage* GetMessage() const { return mMessage; }
    QSSubject* GetSubject() const { return mSubject; }
    const std::shared_ptr<void>& GetPayload() const { return mPayload; }

private:
    const QSMessage* mMessage = nullptr; // not owned
    QSSubject* mSubject = nullptr;       // not owned; never dereferenced by a centre
    std::shared_ptr<void> mPayload;
};
