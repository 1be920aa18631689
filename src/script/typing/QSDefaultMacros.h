// The macros a new script starts with: scene-heading parts, parentheticals and transitions on
// Alt with the digits, and Alt and Shift with the digits.
#pragma once

#include "script/text/QSMacroObject.h"

#include <vector>

namespace QSDefaultMacros {
std::vector<QSMacroObject> Make();
} // namespace QSDefaultMacros
