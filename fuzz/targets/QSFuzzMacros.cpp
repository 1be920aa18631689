// A macro of a script text's data stream: what it reads writes the same bytes once read again.

#include "QSFuzzTargets.h"

#include "QSFuzzRoundTrip.h"

#include "script/text/QSMacroObject.h"
#include "script/typing/QSDefaultMacros.h"

#include <memory>

namespace {

constexpr const char* kTarget = "Macros";

} // namespace

int QSFuzzMacros(const uint8_t* data, size_t size) {
    return QSFuzzFramedObject(kTarget, data, size,
                              [] { return std::make_unique<QSMacroObject>(); });
}

std::vector<QSFuzzSeed> QSFuzzMacrosSeeds() {
    QSMacroObject alias = QSDefaultMacros::Make().front();
    alias.SetAlias("int");
    alias.SetActivateIn("Action\xFF" "Scene Heading\xFF");
    alias.SetFlags(QSMacroObject::kConfirm | QSMacroObject::kMatchCase);
    return {{"new", QSFuzzWriteFramed(QSMacroObject())}, {"alias", QSFuzzWriteFramed(alias)}};
}
