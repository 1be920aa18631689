// The views' panes have their spelling parts, as in the program.
#include "support/spelling/SpellingPartsEnvironment.h"

namespace {
[[maybe_unused]] ::testing::Environment* const kSpellingParts =
    ::testing::AddGlobalTestEnvironment(new SpellingPartsEnvironment);
} // namespace
