// The windowed program from its launch to the end of its main loop, as the writer meets it: the
// files asked for or the workspace of the last run open into windows, File ▸ Quit from a
// window's menu ends the run, and what the run leaves in the preferences opens at the next one.
// The test binary's application is the program's own, so the menu's Quit reaches it; the
// recording dialogs answer for the writer.
#include "app/shell/QKAcknowledgmentsWindow.h"
#include "app/shell/QKOnLaunchDialog.h"
#include "core/files/QSFileSpec.h"
#include "core/prefs/QKRecentOpenedMgr.h"
#include "core/prefs/QSPreference.h"
#include "support/app/shell/DocumentWindowFixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The status of a run that nothing ended, which the program never answers.
constexpr int kRunNeverEnded = 99;

std::vector<fs::path> PathsOf(const std::vector<QSFileSpec>& files) {
    std::vector<fs::path> paths;
    for (const QSFileSpec& file : files)
        paths.emplace_back(file.GetPath());
    return paths;
}

class LaunchedProgramTest : public DocumentWindowFixture {
protected:
    LaunchedProgramTest() {
        for (const char* name : {"first.qsx", "second.qsx"})
            fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", mFolder.Path() / name);
        QSQuillstoneApp::RememberWorkspace();
    }
    ~LaunchedProgramTest() override {
        QSAppPrefs::The().SetRememberWorkspace(false);
        QSQuillstoneApp::RememberWorkspace();
    }

    fs::path File(const char* name) const { return mFolder.Path() / name; }

    // Launches with the files and runs the main loop until the program ends it; meanwhile runs
    // once the launch has been handled. Answers the exit status.
    int Run(const std::vector<fs::path>& files, const std::function<void()>& meanwhile) {
        std::vector<QSFileSpec> specs;
        for (const fs::path& file : files)
            specs.emplace_back(file.string());
        QKQuillstoneApp::Get()->Launch(specs);
        if (meanwhile)
            QTimer::singleShot(0, QCoreApplication::instance(), meanwhile);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kRunNeverEnded); });
        guard.start(30000);
        return QCoreApplication::exec();
    }

    std::vector<fs::path> OpenFiles() const {
        std::vector<fs::path> files;
        for (const QKRozavDocument* document : mController->GetDocuments())
            files.emplace_back(document->GetFileSpec().GetPath());
        return files;
    }
    QKRozavDocument& FrontDocument() const { return *mController->GetDocuments().back(); }

    // File ▸ Quit from the window of the document opened last, validated as its menu would be.
    void ChooseQuit() {
        ASSERT_FALSE(mController->GetDocuments().empty());
        EXPECT_TRUE(Choose(FrontDocument(), ItemWithAction(FrontDocument(), "terminate")));
    }
    // File ▸ Open Recent as it opens: the documents opened last, newest first, then Clear Menu.
    static std::vector<QAction*> OpenRecentItems(QKRozavDocument& document) {
        using Window = QKQuillstoneDocumentWindow;
        QMenu* recent = nullptr;
        for (QAction* item : WindowOf(document).menuWithTag(Window::kFileMenuTag)->actions()) {
            if (item->menu() != nullptr && item->text() == Window::kRecentMenuTitle)
                recent = item->menu();
        }
        if (recent == nullptr)
            return {};
        emit recent->aboutToShow();
        const QList<QAction*> items = recent->actions();
        return {items.begin(), items.end()};
    }
};

} // namespace

TEST_F(LaunchedProgramTest, TheWorkspaceOfARunEndedFromTheMenuOpensAtTheNextLaunch) {
    QSAppPrefs::The().SetRememberWorkspace(true);
    // A larger workspace of an earlier run.
    for (int number = 1; number <= 3; ++number)
        QSPreference().SetString("WorkspaceFile" + std::to_string(number),
                                 "/earlier/" + std::to_string(number) + ".qsx");

    const std::vector<fs::path> both = {File("first.qsx"), File("second.qsx")};
    std::vector<fs::path> shown;
    EXPECT_EQ(Run(both,
                  [&] {
                      shown = OpenFiles();
                      ChooseQuit();
                  }),
              0);
    EXPECT_EQ(shown, both);
    EXPECT_TRUE(mController->GetDocuments().empty());
    EXPECT_EQ(PathsOf(QSQuillstoneApp::GetWorkspaceFiles()), both);
    EXPECT_FALSE(QSPreference().HasKey("WorkspaceFile3"));

    // Launched without files, the program opens the workspace, in the order it was stored.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    shown.clear();
    bool visible = false;
    EXPECT_EQ(Run({},
                  [&] {
                      shown = OpenFiles();
                      visible = !mController->GetDocuments().empty() &&
                                mController->GetDocuments().front()->GetQtWindow()->isVisible();
                      ChooseQuit();
                  }),
              0);
    EXPECT_EQ(shown, both);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(AlertsOf(mLog).empty());
}

