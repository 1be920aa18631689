#include "core/collab/QSCollabFactory.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/collab/QSCollabController.h"

std::shared_ptr<QSCollabController> QSCollabFactory::GetInstalledController() {
    QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
    return factory != nullptr ? factory->GetCollabController() : nullptr;
}
