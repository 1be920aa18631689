// A message: a name and a payload, sent through a notification centre or a message dispatcher.
#pragma once

#include <string>

class QSMessage {
public:
    virtual ~QSMessage() = default;

    virtual std::string GetName() const = 0;
    // Empty unless a kind carries a text parameter.
    virtual std::string GetParam() const { return {}; }
};

// The message a notification centre builds from a bare name (and parameter).
class QSGenericMessage : public QSMessage {
public:
    explicit QSGenericMessage(std::string name) : mName(std::move(name)) {}
    QSGenericMessage(std::string name, std::string param)
        : mName(std::move(name)), mParam(std::move(param)) {}

    std::string GetName() const override { return mName; }
    std::string GetParam() const override { return mParam; }

private:
    std::string mName;
    std::string mParam;
};
