// New scripts of the navigator tests take their elements from the source tree's template; the
// navigator window's buffered rebuild takes its timer from fake timers that fire only by hand.
// Their cues take automatic CONT'D marks, as the program's services give them.
#include "core/base/QSAbstractSingleton.h"
#include "support/continueds/ContinuedsPartsEnvironment.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/xml/SourceScriptTemplate.h"

#include <memory>

namespace {

class FakeTimersEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QSAbstractSingleton<QSPeriodicActionFactory>::Install(
            std::make_unique<FakePeriodicActionFactory>());
    }
    void TearDown() override { QSAbstractSingleton<QSPeriodicActionFactory>::Reset(); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SourceScriptTemplateEnvironment);
[[maybe_unused]] ::testing::Environment* const kTimersEnvironment =
    ::testing::AddGlobalTestEnvironment(new FakeTimersEnvironment);

[[maybe_unused]] ::testing::Environment* const kContinuedsParts =
    ::testing::AddGlobalTestEnvironment(new ContinuedsPartsEnvironment);
} // namespace
