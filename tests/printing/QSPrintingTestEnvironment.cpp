// The cues of the printing tests' scripts take automatic CONT'D marks, as the program's services
// give them.
#include "support/continueds/ContinuedsPartsEnvironment.h"

namespace {
[[maybe_unused]] ::testing::Environment* const kContinuedsParts =
    ::testing::AddGlobalTestEnvironment(new ContinuedsPartsEnvironment);
} // namespace
