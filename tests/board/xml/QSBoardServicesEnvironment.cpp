// The tests of boards inside scripts run on the board services, as the program's start installs
// them; new scripts take their elements from the source tree's template.
#include "board/QSInstallBoardServices.h"
#include "support/xml/SourceScriptTemplate.h"

#include <gtest/gtest.h>

namespace {

class BoardServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        InstallSourceScriptTemplate();
        QSInstallBoardServices();
    }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new BoardServicesEnvironment);

} // namespace
