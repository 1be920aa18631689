#include "app/QSPDFConversion.h"

#include "../core/ScopedFake.h"
#include "app/QSHeadlessApp.h"
#include "core/base/QSApp.h"
#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"

#include <gtest/gtest.h>

TEST(QSPDFConversionTest, TheLaunchEndsWithTheConversionHoweverItEnds) {
    // An application of its own, still launching, whatever the tests before it did.
    const ScopedFake<QSApp, QSHeadlessApp> installed;
    QSApp* app = QSApp::Instance();
    ASSERT_NE(app, nullptr);
    // The conversion begins while the program launches; other tests of this binary may have
    // launched it already, so the state is set here and put back afterwards.
    const bool launching = app->IsLaunching();
    const QSScopedAction putBack([app, launching] { app->SetLaunching(launching); });
    app->SetLaunching(true);
    const QSConversionRequest request{"script.qsx", "script.pdf", false};
    EXPECT_THROW(QSConvertScriptToPDF(request), QSFileException);
    EXPECT_FALSE(app->IsLaunching());
}
