/*
 * Drives a summary edit view with the events Qt would send it, such as key clicks, input method,
 * wheel and context menu events, and then checks its text, selection, menus, focus and painting.
 * The fixture shows a real window first, since focus, grabbing and popups depend on one, and its
 * helpers reach the engine text behind the view. Where a test depends on languages, the clipboard,
 * menus or the thesaurus, a scoped fake stands in for that service until the test ends. Most
 * table-driven tests reuse one view for their rows, so a row first sets the selection, clipboard
 * or text it relies on.
 */
#include "views/qt/edit/QKSceneSummaryEditView.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/RecordingContextMenus.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/FakeLanguages.h"
#include "text/formats/QSAttributedString.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/validation/QKMenuValidation.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <functional>

namespace range = qs::textinterface::range;

namespace {

// Records the names of the focus notifications in the order they arrive, from its construction
// until its destruction. The destructor takes the observer off the notification centre, which
// would otherwise keep a pointer to a dead object.
class FocusPosts : public QSObserver {
public:
    FocusPosts() {
        for (const char* name : {QKSceneSummaryEditView::kControlGainedFocus,
                                 QKSceneSummaryEditView::kControlLostFocus})
            QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    ~FocusPosts() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        mNames.push_back(notification.GetName());
    }
    std::vector<std::string> mNames;
};

// Dark pixels inside the view: its text drawn on the light page.
int DarkPixels(QWidget& view) {
    // grab() renders the widget into an image by itself, so the count does not depend on what
    // covers the window on the screen.
    const QImage image = view.grab().toImage();
    int dark = 0;
    // The outer four pixels on each side are left out, so a frame drawn there is not counted as
    // text.
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            dark += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    return dark;
}

// A summary between two line edits, so that the focus has somewhere to go either way.
class QKSceneSummaryEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The edits are added in the order before, summary, after, which is also the order in
        // which Tab goes through them.
        auto* layout = new QVBoxLayout(&mWindow);
        mBefore = new QLineEdit;
        layout->addWidget(mBefore);
        mSummary = new QKSceneSummaryEditView;
        mSummary->setMinimumSize(300, 80);
        layout->addWidget(mSummary);
        mAfter = new QLineEdit;
        layout->addWidget(mAfter);
        mWindow.show();
        mWindow.activateWindow();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
        // Focus comes last: hasFocus() is true only in an active window, and the typing and focus
        // tests start from a focused summary.
        mSummary->setFocus();

    }
    QSRozavText& Text() { return *mSummary->rozavText(); }
    std::string Content() { return Text().GetText(range::DOCUMENT, 0); }
    void Type(const std::string& text) {
        // The characters go in as single key presses and releases, through the view's own key
        // handling, and replace a selection as a user's typing does.
        QTest::keyClicks(mSummary, QString::fromStdString(text));
    }
    void Select(int start, int end) {
        Text().Selection().SetSelection(QSRangeSpec(start, end), false);
    }
    QSGenericRange<int> Selection() { return Text().GetSelection(); }
    // Sends what an input method would: the preedit is the composition still open, the commit is
    // final text. The numbers from and length name the range the commit replaces, with from
    // counted from the caret. sendEvent() returns after the view has handled the event, so the
    // text can be checked at once.
    void SendInputMethod(const QString& preedit, const QString& commit, int from = 0,
                         int length = 0) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit, from, length);
        QCoreApplication::sendEvent(mSummary, &event);
    }
    // A point on the first line inside the character after the offset.
    QPoint PointAt(int offset) {
        const int y = QKSceneSummaryEditView::kTextInset + 6;
        // Walks right until the text reports a position beyond the offset, then steps back one
        // pixel. For offset 7 that is the last column which does not yet map to 8. When no column
        // maps beyond the offset, the view's last column is the answer.
        for (int x = 0; x < mSummary->width(); ++x)
            if (Text().Geometry().PositionFromPoint({x, y}) > offset)
                return {x - 1, y};
        return {mSummary->width() - 1, y};
    }

    QWidget mWindow;
    QLineEdit* mBefore = nullptr;
    QKSceneSummaryEditView* mSummary = nullptr;
    QLineEdit* mAfter = nullptr;
};

