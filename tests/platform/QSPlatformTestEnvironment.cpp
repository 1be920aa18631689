// Installs the platform services once, before the first platform test, as the application's
// main does; the test main has already made the Qt application and pointed the user's folders
// at a temporary folder. The program's steps only note what was installed before them.
#include "QSPlatformTestEnvironment.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/prefs/QSPrefsDataStore.h"
#include "platform/QSInstallDesktopPlatformServices.h"
#include "platform/QSInstallPlatformServices.h"
#include "platform/graphics/QKGraphicsFactory.h"

#include <gtest/gtest.h>

namespace {
QSPlatformStepWitness gRavuzArazStep;
QSPlatformStepWitness gSpellingStep;

QSPlatformStepWitness Witness() {
    QSPlatformStepWitness witness;
    witness.mRan = true;
    witness.mGraphics =
        dynamic_cast<QKGraphicsFactory*>(QSAbstractSingleton<QSGraphicsFactory>::Instance()) !=
        nullptr;
    witness.mDataStore = QSAbstractSingleton<QSPrefsDataStore>::Instance() != nullptr;
    witness.mTimers = QSAbstractSingleton<QSPeriodicActionFactory>::Instance() != nullptr;
    return witness;
}

class PlatformEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QSPlatformServiceSteps steps;
        steps.mInstallRavuzAraz = [] { gRavuzArazStep = Witness(); };
        steps.mInstallSpelling = [] { gSpellingStep = Witness(); };
        QSInstallPlatformServices(QSPreferencesStorage::kUserFile, steps);
        QSInstallDesktopPlatformServices();
    }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new PlatformEnvironment);
} // namespace

const QSPlatformStepWitness& GetRavuzArazStepWitness() {
    return gRavuzArazStep;
}

const QSPlatformStepWitness& GetSpellingStepWitness() {
    return gSpellingStep;
}
