/*
 * Checks that the process is ready, then makes the platform's services and hands each to the
 * singleton holder of its interface. The checks come first and can throw before anything is
 * installed. One preferences object is shared by the settings store and the preferences factory,
 * and is asked at the end whether its file had to be set aside. The caller's two steps run at
 * fixed points between the installations.
 */
#include "platform/QSInstallPlatformServices.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/base/QSMainThread.h"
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
#include "platform/QSNotifyMainThread.h"
#include "platform/desktop/QKApplicationLauncher.h"
#include "platform/desktop/QKClipboard.h"
#include "platform/desktop/QKPlatformColors.h"
#include "platform/desktop/QKPlatformInput.h"
#include "platform/graphics/QKGraphicsFactory.h"
#include "platform/graphics/QKGraphicsImpFactory.h"
#include "platform/graphics/QKOffscreenGraphicsFactory.h"
#include "platform/printing/QKPDFFactory.h"
#include "platform/printing/QKPrintFactory.h"
#include "text/QSTextServices.h"
#include "text/qt/QKFontFamilyProvider.h"
#include "text/qt/QKFontResolver.h"
#include "text/qt/QKImageDecoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

namespace {
// A plain static: the guard against a second installation in one process. Main thread only,
// like the installation itself.
bool gInstalled = false;

// Callers name the interface explicitly, which picks the holder and lets a unique_ptr to the
// implementation convert to one of the interface. Left to deduction, Service would be the
// implementation's own class and the wrong holder would be filled.
template <typename Service> void Install(std::unique_ptr<Service> service) {
    QSAbstractSingleton<Service>::Install(std::move(service));
}

// Calling an empty std::function throws std::bad_function_call, so a step that was not supplied is
// skipped here.
void Run(const std::function<void()>& step) {
    if (step)
        step();
}

// The fonts that ship with the program, in share/quillstone/fonts beside its own folder.
std::string ApplicationFontsFolder() {
    // With the program in /opt/app/bin this gives /opt/app/share/quillstone/fonts.
    // applicationDirPath needs the application object, so the function may be called only after
    // the check for it.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quillstone/fonts")
        .toStdString();
}
} // namespace

void QSInstallPlatformServices(QSPreferencesStorage storage, const QSPlatformServiceSteps& steps) {
    // A plain QCoreApplication fails this cast as a missing application does; a QApplication
    // passes, being derived from QGuiApplication.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        throw QSException("The platform services need the Qt application, made first", 0);
    if (gInstalled)
        throw QSException("The platform services are installed already", 0);
    // A missing script font stops the start before anything is installed.
    QKFontResolver::RegisterApplicationFonts(ApplicationFontsFolder());
    QKFontResolver::CheckScriptFont();
    // Set only after the checks that can throw, so a start stopped by a missing font does not
    // count as an installation. From here on another call is refused, even if a later step throws.
    gInstalled = true;
    QSRecordMainThread();

    // The order is fixed: a service may ask for those before it while it is made, and the
    // notification centre starts its flush timer as soon as it exists.
    auto directories = std::make_unique<QKDirectoryFactory>();
    // The folders object is used here while still local, because the key texts need its resources
    // folder; its own holder receives it only further down.
    Install<QSXMLStringMgr>(std::make_unique<QKXMLStringMgr>(directories->GetResourcesDirectory()));
    Install<QSGraphicsFactory>(std::make_unique<QKGraphicsFactory>());
    // This step can rely on the key texts and the graphics factory, but not yet on the
    // preferences.
    Run(steps.mInstallRavuzAraz);
    // Memory-only storage is given no file spec. The pointer is copied, not moved, into its two
    // users below, since both must work on the same object and the end of this function still
    // reads it.
    auto preferences =
        storage == QSPreferencesStorage::kMemoryOnly
            ? std::make_shared<QSPreferencesFile>()
            : std::make_shared<QSPreferencesFile>(QKPreferencesFactory::GetPreferencesFileSpec());
    Install<QSPrefsDataStore>(std::make_unique<QKPrefsDataStore>(preferences));
    // The settings store is in place for this step; the timers and the notification centre are
    // not.
    Run(steps.mInstallSpelling);
    Install<QSPeriodicActionFactory>(std::make_unique<QKPeriodicActionFactory>());
    // Called only so that the centre is made now; its flush timer needs the timer factory
    // installed just above.
    QSNotificationCenter::The();

    Install<QSMainThreadDispatcher>(std::make_unique<QKMainThreadDispatcher>());
    Install<QSNotifyMainThreadFactory>(std::make_unique<QKNotifyMainThreadFactory>());
    // The move leaves the local pointer null, so any use of directories has to stay above this
    // line.
    Install<QSDirectoryFactory>(std::move(directories));
    Install<QSPreferencesFactory>(std::make_unique<QKPreferencesFactory>(preferences));
    Install<QSStringResourceFactory>(std::make_unique<QKStringResourceFactory>());
    Install<QSGraphicsImpFactory>(std::make_unique<QKGraphicsImpFactory>());
    Install<QSOffscreenGraphicsFactory>(std::make_unique<QKOffscreenGraphicsFactory>());
    Install<QSPrintFactory>(std::make_unique<QKPrintFactory>());
    Install<QSPDFFactory>(std::make_unique<QKPDFFactory>());
    Install<QSClipboardImp>(std::make_unique<QKClipboard>());
    Install<QSPlatformInput>(std::make_unique<QKPlatformInput>());
    Install<QSPlatformColors>(std::make_unique<QKPlatformColors>());
    Install<QSApplicationLauncher>(std::make_unique<QKApplicationLauncher>());
    // Before the font table first asks for the families.
    Install<QSFontFamilyProvider>(std::make_unique<QKFontFamilyProvider>());
    Install<QSImageDecoder>(std::make_unique<QKImageDecoder>());
    QSInstallTextServices();

    // Reported last, when every service is in place. The path is empty unless a file was set
    // aside, so an ordinary start logs nothing here.
    if (!preferences->GetSetAsidePath().empty())
        QSLog("The preferences file " + preferences->GetFile().GetPath() +
              " could not be read; it was set aside as " + preferences->GetSetAsidePath() +
              " and the defaults are used.");
}
