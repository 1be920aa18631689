// What the revision commands ask before they enable their items: the script text the writer is
// working in and whether the application lets the command run now.
#pragma once

#include <cstdint>

class QSSPText;

namespace QSRevisionCommandGate {

// The text of the active text display when that is a script text, else null.
QSSPText* ActiveScriptText();
// False while the application's command gate bars the command; true without an application.
bool IsAllowed(int32_t command);

} // namespace QSRevisionCommandGate
