// The boards of cards made by the board view's tests have their cards' spelling checker, and the
// card editors their spelling parts, as in the program.
#include "support/spelling/SpellingPartsEnvironment.h"

namespace {
[[maybe_unused]] ::testing::Environment* const kSpellingParts =
    ::testing::AddGlobalTestEnvironment(new SpellingPartsEnvironment);
} // namespace
