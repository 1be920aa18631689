/*
 * Pins down how a text display keeps a selection of its own beside the text's, and which of the
 * two gives way. Drawing or syncing takes the text's selection over, while activating pushes the
 * display's into the text; a busy display does not follow the text when it draws. An announced
 * change makes three posts, which the fixture's recorder gathers in order with their subjects.
 * Further tests send keys, mouse gestures, replacements and drops through the display, with and
 * without change tracking, and use a display that has no text.
 */
#include "views/panes/QSTextDisplay.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/events/QSKey.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSMouseEvent.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSClipboardImp.h"
#include "editing/keys/QSKeyHandler.h"
#include "editing/keys/QSKeyHandlerFactory.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "support/views/FakeTextDisplay.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qs::test;
namespace names = QSNotificationNames;
namespace range = qs::textinterface::range;
using Range = QSResolvedRange;

namespace {

// An engine text that takes drops of plain text, inserted at the drop position; the insertion
// itself is never tracked, so only the display marks a drop as a tracked addition.
class DroppingText : public QSRozavText {
public:
    using QSRozavText::QSRozavText;

    // Returns the range the new text occupies, so "X" dropped at 8 gives 8 to 9, or an empty range
    // when the data holds no plain text. The tracker is optional; its state is saved, set to 0 for
    // the insertion and then put back.
    QSGenericRange<int> DropText(const QSDragDataMap& data, int position) override {
        auto plain = data.find(kQSPlainTextClipboardType.ToString());
        if (plain == data.end())
            return {};
        const std::string text(plain->second->GetData(), size_t(plain->second->GetLength()));
        QSChangeTracker* tracker = Changes().GetChangeTracker();
        const uint8_t state = tracker ? tracker->GetTrackingState() : 0;
        if (tracker)
            tracker->SetTrackingState(0);
        InsertText(text, QSRangeSpec(position), false, false);
        if (tracker)
            tracker->SetTrackingState(state);
        return {position, position + static_cast<int>(text.size())};
    }
};

QSDragDataMap PlainDrop(const std::string& text, bool withScrap = false) {
    QSDragDataMap data;
    auto memory = std::make_unique<QSMemObject>(0, 256);
    memory->Write(text.data(), static_cast<int>(text.size()));
    data[kQSPlainTextClipboardType.ToString()] = std::move(memory);
    // The scrap entry stays empty: the plain text is still what DropText inserts, and the entry's
    // key alone tells an own drop from a foreign one.
    if (withScrap)
        data[kQSRozavScrapClipboardType.ToString()] = std::make_unique<QSMemObject>(0, 256);
    return data;
}

// Its handler throws from HandleKey, so that the exception passes through the display in the
// middle of handling a key.
class ThrowingKeyHandlerFactory : public QSKeyHandlerFactory {
public:
    ThrowingKeyHandlerFactory() : QSKeyHandlerFactory(nullptr) {}
    std::unique_ptr<QSKeyHandler> CreateKeyHandler(QSEditingPane&, QSKeyEvent&) override {
        struct Throwing : QSKeyHandler {
            bool HandleKey() override { throw std::runtime_error("handler failed"); }
        };
        return std::make_unique<Throwing>();
    }
};

class QSTextDisplayTest : public EngineTextTest {
protected:
    QSTextDisplayTest() {
        // Offsets used throughout: "one" 0 to 3, "two" 4 to 7, "three" 8 to 13, the paragraph end
        // at 13, "four" 14 to 18 and "five" 19 to 23.
        mText->InsertText("one two three\rfour five", range::DOCUMENT, false, false);
        // The recorder is already listening here, and some tests compare its list without clearing
        // it first, so this set-up must cause none of the recorded posts.
        mText->SetSelectionRange(QSRangeSpec(0), false);
    }

    std::string All() { return mText->GetText(range::DOCUMENT, 0); }

