// The one text-to-speech engine of the process: it lists the voices, converts voice names and
// identifiers, speaks one text at a time with a voice setting and reports the end of it.
#pragma once

#include "core/base/QSException.h"
#include "core/events/QSPeriodicAction.h"
#include "text/textinterface/QSVoiceSpec.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSPeriodicActionInvoker;
class QSSpeechCallbackObject;

// Raised by the platform's speech implementation when it cannot provide speech, and when no
// voice at all can be found.
class QSTextToSpeechException : public QSException {
public:
    QSTextToSpeechException() : QSException("error", 0) {}
};

// What the platform tells of one installed voice.
struct QSVoiceDescription {
    std::string mName;
    // The synthesizer's codes: 0 neutral or unknown, 1 male, 2 female.
    int32_t mGender = 0;
    // In years; 0 when unknown.
    int32_t mAge = 0;
};

// The platform's speech synthesis; the platform layer derives from it. Main thread only, except
// where a member says otherwise.
class QSTextToSpeechEngineImp {
public:
    virtual ~QSTextToSpeechEngineImp() = default;

    // The identifiers of the installed voices, in any order; read once, by the engine.
    virtual std::vector<std::string> ListVoices() const = 0;
    // False when the identifier names no installed voice.
    virtual bool DescribeVoice(const std::string& voice, QSVoiceDescription& description) const = 0;
    // Whether speech can be heard: the platform tries its sound output, which on a machine
    // without one may write the sound system's complaints to the standard error. The engine
    // asks once, when speech is first wanted.
    virtual bool OpensSoundOutput() = 0;

    // Ends the speech under way, if any, without reporting its end.
    virtual void Cancel() = 0;
    // Makes the voice the one the next utterance speaks with, or the platform's default when
    // it cannot; false when there is no voice to speak with at all.
    virtual bool SelectVoice(const std::string& voice) = 0;
    // The selected voice's own pitch, as the platform measures it.
    virtual double GetPitch() const = 0;
    virtual void SetPitch(int32_t pitch) = 0;
    virtual void SetWordsPerMinute(int32_t wordsPerMinute) = 0;
    // Starts speaking and returns at once. The utterance number is what GetFinishedUtterance
    // answers once the text was spoken to its end.
    virtual void SpeakText(const std::string& text, uint64_t utterance) = 0;

    virtual void Pause() = 0;
    virtual void Continue() = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsSpeaking() const = 0;
    // The number of the last utterance spoken to its end; 0 for none. Any thread may have
    // recorded it.
    virtual uint64_t GetFinishedUtterance() const = 0;
};

// Makes the platform's speech implementation; the platform layer installs it into
// QSAbstractSingleton<QSTextToSpeechEngineImpFactory> at start-up.
class QSTextToSpeechEngineImpFactory {
public:
    virtual ~QSTextToSpeechEngineImpFactory() = default;
    // Throws QSTextToSpeechException when the platform cannot speak.
    [[nodiscard]] virtual std::unique_ptr<QSTextToSpeechEngineImp> CreateEngineImp() = 0;
};

// At most one engine exists: Create installs it in QSAbstractSingleton<QSTextToSpeechEngine>,
// and the holder's Reset destroys it, after which another may be created. Main thread only.
class QSTextToSpeechEngine {
public:
    // How often the end of an utterance is looked for.
    static constexpr double kReportsPerSecond = 20.0;

    // Makes the engine and installs it. Throws a QSException when an engine already exists, and
    // passes on the QSTextToSpeechException of a platform that cannot speak; either way nothing
    // is installed.
    static QSTextToSpeechEngine& Create();
    virtual ~QSTextToSpeechEngine();

    QSTextToSpeechEngine(const QSTextToSpeechEngine&) = delete;
    QSTextToSpeechEngine& operator=(const QSTextToSpeechEngine&) = delete;

    // The engine that exists; an assertion failure when there is none.
    static QSTextToSpeechEngine& Instance();
    // True from the first engine made onwards, false after a platform that could not speak.
    static bool IsAvailable();
    // Whether what is spoken can be heard; the sound output is tried at the first call, or the
    // first Speak, and never at the engine's start, so that a program that never speaks never
    // touches it.
    bool HasSoundOutput();

    // Every installed voice, sorted by name in byte order; gender and age are not used.
    std::vector<std::string> GetVoices(int32_t gender, int32_t age) const;
    // The first voice of that exact name; empty for none.
    std::string GetVoiceID(const std::string& name) const;
    // As GetVoiceID, but the name itself when no voice has it.
    std::string VoiceIDFromName(const std::string& name) const;
    // Empty for an empty identifier or one that names no voice.
    std::string GetVoiceName(const std::string& voice) const;
    // As GetVoiceName, but the identifier itself when it would be empty.
    std::string VoiceNameFromID(const std::string& voice) const;
    // False for an identifier that names no installed voice.
    bool DescribeVoice(const std::string& voice, QSVoiceDescription& description) const;

    // Starts speaking the text in sentence case and returns at once; the callback, which may be
    // empty, hears of the end on the main thread. An empty text is reported before Speak
    // returns and leaves the running utterance alone; any other ends the last one unreported.
    // Without a sound output, or without any voice, nothing is spoken and nothing reported.
    void Speak(const std::string& text, const QSVoiceSpec& voice,
               std::shared_ptr<QSSpeechCallbackObject> callback);
    // Ends the speech; its end is never reported.
    void Stop();
    void Pause();
    void Continue();
    bool IsPaused() const;
    bool IsSpeaking() const;

    // One turn of the report timer: tells the callback once when the current utterance was
    // spoken to its end. The engine's timer calls it; so may a test.
    void DeliverFinishedReport();

    // Lower case, then a capital for the first ASCII letter of each sentence.
    static std::string ToSentenceCase(const std::string& text);
    // The voice setting as spoken: the setting itself when its voice is installed, else the
    // first male adult voice (then male, then any) at the medium rate and normal pitch. Throws
    // QSTextToSpeechException when there is no voice at all.
    QSVoiceSpec ResolveVoiceSpec(const QSVoiceSpec& voice) const;

private:
    QSTextToSpeechEngine();

    class ReportTimer : public QSPeriodicAction {
    public:
        explicit ReportTimer(QSTextToSpeechEngine& engine) : mEngine(engine) {}
        void Perform() override { mEngine.DeliverFinishedReport(); }
        bool RunsWhileTyping() const override { return true; }

    private:
        QSTextToSpeechEngine& mEngine;
    };

    void SpeakResolved(const std::string& text, const QSVoiceSpec& voice,
                       std::shared_ptr<QSSpeechCallbackObject> callback);

    std::unique_ptr<QSTextToSpeechEngineImp> mImp;
    // Sorted by name once, when the engine is made.
    std::vector<std::string> mVoices;
    std::optional<bool> mSoundOutput;
    std::shared_ptr<QSSpeechCallbackObject> mCallback;
    // Every speak and stop starts a new current utterance, so that the end of one stopped or
    // replaced is never told to the next.
    uint64_t mUtterance = 0;
    bool mReported = true;
    ReportTimer mTimer{*this};
    std::unique_ptr<QSPeriodicActionInvoker> mTimerInvoker;
};