TEST_F(LaunchedProgramTest, AFileThatIsNoScriptIsAlertedAndARunWithNothingOpenEndsAsAFailure) {
    fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "not-xml.txt", File("not-xml.qsx"));
    EXPECT_EQ(Run({File("not-xml.qsx")}, nullptr), 1);
    std::vector<std::string> alerts = AlertsOf(mLog);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].starts_with("alert The document “not-xml.qsx” could not be opened. "
                                      "[cannot open '" +
                                      File("not-xml.qsx").string() + "': "))
        << alerts[0];

    // Beside a script that opens, the run goes on with that script.
    mLog.clear();
    std::vector<fs::path> shown;
    EXPECT_EQ(Run({File("not-xml.qsx"), File("first.qsx")},
                  [&] {
                      shown = OpenFiles();
                      ChooseQuit();
                  }),
              0);
    EXPECT_EQ(shown, (std::vector<fs::path>{File("first.qsx")}));
    EXPECT_EQ(AlertsOf(mLog).size(), 1u);
}

TEST_F(LaunchedProgramTest, WithoutFilesOrWorkspaceTheStartDialogOpensAScriptOrEndsTheRun) {
    ScopedFake<QSOnLaunchDialogFactory, QKOnLaunchDialogFactory> start;
    const auto dialog = [&start]() -> QDialog& { return start->GetController()->GetDialog(); };
    const auto click = [&dialog](const char* button) {
        dialog().findChild<QPushButton*>(button)->click();
    };

    // Open… whose panel is cancelled leaves the dialog; closing it ends the run.
    EXPECT_EQ(Run({},
                  [&] {
                      ASSERT_NE(QSOnLaunchDialogController::Showing(), nullptr);
                      EXPECT_TRUE(dialog().isVisible());
                      EXPECT_EQ(dialog().windowTitle(), "Quillstone");
                      click("openButton");
                      EXPECT_TRUE(dialog().isVisible());
                      dialog().reject();
                  }),
              0);
    EXPECT_EQ(mLog,
              (std::vector<std::string>{"open panel [qsx qsxt txt rtf pdf fcf qsr qst]"}));
    EXPECT_EQ(QSOnLaunchDialogController::Showing(), nullptr);

    // The script the panel chooses opens, and its window takes the dialog's place.
    mDialogs->mOpenChoice = {File("second.qsx").string()};
    std::vector<fs::path> shown;
    bool dialogShown = true;
    EXPECT_EQ(Run({},
                  [&] {
                      click("openButton");
                      QTimer::singleShot(0, QCoreApplication::instance(), [&] {
                          shown = OpenFiles();
                          dialogShown = dialog().isVisible() ||
                                        QSOnLaunchDialogController::Showing() != nullptr;
                          ChooseQuit();
                      });
                  }),
              0);
    EXPECT_EQ(shown, (std::vector<fs::path>{File("second.qsx")}));
    EXPECT_FALSE(dialogShown);

    // A shared script a session's host sends closes it too; Quit ends the run.
    EXPECT_EQ(Run({},
                  [&] {
                      ASSERT_TRUE(dialog().isVisible());
                      QSQuillstoneApp::Get()->CloseStartDialog();
                      EXPECT_FALSE(dialog().isVisible());
                      EXPECT_EQ(QSOnLaunchDialogController::Showing(), nullptr);
                      start->ShowOnLaunchDialog();
                      click("quitButton");
                  }),
              0);
    EXPECT_TRUE(mController->GetDocuments().empty());
}

TEST_F(LaunchedProgramTest, HelpAboutNamesTheProgramAndItsVersion) {
    std::string shown;
    EXPECT_EQ(Run({File("first.qsx")},
                  [&] {
                      QAction* about =
                          ItemWithAction(FrontDocument(), "orderFrontStandardAboutPanel");
                      ASSERT_NE(about, nullptr);
                      // The box is modal: it is read and closed from inside its own loop.
                      QTimer::singleShot(0, [&] {
                          if (auto* box = qobject_cast<QMessageBox*>(
                                  QApplication::activeModalWidget())) {
                              shown = box->text().toStdString();
                              box->accept();
                          }
                      });
                      EXPECT_TRUE(Choose(FrontDocument(), about));
                      ChooseQuit();
                  }),
              0);
    EXPECT_EQ(shown, "Quillstone " + QSQuillstoneApp::Get()->GetVersionText() +
                         "\nA word processor for screenwriters.");
}

