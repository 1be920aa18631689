// Installs the platform services once, before the first platform test, as the application's
// main does; the test main has already made the Qt application and pointed the user's folders
// at a temporary folder.
#include "platform/QSInstallPlatformServices.h"

#include <gtest/gtest.h>

namespace {
class PlatformEnvironment : public ::testing::Environment {
public:
    void SetUp() override { QSInstallPlatformServices(); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new PlatformEnvironment);
} // namespace
