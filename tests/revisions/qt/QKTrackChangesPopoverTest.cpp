// The track-changes popover over the sample script in its view: hovering shows it after its
// delay beside the change, with the writer, the time and the change; scrolling, typing, a menu
// and the pointer leaving close it; its buttons accept and step on.
#include "revisions/qt/QKTrackChangesPopoverController.h"

#include "core/documents/QSWriterManager.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "revisions/qt/QKTrackChangesPopoverViewController.h"
#include "support/core/FakeCollabController.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/formats/QSFontDesc.h"
#include "text/qt/QKStyleBridge.h"
#include "views/panes/StSetDrawPrepMgr.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKViewLocks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>
#include <string>

namespace {

using Range = QSGenericRange<int>;

// Googletest runs an environment's SetUp once, ahead of the first test, so the popover is
// installed before a fixture asks its view for the controller.
class PopoverEnvironment : public ::testing::Environment {
public:
    void SetUp() override { QKInstallTrackChangesPopover(); }
};

// Registration happens while this constant is initialised, before the tests run. Googletest takes
// ownership of the environment and deletes it, so nothing here does. The pointer is never read,
// hence the attribute.
[[maybe_unused]] ::testing::Environment* const kPopoverEnvironment =
    ::testing::AddGlobalTestEnvironment(new PopoverEnvironment);

// The colour the document holds for Ann. The session test expects it again wherever the session
// supplies no usable colour.
const QSColor kAnnsColor = QSColor::FromRGB8(200, 30, 40);

class QKTrackChangesPopoverTest : public SampleScriptView {
protected:
    // Builds the state the tests start from: a laid-out view with the focus, one addition and one
    // deletion by the same writer, tracking on, and a controller that has not yet made its
    // popover. The focus matters, because a pending hover is dropped once the focus leaves the
    // text.
    void SetUp() override {
        ShowAndBind();
        Text().SetNormalView();
        mView->setFocus();
        mView->display();
        // The second paragraph's first word, added by Ann, and its third word deleted by her.
        const int start = ParagraphStart(1);
        // Finds the words by their spaces in the paragraph's first 40 characters, which must hold
        // at least three. For "one two three four" the spaces are at 3, 7 and 13, so the addition
        // is start to start + 3 and the deletion start + 8 to start + 13. Both ends are exclusive
        // and leave the spaces out.
        const std::string words = Text().GetText(QSRangeSpec(start, start + 40), 0);
        const int first = static_cast<int>(words.find(' '));
        const int second = static_cast<int>(words.find(' ', first + 1));
        const int third = static_cast<int>(words.find(' ', second + 1));
        mAdded = Range(start, start + first);
        mDeleted = Range(start + second + 1, start + third);
        // Ann has to be in the document because the marks below carry just the writer's number, 1.
        // Her identifier "ann" is what a session user is matched by.
        Document().GetWriterManager()->AddWriter(QSWriter("Ann", kAnnsColor, "ann"));
        Text().SetFontSpec(QSFontDesc::MakeTrackedAddition(1, 1000), QSRangeSpec(mAdded), false);
        // This maker takes the number alone, so the time is set separately. It differs from the
        // addition's 1000 seconds, which lets a test tell whose time is shown.
        QSFontDesc deletion = QSFontDesc::MakeTrackedDeletionNumber(1);
        deletion.SetTrackedDeletionTimestamp(2000);
        Text().SetFontSpec(deletion, QSRangeSpec(mDeleted), false);
        Document().SetTrackingState(1);
        ASSERT_TRUE(Text().Tracking().IsTrackingChanges());
        // The static cast checks nothing at run time: it relies on PopoverEnvironment having
        // installed this controller type.
        mController =
            static_cast<QKTrackChangesPopoverController*>(mView->trackChangesPopoverController());
        ASSERT_NE(mController, nullptr);
        EXPECT_EQ(mController->viewController(), nullptr);
    }

    // Made when the popover is first asked to show a change.
    QKTrackChangesPopoverViewController* Popover() {
        // Call it after a change has been asked for; before that the pointer is null, as SetUp
        // checks. The check is an EXPECT because googletest's ASSERT macros can't be used in a
        // function that returns a value.
        QKTrackChangesPopoverViewController* popover = mController->viewController();
        EXPECT_NE(popover, nullptr);
        return popover;
    }

