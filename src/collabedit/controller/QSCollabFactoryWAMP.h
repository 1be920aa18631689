// The collaboration factory over the project's own WAMP layer: it makes the one controller,
// whose clients trust the deployment's authority (Data/Collab/ca.pem, when there is one) and
// reach the server the preference "CollabServerHost" names ("localhost" without it) on port
// 8090. Platform factories and tests derive from it for the session questions.
#pragma once

#include "core/collab/QSCollabFactory.h"

#include <string>
#include <vector>

class QSCollabFactoryWAMP : public QSCollabFactory {
public:
    static constexpr int kDefaultPort = 8090;

    std::shared_ptr<QSCollabController> GetCollabController() override;
    bool QueryFlag() override { return false; }
    std::string QueryText() override { return std::string(); }
    // No window here; a platform factory makes its own.
    QSCollabChatDialog* CreateChatDialog(std::shared_ptr<QSCollabChatController> chat) override;

    // The PEM text of Data/Collab/ca.pem; empty when none is installed.
    static std::string ReadDeploymentAuthority();
    // The preference "CollabServerHost", else "localhost".
    static std::string GetServerHost();

private:
    std::shared_ptr<QSCollabController> mCollabController;
};
