// New scripts of the settings window's tests take their elements from the source tree's template.
#include "support/xml/SourceScriptTemplate.h"

namespace {
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SourceScriptTemplateEnvironment);
} // namespace
