// The platform's printing services that the core asks for: the print area, the default print
// settings and the printing sessions.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>

class QSPrintAreaImp;
class QSPrintSessionImp;
class QSPrintSpec;
class QSPrintSpecImp;

// Installed by the platform layer at start-up; there is no default.
class QSPrintFactory {
public:
    virtual ~QSPrintFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<QSPrintAreaImp> CreatePrintAreaImp() = 0;
    // Over the process-wide default print settings, which get the document paper first.
    [[nodiscard]] virtual std::shared_ptr<QSPrintSpecImp> CreatePrintSpec() = 0;
    // Over a new record of the default settings with the document paper, for one print command
    // alone: what it changes (orientation, paper) reaches no other document.
    [[nodiscard]] virtual std::shared_ptr<QSPrintSpecImp> NewPrintSpec() = 0;
    // Null for an empty specification or one that is not the platform's.
    [[nodiscard]] virtual std::unique_ptr<QSPrintSessionImp>
    CreatePrintSession(const QSPrintSpec& spec) = 0;
};
