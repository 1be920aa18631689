/*
 * Sends key and mouse events through Qt to a focused view of the sample script and checks what
 * comes of them. Some tests replace the pane's key handlers and record the keys it is offered in a
 * list kept by the fixture; others read the text, its selection or a counter. State that reaches
 * beyond a test, such as an observer, a preference or the window's controller, is put back
 * afterwards.
 */
#include "views/qt/view/QKKeyEntry.h"

#include "core/events/QSKeyMap.h"
#include "core/events/QSPeriodicAction.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/view/CommandApp.h"
#include "support/views/qt/view/RecordingKeys.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace {

// A text view controller that counts its zoom steps.
class ZoomController : public QObject {
    Q_OBJECT

public:
    int mZoomedIn = 0;
    int mZoomedOut = 0;
    // Q_INVOKABLE lets these be called by name through Qt's meta-object system, so a caller needs
    // no knowledge of this class. That is why the class has Q_OBJECT and the moc output is
    // included at the end.
    Q_INVOKABLE void zoomIn() { ++mZoomedIn; }
    Q_INVOKABLE void zoomOut() { ++mZoomedOut; }
};

class QKKeyEntryTest : public SampleScriptView {
protected:
    void SetUp() override {
        ShowAndBind();
        Text().SetNormalView();
        mView->setFocus();
    }
    // The preference belongs to a singleton that outlives the test, and one test turns it off.
    // Restoring it here works even if that test stops midway.
    void TearDown() override { QSAppPrefs::The().SetNavigationKeysMimicWord(true); }

    QKRozavTextPP& Pane() { return *mView->displayPane(); }
    // The predicate decides which keys count as taken by the pane; with none given, nothing is
    // taken.
    void RecordKeys(RecordingKeyFactory::Takes takes = {}) {
        Pane().SetKeyHandlerFactory(std::make_unique<RecordingKeyFactory>(mKeys, std::move(takes)));
    }
    std::string Script() { return Text().GetText(qs::textinterface::range::DOCUMENT, 0); }
    void Select(int offset) { Text().Selection().SetSelection(QSRangeSpec(offset), false); }

    std::vector<QSKeyEvent> mKeys;
};

TEST_F(QKKeyEntryTest, KeysOfTheDesktopsBindingsReachThePaneAsTheKeysOfTheirCommands) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        // What the pane should see: Key_Backtab with Shift arrives as kTab with shift, Key_Return
        // as kEnter, and Ctrl as command.
        int32_t code;
        bool command, option, shift;
    } const cases[] = {
        {"Ctrl+Left moves a word", Qt::Key_Left, Qt::ControlModifier, QSKeyMap::kLeftArrow, true,
         false, false},
        {"Ctrl+Shift+Right extends by a word", Qt::Key_Right,
         Qt::ControlModifier | Qt::ShiftModifier, QSKeyMap::kRightArrow, true, false, true},
        {"Home goes to the line's start", Qt::Key_Home, Qt::NoModifier, QSKeyMap::kHome, false,
         false, false},
        {"Shift+End extends to the line's end", Qt::Key_End, Qt::ShiftModifier, QSKeyMap::kEnd,
         false, false, true},
        {"Ctrl+Backspace deletes a word", Qt::Key_Backspace, Qt::ControlModifier, QSKeyMap::kDelete,
         true, false, false},
        {"Ctrl+Delete deletes the next word", Qt::Key_Delete, Qt::ControlModifier,
         QSKeyMap::kFwdDelete, true, false, false},
        {"Ctrl+Up goes up a paragraph", Qt::Key_Up, Qt::ControlModifier, QSKeyMap::kUpArrow, true,
         false, false},
        {"Ctrl+Shift+Down extends a paragraph", Qt::Key_Down,
         Qt::ControlModifier | Qt::ShiftModifier, QSKeyMap::kDownArrow, true, false, true},
        {"Return", Qt::Key_Return, Qt::NoModifier, QSKeyMap::kEnter, false, false, false},
        {"Shift+Return breaks the line", Qt::Key_Return, Qt::ShiftModifier, QSKeyMap::kEnter, false,
         false, true},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, QSKeyMap::kTab, false, false, false},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, QSKeyMap::kTab, false, false, true},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, QSKeyMap::kDelete, false, false, false},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, QSKeyMap::kFwdDelete, false, false, false},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, QSKeyMap::kEsc, false, false, false},
        {"Shift+Page Down", Qt::Key_PageDown, Qt::ShiftModifier, QSKeyMap::kPageDown, false, false,
         true},
        {"Up", Qt::Key_Up, Qt::NoModifier, QSKeyMap::kUpArrow, false, false, false},
    };
    RecordKeys();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mKeys.clear();
        QTest::keyClick(mView, static_cast<Qt::Key>(c.key), c.modifiers);
        // A key with Ctrl is first offered as a key equivalent, which nothing takes here.
        ASSERT_FALSE(mKeys.empty());
        // The last entry is the key press itself; for a key with Ctrl, the offer as a key
        // equivalent comes before it.
        const QSKeyEvent& key = mKeys.back();
        EXPECT_EQ(key.GetKey().GetKeyCode(), c.code);
        EXPECT_EQ(key.IsCommandDown(), c.command);
        EXPECT_EQ(key.IsAltDown(), c.option);
        EXPECT_EQ(key.IsShiftDown(), c.shift);
        // Ctrl is reported as command only, not as the Mac's own Control key at the same time.
        EXPECT_FALSE(key.IsMacControlDown());
    }
}