    // Asks for one position beyond the range's end: {10, 13} becomes 10 to 14. The result is used
    // as view coordinates, which in page view holds only inside a drawing scope.
    QSGenericRect<int> RectOf(const Range& range) {
        return Text().Geometry().GetTextRect(QSRangeSpec(range.start, range.end + 1), true, true);
    }

    static QPoint Centre(const QSGenericRect<int>& rect) {
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }

    // Sends the event straight to the view without moving the real pointer. sendEvent returns
    // after the event is handled, so callers can check the controller on the next line.
    void MoveMouse(const QPoint& point) {
        QMouseEvent move(QEvent::MouseMove, point, mView->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(mView, &move);
    }

    // Hovers over the change until its popover is up.
    void Hover(const Range& range) {
        // The two checks before the wait prove that there is a delay: the timer runs and nothing
        // is up yet. QTRY_VERIFY then processes events while it polls, which lets the timer fire.
        // A failure here returns from this helper, not from the test that called it.
        MoveMouse(Centre(RectOf(range)));
        ASSERT_TRUE(mController->isPopupTimerRunning());
        ASSERT_FALSE(mController->IsPopoverShown());
        QTRY_VERIFY(mController->IsPopoverShown());
    }

    // Shown at once, as Previous and Next show a change.
    void ShowAtOnce(const Range& range) {
        // The change is named by its range, with no point, and the final false skips the delay, so
        // the popover is up when the call returns. The hover-like calls in the last test pass a
        // point and true instead.
        ASSERT_TRUE(mController->ShowPopover(Text(), std::nullopt, range, std::nullopt, false));
        ASSERT_TRUE(mController->IsPopoverShown());
    }

    // Half-open ranges in the text. The addition lies before the deletion, so removing the deleted
    // word leaves mAdded valid.
    Range mAdded;
    Range mDeleted;
    // Borrowed from the view in SetUp and not deleted here.
    QKTrackChangesPopoverController* mController = nullptr;
};

TEST_F(QKTrackChangesPopoverTest, HoveringShowsTheChangeBesideItAfterTheDelay) {
    Hover(mDeleted);
    EXPECT_EQ(mController->GetTrackedRange(), mDeleted);
    // The popover is a child of the window rather than a window of its own, and the view keeps the
    // focus while it is up.
    EXPECT_EQ(Popover()->parentWidget(), &mWindow);
    EXPECT_FALSE(Popover()->isWindow());
    EXPECT_EQ(QApplication::focusWidget(), mView);
    const QString word =
        QString::fromStdString(Text().GetText(QSRangeSpec(mDeleted.start, mDeleted.end), 0));
    EXPECT_EQ(Popover()->changesField()->text(), "<b>Deleted:</b> " + word);
    EXPECT_EQ(Popover()->writerField()->text(), "Ann");
    // The writer's colour is carried by the label's palette, not by markup in its text, so it is
    // read from there.
    EXPECT_EQ(Popover()->writerField()->palette().color(QPalette::WindowText),
              QKToQColor(kAnnsColor));
    EXPECT_EQ(Popover()->writerField()->font().weight(), QFont::DemiBold);
    EXPECT_EQ(Popover()->timeStampField()->text(),
              QLocale().toString(QDateTime::fromSecsSinceEpoch(2000), QLocale::ShortFormat));
    // A mid grey in 16-bit channels: 32896 is 128 times 257, the 16-bit form of the 8-bit value
    // 128. The alpha of 65535 is fully opaque.
    EXPECT_EQ(Popover()->timeStampField()->palette().color(QPalette::WindowText),
              QColor::fromRgba64(32896, 32896, 32896, 65535));
    // Right of the change, past the funnel's apex.
    const QSGenericRect<int> rect = RectOf(mDeleted);
    // The popover's x is relative to its parent, mWindow, so the change's right edge is mapped
    // from the view to the window before the two are compared.
    const QPoint changeRight = mView->mapTo(&mWindow, QPoint(rect.GetRight(), rect.y));
    EXPECT_GE(Popover()->x(), changeRight.x() + QKTrackChangesPopoverController::kApexOffset);

    // The pointer inside the change keeps it; far below it closes it, and a new hover starts.
    MoveMouse(Centre(rect) + QPoint(1, 0));
    EXPECT_TRUE(mController->IsPopoverShown());
    MoveMouse(Centre(rect) + QPoint(0, 300));
    EXPECT_FALSE(mController->IsPopoverShown());
}

TEST_F(QKTrackChangesPopoverTest, InPageViewTheChangeUnderThePointerIsTheOneShown) {
    // The page sits inside the view at an offset and a zoom that the text knows only while it
    // draws into the view: the change is found where the writer sees it.
    Text().SetPageView();
    mView->display();
    QSGenericRect<int> rect;
    {
        // Both objects last just for this block. The rectangle is worked out while they are in
        // force, and the mouse then moves after they are gone, so the controller has to arrive at
        // the same position by itself.
        const QKDisplayLock display(*mView);
        const StSetDrawPrepMgr scope(mView->displayPane(), &Text());
        rect = RectOf(mAdded);
    }
    MoveMouse(Centre(rect));
    QTRY_VERIFY(mController->IsPopoverShown());
    EXPECT_EQ(mController->GetTrackedRange(), mAdded);
}

TEST_F(QKTrackChangesPopoverTest, AClickHoldsHoveringOffForAWhile) {
    const QPoint over = Centre(RectOf(mAdded));
    QTest::mouseClick(mView, Qt::LeftButton, Qt::NoModifier, over);
    MoveMouse(over);
    EXPECT_FALSE(mController->isPopupTimerRunning());
    // Once the click's hold ends, hovering shows the change again.
    QTRY_VERIFY_WITH_TIMEOUT((MoveMouse(over), mController->isPopupTimerRunning()), 5000);
}

TEST_F(QKTrackChangesPopoverTest, AnAdditionShowsAddedAndItsTime) {
    Hover(mAdded);
    const QString word =
        QString::fromStdString(Text().GetText(QSRangeSpec(mAdded.start, mAdded.end), 0));
    EXPECT_EQ(Popover()->changesField()->text(), "<b>Added:</b> " + word);
    EXPECT_EQ(Popover()->timeStampField()->text(),
              QLocale().toString(QDateTime::fromSecsSinceEpoch(1000), QLocale::ShortFormat));
}

// In a collaboration session the writer is named and coloured as the session knows them; what
// the session leaves out is taken from the document.
TEST_F(QKTrackChangesPopoverTest, InASessionTheWriterIsShownAsTheSessionKnowsThem) {
    const QSColor sessionColor = QSColor::FromRGB8(20, 120, 220);
    // A colour with no opacity counts as no colour, so the document's is expected in its place.
    QSColor emptyColor(0, 0, 0);
    emptyColor.SetAlpha(0.0);
    struct Case {
        const char* name;
        std::string writerID;
        std::string sessionName;
        std::optional<QSColor> sessionColor;
        QString shownName;
        QSColor shownColor;
    };
    // Name and colour fall back separately: the second row takes the session's colour with the
    // document's name, the third and fourth the reverse. In the last row the identifiers differ,
    // so nothing of the session's user is used, although that user has both.
    const Case cases[] = {
        {"known to the session", "ann", "Annie", sessionColor, "Annie", sessionColor},
        {"known without a name", "ann", "", sessionColor, "Ann", sessionColor},
        {"known with the empty colour", "ann", "Annie", emptyColor, "Annie", kAnnsColor},
        {"known without a colour", "ann", "Annie", std::nullopt, "Annie", kAnnsColor},
        {"unknown to the session", "bob", "Bob", sessionColor, "Ann", kAnnsColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so no user carries over from the row before.
        ScopedCollabController session;
        QSSessionUser user;
        user.name = c.sessionName;
        user.color = c.sessionColor;
        user.sessionID = 7;
        user.writerID = c.writerID;
        session->users[7] = user;
        ShowAtOnce(mAdded);
        EXPECT_EQ(Popover()->writerField()->text(), c.shownName);
        EXPECT_EQ(Popover()->writerField()->palette().color(QPalette::WindowText),
                  QKToQColor(c.shownColor));
        // Closes the popover while this row's session still exists, so that the next row starts
        // with nothing shown.
        mController->HidePopover();
    }
}

TEST_F(QKTrackChangesPopoverTest, APopoverWithoutRoomOnTheRightGoesLeft) {
    // Built by hand so that the rectangle can be put where no real change lies: it starts 30 short
    // of the view's right edge and is 20 wide, leaving 10 beside it.
    QSTrackChangesPopoverData data;
    data.style.styles[QSStyleEntries::kTrackedAddition] = 1;
    data.changeText = "words";
    data.rect = QSGenericRect<int>(mView->width() - 30, 100, 20, 12);
    ASSERT_TRUE(mController->ShowPopoverView(data, false));
    ASSERT_TRUE(mController->IsPopoverShown());
    const QPoint changeLeft = mView->mapTo(&mWindow, QPoint(data.rect.x, data.rect.y));
    EXPECT_LE(Popover()->x() + Popover()->width(),
              changeLeft.x() - QKTrackChangesPopoverController::kApexOffset);
    // The funnel then runs left from the change.
    EXPECT_FALSE(mController->ShouldCloseForMouse({data.rect.x - 5, data.rect.y + 6}));
    EXPECT_TRUE(mController->ShouldCloseForMouse({data.rect.GetRight() + 5, data.rect.y + 6}));
}

TEST_F(QKTrackChangesPopoverTest, AScrollOfFiftyInEitherDirectionClosesIt) {
    struct Case {
        const char* name;
        QSGenericPoint<int> by;
        bool shown;
    };
    // Each axis is measured by itself. A move of {49, 49} is about 69 along the diagonal and still
    // keeps the popover, while 50 on a single axis closes it.
    const Case cases[] = {
        {"49 both ways", {49, 49}, true}, {"49 back both ways", {-49, -49}, true},
        {"50 down", {0, 50}, false},      {"50 across", {50, 0}, false},
        {"50 up", {0, -50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowAtOnce(mAdded);
        const QSGenericPoint<int> shownAt = mController->GetScrollPosition();
        // Tells the controller of a new position without scrolling the text, so the limit is
        // tested apart from the notification.
        mController->ScrollPositionChanged({shownAt.x + c.by.x, shownAt.y + c.by.y});
        EXPECT_EQ(mController->IsPopoverShown(), c.shown);
        mController->HidePopover();
    }
    // The text's own scroll reaches the popover through its notification, once the script is
    // longer than its view.
    std::string lines;
    for (int n = 0; n < 200; ++n)
        lines += "\rMore action.";
    const int end = Text().GetTextLength();
    // Added at the very end, behind both changes, so mAdded still names the same word.
    Text().InsertText(lines, QSRangeSpec(end, end), false, false);
    mView->display();
    ShowAtOnce(mAdded);
    const QSGenericPoint<int> shownAt = Text().GetScroller().GetScrollPosition();
    Text().GetScroller().ScrollTo({shownAt.x, shownAt.y + 60});
    // Guards the last check: if the text could not scroll, a popover closed for some other reason
    // would pass for one closed by scrolling.
    ASSERT_NE(Text().GetScroller().GetScrollPosition().y, shownAt.y);
    EXPECT_FALSE(mController->IsPopoverShown());
}

TEST_F(QKTrackChangesPopoverTest, AKeyClosesItAndIsTypedIntoTheScript) {
    struct Case {
        const char* name;
        bool toPopover;
    };
    for (const Case& c :
         {Case{"a key the popover gets", true}, Case{"a key the view gets", false}}) {
        SCOPED_TRACE(c.name);
        // The caret is put in a later paragraph, so the typed letter lands behind mAdded and the
        // second pass can use that range unchanged.
        const int caret = ParagraphStart(3);
        Text().Selection().SetSelection(QSRangeSpec(caret, caret), false);
        ShowAtOnce(mAdded);
        const int length = Text().GetTextLength();
        // The cast gives both branches of the conditional one pointer type. Whichever widget gets
        // the key, the script must grow by one character, so a key sent to the popover is not
        // lost.
        QTest::keyClick(c.toPopover ? static_cast<QWidget*>(Popover()) : mView, Qt::Key_Z,
                        Qt::NoModifier);
        EXPECT_FALSE(mController->IsPopoverShown());
        EXPECT_EQ(Text().GetTextLength(), length + 1);
    }
}

TEST_F(QKTrackChangesPopoverTest, OnlyItsOwnTextsChangesCloseIt) {
    ShowAtOnce(mAdded);
    // A second text posts the same notifications, which shows that the controller goes by the
    // sender and not by the name alone.
    QSRozavText other(nullptr, nullptr, nullptr, false);
    other.PostNotification(QSNotificationNames::kTextChanged);
    other.PostNotification(QSNotificationNames::kSelectionChanged);
    EXPECT_TRUE(mController->IsPopoverShown());
    Text().PostNotification(QSNotificationNames::kTextChanged);
    EXPECT_FALSE(mController->IsPopoverShown());
}

TEST_F(QKTrackChangesPopoverTest, AMenuThatOpensClosesIt) {
    ShowAtOnce(mAdded);
    QMenu menu(&mWindow);
    menu.addAction("Item");
    // popup returns at once, unlike exec, so the check runs while the menu is still open.
    menu.popup(mWindow.mapToGlobal(QPoint(10, 10)));
    EXPECT_FALSE(mController->IsPopoverShown());
    menu.close();
}

TEST_F(QKTrackChangesPopoverTest, AHoverDoesNotAppearOnceTheFocusLeftTheText) {
    // The window owns the field as its parent and deletes it.
    auto* field = new QLineEdit(&mWindow);
    field->show();
    MoveMouse(Centre(RectOf(mAdded)));
    ASSERT_TRUE(mController->isPopupTimerRunning());
    field->setFocus();
    QTRY_VERIFY(!mController->isPopupTimerRunning());
    EXPECT_FALSE(mController->IsPopoverShown());
    // Nor when the delay ends with the focus elsewhere.
    Popover()->show();
    EXPECT_FALSE(mController->IsPopoverShown());
}

TEST_F(QKTrackChangesPopoverTest, TheButtonsStepOnAndResolveTheChangeWithoutTakingTheFocus) {
    Text().Selection().SetSelection(QSRangeSpec(0, 0), false);
    ShowAtOnce(mAdded);
    // Next goes from the addition to the deletion, selects it and moves the popover there, while
    // the focus stays in the view.
    QTest::mouseClick(Popover()->nextButton(), Qt::LeftButton);
    EXPECT_TRUE(mController->IsPopoverShown());
    EXPECT_EQ(mController->GetTrackedRange(), mDeleted);
    EXPECT_EQ(Text().GetSelection(), mDeleted);
    EXPECT_EQ(QApplication::focusWidget(), mView);
    // Shown on demand, the pointer's moves leave it up.
    MoveMouse({1, 1});
    EXPECT_TRUE(mController->IsPopoverShown());

    const int length = Text().GetTextLength();
    QTest::mouseClick(Popover()->acceptButton(), Qt::LeftButton);
    EXPECT_FALSE(mController->IsPopoverShown());
    // Accepting a deletion takes its characters out of the text, so the length falls by the length
    // of the word.
    EXPECT_EQ(Text().GetTextLength(), length - mDeleted.GetLength());

    ShowAtOnce(mAdded);
    QTest::mouseClick(Popover()->rejectButton(), Qt::LeftButton);
    EXPECT_FALSE(mController->IsPopoverShown());
    // The deletion was accepted above and the addition is now rejected, so no tracked change
    // remains.
    EXPECT_FALSE(Text().Tracking().HasTrackedChanges());
}

TEST_F(QKTrackChangesPopoverTest, APointOnTheChangesRunOutsideItsRectangleShowsNothing) {
    // The whole paragraph marked, its return too: a point right of the line's end is on the
    // return's run, yet outside the change as it is drawn.
    const int start = ParagraphStart(1);
    const Range paragraph(start, Text().GetParagraphRange(start).end);
    Text().SetFontSpec(QSFontDesc::MakeTrackedAddition(1, 1000), QSRangeSpec(paragraph), false);
    // The range's end is exclusive and its last character is the return. For a paragraph from 10
    // to 20 the return is at 19, so this is the rectangle of character 18, used for the line's
    // height and position.
    const QSGenericRect<int> last = RectOf({paragraph.end - 2, paragraph.end - 1});
    const QSGenericPoint<int> beyond(mView->width() - 2, last.y + last.height / 2);
    EXPECT_FALSE(mController->ShowPopover(Text(), beyond, std::nullopt, std::nullopt, true));
    EXPECT_FALSE(mController->isPopupTimerRunning());
    const QPoint middle = Centre(RectOf({start, start + 3}));
    EXPECT_TRUE(mController->ShowPopover(Text(), QSGenericPoint<int>(middle.x(), middle.y()),
                                         std::nullopt, std::nullopt, true));
    // The range is known as soon as the call returns, without waiting for the delay. It covers the
    // whole paragraph, not just the three characters pointed at.
    EXPECT_EQ(mController->GetTrackedRange(), paragraph);
}

} // namespace
