/*
 * Takes the collaborate command from the question to a started session. ChooseSession asks and
 * records the role in the controller, which is then read back to start as host with a document or
 * as guest without one. A refused document or a standard exception while starting ends in an alert
 * instead of reaching the caller.
 */
#include "collabedit/qt/QKCollaborateCommand.h"

#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/documents/QSDocument.h"
#include "core/files/QSFileSpec.h"
#include "core/ui/QSDialogFactory.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace {

// Compared with the text of a caught error, so it must match the thrown message exactly; otherwise
// the general failure alert appears instead.
constexpr const char* kAlreadyInProgress = "Session already in progress.";

void Alert(const std::string& message, const std::string& informative) {
    // Without a dialog factory the message is dropped silently.
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
        const QSDialogType note(std::make_unique<QSDialogTypeImp>(0));
        dialogs->Alert(message, informative, 0, note, nullptr, std::string(), std::string());
    }
}

} // namespace

void QKRunCollaborateCommand(QSCollabControllerWAMP& controller,
                             const QKCollaborateDocuments& documents) {
    // Asking again would clear the running session's writers and records.
    if (controller.IsInSession()) {
        Alert("Session in progress.", std::string());
        return;
    }
    std::shared_ptr<QSDocument> chosen;
    // The callback fills a local variable by reference, so it has to run before ChooseSession
    // returns.
    const bool asked = controller.ChooseSession([&](const QSFileSpec& file) {
        if (!file.IsEmpty() && documents.open)
            chosen = documents.open(file);
    });
    if (!asked)
        return;
    try {
        if (controller.IsHosting()) {
            const std::shared_ptr<QSDocument> script =
                chosen ? chosen : (documents.front ? documents.front() : nullptr);
            if (!script || !controller.CanCollaborateOn(*script)) {
                // The question has already been answered as hosting, so backing out ends the
                // session and clears the hosting role before the alert.
                controller.EndSession(false, true);
                QSCollabControllerWAMP::SetHosting(false);
                Alert("Not a script.", "You can only collaborate with scripts.");
                return;
            }
            controller.StartSession(true, script, false, [] {});
        } else {
            controller.StartSession(false, nullptr, false, [] {});
        }
    } catch (const std::runtime_error& failure) {
        if (std::string(failure.what()) != kAlreadyInProgress)
            Alert("The collaboration session could not start.", failure.what());
        else
            Alert("Session in progress.", std::string());
    } catch (const std::exception& failure) {
        // Reached by standard exceptions outside the runtime_error family, such as std::bad_alloc.
        Alert("The collaboration session could not start.", failure.what());
    }
}
