// Reaches the application's collaboration controller. The collaboration client installs the
// factory in QSAbstractSingleton<QSCollabFactory>; until then no session exists.
#pragma once

#include <memory>

class QSCollabController;

class QSCollabFactory {
public:
    virtual ~QSCollabFactory() = default;
    // Empty when there is no controller.
    [[nodiscard]] virtual std::shared_ptr<QSCollabController> GetCollabController() = 0;

    // The installed factory's controller; empty when no factory is installed.
    static std::shared_ptr<QSCollabController> GetInstalledController();
};
