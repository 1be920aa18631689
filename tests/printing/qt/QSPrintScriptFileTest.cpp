// A script file with a dual dialogue and an omitted scene read and exported to a PDF as the
// conversion does, read back with poppler: its first page's words, with their places, are those
// of the checked-in listing, to half a point.
#include "printing/QSSPToPDFExportObject.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "support/PDFReader.h"
#include "support/PDFWordListing.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "xml/documents/QSXMLDocumentFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kTolerance = 0.5;
constexpr const char* kScript = "dual-dialogue-omitted-scene";

class QSPrintScriptFileTest : public ::testing::Test {
protected:
    QSPrintScriptFileTest() : mPlatform(new QSSPDocument(&mPlatform)) {}

    PDFContents Convert() {
        auto& document = static_cast<QSSPDocument&>(*mPlatform.GetDocument());
        document.ReadXMLFile(
            QSFile(QSFileSpec(fs::path(QS_TEST_DATA_DIR) / (std::string(kScript) + ".qsx"))));
        QSSPToPDFExportObject(false).Save(document, mFile, false);
        return ReadPDF(mFile.GetPath());
    }

    std::vector<std::string> mDialogLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mDialogLog};
    ScopedFake<QSDocumentFormat, QSXMLDocumentFormat> mFormat;
    QSFlagPlatformDocument mPlatform;
    QSTemporaryFolder mFolder;
    QSFileSpec mFile{mFolder.Path() / "script.pdf"};
};

} // namespace

TEST_F(QSPrintScriptFileTest, TheFirstPageHasTheWordsOfItsListing) {
    const PDFContents pdf = Convert();
    ASSERT_TRUE(pdf.mLoaded);
    std::vector<PDFWord> printed;
    std::copy_if(pdf.mWords.begin(), pdf.mWords.end(), std::back_inserter(printed),
                 [](const PDFWord& word) { return word.mPage == 0; });
    const std::vector<ListedWord> listed =
        ReadListing(fs::path(QS_TEST_DATA_DIR) / (std::string(kScript) + ".words"));
    // What was printed goes beside the test's output, for a reader to compare or check in.
    fs::create_directories(QS_TEST_OUT_DIR);
    std::ofstream(fs::path(QS_TEST_OUT_DIR) / (std::string(kScript) + ".words"))
        << ListingOf(printed);
    ASSERT_EQ(printed.size(), listed.size());
    for (size_t n = 0; n < listed.size(); ++n) {
        SCOPED_TRACE(listed[n].mText);
        EXPECT_EQ(printed[n].mText, listed[n].mText);
        EXPECT_NEAR(printed[n].mLeft, listed[n].mLeft, kTolerance);
        EXPECT_NEAR(printed[n].mBottom, listed[n].mBottom, kTolerance);
    }
    EXPECT_TRUE(AlertsOf(mDialogLog).empty());
}
