// Installs the Qt font families before the first test, as the platform does at start-up, so
// that the font mapping resolves the engine's family names as it will in the program.
#include "core/base/QSAbstractSingleton.h"
#include "text/qt/QKFontFamilyProvider.h"

#include <gtest/gtest.h>

namespace {
class EngineFontsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QSAbstractSingleton<QSFontFamilyProvider>::Install(
            std::make_unique<QKFontFamilyProvider>());
    }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new EngineFontsEnvironment);
} // namespace
