// File ▸ Print… of a script's window: Qt's print dialog with the script's "Quillstone" tab, its
// choices kept in the printing preferences, the pages printed where the dialog sends them.
#include "app/printing/QKSPPrintDialog.h"
#include "app/printing/QKScreenplayPrintAccessory.h"
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSIndeterminateProgressDlg.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "support/PDFReader.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/FakePreferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Makes the script's print dialog over a panel the test runs in place of the user.
class PanelRunningFactory : public QSCommonDialogFactory {
public:
    bool ShowFontDialog() override { return false; }
    std::unique_ptr<QSIndeterminateProgressDlg>
    CreateIndeterminateProgressDlg(const std::string&, const std::string&, std::int32_t,
                                   bool) override {
        return nullptr;
    }
    // The dynamic_cast to a reference throws std::bad_cast for a document that is not a
    // QSSPDocument. The callback holds this factory by pointer, so the dialog must not be run
    // after the factory is gone.
    std::unique_ptr<QSPrintDialog> CreatePrintDialog(QSDocument& document) override {
        return std::make_unique<QKSPPrintDialog>(dynamic_cast<QSSPDocument&>(document),
                                                 [this](QPrintDialog& panel) {
                                                     // Counted before the user's step runs, so the count
                                                     // tells that the panel came up, whatever the step
                                                     // then answers.
                                                     ++mRuns;
                                                     return mUser(panel);
                                                 });
    }

    // Plays the user: it changes the panel's controls and answers with a QDialog code, Accepted or
    // Rejected. Each test sets it before printing, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<int(QPrintDialog&)> mUser;
    int mRuns = 0;
};

// Searches the panel's whole child tree by type, so the tab is found however deep the dialog nests
// it.
QKScreenplayPrintAccessory& TabOf(QPrintDialog& panel) {
    auto* tab = panel.findChild<QKScreenplayPrintAccessory*>();
    EXPECT_NE(tab, nullptr);
    return *tab;
}

class ScriptPrintDialogTest : public DocumentWindowFixture {
protected:
    // A script of three pages.
    QKSPDocument* OpenSample(const char* name) {
        // The copy takes the given name because the print job is named after the file. copy_file
        // throws if the target exists, so a name can be used once per test folder.
        const fs::path file = mFolder.Path() / name;
        fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "speeches-across-pages.qsx", file);
        return Open<QKSPDocument>(file);
    }
    // Goes through the menu item, as the user does. The result tells whether the command was
    // carried out, not whether pages came out: it is true for a cancelled panel too.
    bool Print(QKSPDocument& document) {
        return Choose(document, WindowOf(document).itemWithTag(kQSPrintCommand));
    }
    // The user sends the pages into the file and prints.
    std::function<int(QPrintDialog&)> PrintInto(const fs::path& file) {
        // The path is captured by value, since the returned function may be called after the
        // argument is gone.
        return [file](QPrintDialog& panel) {
            panel.printer()->setOutputFormat(QPrinter::PdfFormat);
            panel.printer()->setOutputFileName(QString::fromStdString(file.string()));
            return int(QDialog::Accepted);
        };
    }

    // Members are built in this order and destroyed in reverse, so the fake preferences are in
    // place before the printing preferences exist and outlast them.
    FakePreferences mPreferences;
    // The same class stands in both places: each test gets its own instance of the real printing
    // preferences, which the tests read back.
    ScopedFake<QSPrintingPrefs, QSPrintingPrefs> mPrintingPrefs;
    ScopedFake<QSCommonDialogFactory, PanelRunningFactory> mPanels;
};

} // namespace

