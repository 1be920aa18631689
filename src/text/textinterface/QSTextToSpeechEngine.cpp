/*
 * Builds the engine around a platform implementation and turns each text to be spoken into a
 * numbered utterance. Speak passes the text through ToSentenceCase and the voice through
 * ResolveVoiceSpec, then SpeakResolved cancels what ran before and starts the platform. The end
 * comes back by polling: the timer calls DeliverFinishedReport, which compares the platform's last
 * finished number with mUtterance. Speaking, stopping and polling share mUtterance, mReported and
 * mCallback, so a change to one must keep the others in step.
 */
#include "text/textinterface/QSTextToSpeechEngine.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/strings/QSStringUtils.h"
#include "text/textinterface/QSSpeechAvailability.h"
#include "text/textinterface/QSSpeechCallbackObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The flag sits in a singleton of its own, so it can be read with no engine and keeps the false
// written by a constructor that threw.
bool& SpeechAvailable() {
    return QSAbstractSingleton<QSSpeechAvailability>::The().mAvailable;
}
} // namespace

QSTextToSpeechEngine& QSTextToSpeechEngine::Create() {
    using Holder = QSAbstractSingleton<QSTextToSpeechEngine>;
    if (Holder::Instance() != nullptr)
        throw QSException("More than one text-to-speech object cannot be created.", 0);
    // The constructor is private, so that no engine exists outside the holder.
    std::unique_ptr<QSTextToSpeechEngine> engine(new QSTextToSpeechEngine());
    QSTextToSpeechEngine& made = *engine;
    Holder::Install(std::move(engine));
    return made;
}

QSTextToSpeechEngine::QSTextToSpeechEngine() {
    SpeechAvailable() = true;
    try {
        // Without an installed platform factory there is no speech at all.
        QSTextToSpeechEngineImpFactory* factory =
            QSAbstractSingleton<QSTextToSpeechEngineImpFactory>::Instance();
        if (factory == nullptr)
            throw QSTextToSpeechException();
        mImp = factory->CreateEngineImp();
        if (!mImp)
            throw QSTextToSpeechException();
    } catch (const QSTextToSpeechException&) {
        SpeechAvailable() = false;
        throw;
    }
    // Names are asked for once each, then the list is sorted by them, shorter first on a common
    // prefix, equal names in the platform's order.
    std::vector<std::pair<std::string, std::string>> named;
    for (const std::string& voice : mImp->ListVoices()) {
        QSVoiceDescription description;
        mImp->DescribeVoice(voice, description);
        named.emplace_back(description.mName, voice);
    }
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [name, voice] : named)
        mVoices.push_back(std::move(voice));
    // Without a timer factory the engine still speaks, but nothing here polls for the end by
    // itself.
    if (auto* timers = QSAbstractSingleton<QSPeriodicActionFactory>::Instance())
        mTimerInvoker = timers->CreateRepeatingAction(mTimer, kReportsPerSecond);
}

QSTextToSpeechEngine::~QSTextToSpeechEngine() {
    // The timer goes first, so that no tick reaches an engine whose speech is being torn down.
    mTimerInvoker.reset();
    mImp->Cancel();
}

QSTextToSpeechEngine& QSTextToSpeechEngine::Instance() {
    QSTextToSpeechEngine* engine = QSAbstractSingleton<QSTextToSpeechEngine>::Instance();
    QS_ASSERT(engine != nullptr);
    return *engine;
}

bool QSTextToSpeechEngine::IsAvailable() {
    return SpeechAvailable();
}

bool QSTextToSpeechEngine::HasSoundOutput() {
    // The optional keeps a false answer as well as a true one, so the platform tries its output
    // once per engine.
    if (!mSoundOutput)
        mSoundOutput = mImp->OpensSoundOutput();
    return *mSoundOutput;
}

std::vector<std::string> QSTextToSpeechEngine::GetVoices(int32_t /*gender*/,
                                                         int32_t /*age*/) const {
    return mVoices;
}

std::string QSTextToSpeechEngine::GetVoiceID(const std::string& name) const {
    // Names need not be unique. Among equal ones the first in the platform's listing wins, because
    // the constructor's sort is stable.
    for (const std::string& voice : mVoices) {
        if (GetVoiceName(voice) == name)
            return voice;
    }
    return std::string();
}

std::string QSTextToSpeechEngine::VoiceIDFromName(const std::string& name) const {
    std::string voice = GetVoiceID(name);
    return voice.empty() ? name : voice;
}

std::string QSTextToSpeechEngine::GetVoiceName(const std::string& voice) const {
    QSVoiceDescription description;
    if (voice.empty() || !mImp->DescribeVoice(voice, description))
        return std::string();
    return description.mName;
}

std::string QSTextToSpeechEngine::VoiceNameFromID(const std::string& voice) const {
    std::string name = GetVoiceName(voice);
    return name.empty() ? voice : name;
}

