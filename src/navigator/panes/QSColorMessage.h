// A message that carries one value under its name; the bottom panes pass a chosen colour in a
// QSColorMessage.
#pragma once

#include "core/notify/QSMessage.h"
#include "core/prefs/QSColor.h"

#include <string>
#include <utility>

template <typename Value> class QSMessageBase : public QSMessage {
public:
    QSMessageBase(std::string name, Value value)
        : mName(std::move(name)), mValue(std::move(value)) {}

    std::string GetName() const override { return mName; }
    const Value& GetValue() const { return mValue; }

private:
    std::string mName;
    Value mValue;
};

class QSColorMessage : public QSMessageBase<QSColor> {
public:
    static constexpr const char* kName = "QSColorMessage";
    explicit QSColorMessage(const QSColor& color) : QSMessageBase(kName, color) {}
};
