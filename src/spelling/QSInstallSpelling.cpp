/*
 * Installs the engine before the parts and removes them in reverse; ForProgram is handed over as a
 * function, so no folder is looked up here.
 */
#include "spelling/QSInstallSpelling.h"

#include "core/base/QSAbstractSingleton.h"
#include "spelling/QKHunspellChecker.h"
#include "spelling/QSSpellingPartsMaker.h"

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
