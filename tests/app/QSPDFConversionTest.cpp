#include "app/QSPDFConversion.h"

#include "app/QSHeadlessApp.h"
#include "core/base/QSApp.h"
#include "core/base/QSException.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

TEST(QSPDFConversionTest, TheLaunchEndsWithTheConversionHoweverItEnds) {
    // An application of its own, still launching, whatever the tests before it did.
    const ScopedFake<QSApp, QSHeadlessApp> installed;
    QSApp* app = QSApp::Instance();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->IsLaunching());
    const QSConversionRequest request{"script.qsx", "script.pdf", false};
    EXPECT_THROW(QSConvertScriptToPDF(request), QSFileException);
    EXPECT_FALSE(app->IsLaunching());
}
