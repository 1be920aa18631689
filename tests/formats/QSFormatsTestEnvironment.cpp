// New scripts of the formats tests take their elements from the source tree's template; PDFs
// are read by the built reader module.
// Their cues take automatic CONT'D marks, as the program's services give them.
#include "support/continueds/ContinuedsPartsEnvironment.h"
#include "support/formats/BuiltPdfReader.h"
#include "support/xml/SourceScriptTemplate.h"

namespace {
[[maybe_unused]] const bool kBuiltPdfReader = qs::test::UseBuiltPdfReader();
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SourceScriptTemplateEnvironment);
[[maybe_unused]] ::testing::Environment* const kContinuedsParts =
    ::testing::AddGlobalTestEnvironment(new ContinuedsPartsEnvironment);
} // namespace

// The PDF library's look-up of the standard fonts has fontconfig keep a configuration it never
// frees; the leak checker is told of that one library only, so that the layer's own allocations
// stay checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
