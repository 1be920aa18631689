#include "platform/dialogs/QKDialogFactory.h"

#include "core/base/QSDialogType.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "core/ui/QSChooseDirectoryDialog.h"
#include "core/ui/QSInputFilter.h"
#include "core/ui/QSNumberRangeFilter.h"
#include "core/ui/QSProgressDialog.h"
#include "core/ui/QSProgressUpdater.h"
#include "core/ui/QSWindow.h"
#include "platform/dialogs/QKAskBeforeAutosaveDialog.h"
#include "platform/dialogs/QKInputDialog.h"
#include "platform/dialogs/QKProgressWindowController.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "support/platform/dialogs/AnswerNextDialog.h"
#include "support/core/FakeWindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <thread>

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

struct EndRecorder : QSObserver {
    explicit EndRecorder(std::vector<std::string>& events) : mEvents(events) {}
    void Notify(const QSNotification&) override { mEvents.push_back("finished"); }
    std::vector<std::string>& mEvents;
};

QLineEdit* Field(QKInputDialog& dialog) {
    return dialog.findChild<QLineEdit*>("textField");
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

TEST_F(DialogFactoryTest, EachAlertTypeShowsItsButtonsInOrderAndAnswersForEach) {
    const struct {
        const char* name;
        int32_t type;
        std::string first, second;
        QStringList shown;
        std::vector<int> answers; // of each button shown, in order
        int escape;
    } cases[] = {
        {"OK", QSAlertType::OK, "", "", {"OK"}, {0}, 0},
        {"OK and Cancel", QSAlertType::OKCancel, "", "", {"OK", "Cancel"}, {0, 1}, 1},
        {"yes and no", QSAlertType::YesNo, "", "", {"Yes", "No"}, {2, 3}, 1},
        {"yes, no and cancel", QSAlertType::YesNoCancel, "", "", {"OK", "No", "Cancel"},
         {2, 3, 1}, 1},
        {"a custom first title keeps No", QSAlertType::YesNo, "Continue", "", {"Continue", "No"},
         {2, 3}, 1},
        {"custom titles", QSAlertType::OKCancel, "Revert", "Keep", {"Revert", "Keep"}, {0, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t press = 0; press <= c.answers.size(); ++press) {
            QStringList shown;
            const bool escape = press == c.answers.size();
            AnswerNextDialog<QMessageBox>([&shown, press, escape](QMessageBox& alert) {
                for (QAbstractButton* button : alert.buttons())
                    shown << button->text();
                if (escape)
                    QTest::keyClick(&alert, Qt::Key_Escape);
                else
                    alert.buttons().at(static_cast<int>(press))->click();
            });
            const int answer = mFactory.Alert("Revert to the saved version?", "", c.type,
                                              QSDialogTypeCaution, nullptr, c.first, c.second);
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(answer, escape ? c.escape : c.answers[press]) << "button " << press;
        }
    }
}

TEST_F(DialogFactoryTest, StopModalFromAnotherThreadEndsTheAlertWithOther) {
    QTimer::singleShot(0, [this] { std::thread([this] { mFactory.StopModal(); }).join(); });
    EXPECT_EQ(mFactory.Alert("Waiting for the session", "", QSAlertType::OKCancel,
                             QSDialogTypeNote, nullptr, "", ""),
              QSAlertResult::Other);
}

TEST_F(DialogFactoryTest, AnAlertAsyncShowsAfterTheCallerReturnedAndAnswersItsCompletion) {
    std::vector<int> answers;
    mFactory.AlertAsync("Continue from the beginning?", "", QSAlertType::YesNo,
                        QSDialogTypeQuestion, nullptr, "", "",
                        [&answers](int answer) { answers.push_back(answer); });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr)
        << "nothing is shown before the caller returns";
    EXPECT_TRUE(answers.empty());
    // Answered once the alert, shown from the event loop, runs its own.
    PressNext("No");
    QTRY_COMPARE(answers.size(), size_t(1));
    EXPECT_EQ(answers.front(), QSAlertResult::No);
}

TEST_F(DialogFactoryTest, ThreeButtonsShowTheSecondFirstAndReturnPressesTheDefault) {
    const struct {
        const char* name;
        bool secondEnabled;
        int answer;
    } cases[] = {
        {"the second is the default", true, QSDialogFactory::kSecondButton},
        {"the first when the second is disabled", false, QSDialogFactory::kFirstButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        AnswerNextDialog<QMessageBox>([&shown](QMessageBox& alert) {
            for (QAbstractButton* button : alert.buttons())
                shown << button->text();
            QTest::keyClick(&alert, Qt::Key_Return);
        });
        EXPECT_EQ(mFactory.AlertWithButtons("", "Renumber the scenes of", "", "Entire Script",
                                            "Scene Only", "Cancel", true, c.secondEnabled, true,
                                            nullptr, nullptr),
                  c.answer);
        EXPECT_EQ(shown, QStringList({"Scene Only", "Entire Script", "Cancel"}));
    }
}

TEST_F(DialogFactoryTest, ThreeButtonsOnAWindowAnswerTheCompletionThenTellTheEnd) {
    QWidget window;
    window.show();
    FakeWindow owner;
    QKDialogFactory factory([&window](QSWindow*) { return &window; });
    std::vector<std::string> events;
    EndRecorder finished(events);
    QSNotificationCenter::The().AddObserver(&finished, QKDialogFactory::kAsyncModalAlertFinished,
                                            nullptr);
    const int answer = factory.AlertWithButtons(
        "", "Renumber?", "", "Entire Script", "Scene Only", "Cancel", true, true, true, &owner,
        [&events](int code) { events.push_back(std::to_string(code)); });
    EXPECT_EQ(answer, QSDialogFactory::kNoButton);
    EXPECT_TRUE(events.empty());
    QMessageBox* sheet = window.findChild<QMessageBox*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    for (QAbstractButton* button : sheet->buttons()) {
        if (button->text() == "Cancel")
            button->click();
    }
    QTRY_COMPARE(events.size(), size_t(2));
    EXPECT_EQ(events, (std::vector<std::string>{"333", "finished"}));
    QSNotificationCenter::The().RemoveObserver(&finished,
                                               QKDialogFactory::kAsyncModalAlertFinished);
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

TEST_F(DialogFactoryTest, TheSavePanelsFilterNamesTheFilesOfItsSuffix) {
    // A report saved as a text document is no script; a table is exported as CSV.
    const std::pair<const char*, const char*> cases[] = {
        {".qsx", "Quillstone Documents (*.qsx)"},
        {".qsxt", "Quillstone Templates (*.qsxt)"},
        {".csv", "CSV Files (*.csv)"},
    };
    for (const auto& [suffix, filter] : cases) {
        SCOPED_TRACE(suffix);
        QStringList filters;
        AnswerNextDialog<QFileDialog>([&filters](QFileDialog& panel) {
            filters = panel.nameFilters();
            panel.reject();
        });
        mFactory.RunSavePanel("Pilot", suffix, nullptr);
        EXPECT_EQ(filters, QStringList{filter});
    }
}

TEST_F(DialogFactoryTest, AskingForAStringAnswersTheTextConfirmedOrCancelledWithIt) {
    AnswerNextDialog<QKInputDialog>([](QKInputDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Input");
        EXPECT_EQ(dialog.windowTitle(), "Font Size");
        EXPECT_EQ(dialog.findChild<QLabel*>("promptField")->text(), "Size:");
        EXPECT_EQ(Field(dialog)->text(), "12");
        EXPECT_EQ(dialog.findChild<QPushButton*>("defaultButton")->text(), "Set");
        Field(dialog)->setText("18");
        dialog.findChild<QPushButton*>("defaultButton")->click();
    });
    const QSStringInputResult confirmed = mFactory.AskForString("Size:", "Font Size", "12", "Set");
    EXPECT_EQ(confirmed.GetCode(), QSDialogFactory::kConfirmed);
    EXPECT_EQ(confirmed.text, "18");

    AnswerNextDialog<QKInputDialog>([](QKInputDialog& dialog) {
        Field(dialog)->setText("18");
        dialog.reject();
    });
    const QSStringInputResult cancelled = mFactory.AskForString("Size:", "", "12", "");
    EXPECT_EQ(cancelled.GetCode(), QSDialogFactory::kCancelled);
    EXPECT_EQ(cancelled.text, "18") << "a cancel answers the text as it stood";
}

TEST_F(DialogFactoryTest, TheInputDialogIsWideEnoughForItsWholeTitle) {
    // The prompt and the field are narrower than the title, which the title bar would cut.
    const QString title = QStringLiteral("Save As Template for the Second Unit Shooting Draft");
    int shown = 0;
    AnswerNextDialog<QKInputDialog>([&shown](QKInputDialog& dialog) {
        shown = dialog.width();
        dialog.reject();
    });
    mFactory.AskForString("Save As:", title.toStdString(), "Pilot", "Save");
    EXPECT_GT(shown, QFontMetrics(QApplication::font()).horizontalAdvance(title));
}

TEST_F(DialogFactoryTest, AnEntryTheFilterRefusesKeepsTheInputDialogOpen) {
    struct RefuseZero : Filter {
        bool AcceptEntry(const std::string& text) const override {
            asked.push_back(text);
            return text != "0";
        }
        mutable std::vector<std::string> asked;
    } filter;
    AnswerNextDialog<QKInputDialog>([](QKInputDialog& dialog) {
        Field(dialog)->setText("0");
        dialog.Confirm();
        EXPECT_TRUE(dialog.isVisible()) << "refused: still open";
        Field(dialog)->setText("110");
        dialog.Confirm();
    });
    const QSStringInputResult answer = mFactory.AskForString(
        "Enter Target Script Length", "Target Script Length", "120", "OK", &filter);
    EXPECT_EQ(answer.GetCode(), QSDialogFactory::kConfirmed);
    EXPECT_EQ(answer.text, "110");
    EXPECT_EQ(filter.asked, (std::vector<std::string>{"0", "110"}));

    // Cancelling asks the filter nothing.
    filter.asked.clear();
    AnswerNextDialog<QKInputDialog>([](QKInputDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(mFactory.AskForString("Size:", "", "0", "", &filter).GetCode(),
              QSDialogFactory::kCancelled);
    EXPECT_TRUE(filter.asked.empty());
}

TEST_F(DialogFactoryTest, ANumberFieldKeepsDigitsAndARangeIsRefusedOverTheOpenDialog) {
    ScopedFake<QSDialogFactory, QKDialogFactory> installed;
    const NumberRangeFilter range(1, 1000000);
    QStringList alerted;
    AnswerNextDialog<QKInputDialog>([&alerted](QKInputDialog& dialog) {
        EXPECT_FALSE(dialog.findChild<QLineEdit*>("textField")->isVisibleTo(&dialog));
        QLineEdit* digits = dialog.findChild<QLineEdit*>("numberField");
        ASSERT_TRUE(digits->isVisibleTo(&dialog));
        digits->clear();
        QTest::keyClicks(digits, "12a3");
        EXPECT_EQ(digits->text(), "123");
        for (const char* refused : {"0", "1000001"}) {
            AnswerNextDialog<QMessageBox>([&alerted](QMessageBox& alert) {
                alerted << alert.text();
                alert.accept();
            });
            digits->setText(refused);
            dialog.Confirm();
            EXPECT_TRUE(dialog.isVisible());
        }
        digits->setText("1000000");
        dialog.Confirm();
    });
    const QSStringInputResult answer = mFactory.AskForString(
        "Enter Target Script Length", "Target Script Length", "120", "OK", &range);
    EXPECT_EQ(alerted, QStringList(2, "Please enter a value between 1 and 1000000."));
    EXPECT_EQ(answer.GetCode(), QSDialogFactory::kConfirmed);
    EXPECT_EQ(answer.text, "1000000");
}

TEST_F(DialogFactoryTest, TheWindowAndFocusBeforeTheInputDialogComeBack) {
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    second->setFocus();
    AnswerNextDialog<QKInputDialog>([](QKInputDialog& dialog) { dialog.reject(); });
    mFactory.AskForString("Name:", "", "", "");
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    EXPECT_EQ(window.focusWidget(), second);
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

TEST_F(DialogFactoryTest, AProgressWindowTakesItsCancelBetweenTheStepsOfTheWorkItShows) {
    int cancelled = 0;
    std::unique_ptr<QSProgressDialog> progress =
        mFactory.CreateProgressDialog(nullptr, QSProgressBarKind::kFilling);
    progress->SetCancelAction([&] { ++cancelled; });
    QSProgressInterface::StartProgress(*progress, "Long.txt", QSGenericRange<int>(0, 100));
    QDialog* window = ShownProgressWindow();
    ASSERT_NE(window, nullptr);
    auto* cancel = window->findChild<QAbstractButton*>();
    ASSERT_FALSE(cancel->isHidden());
    // The click comes while the work runs; the window takes it when the work lets it.
    QMetaObject::invokeMethod(cancel, &QAbstractButton::click, Qt::QueuedConnection);
    EXPECT_EQ(cancelled, 0);
    progress->Refresh();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(window->isModal()) << "no other window takes input meanwhile";
}

TEST_F(DialogFactoryTest, TheAutoSaveQuestionIsAWindowThatReadsItsChoices) {
    std::unique_ptr<QSAskBeforeAutosaveDlgImp> question =
        mFactory.CreateAskBeforeAutosaveDialog("Auto-save", "Save Pilot now?", "Save Now");
    auto* window = dynamic_cast<QKAskBeforeAutosaveDialog*>(question.get());
    ASSERT_NE(window, nullptr);
    AnswerNextDialog<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Auto-save");
        QStringList texts;
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            texts << button->text();
        EXPECT_TRUE(texts.contains("Save Now"));
        const QList<QCheckBox*> choices = dialog.findChildren<QCheckBox*>();
        ASSERT_EQ(choices.size(), 2);
        choices.at(1)->setChecked(true);
        EXPECT_FALSE(choices.at(0)->isEnabled()) << "turned off, there is nothing to ask";
        choices.at(1)->setChecked(false);
        EXPECT_TRUE(choices.at(0)->isEnabled());
        choices.at(1)->setChecked(true);
        dialog.accept();
    });
    EXPECT_EQ(question->RunModal(), QSAskBeforeAutosaveDlgImp::kSave);
    EXPECT_FALSE(question->mDontAskAgain);
    EXPECT_TRUE(question->mTurnOffAutosave);
}
