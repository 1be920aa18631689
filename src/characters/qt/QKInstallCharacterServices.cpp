/*
 * Hands the singleton holder ownership of the Qt factory under its abstract type.
 */
#include "characters/qt/QKInstallCharacterServices.h"

#include "characters/qt/QKHighlightCharactersDlg.h"
#include "core/base/QSAbstractSingleton.h"

#include <memory>

void QKInstallCharacterServices() {
    QSAbstractSingleton<QSHighlightCharactersDlgFactory>::Install(
        std::make_unique<QKHighlightCharactersDlgFactory>());
}
