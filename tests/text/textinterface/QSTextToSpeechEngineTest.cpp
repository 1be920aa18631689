#include "text/textinterface/QSTextToSpeechEngine.h"

#include "text/textinterface/QSSpeechAvailability.h"

#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class FakeSpeech : public QSTextToSpeechEngineImp {
public:
    explicit FakeSpeech(int& alive) : mAlive(alive) { ++mAlive; }
    ~FakeSpeech() override { --mAlive; }

private:
    int& mAlive;
};

class FakeSpeechFactory : public QSTextToSpeechEngineImpFactory {
public:
    FakeSpeechFactory(bool fails, int& alive) : mFails(fails), mAlive(alive) {}
    std::unique_ptr<QSTextToSpeechEngineImp> CreateEngineImp() override {
        if (mFails)
            throw QSTextToSpeechException();
        return std::make_unique<FakeSpeech>(mAlive);
    }

private:
    bool mFails;
    int& mAlive;
};

class QSTextToSpeechEngineTest : public ::testing::Test {
protected:
    void Install(bool fails) {
        mFactory.reset();
        mFactory.emplace(fails, mAlive);
    }
    using Holder = QSAbstractSingleton<QSTextToSpeechEngine>;

    int mAlive = 0;
    // Each test starts as a process in which no engine was made.
    ScopedService<QSSpeechAvailability> mAvailability;
    std::optional<ScopedFake<QSTextToSpeechEngineImpFactory, FakeSpeechFactory>> mFactory;
    // Whatever engine a test makes goes with it.
    ScopedService<QSTextToSpeechEngine> mEngine;
};

} // namespace

TEST_F(QSTextToSpeechEngineTest, CreateDestroyAndCreateAgain) {
    Install(false);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QSTextToSpeechEngine& engine = QSTextToSpeechEngine::Create();
        EXPECT_EQ(&QSTextToSpeechEngine::The(), &engine);
        EXPECT_TRUE(QSTextToSpeechEngine::IsSpeechEnabled());
        EXPECT_EQ(mAlive, 1);

        Holder::Reset();
        EXPECT_EQ(mAlive, 0);
        EXPECT_THROW(QSTextToSpeechEngine::The(), QSAssert);
        // Destroying the engine does not take speech away.
        EXPECT_TRUE(QSTextToSpeechEngine::IsSpeechEnabled());
    }
}

TEST_F(QSTextToSpeechEngineTest, SpeechIsUnavailableUntilAnEngineIsMade) {
    Install(false);
    EXPECT_FALSE(QSTextToSpeechEngine::IsSpeechEnabled());
    QSTextToSpeechEngine::Create();
    EXPECT_TRUE(QSTextToSpeechEngine::IsSpeechEnabled());
}

TEST_F(QSTextToSpeechEngineTest, SecondEngineFailsAndLeavesTheFirst) {
    Install(false);
    QSTextToSpeechEngine& first = QSTextToSpeechEngine::Create();
    try {
        QSTextToSpeechEngine::Create();
        FAIL() << "a second engine was made";
    } catch (const QSException& e) {
        EXPECT_EQ(e.GetMessage(), "More than one text-to-speech object cannot be created.");
    }
    EXPECT_EQ(&QSTextToSpeechEngine::The(), &first);
    EXPECT_EQ(mAlive, 1);
}

TEST_F(QSTextToSpeechEngineTest, FailingPlatformLeavesNoEngineAndNoSpeech) {
    Install(true);
    EXPECT_THROW(QSTextToSpeechEngine::Create(), QSTextToSpeechException);
    EXPECT_FALSE(QSTextToSpeechEngine::IsSpeechEnabled());
    EXPECT_THROW(QSTextToSpeechEngine::The(), QSAssert);

    // A platform layer that installed nothing cannot speak either.
    mFactory.reset();
    EXPECT_THROW(QSTextToSpeechEngine::Create(), QSTextToSpeechException);

    Install(false);
    QSTextToSpeechEngine::Create();
    EXPECT_TRUE(QSTextToSpeechEngine::IsSpeechEnabled());
}
