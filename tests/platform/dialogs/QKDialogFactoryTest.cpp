#include "platform/dialogs/QKDialogFactory.h"

#include "core/base/QSDialogType.h"
#include "core/ui/QSChooseDirectoryDialog.h"
#include "core/ui/QSInputFilter.h"
#include "core/ui/QSNumberRangeFilter.h"
#include "core/ui/QSProgressDialog.h"
#include "core/ui/QSProgressUpdater.h"
#include "core/ui/QSWindow.h"
#include "platform/dialogs/QKProgressWindowController.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "support/platform/dialogs/AnswerNextDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>

namespace {

// Presses the button of the alert that has the title.
void PressNext(const QString& title) {
    AnswerNextDialog<QMessageBox>([title](QMessageBox& alert) {
        for (QAbstractButton* button : alert.buttons()) {
            if (button->text() == title)
                button->click();
        }
    });
}

QDialog* ShownProgressWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->findChild<QProgressBar*>() != nullptr)
            return qobject_cast<QDialog*>(widget);
    }
    return nullptr;
}

class DialogFactoryTest : public ::testing::Test {
protected:
    QKDialogFactory mFactory;
};

} // namespace

TEST_F(DialogFactoryTest, ThreeButtonsAnswerByTheirPlaceInTheCall) {
    const struct {
        QString pressed;
        int answer;
    } cases[] = {
        {"Save", QSDialogFactory::kFirstButton},
        {"Don't Save", QSDialogFactory::kSecondButton},
        {"Cancel", QSDialogFactory::kThirdButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressed.toStdString());
        PressNext(c.pressed);
        EXPECT_EQ(mFactory.AlertWithButtons("Close", "Save the changes to Pilot.qsx?", "", "Save",
                                            "Don't Save", "Cancel", true, true, true, nullptr,
                                            nullptr),
                  c.answer);
    }
    // A disabled button cannot be pressed; an alert closed without a button answers none.
    PressNext("Save");
    AnswerNextDialog<QMessageBox>([](QMessageBox& alert) { alert.reject(); });
    EXPECT_EQ(mFactory.AlertWithButtons("Close", "Save?", "", "Save", "Don't Save", "Cancel", false,
                                        true, true, nullptr, nullptr),
              QSDialogFactory::kNoButton);
}

TEST_F(DialogFactoryTest, AButtonWithoutATitleIsNotShown) {
    QStringList shown;
    AnswerNextDialog<QMessageBox>([&shown](QMessageBox& alert) {
        for (QAbstractButton* button : alert.buttons())
            shown << button->text();
        for (QAbstractButton* button : alert.buttons()) {
            if (button->text() == "Cancel")
                button->click();
        }
    });
    EXPECT_EQ(mFactory.AlertWithButtons("", "Revert?", "", "Revert", "Cancel", "", true, true,
                                        false, nullptr, nullptr),
              QSDialogFactory::kSecondButton);
    shown.sort();
    EXPECT_EQ(shown, QStringList({"Cancel", "Revert"}));
}

