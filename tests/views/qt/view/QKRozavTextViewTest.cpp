#include "views/qt/view/QKRozavTextView.h"

#include "core/commands/QSCommandNumbers.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPText.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/view/QKRozavTextPP.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace {

// The first column, from the left, of the band of rows that holds dark ink.
std::optional<int> FirstInkColumn(const QImage& image, int top, int bottom) {
    for (int x = 0; x < image.width(); ++x) {
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    return std::nullopt;
}

// The smallest rectangle that holds every pixel in which the images differ; null when none does.
QRect DifferingRect(const QImage& before, const QImage& after) {
    QRect changed;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
        for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

class QKRozavTextViewTest : public SampleScriptView {};

TEST_F(QKRozavTextViewTest, EachLinesInkStartsAtTheEnginesCharacterRectangle) {
    ShowAndBind();
    const struct View {
        const char* name;
        void (QSSPText::*show)();
    } views[] = {{"normal view", &QSSPText::SetNormalView}, {"page view", &QSSPText::SetPageView}};
    for (const View& view : views) {
        (Text().*view.show)();
        for (int scaling : {1000, 2000}) {
            SCOPED_TRACE(testing::Message() << view.name << " at " << scaling);
            Text().SetScaling(scaling);
            mView->setNeedsDisplay();
            const QImage shown = mView->grab().toImage();
            // The scene heading, the action after it, the first cue and its parenthetical.
            int offset = 0;
            for (int paragraph = 0; paragraph < 4; ++paragraph) {
                SCOPED_TRACE(offset);
                const QSGenericRect<int> character =
                    Text().GetCharRect(true, true, QSPositionSpec(offset));
                if (character.y + character.height > shown.height())
                    continue;
                const std::optional<int> ink =
                    FirstInkColumn(shown, character.y, character.y + character.height);
                ASSERT_TRUE(ink.has_value());
                // The glyph's ink begins inside the first character's cell.
                EXPECT_GE(*ink, character.x - 1);
                EXPECT_LE(*ink, character.x + character.width + 1);
                offset = Text().GetParagraphRange(offset).end;
            }
        }
    }
}

// A caret between two letters of the first action's first line, in a focused view of the
// active window, and the image of the view without it.
class QKRozavTextViewCaretTest : public QKRozavTextViewTest {
protected:
    void SetUp() override {
        ShowAndBind();
        Text().SetNormalView();
        mView->setFocus();
        Pane().Activate();
        mOffset = Text().GetParagraphRange(0).end + 5;
        PutCaret();
        Text().SetActive(false);
        mView->display();
        mWithoutCaret = mView->grab().toImage();
        Text().SetActive(true);
        PutCaret();
    }

    QKRozavTextPP& Pane() { return *mView->displayPane(); }
    // Outside a drawing pass the engine draws nothing: the view is drawn again, as after a
    // click.
    void PutCaret() {
        Text().SetSelectionRange(QSRangeSpec(QSPositionSpec(mOffset)), true);
        Pane().SyncSelectionFromText();
        mView->display();
    }
    bool EngineShowsCaret() {
        return Text().GetSelection().IsEmpty() && PgEngineIsCaretShown(Text().GetRozavRef());
    }
    QSGenericRect<int> CaretCell() {
        return Text().GetCharRect(true, true, qs::textinterface::range::START_OF_SELECTION);
    }
    // What differs from the image without the caret now.
    QRect Changed() { return DifferingRect(mWithoutCaret, mView->grab().toImage()); }
    // Exactly one caret is on the image, at the selection's character rectangle, and the engine
    // counts it as shown.
    void ExpectOneCaretAtTheSelection() {
        EXPECT_TRUE(EngineShowsCaret());
        const QRect changed = Changed();
        ASSERT_FALSE(changed.isNull());
        const QSGenericRect<int> caret = CaretCell();
        EXPECT_GE(changed.left(), caret.x - 2);
        EXPECT_LE(changed.right(), caret.x + 2);
        EXPECT_GE(changed.top(), caret.y - 1);
        EXPECT_LE(changed.bottom(), caret.y + caret.height + 1);
        EXPECT_GE(changed.height(), caret.height / 2);
    }
    // No caret anywhere on the image, and the engine counts none as shown.
    void ExpectNoCaret() {
        EXPECT_FALSE(EngineShowsCaret());
        EXPECT_TRUE(Changed().isNull())
            << "stray pixels in " << Changed().x() << "," << Changed().y() << " "
            << Changed().width() << "x" << Changed().height();
    }
    // Runs idle turns, as the pane's timer does, until the caret's state is the one asked for.
    bool TurnUntilShown(bool shown) {
        return QTest::qWaitFor([&] {
            Pane().Perform();
            return EngineShowsCaret() == shown;
        });
    }

    int mOffset = 0;
    QImage mWithoutCaret;
};

TEST_F(QKRozavTextViewCaretTest, TheCaretShowsAtOnceAndBlinksOverIdleTurns) {
    ExpectOneCaretAtTheSelection();
    for (int blink = 0; blink < 2; ++blink) {
        SCOPED_TRACE(blink);
        ASSERT_TRUE(TurnUntilShown(false));
        ExpectNoCaret();
        ASSERT_TRUE(TurnUntilShown(true));
        ExpectOneCaretAtTheSelection();
    }
}

TEST_F(QKRozavTextViewCaretTest, APartialRedrawKeepsTheCaretWholeOrAway) {
    const QSGenericRect<int> cell = CaretCell();
    const struct Redraw {
        const char* name;
        QRect rect;
    } redraws[] = {
        {"over the caret", QRect(cell.x - 4, cell.y - 2, 9, cell.height + 4)},
        {"over its upper half", QRect(cell.x - 4, cell.y - 2, 9, cell.height / 2)},
        {"from its left into it", QRect(0, cell.y, cell.x + 1, cell.height)},
        {"over another line", QRect(0, cell.y + 3 * cell.height, mView->width(), cell.height)},
        {"over the whole view", mView->rect()},
    };
    for (bool shown : {true, false}) {
        ASSERT_TRUE(TurnUntilShown(shown));
        for (const Redraw& redraw : redraws) {
            SCOPED_TRACE(testing::Message() << redraw.name << (shown ? ", shown" : ", hidden"));
            mView->setNeedsDisplayInRect(redraw.rect);
            mView->repaint();
            if (shown)
                ExpectOneCaretAtTheSelection();
            else
                ExpectNoCaret();
        }
    }
}

TEST_F(QKRozavTextViewCaretTest, AMoveLeavesOneCaretAtTheNewPlace) {
    ASSERT_TRUE(TurnUntilShown(false));
    // Moved while hidden and while shown, the caret shows at once where it went.
    for (int step : {3, -7}) {
        SCOPED_TRACE(step);
        mOffset += step;
        PutCaret();
        mView->repaint();
        ExpectOneCaretAtTheSelection();
    }
}

TEST_F(QKRozavTextViewCaretTest, KeysClicksAndTypingLeaveOneCaretWhereTheSelectionWent) {
    // The image a move or a click left is the one a redraw of the whole view makes.
    const auto expectOneCaretAfter = [&](const char* what) {
        SCOPED_TRACE(what);
        mView->repaint();
        const QImage left = mView->grab().toImage();
        mView->display();
        EXPECT_TRUE(DifferingRect(left, mView->grab().toImage()).isNull());
        ExpectOneCaretAtTheSelection();
    };
    for (bool shown : {true, false}) {
        ASSERT_TRUE(TurnUntilShown(shown));
        QTest::keyClick(mView, Qt::Key_Right);
        expectOneCaretAfter(shown ? "Right while shown" : "Right while hidden");
    }
    ASSERT_TRUE(TurnUntilShown(true));
    QTest::keyClick(mView, Qt::Key_Down);
    expectOneCaretAfter("Down");
    ASSERT_TRUE(TurnUntilShown(false));
    const QSGenericRect<int> cell = CaretCell();
    QTest::mouseClick(mView, Qt::LeftButton, {}, QPoint(cell.x + 40, cell.y + cell.height / 2));
    expectOneCaretAfter("a click");
    // Typed text shows the caret at once after it.
    ASSERT_TRUE(TurnUntilShown(false));
    QTest::keyClicks(mView, "ab");
    mView->repaint();
    EXPECT_TRUE(EngineShowsCaret());
}

TEST_F(QKRozavTextViewCaretTest, ARangeShowsNoCaretAndIdleTurnsLeaveItAlone) {
    for (int key = 0; key < 4; ++key)
        QTest::keyClick(mView, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(Text().GetSelection().end - Text().GetSelection().start, 4);
    mView->repaint();
    EXPECT_FALSE(EngineShowsCaret());
    const QImage selected = mView->grab().toImage();
    // Longer than a blink.
    for (int turn = 0; turn < 3; ++turn) {
        QTest::qWait(400);
        Pane().Perform();
    }
    EXPECT_FALSE(EngineShowsCaret());
    EXPECT_TRUE(DifferingRect(selected, mView->grab().toImage()).isNull());
}

TEST_F(QKRozavTextViewCaretTest, AnInactiveWindowShowsNoCaretAndItComesBackOnReturn) {
    ASSERT_TRUE(TurnUntilShown(true));
    QWidget other;
    other.resize(200, 200);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !EngineShowsCaret(); }));
    mView->repaint();
    ExpectNoCaret();
    // Idle turns of a pane in an inactive window draw nothing.
    Pane().Perform();
    ExpectNoCaret();

    mWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mWindow));
    ASSERT_TRUE(QTest::qWaitFor([&] { return EngineShowsCaret(); }));
    mView->repaint();
    ExpectOneCaretAtTheSelection();
}

