// New scripts of the spelling window tests take their elements from the source tree's template,
// and their panes have their spelling parts, as in the program.
// Their cues take automatic CONT'D marks, as the program's services give them.
#include "support/continueds/ContinuedsPartsEnvironment.h"
#include "support/spelling/SpellingPartsEnvironment.h"
#include "support/xml/SourceScriptTemplate.h"

namespace {
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SourceScriptTemplateEnvironment);
[[maybe_unused]] ::testing::Environment* const kSpellingParts =
    ::testing::AddGlobalTestEnvironment(new SpellingPartsEnvironment);
[[maybe_unused]] ::testing::Environment* const kContinuedsParts =
    ::testing::AddGlobalTestEnvironment(new ContinuedsPartsEnvironment);
} // namespace
