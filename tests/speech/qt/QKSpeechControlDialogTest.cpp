// The Speech Control window over a script view offscreen and the fake speech engine: play,
// pause and continue in one button, stop, the controls a script view allows, the status line,
// and one window for the program that outlives its closing.
#include "speech/qt/QKSpeechControlDialog.h"
#include "speech/qt/QKSpeechControlDialogController.h"

#include "core/base/QSXMLStringMgr.h"
#include "speech/QSTextToSpeechPlayer.h"
#include "views/qt/script/QKScriptDisplay.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "windows/display/QSDisplayMgr.h"

#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/text/FakeSpeechEngine.h"
#include "support/views/qt/view/BuiltScriptView.h"
#include "support/views/qt/view/CommandApp.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The active text display is the one the test names, or none.
class ChosenDisplay : public QSDisplayMgr {
public:
    // Takes the test's pointer by reference, so what the program sees as the active display
    // changes whenever the test assigns that pointer, even after this manager is installed.
    explicit ChosenDisplay(QSTextDisplay*& display) : mDisplay(display) {}
    QSDisplayPane* GetActivePane() const override { return mDisplay; }
    QSTextDisplay* GetActiveTextDisplay() const override { return mDisplay; }
    QSDocument* GetActiveDocument() const override { return nullptr; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return mDisplay != nullptr; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }

private:
    QSTextDisplay*& mDisplay;
};

// Answers from a fixed table and gives an empty string for a key the table lacks. A test can
// therefore make a text missing just by leaving its key out.
class TableStrings : public QSXMLStringMgr {
public:
    explicit TableStrings(std::map<std::string, std::string> table) : mTable(std::move(table)) {}
    std::string GetString(const std::string& key) const override {
        const auto found = mTable.find(key);
        return found != mTable.end() ? found->second : std::string();
    }

private:
    std::map<std::string, std::string> mTable;
};

// Returns a fresh map at each call, so a test can erase a key from its own copy without touching
// the table other tests start from.
std::map<std::string, std::string> StatusTexts() {
    return {
        {"kPlayingString", "Playing"}, {"kPausedString", "Paused"}, {"kStoppedString", "Stopped"}};
}

// Puts a four-paragraph script on screen with fakes for the application, speech, dialogs, strings
// and active display. The order of the members matters: they are built from top to bottom, so each
// list or pointer a fake refers to stands above that fake and also outlives it.
class QKSpeechControlDialogTest : public BuiltScriptView {
protected:
    QKSpeechControlDialogTest() {
        // Adding the view to the window's layout hands it to Qt's parent and child ownership,
        // which is why the fixture holds it by a plain pointer and never deletes it.
        mWindow.layout()->addWidget(mScriptView);
        mScript = Show(*mScriptView,
                       {{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
                        {QSElement::kAction, "Bob cooks."},
                        {QSElement::kCharacter, "BOB"},
                        {QSElement::kDialogue, "Eggs again."}},
                       0);
        mActive = mScriptView->scriptDisplayPane();
    }
    // A destructor's body runs before the members go, so the dialog is closed while the fake
    // engine, strings and display manager still exist. It also keeps the program's one window from
    // leaking into the next test.
    ~QKSpeechControlDialogTest() override { QKSpeechControlDialog::CloseIfOpen(); }

    // Valid only between Show and CloseIfOpen, since GetOpen is null otherwise. Hiding the window
    // with close() does not end that span.
    static QKSpeechControlDialogController& Window() {
        return QKSpeechControlDialog::GetOpen()->GetController();
    }
    // Needs a dialog that has a player. Where speech or its output is lacking GetPlayer is null,
    // and those tests ask GetPlayer directly instead.
    static QSTextToSpeechPlayer& Player() { return *QKSpeechControlDialog::GetOpen()->GetPlayer(); }
    static std::string Status() { return Window().statusLabel().text().toStdString(); }
    // Which of play, stop, previous, next and read-along are enabled, in that order.
    static std::vector<bool> Enabled() {
        QKSpeechControlDialogController& window = Window();
        return {window.playButton().isEnabled(), window.stopButton().isEnabled(),
                window.rWButton().isEnabled(), window.ffButton().isEnabled(),
                window.readAlongButton().isEnabled()};
    }

    std::vector<int32_t> mPerformed;
    ScopedFake<QSApp, CommandApp> mApp{mPerformed};
    // Optional so that a test can take speech away halfway by resetting it.
    std::optional<ScopedFakeSpeechEngine> mSpeech{std::in_place};
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    // Optional so that a test can replace the whole table with one that lacks a text.
    std::optional<ScopedFake<QSXMLStringMgr, TableStrings>> mStrings{std::in_place, StatusTexts()};
    QSTextDisplay* mActive = nullptr;
    ScopedFake<QSDisplayMgr, ChosenDisplay> mDisplays{mActive};
    QKScriptRozavTextView* mScriptView = new QKScriptRozavTextView;
    std::unique_ptr<QSScript> mScript;
};

} // namespace