// A find or spelling window in front takes the keys, and the text goes inactive; the word it
// selects there is still drawn selected, in its place on the view.
TEST_F(QKRozavTextViewTest, AWordSelectedFromAToolWindowShowsSelected) {
    ShowAndBind();
    Text().SetNormalView();
    mView->setFocus();
    mView->displayPane()->Activate();
    QWidget tool(nullptr, Qt::Tool);
    auto* field = new QLineEdit(&tool);
    tool.show();
    tool.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Text().IsTextActive(); }));
    mView->display();
    const QImage unselected = mView->grab().toImage();

    // "rattles" in the first action.
    const int start = ParagraphStart(1) + 5;
    const int end = start + 7;
    mView->displayPane()->SetSelection(QSRangeSpec(start, end), true);
    mView->displayPane()->RefreshAll();
    const QRect changed = DifferingRect(unselected, mView->grab().toImage());
    ASSERT_FALSE(changed.isNull());
    const QSGenericRect<int> first = Text().GetCharRect(true, true, QSPositionSpec(start));
    const QSGenericRect<int> after = Text().GetCharRect(true, true, QSPositionSpec(end));
    EXPECT_GE(changed.left(), first.x - 3);
    EXPECT_LE(changed.right(), after.x + 3);
    EXPECT_GE(changed.top(), first.y - 3);
    EXPECT_LE(changed.bottom(), first.y + first.height + 3);
}