TEST_F(QKSceneSummaryEditViewTest, ACharacterTheFontLacksTakesTheFontOfTheKeyboardsLanguage) {
    ScopedFake<QSLanguageUtils, FakeLanguages> languages;
    Type("a");
    const auto fontAt = [this](int offset) {
        return Text().GetFontSpec(QSRangeSpec(offset, offset + 1)).GetName();
    };
    const std::string usual = fontAt(0);
    // With the usual font limited to ASCII it cannot draw the letter committed below, which forces
    // the view to look for another font.
    languages->mAsciiOnly = {usual, QSLanguageUtils::kLatinFont};
    languages->mLanguage = QSLanguageUtils::kHindi;
    SendInputMethod("", QString::fromUtf8("\xE0\xA4\x95"));
    EXPECT_EQ(fontAt(1), QSLanguageUtils::kDevanagariFont);
    // Back on an English keyboard a Latin letter leaves the language's font.
    languages->mLanguage = QSLanguageUtils::kEnglish;
    Type("b");
    // Offsets count characters and not UTF-8 bytes: the three-byte letter takes up offset 1 alone,
    // so the b stands at 2. It gets the Latin font, not the usual one the a was typed in.
    EXPECT_EQ(fontAt(2), QSLanguageUtils::kLatinFont);
    EXPECT_EQ(fontAt(0), usual);
    EXPECT_EQ(Content(), "a\xE0\xA4\x95" "b");
}

TEST_F(QKSceneSummaryEditViewTest, AChineseKeyboardComposesOutsideTheText) {
    ScopedFake<QSLanguageUtils, FakeLanguages> languages;
    languages->mLanguage = QSLanguageUtils::kChinese;
    // The open composition must not reach the text under this language; the content changes with
    // the commit below.
    SendInputMethod("ni", "");
    EXPECT_EQ(Content(), "");
    SendInputMethod("", QString::fromUtf8("\xE4\xBD\xA0"));
    EXPECT_EQ(Content(), "\xE4\xBD\xA0");
    // Any other keyboard's composition stands in the text until its commit replaces it.
    languages->mLanguage = QSLanguageUtils::kEnglish;
    SendInputMethod("e", "");
    EXPECT_EQ(Content(), "\xE4\xBD\xA0" "e");
    SendInputMethod("", QString::fromUtf8("\xC3\xA9"));
    EXPECT_EQ(Content(), "\xE4\xBD\xA0\xC3\xA9");
}

TEST_F(QKSceneSummaryEditViewTest, TheTextShowsWithoutTheFocus) {
    // The empty view's own dark pixels are the base line, so what it draws without any text cannot
    // pass for text. The margin of 60 below keeps a slight difference from being enough.
    const int empty = DarkPixels(*mSummary);
    Type("A summary written in the navigator");
    mAfter->setFocus();
    // Without this check the test could pass on a view that still had the focus.
    ASSERT_FALSE(mSummary->hasFocus());
    EXPECT_GT(DarkPixels(*mSummary), empty + 60);
    // Its start is in sight: the view was made before it had a size, and still scrolls by its
    // own area.
    EXPECT_EQ(Text().GetScroller().GetScrollPosition(), (QSGenericPoint<int>{0, 0}));
}

// The navigator fills in the summary of the scene it shows, however the summary got its last
// text and whether or not it ever had the focus: the view draws the new text at once.
TEST_F(QKSceneSummaryEditViewTest, ATextGivenToTheViewIsDrawnAtOnce) {
    // Counts the paint events on their way to the view. Returning false lets them through, so the
    // view still paints.
    struct Paints : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            mCount += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
        int mCount = 0;
    } paints;
    // As a local, this view is destroyed before the fixture's window and takes itself out of it,
    // so the window does not try to delete an object on the stack.
    QKSceneSummaryEditView fresh;
    fresh.setMinimumSize(300, 80);
    mWindow.layout()->addWidget(&fresh);
    // A widget added to the layout of a visible window is shown from the event loop. Its first
    // paints are let through here, before the filter counts.
    QCoreApplication::processEvents();
    fresh.installEventFilter(&paints);
    // Plain and attributed text go in through different setters, and both have to cause a repaint.
    // The second also replaces a text that was already shown.
    const std::function<void()> gives[] = {
        [&fresh] { fresh.textEdit().SetText("A summary the navigator shows"); },
        [&fresh] {
            QSAttributedString summary;
            summary.SetText("Another scene's summary");
            fresh.textEdit().SetAttributedText(summary);
        },
    };
    for (const auto& give : gives) {
        // Reset for each setter, or the paints of the first would satisfy the check on the second.
        paints.mCount = 0;
        give();
        // A widget's update() only schedules a paint, which arrives when events are processed.
        QCoreApplication::processEvents();
        EXPECT_GT(paints.mCount, 0);
    }
    ASSERT_FALSE(fresh.hasFocus());
}

