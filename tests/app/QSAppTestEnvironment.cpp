// PDFs imported in the test program are read by the built reader module.
#include "support/formats/BuiltPdfReader.h"

namespace {
[[maybe_unused]] const bool kBuiltPdfReader = qs::test::UseBuiltPdfReader();
} // namespace
