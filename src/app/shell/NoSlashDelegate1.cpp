/*
 * Refuses a file name that a save must not use, and tells the writer why before it returns. The
 * two checks are independent, keep no state and compare different things: one the name's
 * characters, the other the whole path against the open documents.
 */
#include "app/shell/NoSlashDelegate1.h"

#include "app/shell/QKDocumentController.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/files/QSFileSpec.h"
#include "core/ui/QSDialogFactory.h"

#include <filesystem>

namespace {
void AlertRefused(const std::string& message, const std::string& informative) {
    // Without a dialog factory the refusal still stands, but silently.
    if (QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance())
        factory->Alert(message, informative, QSAlertType::OK, QSDialogTypeCaution, nullptr,
                       std::string(), std::string());
}
} // namespace

NoSlashDelegate1& NoSlashDelegate1::defaultDelegate() {
    static NoSlashDelegate1 delegate;
    return delegate;
}

bool NoSlashDelegate1::IsValidFilename(const std::string& fileName) const {
    if (fileName.find('/') == std::string::npos)
        return true;
    AlertRefused("“" + fileName + "” cannot be the name of a file.",
                 "A file's name must not hold “/”.");
    return false;
}

std::optional<std::string> NoSlashDelegate1::UserEnteredFilename(const std::string& path) const {
    // Files are matched by identity on disk, so a link to an open document is refused too. A path
    // where no file exists yet matches nothing and passes.
    const QKDocumentController* documents = QSAbstractSingleton<QKDocumentController>::Instance();
    if (documents == nullptr || documents->FindDocument(QSFileSpec(path)) == nullptr)
        return path;
    const std::string name = std::filesystem::path(path).filename().string();
    AlertRefused("“" + name + "” is open in Quillstone.",
                 "Choose another name, or close “" + name + "” first.");
    return std::nullopt;
}
