// The views' tests run on the program's own services: the platform's (preferences in memory
// alone) and the engine texts' on Qt, installed once for the test binary as the program's start
// installs them.
#pragma once

#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"

#include <gtest/gtest.h>

class ViewsTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
        QKInstallRozavServices();
    }
};

[[maybe_unused]] inline ::testing::Environment* const kViewsTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new ViewsTestEnvironment);
