// The one text-to-speech engine of the process: how it comes into being and goes away.
#pragma once

#include "core/base/QSException.h"

#include <memory>

// Raised by the platform's speech implementation when it cannot provide speech.
class QSTextToSpeechException : public QSException {
public:
    QSTextToSpeechException() : QSException("error", 0) {}
};

// The platform's speech synthesis; the platform layer derives from it.
class QSTextToSpeechEngineImp {
public:
    virtual ~QSTextToSpeechEngineImp() = default;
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
// and the holder's Reset destroys it, after which another may be created.
class QSTextToSpeechEngine {
public:
    // Makes the engine and installs it. Throws a QSException when an engine already exists, and
    // passes on the QSTextToSpeechException of a platform that cannot speak; either way nothing
    // is installed.
    static QSTextToSpeechEngine& Create();
    virtual ~QSTextToSpeechEngine() = default;

    QSTextToSpeechEngine(const QSTextToSpeechEngine&) = delete;
    QSTextToSpeechEngine& operator=(const QSTextToSpeechEngine&) = delete;

    // The engine that exists; an assertion failure when there is none.
    static QSTextToSpeechEngine& The();
    // True from the first engine made onwards, false after a platform that could not speak.
    static bool IsSpeechEnabled();

private:
    QSTextToSpeechEngine();

    std::unique_ptr<QSTextToSpeechEngineImp> mImp;
};
