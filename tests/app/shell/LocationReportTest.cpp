// Reports ▸ Location Report… of a script's window: the sheet's OK opens the report as a new
// untitled text document over the script, titled after the script and the report, unmodified;
// its PDF carries the page header from the second page on and the dated footer on every page,
// and the report saved and opened again keeps both.
#include "app/reports/QKReportFactory.h"
#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/strings/QSStringUtils.h"
#include "document/QSRTDocument.h"
#include "document/QSRTText.h"
#include "document/QSReportRunner.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "reports/QSReportCommandRunner.h"
#include "reports/qt/QKLocationReportDialogController.h"
#include "support/PDFReader.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedStringTables.h"
#include "support/platform/dialogs/AnswerNextDialog.h"

#include <QFileDialog>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class LocationReportTest : public DocumentWindowFixture {
protected:
    // The words of the page, in the file's order.
    static std::vector<std::string> WordsOfPage(const PDFContents& pdf, int page) {
        std::vector<std::string> words;
        for (const PDFWord& word : pdf.mWords)
            if (word.mPage == page)
                words.push_back(word.mText);
        return words;
    }
    static bool Has(const std::vector<std::string>& words, const std::string& word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    }

    // The report names and labels come from the shipped tables.
    const ScopedStringTables mTables;
    FakePrefsDataStore mStore;
    ScopedFake<QSReportFactory, QKReportFactory> mReports;
    ScopedFake<QSReportRunner, QSReportCommandRunner> mRunner;
};

} // namespace

TEST_F(LocationReportTest, TheReportOpensOverTheScriptAndPrintsWithItsHeaderAndFooter) {
    const fs::path script = mFolder.Path() / "Pilot.qsx";
    fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "many-locations.qsx", script);
    QKSPDocument* document = Open<QKSPDocument>(script);
    ASSERT_NE(document, nullptr);

    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "locationReport")));
    auto* sheet = document->GetQtWindow()->findChild<QKLocationReportDialogController*>();
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const std::vector<QKRozavDocument*> documents = mController->GetDocuments();
    ASSERT_EQ(documents.size(), 2U);
    auto* report = dynamic_cast<QKRTDocument*>(documents.back());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetTitle(), "Pilot - Location Report");
    EXPECT_FALSE(report->IsModified());
    EXPECT_FALSE(report->HasFile());
    EXPECT_TRUE(report->GetRTDocument().GetRTText().IsPageView());
    EXPECT_EQ(TextOf(*report).substr(0, 24), "Pilot -- Location Report");
    EXPECT_EQ(TextOf(*document).find("Location Report"), std::string::npos);

    const std::string folder = mFolder.Path().string();
    AnswerNextDialog<QFileDialog>([folder](QFileDialog& panel) {
        panel.setDirectory(QString::fromStdString(folder));
        panel.selectFile(QStringLiteral("report"));
        QMetaObject::invokeMethod(&panel, "accept");
    });
    ASSERT_TRUE(Choose(*report, ItemWithAction(*report, "saveAsPDF")));
    const PDFContents pdf = ReadPDF((mFolder.Path() / "report.pdf").string());
    ASSERT_TRUE(pdf.mLoaded);
    ASSERT_EQ(pdf.mPageSizes.size(), 2U);
    const std::vector<std::string> first = WordsOfPage(pdf, 0);
    const std::vector<std::string> second = WordsOfPage(pdf, 1);
    // The title line, in capitals, and a heading line with its page.
    EXPECT_TRUE(Has(first, "PILOT"));
    EXPECT_TRUE(Has(first, "P.1"));
    // The header, in capitals with its page number, only from the second page on.
    EXPECT_EQ(std::count(first.begin(), first.end(), "REPORT"), 1);
    EXPECT_TRUE(Has(second, "PILOT"));
    EXPECT_TRUE(Has(second, "REPORT"));
    EXPECT_TRUE(Has(second, "2"));
    // The footer's date on both pages.
    const std::string date = first.back();
    EXPECT_EQ(second.back(), date);
    EXPECT_NE(date.find('/'), std::string::npos);

    const fs::path saved = mFolder.Path() / "report.qsx";
    mDialogs->mSaveChoice = saved.string();
    ASSERT_TRUE(mController->SaveDocumentAs(*report));
    Close(*report);
    auto* reopened = Open<QKRTDocument>(saved);
    ASSERT_NE(reopened, nullptr);
    QSHeaderMgr& headers = reopened->GetRTDocument().GetRTText().GetHeaderMgr();
    EXPECT_TRUE(headers.GetDrawHeader());
    EXPECT_FALSE(headers.GetHeaderOnFirstPage());
    EXPECT_TRUE(headers.GetDrawFooterOnFirstPage());
    ASSERT_NE(headers.GetHeaderText(), nullptr);
    ASSERT_NE(headers.GetFooterText(), nullptr);
    EXPECT_EQ(headers.GetHeaderText()->GetText(qs::textinterface::range::DOCUMENT, 0).substr(0, 24),
              "Pilot -- Location Report");
}
