#include "text/textinterface/QSTextToSpeechEngine.h"

#include "core/base/QSAbstractSingleton.h"

namespace {
QSTextToSpeechEngine* sCurrentEngine = nullptr;
bool sSpeechAvailable = false;
} // namespace

QSTextToSpeechEngine::QSTextToSpeechEngine() {
    if (sCurrentEngine != nullptr)
        throw QSException("More than one text-to-speech object cannot be created.", 0);
    sSpeechAvailable = true;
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
        sSpeechAvailable = false;
        throw;
    }
    sCurrentEngine = this;
}

QSTextToSpeechEngine::~QSTextToSpeechEngine() {
    mImp.reset();
    sCurrentEngine = nullptr;
}

QSTextToSpeechEngine& QSTextToSpeechEngine::Instance() {
    QS_ASSERT(sCurrentEngine != nullptr);
    return *sCurrentEngine;
}

bool QSTextToSpeechEngine::IsSpeechEnabled() {
    return sSpeechAvailable;
}