TEST_F(QKSpeechControlDialogTest, PlayPausesContinuesAndStopsInOneButton) {
    QKSpeechControlDialog::Show();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Status(), "Status: Stopped");
    // Previous and next need a reading under way, so they are off here, while stop stays on even
    // though nothing is being read.
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false, true}));

    // Stopped: play reads from the selection of the active script.
    Window().playButton().click();
    // The heading "INT. KITCHEN - DAY" is not sent as written: the abbreviation is spoken as a
    // word and the capitals are lowered.
    EXPECT_EQ(mSpeech->Record().LastText(), "Interior kitchen - day");
    EXPECT_EQ(Player().GetState(), QSTextToSpeechPlayer::kPlaying);
    // The image shows what the next click will do, not the present state: pause while playing,
    // play while paused.
    EXPECT_STREQ(Window().playImageName(), "icns_Pause");
    EXPECT_EQ(Status(), "Status: Playing");
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true, true}));

    // Playing: play pauses at once, and the button shows the play image.
    Window().playButton().click();
    EXPECT_EQ(Player().GetState(), QSTextToSpeechPlayer::kPaused);
    EXPECT_TRUE(mSpeech->Record().mPaused);
    EXPECT_STREQ(Window().playImageName(), "icns_Play");
    EXPECT_EQ(Status(), "Status: Paused");
    EXPECT_TRUE(Window().ffButton().isEnabled());

    // Paused: play goes on with the same utterance.
    const size_t spoken = mSpeech->Record().mSpoken.size();
    Window().playButton().click();
    EXPECT_EQ(Player().GetState(), QSTextToSpeechPlayer::kPlaying);
    EXPECT_FALSE(mSpeech->Record().mPaused);
    // A restart would have added an entry to the spoken list. An unchanged count shows that the
    // engine was resumed in the middle of its text.
    EXPECT_EQ(mSpeech->Record().mSpoken.size(), spoken);

    // Next reads the paragraph after; the end of an utterance refreshes the window.
    Window().ffButton().click();
    // The reading began in the heading, so one step forward lands on the action paragraph.
    EXPECT_EQ(mSpeech->Record().LastText(), "Bob cooks.");
    Window().stopButton().click();
    EXPECT_EQ(Player().GetState(), QSTextToSpeechPlayer::kStopped);
    EXPECT_EQ(Status(), "Status: Stopped");
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false, true}));
}

TEST_F(QKSpeechControlDialogTest, TheEndOfASelectionsReadingShowsTheStoppedPlayer) {
    // Only the heading selected: its end stops the player, whose report refreshes the window.
    mScript->GetSPText()->Selection().SetSelection(QSRangeSpec(0, 3), false);
    QKSpeechControlDialog::Show();
    Window().playButton().click();
    EXPECT_EQ(Status(), "Status: Playing");
    // The selection from 0 to 3 lies inside the first paragraph, so nothing is left to read when
    // that utterance ends. In the read-along test, which makes no such selection, the same call
    // moves on to "Bob cooks." instead.
    mSpeech->FinishAndReport();
    EXPECT_EQ(Player().GetState(), QSTextToSpeechPlayer::kStopped);
    EXPECT_EQ(Status(), "Status: Stopped");
    EXPECT_FALSE(Window().ffButton().isEnabled());
}

TEST_F(QKSpeechControlDialogTest, ReadingNeedsAScriptViewAndSpeech) {
    // No script view in front: play, previous, next and read-along are off; stop keeps its state.
    mActive = nullptr;
    QKSpeechControlDialog::Show();
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, false, false, false}));
    // Qt ignores click() on a disabled button, so the empty list below shows that the control
    // really is off, not merely drawn that way.
    Window().playButton().click();
    EXPECT_TRUE(mSpeech->Record().mSpoken.empty());
    // Closes the dialog for good, before the engine is taken away, so that the next Show has to
    // build a new one and look for speech again.
    QKSpeechControlDialog::CloseIfOpen();

    // A program without speech has no player: every control is off.
    mActive = mScriptView->scriptDisplayPane();
    mSpeech.reset();
    QKSpeechControlDialog::Show();
    EXPECT_EQ(QKSpeechControlDialog::GetOpen()->GetPlayer(), nullptr);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false, false}));
    Window().playButton().click();
    // The window says why, and its play button looks as off as it is.
    EXPECT_EQ(Status(), "Status: No sound output could be opened");
    const QIcon& play = Window().playButton().icon();
    const QSize size = Window().playButton().iconSize();
    // Both modes are drawn at the button's own icon size and compared as images, because QPixmap
    // has no equality operator of its own.
    EXPECT_NE(play.pixmap(size, QIcon::Disabled).toImage(),
              play.pixmap(size, QIcon::Normal).toImage());
}

