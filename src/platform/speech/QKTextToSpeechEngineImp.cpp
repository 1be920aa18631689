#include "platform/speech/QKTextToSpeechEngineImp.h"

#include "core/base/QSException.h"
#include "platform/speech/QKSpeechLibrary.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// espeak-ng's callback has no context of its own; one back end exists at a time.
std::atomic<QKTextToSpeechEngineImp*> gBackEnd{nullptr};

// Whether some sound output opens at all; pcaudiolib tries PulseAudio, then ALSA.
bool SoundOutputOpens(const QKSpeechLibrary& library, int sampleRate) {
    audio_object* output = library.CreateAudioDevice(nullptr, "Quillstone", "Speech");
    if (output == nullptr)
        return false;
    const int failed = library.OpenAudio(output, AUDIO_OBJECT_FORMAT_S16LE,
                                         static_cast<uint32_t>(sampleRate), 1);
    if (failed == 0)
        library.CloseAudio(output);
    library.DestroyAudio(output);
    return failed == 0;
}

// espeak-ng starts once per process, in one output mode, and is never stopped: starting it again
// after espeak_Terminate hangs in espeak-ng 1.51. 0 until it starts.
int StartEspeak(const QKSpeechLibrary& library, espeak_AUDIO_OUTPUT output) {
    static int started = -1;
    static int sampleRate = 0;
    if (started == -1) {
        sampleRate = library.Initialize(output, 0, nullptr, 0);
        started = static_cast<int>(output);
    }
    return started == static_cast<int>(output) ? std::max(sampleRate, 0) : 0;
}

void* SerialData(uint64_t serial) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(serial));
}

uint64_t SerialOf(const espeak_EVENT& event) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(event.user_data));
}

} // namespace

// On espeak-ng's own thread while it plays; on the speaking thread in memory synthesis.
struct QKSpeechSynthesis {
    static int Receive(short* samples, int count, espeak_EVENT* events);
};

std::unique_ptr<QKTextToSpeechEngineImp> QKTextToSpeechEngineImp::CreatePlayback() {
    return std::unique_ptr<QKTextToSpeechEngineImp>(new QKTextToSpeechEngineImp(true, nullptr));
}

std::unique_ptr<QKTextToSpeechEngineImp> QKTextToSpeechEngineImp::CreateInMemory(SampleSink sink) {
    return std::unique_ptr<QKTextToSpeechEngineImp>(
        new QKTextToSpeechEngineImp(false, std::move(sink)));
}

QKTextToSpeechEngineImp::QKTextToSpeechEngineImp(bool playback, SampleSink sink)
    : mPlayback(playback), mSink(std::move(sink)) {
    QKTextToSpeechEngineImp* none = nullptr;
    if (!gBackEnd.compare_exchange_strong(none, this))
        throw QSTextToSpeechException();
    mLibrary = QKSpeechLibrary::Get();
    if (mLibrary == nullptr) {
        gBackEnd = nullptr;
        throw QSTextToSpeechException();
    }
    const espeak_AUDIO_OUTPUT output = playback ? AUDIO_OUTPUT_PLAYBACK : AUDIO_OUTPUT_SYNCHRONOUS;
    mSampleRate = StartEspeak(*mLibrary, output);
    if (mSampleRate <= 0) {
        gBackEnd = nullptr;
        throw QSTextToSpeechException();
    }
    mLibrary->SetSynthCallback(&QKSpeechSynthesis::Receive);
    for (const espeak_VOICE** voice = mLibrary->ListVoices(nullptr); voice && *voice; ++voice) {
        if ((*voice)->identifier == nullptr || (*voice)->name == nullptr)
            continue;
        mVoices.emplace_back((*voice)->identifier);
        mDescriptions.push_back({(*voice)->name, (*voice)->gender, (*voice)->age});
    }
}

QKTextToSpeechEngineImp::~QKTextToSpeechEngineImp() {
    Cancel();
    gBackEnd = nullptr;
}

