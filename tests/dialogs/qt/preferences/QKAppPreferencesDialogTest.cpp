#include "dialogs/qt/preferences/QKAppPreferencesDialogController.h"

#include "analytics/QSAnalyticsSession.h"
#include "core/base/QSException.h"
#include "core/documents/QSWriter.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "support/core/FakeCollabController.h"
#include "support/core/FakePreferences.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "views/qt/widgets/QKColorPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
// Answers at once in place of a colour window. An empty mAnswer, the state it starts in, stands
// for a cancelled choice; the colour passed in is ignored.
class AnsweringColorPanel : public QKColorPanel {
public:
    std::optional<QSColor> Run(const QSColor&) override { return mAnswer; }
    std::optional<QSColor> mAnswer;
};

// Preferences that refuse every write while told to, as a read-only preferences file does.
class RefusingPreferenceImp : public FakePreferenceImp {
public:
    // Holds the flag by reference, so a test can open the window with writes allowed and turn them
    // off later, without building the preferences again.
    RefusingPreferenceImp(FakePreferenceValues& values, const bool& refuse)
        : FakePreferenceImp(values), mRefuse(refuse) {}
    // Bool writes are the ones that refuse; the other kinds are inherited and still reach the map.
    // A test that relies on the refusal therefore needs a save that writes at least one bool.
    void SetBool(const std::string& key, bool value) override {
        if (mRefuse)
            throw QSException("The preferences file is read-only.", 0);
        FakePreferenceImp::SetBool(key, value);
    }

private:
    const bool& mRefuse;
};

// Keeps its own references to the map and the flag because it passes them on to each
// implementation it creates. Both have to outlive the factory and whatever it made.
class RefusingPreferencesFactory : public FakePreferencesFactory {
public:
    RefusingPreferencesFactory(FakePreferenceValues& values, const bool& refuse)
        : FakePreferencesFactory(values), mValues(values), mRefuse(refuse) {}
    std::unique_ptr<QSPreferenceImp> CreatePreferenceImp() override {
        return std::make_unique<RefusingPreferenceImp>(mValues, mRefuse);
    }

private:
    FakePreferenceValues& mValues;
    const bool& mRefuse;
};

// The declaration order matters: the folder, the map, the flag and the log come before the fakes
// that refer to them, and the controller comes last so that it is destroyed while all of them
// still stand.
class AppPreferencesDialogTest : public ::testing::Test {
protected:
    AppPreferencesDialogTest() {
        // Consent is stored as off, so usage analytics stays off unless a test turns it on.
        mValues[QSAnalyticsSession::kConsentKey] = false;
        mValues["Writer Name"] = std::string("Ann");
    }
    // The destructor body runs before the members are destroyed, so analytics is stopped while the
    // temporary folder and the fakes are still there.
    ~AppPreferencesDialogTest() override { StopUsageAnalytics(); }

    // emplace() destroys an earlier controller before it builds the next, so a second call gives a
    // fresh window and leaves references from the first one dangling.
    QKAppPreferencesDialogController& Opened() {
        mController.emplace();
        mController->window();
        return *mController;
    }
    // Call it after Opened(): it reads through mController, which is empty until then. The
    // reference lasts as long as that controller's window.
    template <typename Widget> Widget& Find(const char* name) {
        Widget* widget = mController->window()->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    // True after an accepted OK alone. A window that is still open and one that was cancelled both
    // give false.
    bool Ended() { return mController->window()->result() == QDialog::Accepted; }

    QSTemporaryFolder mFolder;
    ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> mFolders{mFolder.Path()};
    FakePreferenceValues mValues;
    bool mRefuse = false;
    ScopedFake<QSPreferencesFactory, RefusingPreferencesFactory> mPreferences{mValues, mRefuse};
    ScopedService<QSWriter> mWriter;
    // Its own settings, so that what one test stores is not what the next one shows.
    ScopedService<QSAppPrefs> mAppPrefs;
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    ScopedFake<QKColorPanel, AnsweringColorPanel> mPanel;
    std::optional<QKAppPreferencesDialogController> mController;
};
} // namespace

TEST_F(AppPreferencesDialogTest, ShowsTheStoredSettings) {
    mValues["Writer Color"] = QSColor(1, 2, 3);
    // The stored type counts as well as the value: the map holds variants, and this setting is
    // read back as an int32_t elsewhere.
    mValues["Backup Maximum Files"] = int32_t{25};
    Opened();
    EXPECT_EQ(Find<QLineEdit>("writerNameTextField").text(), "Ann");
    QComboBox& colors = Find<QComboBox>("writerColorPopUp");
    // No item of the list stands for the colour 1, 2, 3, so the custom item is the one shown.
    EXPECT_EQ(colors.currentText(), "Custom...");
    EXPECT_EQ(colors.findText("None"), -1);
    EXPECT_GE(colors.findText("Red"), 0);
    QComboBox& recent = Find<QComboBox>("recentItemsPopUp");
    ASSERT_EQ(recent.count(), 6);
    EXPECT_EQ(recent.itemText(0), "1");
    EXPECT_EQ(recent.itemText(5), "60");
    // Nothing is stored for this setting here, so 10 is the default.
    EXPECT_EQ(recent.currentText(), "10");
    EXPECT_FALSE(Find<QCheckBox>("automaticallySendAnalyitcs").isChecked());
    EXPECT_TRUE(Find<QCheckBox>("capitalizeCheckbox").isChecked());
    EXPECT_EQ(Find<QLineEdit>("fileCountField").text(), "25");
    // No backup folder is stored either; the path shown is the default one below the fake user
    // folder.
    EXPECT_EQ(Find<QLineEdit>("filePathField").text().toStdString(),
              (mFolder.Path() / "user" / "Backup").string());
    EXPECT_TRUE(Find<QLineEdit>("writerNameTextField").isEnabled());
}