TEST_F(QKSceneSummaryEditViewTest, TabAndBacktabMoveTheFocusAndTypeNothing) {
    Type("one");
    QTest::keyClick(mSummary, Qt::Key_Tab);
    EXPECT_TRUE(mAfter->hasFocus());
    // The unchanged content shows that the key was used for moving on and left no tab character in
    // the text.
    EXPECT_EQ(Content(), "one");
    mSummary->setFocus();
    QTest::keyClick(mSummary, Qt::Key_Backtab);
    EXPECT_TRUE(mBefore->hasFocus());
    EXPECT_EQ(Content(), "one");
}

TEST_F(QKSceneSummaryEditViewTest, TheFocusIsPostedAndItsEndSignalled) {
    // Made after SetUp has given the summary its first focus, so the list starts with the loss
    // that follows.
    FocusPosts posts;
    QSignalSpy ended(mSummary, &QKSceneSummaryEditView::didEndEditing);
    mAfter->setFocus();
    mSummary->setFocus();
    // Gaining the focus back ends no editing: the single signal comes from the move to the line
    // edit.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(posts.mNames, (std::vector<std::string>{"Control Lost Focus",
                                                      "Control Gained Focus"}));
    // Disabled, the view gives the focus up.
    mSummary->setEnabled(false);
    EXPECT_FALSE(mSummary->hasFocus());
    EXPECT_EQ(ended.count(), 2);
}

TEST_F(QKSceneSummaryEditViewTest, TheMenuOffersCutAndCopyForASelectionAndPasteForText) {
    ScopedFake<QSClipboardImp, InMemoryClipboard> clipboard;
    Type("one two");
    struct Case {
        const char* name;
        int start, end;
        // The type alone decides whether Paste is enabled: a caret is enough for it, while Cut and
        // Copy need a selection and share one expected value.
        const char* clipboardType; // nothing on the clipboard when null
        bool cut, paste;
    };
    const Case cases[] = {
        {"caret, empty clipboard", 3, 3, nullptr, false, false},
        {"selection, plain text", 0, 3, "public.utf8-plain-text", true, true},
        {"caret, rich text", 2, 2, "public.rtf", false, true},
        {"selection, another type", 4, 7, "public.png", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake clipboard lives through the loop, so the type stored by an earlier row has to
        // go first.
        clipboard->Clear(kQSGeneralClipboard);
        if (c.clipboardType != nullptr) {
            // The same single byte is stored under each type, so the rows do not differ in their
            // data.
            QSMemObject data(0, 16);
            data.Write("x", 1);
            clipboard->SetData(QSFourCharCode(std::string(c.clipboardType)), data,
                               kQSGeneralClipboard);
        }
        Select(c.start, c.end);
        const QSContextMenuItems items = mSummary->getContextMenuItems();
        // The three items are there even when disabled. The assertion also guards the indexing
        // below.
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0]->mTitle, "Cut");
        EXPECT_EQ(items[1]->mTitle, "Copy");
        EXPECT_EQ(items[2]->mTitle, "Paste");
        EXPECT_EQ(items[0]->mEnabled, c.cut);
        EXPECT_EQ(items[1]->mEnabled, c.cut);
        EXPECT_EQ(items[2]->mEnabled, c.paste);
    }
}