TEST_F(DialogFactoryTest, AlertsAnswerByTheirKind) {
    const struct {
        int kind;
        QString pressed;
        int answer;
    } cases[] = {
        {0, "OK", 0}, {1, "Fix", 0}, {1, "Ignore", 1}, {2, "Fix", 2}, {3, "Ignore", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        PressNext(c.pressed);
        const QSDialogType kind(std::make_unique<QSDialogTypeImp>(c.kind));
        EXPECT_EQ(mFactory.Alert("The margins are outside the page.", "", 0, kind, nullptr,
                                 c.kind == 0 ? "" : "Fix", "Ignore"),
                  c.answer);
    }
}

TEST_F(DialogFactoryTest, CancellingTheFolderChooserAnswersOneAndNoFolder) {
    const ScopedFake<QSDialogFactory, QKDialogFactory> installed;
    QSTemporaryFolder folder;
    QSChooseDirectoryDialog chooser(folder.Directory(), "Choose the backup folder");
    AnswerNextDialog<QFileDialog>([](QFileDialog& panel) { panel.reject(); });
    EXPECT_EQ(chooser.Run(), 1);
    EXPECT_TRUE(chooser.GetDirectory().GetSpec().GetPath().empty());
    EXPECT_FALSE(chooser.GetDirectory().GetSpec().Exists());
}

TEST_F(DialogFactoryTest, TheFolderChooserAnswersTheFolderChosen) {
    QSTemporaryFolder folder;
    auto chooser = mFactory.CreateChooseDirectoryDialog(folder.Directory(), "Backups");
    AnswerNextDialog<QFileDialog>([](QFileDialog& panel) {
        EXPECT_EQ(panel.fileMode(), QFileDialog::Directory);
        static_cast<QDialog&>(panel).accept();
    });
    EXPECT_EQ(chooser->Run(), 0);
    EXPECT_EQ(std::filesystem::path(chooser->GetDirectory().GetSpec().GetPath()), folder.Path());
}

TEST_F(DialogFactoryTest, ThePanelsAnswerTheFilesChosenAndNoneWhenCancelled) {
    QSTemporaryFolder folder;
    folder.WriteFile("Pilot.qsx", "<Quillstone/>");
    folder.WriteFile("Notes.txt", "notes");
    AnswerNextDialog<QFileDialog>([&folder](QFileDialog& panel) {
        EXPECT_EQ(panel.fileMode(), QFileDialog::ExistingFiles);
        panel.setDirectory(QString::fromStdString(folder.Path().string()));
        panel.selectFile("Pilot.qsx");
        static_cast<QDialog&>(panel).accept();
    });
    EXPECT_EQ(mFactory.RunOpenPanel({"qsx", "qsxt"}, nullptr),
              (std::vector<std::string>{(folder.Path() / "Pilot.qsx").string()}));
    AnswerNextDialog<QFileDialog>([](QFileDialog& panel) { panel.reject(); });
    EXPECT_TRUE(mFactory.RunOpenPanel({"qsx"}, nullptr).empty());

    AnswerNextDialog<QFileDialog>([&folder](QFileDialog& panel) {
        EXPECT_EQ(panel.acceptMode(), QFileDialog::AcceptSave);
        panel.setDirectory(QString::fromStdString(folder.Path().string()));
        panel.selectFile("Second Draft");
        static_cast<QDialog&>(panel).accept();
    });
    EXPECT_EQ(mFactory.RunSavePanel("Pilot", ".qsx", nullptr),
              (folder.Path() / "Second Draft.qsx").string());
    AnswerNextDialog<QFileDialog>([](QFileDialog& panel) { panel.reject(); });
    EXPECT_EQ(mFactory.RunSavePanel("Pilot", ".qsx", nullptr), "");
}

TEST_F(DialogFactoryTest, AskingForAStringAnswersTheTextConfirmedOrACancel) {
    AnswerNextDialog<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Font Size");
        EXPECT_EQ(dialog.labelText(), "Size:");
        EXPECT_EQ(dialog.textValue(), "12");
        EXPECT_EQ(dialog.okButtonText(), "Set");
        dialog.setTextValue("18");
        dialog.accept();
    });
    const QSDialogFactory::StringAnswer confirmed =
        mFactory.AskForString("Size:", "Font Size", "12", "Set");
    EXPECT_EQ(confirmed.response, QSDialogFactory::kConfirmed);
    EXPECT_EQ(confirmed.text, "18");

    AnswerNextDialog<QInputDialog>([](QInputDialog& dialog) {
        dialog.setTextValue("18");
        dialog.reject();
    });
    const QSDialogFactory::StringAnswer cancelled = mFactory.AskForString("Size:", "", "12", "");
    EXPECT_EQ(cancelled.response, QSDialogFactory::kCancelled);
    EXPECT_EQ(cancelled.text, "");
}