// The script in a second view of the window too, as a split window shows it, and edited
// through the first, which has the focus and a caret in the first action.
class QKRozavTextViewSecondPaneTest : public QKRozavTextViewTest {
protected:
    void SetUp() override {
        mWindow.layout()->addWidget(mSecond);
        ShowAndBind();
        mSecond->setTheRozavText(Text().weak_from_this());
        for (QKRozavTextView* view : {mView, mSecond})
            view->displayPane()->RegisterNotifications();
        Text().SetNormalView();
        mView->setFocus();
        Pane().Activate();
        Text().SetSelectionRange(QSRangeSpec(QSPositionSpec(ParagraphStart(1) + 5)), true);
        Pane().SyncSelectionFromText();
        for (QKRozavTextView* view : {mView, mSecond})
            view->display();
    }

    QKRozavTextPP& Pane() { return *mView->displayPane(); }
    // The second view as the screen shows it: what it was asked to draw again is drawn.
    QImage SecondShown() { return mSecond->grab().toImage(); }
    // The second view drawn again whole, as a scroll draws it.
    QImage SecondRedrawn() {
        mSecond->display();
        return mSecond->grab().toImage();
    }

    QKRozavTextView* mSecond = new QKRozavTextView;
};

TEST_F(QKRozavTextViewSecondPaneTest, EveryEditThroughTheFirstShowsInTheSecond) {
    const int action = ParagraphStart(1);
    const struct Edit {
        const char* what;
        std::function<void()> make;
    } edits[] = {
        {"typing", [&] { QTest::keyClicks(mView, "Z"); }},
        {"undo", [&] { EXPECT_TRUE(Pane().ExecuteCommand(kQSUndoCommand)); }},
        {"a deleted paragraph",
         [&] {
             Pane().SetSelection(QSRangeSpec(action, Text().GetParagraphRange(action).end), true);
             EXPECT_TRUE(Pane().ExecuteCommand(kQSCopyCommand));
             QTest::keyClick(mView, Qt::Key_Backspace);
         }},
        {"paste", [&] { EXPECT_TRUE(Pane().ExecuteCommand(kQSPasteCommand)); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        const std::string before = Text().GetText(qs::textinterface::range::DOCUMENT, 0);
        const QImage shownBefore = SecondShown();
        edit.make();
        ASSERT_NE(Text().GetText(qs::textinterface::range::DOCUMENT, 0), before);
        const QImage shown = SecondShown();
        EXPECT_FALSE(DifferingRect(shownBefore, shown).isNull());
        EXPECT_TRUE(DifferingRect(shown, SecondRedrawn()).isNull());
    }
}

TEST_F(QKRozavTextViewSecondPaneTest, TheSecondKeepsTheScrollPositionItShowsTheEditAt) {
    // Typed where the first view shows it once scrolled.
    Pane().ScrollToCoordinate(true, 120);
    Text().SetSelectionRange(QSRangeSpec(QSPositionSpec(ParagraphStart(6))), true);
    Pane().SyncSelectionFromText();
    QTest::keyClicks(mView, "Z");
    const QSGenericPoint<int> scrolled = Text().GetScroller().GetScrollPosition();
    ASSERT_EQ(scrolled.y, 120);
    SecondShown();
    QTest::qWait(0);
    EXPECT_EQ(mSecond->displayPane()->GetScrollPosition(), scrolled);
}

TEST_F(QKRozavTextViewSecondPaneTest, OnlyTheFocusedViewShowsTheCaret) {
    QTest::keyClicks(mView, "Z");
    mView->repaint();
    ASSERT_TRUE(PgEngineIsCaretShown(Text().GetRozavRef()));
    const QImage withTheFocusedCaret = SecondShown();
    Text().SetActive(false);
    EXPECT_TRUE(DifferingRect(withTheFocusedCaret, SecondRedrawn()).isNull())
        << "the second view draws the first one's caret";
}

TEST_F(QKRozavTextViewTest, DrawingDeferredToTheNextPassRunsInItOnce) {
    ShowAndBind();
    int ran = 0;
    mView->displayPane()->DeferDraw([&ran](QSDrawPrepMgr&) { ++ran; });
    EXPECT_EQ(ran, 0);
    mView->display();
    EXPECT_EQ(ran, 1);
    mView->display();
    EXPECT_EQ(ran, 1);
}

TEST_F(QKRozavTextViewTest, OnlyTheFocusedPaneOfASharedWindowHasAFocusRing) {
    ShowAndBind();
    mView->setFocus();
    const QRgb ring = mView->palette().color(QPalette::Highlight).rgb();
    const auto ringShown = [&] {
        const QImage shown = mView->grab().toImage();
        const QPoint border[] = {{1, shown.height() / 2},
                                 {shown.width() / 2, 1},
                                 {shown.width() - 2, shown.height() / 2},
                                 {shown.width() / 2, shown.height() - 2}};
        int onRing = 0;
        for (const QPoint& point : border)
            onRing += shown.pixel(point) == ring ? 1 : 0;
        return onRing;
    };
    // A lone pane has none.
    EXPECT_EQ(ringShown(), 0);
    mView->setSharesWindow(true);
    EXPECT_EQ(ringShown(), 4);
    mView->clearFocus();
    EXPECT_EQ(ringShown(), 0);
}

// The focus leaves the view and comes back; the text stays active, its caret shown,
// throughout unless a widget that takes the focus of its own had it.
TEST_F(QKRozavTextViewTest, APopUpTheMenuBarOrAPlacardLeavesTheTextActive) {
    auto* bar = new QMenuBar(&mWindow);
    bar->addMenu("Edit");
    auto* list = new QComboBox(&mWindow);
    list->addItems({"100%", "125%"});
    auto* placard = new QPushButton("1 of 1", &mWindow);
    placard->setFocusPolicy(Qt::NoFocus);
    list->setFocusPolicy(Qt::NoFocus);
    auto* field = new QLineEdit(&mWindow);
    for (QWidget* widget : std::initializer_list<QWidget*>{list, placard, field})
        mWindow.layout()->addWidget(widget);
    static_cast<QVBoxLayout*>(mWindow.layout())->setMenuBar(bar);
    ShowAndBind();
    mView->setFocus();
    mView->displayPane()->Activate();
    const struct Case {
        const char* what;
        std::function<void()> take;
        std::function<void()> giveBack;
        bool activeMeanwhile;
    } cases[] = {
        {"a list that pops up", [&] { list->showPopup(); }, [&] { list->hidePopup(); }, true},
        {"the menu bar walked by keys", [&] { bar->setFocus(Qt::MenuBarFocusReason); },
         [&] { mView->setFocus(Qt::MenuBarFocusReason); }, true},
        {"a placard", [&] { placard->setFocus(); }, [&] { mView->setFocus(); }, true},
        {"a field", [&] { field->setFocus(); }, [&] { mView->setFocus(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(mView->hasFocus());
        ASSERT_TRUE(Text().IsTextActive());
        c.take();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !mView->hasFocus(); }));
        EXPECT_EQ(Text().IsTextActive(), c.activeMeanwhile);
        c.giveBack();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mView->hasFocus(); }));
        EXPECT_TRUE(Text().IsTextActive());
    }
}