TEST_F(QKSceneSummaryEditViewTest, TheEditingActionsAreEnabledAsTheEditSaysAndNoOthers) {
    Type("alpha beta");
    struct Case {
        const char* action;
        bool withSelection;
        bool withoutSelection;
    };
    const Case cases[] = {
        {"cut", true, false},
        {"copy", true, false},
        {"selectAll", true, true},
        // Not an editing action of the view: never its to enable.
        {"insertNewScene", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QAction item;
        // The view recognises an action by the name in this property, and the item has no text or
        // shortcut that could help.
        item.setProperty(QKMenuValidation::kActionProperty, QString::fromLatin1(c.action));
        Select(0, 5);
        EXPECT_EQ(mSummary->validateUserInterfaceItem(item), c.withSelection);
        Select(3, 3);
        EXPECT_EQ(mSummary->validateUserInterfaceItem(item), c.withoutSelection);
    }
}

TEST_F(QKSceneSummaryEditViewTest, ARightClickPlacesTheCaretOrSelectsTheWord) {
    Type("alpha beta gamma");
    struct Case {
        const char* name;
        int start, end; // the selection before the click
        // In the typed text beta covers 6 to 10 and the end is 16, so a click at 7 lands inside
        // beta. It selects {6, 10} from a caret, but leaves a selection of {0, 16} around it as it
        // was.
        int clickAt;    // -1: past the paragraph's end
        bool readOnly;
        QSGenericRange<int> selected;
    };
    const Case cases[] = {
        {"on a word", 0, 0, 7, false, {6, 10}},
        {"inside the selection", 0, 16, 7, false, {0, 16}},
        {"past the end", 2, 2, -1, false, {16, 16}},
        {"read-only", 2, 2, 7, true, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text().SetReadOnly(c.readOnly);
        Select(c.start, c.end);
        // Select() first: PointAt keeps the selection it finds.
        QPoint point = PointAt(c.clickAt < 0 ? 15 : c.clickAt);
        if (c.clickAt < 0)
            point.rx() += 30;
        mSummary->setRozavSelection(point);
        EXPECT_EQ(Selection(), c.selected);
    }
    // The last row left the text read-only.
    Text().SetReadOnly(false);
}

TEST_F(QKSceneSummaryEditViewTest, CuttingEverythingFromTheMenuLeavesAnEmptyText) {
    ScopedFake<QSClipboardImp, InMemoryClipboard> clipboard;
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
    Type("all of it");
    Select(0, 9);
    // The fake menu answers with this command as if the user had picked it, so the event below
    // runs from opening the menu to the cut without waiting for input.
    menus->mChoice = kQSCutCommand;
    // The point lies within the selected nine characters. A click there keeps the selection, and
    // the cut therefore takes the whole text.
    const QPoint inside = PointAt(2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, mSummary->mapToGlobal(inside));
    QCoreApplication::sendEvent(mSummary, &click);
    ASSERT_EQ(menus->mShown.size(), 1u);
    EXPECT_EQ(Content(), "");
    EXPECT_TRUE(clipboard->HasData(kQSPlainTextClipboardType, kQSGeneralClipboard));
}

TEST_F(QKSceneSummaryEditViewTest, TheThesaurusIsOfferedForASelectedWordAndShowsItsMeanings) {
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> engine;
    engine->mThesaurus["storm"] = {{"violent weather", {"tempest", "gale"}}};
    Type("A  storm ");
    // Blanks around the word make no difference; blanks alone offer nothing.
    Select(1, 9);
    const QSContextMenuItems items = mSummary->getThesaurusContextMenuItems();
    // In the typed text the A is at 0, blanks at 1, 2 and 8, and storm from 3 to 8. The range 1 to
    // 9 therefore holds the word and its blanks, while 1 to 3 further down holds two blanks.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->mKind, "seperator");
    EXPECT_EQ(items[1]->mTitle, "Thesaurus");
    EXPECT_EQ(items[1]->mCommandId, kQSLookUpWordCommand);
    mSummary->executeCommand(kQSLookUpWordCommand);
    // The meanings stay when the pointer leaves the view, as it does when a menu closes, and go
    // on Escape.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(mSummary, &leave);
    QCoreApplication::processEvents();
    QWidget* const shown = QApplication::activePopupWidget();
    ASSERT_NE(shown, nullptr);
    const QLabel* meanings = shown->findChild<QLabel*>();
    ASSERT_NE(meanings, nullptr);
    // The engine lists tempest before gale, but the popup has to show gale first.
    EXPECT_TRUE(meanings->text().contains(QStringLiteral("violent weather: gale, tempest")))
        << meanings->text().toStdString();
    QTest::keyClick(shown, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Select(1, 3);
    EXPECT_TRUE(mSummary->getThesaurusContextMenuItems().empty());
    // Without a spelling checker the edit offers no spelling items.
    EXPECT_TRUE(mSummary->getSpellCheckerContextMenuItems().empty());
}

TEST_F(QKSceneSummaryEditViewTest, TheMeaningsOfAWordAtTheScreensCornerStayOnTheScreen) {
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> engine;
    engine->mThesaurus["storm"] = {{"violent weather", {"tempest", "gale", "squall", "tornado"}}};
    Type("storm");
    const QRect screen = mWindow.screen()->availableGeometry();
    // Leaves about 60 pixels of the window on the screen and puts its lower edge at the screen's.
    // QRect::bottom() is the last row inside, hence the + 1: with a last row of 599 and a height
    // of 200 the window starts at 400 and ends at 599.
    mWindow.move(screen.right() - 60, screen.bottom() - mWindow.height() + 1);
    // Lets the move take effect before the popup works out its place from the word's position.
    QCoreApplication::processEvents();
    Select(0, 5);
    mSummary->executeCommand(kQSLookUpWordCommand);
    QWidget* const shown = QApplication::activePopupWidget();
    ASSERT_NE(shown, nullptr);
    // Where the popup was put: the test platform draws a frame around every window, which a
    // popup does not have.
    const QMargins frame = shown->windowHandle()->frameMargins();
    // geometry() leaves the window frame out, so taking off the frame's left and top margins gives
    // back the position the popup was moved to.
    const QRect placed(shown->geometry().topLeft() - QPoint(frame.left(), frame.top()),
                       shown->size());
    EXPECT_TRUE(screen.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height()
        << " on " << screen.width() << "x" << screen.height();
    // A popup that was merely pushed up until it fitted could cover the word; its top has to lie
    // less than 20 pixels below the view's top or above it.
    EXPECT_LT(placed.y(), mSummary->mapToGlobal(QPoint()).y() + 20) << "above the word";
    shown->close();
}

TEST_F(QKSceneSummaryEditViewTest, InputMethodsReplaceExactlyTheRangeTheyName) {
    struct Case {
        const char* name;
        // The caret is at 6, so -3 with length 2 names offsets 3 to 5 and replaces "de". A range
        // of -10 with length 50 reaches beyond both ends and is cut down to the whole text.
        int from, length; // relative to the caret at the end of "abcdef"
        const char* result;
    };
    const Case cases[] = {
        {"typing", 0, 0, "abcdefXY"},
        {"inside the text", -3, 2, "abcXYf"},
        {"past both ends", -10, 50, "XY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Selecting what the row before left makes the typing replace it, so each row starts from
        // "abcdef" with the caret at its end.
        Select(0, Text().GetTextLength());
        Type("abcdef");
        SendInputMethod(QString(), "XY", c.from, c.length);
        EXPECT_EQ(Content(), c.result);
    }
}

TEST_F(QKSceneSummaryEditViewTest, ACompositionShowsInlineUntilItIsCommittedOrGivenUp) {
    Type("ab");
    SendInputMethod("e", QString());
    EXPECT_EQ(Content(), "abe");
    // A new preedit replaces the one before it: the text does not become "abee" plus the accent.
    SendInputMethod("e\u0301", QString());
    EXPECT_EQ(Content(), "abe\u0301");
    // The composition starts at offset 2, after "ab". Once it is committed there is none, which is
    // reported as -1.
    EXPECT_EQ(mSummary->markedStart(), 2);
    SendInputMethod(QString(), QString::fromUtf8("\u00e9"));
    EXPECT_EQ(Content(), "ab\u00e9");
    EXPECT_EQ(mSummary->markedStart(), -1);
    SendInputMethod("x", QString());
    // An event with neither preedit nor commit gives the composition up, and the x goes out of the
    // text again.
    SendInputMethod(QString(), QString());
    EXPECT_EQ(Content(), "ab\u00e9");
}

TEST_F(QKSceneSummaryEditViewTest, LessThanANotchOfTheWheelDoesNotScroll) {
    for (int line = 0; line < 12; ++line) {
        Type("line");
        QTest::keyClick(mSummary, Qt::Key_Return);
    }
    // Typing has left the caret at the bottom, so the view is brought back to the start, where
    // there is room to scroll down.
    Select(0, 0);
    Text().GetScroller().ScrollToSelection();
    const auto top = Text().GetScroller().GetScrollPosition();
    // Sends an angle delta without a pixel delta, as a plain mouse wheel does. Qt counts 120 for a
    // notch of 15 degrees, so -60 is half a notch downwards.
    const auto wheel = [this](int delta) {
        const QPointF at(20, 20);
        QWheelEvent event(at, mSummary->mapToGlobal(at), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(mSummary, &event);
        return event.isAccepted();
    };
    // The half notch is accepted although nothing scrolls; an ignored wheel event would go on to
    // the parent widget.
    EXPECT_TRUE(wheel(-60));
    EXPECT_EQ(Text().GetScroller().GetScrollPosition(), top);
    EXPECT_TRUE(wheel(-120));
    EXPECT_NE(Text().GetScroller().GetScrollPosition(), top);
}

} // namespace
