/*
 * Puts a parts maker into the QSContinuedsParts holder, handing over its ownership, and empties
 * the holder again on removal.
 */
#include "continueds/QSInstallContinueds.h"

#include "continueds/QSContinuedsPartsMaker.h"
#include "core/base/QSAbstractSingleton.h"

#include <memory>

void QSInstallContinueds() {
    QSAbstractSingleton<QSContinuedsParts>::Install(std::make_unique<QSContinuedsPartsMaker>());
}

void QSRemoveContinueds() {
    QSAbstractSingleton<QSContinuedsParts>::Reset();
}
