// Speech through espeak-ng, in-process, the library loaded when the first back end is made: its
// voices, one voice, rate and pitch per utterance, the end of each utterance seen on espeak-ng's
// thread and told on the main thread's timer.
#pragma once

#include "text/textinterface/QSTextToSpeechEngine.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct QKSpeechLibrary;

class QKTextToSpeechEngineImp : public QSTextToSpeechEngineImp {
public:
    // What memory synthesis hands on: 16-bit mono samples at GetSampleRate.
    using SampleSink = std::function<void(const int16_t* samples, int count)>;

    // Plays through the sound output (PulseAudio, else ALSA), which is first opened when the
    // engine asks whether it opens, not here. Throws QSTextToSpeechException when espeak-ng
    // cannot be loaded or start.
    [[nodiscard]] static std::unique_ptr<QKTextToSpeechEngineImp> CreatePlayback();
    // Synthesises into the sink instead, each utterance whole before SpeakText returns; for
    // tests and benchmarks, which have no sound device.
    [[nodiscard]] static std::unique_ptr<QKTextToSpeechEngineImp> CreateInMemory(SampleSink sink);
    // espeak-ng is one per process: a second back end at once is refused, and so is one of the
    // other kind after the first.
    ~QKTextToSpeechEngineImp() override;

    QKTextToSpeechEngineImp(const QKTextToSpeechEngineImp&) = delete;
    QKTextToSpeechEngineImp& operator=(const QKTextToSpeechEngineImp&) = delete;

    int GetSampleRate() const { return mSampleRate; }

    std::vector<std::string> ListVoices() const override;
    bool DescribeVoice(const std::string& voice, QSVoiceDescription& description) const override;
    // Memory synthesis needs none; playback must not speak without one, as espeak-ng would take
    // the speech and never tell its end.
    bool OpensSoundOutput() override;
    void Cancel() override;
    bool SelectVoice(const std::string& voice) override;
    double GetPitch() const override;
    void SetPitch(int32_t pitch) override;
    void SetWordsPerMinute(int32_t wordsPerMinute) override;
    void SpeakText(const std::string& text, uint64_t utterance) override;
    // espeak-ng cannot pause: the speech is cancelled and its last word kept, and Continue
    // speaks again from that word as the same utterance.
    void Pause() override;
    void Continue() override;
    bool IsPaused() const override;
    bool IsSpeaking() const override;
    uint64_t GetFinishedUtterance() const override;

private:
    // espeak-ng's synthesis callback.
    friend struct QKSpeechSynthesis;

    QKTextToSpeechEngineImp(bool playback, SampleSink sink);
    void Synthesise(int fromCharacter);

    bool mPlayback;
    SampleSink mSink;
    const QKSpeechLibrary* mLibrary = nullptr;
    int mSampleRate = 0;
    std::vector<QSVoiceDescription> mDescriptions;
    std::vector<std::string> mVoices;

    // Kept while espeak-ng reads it, and for Continue.
    std::string mText;
    uint64_t mUtterance = 0;
    bool mPaused = false;
    // Every synthesis gets a serial of its own, so that the events of a cancelled one, which
    // espeak-ng may still deliver, are told apart from the live one's.
    uint64_t mSerials = 0;
    std::atomic<uint64_t> mLiveSerial{0};
    std::atomic<uint64_t> mFinishedSerial{0};
    // The character position of the last word begun, counted from 1; 0 for none.
    std::atomic<int> mLastWord{0};
};

// Installed by the windowed start-up: the back end that plays through the sound output.
class QKTextToSpeechEngineImpFactory : public QSTextToSpeechEngineImpFactory {
public:
    std::unique_ptr<QSTextToSpeechEngineImp> CreateEngineImp() override;
};