TEST_F(QKRozavTextViewTest, FocusLocksNestAndAnEmptyViewCannotBeDrawnIn) {
    ShowAndBind();
    ASSERT_TRUE(mView->lockFocusIfCanDraw());
    ASSERT_TRUE(mView->lockFocusIfCanDraw());
    mView->unlockFocus();
    EXPECT_TRUE(mView->isFocusView());
    mView->unlockFocus();
    EXPECT_FALSE(mView->isFocusView());
    mView->unlockFocus();
    EXPECT_FALSE(mView->isFocusView());

    mView->setFixedHeight(0);
    QTest::qWait(0);
    EXPECT_TRUE(mView->graphicsRef().isNull());
    EXPECT_FALSE(mView->lockFocusIfCanDraw());
    mView->repaint();
}

TEST_F(QKRozavTextViewTest, TheImageFollowsTheViewsSizeAtItsPixelRatio) {
    ShowAndBind();
    EXPECT_EQ(mView->graphicsRef().size(), mView->size() * mView->devicePixelRatioF());
    mWindow.resize(600, 500);
    EXPECT_EQ(mView->graphicsRef().deviceIndependentSize().toSize(), QSize(600, 500));
    EXPECT_EQ(Text().GetPaintSurface().GetBounds(), (QSGenericRect<int>{0, 0, 600, 500}));
}

TEST_F(QKRozavTextViewTest, ATextReleasedUnderItsViewLeavesItDrawingNothing) {
    ShowAndBind();
    auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    text->InsertText("Gone soon", qs::textinterface::range::DOCUMENT, false, false);
    mView->setTheRozavText(text);
    mView->repaint();
    text.reset();
    mView->setNeedsDisplay();
    mView->repaint();
    EXPECT_EQ(mView->rozavText(), nullptr);
    mView->setTheRozavText({});
    mView->repaint();
}

} // namespace
