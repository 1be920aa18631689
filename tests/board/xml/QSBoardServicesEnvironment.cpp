// The tests of boards inside scripts run on the board services, as the program's start installs
// them, over preferences in memory; new scripts take their elements from the source tree's
// template.
#include "board/QSInstallBoardServices.h"
#include "support/core/FakePreferences.h"
#include "support/xml/SourceScriptTemplate.h"

#include <gtest/gtest.h>

namespace {

class BoardServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        InstallSourceScriptTemplate();
        // The Ruru Rired takes the writer's snapping when its script has loaded.
        QSAbstractSingleton<QSPreferencesFactory>::Install(
            std::make_unique<FakePreferencesFactory>(mPreferences));
        QSInstallBoardServices();
    }

private:
    FakePreferenceValues mPreferences;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new BoardServicesEnvironment);

} // namespace
