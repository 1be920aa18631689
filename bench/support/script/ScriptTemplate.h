// New scripts of the benchmarks take their elements from the source tree's screenplay template,
// as the program's take them from its installed one.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "xml/documents/QSXMLScriptTemplate.h"

#include <filesystem>
#include <memory>

inline void InstallScriptTemplate() {
    using Holder = QSAbstractSingleton<QSDefaultElementsSource>;
    if (Holder::Instance() == nullptr)
        Holder::Install(std::make_unique<QSXMLScriptTemplate>(
            QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "resources" / "Templates" / "Script" /
                       "Screenplay.qsxt")));
}