TEST_F(LaunchedProgramTest, HelpAcknowledgmentsShowsTheLibrariesInOneWindowAtATime) {
    EXPECT_EQ(Run({File("first.qsx")},
                  [&] {
                      QAction* item = ItemWithAction(FrontDocument(), "showAcknowledgments");
                      ASSERT_NE(item, nullptr);
                      EXPECT_TRUE(Choose(FrontDocument(), item));
                      QKAcknowledgmentsWindow* shown = QKAcknowledgmentsWindow::Shown();
                      ASSERT_NE(shown, nullptr);
                      EXPECT_TRUE(shown->isVisible());
                      EXPECT_TRUE(shown->text().contains("Hunspell"));
                      // Asked again, the same window comes up; closed, it is gone.
                      EXPECT_TRUE(Choose(FrontDocument(), item));
                      EXPECT_EQ(QKAcknowledgmentsWindow::Shown(), shown);
                      shown->close();
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                      EXPECT_EQ(QKAcknowledgmentsWindow::Shown(), nullptr);
                      ChooseQuit();
                  }),
              0);
}

TEST_F(LaunchedProgramTest, OpenRecentListsTheDocumentsOpenedLastAndOpensOne) {
    // The list that earlier runs of the process left goes first.
    QKRecentOpenedMgr earlier;
    earlier.Clear();
    earlier.AddFile(File("second.qsx").string());
    EXPECT_EQ(Run({File("first.qsx")},
                  [&] {
                      std::vector<QAction*> items = OpenRecentItems(FrontDocument());
                      ASSERT_EQ(items.size(), 4u);
                      EXPECT_EQ(items[0]->text(), "first.qsx");
                      EXPECT_EQ(items[1]->text(), "second.qsx");
                      EXPECT_TRUE(items[2]->isSeparator());
                      EXPECT_EQ(items[3]->text(), "Clear Menu");
                      EXPECT_TRUE(Choose(FrontDocument(), items[1]));
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
                      EXPECT_EQ(OpenFiles(),
                                (std::vector<fs::path>{File("first.qsx"), File("second.qsx")}));

                      // Opened again, the menu is made anew; cleared, it holds Clear Menu
                      // alone, which has nothing left to clear.
                      items = OpenRecentItems(FrontDocument());
                      ASSERT_EQ(items.size(), 4u);
                      EXPECT_EQ(items[0]->text(), "second.qsx");
                      EXPECT_TRUE(Choose(FrontDocument(), items[3]));
                      items = OpenRecentItems(FrontDocument());
                      ASSERT_EQ(items.size(), 1u);
                      EXPECT_FALSE(Choose(FrontDocument(), items[0]));
                      ChooseQuit();
                  }),
              0);
    EXPECT_TRUE(QKRecentOpenedMgr().GetFiles().empty());
    EXPECT_TRUE(AlertsOf(mLog).empty());
}

// A listed file that is gone is alerted once and leaves the list; one that is there but cannot
// be read stays, since it may open again once mended.
TEST_F(LaunchedProgramTest, OpenRecentDropsAFileFoundMissingAndKeepsOneThatFailsToRead) {
    QKRecentOpenedMgr earlier;
    earlier.Clear();
    const fs::path gone = File("gone.qsx");
    const fs::path unreadable = File("unreadable.qsx");
    std::ofstream(unreadable) << "not a script";
    for (const fs::path& file : {gone, unreadable})
        earlier.AddFile(file.string());
    EXPECT_EQ(Run({File("first.qsx")},
                  [&] {
                      std::vector<QAction*> items = OpenRecentItems(FrontDocument());
                      ASSERT_EQ(items.size(), 5u);
                      ASSERT_EQ(items[2]->text(), "gone.qsx");
                      EXPECT_TRUE(Choose(FrontDocument(), items[2]));
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
                      ASSERT_EQ(AlertsOf(mLog).size(), 1u);
                      items = OpenRecentItems(FrontDocument());
                      ASSERT_EQ(items.size(), 4u);
                      EXPECT_EQ(items[0]->text(), "first.qsx");
                      ASSERT_EQ(items[1]->text(), "unreadable.qsx");

                      EXPECT_TRUE(Choose(FrontDocument(), items[1]));
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
                      EXPECT_EQ(AlertsOf(mLog).size(), 2u);
                      EXPECT_EQ(OpenRecentItems(FrontDocument()).size(), 4u);
                      ChooseQuit();
                  }),
              0);
    EXPECT_EQ(QKRecentOpenedMgr().GetFiles(),
              (std::vector<std::string>{File("first.qsx").string(), unreadable.string()}));
}

TEST_F(LaunchedProgramTest, ClosingTheLastWindowEndsTheRun) {
    EXPECT_EQ(Run({File("first.qsx")},
                  [&] {
                      ASSERT_EQ(mController->GetDocuments().size(), 1u);
                      EXPECT_TRUE(mController->GetDocuments()[0]->GetQtWindow()->close());
                  }),
              0);
    EXPECT_TRUE(mController->GetDocuments().empty());
}
