// PDFs imported in the test program are read by the built reader module, and its panes have
// their spelling parts, as the program's start-up installs them.
#include "support/formats/BuiltPdfReader.h"
#include "support/spelling/SpellingPartsEnvironment.h"

namespace {
[[maybe_unused]] const bool kBuiltPdfReader = qs::test::UseBuiltPdfReader();
[[maybe_unused]] ::testing::Environment* const kSpellingParts =
    ::testing::AddGlobalTestEnvironment(new SpellingPartsEnvironment);
} // namespace
