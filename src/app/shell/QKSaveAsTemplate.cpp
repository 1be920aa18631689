/*
 * Asks where a template should go and writes it there by one of two routes. A file of the writer's
 * choice is left wholly to the template save panel, which does its own writing and alerting. My
 * Templates is handled here step by step: find or make the folder, ask for a name, check it,
 * confirm a replacement, then write. Each step that fails or is cancelled returns false before the
 * template is written.
 */
#include "app/shell/QKSaveAsTemplate.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKRozavDocument.h"
#include "app/shell/QKSaveAsDialog.h"
#include "app/shell/QSFileNameFilter.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/documents/QSDocument.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/files/QSFileSpec.h"
#include "core/ui/QSDialogFactory.h"
#include "formats/saveas/QSQuillstoneTemplateFormat.h"

#include <QApplication>

#include <exception>
#include <memory>

namespace {

// The answer of the replace question's first button, which is an OK button relabelled "Replace".
constexpr int kReplaceAnswer = QSAlertResult::OK;

constexpr const char* kTemplateSuffix = ".qsxt";

QSDialogFactory* Factory() {
    return QSAbstractSingleton<QSDialogFactory>::Instance();
}

} // namespace

bool QKSaveAsTemplate::Run() {
    QSDialogFactory* factory = Factory();
    // Checked once for the whole flow: both routes go on to use the document, and AddToMyTemplates
    // the factory, without testing for null again.
    if (factory == nullptr || mDocument.GetDocument() == nullptr)
        return false;
    const int answer = factory->AlertWithButtons(
        "Save As Template", "Create a custom Quillstone template?",
        "You can add this document to the Template Chooser, or save it to your computer.",
        "Save...", "Add to My Templates...", "Cancel", true, true, true, nullptr, {});
    switch (answer) {
    case kSaveToFile:
        return SaveToChosenFile();
    case kAddToMyTemplates:
        return AddToMyTemplates();
    // Cancel lands here, as does an answer that matches neither route.
    default:
        return false;
    }
}

bool QKSaveAsTemplate::SaveToChosenFile() {
    // The template panel refuses the file of a document open in any window.
    QKSaveScriptAsTemplateDialog panel(*mDocument.GetDocument(), "Save As Template",
                                       mDocument.GetDocument()->GetDisplayName(),
                                       QApplication::activeWindow());
    // The panel's own Run alerts when the write fails, so this route doesn't go through
    // WriteOrAlert.
    return panel.Run();
}

bool QKSaveAsTemplate::AddToMyTemplates() {
    QSDialogFactory* factory = Factory();
    QSDirectory folder;
    // Looking the folder up and creating it share one handler, so either failure is alerted before
    // the writer is asked for a name.
    try {
        folder = QSAbstractSingleton<QSDirectoryFactory>::The().GetUserTemplatesDirectory();
        if (!folder.Exists())
            folder.Create();
    } catch (const std::exception& failure) {
        QKDocumentController::Alert("The folder of your templates could not be made.",
                                    failure.what(), &mDocument);
        return false;
    }

    static const std::string title = "Save As Template";
    static const std::string prompt = "Save As:";
    static const std::string button = "Save";
    const QSDialogFactory::StringAnswer name =
        factory->AskForString(prompt, title, mDocument.GetDocument()->GetDisplayName(), button);
    if (name.response != QSDialogFactory::kConfirmed)
        return false;
    // The bare name is tested, before the suffix is added. An empty name would otherwise turn into
    // ".qsxt", which is no longer empty.
    if (!QSFileNameFilter::IsAcceptable(name.text)) {
        QKDocumentController::Alert("“" + name.text + "” cannot be the name of a template.",
                                    "A template's name must not be empty, nor hold “/”.",
                                    &mDocument);
        return false;
    }

    // The name "Two Acts" becomes "Two Acts.qsxt" in the templates folder.
    const QSFileSpec target(folder, name.text + kTemplateSuffix);
    if (target.Exists()) {
        const int replace = factory->Alert(
            "Replace \"" + name.text + "\"?",
            "A file with same name already exists in My Templates.\nReplacing it will overwrite "
            "its current contents.",
            QSAlertType::OKCancel, QSDialogTypeCaution, mDocument.GetWindow(), "Replace", "Cancel");
        // Any answer other than Replace keeps the existing template and ends the flow without
        // asking for another name.
        if (replace != kReplaceAnswer)
            return false;
    }
    // The old template stays until the new one is whole: the writer renames over it.
    return WriteOrAlert(target);
}

// Turns WriteTemplate's exceptions into an alert and a false result, so that Run's callers need no
// handler for a failed write.
bool QKSaveAsTemplate::WriteOrAlert(const QSFileSpec& target) {
    try {
        WriteTemplate(target);
        return true;
    } catch (const std::exception& failure) {
        QKDocumentController::Alert("The template “" + target.GetPath() + "” could not be saved.",
                                    failure.what(), &mDocument);
        return false;
    }
}

// The platform document must hold a document, since it is dereferenced unchecked. Run makes sure
// of that; a direct caller has to do so itself.
void QKSaveAsTemplate::WriteTemplate(const QSFileSpec& target) {
    QSQuillstoneTemplateFormat().Save(*mDocument.GetDocument(), target, false);
}
