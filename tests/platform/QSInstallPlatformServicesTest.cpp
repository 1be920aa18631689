/*
 * Checks what start-up left in the service holders: the platform's own classes, unchanged by a
 * second attempt to install, with the program's two steps run at the right moments. The
 * installation under test is not made here; the global test environment made it before the first
 * test. The tests therefore work from snapshots of the holders, taken by constructing an
 * Installed, and from the witnesses recorded while the steps ran.
 */
#include "platform/QSInstallPlatformServices.h"

#include "QSPlatformTestEnvironment.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/base/QSMainThread.h"
#include "core/base/QSMainThreadDispatcher.h"
#include "core/base/QSXMLStringMgr.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "core/prefs/QSPrefsDataStore.h"
#include "core/prefs/QSStoredSettings.h"
#include "core/strings/QSStringResource.h"
#include "platform/QKDirectoryFactory.h"
#include "platform/QKMainThreadDispatcher.h"
#include "platform/QKNotifyMainThreadFactory.h"
#include "platform/QKPeriodicActionFactory.h"
#include "platform/QKPreferencesFactory.h"
#include "platform/QKPrefsDataStore.h"
#include "platform/QKStringResourceFactory.h"
#include "platform/QKUserLiason.h"
#include "platform/QKXMLStringMgr.h"
#include "platform/QSNotifyMainThread.h"
#include "platform/desktop/QKClipboard.h"
#include "platform/desktop/QKContextMenuImp.h"
#include "platform/desktop/QKPlatformColors.h"
#include "platform/desktop/QKPlatformInput.h"
#include "platform/graphics/QKGraphicsFactory.h"
#include "platform/graphics/QKGraphicsImpFactory.h"
#include "platform/graphics/QKOffscreenGraphicsFactory.h"
#include "platform/printing/QKPDFFactory.h"
#include "platform/printing/QKPrintFactory.h"
#include "text/qt/QKFontFamilyProvider.h"

#include <gtest/gtest.h>

namespace {
// The platform's object in each holder, or null.
struct Installed {
    // A dynamic_cast answers null for an empty holder and also for an object of another class, so
    // a single null check on a member covers both. The initialisers ask the holders anew for each
    // Installed that is constructed.
    void* mStrings = dynamic_cast<QKXMLStringMgr*>(QSXMLStringMgr::Instance());
    void* mDataStore =
        dynamic_cast<QKPrefsDataStore*>(QSAbstractSingleton<QSPrefsDataStore>::Instance());
    void* mTimers = dynamic_cast<QKPeriodicActionFactory*>(
        QSAbstractSingleton<QSPeriodicActionFactory>::Instance());
    void* mDispatcher = dynamic_cast<QKMainThreadDispatcher*>(
        QSAbstractSingleton<QSMainThreadDispatcher>::Instance());
    void* mNotifiers = dynamic_cast<QKNotifyMainThreadFactory*>(
        QSAbstractSingleton<QSNotifyMainThreadFactory>::Instance());
    void* mFolders =
        dynamic_cast<QKDirectoryFactory*>(QSAbstractSingleton<QSDirectoryFactory>::Instance());
    void* mPreferences =
        dynamic_cast<QKPreferencesFactory*>(QSAbstractSingleton<QSPreferencesFactory>::Instance());
    void* mNumberedTexts =
        dynamic_cast<QKStringResourceFactory*>(QSStringResourceFactory::Instance());
    void* mGraphics =
        dynamic_cast<QKGraphicsFactory*>(QSAbstractSingleton<QSGraphicsFactory>::Instance());
    void* mDrawing =
        dynamic_cast<QKGraphicsImpFactory*>(QSAbstractSingleton<QSGraphicsImpFactory>::Instance());
    void* mOffscreen = dynamic_cast<QKOffscreenGraphicsFactory*>(
        QSAbstractSingleton<QSOffscreenGraphicsFactory>::Instance());
    void* mPrinting =
        dynamic_cast<QKPrintFactory*>(QSAbstractSingleton<QSPrintFactory>::Instance());
    void* mPDF = dynamic_cast<QKPDFFactory*>(QSAbstractSingleton<QSPDFFactory>::Instance());
    void* mClipboard = dynamic_cast<QKClipboard*>(QSAbstractSingleton<QSClipboardImp>::Instance());
    void* mMenus = dynamic_cast<QKContextMenuFactory*>(
        QSAbstractSingleton<QSContextMenuFactory>::Instance());
    void* mInput = dynamic_cast<QKPlatformInput*>(QSAbstractSingleton<QSPlatformInput>::Instance());
    void* mColors =
        dynamic_cast<QKPlatformColors*>(QSAbstractSingleton<QSPlatformColors>::Instance());
    void* mNotices =
        dynamic_cast<QKUserLiason*>(QSAbstractSingleton<QSUserLiason>::Instance());
    void* mFamilies =
        dynamic_cast<QKFontFamilyProvider*>(QSAbstractSingleton<QSFontFamilyProvider>::Instance());
    // The text layer's own, installed last.
    void* mTextSettings = QSAbstractSingleton<QSStoredSettings>::Instance();

