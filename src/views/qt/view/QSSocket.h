// The socket through which a pane holds the text it shows without owning it: a weak
// reference, so that a text that goes away leaves the pane with nothing instead of a dangling
// pointer.
#pragma once

#include <memory>

template <typename T> class QSSocket {
public:
    virtual ~QSSocket() = default;

    virtual void Connect(std::weak_ptr<T> plug) { mPlug = std::move(plug); }
    // The object for the length of one operation, or null once it is gone.
    std::shared_ptr<T> Lock() const { return mPlug.lock(); }
    bool IsConnected() const { return mPlug.lock() != nullptr; }
    const std::weak_ptr<T>& GetPlug() const { return mPlug; }

private:
    std::weak_ptr<T> mPlug;
};
