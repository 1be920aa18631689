// The engine texts start on Qt once for a test binary, as the program starts them, and stop
// after the last test, while the application still runs.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/qt/QKRozavServices.h"
#include "text/qt/QKFontFamilyProvider.h"

#include <gtest/gtest.h>

#include <memory>

class RozavServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QSAbstractSingleton<QSFontFamilyProvider>::Install(
            std::make_unique<QKFontFamilyProvider>());
        QKInstallRozavServices();
    }
    void TearDown() override {
        QSAbstractSingleton<QSRozavFactory>::Reset();
        QSAbstractSingleton<QKRozavDependancyMgr>::Reset();
        QSAbstractSingleton<QSFontFamilyProvider>::Reset();
    }
};
