#include "text/textinterface/QSTextToSpeechEngine.h"

#include "core/base/QSAbstractSingleton.h"
#include "text/textinterface/QSSpeechAvailability.h"

namespace {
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
}

QSTextToSpeechEngine& QSTextToSpeechEngine::The() {
    QSTextToSpeechEngine* engine = QSAbstractSingleton<QSTextToSpeechEngine>::Instance();
    QS_ASSERT(engine != nullptr);
    return *engine;
}

bool QSTextToSpeechEngine::IsSpeechEnabled() {
    return SpeechAvailable();
}
