/*
 * Finds the installed collaboration controller, provided it is of the WAMP kind, and gives it the
 * application's delegate when first asked for.
 */
#include "app/shell/QSQuillstoneApp.h"

#include "collabedit/QSQuillstoneCollabDelegate.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/collab/QSCollabFactory.h"

std::shared_ptr<QSCollabControllerWAMP> QSQuillstoneApp::GetCollabController() {
    const auto controller = std::dynamic_pointer_cast<QSCollabControllerWAMP>(
        QSCollabFactory::GetInstalledController());
    // A delegate already set is kept, so repeated calls do not replace it.
    if (controller && controller->GetDelegate() == nullptr)
        controller->SetDelegate(std::make_unique<QSQuillstoneCollabDelegate>(controller));
    return controller;
}

void QSQuillstoneApp::EndCollaborationSession() {
    // Looked up directly, since GetCollabController would attach a delegate merely to end a
    // session.
    const auto controller = std::dynamic_pointer_cast<QSCollabControllerWAMP>(
        QSCollabFactory::GetInstalledController());
    if (controller && controller->IsInSession())
        controller->EndSession(false, false);
}