int QKSpeechSynthesis::Receive(short* samples, int count, espeak_EVENT* events) {
    QKTextToSpeechEngineImp* self = gBackEnd.load();
    if (self == nullptr)
        return 1;
    if (self->mSink && samples != nullptr && count > 0)
        self->mSink(samples, count);
    const uint64_t live = self->mLiveSerial.load();
    for (espeak_EVENT* event = events;
         event != nullptr && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (SerialOf(*event) != live)
            continue;
        if (event->type == espeakEVENT_WORD)
            self->mLastWord = event->text_position;
        else if (event->type == espeakEVENT_MSG_TERMINATED)
            self->mFinishedSerial = live;
    }
    return 0;
}

bool QKTextToSpeechEngineImp::OpensSoundOutput() {
    return !mPlayback || SoundOutputOpens(*mLibrary, mSampleRate);
}

std::vector<std::string> QKTextToSpeechEngineImp::ListVoices() const {
    return mVoices;
}

bool QKTextToSpeechEngineImp::DescribeVoice(const std::string& voice,
                                            QSVoiceDescription& description) const {
    const auto found = std::find(mVoices.begin(), mVoices.end(), voice);
    if (found == mVoices.end())
        return false;
    description = mDescriptions[static_cast<size_t>(found - mVoices.begin())];
    return true;
}

void QKTextToSpeechEngineImp::Cancel() {
    mLiveSerial = ++mSerials;
    mPaused = false;
    // Memory synthesis has nothing under way (and espeak-ng's cancel waits for a thread that
    // mode does not run).
    if (mPlayback)
        mLibrary->Cancel();
}

bool QKTextToSpeechEngineImp::SelectVoice(const std::string& voice) {
    // An identifier with a zero byte is no voice of espeak-ng's.
    if (voice.find('\0') == std::string::npos &&
        mLibrary->SetVoiceByName(voice.c_str()) == EE_OK)
        return true;
    return mLibrary->SetVoiceByName("en") == EE_OK;
}

double QKTextToSpeechEngineImp::GetPitch() const {
    // The default, not the current value: the current one carries the last utterance's offset.
    return mLibrary->GetParameter(espeakPITCH, 0);
}

void QKTextToSpeechEngineImp::SetPitch(int32_t pitch) {
    mLibrary->SetParameter(espeakPITCH, std::clamp(pitch, 0, 100), 0);
}

void QKTextToSpeechEngineImp::SetWordsPerMinute(int32_t wordsPerMinute) {
    mLibrary->SetParameter(espeakRATE,
                        std::clamp(wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
}

void QKTextToSpeechEngineImp::SpeakText(const std::string& text, uint64_t utterance) {
    mText = text;
    mUtterance = utterance;
    mPaused = false;
    mLastWord = 0;
    Synthesise(0);
}

void QKTextToSpeechEngineImp::Synthesise(int fromCharacter) {
    const uint64_t serial = ++mSerials;
    mLiveSerial = serial;
    const espeak_ERROR result =
        mLibrary->Synth(mText.c_str(), mText.size() + 1, static_cast<unsigned int>(fromCharacter),
                     POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, SerialData(serial));
    // Memory synthesis is whole when espeak_Synth returns, and tells no end of its own.
    if (result == EE_OK && !mPlayback && mLiveSerial == serial)
        mFinishedSerial = serial;
}

void QKTextToSpeechEngineImp::Pause() {
    if (mPaused || mFinishedSerial == mLiveSerial || mText.empty())
        return;
    Cancel();
    mPaused = true;
}

void QKTextToSpeechEngineImp::Continue() {
    if (!mPaused)
        return;
    mPaused = false;
    // A word event names the word's first character counted from 1; synthesis starts after the
    // given number of characters.
    Synthesise(std::max(0, mLastWord.load() - 1));
}

bool QKTextToSpeechEngineImp::IsPaused() const {
    return mPaused;
}

bool QKTextToSpeechEngineImp::IsSpeaking() const {
    return mPaused || (mPlayback && mLibrary->IsPlaying() != 0);
}

uint64_t QKTextToSpeechEngineImp::GetFinishedUtterance() const {
    return mFinishedSerial == mLiveSerial ? mUtterance : 0;
}

std::unique_ptr<QSTextToSpeechEngineImp> QKTextToSpeechEngineImpFactory::CreateEngineImp() {
    return QKTextToSpeechEngineImp::CreatePlayback();
}
