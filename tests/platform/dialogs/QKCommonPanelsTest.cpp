// The common dialog factory's own panels, answered as the writer would: the plain save panel,
// the open panel of one file and the busy window.
#include "platform/dialogs/QKChooseDialog.h"
#include "platform/dialogs/QKGenericSaveAsDialog.h"
#include "platform/dialogs/QKIndeterminateProgressDlg.h"
#include "support/core/QSTestFolders.h"
#include "support/platform/dialogs/AnswerNextDialog.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

TEST(QKGenericSaveAsDialogTest, ProposesTheNameAndAnswersTheFileWithTheExtension) {
    QSTemporaryFolder folder;
    QKGenericSaveAsDialog dialog("Scenes.csv");
    QString proposed;
    AnswerNextDialog<QFileDialog>([&](QFileDialog& panel) {
        EXPECT_EQ(panel.windowTitle(), "Save As");
        EXPECT_EQ(panel.acceptMode(), QFileDialog::AcceptSave);
        proposed = panel.selectedFiles().value(0);
        panel.setDirectory(QString::fromStdString(folder.Path().string()));
        panel.selectFile("Report.CSV");
        static_cast<QDialog&>(panel).accept();
    });
    ASSERT_TRUE(dialog.Run());
    EXPECT_TRUE(proposed.endsWith("Scenes.csv"));
    EXPECT_EQ(dialog.GetFileSpec()->GetFilesystemPath(), folder.Path() / "Report.CSV");
    EXPECT_EQ(dialog.GetFileSpecWithExtension("csv")->GetFilesystemPath(),
              folder.Path() / "Report.CSV.csv");
}

TEST(QKGenericSaveAsDialogTest, ACancelAnswersFalseAndNoFile) {
    QKGenericSaveAsDialog dialog("Scenes.csv");
    AnswerNextDialog<QFileDialog>([](QFileDialog& panel) { panel.reject(); });
    EXPECT_FALSE(dialog.Run());
    EXPECT_TRUE(dialog.GetFileSpec()->IsEmpty());
}

TEST(QKChooseDialogTest, WithoutTypesOnlyScriptsAndTemplatesAreOffered) {
    QKChooseDialog any("Open", "Choose", {});
    EXPECT_EQ(any.GetAllowedFileTypes(), (std::vector<std::string>{"qsx", "qsxt"}));
    EXPECT_EQ(any.GetPanel().windowTitle(), "Open");
    EXPECT_EQ(any.GetPanel().labelText(QFileDialog::Accept), "Choose");
    QKChooseDialog images("Insert Image", "OK", {"png", "jpg"});
    EXPECT_EQ(images.GetAllowedFileTypes(), (std::vector<std::string>{"png", "jpg"}));
}

TEST(QKChooseDialogTest, AnswersTheFileChosenAndNoneWhenCancelled) {
    QSTemporaryFolder folder;
    folder.WriteFile("Pilot.qsx", "<Quillstone/>");
    for (const bool choose : {true, false}) {
        SCOPED_TRACE(choose ? "chosen" : "cancelled");
        QKChooseDialog dialog("Open", "Choose", {});
        AnswerNextDialog<QFileDialog>([&](QFileDialog& panel) {
            EXPECT_EQ(panel.nameFilters().value(0), "*.qsx *.qsxt");
            if (!choose) {
                panel.reject();
                return;
            }
            panel.setDirectory(QString::fromStdString(folder.Path().string()));
            panel.selectFile("Pilot.qsx");
            static_cast<QDialog&>(panel).accept();
        });
        EXPECT_EQ(dialog.Run(), choose);
        EXPECT_EQ(dialog.GetFileSpec().GetFilesystemPath(),
                  choose ? folder.Path() / "Pilot.qsx" : std::filesystem::path());
    }
}

TEST(QKIndeterminateProgressDlgTest, AModalWindowEndsOnStopOrItsCancel) {
    QKIndeterminateProgressDlg stopped("Exporting", "Writing the PDF", 0, true);
    EXPECT_EQ(stopped.GetWindow()->findChild<QPushButton*>("cancelButton"), nullptr);
    EXPECT_EQ(stopped.GetWindow()->findChild<QProgressBar*>()->maximum(), 0);
    QTimer::singleShot(0, [&stopped] { stopped.Stop(); });
    stopped.Run();
    EXPECT_FALSE(stopped.GetWindow()->isVisible());
    EXPECT_FALSE(stopped.WasCancelled());

    QKIndeterminateProgressDlg cancelled("Exporting", "Writing the PDF", 1, true);
    QTimer::singleShot(0, [&cancelled] {
        cancelled.GetWindow()->findChild<QPushButton*>("cancelButton")->click();
    });
    cancelled.Run();
    EXPECT_TRUE(cancelled.WasCancelled());
}

TEST(QKIndeterminateProgressDlgTest, AModelessWindowShowsAndReturns) {
    QKIndeterminateProgressDlg busy("Opening", "Reading the script", 0, false);
    busy.Run();
    EXPECT_TRUE(busy.GetWindow()->isVisible());
    EXPECT_EQ(busy.GetWindow()->windowTitle(), "Opening");
    busy.Stop();
    EXPECT_TRUE(busy.GetWindow()->isVisible());
}

} // namespace
