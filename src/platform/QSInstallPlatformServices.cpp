#include "platform/QSInstallPlatformServices.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/base/QSMainThread.h"
#include "core/base/QSNotifyMainThread.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSPreferencesFile.h"
#include "core/textstreams/QSLogStream.h"
#include "platform/QKDirectoryFactory.h"
#include "platform/QKMainThreadDispatcher.h"
#include "platform/QKNotifyMainThreadFactory.h"
#include "platform/QKPeriodicActionFactory.h"
#include "platform/QKPreferencesFactory.h"
#include "platform/QKPrefsDataStore.h"
#include "platform/QKStringResourceFactory.h"
#include "platform/QKXMLStringMgr.h"
#include "text/QSTextServices.h"

#include <QCoreApplication>

namespace {
// Main thread only, like the installation itself.
bool gInstalled = false;

template <typename Service> void Install(std::unique_ptr<Service> service) {
    QSAbstractSingleton<Service>::Install(std::move(service));
}
} // namespace

void QSInstallPlatformServices() {
    if (QCoreApplication::instance() == nullptr)
        throw QSException("The platform services need the Qt application, made first", 0);
    if (gInstalled)
        throw QSException("The platform services are installed already", 0);
    gInstalled = true;
    QSRecordMainThread();

    // The order is fixed: a service may ask for those before it while it is made, and the
    // notification centre starts its flush timer as soon as it exists.
    auto directories = std::make_unique<QKDirectoryFactory>();
    Install<QSXMLStringMgr>(std::make_unique<QKXMLStringMgr>(directories->GetResourcesDirectory()));
    auto preferences =
        std::make_shared<QSPreferencesFile>(QKPreferencesFactory::GetPreferencesFileSpec());
    Install<QSPrefsDataStore>(std::make_unique<QKPrefsDataStore>(preferences));
    Install<QSPeriodicActionFactory>(std::make_unique<QKPeriodicActionFactory>());
    QSNotificationCenter::Instance();

    Install<QSMainThreadDispatcher>(std::make_unique<QKMainThreadDispatcher>());
    Install<QSNotifyMainThreadFactory>(std::make_unique<QKNotifyMainThreadFactory>());
    Install<QSDirectoryFactory>(std::move(directories));
    Install<QSPreferencesFactory>(std::make_unique<QKPreferencesFactory>(preferences));
    Install<QSStringResourceFactory>(std::make_unique<QKStringResourceFactory>());
    QSInstallTextServices();

    if (!preferences->GetSetAsidePath().empty())
        QSLog("The preferences file " + preferences->GetFile().GetPath() +
              " could not be read; it was set aside as " + preferences->GetSetAsidePath() +
              " and the defaults are used.");
}