TEST_F(ScriptPrintDialogTest, TheTabOpensOnTheDefaultsAndTheScriptPrintsWhereThePanelSays) {
    QKSPDocument* document = OpenSample("Pilot.second.qsx");
    ASSERT_NE(document, nullptr);
    const fs::path pdf = mFolder.Path() / "printed.pdf";
    // Filled inside the panel and checked after it has closed, so it has to live outside the
    // lambda.
    std::string jobName;
    mPanels->mUser = [&](QPrintDialog& panel) {
        jobName = panel.printer()->docName().toStdString();
        QKScreenplayPrintAccessory& tab = TabOf(panel);
        EXPECT_EQ(tab.windowTitle(), "Quillstone");
        // The format scan box is not in this list because it is the one that starts checked.
        for (QCheckBox* box : {&tab.GetTitlePage(), &tab.GetRevisionInColor(),
                               &tab.GetTextInColor(), &tab.GetBackToFront(), &tab.GetTopOfPage()})
            EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
        EXPECT_TRUE(tab.GetFormatScan().isChecked());
        EXPECT_EQ(tab.GetPagesOrScenes().checkedId(), QKScreenplayPrintAccessory::kPages);
        EXPECT_EQ(tab.GetOddOrEvenPages().currentIndex(), 0);
        EXPECT_EQ(tab.GetCharacterPopup().currentIndex(), 0);
        EXPECT_EQ(tab.GetPrintOptionPopup().currentIndex(), 0);
        // These two follow other controls: the revision popup follows the print option and the
        // top-of-page box follows the character popup. Both of those rest at entry 0 here, so
        // their followers are off.
        EXPECT_FALSE(tab.GetRevisionPopup().isEnabled());
        EXPECT_FALSE(tab.GetTopOfPage().isEnabled());
        // Every character of the script's list, in upper case.
        for (int i = 1; i < tab.GetCharacterPopup().count(); ++i) {
            // Counting starts at 1 because entry 0 is the default choice, not held to the
            // upper-case rule.
            const QString name = tab.GetCharacterPopup().itemText(i);
            EXPECT_EQ(name, name.toUpper());
        }
        // The one choice changed from its default, so that the stored value can be told from the
        // default after printing.
        tab.GetFormatScan().setChecked(false);
        return PrintInto(pdf)(panel);
    };
    EXPECT_TRUE(Print(*document));
    EXPECT_EQ(mPanels->mRuns, 1);
    // Only the last extension is dropped: "Pilot.second.qsx" gives "Pilot.second", not "Pilot".
    EXPECT_EQ(jobName, "Pilot.second");
    const PDFContents printed = ReadPDF(pdf.string());
    ASSERT_TRUE(printed.mLoaded);
    const int pages = document->GetSPDocument().GetSPText()->Pages().GetPageCount(true);
    EXPECT_EQ(printed.mPageSizes.size(), static_cast<size_t>(pages));
    // The box was checked when the panel opened, so false here comes from the change made in the
    // panel.
    EXPECT_FALSE(QSPrintingPrefs::GetRunFormatAssistant());
    EXPECT_TRUE(AlertsOf(mLog).empty());
}

TEST_F(ScriptPrintDialogTest, EvenPagesChosenOnceOpenTheNextPanel) {
    QKSPDocument* document = OpenSample("Pilot.qsx");
    ASSERT_NE(document, nullptr);
    const fs::path pdf = mFolder.Path() / "even.pdf";
    mPanels->mUser = [&](QPrintDialog& panel) {
        // Entry 2 stands for the even pages, and the same number is what the preferences hold at
        // the end of the test.
        TabOf(panel).GetOddOrEvenPages().setCurrentIndex(2);
        return PrintInto(pdf)(panel);
    };
    EXPECT_TRUE(Print(*document));
    const int pages = document->GetSPDocument().GetSPText()->Pages().GetPageCount(true);
    // The count is pinned to 3 because the next check rests on it: of pages 1, 2 and 3 only page 2
    // is even, so one page is printed. All pages would give 3 and the odd ones 2.
    ASSERT_EQ(pages, 3);
    const PDFContents even = ReadPDF(pdf.string());
    ASSERT_EQ(even.mPageSizes.size(), 1u);

    // Starts at a value that fails the later check, in case the second panel never runs.
    int shown = -1;
    mPanels->mUser = [&](QPrintDialog& panel) {
        shown = TabOf(panel).GetOddOrEvenPages().currentIndex();
        return int(QDialog::Rejected);
    };
    EXPECT_TRUE(Print(*document));
    EXPECT_EQ(shown, 2);
    // A cancelled panel stores nothing.
    EXPECT_EQ(QSPrintingPrefs::The().mWhichPages, 2);
}

