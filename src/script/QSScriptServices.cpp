/*
 * Hands ownership of a new registry notifier to the singleton slot of its abstract base type.
 */
#include "script/QSScriptServices.h"

#include "core/base/QSAbstractSingleton.h"
#include "script/processors/QSTextProcessorRegistryNotifier.h"

#include <memory>

void QSInstallScriptServices() {
    QSAbstractSingleton<QSTextProcessorNotifier>::Install(
        std::make_unique<QSTextProcessorRegistryNotifier>());
}
