/*
 * Answers session queries through the current controller, with fixed answers when there is none.
 */
#include "core/collab/QSCollabFactory.h"

#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/collab/QSCollabController.h"

std::shared_ptr<QSCollabController> QSCollabFactory::GetInstalledController() {
    QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
    // Empty in two cases: no factory is installed, or the installed one has no controller.
    return factory != nullptr ? factory->GetCollabController() : nullptr;
}

std::string QSCollabFactory::GetApplicationVersion() {
    QSApp* app = QSAbstractSingleton<QSApp>::Instance();
    return app != nullptr ? app->GetVersionText() : std::string();
}

bool QSCollabFactory::IsSessionActive() {
    // The local shared pointer keeps the controller alive until it has answered.
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    return controller && controller->IsInSession();
}

bool QSCollabFactory::IsSessionDocument(const QSDocument* document) {
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    return controller && controller->IsSessionDocument(document);
}

bool QSCollabFactory::HasControl() {
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    // The negated test makes a missing controller answer true, unlike in the two queries above.
    return !controller || controller->HasControl();
}
