// A message that carries a copy of one value.
#pragma once

#include "core/notify/QSMessage.h"

#include <utility>

template <typename T>
class QSMessageBase : public QSMessage {
public:
    explicit QSMessageBase(T value) : mValue(std::move(value)) {}
    const T& GetValue() const { return mValue; }

private:
    T mValue;
};