TEST_F(QKKeyEntryTest, ASelectionCommandTellsThatTheWriterChangedTheSelection) {
    struct Counter : QSObserver {
        void Notify(const QSNotification&) override { ++mCount; }
        int mCount = 0;
    } counter;
    QSNotificationCenter::The().AddObserver(
        &counter, QSNotificationNames::kUserChangedSelection, nullptr);
    Select(10);
    QTest::keyClick(mView, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Text().GetSelection(), (QSGenericRange<int>{10, 11}));
    // Saved between the two keys, so that the final count can show the plain arrow added nothing:
    // 1 stays 1.
    const int afterExtending = counter.mCount;
    QTest::keyClick(mView, Qt::Key_Right);
    // The observer is a local object, so it is removed before it goes out of scope.
    QSNotificationCenter::The().RemoveObserver(&counter, "");
    EXPECT_EQ(afterExtending, 1);
    EXPECT_EQ(counter.mCount, 1);
}

TEST_F(QKKeyEntryTest, CtrlPlusMinusAndEqualsZoomButTheKeypadsEqualsIsSwallowed) {
    ZoomController controller;
    QKResponderChain::SetController(&mWindow, &controller);
    const std::string before = Script();
    QTest::keyClick(mView, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(mView, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(mView, Qt::Key_Minus, Qt::ControlModifier);
    // The same key with Ctrl, but from the keypad: it adds no zoom step, hence 2 and not 3, and
    // types nothing into the script.
    QTest::keyClick(mView, Qt::Key_Equal, Qt::ControlModifier | Qt::KeypadModifier);
    // The controller is a local object and the window outlives it, so it is detached here.
    QKResponderChain::SetController(&mWindow, nullptr);
    EXPECT_EQ(controller.mZoomedIn, 2);
    EXPECT_EQ(controller.mZoomedOut, 1);
    EXPECT_EQ(Script(), before);
}

TEST_F(QKKeyEntryTest, CtrlHomeGoesToTheScriptsStartOnlyWhileTheKeysMimicWord) {
    for (const bool mimic : {true, false}) {
        SCOPED_TRACE(mimic);
        QSAppPrefs::The().SetNavigationKeysMimicWord(mimic);
        Select(200);
        QTest::keyClick(mView, Qt::Key_Home, Qt::ControlModifier);
        // With the preference on, the caret goes from 200 to 0; with it off, it stays at 200. The
        // view shows the top of the script in both cases.
        EXPECT_EQ(Text().GetSelection().start, mimic ? 0 : 200);
        EXPECT_EQ(Text().GetScroller().GetScrollPosition().y, 0);
    }
}

TEST_F(QKKeyEntryTest, AltWithAShiftedDigitReachesThePaneAsTheDigit) {
    RecordKeys();
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool reaches;
    } const cases[] = {
        {Qt::Key_Exclam, Qt::AltModifier | Qt::ShiftModifier, true},
        {Qt::Key_1, Qt::AltModifier | Qt::ShiftModifier, true},
        {Qt::Key_7, Qt::AltModifier, true},
        {Qt::Key_QuoteDbl, Qt::AltModifier | Qt::ShiftModifier, false},
        {Qt::Key_Apostrophe, Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        mKeys.clear();
        QTest::keyClick(mView, static_cast<Qt::Key>(c.key), c.modifiers);
        if (!c.reaches) {
            // The pane may still be offered something for these keys, just not Alt with the digit
            // 1.
            for (const QSKeyEvent& key : mKeys)
                EXPECT_FALSE(key.IsAltDown() && key.GetKey().GetCharacters() == "1");
            continue;
        }
        // The digit's key equivalent, which nothing takes here; the key then types its text.
        ASSERT_FALSE(mKeys.empty());
        const std::string digit = c.key == Qt::Key_7 ? "7" : "1";
        EXPECT_EQ(mKeys[0].GetKey().GetCharacters(), digit);
        EXPECT_EQ(mKeys[0].GetKey().GetPlatformKeyCode(), 55);
        EXPECT_TRUE(mKeys[0].IsAltDown());
        // Shift survives the change from the exclamation mark to 1: the digit is reported with the
        // modifiers that were really held.
        EXPECT_EQ(mKeys[0].IsShiftDown(), (c.modifiers & Qt::ShiftModifier) != 0);
        EXPECT_FALSE(mKeys[0].IsCommandDown());
    }
}

TEST_F(QKKeyEntryTest, FunctionKeyOneUndoesThroughTheApplicationAndIsNotPressedAgain) {
    std::vector<int32_t> performed;
    // The fake application stands in until the end of the test and notes the ids of the commands
    // it is asked to perform.
    const ScopedFake<QSApp, CommandApp> app(performed);
    RecordKeys();
    QTest::keyClick(mView, Qt::Key_F1);
    EXPECT_EQ(performed, (std::vector<int32_t>{kQSUndoCommand}));
    // One entry means the key was offered once; a second would mean the press was handed to the
    // pane again after the undo.
    ASSERT_EQ(mKeys.size(), 1U);
    EXPECT_EQ(mKeys[0].GetKey().GetKeyCode(), QSKeyMap::kF1);
}

TEST_F(QKKeyEntryTest, AShortcutRunsUnlessThePaneTakesTheKey) {
    QAction save(&mWindow);
    save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction take(&mWindow);
    take.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // A QAction's shortcut works only once the action is added to a widget, here the window that
    // holds the view.
    mWindow.addAction(&save);
    mWindow.addAction(&take);
    int saved = 0;
    int taken = 0;
    QObject::connect(&save, &QAction::triggered, [&] { ++saved; });
    QObject::connect(&take, &QAction::triggered, [&] { ++taken; });
    // Takes Ctrl+K and nothing else, so that its shortcut is held back while Ctrl+S still runs its
    // action.
    RecordKeys([](const QSKeyEvent& key) {
        return key.IsCommandDown() && key.GetKey().GetCharacters() == "k";
    });
    QTest::keyClick(mView, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(mView, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(taken, 0);
    // Each offered once as a key equivalent; the taken key's press is dropped.
    ASSERT_EQ(mKeys.size(), 2U);
    EXPECT_EQ(mKeys[1].GetKey().GetCharacters(), "k");
}

TEST_F(QKKeyEntryTest, AKeyDuringAPendingPressIsDroppedAndOneAfterALostReleaseIsTyped) {
    const QSGenericRect<int> rect = Text().GetCharRect(true, true, QSPositionSpec(5));
    const QPoint point(rect.x + 1, rect.y + rect.height / 2);
    const int length = Text().GetTextLength();
    QTest::mousePress(mView, Qt::LeftButton, Qt::NoModifier, point);
    ASSERT_TRUE(mView->isMouseDownPending());
    // The button is still down, so the key is dropped and not kept for later: the final length is
    // up by one, not by two.
    QTest::keyClicks(mView, "x");
    EXPECT_EQ(Text().GetTextLength(), length);
    QLineEdit other(&mWindow);
    other.show();
    // Moving the focus away ends the press although no release ever came; otherwise the view would
    // go on dropping keys.
    other.setFocus();
    EXPECT_FALSE(mView->isMouseDownPending());
    EXPECT_FALSE(Pane().IsBusy());
    mView->setFocus();
    QTest::keyClicks(mView, "x");
    EXPECT_EQ(Text().GetTextLength(), length + 1);
}

TEST_F(QKKeyEntryTest, PeriodicActionsWaitWhileAKeyIsDown) {
    // The switch is read without any view or pane, so it holds for the whole program, and the key
    // has to be released before periodic actions may run again.
    QTest::keyPress(mView, Qt::Key_A);
    EXPECT_FALSE(QSPeriodicAction::AreActionsEnabled());
    QTest::keyRelease(mView, Qt::Key_A);
    EXPECT_TRUE(QSPeriodicAction::AreActionsEnabled());
}

} // namespace

#include "QKKeyEntryTest.moc"
