#include "spelling/QSInstallSpelling.h"

#include "core/base/QSAbstractSingleton.h"
#include "spelling/QKHunspellChecker.h"

#include <memory>

void QSInstallSpelling() {
    QSAbstractSingleton<QSSpellCheckEngineImp>::Install(
        std::make_unique<QKHunspellChecker>(&QKSpellingPaths::ForProgram));
}

void QSRemoveSpelling() {
    QSAbstractSingleton<QSSpellCheckEngineImp>::Reset();
}
