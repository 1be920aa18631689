/*
 * Runs the print dialog without a user. A function passed to the dialog takes the place of showing
 * the panel: it changes the panel's printer and returns accepted or rejected. The dialog then
 * carries the printer's settings into an LPrintSpec record, which the test shares with the
 * QKPrintSpec through a shared pointer and can therefore inspect afterwards. One test leaves that
 * function out and accepts Qt's own panel from a timer instead.
 */
#include "platform/printing/QKGenericPrintDialog.h"

#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintSpec.h"
#include "support/core/QSTestFolders.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Logs its hooks, with the panel's job name when it sets up.
class LoggingPrintDialog : public QKGenericPrintDialog {
public:
    using QKGenericPrintDialog::QKGenericPrintDialog;

    void PrepareSpec(const QSPrintSpec&) override { mLog.push_back("prepare"); }
    // The job name is read from the panel's printer, so the log also proves that the dialog had
    // filled in the printer before this hook ran.
    void SetupPanel(QPrintDialog& panel) override {
        mLog.push_back("setup " + panel.printer()->docName().toStdString());
        if (!mOutputFile.empty())
            panel.printer()->setOutputFileName(QString::fromStdString(mOutputFile));
    }
    void FinishSpec(const QSPrintSpec&, bool confirmed) override {
        mLog.push_back(confirmed ? "finish confirmed" : "finish cancelled");
    }

    std::vector<std::string> mLog;
    // Left empty, the printer keeps the output name it already has.
    std::string mOutputFile;
};

std::shared_ptr<LPrintSpec> LetterRecord() {
    auto record = std::make_shared<LPrintSpec>();
    record->mPaper = QKPrintFactory::CreateDocumentPaper();
    record->mJobName = "Pilot";
    record->mPrintSettings = LPrintSpec::PrintSettings{};
    // Last page and highest page are both 10, so the range runs to the end of the document; with a
    // first page of 3 it reads "3-10".
    record->mPrintSettings->mMaxPage = 10;
    record->mPrintSettings->mLastPage = 10;
    return record;
}

// A user who prints pages 2 to 5 of legal paper in landscape, two copies, into the file.
int ChooseEverything(QPrintDialog& panel, const std::string& file) {
    // The choices are made on the panel's printer, since that is where the dialog looks for them
    // after the panel closes.
    QPrinter& printer = *panel.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 5);
    printer.setCopyCount(2);
    printer.setPageSize(QPageSize(QPageSize::Legal));
    printer.setPageOrientation(QPageLayout::Landscape);
    return QDialog::Accepted;
}

} // namespace

TEST(QKGenericPrintDialog, SettingsThatAreNotThePlatformsShowNoPanel) {
    int shown = 0;
    // The comma expression counts the call and then yields the accepted code, so a panel shown by
    // mistake would be noticed in the count.
    LoggingPrintDialog dialog([&shown](QPrintDialog&) { return ++shown, QDialog::Accepted; });
    // A spec with no implementation and one with a null implementation both end the run before the
    // first hook, which is why the log stays empty.
    EXPECT_FALSE(dialog.Run(QSPrintSpec()));
    EXPECT_FALSE(dialog.Run(QSPrintSpec(std::make_shared<QSNullPrintSpecImp>())));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(dialog.mLog.empty());
    EXPECT_EQ(dialog.GetDocumentType(), "com.quillstone.print.documenttype.text");
}

