/*
 * Runs the auto-save manager against fake documents, clocks, timers, dialogs and preferences, and
 * checks what it does through one shared log of strings. A test marks documents as modified, makes
 * a manager and drives it by ticks of one second or by firing the timers. The documents, their
 * save commands and the dialogs then append to the log in the order they are called. Settings are
 * read when a manager is made, so a test that needs other than the defaults writes the record
 * first.
 */
#include "core/app/QSAutoSaveMgr.h"

#include "core/app/QSApp.h"
#include "core/base/QSDialogType.h"
#include "core/commands/QSCommand.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/events/QSEvent.h"
#include "core/events/QSKey.h"
#include "core/events/QSKeyEvent.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSFileSpec.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResource.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSTextEditUtils.h"
#include "core/ui/QSAskBeforeAutosaveDialog.h"
#include "core/ui/QSDialogFactory.h"

#include "support/core/FakeClock.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The document's Save command: records the save and leaves the document unmodified.
class SaveCommand : public QSCommandImp {
public:
    // Keeps references to the document's flag and to the log, so both have to outlive the command;
    // the title is its own copy.
    SaveCommand(bool& modified, std::vector<std::string>& log, std::string title)
        : mModified(modified), mLog(log), mTitle(std::move(title)) {}
    bool Execute() override {
        mLog.push_back("saved " + mTitle);
        // Clearing the flag is what makes IsModified answer false afterwards, so a later interval
        // finds nothing to save.
        mModified = false;
        return true;
    }

private:
    bool& mModified;
    std::vector<std::string>& mLog;
    std::string mTitle;
};

class FakeDocument : public QSDocument {
public:
    FakeDocument(QSPlatformDocument* platform, bool& modified, std::vector<std::string>& log,
                 std::string title)
        : QSDocument(platform), mModified(modified), mLog(log), mTitle(std::move(title)) {}
    QSCommand CreateCommand(int32_t commandId) override {
        // Any other command gets an empty QSCommand, so saving is the one action that can leave a
        // trace in the log through this document.
        if (commandId != kQSSaveCommand)
            return QSCommand();
        return QSCommand(std::make_unique<SaveCommand>(mModified, mLog, mTitle));
    }

private:
    bool& mModified;
    std::vector<std::string>& mLog;
    std::string mTitle;
};

// An open document as the platform layer makes it: the platform side owns its core document
// and records what auto-save asks of it.
class OpenDocument : public QSNullPlatformDocument {
public:
    OpenDocument(std::string title, std::vector<std::string>& log)
        : mTitle(std::move(title)), mLog(log) {
        // Done in the constructor's body because the core document takes references to mModified
        // and mLog and a copy of mTitle, which are all initialised by then.
        SetDocument(std::make_shared<FakeDocument>(this, mModified, mLog, mTitle));
    }

    bool IsModified() const override { return mModified; }
    std::string GetTitle() const override { return mTitle; }
    void ShowStatusText(const std::string& text) override { mLog.push_back("status " + text); }
    void ClearStatusText() override { mLog.push_back("cleared " + mTitle); }

    bool mModified = false;

private:
    std::string mTitle;
    std::vector<std::string>& mLog;
};

class FakeQuestion : public QSAskBeforeAutosaveDlgImp {
public:
    // The two check boxes get their values before SetUp, as if the user had already ticked them.
    // SetUp is called here and not left to a base constructor, because only from this constructor
    // on do virtual calls reach the Show methods below and find mLog bound.
    FakeQuestion(const std::string& title, const std::string& message, const std::string& save,
                 int answer, bool dontAskAgain, bool turnOff, std::vector<std::string>& log)
        : QSAskBeforeAutosaveDlgImp(title, message, save), mAnswer(answer), mLog(log) {
        mDontAskAgain = dontAskAgain;
        mTurnOffAutosave = turnOff;
        SetUp();
    }
    // Returns at once with the prepared answer. The entry marks the moment of asking, so the log
    // shows that the texts were set before it.
    int RunModal() override {
        mLog.push_back("asked");
        return mAnswer;
    }
    void ShowTitle() override { mLog.push_back("title " + mTitle); }
    void ShowMessage() override { mLog.push_back("message " + mMessage); }
    void ShowSaveButtonTitle() override { mLog.push_back("save button " + mSaveButtonTitle); }

private:
    int mAnswer;
    std::vector<std::string>& mLog;
};

// The progress displays of the shared fake, with the alert and the question of auto-save.
class FakeDialogs : public RecordingDialogFactory {
public:
    explicit FakeDialogs(std::vector<std::string>& log) : RecordingDialogFactory(log), mLog(log) {}