TEST_F(ScriptPrintDialogTest, TypingInOneRangeChoosesItAndTheChoicesEnableTheirFollowers) {
    QKSPDocument* document = OpenSample("Pilot.qsx");
    ASSERT_NE(document, nullptr);
    mPanels->mUser = [&](QPrintDialog& panel) {
        QKScreenplayPrintAccessory& tab = TabOf(panel);
        // Sends real key events instead of calling setText, because QLineEdit emits textEdited
        // only for the user's edits.
        QTest::keyClicks(&tab.GetCustomPageRange(), "2-3");
        QTest::keyClicks(&tab.GetCustomSceneRange(), "1");
        // Only one range holds text at a time: typing "1" for the scenes drops the pages' "2-3",
        // and typing "2" for the pages then drops the scenes' "1".
        EXPECT_EQ(tab.GetPagesOrScenes().checkedId(), QKScreenplayPrintAccessory::kScenes);
        EXPECT_EQ(tab.GetCustomPageRange().text(), "");
        QTest::keyClicks(&tab.GetCustomPageRange(), "2");
        EXPECT_EQ(tab.GetPagesOrScenes().checkedId(), QKScreenplayPrintAccessory::kPages);
        EXPECT_EQ(tab.GetCustomSceneRange().text(), "");

        // A script without characters has only entry 0, which leaves nothing to switch to.
        if (tab.GetCharacterPopup().count() > 1) {
            tab.GetCharacterPopup().setCurrentIndex(1);
            EXPECT_TRUE(tab.GetTopOfPage().isEnabled());
            tab.GetCharacterPopup().setCurrentIndex(0);
            EXPECT_FALSE(tab.GetTopOfPage().isEnabled());
        }
        // The revision popup is on for option 1 and off again for option 3, so it depends on the
        // particular option and not just on leaving entry 0.
        tab.GetPrintOptionPopup().setCurrentIndex(1);
        EXPECT_TRUE(tab.GetRevisionPopup().isEnabled());
        tab.GetPrintOptionPopup().setCurrentIndex(3);
        EXPECT_FALSE(tab.GetRevisionPopup().isEnabled());
        return int(QDialog::Rejected);
    };
    EXPECT_TRUE(Print(*document));
    // The expectations above sit inside the panel's step; this proves that they ran.
    EXPECT_EQ(mPanels->mRuns, 1);
}

TEST_F(ScriptPrintDialogTest, RangesThatPrintNothingKeepThePanelOpenWithTheirReason) {
    QKSPDocument* document = OpenSample("Pilot.qsx");
    ASSERT_NE(document, nullptr);
    std::vector<std::string> alerts;
    mPanels->mUser = [&](QPrintDialog& panel) {
        QKScreenplayPrintAccessory& tab = TabOf(panel);
        // Presses the panel's print button in effect: accept() either closes the dialog as
        // Accepted or, when a range is refused, leaves the result alone.
        const auto tryToPrint = [&] {
            mLog.clear();
            // Without this reset an earlier result could pass for the answer to this try.
            panel.setResult(QDialog::Rejected);
            panel.accept();
            const std::vector<std::string> shown = AlertsOf(mLog);
            alerts.insert(alerts.end(), shown.begin(), shown.end());
            return panel.result() == QDialog::Accepted;
        };
        tab.GetCustomPageRange().setText("1, 99Z");
        EXPECT_FALSE(tryToPrint());
        // setText is not typing, so the test chooses the scenes itself before filling in their
        // range.
        tab.GetPagesOrScenes().button(QKScreenplayPrintAccessory::kScenes)->setChecked(true);
        tab.GetCustomSceneRange().setText("999");
        EXPECT_FALSE(tryToPrint());
        return int(QDialog::Rejected);
    };
    EXPECT_TRUE(Print(*document));
    // One alert for each of the two refused tries. The check must stop the test on failure,
    // because alerts[1], the scenes' alert, is read next.
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_NE(alerts[1].find("No scene of the script matches “999”"), std::string::npos)
        << alerts[1];
}
