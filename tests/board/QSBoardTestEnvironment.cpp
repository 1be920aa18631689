// New scripts of the board tests take their elements from the source tree's template, and the
// boards' and the scenes' undo steps from their makers.
#include "support/board/UndoMakersEnvironment.h"
#include "support/xml/SourceScriptTemplate.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SourceScriptTemplateEnvironment);
[[maybe_unused]] ::testing::Environment* const kUndoMakers =
    ::testing::AddGlobalTestEnvironment(new UndoMakersEnvironment);

} // namespace
