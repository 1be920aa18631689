// New scripts of the characters tests take their elements from the source tree's template.
// Their cues take automatic CONT'D marks, as the program's services give them.
#include "support/continueds/ContinuedsPartsEnvironment.h"
#include "support/xml/SourceScriptTemplate.h"

namespace {
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SourceScriptTemplateEnvironment);
[[maybe_unused]] ::testing::Environment* const kContinuedsParts =
    ::testing::AddGlobalTestEnvironment(new ContinuedsPartsEnvironment);
} // namespace
