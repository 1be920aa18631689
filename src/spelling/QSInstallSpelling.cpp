#include "spelling/QSInstallSpelling.h"

#include "core/base/QSAbstractSingleton.h"
#include "editing/spelling/QSSpellingPartsMaker.h"
#include "spelling/QKHunspellChecker.h"

#include <memory>

void QSInstallSpelling() {
    QSAbstractSingleton<QSSpellCheckEngineImp>::Install(
        std::make_unique<QKHunspellChecker>(&QKSpellingPaths::ForProgram));
    QSAbstractSingleton<QSSpellingParts>::Install(std::make_unique<QSSpellingPartsMaker>());
}

void QSRemoveSpelling() {
    QSAbstractSingleton<QSSpellingParts>::Reset();
    QSAbstractSingleton<QSSpellCheckEngineImp>::Reset();
}