    int Alert(const std::string& text, const std::string&, int32_t, const QSDialogType& kind,
              QSWindow*, const std::string&, const std::string&) override {
        // The kind's number becomes part of the entry, so a test can check the sort of alert
        // together with its text.
        mLog.push_back("alert kind " + std::to_string(kind.GetType()) + " " + text);
        return 0;
    }
    std::unique_ptr<QSAskBeforeAutosaveDlgImp>
    CreateAskBeforeAutosaveDialog(const std::string& title, const std::string& message,
                                  const std::string& saveButtonTitle) override {
        // The answer and the check boxes are read when the question is made, so a test can change
        // them between two questions of the same manager.
        return std::make_unique<FakeQuestion>(title, message, saveButtonTitle, mAnswer,
                                              mDontAskAgain, mTurnOff, mLog);
    }
    int mAnswer = QSAskBeforeAutosaveDlgImp::kSave;
    bool mDontAskAgain = false;
    bool mTurnOff = false;

private:
    std::vector<std::string>& mLog;
};

// The numbered texts as the platform's tables give them: each names its number, and the title
// for several scripts has the place of their count.
class NumberedText : public QSStringResourceImp {
public:
    explicit NumberedText(unsigned id) : QSStringResourceImp(static_cast<int>(id)) {}
    std::string GetString() override {
        // Number 65032 carries a %d for the count: with two modified documents "[65032 %d]" ends
        // up as "[65032 2]". The other numbers come out bare, such as "[65023]".
        return "[" + std::to_string(mID) + (mID == 65032 ? " %d]" : "]");
    }
};

class NumberedTexts : public QSStringResourceFactory {
public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        return std::make_unique<NumberedText>(id);
    }
};

class TestApp : public QSApp {
public:
    std::string GetDefaultFontName() override { return "FreeMono"; }
    std::string GetVersionText() override { return "12.0"; }
    uint32_t GetDocumentSignature() override { return 0xC7C7C7C7; }
    uint32_t GetTemplateSignature() override { return 0xC7999999; }
    bool OpenFile(const QSFileSpec&) override { return false; }
    bool HasModalWindow() const override { return mModal; }

    // Set by a test to act as an open modal window; the manager must then hold back its saves.
    bool mModal = false;
};

class QSAutoSaveMgrTest : public testing::Test {
protected:
    // Each test starts just after the user's last input, whatever input earlier tests of the
    // process made; the ticks are the quiet that follows.
    void SetUp() override { const QSEvent lastInput(false, false, false, 0, std::string(), false); }

    // One tick a second until the count is reached.
    void Tick(QSAutoSaveMgr& manager, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the manager runs, so the manager sees the new second on the
            // same tick.
            mWallClock.Advance(1);
            manager.Perform();
        }
    }
    void WriteSettings(const std::string& payload) {
        // A record is a four-byte length, high byte first, followed by the payload. Only the last
        // length byte is filled in, so a payload has to stay below 256 bytes. The explicit 3 is
        // needed because a plain literal would end at its first zero byte.
        mPrefs.mRecords[QSAutoSaveMgr::kSettingsKey] =
            std::string("\0\0\0", 3) + static_cast<char>(payload.size()) + payload;
    }

    // Declared ahead of mDialogs, which is built with a reference to it; members are initialised
    // in order of declaration and destroyed in reverse, so the log also outlives the dialogs.
    std::vector<std::string> mLog;
    FakeClock mClock;
    FakeWallClock mWallClock;
    FakePrefsDataStore mPrefs;
    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> mTimers;
    ScopedFake<QSDialogFactory, FakeDialogs> mDialogs{mLog};
    // The shipped string tables, for the status text.
    ScopedStringTables mTables;
    ScopedFake<QSStringResourceFactory, NumberedTexts> mNumberedTexts;
};

// Two bytes for enabled, four for the minutes and two for ask-before, high byte first. The length
// 8 must be given, as the data starts with a zero byte.
const std::string kNoAsking("\0\x01\0\0\0\x03\0\0", 8); // enabled, 3 minutes, ask-before off

} // namespace