    // Compares the addresses member by member, so a holder that was given another object of the
    // same class shows up too, as long as it lies at a different address.
    bool operator==(const Installed&) const = default;
};
} // namespace

TEST(QSInstallPlatformServicesTest, EveryHolderAnswersThePlatformsObject) {
    // A service added to Installed joins the comparison of snapshots by itself, but it is checked
    // for null here only if it is also added to the list below.
    const Installed installed;
    for (void* service :
         {installed.mStrings, installed.mDataStore, installed.mTimers, installed.mDispatcher,
          installed.mNotifiers, installed.mFolders, installed.mPreferences,
          installed.mNumberedTexts, installed.mGraphics, installed.mDrawing, installed.mOffscreen,
          installed.mPrinting, installed.mPDF, installed.mClipboard, installed.mMenus,
          installed.mInput, installed.mColors, installed.mNotices, installed.mFamilies,
          installed.mTextSettings})
        EXPECT_NE(service, nullptr);
    // Tests run on the thread that ran the installation, and that thread has to count as the main
    // one.
    EXPECT_TRUE(QSIsMainThread());
}

TEST(QSInstallPlatformServicesTest, ASecondInstallationIsRefusedAndChangesNothing) {
    const Installed before;
    // The refusal must leave the holders as they were. An installation that replaced some of them
    // and threw afterwards would pass this line and fail the comparison that follows.
    EXPECT_THROW(QSInstallPlatformServices(), QSException);
    EXPECT_EQ(Installed(), before);
}

// The completion manager goes in after the graphics factory, the spelling engine after the
// preferences store, which it reads its options from, and both before the timers.
TEST(QSInstallPlatformServicesTest, TheProgramsStepsRunInTheirPlacesInTheOrder) {
    // The witness was filled in while the step ran. By now the holders are full, so asking them
    // directly would say nothing about the order.
    const QSPlatformStepWitness& ravuzAraz = GetRavuzArazStepWitness();
    // This must stop the test on failure: if the step never ran, the flags are still at their
    // default of false, and the two checks for false would pass without meaning anything.
    ASSERT_TRUE(ravuzAraz.mRan);
    EXPECT_TRUE(ravuzAraz.mGraphics);
    // A missing preferences store together with a present graphics factory places this step
    // between the two.
    EXPECT_FALSE(ravuzAraz.mDataStore);
    EXPECT_FALSE(ravuzAraz.mTimers);
    const QSPlatformStepWitness& spelling = GetSpellingStepWitness();
    ASSERT_TRUE(spelling.mRan);
    EXPECT_TRUE(spelling.mGraphics);
    // Here the store is already present while the timers are not, which places the spelling step
    // later than the one above.
    EXPECT_TRUE(spelling.mDataStore);
    EXPECT_FALSE(spelling.mTimers);
}
