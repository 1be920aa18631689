// Numbered texts that read "text " and their number, so that a test sees which text was asked
// for, and tells apart texts that the tables it runs with do not hold.
#pragma once

#include "core/strings/QSStringResource.h"

#include <memory>
#include <string>

namespace qs::test {

class NumberedTexts : public QSStringResourceFactory {
public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        return std::make_unique<Text>(id);
    }

private:
    class Text : public QSStringResourceImp {
    public:
        explicit Text(unsigned id) : QSStringResourceImp(static_cast<int>(id)) {}
        std::string GetString() override { return "text " + std::to_string(mID); }
    };
};

} // namespace qs::test
