#include "text/textinterface/QSTextToSpeechEngine.h"

#include "core/base/QSAbstractSingleton.h"

#include <gtest/gtest.h>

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
        QSAbstractSingleton<QSTextToSpeechEngineImpFactory>::Instance(
            std::make_unique<FakeSpeechFactory>(fails, mAlive));
    }
    void TearDown() override {
        QSAbstractSingleton<QSTextToSpeechEngineImpFactory>::Instance(nullptr, true);
    }
    int mAlive = 0;
};

} // namespace

TEST_F(QSTextToSpeechEngineTest, CreateDestroyAndCreateAgain) {
    Install(false);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        {
            QSTextToSpeechEngine engine;
            EXPECT_EQ(&QSTextToSpeechEngine::Instance(), &engine);
            EXPECT_TRUE(QSTextToSpeechEngine::IsSpeechEnabled());
            EXPECT_EQ(mAlive, 1);
        }
        EXPECT_EQ(mAlive, 0);
        EXPECT_THROW(QSTextToSpeechEngine::Instance(), QSAssert);
        // Destroying the engine does not take speech away.
        EXPECT_TRUE(QSTextToSpeechEngine::IsSpeechEnabled());
    }
}

TEST_F(QSTextToSpeechEngineTest, SecondEngineFailsAndLeavesTheFirst) {
    Install(false);
    QSTextToSpeechEngine first;
    try {
        QSTextToSpeechEngine second;
        FAIL() << "a second engine was made";
    } catch (const QSException& e) {
        EXPECT_EQ(e.GetMessage(), "More than one text-to-speech object cannot be created.");
    }
    EXPECT_EQ(&QSTextToSpeechEngine::Instance(), &first);
    EXPECT_EQ(mAlive, 1);
}

TEST_F(QSTextToSpeechEngineTest, FailingPlatformLeavesNoEngineAndNoSpeech) {
    Install(true);
    EXPECT_THROW(QSTextToSpeechEngine(), QSTextToSpeechException);
    EXPECT_FALSE(QSTextToSpeechEngine::IsSpeechEnabled());
    EXPECT_THROW(QSTextToSpeechEngine::Instance(), QSAssert);

    // A platform layer that installed nothing cannot speak either.
    QSAbstractSingleton<QSTextToSpeechEngineImpFactory>::Instance(nullptr, true);
    EXPECT_THROW(QSTextToSpeechEngine(), QSTextToSpeechException);

    Install(false);
    QSTextToSpeechEngine engine;
    EXPECT_TRUE(QSTextToSpeechEngine::IsSpeechEnabled());
}