    ScopedPaneTimers mTimers;
    QSUndoMgr mUndo;
    TwoWriterTracker mTracker;
    // Declared after mUndo, whose address it is given, so that the text is destroyed before the
    // undo manager.
    std::shared_ptr<DroppingText> mText =
        std::make_shared<DroppingText>(&mUndo, nullptr, nullptr, true);
    NotificationRecorder mPosts{{names::kSelectionChanged, names::kSelectionDidChange,
                                 names::kUserChangedSelection, names::kPaneActivated}};
};

// Picks the subject by way of QSDisplayPane, so that the pointer compared is the one the display
// posts with.
QSSubject* Subject(FakeTextDisplay& display) {
    return static_cast<QSDisplayPane*>(&display);
}

} // namespace

TEST_F(QSTextDisplayTest, ASecondDisplayTakesTheTextsSelectionOverWhenItDrawsUnlessBusy) {
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "busy" : "not busy");
        FakeTextDisplay first(mText.get());
        FakeTextDisplay second(mText.get());
        first.SetSelection(QSRangeSpec(0, 3), false);
        second.SetSelection(QSRangeSpec(0), false);
        // The text now stands at 4 to 7 while the second display still records 0 to 0; drawing the
        // second one has to settle that difference.
        first.SetSelection(QSRangeSpec(4, 7), false);
        mPosts.mSeen.clear();
        mPosts.mSubjects.clear();

        second.SetBusy(busy);
        second.PrepareDraw();
        second.FinishDraw();
        EXPECT_EQ(second.mActivations, 1);
        if (busy) {
            EXPECT_EQ(second.GetSelectionRange(), Range(0, 0));
            EXPECT_TRUE(mPosts.mSeen.empty());
        } else {
            EXPECT_EQ(second.GetSelectionRange(), Range(4, 7));
            EXPECT_EQ(mPosts.mSeen,
                      (std::vector<std::string>{names::kSelectionChanged, names::kSelectionChanged,
                                                names::kSelectionDidChange}));
            EXPECT_EQ(mPosts.mSubjects,
                      (std::vector<QSSubject*>{Subject(second), mText.get(), Subject(second)}));
        }
        // Drawing changes the display's record alone, so the text keeps its selection in both
        // cases.
        EXPECT_EQ(mText->GetSelection(), Range(4, 7));
    }
}

TEST_F(QSTextDisplayTest, AnUnchangedSelectionPostsNothing) {
    FakeTextDisplay display(mText.get());
    display.SetSelection(QSRangeSpec(2, 5), false);
    mPosts.mSeen.clear();
    // Syncing, drawing and a periodic turn each compare with the text, which already agrees at 2
    // to 5.
    display.SyncSelectionFromText();
    display.PrepareDraw();
    display.FinishDraw();
    display.Perform();
    EXPECT_TRUE(mPosts.mSeen.empty());
}

TEST_F(QSTextDisplayTest, SelectionPostsGetThroughAScopeThatSilencesNotifications) {
    FakeTextDisplay display(mText.get());
    {
        const QSNotificationFilterScope silent;
        display.SetSelection(QSRangeSpec(1, 2), false);
    }
    EXPECT_EQ(mPosts.mSeen.size(), 3u);
    // The three posts belong to a single change, so the previous selection is noted once.
    EXPECT_EQ(display.mPrevious, std::vector<Range>{Range(0, 0)});
}

TEST_F(QSTextDisplayTest, WhileADocumentOpensSelectionsAreRecordedButNotAnnounced) {
    FakeTextDisplay display(mText.get());
    // The display learns of a document's opening through notifications, so without this call it
    // would announce the selection below.
    display.RegisterNotifications();
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.PostNotification(names::kDocumentIsBeingOpened, nullptr);
    display.SetSelection(QSRangeSpec(3, 6), false);
    EXPECT_EQ(display.GetSelectionRange(), Range(3, 6));
    EXPECT_TRUE(mPosts.mSeen.empty());
    EXPECT_TRUE(display.mPrevious.empty());

    center.PostNotification(names::kDocumentFinishedOpening, nullptr);
    display.SetSelection(QSRangeSpec(4), false);
    // Three posts, not six: the selection made during opening is not announced afterwards.
    EXPECT_EQ(mPosts.mSeen.size(), 3u);
}

