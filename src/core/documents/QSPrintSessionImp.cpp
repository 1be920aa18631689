/*
 * Replaces the owner's session through the installed factory; an earlier session ends only after
 * the new one is made.
 */
#include "core/documents/QSPrintSessionImp.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSPrintFactory.h"
#include "core/ui/QSPrintSpec.h"

std::unique_ptr<QSPrintSessionImp>& QSPrintSessionImp::Create(
    std::unique_ptr<QSPrintSessionImp>& owner, const QSPrintSpec& spec) {
    owner = QSAbstractSingleton<QSPrintFactory>::The().CreatePrintSession(spec);
    return owner;
}
