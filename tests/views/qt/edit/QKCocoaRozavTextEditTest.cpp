/*
 * Exercises a one-line text field inside a real, shown window: typing, composed text, menu
 * actions, Escape, Tab, loss of focus and the drawing of the caret's blink. Keys and events go to
 * the view, while results are read from the text edit behind it. What the edit announces is
 * collected by a message handler that a test attaches before it sends the keys. The window has to
 * be active and the field focused before any of this, which the fixture sees to.
 */
#include "views/qt/edit/QKCocoaRozavTextEdit.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSMessage.h"
#include "core/notify/QSMessageHandler.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/edit/QKRozavEditView.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace range = qs::textinterface::range;

namespace {

// Listens to one edit's dispatcher and keeps what arrives, so that a test can ask afterwards how
// often a message came.
class EditMessages : public QSMessageHandler {
public:
    explicit EditMessages(QSMessageDispatcher& edit) {
        mMessageNames = {QSEdit::kEditModified, QSEdit::kEditLoseFocus,
                         QSEdit::kEditEscapeKeyPressed, QSTabKeyMessage::kName};
        SetDispatcher(&edit);
    }
    // Keeps the name of each message in order of arrival. The cast gives null for anything but a
    // Tab message, so mTabs gets one entry for each Tab and none for the rest.
    void HandleMessage(const QSMessage& message) override {
        mSeen.push_back(message.GetName());
        if (const auto* tab = dynamic_cast<const QSTabKeyMessage*>(&message))
            mTabs.push_back(tab->GetShiftDown());
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(mSeen.begin(), mSeen.end(), name));
    }
    std::vector<std::string> mSeen;
    std::vector<bool> mTabs;
};

// A window with a one-line field above an ordinary line edit that can take the focus from it.
class QKCocoaRozavTextEditTest : public ::testing::Test {
protected:
    // Keyboard focus takes effect in an active, shown window, so the field is focused last. The
    // layout makes both widgets children of the window, which deletes them; the pointers below own
    // nothing. If the window is not exposed in time, the assertion fails and the test body is
    // skipped.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&mWindow);
        mField = new QKRozavEditView;
        mField->setMinimumSize(240, 30);
        layout->addWidget(mField);
        mOther = new QLineEdit;
        layout->addWidget(mOther);
        mWindow.show();
        mWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
        Edit().AttachString(mField, "", false, true);
        mField->setFocus();
    }
    QKCocoaRozavTextEdit& Edit() { return mField->textEdit(); }

    QWidget mWindow;
    QKRozavEditView* mField = nullptr;
    QLineEdit* mOther = nullptr;
};

TEST_F(QKCocoaRozavTextEditTest, TypedKeysEditTheFieldAndReturnIsRefused) {
    EditMessages messages(Edit());
    QTest::keyClicks(mField, "Scene one");
    QTest::keyClick(mField, Qt::Key_Return);
    QTest::keyClick(mField, Qt::Key_Backspace);
    EXPECT_EQ(Edit().GetText(), "Scene on");
    // Nine characters and one Backspace make ten changes. Return adds none, so a refused key is
    // not announced as an edit.
    EXPECT_EQ(messages.Count(QSEdit::kEditModified), 10);
    // The focused field draws its text: dark pixels on its light background.
    const QImage image = mField->grab().toImage();
    int dark = 0;
    // Inside the border, which is grey too.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            dark += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    // Grey values run from 0 to 255 and those below 160 count as dark. A lower bound is used
    // because the exact number depends on the font.
    EXPECT_GT(dark, 60);
}

TEST_F(QKCocoaRozavTextEditTest, TextComposedByAnInputMethodIsTyped) {
    // Has no preedit text, so the event carries nothing but the finished string, as when an input
    // method commits in one step.
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("caf\u00e9"));
    QCoreApplication::sendEvent(mField, &composed);
    EXPECT_EQ(Edit().GetText(), "caf\u00e9");
}