TEST_F(DialogFactoryTest, AnEntryTheFilterRefusesKeepsTheInputDialogOpen) {
    struct RefuseZero : Filter {
        bool AcceptEntry(const std::string& text) const override {
            asked.push_back(text);
            return text != "0";
        }
        mutable std::vector<std::string> asked;
    } filter;
    AnswerNextDialog<QInputDialog>([](QInputDialog& dialog) {
        dialog.setTextValue("0");
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << "refused: still open";
        dialog.setTextValue("110");
        dialog.accept();
    });
    const QSDialogFactory::StringAnswer answer =
        mFactory.AskForString("Enter Target Script Length", "Target Script Length", "120", "OK",
                              &filter);
    EXPECT_EQ(answer.response, QSDialogFactory::kConfirmed);
    EXPECT_EQ(answer.text, "110");
    EXPECT_EQ(filter.asked, (std::vector<std::string>{"0", "110"}));

    // Cancelling asks the filter nothing.
    filter.asked.clear();
    AnswerNextDialog<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(mFactory.AskForString("Size:", "", "0", "", &filter).response,
              QSDialogFactory::kCancelled);
    EXPECT_TRUE(filter.asked.empty());
}

TEST_F(DialogFactoryTest, ANumberOutOfRangeIsRefusedWithAnAlertOverTheOpenDialog) {
    ScopedFake<QSDialogFactory, QKDialogFactory> installed;
    const NumberRangeFilter range(1, 1000000);
    QString alerted;
    AnswerNextDialog<QInputDialog>([&alerted](QInputDialog& dialog) {
        AnswerNextDialog<QMessageBox>([&alerted](QMessageBox& alert) {
            alerted = alert.text();
            alert.accept();
        });
        dialog.setTextValue("0");
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.setTextValue("110");
        dialog.accept();
    });
    const QSDialogFactory::StringAnswer answer =
        mFactory.AskForString("Enter Target Script Length", "Target Script Length", "120", "OK",
                              &range);
    EXPECT_EQ(alerted, "Please enter a value between 1 and 1000000.");
    EXPECT_EQ(answer.response, QSDialogFactory::kConfirmed);
    EXPECT_EQ(answer.text, "110");
}

TEST_F(DialogFactoryTest, AnOpeningsProgressWindowShowsItsCaptionUntilItCloses) {
    std::unique_ptr<QSProgressDialog> progress =
        mFactory.CreateProgressDialog(nullptr, QSProgressBarKind::kBusyForEmptyRange);
    QSProgressInterface::StartProgress(*progress, "Pilot.qsx", QSGenericRange<int>(0, 0));
    QDialog* window = ShownProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<QLabel*>()->text(), "Pilot.qsx");
    EXPECT_EQ(window->findChild<QProgressBar*>()->maximum(), 0) << "a busy bar";
    EXPECT_TRUE(window->findChild<QAbstractButton*>()->isHidden()) << "no Cancel button";
    progress.reset();
    EXPECT_EQ(ShownProgressWindow(), nullptr);
}

TEST_F(DialogFactoryTest, TheUpdatersWindowFollowsItsPositions) {
    std::unique_ptr<QSProgressUpdaterImp> updater = mFactory.CreateProgressUpdater();
    updater->Begin("Checking the spelling", false, 200, false);
    updater->Update(10);
    updater->Update(25);
    QDialog* window = ShownProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<QProgressBar*>()->value(), 25);
    EXPECT_EQ(window->findChild<QProgressBar*>()->maximum(), 200);
    updater->End();
    EXPECT_EQ(ShownProgressWindow(), nullptr);
}

TEST_F(DialogFactoryTest, ACancellableProgressWindowRunsItsCancelAction) {
    int cancelled = 0;
    std::unique_ptr<QSProgressDialog> progress =
        mFactory.CreateCancellableProgressDialog("Sending", "Collaboration", [&] { ++cancelled; });
    QDialog* window = ShownProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Collaboration");
    auto* cancel = window->findChild<QAbstractButton*>();
    ASSERT_FALSE(cancel->isHidden());
    cancel->click();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(window->isVisible());
}
