// The views' tests run on the program's own services: the platform's (preferences in memory
// alone, with the windows' own), the engine texts' on Qt and the documents', with the source
// tree's screenplay template and the cues' automatic CONT'D marks, installed once for the test
// binary as the program's start installs them. Context menus pop up as recordings that nobody
// answers, since no writer is there to dismiss a real one.
#pragma once

#include "continueds/QSInstallContinueds.h"
#include "core/base/QSAbstractSingleton.h"
#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallDesktopPlatformServices.h"
#include "platform/QSInstallPlatformServices.h"
#include "support/core/RecordingContextMenus.h"
#include "support/xml/SourceScriptTemplate.h"
#include "xml/QSDocumentServices.h"

#include <gtest/gtest.h>

class ViewsTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
        QSInstallDesktopPlatformServices();
        QSAbstractSingleton<QSContextMenuFactory>::Reset();
        QSAbstractSingleton<QSContextMenuFactory>::Install(
            std::make_unique<RecordingContextMenus>());
        QKInstallRozavServices();
        QSInstallDocumentServices();
        InstallSourceScriptTemplate();
        QSInstallContinueds();
    }
};

[[maybe_unused]] inline ::testing::Environment* const kViewsTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new ViewsTestEnvironment);