TEST_F(QKCocoaRozavTextEditTest, TheEditMenuReachesTheFocusedField) {
    // Stands in for the clipboard while the test runs, so cut and paste do not touch the user's
    // own.
    ScopedFake<QSClipboardImp, InMemoryClipboard> clipboard;
    QTest::keyClicks(mField, "one two");
    // Looks up the action by name, starting at the field. Selecting everything comes first because
    // cut takes the selection, and the field has to be empty for the paste to prove anything.
    EXPECT_TRUE(QKResponderChain::TryToPerform(mField, "selectAll"));
    EXPECT_TRUE(QKResponderChain::TryToPerform(mField, "cut"));
    EXPECT_EQ(Edit().GetText(), "");
    EXPECT_TRUE(QKResponderChain::TryToPerform(mField, "paste"));
    EXPECT_EQ(Edit().GetText(), "one two");

    QAction undo;
    // Validation identifies a menu item by the command number in this property. Undo is refused
    // here even though the field has just been edited.
    undo.setProperty(QKNSWindow::kTagProperty, kQSUndoCommand);
    EXPECT_FALSE(mField->validateUserInterfaceItem(undo));
}

TEST_F(QKCocoaRozavTextEditTest, EscapeAndLosingTheFocusTellTheListeners) {
    EditMessages messages(Edit());
    QTest::keyClicks(mField, "abc");
    QTest::keyClick(mField, Qt::Key_Escape);
    EXPECT_EQ(messages.Count(QSEdit::kEditEscapeKeyPressed), 1);
    // Escape leaves the focus where it is. The checks below depend on that, since a field without
    // focus could not lose it.
    ASSERT_TRUE(Edit().IsFocused());

    mOther->setFocus();
    EXPECT_FALSE(Edit().IsFocused());
    EXPECT_EQ(messages.Count(QSEdit::kEditLoseFocus), 1);
    // The caret stood behind "abc" at offset 3; losing the focus puts it back to the start.
    EXPECT_EQ(Edit().ResolveRange(range::SELECTION), (QSGenericRange<int>{0, 0}));
    EXPECT_FALSE(Edit().GetRozavText()->IsTextActive());
}

// Tab and Shift+Tab are the listeners' to act on: the field keeps the focus and types nothing.
TEST_F(QKCocoaRozavTextEditTest, TabTellsTheListenersWhetherShiftWasHeld) {
    EditMessages messages(Edit());
    QTest::keyClick(mField, Qt::Key_Tab);
    // Shift+Tab can arrive as Backtab or as Tab with the modifier held. Both have to be reported
    // as Tab with Shift.
    QTest::keyClick(mField, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(mField, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(messages.mTabs, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(mField->hasFocus());
    // The field began empty, so a typed tab character would have moved the caret to 1.
    EXPECT_EQ(Edit().ResolveRange(range::SELECTION), (QSGenericRange<int>{0, 0}));
}

// The focused field's idle work asks for a pass and the pass runs it: the queue never grows.
TEST_F(QKCocoaRozavTextEditTest, TheIdleBlinkIsDrawnByTheNextPassAndNothingPilesUp) {
    QTest::keyClicks(mField, "abc");
    ASSERT_TRUE(Edit().GetRozavText()->IsTextActive());
    // Several idle turns without a paint between them, as happens when the event loop is busy. A
    // single pass below has to clear all that they left.
    for (int turn = 0; turn < 5; ++turn)
        Edit().Perform();
    EXPECT_TRUE(Edit().HasDeferredDraws());
    // Paints at once, unlike update(), so the queue can be checked on the next line.
    mField->repaint();
    EXPECT_FALSE(Edit().HasDeferredDraws());

    // A hidden field gets no paint pass, so an idle turn must not queue work that nothing would
    // run.
    mWindow.hide();
    Edit().Perform();
    EXPECT_FALSE(Edit().HasDeferredDraws());
}

} // namespace