TEST_F(QSAutoSaveMgrTest, OnlyModifiedDocumentsAreSavedOnceTheIntervalHasPassed) {
    WriteSettings(kNoAsking);
    OpenDocument edited("Edited", mLog);
    OpenDocument untouched("Untouched", mLog);
    edited.mModified = true;
    QSAutoSaveMgr manager;

    // Three minutes are 180 ticks, and the save comes on the tick after them, the 181st.
    Tick(manager, 180);
    EXPECT_TRUE(mLog.empty()) << "nothing before three minutes";

    Tick(manager, 1);
    ASSERT_EQ(mLog.size(), 3u);
    EXPECT_EQ(mLog[0],
              "status " + QSStringUtils::ReplaceAll(
                              QSStringResourceMgr::GetString(QSCoreStrings::kSavingAutomatically),
                              "%s", "Edited"));
    // The comparison above builds its expected text from the same string table, so it would still
    // hold if that text had no place for the title. This check makes sure the title is really
    // shown.
    EXPECT_NE(mLog[0].find("Edited"), std::string::npos);
    EXPECT_EQ(mLog[1], "saved Edited");
    EXPECT_EQ(mLog[2], "cleared Edited");

    mLog.clear();
    // 200 ticks are more than another whole interval, so the silence comes from the cleared flag
    // and not from the wait.
    Tick(manager, 200);
    EXPECT_TRUE(mLog.empty()) << "saved documents are not saved again";
}

TEST_F(QSAutoSaveMgrTest, NoTurnIsTakenWhileTheUserTypes) {
    WriteSettings(kNoAsking);
    OpenDocument edited("Edited", mLog);
    edited.mModified = true;
    QSAutoSaveMgr manager;
    // After 180 ticks the save is due on the next turn, so from here only the typing can hold it
    // back.
    Tick(manager, 180);

    // Making the event is enough to count as user input; it is not sent anywhere.
    QSKeyEvent typed(QSKey(std::string("a")));
    mClock.Advance(10);
    for (int i = 0; i < 5; ++i)
        mTimers->FireAll();
    EXPECT_TRUE(mLog.empty());

    mClock.Advance(kQSClockTicksPerSecond);
    mTimers->FireAll();
    EXPECT_EQ(mLog.size(), 3u) << "the first turn after typing stops saves";
}

TEST_F(QSAutoSaveMgrTest, AskingWaitsForAQuietUserAndADeclineRestartsTheInterval) {
    OpenDocument edited("Edited", mLog);
    edited.mModified = true;
    QSAutoSaveMgr manager;
    // No record was written, so these are the defaults: ask first, every 15 minutes.
    ASSERT_TRUE(manager.GetAskBefore());
    ASSERT_EQ(manager.GetIntervalMinutes(), 15);

    Tick(manager, 900);
    EXPECT_TRUE(mLog.empty());

    QSKeyEvent typed(QSKey(std::string("a")));
    // One second is enough to end the pause for typing, as the test before shows. With the three
    // ticks at most four seconds have gone by, still under the six that a question needs.
    mClock.Advance(kQSClockTicksPerSecond);
    Tick(manager, 3);
    EXPECT_TRUE(mLog.empty()) << "input within six seconds refuses the attempt";
}

TEST_F(QSAutoSaveMgrTest, TheQuestionDecides) {
    OpenDocument edited("Edited", mLog);
    OpenDocument other("Other", mLog);
    edited.mModified = true;
    QSAutoSaveMgr manager;

    mDialogs->mAnswer = QSAskBeforeAutosaveDlgImp::kCancel;
    // 15 minutes are 900 ticks, and the question comes on the one after. With a single document
    // its title is named in the question, and no save button text is set.
    Tick(manager, 901);
    EXPECT_EQ(mLog, (std::vector<std::string>{"title [65022] \"Edited\"?", "message [65023]",
                                              "asked"}));
    mLog.clear();
    // The count starts again at the decline: 899 ticks stay quiet and the 900th, below, asks
    // again.
    Tick(manager, 899);
    EXPECT_TRUE(mLog.empty()) << "a decline waits a whole interval";

    other.mModified = true;
    mDialogs->mAnswer = QSAskBeforeAutosaveDlgImp::kSave;
    Tick(manager, 1);
    // Four entries for the question and three for each of the two documents (status, saved,
    // cleared) make ten, which puts the saves at places 5 and 8.
    ASSERT_EQ(mLog.size(), 10u);
    EXPECT_EQ(mLog[0], "title [65032 2]");
    EXPECT_EQ(mLog[1], "message [65023]");
    EXPECT_EQ(mLog[2], "save button [65031]");
    EXPECT_EQ(mLog[3], "asked");
    EXPECT_EQ(mLog[5], "saved Edited");
    EXPECT_EQ(mLog[8], "saved Other");
}

TEST_F(QSAutoSaveMgrTest, TurningAutoSaveOffInTheQuestionIsKept) {
    OpenDocument edited("Edited", mLog);
    edited.mModified = true;
    mDialogs->mAnswer = QSAskBeforeAutosaveDlgImp::kCancel;
    mDialogs->mTurnOff = true;
    {
        // This manager is gone before the next one is made, so the second can learn of the choice
        // only from what was stored.
        QSAutoSaveMgr manager;
        Tick(manager, 901);
        EXPECT_FALSE(manager.IsEnabled());
        ASSERT_FALSE(mLog.empty());
        EXPECT_EQ(mLog.back(), "alert kind 0 [65026]");
    }
    QSAutoSaveMgr reloaded;
    EXPECT_FALSE(reloaded.IsEnabled());
}

