#include "core/events/QSIdleHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {
class Handler : public QSIdleHandler {
public:
    Handler(std::string& log, std::string name, std::function<void()> onIdle = nullptr)
        : mLog(log), mName(std::move(name)), mOnIdle(std::move(onIdle)) {}
    void OnIdle() override {
        mLog += mName;
        if (mOnIdle)
            mOnIdle();
    }

private:
    std::string& mLog;
    std::string mName;
    std::function<void()> mOnIdle;
};
} // namespace

TEST(QSIdleHandlerTest, RunsEveryHandlerInRegistrationOrder) {
    EXPECT_FALSE(QSIdleHandler::RunIdleHandlers());
    std::string log;
    Handler a(log, "a");
    Handler b(log, "b");
    EXPECT_TRUE(QSIdleHandler::RunIdleHandlers());
    EXPECT_EQ(log, "ab");
}

TEST(QSIdleHandlerTest, HandlerDestroyedDuringAPassIsNotCalled) {
    std::string log;
    std::unique_ptr<Handler> second;
    Handler first(log, "1", [&] { second.reset(); });
    second = std::make_unique<Handler>(log, "2");
    QSIdleHandler::RunIdleHandlers();
    EXPECT_EQ(log, "1");
    auto third = std::make_unique<Handler>(log, "3");
    QSIdleHandler::RunIdleHandlers();
    EXPECT_EQ(log, "113");
}

TEST(QSIdleHandlerTest, DestroyedHandlersLeaveTheRegistry) {
    std::string log;
    { Handler gone(log, "x"); }
    EXPECT_FALSE(QSIdleHandler::RunIdleHandlers());
    EXPECT_EQ(log, "");
}
