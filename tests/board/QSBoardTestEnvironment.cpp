// New scripts of the board tests take their elements from the source tree's template, and the
// boards' and the scenes' undo steps from their makers.
// Their cues take automatic CONT'D marks, as the program's services give them.
#include "support/board/UndoMakersEnvironment.h"
#include "support/continueds/ContinuedsPartsEnvironment.h"
#include "support/xml/SourceScriptTemplate.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SourceScriptTemplateEnvironment);
[[maybe_unused]] ::testing::Environment* const kUndoMakers =
    ::testing::AddGlobalTestEnvironment(new UndoMakersEnvironment);

[[maybe_unused]] ::testing::Environment* const kContinuedsParts =
    ::testing::AddGlobalTestEnvironment(new ContinuedsPartsEnvironment);
} // namespace
