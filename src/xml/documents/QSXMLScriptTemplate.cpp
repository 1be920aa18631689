#include "xml/documents/QSXMLScriptTemplate.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/files/QSFile.h"
#include "xml/documents/QSSPXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {
constexpr const char* kScriptTemplates = "Script";
constexpr const char* kScreenplayTemplate = "Screenplay.qsxt";
constexpr const char* kMultiCameraTemplate = "Multi-Camera.qsxt";

[[noreturn]] void Refuse(const QSFileSpec& file, const std::string& why) {
    throw QSException("The screenplay template '" + file.GetPath() + "' cannot be read: " + why, 0);
}
} // namespace

const QSElementList& QSXMLScriptTemplate::GetDefaultElements() {
    if (!mElements)
        mElements = ReadElements(mFile);
    return *mElements;
}

const QSElementList& QSXMLScriptTemplate::GetMultiCameraElements() {
    if (!mMultiCameraElements)
        mMultiCameraElements = ReadElements(QSFileSpec(
            std::filesystem::path(mFile.GetPath()).parent_path() / kMultiCameraTemplate));
    return *mMultiCameraElements;
}

QSElementList QSXMLScriptTemplate::ReadElements(const QSFileSpec& file) {
    std::string why;
    const std::unique_ptr<QSXMLDocument> document =
        QSXMLDocumentFactory::The().CreateFromFile(QSFile(file), &why);
    if (!document)
        Refuse(file, why);
    auto* script = dynamic_cast<QSSPXMLDocument*>(document.get());
    if (!script)
        Refuse(file, "it is not a script");
    QSElementList elements;
    if (!script->ReadElementsInto(elements) || elements.GetCount() == 0)
        Refuse(file, "it holds no element settings");
    return elements;
}

void QSInstallScriptTemplate() {
    const QSDirectory folder =
        QSAbstractSingleton<QSDirectoryFactory>::The().GetTemplatesDirectory().GetSubdirectory(
            kScriptTemplates);
    QSAbstractSingleton<QSDefaultElementsSource>::Install(
        std::make_unique<QSXMLScriptTemplate>(folder.GetFile(kScreenplayTemplate).GetSpec()));
}
