// Lets a registry keep a weak reference to an object that is not owned by a shared pointer, so
// that it can tell the object has gone without ever touching it.
#pragma once

#include <memory>

class QSLifetimeToken {
public:
    QSLifetimeToken() : mToken(std::make_shared<char>(0)) {}
    // A copy is a different object at a different address: it gets a token of its own.
    QSLifetimeToken(const QSLifetimeToken&) : QSLifetimeToken() {}
    QSLifetimeToken& operator=(const QSLifetimeToken&) { return *this; }

    // Expires when the object holding this token is destroyed.
    std::weak_ptr<const void> Watch() const { return mToken; }

private:
    std::shared_ptr<const void> mToken;
};