TEST_F(AppPreferencesDialogTest, ACustomColourCancelledKeepsTheColourAndItsItem) {
    mValues["Writer Color"] = QSColor(1, 2, 3);
    QKAppPreferencesDialogController& controller = Opened();
    QComboBox& colors = Find<QComboBox>("writerColorPopUp");
    colors.setCurrentIndex(colors.findText("Red"));
    // The slot is called by hand after the index is set, as setCurrentIndex() does not send the
    // signal of a user's pick.
    controller.writerColorSelected();
    EXPECT_EQ(controller.GetSelectedWriterColor(), QSColor::kRed);
    // The panel has no answer yet, so this choice counts as cancelled and the list has to leave
    // "Custom..." and return to "Red".
    colors.setCurrentIndex(colors.findText("Custom..."));
    controller.writerColorSelected();
    EXPECT_EQ(colors.currentText(), "Red");
    EXPECT_EQ(controller.GetSelectedWriterColor(), QSColor::kRed);
    mPanel->mAnswer = QSColor(4, 5, 6);
    colors.setCurrentIndex(colors.findText("Custom..."));
    controller.writerColorSelected();
    EXPECT_EQ(controller.GetSelectedWriterColor(), QSColor(4, 5, 6));
}

TEST_F(AppPreferencesDialogTest, DuringACollaborationTheWriterCannotBeChanged) {
    ScopedCollabController collaboration;
    // Set before the window opens, as the test checks the state in which the controls first
    // appear.
    collaboration->connected = true;
    Opened();
    EXPECT_FALSE(Find<QLineEdit>("writerNameTextField").isEnabled());
    EXPECT_FALSE(Find<QComboBox>("writerColorPopUp").isEnabled());
}

TEST_F(AppPreferencesDialogTest, DependentControlsFollowTheirCheckBoxes) {
    Opened();
    QCheckBox& backups = Find<QCheckBox>("autoBackupEnabled");
    // Checked first and then unchecked, because a check box signals a change only when its state
    // really changes. This way the unchecking is a change whatever state the window opened in.
    backups.setChecked(true);
    backups.setChecked(false);
    EXPECT_FALSE(Find<QLineEdit>("fileCountField").isEnabled());
    EXPECT_FALSE(Find<QPushButton>("selectNewFolderButton").isEnabled());
    backups.setChecked(true);
    EXPECT_TRUE(Find<QLineEdit>("fileCountField").isEnabled());
    QCheckBox& autosave = Find<QCheckBox>("saveEveryCheckbox");
    autosave.setChecked(true);
    autosave.setChecked(false);
    EXPECT_FALSE(Find<QComboBox>("minutesPopUp").isEnabled());
    EXPECT_FALSE(Find<QCheckBox>("askBeforeSaveCheckbox").isEnabled());
}

TEST_F(AppPreferencesDialogTest, CancelWritesNothingEvenAfterANewFolderWasChosen) {
    QKAppPreferencesDialogController& controller = Opened();
    mDialogs->mChoice = mFolder.Directory();
    controller.onSelectNewFolderButton();
    EXPECT_EQ(Find<QLineEdit>("filePathField").text().toStdString(), mFolder.Path().string());
    Find<QLineEdit>("writerNameTextField").setText("Bea");
    Find<QCheckBox>("capitalizeCheckbox").setChecked(false);
    // The copy is taken after the folder was chosen, so comparing the sizes shows only what
    // cancel() adds. A write made by the folder button itself is caught by looking for "Backup
    // Directory".
    const FakePreferenceValues before = mValues;
    controller.cancel();
    EXPECT_EQ(mValues.size(), before.size());
    EXPECT_EQ(mValues.count("Backup Directory"), 0u);
    EXPECT_EQ(std::get<std::string>(mValues.at("Writer Name")), "Ann");
}