TEST(QKGenericPrintDialog, WhatTheUserChoseGoesBackIntoTheRecordOnlyWhenPrinting) {
    const QSTemporaryFolder folder;
    const std::string file = (folder.Path() / "pilot.pdf").string();
    struct Case {
        const char* name;
        bool print;
    } cases[] = {{"print", true}, {"cancel", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<LPrintSpec> record = LetterRecord();
        const QSPrintSpec spec(std::make_shared<QKPrintSpec>(record));
        // Both cases make the same changes to the printer; the returned code alone decides whether
        // they reach the record.
        LoggingPrintDialog dialog([&](QPrintDialog& panel) {
            const int chosen = ChooseEverything(panel, file);
            return c.print ? chosen : int(QDialog::Rejected);
        });
        EXPECT_EQ(dialog.Run(spec), c.print);
        EXPECT_EQ(dialog.mLog, (std::vector<std::string>{
                                   "prepare", "setup Pilot",
                                   c.print ? "finish confirmed" : "finish cancelled"}));
        if (!c.print) {
            // After a cancel the record still describes upright letter paper, 792 points high,
            // although the printer had been set to legal in landscape.
            EXPECT_FALSE(record->mDestinationFile);
            EXPECT_FALSE(record->mLandscape);
            EXPECT_EQ(record->mPaper->mHeight, 792);
            EXPECT_EQ(spec.GetPageRange(), "");
            continue;
        }
        ASSERT_TRUE(record->mDestinationFile);
        EXPECT_EQ(record->mDestinationFile->GetPath(), file);
        // The job goes to a file, so no printer name may be stored beside it.
        EXPECT_FALSE(record->mPrinterName);
        EXPECT_EQ(record->mPrintSettings->mCopies, 2u);
        EXPECT_EQ(spec.GetPageRange(), "2-5");
        EXPECT_TRUE(record->mLandscape);
        // Legal is 8.5 by 14 inches, at 72 points an inch 612 by 1008. The paper is stored upright
        // and the turn is kept apart in mLandscape, so width and height are not swapped here.
        EXPECT_NEAR(record->mPaper->mWidth, 612, 0.5);
        EXPECT_NEAR(record->mPaper->mHeight, 1008, 0.5);
    }
}

TEST(QKGenericPrintDialog, AllPagesChosenLeaveTheRangeEmpty) {
    const std::shared_ptr<LPrintSpec> record = LetterRecord();
    // Starting at page 3 gives the record a range that the choice of all pages has to clear.
    record->mPrintSettings->mFirstPage = 3;
    const QSPrintSpec spec(std::make_shared<QKPrintSpec>(record));
    EXPECT_EQ(spec.GetPageRange(), "3-10");
    QKGenericPrintDialog dialog([](QPrintDialog& panel) {
        panel.printer()->setPrintRange(QPrinter::AllPages);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(dialog.Run(spec));
    EXPECT_EQ(spec.GetPageRange(), "");
}

TEST(QKGenericPrintDialog, QtsOwnPanelAcceptedPrintsToTheFileItNames) {
    const QSTemporaryFolder folder;
    const std::shared_ptr<LPrintSpec> record = LetterRecord();
    const QSPrintSpec spec(std::make_shared<QKPrintSpec>(record));
    LoggingPrintDialog dialog;
    dialog.mOutputFile = (folder.Path() / "accepted.pdf").string();
    // Set before Run, because Run does not return until the panel closes; the timer fires inside
    // the panel's own event loop and accepts it there.
    QTimer::singleShot(0, [] {
        if (auto* panel = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            panel->accept();
    });
    ASSERT_TRUE(dialog.Run(spec));
    EXPECT_EQ(dialog.mLog.back(), "finish confirmed");
    // Without a printer of the print system the panel prints to its file; with one, on it.
    EXPECT_TRUE(record->mDestinationFile || record->mPrinterName);
}

// Options >> grows the panel downward from where it opened; opened at the foot of its screen,
// the grown panel still lies on the screen, so that its buttons stay in reach.
TEST(QKGenericPrintDialog, ThePanelGrownByItsOptionsStaysOnItsScreen) {
    const QSPrintSpec spec(std::make_shared<QKPrintSpec>(LetterRecord()));
    QRect opened;
    QRect grown;
    QRect area;
    QKGenericPrintDialog dialog([&](QPrintDialog& panel) {
        // The panel has to be shown first so that its frame has a real size and a screen.
        panel.show();
        area = panel.screen()->availableGeometry();
        // QRect's bottom is y + height - 1, hence the added 1. On an area 1080 high starting at 0,
        // a frame 300 high goes to 1079 + 1 - 300 = 780 and touches the lower edge.
        panel.move(panel.x(), area.bottom() + 1 - panel.frameGeometry().height());
        opened = panel.frameGeometry();
        QPushButton* options = nullptr;
        for (QPushButton* button : panel.findChildren<QPushButton*>())
            if (button->text().contains("Options"))
                options = button;
        // Without the button the grown rectangle stays null, and the assertion after the run
        // fails.
        if (options == nullptr)
            return int(QDialog::Rejected);
        options->click();
        // Resizing and moving may arrive as queued events, so they are handled before the frame is
        // measured.
        QCoreApplication::processEvents();
        grown = panel.frameGeometry();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(dialog.Run(spec));
    ASSERT_FALSE(grown.isNull());
    // Had the panel opened partly outside the area, the last check would tell nothing about its
    // growth.
    ASSERT_TRUE(area.contains(opened));
    EXPECT_GT(grown.height(), opened.height());
    EXPECT_TRUE(area.contains(grown))
        << grown.y() << "+" << grown.height() << " on " << area.height();
}
