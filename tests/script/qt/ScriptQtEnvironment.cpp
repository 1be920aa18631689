// The engine texts start on Qt once for the binary, for every test in it.
#include "support/enginetext/qt/RozavServicesEnvironment.h"

namespace {
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new RozavServicesEnvironment);
}
