// The platform's printing services that the core asks for: for now, the print area.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>

class QSPrintAreaImp;

// Installed by the platform layer at start-up; there is no default.
class QSPrintFactory {
public:
    virtual ~QSPrintFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<QSPrintAreaImp> CreatePrintAreaImp() = 0;
};
