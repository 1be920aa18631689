#include "app/QSPDFConversion.h"

#include "app/QSHeadlessApp.h"
#include "core/app/QSApp.h"
#include "core/base/QSException.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr const char* kScript =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
    "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
    "<Paragraph Type=\"Scene Heading\"><Text>INT. BOATHOUSE - NIGHT</Text></Paragraph>"
    "<Paragraph Type=\"Action\"><Text>Rain drums on the tin roof above the upturned "
    "hulls.</Text></Paragraph>"
    "<Paragraph Type=\"Character\"><Text>INES</Text></Paragraph>"
    "<Paragraph Type=\"Dialogue\"><Text>We launch at first light, storm or no "
    "storm.</Text></Paragraph>"
    "</Content></Quillstone>\n";

// The PDF without the time of its making, the one part that two conversions may not share.
std::string WithoutCreationDate(std::string pdf) {
    const size_t start = pdf.find("/CreationDate (");
    if (start != std::string::npos)
        pdf.erase(start, pdf.find(')', start) + 1 - start);
    return pdf;
}
} // namespace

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

// The command line's conversion ends the process as soon as the PDF is complete: it ends with
// success, and the PDF at the destination is whole, the same as one whose conversion returned.
TEST(QSPDFConversionTest, AConversionThatEndsTheProcessLeavesTheWholePDF) {
    const QSTemporaryFolder folder;
    folder.WriteFile("boathouse.qsx", kScript);
    const std::string source = folder.Spec("boathouse.qsx").GetPath();
    const ScopedFake<QSApp, QSHeadlessApp> installed;
    QSConvertScriptToPDF({source, folder.Spec("returned.pdf").GetPath(), false});
    // The child is a copy of this process at this point, so that it writes into this folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(QSConvertScriptToPDF({source, folder.Spec("ended.pdf").GetPath(), false},
                                     QSAfterConversion::kEndProcess),
                ::testing::ExitedWithCode(0), "");
    const std::string returned = folder.ReadFile("returned.pdf");
    ASSERT_NE(returned.find("%%EOF"), std::string::npos);
    EXPECT_EQ(WithoutCreationDate(folder.ReadFile("ended.pdf")), WithoutCreationDate(returned));
}
