/*
 * Hands a new QSRozavAttributeTextFactory to the singleton that serves QSAttributeTextFactory,
 * which then owns it.
 */
#include "enginetext/QSEngineTextServices.h"

#include "core/base/QSAbstractSingleton.h"
#include "enginetext/text/QSRozavAttributeTextFactory.h"

#include <memory>

void QSInstallEngineTextServices() {
    QSAbstractSingleton<QSAttributeTextFactory>::Install(
        std::make_unique<QSRozavAttributeTextFactory>());
}
