// The screenplay template of the source tree, installed as the source of new scripts' elements
// the way the program installs its own, for test programs that make scripts.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "xml/documents/QSXMLScriptTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

inline QSFileSpec SourceScriptTemplate() {
    return QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "resources" / "Templates" / "Script" /
                      "Screenplay.qsxt");
}

inline void InstallSourceScriptTemplate() {
    QSAbstractSingleton<QSDefaultElementsSource>::Install(
        std::make_unique<QSXMLScriptTemplate>(SourceScriptTemplate()));
}

class SourceScriptTemplateEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InstallSourceScriptTemplate(); }
};
