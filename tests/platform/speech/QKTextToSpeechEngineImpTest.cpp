/*
 * Speaks through the speech engine with a real synthesiser whose sound is gathered in a vector.
 * The fixture puts its own factory in place before it creates the engine, so the engine's back end
 * appends to the test's samples. Synthesis is over when Speak returns, and the tests rely on that
 * to count samples at once. The end of speech is reported separately, when DeliverFinishedReport
 * is called, and a counting callback records it.
 */
#include "platform/speech/QKTextToSpeechEngineImp.h"

#include "core/base/QSAbstractSingleton.h"
#include "text/textinterface/QSSpeechAvailability.h"
#include "text/textinterface/QSSpeechCallbackObject.h"
#include "text/textinterface/QSTextToSpeechEngine.h"

#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Hands the engine the back end that synthesises into the test's samples.
class MemorySpeechFactory : public QSTextToSpeechEngineImpFactory {
public:
    // Holds the vector by reference, so the samples must outlive the factory.
    explicit MemorySpeechFactory(std::vector<int16_t>& samples) : mSamples(samples) {}
    std::unique_ptr<QSTextToSpeechEngineImp> CreateEngineImp() override {
        auto imp = QKTextToSpeechEngineImp::CreateInMemory(
            [this](const int16_t* samples, int count) {
                // Sound arrives in pieces, each added after the last; clearing between texts is
                // left to the test.
                mSamples.insert(mSamples.end(), samples, samples + count);
            });
        // Noted here because the back end is handed over on the next line.
        mSampleRate = imp->GetSampleRate();
        return imp;
    }
    // Stays 0 until a back end has been made.
    int mSampleRate = 0;

private:
    std::vector<int16_t>& mSamples;
};

class CountingCallback : public QSSpeechCallbackObject {
public:
    bool SpeechDone() override {
        ++mReports;
        return false;
    }
    int mReports = 0;
};

// Writes the lowest byte first, as WAV requires: 0x1234 in two bytes is 34 12.
void PutLE(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit mono WAV file of the samples.
void WriteWav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts all that follows this field: 36 bytes of headers and the data. Ten samples
    // give 56.
    PutLE(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);
    PutLE(out, 1, 2);
    PutLE(out, static_cast<uint32_t>(rate), 4);
    // Bytes a second, two for each sample.
    PutLE(out, static_cast<uint32_t>(rate * 2), 4);
    PutLE(out, 2, 2);
    PutLE(out, 16, 2);
    out.write("data", 4);
    PutLE(out, dataBytes, 4);
    // The cast keeps the bit pattern of negative samples: -2 becomes FFFE and is written FE FF.
    for (int16_t sample : samples)
        PutLE(out, static_cast<uint16_t>(sample), 2);
}

// Gives each test a fresh engine. The members' order matters: mSamples comes before mFactory,
// which refers to it, and is destroyed after it.
class QKTextToSpeechEngineImpTest : public ::testing::Test {
protected:
    QKTextToSpeechEngineImpTest() : mFactory(mSamples) {
        mEngine = &QSTextToSpeechEngine::Create();
    }
    // Runs before the members are destroyed, so the factory and the samples are still there during
    // the reset.
    ~QKTextToSpeechEngineImpTest() override { QSAbstractSingleton<QSTextToSpeechEngine>::Reset(); }

    // Speaks one text at the given rate, other settings fixed, and returns how many samples it
    // took. Earlier samples are dropped, but the callback's count runs on.
    size_t SamplesOf(const std::string& text, int32_t rate) {
        mSamples.clear();
        mEngine->Speak(text, QSVoiceSpec(mEngine->GetVoiceID("English (America)"), rate, 2, 0, 2),
                       mCallback);
        return mSamples.size();
    }

    std::vector<int16_t> mSamples;
    ScopedService<QSSpeechAvailability> mAvailability;
    ScopedService<QSTextToSpeechEngine> mHolder;
    ScopedFake<QSTextToSpeechEngineImpFactory, MemorySpeechFactory> mFactory;
    QSTextToSpeechEngine* mEngine = nullptr;
    std::shared_ptr<CountingCallback> mCallback = std::make_shared<CountingCallback>();
};

} // namespace

TEST_F(QKTextToSpeechEngineImpTest, VoicesAreListedSortedWithTheirNames) {
    const std::vector<std::string> voices = mEngine->GetVoices(3, 4);
    ASSERT_FALSE(voices.empty());
    // Compares neighbours only, which is enough for order; equal names may stand side by side.
    for (size_t i = 1; i < voices.size(); ++i)
        EXPECT_LE(mEngine->GetVoiceName(voices[i - 1]), mEngine->GetVoiceName(voices[i]));
    EXPECT_EQ(mEngine->GetVoiceID("English (America)"), "gmw/en-US");
    EXPECT_EQ(mEngine->VoiceNameFromID("gmw/en-US"), "English (America)");
    // An unknown name gives an empty ID and no error.
    EXPECT_EQ(mEngine->GetVoiceID("No Such Voice"), "");
}

TEST_F(QKTextToSpeechEngineImpTest, SpeechIsSynthesisedIntoMemoryAndItsEndReported) {
    // Asserted, so that nothing below works on an empty recording.
    ASSERT_GT(SamplesOf("Hello there.", 2), 0u);
    const int rate = mFactory->mSampleRate;
    // Samples divided by the rate are seconds, so at least 0.3 of speech is wanted.
    EXPECT_GE(static_cast<double>(mSamples.size()) / rate, 0.3);
    WriteWav(std::string(QS_TEST_OUT_DIR) + "/speech-hello-there.wav", mSamples, rate);

    // Speaking alone reports nothing. The first delivery reports once, and a second finds nothing
    // left to report.
    EXPECT_EQ(mCallback->mReports, 0);
    mEngine->DeliverFinishedReport();
    EXPECT_EQ(mCallback->mReports, 1);
    mEngine->DeliverFinishedReport();
    EXPECT_EQ(mCallback->mReports, 1);
}

TEST_F(QKTextToSpeechEngineImpTest, FasterRateGivesFewerSamplesAndEmptyTextNone) {
    const std::string text = "The quick brown fox jumps over the lazy dog.";
    const size_t slow = SamplesOf(text, 0);
    const size_t fast = SamplesOf(text, 4);
    EXPECT_LT(fast, slow);
    // The two texts before were not delivered as finished, so the one report counted below can
    // only come from this empty text.
    EXPECT_EQ(SamplesOf("", 2), 0u);
    // The empty text was reported at once, before any timer turn.
    EXPECT_EQ(mCallback->mReports, 1);
}

TEST_F(QKTextToSpeechEngineImpTest, UnknownVoiceFallsBackAndASecondBackEndIsRefused) {
    EXPECT_GT(SamplesOf("Hello.", 2), 0u);
    mSamples.clear();
    // The length of 4 keeps the zero byte inside the ID. The text must still be spoken, here with
    // no callback to tell.
    mEngine->Speak("Hello.", QSVoiceSpec(std::string("ab\0c", 4), 2, 2, 0, 2), nullptr);
    EXPECT_GT(mSamples.size(), 0u);
    // The fixture's engine still holds its back end, and a second one beside it must throw.
    EXPECT_THROW((void)QKTextToSpeechEngineImp::CreateInMemory(nullptr), QSTextToSpeechException);
}