bool QSTextToSpeechEngine::DescribeVoice(const std::string& voice,
                                         QSVoiceDescription& description) const {
    return !voice.empty() && mImp->DescribeVoice(voice, description);
}

std::string QSTextToSpeechEngine::ToSentenceCase(const std::string& text) {
    std::string result = text;
    QSStringUtils::ToLower(result);
    bool capitalised = false;
    // Digits, spaces and commas leave the flag alone, so the capital waits for a letter: "3 DOGS
    // RAN. STOP" becomes "3 Dogs ran. Stop". Every full stop clears the flag, even inside an
    // abbreviation: "E.G. THIS" becomes "E.G. This".
    for (char& c : result) {
        if (c == '.' || c == '!' || c == '?') {
            capitalised = false;
        } else if (!capitalised && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            if (c >= 'a')
                c = static_cast<char>(c - 'a' + 'A');
            capitalised = true;
        }
    }
    return result;
}

QSVoiceSpec QSTextToSpeechEngine::ResolveVoiceSpec(const QSVoiceSpec& voice) const {
    QSVoiceSpec resolved = voice;
    if (!GetVoiceName(voice.GetMacVoice()).empty())
        return resolved;
    constexpr std::pair<int32_t, int32_t> kFallbacks[] = {
        {QSVoiceSpec::kMale, QSVoiceSpec::kAdult},
        {QSVoiceSpec::kMale, QSVoiceSpec::kAllAges},
        {QSVoiceSpec::kAllGenders, QSVoiceSpec::kAllAges},
    };
    for (const auto& [gender, age] : kFallbacks) {
        const std::vector<std::string> voices = GetVoices(gender, age);
        if (!voices.empty()) {
            resolved.SetMacVoice(voices.front());
            // Rate and pitch are replaced along with the voice, so the caller's own values survive
            // only when its voice is installed.
            resolved.SetRate(QSVoiceSpec::kDefaultRate);
            resolved.SetPitch(QSVoiceSpec::kDefaultPitch);
            return resolved;
        }
    }
    throw QSTextToSpeechException();
}

void QSTextToSpeechEngine::Speak(const std::string& text, const QSVoiceSpec& voice,
                                 std::shared_ptr<QSSpeechCallbackObject> callback) {
    try {
        const std::string spoken = ToSentenceCase(text);
        const QSVoiceSpec resolved = ResolveVoiceSpec(voice);
        SpeakResolved(spoken, resolved, std::move(callback));
    } catch (const QSTextToSpeechException&) {
        // No voice at all: nothing is spoken and nothing reported.
    }
}

void QSTextToSpeechEngine::SpeakResolved(const std::string& text, const QSVoiceSpec& voice,
                                         std::shared_ptr<QSSpeechCallbackObject> callback) {
    if (text.empty()) {
        if (callback)
            callback->SpeechDone();
        return;
    }
    if (!HasSoundOutput())
        return;
    mImp->Cancel();
    ++mUtterance;
    mReported = false;
    mCallback = std::move(callback);
    // When no voice can be selected, the new number is not handed to SpeakText, so the poll finds
    // no match and the callback stays silent.
    if (!mImp->SelectVoice(voice.GetMacVoice()))
        return;
    mImp->SetWordsPerMinute(voice.GetWordsPerMinute());
    // Read after SelectVoice, since the pitch belongs to the selected voice. Adding 0.5 before the
    // floor rounds to the nearest whole number: 46.6 becomes 47, and an offset of 5 then sets 52.
    const auto base = static_cast<int32_t>(std::floor(mImp->GetPitch() + 0.5));
    mImp->SetPitch(base + voice.GetPitchOffset());
    mImp->SpeakText(text, mUtterance);
}

void QSTextToSpeechEngine::Stop() {
    mImp->Cancel();
    // Another thread may have recorded the end just before the cancel. If utterance 3 finished and
    // this moves the number to 4, the recorded 3 no longer matches.
    ++mUtterance;
    mReported = true;
}

void QSTextToSpeechEngine::Pause() { mImp->Pause(); }

void QSTextToSpeechEngine::Continue() { mImp->Continue(); }

bool QSTextToSpeechEngine::IsPaused() const { return mImp->IsPaused(); }

bool QSTextToSpeechEngine::IsSpeaking() const { return mImp->IsSpeaking(); }

void QSTextToSpeechEngine::DeliverFinishedReport() {
    if (mReported || !mCallback || mImp->GetFinishedUtterance() != mUtterance)
        return;
    // Set before the call: a callback that speaks again sets it back to false for the new
    // utterance, and setting it afterwards would lose that report.
    mReported = true;
    // The callback may speak again, which replaces the stored one.
    std::shared_ptr<QSSpeechCallbackObject> callback = mCallback;
    callback->SpeechDone();
}
