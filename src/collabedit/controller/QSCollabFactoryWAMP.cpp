/*
 * Makes the collaboration controller on the first request and hands out the same one afterwards.
 * The authority text and server host are read at that moment, so a certificate or preference
 * changed later does not reach a controller that already exists. Clients come from a function
 * given to the controller, which carries its own copy of the authority text.
 */
#include "collabedit/controller/QSCollabFactoryWAMP.h"

#include "collabedit/client/QSCollabClient.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/files/QSFileSpec.h"
#include "core/prefs/QSPreference.h"

#include <fstream>
#include <sstream>

std::shared_ptr<QSCollabController> QSCollabFactoryWAMP::GetCollabController() {
    if (!mCollabController) {
        const std::string authority = ReadDeploymentAuthority();
        auto controller = std::make_shared<QSCollabControllerWAMP>(
            [authority](QSCollabControllerWAMP& owner) {
                auto client = std::make_shared<QSCollabClient>(&owner);
                // Without an authority text the client is left as constructed.
                if (!authority.empty())
                    client->SetExtraAuthorities({authority});
                return client;
            });
        controller->SetServerAddress(QSNetworkIPAddress(GetServerHost(), kDefaultPort));
        mCollabController = controller;
    }
    return mCollabController;
}

std::string QSCollabFactoryWAMP::ReadDeploymentAuthority() {
    QSDirectoryFactory* directories = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    if (directories == nullptr)
        return std::string();
    const QSFileSpec file(directories->GetBundleDataDirectory().GetSubdirectory("Collab"),
                          "ca.pem");
    std::ifstream in(file.GetPath(), std::ios::binary);
    // A missing or unreadable file gives the same empty text as a missing directory factory;
    // GetCollabController takes it as no extra authority.
    if (!in)
        return std::string();
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string QSCollabFactoryWAMP::GetServerHost() {
    std::string host;
    try {
        QSPreference preferences;
        preferences.GetString("CollabServerHost", host);
    } catch (const std::exception&) {
        // A failed read may have left part of a value behind; clearing it lets the fallback below
        // apply.
        host.clear();
    }
    return host.empty() ? "localhost" : host;
}

QSCollabChatDialog* QSCollabFactoryWAMP::CreateChatDialog(std::shared_ptr<QSCollabChatController>) {
    return nullptr;
}
