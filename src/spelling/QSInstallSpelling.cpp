#include "spelling/QSInstallSpelling.h"

#include "core/base/QSAbstractSingleton.h"
#include "spelling/QKNSSpellCheckEngine.h"

#include <memory>

void QSInstallSpelling() {
    QSAbstractSingleton<QSSpellCheckEngineImp>::Install(
        std::make_unique<QKNSSpellCheckEngine>(&QKSpellingPaths::ForProgram));
}

void QSRemoveSpelling() {
    QSAbstractSingleton<QSSpellCheckEngineImp>::Reset();
}