TEST_F(QSTextDisplayTest, AFocusedDisplayRedrawsWhenItsSelectionShrinksOnly) {
    struct Case {
        const char* name;
        Range from;
        Range to;
        bool focused;
        int redraws;
    };
    const Case cases[] = {
        {"shrinks, focused", {0, 7}, {2, 3}, true, 1},
        {"grows, focused", {2, 3}, {0, 7}, true, 0},
        {"shrinks, not focused", {0, 7}, {2, 3}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTextDisplay display(mText.get());
        display.SetSelection(QSRangeSpec(c.from), false);
        display.mFocused = c.focused;
        // Changes the text behind the display's back, so that the sync below has a difference to
        // find. In the first case the length falls from 7 to 1 and a redraw is due; in the second
        // it grows from 1 to 7 and none is.
        mText->SetSelectionRange(QSRangeSpec(c.to), false);
        display.SyncSelectionFromText();
        EXPECT_EQ(display.GetSelectionRange(), c.to);
        EXPECT_EQ(display.mRedraws, c.redraws);
        EXPECT_EQ(display.mDidScroll, c.redraws);
    }
}

TEST_F(QSTextDisplayTest, AThrowingKeyHandlerLeavesTheDisplayNotBusy) {
    FakeTextDisplay display(mText.get());
    QSKeyEvent event(QSKey(std::string("a")));
    // With no factory installed there is no handler, and the key is reported as not handled.
    EXPECT_FALSE(display.HandleKey(event));
    display.SetKeyHandlerFactory(std::make_unique<ThrowingKeyHandlerFactory>());
    EXPECT_THROW(display.HandleKey(event), std::runtime_error);
    // A display left busy would stop taking the text's selection over when it draws, so the flag
    // must be cleared during unwinding too.
    EXPECT_FALSE(display.IsBusy());
}

TEST_F(QSTextDisplayTest, AMouseGestureKeepsTheDisplayBusyFromPressToRelease) {
    FakeTextDisplay display(mText.get());
    QSMouseEvent event;
    display.HandleMouseDown(event);
    EXPECT_TRUE(display.IsBusy());
    display.HandleMouseDragged(event);
    EXPECT_TRUE(display.IsBusy());
    display.HandleMouseUp(event);
    EXPECT_FALSE(display.IsBusy());
    // The whole gesture gives one post. The caret was at 0 already, so no selection change is
    // announced beside it.
    EXPECT_EQ(mPosts.mSeen, std::vector<std::string>{names::kUserChangedSelection});
}

TEST_F(QSTextDisplayTest, ReplacingTheSelectionIsOneUndoStepUnlessItHoldsATrackedDeletion) {
    FakeTextDisplay display(mText.get());
    display.SetSelection(QSRangeSpec(4, 7), false);
    // The explicit length of 9 keeps the zero byte inside the string; the replacement ends there,
    // so only "2" goes in.
    display.ReplaceSelection(std::string("2\0ignored", 9), false);
    EXPECT_EQ(All(), "one 2 three\rfour five");
    ASSERT_EQ(mUndo.GetUndoCount(), 1u);
    // A single undo brings "two" back and removes "2", which shows that deletion and insertion
    // share one step.
    mUndo.Undo();
    EXPECT_EQ(All(), "one two three\rfour five");

    mTracker.SetTrackingState(0);
    auto tracked = std::make_shared<DroppingText>(&mUndo, nullptr, &mTracker, true);
    tracked->InsertText("one two three", range::DOCUMENT, false, false);
    mTracker.SetTrackingState(1);
    // With tracking on, the deletion only marks "two", so the letters stay in the text. The
    // selection from 2 to 8 set below encloses them, and the replacement is refused as a whole.
    tracked->DeleteText(QSRangeSpec(4, 7), 0);
    ASSERT_EQ(tracked->GetText(range::DOCUMENT, 0), "one two three");
    const std::string before = tracked->GetText(range::DOCUMENT, 0);
    // The set-up may have added steps of its own, so the count is compared with this one instead
    // of a fixed number.
    const size_t steps = mUndo.GetUndoCount();
    FakeTextDisplay trackedDisplay(tracked.get());
    trackedDisplay.SetSelection(QSRangeSpec(2, 8), false);
    trackedDisplay.ReplaceSelection("x", false);
    EXPECT_EQ(tracked->GetText(range::DOCUMENT, 0), before);
    EXPECT_EQ(mUndo.GetUndoCount(), steps);
}

TEST_F(QSTextDisplayTest, AMoveDropCorrectsThePositionForTheDeletedSource) {
    struct Case {
        const char* name;
        Range source;
        int position;
        std::string dropped;
        std::string result;
    };
    // "one two three\rfour five": "two" widens by its trailing space, "one" by its own.
    const Case cases[] = {
        {"source before, widened", {4, 7}, 14, "X", "one three\rXfour five"},
        {"source after", {19, 23}, 4, "X", "one Xtwo three\rfour "},
        {"source before, whole paragraph text", {0, 13}, 19, "X", "four Xfive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is shared by the cases and changed by each, so it is put back before the next
        // display is made.
        mText->SetSelectionRange(range::DOCUMENT, false);
        mText->InsertText("one two three\rfour five", range::DOCUMENT, false, false);
        FakeTextDisplay display(mText.get());
        display.SetSelection(QSRangeSpec(c.source), false);
        // In the first case 4 to 8 is deleted, so position 14 becomes 10, the start of "four". In
        // the second the source lies behind position 4, which stays. In the third the paragraph
        // end goes with its text, 14 characters in all, and 19 becomes 5.
        display.DropText(PlainDrop(c.dropped), c.position, {.move = true, .keepSource = false});
        EXPECT_EQ(All(), c.result);
    }
}

TEST_F(QSTextDisplayTest, AKeptSourceOrAPlainDropLeavesThePositionAndSelectsTheDrop) {
    FakeTextDisplay display(mText.get());
    display.SetSelection(QSRangeSpec(0, 3), false);
    // Because the source is kept, nothing before position 8 disappears and the position needs no
    // correction.
    display.DropText(PlainDrop("X"), 8, {.move = true, .keepSource = true});
    EXPECT_EQ(All(), "one two Xthree\rfour five");
    EXPECT_EQ(display.GetSelectionRange(), Range(8, 9));
    EXPECT_EQ(display.mRedraws, 1);
    EXPECT_EQ(mPosts.mSubjects.back(), mText.get());
}

TEST_F(QSTextDisplayTest, UnderChangeTrackingOnlyForeignDropsAreStampedAsAdditions) {
    for (const bool ownScrap : {false, true}) {
        SCOPED_TRACE(ownScrap ? "own scrap" : "foreign text");
        mTracker.SetTrackingState(0);
        auto tracked = std::make_shared<DroppingText>(&mUndo, nullptr, &mTracker, true);
        tracked->InsertText("abc", range::DOCUMENT, false, false);
        mTracker.SetTrackingState(1);
        FakeTextDisplay display(tracked.get());
        display.DropText(PlainDrop("XY", ownScrap), 1, {.move = false, .keepSource = false});
        // "XY" dropped at 1 into "abc" occupies 1 to 3, the range whose font is asked for the
        // addition's timestamp.
        const QSFontDesc font = tracked->GetFontSpec(QSRangeSpec(1, 3));
        EXPECT_EQ(font.HasTrackedAdditionTimestamp(), !ownScrap);
    }
}

TEST_F(QSTextDisplayTest, ADisplayWithoutATextAnswersNeutrally) {
    FakeTextDisplay display(nullptr);
    QSKeyEvent key(QSKey(std::string("a")));
    EXPECT_FALSE(display.HandleKey(key));
    display.SetSelection(QSRangeSpec(1, 2), true);
    display.ReplaceSelection("x", false);
    display.DropText(PlainDrop("x"), 0, {.move = true, .keepSource = false});
    EXPECT_FALSE(display.DeleteSelectionForMove(nullptr));
    EXPECT_FALSE(display.IsCaretVisible());
    EXPECT_EQ(display.GetCaretOffsetFromTop(), 0);
    display.BoundsChanged();
    display.ScrollBy(0, 2);
    display.ShowRange(0, range::SELECTION);
    display.Activate();
    display.SetSelections({});
    EXPECT_EQ(display.GetSelectionRange(), Range(0, 0));
    // Of all the calls above only Activate posts; the selection set without a text is not even
    // recorded.
    EXPECT_EQ(mPosts.mSeen, std::vector<std::string>{names::kPaneActivated});
}

TEST_F(QSTextDisplayTest, SetSelectionsSelectsTheLastRangeAndAnEmptyListNothing) {
    FakeTextDisplay display(mText.get());
    display.SetSelections({});
    EXPECT_EQ(display.GetSelectionRange(), Range(0, 0));
    display.SetSelections({Range(1, 2), Range(5, 9)});
    EXPECT_EQ(display.GetSelectionRange(), Range(5, 9));
    // A display holds one range, so the list it returns has a single entry whatever was passed in.
    EXPECT_EQ(display.GetSelections(), std::list<Range>{Range(5, 9)});
}

TEST_F(QSTextDisplayTest, ActivatingBindsTheTextToTheDisplay) {
    FakeTextDisplay display(mText.get());
    display.SetSelection(QSRangeSpec(2, 4), false);
    // Moves the text's caret away, so that the range found after Activate can only have come from
    // the display.
    mText->SetSelectionRange(QSRangeSpec(0), false);
    display.Activate();
    EXPECT_EQ(mText->GetDrawPrepMgr(), &display);
    EXPECT_EQ(mText->GetSelection(), Range(2, 4));
    EXPECT_EQ(mPosts.mSeen.back(), names::kPaneActivated);
    // The text belongs to the fixture and outlives this local display, so the binding is taken off
    // before the display goes.
    mText->SetDrawPrepMgr(nullptr);
}

namespace {

// Answers that every point hits a control it drew, and notes the click counts it was asked with.
class ControlText : public QSRozavText {
public:
    using QSRozavText::QSRozavText;
    bool IsPointInDrawnControl(const QSGenericPoint<int>&, int clickCount) override {
        mCounts.push_back(clickCount);
        return mHits;
    }
    bool mHits = true;
    std::vector<int> mCounts;
};

} // namespace

TEST_F(QSTextDisplayTest, APressOnADrawnControlIsTheControlsAndLeavesTheSelection) {
    ControlText text(&mUndo, nullptr, nullptr, true);
    text.InsertText("one two", range::DOCUMENT, false, false);
    text.SetSelectionRange(QSRangeSpec(3), false);
    FakeTextDisplay display(&text);
    const QSMouseEvent press(false, false, false, 0, 2, {1, 1}, 0);
    display.HandleMouseDown(press);
    EXPECT_TRUE(display.IsBusy());
    display.HandleMouseDragged(press);
    display.HandleMouseUp(press);
    EXPECT_FALSE(display.IsBusy());
    // The control is asked once, at the press and with the event's click count; drag and release
    // do not ask again.
    EXPECT_EQ(text.mCounts, std::vector<int>{2});
    EXPECT_EQ(text.GetSelection(), Range(3, 3));
    // Unlike a gesture over plain text, this one does not even post that the user changed the
    // selection.
    EXPECT_TRUE(mPosts.mSeen.empty());
}