TEST_F(AppPreferencesDialogTest, OKWritesEverySetting) {
    QKAppPreferencesDialogController& controller = Opened();
    mDialogs->mChoice = mFolder.Directory();
    controller.onSelectNewFolderButton();
    // The tab and the control character 7 are dropped and nothing is put in their place, which
    // gives "BeaTrice" without a gap.
    Find<QLineEdit>("writerNameTextField").setText(QString::fromUtf8("Bea\tTrice\x07"));
    Find<QCheckBox>("capitalizeCheckbox").setChecked(false);
    Find<QCheckBox>("checkForUpdates").setChecked(true);
    // Index 1 is the second of the six choices, the one stored further down as the string "5".
    Find<QComboBox>("recentItemsPopUp").setCurrentIndex(1);
    // The highest count that is accepted; 10001 is refused in a later test.
    Find<QLineEdit>("fileCountField").setText("10000");
    Find<QCheckBox>("scanCheckbox").setChecked(false);
    controller.ok();
    EXPECT_TRUE(Ended());
    // Choosing a folder may leave an entry of its own in the log, so the loop looks for entries
    // that begin with "alert" instead of expecting an empty log.
    for (const std::string& entry : mLog)
        EXPECT_EQ(entry.rfind("alert", 0), std::string::npos) << entry;
    EXPECT_EQ(std::get<std::string>(mValues.at("Backup Directory")), mFolder.Path().string());
    EXPECT_EQ(QSWriter::GetCurrentWriter().GetName(), "BeaTrice");
    EXPECT_EQ(std::get<bool>(mValues.at("Capitalize Sentences")), false);
    // The choice belongs under this key, and the older-sounding "Automatically check for updates"
    // must not appear beside it.
    EXPECT_EQ(std::get<bool>(mValues.at("Updater Automatic Checks")), true);
    EXPECT_EQ(mValues.count("Automatically check for updates"), 0u);
    EXPECT_EQ(std::get<int32_t>(mValues.at("Backup Maximum Files")), 10000);
    EXPECT_EQ(std::get<bool>(mValues.at("Print Run Format Assistant")), false);
    EXPECT_EQ(std::get<QSStringMap>(mValues.at("RcnT")).at("Maximum"), "5");
    // Consent stayed off: no session, no log.
    EXPECT_FALSE(IsUsageAnalyticsRunning());
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path() / "user" / "Data"));
}

TEST_F(AppPreferencesDialogTest, ABackupCountOutOfRangeAlertsAndSavesNothing) {
    // One below the range, one above it, text that is no number, and a negative number.
    for (const char* count : {"0", "10001", "letters", "-5"}) {
        // Emptied on each pass, so that the single entry expected below belongs to this count.
        mLog.clear();
        QKAppPreferencesDialogController& controller = Opened();
        Find<QLineEdit>("fileCountField").setText(count);
        Find<QLineEdit>("writerNameTextField").setText("Bea");
        controller.ok();
        EXPECT_FALSE(Ended()) << count;
        ASSERT_EQ(mLog.size(), 1u) << count;
        EXPECT_NE(mLog[0].find("Enter a number of backups between 1 and 10000."),
                  std::string::npos);
        // The name was valid and still was not written: the count has to be checked before the
        // first setting is stored, or a refused OK would leave half of the changes behind.
        EXPECT_EQ(std::get<std::string>(mValues.at("Writer Name")), "Ann");
    }
}

TEST_F(AppPreferencesDialogTest, TurningConsentOnStartsTheLog) {
    QKAppPreferencesDialogController& controller = Opened();
    Find<QCheckBox>("automaticallySendAnalyitcs").setChecked(true);
    controller.ok();
    EXPECT_TRUE(IsUsageAnalyticsRunning());
    // Turning consent on takes effect within ok(), and the log file exists by the time it returns.
    EXPECT_TRUE(std::filesystem::exists(mFolder.Path() / "user" / "Data" / "usage-events.log"));
    EXPECT_EQ(std::get<bool>(mValues.at(QSAnalyticsSession::kConsentKey)), true);
}

TEST_F(AppPreferencesDialogTest, AReadOnlyPreferencesFileAlertsAndKeepsTheWindow) {
    QKAppPreferencesDialogController& controller = Opened();
    Find<QLineEdit>("writerNameTextField").setText("Bea");
    // Raised after the window is open, so the refusal meets the save and not the opening.
    mRefuse = true;
    controller.ok();
    EXPECT_FALSE(Ended());
    ASSERT_EQ(mLog.size(), 1u);
    // The exception's own text is carried into the alert in square brackets, so the user sees the
    // cause and not just that saving failed.
    EXPECT_NE(mLog[0].find("The preferences could not be saved. [The preferences file is "
                           "read-only.]"),
              std::string::npos)
        << mLog[0];
    // What was typed is still in the field, so OK can be tried again without entering it anew.
    EXPECT_EQ(Find<QLineEdit>("writerNameTextField").text(), "Bea");
}

TEST_F(AppPreferencesDialogTest, TheTrackpadSettingIsWrittenAtOnce) {
    QKAppPreferencesDialogController& controller = Opened();
    EXPECT_FALSE(controller.magnificationDisabled());
    Find<QCheckBox>("magnificationCheckbox").setChecked(true);
    // Already in the map although ok() has not been called, unlike the other settings on this
    // window.
    EXPECT_EQ(std::get<bool>(mValues.at("Trackpad Magnification Disabled")), true);
    // Cancel does not take this setting back; it holds from the moment the box is changed.
    controller.cancel();
    EXPECT_TRUE(controller.magnificationDisabled());
}