TEST_F(QSAutoSaveMgrTest, SettingsRecords) {
    // In the first record 0x1E gives 30 minutes. In the second, 7 is not among the choices and
    // falls back to 15, while the other fields still count. The third ends after two bytes, so
    // interval and ask-before keep their defaults.
    struct Case {
        const char* name;
        std::string payload;
        bool enabled;
        int32_t interval;
        bool askBefore;
    } cases[] = {
        {"all three fields", std::string("\0\0\0\0\0\x1E\0\0", 8), false, 30, false},
        {"an interval that is not offered", std::string("\0\x01\0\0\0\x07\0\0", 8), true, 15,
         false},
        {"only the enabled field", std::string("\0\0", 2), false, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(c.payload);
        QSAutoSaveMgr manager;
        EXPECT_EQ(manager.IsEnabled(), c.enabled);
        EXPECT_EQ(manager.GetIntervalMinutes(), c.interval);
        EXPECT_EQ(manager.GetAskBefore(), c.askBefore);
    }
}

TEST_F(QSAutoSaveMgrTest, AShorterIntervalThatHasPassedSavesOnTheNextTick) {
    WriteSettings(std::string("\0\x01\0\0\0\x0F\0\0", 8));
    OpenDocument edited("Edited", mLog);
    edited.mModified = true;
    QSAutoSaveMgr manager;
    // Ten of the fifteen minutes pass, so nothing is due yet.
    Tick(manager, 600);
    ASSERT_TRUE(mLog.empty());

    // The 600 seconds already counted are kept and exceed the new 180, so the very next tick
    // saves. A change that restarted the count here would fail the test.
    manager.SetIntervalMinutes(3);
    Tick(manager, 1);
    EXPECT_EQ(mLog.size(), 3u);
}

TEST_F(QSAutoSaveMgrTest, NothingRunsWhileTheApplicationLaunchesOrIsBusy) {
    WriteSettings(kNoAsking);
    OpenDocument edited("Edited", mLog);
    edited.mModified = true;
    ScopedFake<QSApp, TestApp> app;
    QSAutoSaveMgr manager;

    // 400 ticks would be more than enough for a save if launching did not stop the count.
    Tick(manager, 400);
    EXPECT_TRUE(mLog.empty()) << "launching: not even the seconds are counted";

    app->SetLaunching(false);
    app->mModal = true;
    // Unlike launching, a modal window stops only the save and not the count. That is why a single
    // tick is enough at the end, once the block is lifted too.
    Tick(manager, 183);
    EXPECT_TRUE(mLog.empty()) << "a modal window is open";

    app->mModal = false;
    manager.SetBlocked(true);
    Tick(manager, 3);
    EXPECT_TRUE(mLog.empty()) << "an auto-save is under way";

    manager.SetBlocked(false);
    Tick(manager, 1);
    EXPECT_EQ(mLog.size(), 3u);
}

TEST_F(QSAutoSaveMgrTest, TheApplicationOwnsTheManagerWhileItsServicesRun) {
    ScopedFake<QSApp, TestApp> app;
    app->Start();
    QSAutoSaveMgr* manager = app->GetAutoSaveMgr();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(mTimers->Alive().size(), 1u);
    // The one timer is the manager's, and it fires every second.
    EXPECT_EQ(mTimers->Alive()[0]->mInterval, 1.0);

    {
        QSAutoSaveSuspender outer;
        EXPECT_TRUE(manager->IsBlocked());
        { QSAutoSaveSuspender inner; }
        EXPECT_TRUE(manager->IsBlocked()) << "only the outermost suspender clears the block";
    }
    EXPECT_FALSE(manager->IsBlocked());

    manager->SetIntervalMinutes(5);
    // The manager goes away here, so the pointer taken above must not be used any more.
    app->Stop();
    EXPECT_EQ(app->GetAutoSaveMgr(), nullptr);
    EXPECT_TRUE(mTimers->Alive().empty());
    // Length 8, then enabled, 5 minutes and ask-before on: the changed interval has reached the
    // preferences by the time Stop returns.
    EXPECT_EQ(mPrefs.mRecords[QSAutoSaveMgr::kSettingsKey],
              std::string("\0\0\0\x08\0\x01\0\0\0\x05\0\x01", 12));
}
