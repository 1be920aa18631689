// A speech platform for tests: a fixed list of voices, every call recorded, and the end of an
// utterance reported only when the test says so.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "text/textinterface/QSSpeechAvailability.h"
#include "text/textinterface/QSTextToSpeechEngine.h"

#include "support/core/ScopedFake.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the fake was asked to do, shared with the test, which outlives the engine's platform.
struct FakeSpeechRecord {
    struct Voice {
        std::string mId;
        QSVoiceDescription mDescription;
    };
    struct Utterance {
        std::string mText;
        std::string mVoice;
        int32_t mWordsPerMinute = 0;
        int32_t mPitch = 0;
        uint64_t mNumber = 0;
    };

    // In the platform's order, not sorted.
    std::vector<Voice> mVoices;
    double mBasePitch = 50.0;
    // False: no voice can be selected, as with no speech channel.
    bool mCanSelect = true;
    // False: the sound output does not open, as on a machine without a sound card.
    bool mHasOutput = true;
    int mOutputTries = 0;

    std::vector<Utterance> mSpoken;
    int mCancels = 0;
    bool mPaused = false;
    uint64_t mFinished = 0;
    std::string mSelected;
    int32_t mWordsPerMinute = 0;
    int32_t mPitch = 0;

    // The platform saw the last utterance to its end; the engine tells it on its next turn.
    void FinishLast() {
        if (!mSpoken.empty())
            mFinished = mSpoken.back().mNumber;
    }
    std::string LastText() const { return mSpoken.empty() ? std::string() : mSpoken.back().mText; }
};

class FakeSpeechImp : public QSTextToSpeechEngineImp {
public:
    explicit FakeSpeechImp(FakeSpeechRecord& record) : mRecord(record) {}

    std::vector<std::string> ListVoices() const override {
        std::vector<std::string> ids;
        for (const auto& voice : mRecord.mVoices)
            ids.push_back(voice.mId);
        return ids;
    }
    bool DescribeVoice(const std::string& voice, QSVoiceDescription& description) const override {
        for (const auto& known : mRecord.mVoices) {
            if (known.mId == voice) {
                description = known.mDescription;
                return true;
            }
        }
        return false;
    }
    bool OpensSoundOutput() override {
        ++mRecord.mOutputTries;
        return mRecord.mHasOutput;
    }
    void Cancel() override {
        ++mRecord.mCancels;
        mRecord.mPaused = false;
    }
    bool SelectVoice(const std::string& voice) override {
        mRecord.mSelected = voice;
        return mRecord.mCanSelect;
    }
    double GetPitch() const override { return mRecord.mBasePitch; }
    void SetPitch(int32_t pitch) override { mRecord.mPitch = pitch; }
    void SetWordsPerMinute(int32_t wordsPerMinute) override {
        mRecord.mWordsPerMinute = wordsPerMinute;
    }
    void SpeakText(const std::string& text, uint64_t utterance) override {
        mRecord.mSpoken.push_back(
            {text, mRecord.mSelected, mRecord.mWordsPerMinute, mRecord.mPitch, utterance});
    }
    void Pause() override { mRecord.mPaused = !mRecord.mSpoken.empty(); }
    void Continue() override { mRecord.mPaused = false; }
    bool IsPaused() const override { return mRecord.mPaused; }
    bool IsSpeaking() const override {
        return !mRecord.mSpoken.empty() && mRecord.mFinished != mRecord.mSpoken.back().mNumber;
    }
    uint64_t GetFinishedUtterance() const override { return mRecord.mFinished; }

private:
    FakeSpeechRecord& mRecord;
};

class FakeSpeechFactory : public QSTextToSpeechEngineImpFactory {
public:
    explicit FakeSpeechFactory(FakeSpeechRecord& record) : mRecord(record) {}
    std::unique_ptr<QSTextToSpeechEngineImp> CreateEngineImp() override {
        return std::make_unique<FakeSpeechImp>(mRecord);
    }

private:
    FakeSpeechRecord& mRecord;
};

// The voices of an ordinary installation, listed out of name order.
inline std::vector<FakeSpeechRecord::Voice> FakeSpeechVoices() {
    return {
        {"en-gb", {"English (Great Britain)", 1, 40}},
        {"en-us", {"English (America)", 1, 36}},
        {"en-sc", {"English (Scotland)", 2, 50}},
        {"en-rp", {"English (Received Pronunciation)", 2, 7}},
        {"en-wm", {"English (West Midlands)", 2, 5}},
    };
}

// A process with one engine over the fake for the length of a scope; speech is available.
class ScopedFakeSpeechEngine {
public:
    explicit ScopedFakeSpeechEngine(
        std::vector<FakeSpeechRecord::Voice> voices = FakeSpeechVoices()) {
        mRecord.mVoices = std::move(voices);
        mFactory.emplace(mRecord);
        mEngine = &QSTextToSpeechEngine::Create();
    }
    ~ScopedFakeSpeechEngine() { QSAbstractSingleton<QSTextToSpeechEngine>::Reset(); }
    ScopedFakeSpeechEngine(const ScopedFakeSpeechEngine&) = delete;
    ScopedFakeSpeechEngine& operator=(const ScopedFakeSpeechEngine&) = delete;

    FakeSpeechRecord& Record() { return mRecord; }
    QSTextToSpeechEngine& Engine() { return *mEngine; }
    // The platform finishes the last utterance and the report timer turns once.
    void FinishAndReport() {
        mRecord.FinishLast();
        mEngine->DeliverFinishedReport();
    }

private:
    FakeSpeechRecord mRecord;
    ScopedService<QSSpeechAvailability> mAvailability;
    ScopedService<QSTextToSpeechEngine> mHolder;
    std::optional<ScopedFake<QSTextToSpeechEngineImpFactory, FakeSpeechFactory>> mFactory;
    QSTextToSpeechEngine* mEngine = nullptr;
};
