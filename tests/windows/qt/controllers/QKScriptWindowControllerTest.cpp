/*
 * Checks the caption a script window shows for the modifier keys held, along with its placard
 * updates, a saved preference and the completion list on closing. Most caption tests set the fake
 * keys and refresh the text directly through Caption, without waiting for the timer; one test
 * leaves the refresh to the timer. Expected texts are largely taken from the document itself, so
 * the tests compare which caption is chosen, while a few spell the wording out. Placard updates
 * depend on the window being key, which is why those tests compare the state before and after
 * activation.
 */
#include "windows/qt/controllers/QKScriptWindowController.h"

#include "core/files/QSFile.h"
#include "core/prefs/QSPreference.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "support/core/ScopedFake.h"
#include "support/script/completion/NullRavuzArazMgr.h"
#include "support/windows/qt/controllers/ScriptWindowControllerFixture.h"

#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotificationNames.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <string>

namespace {

constexpr uint32_t kCommand = QSPlatformInput::kCommandFlag;
constexpr uint32_t kShift = QSPlatformInput::kShiftFlag;
constexpr uint32_t kOption = QSPlatformInput::kOptionFlag;
constexpr uint32_t kControl = QSPlatformInput::kControlFlag;

class QKScriptWindowControllerTest : public ScriptWindowControllerFixture {
protected:
    // Sets the keys and refreshes at once, so the result does not depend on when the timer next
    // runs. The keys stay held after the call.
    std::string Caption(uint32_t keys) {
        mKeys->mFlags = keys;
        mController.updateShortcutTitle();
        return mController.statusBarText().text().toStdString();
    }
    std::string Hint() { return Document().GetStatusHint(); }
};

TEST_F(QKScriptWindowControllerTest, TheCaptionFollowsTheModifierKeysHeld) {
    // The controller puts a space ahead of a key caption but not ahead of the hint, so the
    // expected text includes it.
    const std::string elements = " " + Document().GetCommandKeyCaption();
    struct Case {
        const char* keys;
        uint32_t flags;
        std::string caption;
    };
    // The captions are worked out once, before any keys are held, which is sound because neither
    // the document nor its selection changes during the loop. The selection's start "0" is one
    // character and gives way to the elements, while "0,0" is long enough to be shown.
    const Case cases[] = {
        {"none", 0, Hint()},
        {"Shift", kShift, Hint()},
        {"Command", kCommand, elements},
        {"Command Shift", kCommand | kShift, elements},
        {"Command Option", kCommand | kOption, elements},
        // The template has fewer shortcuts than the first caption shows, so the further ones
        // are none and the caption, a lone space, gives way to the hint.
        {"Command Control", kCommand | kControl, Hint()},
        {"Option", kOption, " " + Document().GetOptionKeyCaption(false, false, true)},
        {"Option Control", kOption | kControl, Hint()},
        {"Control", kControl, Hint()},
        // The diagnostic captions take precedence, unless as short as a selection at 0, which
        // counts as saying nothing.
        {"Command Option Shift", kCommand | kOption | kShift, elements},
        {"Command Option Control", kCommand | kOption | kControl, "0,0"},
    };
    for (const Case& row : cases)
        EXPECT_EQ(Caption(row.flags), row.caption) << row.keys;
    // The coordinates depend on where the pointer and the window are, so only the labels are
    // compared. A result of 0 from rfind with position 0 means that the text begins with the
    // label.
    EXPECT_EQ(Caption(kShift | kOption | kControl).rfind("Screen Location(", 0), 0U);
    EXPECT_NE(Caption(kShift | kOption | kControl).find("\tWindow Location("), std::string::npos);
}

TEST_F(QKScriptWindowControllerTest, TheCaptionsNameTheKeysAsLinuxKeyboardsDo) {
    const std::string elements = Document().GetCommandKeyCaption();
    EXPECT_EQ(elements.rfind("[Ctrl+0] ", 0), 0U) << elements;
    EXPECT_NE(elements.find(", [Ctrl+1] "), std::string::npos) << elements;
    const std::string more = ", [Ctrl+Meta] hold for more Elements";
    // Without this check a caption shorter than the ending would make the unsigned subtraction
    // below wrap around, and substr would throw.
    ASSERT_GE(elements.size(), more.size());
    EXPECT_EQ(elements.substr(elements.size() - more.size()), more);
    EXPECT_EQ(Document().GetMoreElementsCaption(), "");
}

TEST_F(QKScriptWindowControllerTest, WithAltTheCaptionNamesTheMacrosOfTheDigits) {
    // The digits run from 1 to 9 and end with 0, which has no name here, so the text ends in two
    // spaces.
    EXPECT_EQ(Caption(kOption), " [1] INT [2] EXT [3] I/E [4] DAY [5] NIGHT [6] SUNRISE "
                                "[7] MAGIC [8] CONT [9] INTER [0]  ");
    EXPECT_EQ(Caption(kOption | kShift).rfind(" [1] CUTTO [2] FADEIN ", 0), 0u);
}

TEST_F(QKScriptWindowControllerTest, TheStatusHintNamesTheElementOfTheSelection) {
    // A new document has no element at the selection, so the hint stands without a name in front.
    EXPECT_EQ(Hint(), "[Ctrl] hold for Elements");
    Document().ReadXMLFile(
        QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
    QSSPText& text = *Document().GetSPText();
    text.Selection().SetSelection(QSRangeSpec(0, 0), false);
    const QSElement* first = Document().GetScript().GetElementInRange(QSRangeSpec(0));
    ASSERT_NE(first, nullptr);
    // The name and a comma precede the usual hint: for an element named Action it would read
    // "Action, [Ctrl] hold for Elements".
    EXPECT_EQ(Hint(), first->GetName() + ", [Ctrl] hold for Elements");
    // The selection's start is a diagnostic caption once it is two digits long.
    text.Selection().SetSelection(QSRangeSpec(12, 12), false);
    EXPECT_EQ(Caption(kCommand | kOption | kShift), "12");
}

TEST_F(QKScriptWindowControllerTest, TheCaptionIsLeftAloneWhileTheWindowIsNotKey) {
    // The key is held from the start, so the caption would change as soon as a turn of the timer
    // touched it. An empty text after the wait shows that none did.
    mKeys->mFlags = kCommand;
    // Several of the timer's turns pass; the window is not shown, so none touches the text.
    QTest::qWait(3 * QKScriptWindowController::kStatusCaptionInterval);
    EXPECT_TRUE(mController.statusBarText().text().isEmpty());
    ShowAndActivate();
    const std::string elements = " " + Document().GetCommandKeyCaption();
    // Nothing here calls for a refresh, so the text has to come from the timer once the window is
    // key. Waiting for the condition avoids relying on an exact delay.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return mController.statusBarText().text().toStdString() == elements; }));
}

TEST_F(QKScriptWindowControllerTest,
       ActivationAPaneOrABoardSelectionUpdatesThePlacardsOfTheKeyWindow) {
    // The placards are shown by hand, so that a later hiding can be noticed. isHidden is asked
    // instead of isVisible, which would be false for any control in a window not yet shown.
    mController.sceneButton().show();
    mController.statusBarText().show();
    // Not key: the notifications leave the placards as they are.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kPaneActivated, nullptr);
    Window().show();
    EXPECT_FALSE(mController.sceneButton().isHidden());
    ShowAndActivate();
    // The active pane here has no status bar content, so they are hidden.
    EXPECT_TRUE(mController.sceneButton().isHidden());
    EXPECT_TRUE(mController.statusBarText().isHidden());
    // A board's selection changing updates them too.
    mController.sceneButton().show();
    QSNotificationCenter::The().PostNotification(QSBeatSelectionChangedMessage::kName, nullptr);
    EXPECT_TRUE(mController.sceneButton().isHidden());
}

TEST_F(QKScriptWindowControllerTest, TheSavedDisplayModeIsReadAndDropped) {
    // The fixture's controller was built before this value was saved, so a second one is made to
    // read it. Its construction alone has to remove the entry.
    QSPreference().SetStringMap("Display Mode", {{"Mode", "1"}});
    QSFlagPlatformDocument platform(new QSSPDocument(&platform));
    QKScriptWindowController controller(static_cast<QSSPDocument&>(*platform.GetDocument()));
    QSStringMap kept;
    QSPreference().GetStringMap("Display Mode", kept);
    EXPECT_TRUE(kept.empty());
}

// A completion manager whose list shows or not, and that counts the times it was hidden.
class ShownListMgr : public qs::test::NullRavuzArazMgr {
public:
    bool IsWindowVisible() const override { return mShown; }
    // Hides the list as well as counting, so a second close would find nothing to hide.
    void Reset() override {
        ++mResets;
        mShown = false;
    }
    bool mShown = false;
    int mResets = 0;
};

TEST_F(QKScriptWindowControllerTest, ClosingTheWindowHidesTheCompletionListItShows) {
    const ScopedFake<QSRavuzArazMgr, ShownListMgr> lists;
    ShowAndActivate();
    Window().close();
    // Closing must ask whether the list is visible first; a reset on every close would already
    // count 1 here.
    EXPECT_EQ(lists->mResets, 0) << "no list showed";

    // The first window is closed by now, so the case with a visible list needs a second window, on
    // the same document.
    QKScriptWindowController another(Document());
    another.window().show();
    lists->mShown = true;
    another.window().close();
    EXPECT_EQ(lists->mResets, 1);
    EXPECT_FALSE(lists->mShown);
}

} // namespace
