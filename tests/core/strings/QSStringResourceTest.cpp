#include "core/strings/QSStringResource.h"

#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

namespace {

class NumberedText : public QSStringResourceImp {
public:
    explicit NumberedText(unsigned id) : QSStringResourceImp(static_cast<int>(id)) {}
    std::string GetString() override { return "text " + std::to_string(mID); }
};

class NumberedTextFactory : public QSStringResourceFactory {
public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        return std::make_unique<NumberedText>(id);
    }
};

} // namespace

TEST(QSStringResourceTest, TextComesFromTheInstalledFactory) {
    const ScopedFake<QSStringResourceFactory, NumberedTextFactory> factory;
    const QSStringResource resource(65022);
    const QSStringResource copy = resource;

    EXPECT_EQ(resource.GetString(), "text 65022");
    EXPECT_EQ(copy.GetText(), "text 65022");
    EXPECT_TRUE(resource == std::string("text 65022"));
    EXPECT_TRUE(std::string("text 65022") == resource);
    EXPECT_TRUE(resource != std::string("text 65023"));
    EXPECT_TRUE(std::string("text 6502") != resource);
}

TEST(QSStringResourceTest, WithoutAFactoryTheTextIsEmpty) {
    EXPECT_EQ(QSStringResource(65022).GetString(), "");
}
