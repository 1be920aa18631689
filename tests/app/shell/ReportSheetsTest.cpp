// Reports of a script's window: each report command opens its sheet window-modal on the
// window; OK opens the report as a new document exactly over the script, Cancel opens none, and
// a character report on a script without characters says so instead.
#include "app/reports/QKReportFactory.h"
#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "document/QSReportRunner.h"
#include "document/QSSPDocument.h"
#include "reports/QSReportCommandRunner.h"
#include "reports/qt/QKReportDialogController.h"
#include "reports/qt/QKScriptReportDialogController.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedStringTables.h"
#include "windows/display/QKSplitView.h"
#include "windows/qt/wrappers/QKSPWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Opens a fixture script in a real document window, chooses report commands from its menu and
// clicks the buttons of the sheet that appears. The report factory and runner are installed as
// members, so the commands reach the real dialogs and reports for as long as a test runs. A sheet
// is looked up as a child of the script's window, and a finished report as the newest document of
// the controller. After a button is clicked, Finish has to run before the sheet can be expected to
// be gone.
class ReportSheetsTest : public DocumentWindowFixture {
protected:
    // Whatever the fixture is called, it is copied to Pilot.qsx, which is why the report titles
    // expected below begin with "Pilot".
    QKSPDocument* OpenScript(const char* fixture) {
        const fs::path script = mFolder.Path() / "Pilot.qsx";
        fs::copy_file(fs::path(QS_TEST_DATA_DIR) / fixture, script,
                      fs::copy_options::overwrite_existing);
        return Open<QKSPDocument>(script);
    }
    // Null when no sheet is open on the window; the tests use that to check that one has closed or
    // never opened.
    QKReportDialogController* Sheet(QKSPDocument& document) {
        return document.GetQtWindow()->findChild<QKReportDialogController*>();
    }
    // Qt deletes an object passed to deleteLater only when its DeferredDelete event is delivered.
    // Delivering those events here, for every receiver, removes a closed sheet at once instead of
    // at some later turn of the event loop.
    void Finish() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    const ScopedStringTables mTables;
    FakePrefsDataStore mStore;
    ScopedFake<QSReportFactory, QKReportFactory> mReports;
    ScopedFake<QSReportRunner, QSReportCommandRunner> mRunner;
};

} // namespace

TEST_F(ReportSheetsTest, EachReportOpensItsSheetOnTheScriptWindow) {
    QKSPDocument* document = OpenScript("cues-with-extensions.qsx");
    ASSERT_NE(document, nullptr);
    for (const char* action : {"sceneReport", "scriptnoteReport", "scriptReport",
                               "characterReport", "locationReport", "castReport",
                               "statisticsReport", "tagsReport"}) {
        SCOPED_TRACE(action);
        QAction* item = ItemWithAction(*document, action);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(Choose(*document, item));
        QKReportDialogController* sheet = Sheet(*document);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        EXPECT_TRUE(sheet->isVisible());
        QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
        Finish();
        EXPECT_EQ(Sheet(*document), nullptr);
    }
    // Eight sheets were cancelled, and the script is still the only document open.
    EXPECT_EQ(mController->GetDocuments().size(), 1U);
    // No sheet for a number that is no report's, nor for a window that is no document's.
    mReports->ShowReportDialog(2606, document->GetWindow(), document->GetSPDocument());
    // The command is a real report's here, so the missing window alone must keep the sheet away.
    mReports->ShowReportDialog(kQSSceneReportCommand, nullptr, document->GetSPDocument());
    EXPECT_EQ(Sheet(*document), nullptr);
}

TEST_F(ReportSheetsTest, OkOpensTheReportOverTheScriptTitledAfterBoth) {
    QKSPDocument* document = OpenScript("cues-with-extensions.qsx");
    ASSERT_NE(document, nullptr);
    for (const auto& [action, name] :
         std::vector<std::pair<const char*, std::string>>{{"sceneReport", "Scene Report"},
                                                          {"castReport", "Cast Report"}}) {
        SCOPED_TRACE(action);
        ASSERT_TRUE(Choose(*document, ItemWithAction(*document, action)));
        QTest::mouseClick(Sheet(*document)->okButton(), Qt::LeftButton);
        Finish();
        // The new report is expected last in the controller's list; the cast gives null if the
        // script is still the last one.
        auto* report = dynamic_cast<QKRTDocument*>(mController->GetDocuments().back());
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->GetTitle(), "Pilot - " + name);
        // The report's window takes exactly the frame of the script's window.
        EXPECT_EQ(report->GetWindow()->GetFrame(), document->GetWindow()->GetFrame());
        // Finding the words at position 0 means the text begins with them. The heading inside the
        // report joins the two names with two hyphens, the window title with one.
        EXPECT_EQ(TextOf(*report).rfind("Pilot -- " + name, 0), 0U) << TextOf(*report);
        EXPECT_NE(TextOf(*report).find("DONNA"), std::string::npos);
        // Closed before the next pass, so that the last document is then the new report and not
        // this one.
        Close(*report);
        Finish();
    }
    // Making reports must leave the script itself unchanged.
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ReportSheetsTest, TheScriptReportOpensAScriptWithOneUndividedView) {
    QKSPDocument* document = OpenScript("cues-with-extensions.qsx");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "scriptReport")));
    auto* sheet = dynamic_cast<QKScriptReportDialogController*>(Sheet(*document));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->scriptRadio()->isChecked());
    EXPECT_TRUE(sheet->altDialogueCheckbox()->isEnabled());
    QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
    Finish();
    // This report is a script document, of the same class as its source, so the cast alone doesn't
    // prove that anything new was opened; the comparison with the source below does.
    auto* report = dynamic_cast<QKSPDocument*>(mController->GetDocuments().back());
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report, document);
    EXPECT_EQ(report->GetTitle(), "Pilot - Script Report");
    auto* window = dynamic_cast<QKSPWindow*>(report->GetWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->GetQKSplitView()->IsSplit());
    EXPECT_NE(TextOf(*report).find("Good evening, night owls."), std::string::npos);
}

TEST_F(ReportSheetsTest, ACharacterReportWithoutCharactersAlertsInstead) {
    QKSPDocument* document = OpenScript("many-locations.qsx");
    ASSERT_NE(document, nullptr);
    // Emptied so that the last entry can only come from choosing the report.
    mLog.clear();
    // The command is still enabled and carried out without characters; only its result differs, an
    // alert in place of the sheet.
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "characterReport")));
    EXPECT_EQ(Sheet(*document), nullptr);
    ASSERT_FALSE(mLog.empty());
    EXPECT_EQ(mLog.back().rfind("alert This script has no characters", 0), 0U) << mLog.back();
}
