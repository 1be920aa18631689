/*
 * Supplies the elements and lists of new scripts by parsing template files on demand. Each getter
 * fills its own optional on the first call and afterwards returns a reference into it, so elements
 * and lists each cost one parse. The static readers do the parsing through ReadScript and keep
 * nothing.
 */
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

// The template parsed as a script file; raises naming the file when it is none.
std::unique_ptr<QSXMLDocument> ReadScript(const QSFileSpec& file) {
    std::string why;
    std::unique_ptr<QSXMLDocument> document =
        QSXMLDocumentFactory::The().CreateFromFile(QSFile(file), &why);
    if (!document)
        Refuse(file, why);
    // A text document passes the factory's checks too, so the class is tested here. The
    // static_casts in ReadElements and ReadLists rely on this test.
    if (dynamic_cast<QSSPXMLDocument*>(document.get()) == nullptr)
        Refuse(file, "it is not a script");
    return document;
}
} // namespace

const QSElementList& QSXMLScriptTemplate::GetDefaultElements() {
    // If ReadElements raises, the optional stays empty and the next call tries the file again.
    if (!mElements)
        mElements = ReadElements(mFile);
    return *mElements;
}

const QSElementList& QSXMLScriptTemplate::GetMultiCameraElements() {
    // Only the file name is exchanged: "/t/Script/Screenplay.qsxt" leads to
    // "/t/Script/Multi-Camera.qsxt".
    if (!mMultiCameraElements)
        mMultiCameraElements = ReadElements(QSFileSpec(
            std::filesystem::path(mFile.GetPath()).parent_path() / kMultiCameraTemplate));
    return *mMultiCameraElements;
}

const QSRavuzArazLists& QSXMLScriptTemplate::GetDefaultLists() {
    if (!mLists)
        mLists = ReadLists(mFile);
    return *mLists;
}

QSElementList QSXMLScriptTemplate::ReadElements(const QSFileSpec& file) {
    const std::unique_ptr<QSXMLDocument> document = ReadScript(file);
    auto* script = static_cast<QSSPXMLDocument*>(document.get());
    QSElementList elements;
    if (!script->ReadElementsInto(elements) || elements.GetCount() == 0)
        Refuse(file, "it holds no element settings");
    return elements;
}

QSRavuzArazLists QSXMLScriptTemplate::ReadLists(const QSFileSpec& file) {
    const std::unique_ptr<QSXMLDocument> document = ReadScript(file);
    QSRavuzArazLists lists;
    // The result isn't tested, unlike in ReadElements, because a template may do without these
    // lists.
    static_cast<QSSPXMLDocument&>(*document).ReadRavuzArazListsInto(lists);
    return lists;
}

void QSInstallScriptTemplate() {
    // The directory factory is asked at once and must be installed before this runs. The template
    // itself is not opened until a getter is called.
    const QSDirectory folder =
        QSAbstractSingleton<QSDirectoryFactory>::The().GetTemplatesDirectory().GetSubdirectory(
            kScriptTemplates);
    QSAbstractSingleton<QSDefaultElementsSource>::Install(
        std::make_unique<QSXMLScriptTemplate>(folder.GetFile(kScreenplayTemplate).GetSpec()));
}