TEST_F(QKSpeechControlDialogTest, TheWindowTriesTheSoundOutputWhenItOpensAndIsOffWithoutOne) {
    // Here the engine exists but its output cannot be opened, unlike the test above, where there
    // is no engine at all. The window must end up in the same state either way.
    mSpeech->Record().mHasOutput = false;
    // Setting up the program alone must not touch the sound output; the first try belongs to Show.
    EXPECT_EQ(mSpeech->Record().mOutputTries, 0);
    QKSpeechControlDialog::Show();
    EXPECT_EQ(mSpeech->Record().mOutputTries, 1);
    EXPECT_EQ(QKSpeechControlDialog::GetOpen()->GetPlayer(), nullptr);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(Status(), "Status: No sound output could be opened");
    Window().playButton().click();
    EXPECT_TRUE(mSpeech->Record().mSpoken.empty());

    // A window opened again does not try again.
    QKSpeechControlDialog::CloseIfOpen();
    QKSpeechControlDialog::Show();
    // CloseIfOpen has destroyed the first dialog, so the outcome of the failed try must be
    // remembered somewhere that outlives it.
    EXPECT_EQ(mSpeech->Record().mOutputTries, 1);
    EXPECT_EQ(QKSpeechControlDialog::GetOpen()->GetPlayer(), nullptr);
}

TEST_F(QKSpeechControlDialogTest, ClosingStopsTheReadingAndShowOpensTheSameWindow) {
    QKSpeechControlDialog::Show();
    QKSpeechControlDialog* dialog = QKSpeechControlDialog::GetOpen();
    QKSpeechControlDialogController* window = &Window();
    Window().playButton().click();
    ASSERT_EQ(Player().GetState(), QSTextToSpeechPlayer::kPlaying);
    // Counted after the reading has begun, so that a cancel made while starting it cannot pass for
    // the one that closing must cause.
    const int cancels = mSpeech->Record().mCancels;

    // close() only hides the window. The dialog stays registered, which is why Window() and
    // Player() may still be used on the next lines.
    Window().close();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Player().GetState(), QSTextToSpeechPlayer::kStopped);
    EXPECT_GT(mSpeech->Record().mCancels, cancels);

    QKSpeechControlDialog::Show();
    EXPECT_EQ(QKSpeechControlDialog::GetOpen(), dialog);
    EXPECT_EQ(&Window(), window);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Status(), "Status: Stopped");

    // At quit the dialog goes with its window.
    QKSpeechControlDialog::CloseIfOpen();
    EXPECT_EQ(QKSpeechControlDialog::GetOpen(), nullptr);
    // With nothing open the call does nothing. The fixture's destructor relies on this, as it
    // calls it once more after this test.
    QKSpeechControlDialog::CloseIfOpen();
}

TEST_F(QKSpeechControlDialogTest, AStateWithoutItsTextLeavesTheStatusAsItWas) {
    std::map<std::string, std::string> texts = StatusTexts();
    // The table now gives an empty string for the paused state, while the other two states keep
    // their texts.
    texts.erase("kPausedString");
    mStrings.reset();
    mStrings.emplace(texts);
    QKSpeechControlDialog::Show();
    Window().playButton().click();
    EXPECT_EQ(Status(), "Status: Playing");
    Window().playButton().click();
    EXPECT_EQ(Player().GetState(), QSTextToSpeechPlayer::kPaused);
    // The player is paused but the label still says playing: an empty text is skipped rather than
    // shown as a bare "Status: ". Only the label lags behind, not the player.
    EXPECT_EQ(Status(), "Status: Playing");
}

TEST_F(QKSpeechControlDialogTest, ReadAlongFollowsItsButton) {
    QKSpeechControlDialog::Show();
    EXPECT_TRUE(Window().readAlongButton().isChecked());
    Window().readAlongButton().click();
    EXPECT_FALSE(Player().GetReadAlong());
    // Without read-along the reading leaves the selection where it was.
    Window().playButton().click();
    EXPECT_EQ(mScriptView->scriptDisplayPane()->GetSelectionRange().start, 0);
    // Ends the heading's utterance, and the player goes on to the next paragraph by itself.
    mSpeech->FinishAndReport();
    EXPECT_EQ(mSpeech->Record().LastText(), "Bob cooks.");
    // This is the check that counts. The heading starts at 0 anyway, so only now, with the second
    // paragraph being read, would a selection that follows the reading have moved.
    EXPECT_EQ(mScriptView->scriptDisplayPane()->GetSelectionRange().start, 0);
    Window().readAlongButton().click();
    EXPECT_TRUE(Player().GetReadAlong());
}
