/*
 * Combines script files into one new untitled document. The command first requires the current
 * script to be saved, then builds a list without duplicates, the current file at its head, and
 * refuses if a listed file is open with unsaved changes. The combine window then gets the first
 * file as the base and the others as a list. Once it is confirmed, the default template is opened
 * as a script, filled with the files and handed to the document controller.
 */
#include "app/shell/QKFileCombiner.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKQuillstoneDocumentFactory.h"
#include "app/shell/QKSPDocument.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSException.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/files/QSFile.h"
#include "core/ui/QSDialogFactory.h"
#include "document/QSSPDocument.h"
#include "formats/combine/QSCombineScriptsWindow.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

constexpr const char* kCombiningFiles = "Combining Files";
constexpr const char* kCombinedCopy = "Combined Copy";
constexpr int kOneButtonAlert = 0;

void Alert(const std::string& message, const std::string& informative) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return;
    const QSDialogType oneButton(std::make_unique<QSDialogTypeImp>(kOneButtonAlert));
    factory->Alert(message, informative, 0, oneButton, nullptr, "", "");
}

// Asks the file system, so two spellings of a path, or a link and its target, count as one file.
// When that fails, as for a file that does not exist, the path texts decide.
bool IsSameFile(const QSFileSpec& a, const QSFileSpec& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(a.GetPath(), b.GetPath(), error);
    return error ? a.GetPath() == b.GetPath() : same;
}

} // namespace

bool QKFileCombiner::CanCombine(const QKDocumentController& documents) {
    return documents.GetCombineScriptsWindow() != nullptr;
}

void QKFileCombiner::RunCombineCommand(QKSPDocument& current, QKDocumentController& documents) {
    if (current.IsModified() || !current.HasFile()) {
        Alert(kCombiningFiles, "Current file must be saved before combining");
        return;
    }
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return;
    const std::vector<std::string> chosen = factory->RunMessageOpenPanel(
        {"qsx"}, "Choose Files", "Combine", "", true, current.GetWindow());
    if (chosen.empty())
        return;
    // The current file must stay first, since ShowCombineDialog takes the front as the base. With
    // A current and B, A and B chosen, the list ends as A, B.
    std::vector<QSFileSpec> files = {current.GetFileSpec()};
    for (const std::string& path : chosen) {
        const QSFileSpec file(path);
        if (std::none_of(files.begin(), files.end(),
                         [&](const QSFileSpec& kept) { return IsSameFile(kept, file); }))
            files.push_back(file);
    }
    // A chosen file that is not open passes. The names are gathered so that one alert lists them
    // all, as "A, B".
    std::string unsaved;
    for (const QSFileSpec& file : files) {
        const QKRozavDocument* open = documents.FindDocument(file);
        if (open != nullptr && open->IsModified())
            unsaved += (unsaved.empty() ? "" : ", ") + file.GetName();
    }
    if (!unsaved.empty()) {
        Alert(kCombiningFiles, "Files must be saved before combining:\n" + unsaved);
        return;
    }
    ShowCombineDialog(std::move(files), documents);
}

bool QKFileCombiner::ShowCombineDialog(std::vector<QSFileSpec> files,
                                       QKDocumentController& documents) {
    QSCombineScriptsWindow* window = documents.GetCombineScriptsWindow();
    if (window == nullptr || files.empty())
        return false;
    // Must be held by a shared pointer, because Combine calls shared_from_this. The base then
    // leaves the list, so it is not added a second time below.
    const auto combiner = std::make_shared<QKFileCombiner>(files.front(), documents);
    files.erase(files.begin());
    if (!window->Run(files, combiner->GetBaseFile()))
        return false;
    for (QSFileSpec& file : files)
        combiner->AddFile(std::move(file));
    combiner->Combine();
    // True means the window was confirmed and Combine ran; Combine can still end without a
    // document.
    return true;
}

QSFileSpec QKFileCombiner::GetDefaultScriptTemplate() {
    QSDirectoryFactory* folders = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    if (folders == nullptr)
        return {};
    const QSFileSpec file = folders->GetTemplatesDirectory()
                                .GetSubdirectory("Script")
                                .GetFile("Screenplay.qsxt")
                                .GetSpec();
    // The error code overloads report a missing folder or file as false instead of throwing. The
    // empty spec returned then makes Combine stop before it opens anything.
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::path(file.GetPath()).parent_path(),
                                       error) ||
        !std::filesystem::is_regular_file(file.GetPath(), error))
        return {};
    return file;
}

std::string QKFileCombiner::MakeUniqueName(const QKDocumentController& documents) {
    std::vector<std::string> titles;
    for (const QKRozavDocument* document : documents.GetDocuments())
        titles.push_back(document->GetTitle());
    // Only titles of open documents count. With "Combined Copy" and "Combined Copy 2" open, the
    // loop tries 2, then 3, and gives "Combined Copy 3".
    std::string name = kCombinedCopy;
    for (int number = 2; std::find(titles.begin(), titles.end(), name) != titles.end(); ++number)
        name = std::string(kCombinedCopy) + " " + std::to_string(number);
    return name;
}

void QKFileCombiner::Combine() {
    // Cleared first, so that each early return below leaves no result from a previous run.
    mCombined = nullptr;
    const QSFileSpec templateFile = GetDefaultScriptTemplate();
    if (templateFile.GetPath().empty())
        return;
    // Keeps the combiner alive for the whole opening, as a later completion would need.
    const std::shared_ptr<QSFileCombiner> keep = shared_from_this();
    std::unique_ptr<QKRozavDocument> opened;
    try {
        opened = QKQuillstoneDocumentFactory::OpenDocument(templateFile);
        auto* script = dynamic_cast<QKSPDocument*>(opened.get());
        if (script == nullptr)
            return;
        CombineInto(&script->GetSPDocument());
    } catch (const QSAssert&) {
        // Caught ahead of the general handler, so a failed assertion reaches the caller instead of
        // becoming an alert.
        throw;
    } catch (const std::exception& failure) {
        // The half-combined document goes unseen.
        Alert("The files could not be combined.", failure.what());
        return;
    }
    // The document was opened from the template's own file. Without the empty spec it would still
    // point there, and a later Save could overwrite the template.
    QSFileSpec none;
    opened->SetFileSpec(none);
    opened->SetUntitledName(MakeUniqueName(mDocuments));
    opened->SetModified(true);
    // Ownership passes to the controller here. The name is chosen before this call, so the new
    // document's own title is not among those compared.
    mCombined = mDocuments.AddUntitledDocument(std::move(opened));
}
