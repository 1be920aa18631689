// The typed keys under which list items keep their attributes.
#pragma once

#include <string>

// A key is identified by its address: each is one global object that lives from start-up
// to exit and is never copied.
class QSKeyBase {
public:
    explicit QSKeyBase(std::string name) : mName(std::move(name)) {}
    virtual ~QSKeyBase() = default;

    QSKeyBase(const QSKeyBase&) = delete;
    QSKeyBase& operator=(const QSKeyBase&) = delete;

    const std::string& GetName() const { return mName; }

private:
    std::string mName;
};

// Binds a name to the type of the value stored under it.
template <typename T> class QSAttributeKey : public QSKeyBase {
public:
    using ValueType = T;
    using QSKeyBase::QSKeyBase;
};
