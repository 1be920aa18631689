// The card view: its controls and the keyboard's loop over them, the commit of a typed title
// with its undo step and its command, the zones of the card and what a click on it starts or
// ends.
#include "board/qt/QKItemBox.h"

#include "BoardViewFixture.h"
#include "board/model/QSDisplayBoardDelegate.h"
#include "board/model/QSItem.h"
#include "board/qt/QKTextEditControl.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoMgrDelegate.h"
#include "core/lists/QSAttributeValue.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/text/QSRozavTextScroller.h"
#include "platform/graphics/QKGraphicsImpFactory.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/ScopedFake.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/edit/QKRozavControl.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <stdexcept>

using qs::test::BoardTest;
using qs::test::BoardViewTest;
using qs::test::LassoCard;

namespace range = qs::textinterface::range;

namespace {

// One control spec of a test card: the attribute, the kind and where it stands.
struct SpecLine {
    std::string key;
    // As the tests show, 0 makes a read-only label, 1 a text field and 2 a body of styled text,
    // while -1 makes no control.
    int kind;
    QSGenericRect<int> rect;
};

// A card whose controls a test chooses.
class SpecCard : public LassoCard {
public:
    using LassoCard::LassoCard;
    // Replaces all specs. The ids count from 0 in the order of the lines, not of the map, so lines
    // Title, PageGoal, Summary get 0, 1 and 2. The tests call it before the card view is made,
    // since the controls come from the specs.
    void SetSpecs(const std::vector<SpecLine>& lines) {
        mControlSpecs.clear();
        uint64_t id = 0;
        for (const SpecLine& line : lines) {
            QSAttributeControlSpec spec;
            spec.mControlType = line.kind;
            spec.mRect = line.rect;
            spec.mEditControlID = id++;
            mControlSpecs[line.key] = spec;
        }
    }
    QSAttributeControlSpec& Spec(const std::string& key) { return mControlSpecs.at(key); }
    // Left empty so that a layout pass cannot overwrite the rectangles a test has chosen.
    void UpdateLayout() override {}
    bool IsDraggable() const override { return mDraggable; }
    bool IsResizable() const override { return mResizable; }
    int GetBorderWidth() const override { return mBorder; }
    // A plain white ground lets the picture test tell the card's inside from its black border by a
    // single pixel.
    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override {
        graphics.FillRect(rect, QSColor::White());
    }
    bool mDraggable = true;
    bool mResizable = true;
    int mBorder = 0;
};

// Makes the board's cards SpecCards, which the unchecked static_pointer_cast calls in these tests
// rely on.
class SpecCardFactory : public qs::test::LassoCardFactory {
public:
    std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t kind) override {
        return std::make_shared<SpecCard>(kind);
    }
};

class CardViewTest : public BoardTest {
protected:
    CardViewTest() {
        std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<SpecCardFactory>();
        // Must come before the first card is added, or that card would not be a SpecCard.
        mBoard->SetItemFactory(factory);
        const QSUUID list = mScript.GetDefaultSubscriberID(-1);
        mScript.AddBoard(1, mBoard, &list);
        mBoard->SetInitialized();
        mScroll.setAttribute(Qt::WA_DontShowOnScreen);
        mScroll.setFrameShape(QFrame::NoFrame);
        mScroll.resize(800, 600);
        mView = mScroll.GetBoardView();
        mView->InitWithBoard(mBoard);
        // Shown before the resize, which measures the view to learn what the scroll bars take. A
        // view 785 wide in the 800 wide window, for example, gives 1600 - 785 = 815, which leaves
        // the view 800.
        mScroll.show();
        // The viewport, inside the scroll bars, is exactly 800 x 600.
        mScroll.resize(1600 - mView->width(), 1200 - mView->height());
        mMainThread->Drain();
    }

    // A card of the specs at the rectangle, with its title, shown by a fresh card view.
    QKItemBox* Card(const std::vector<SpecLine>& lines,
                    QSGenericRect<int> rect = {100, 100, 240, 100}, QSListItemType kind = 1,
                    const std::string& title = "A title") {
        mID = AddCard(*mBoard, "card" + std::to_string(mIDs.size()), rect, kind);
        mItem = std::static_pointer_cast<SpecCard>(mBoard->FindItem(mID));
        mItem->SetSpecs(lines);
        // A kind of list item without a title gives null here, and the title is then skipped.
        if (auto* value = mScript.FindListItem(mID)->GetAttributeValue(QSListItemKeys::kTitle))
            value->SetValue(title);
        // Drops the views made so far, so the one fetched below is built from the specs just set.
        // A pointer from an earlier call should not be used after this.
        mView->ResetEditors();
        // The scope names this card as the foreground one, and the view is fetched while it is
        // still held. It is given the address of mID, a member, which outlives it.
        const QSScopedAction scope = mView->ForegroundEditorScope(&mID);
        return mView->GetSubViewFrom(mID);
    }
    QKTextEditControl* Field(QKItemBox& box, const std::string& key = "Title") {
        // Null when the attribute has no control or one of another class, so callers can assert on
        // the result.
        return qobject_cast<QKTextEditControl*>(box.ControlForAttributeName(key));
    }
    // Sends a release of the primary button to the card view at a point of the card.
    void ReleaseAt(QKItemBox& box, QPoint point) {
        // Only the release is sent, without a press before it, so the tests see what the release
        // alone does. The point is in the box's own coordinates.
        QMouseEvent release(QEvent::MouseButtonRelease, point, box.mapToGlobal(point),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &release);
    }
    // Reads the script's value, not the field's text, which is how the tests tell typing from
    // committing.
    std::string Title() {
        return mScript.FindListItem(mID)->GetAttributeValue(QSListItemKeys::kTitle)->GetValue();
    }

    // Declared before the board and the views, so the fake dispatcher stands before they are made
    // and is removed only after they are gone.
    ScopedFake<QSMainThreadDispatcher, FakeMainThreadDispatcher> mMainThread;
    std::shared_ptr<qs::test::TestBoard> mBoard = std::make_shared<qs::test::TestBoard>();
    QKBoardScrollView mScroll;
    QKBoardView* mView = nullptr;
    QSUUID mID;
    std::shared_ptr<SpecCard> mItem;
};

TEST_F(CardViewTest, EachSpecGetsItsControlAndTheTextControlsFormTheKeyboardsLoop) {
    // The body's field needs a text, whose idle work runs on the program's timers.
    const ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> timers;
    // Five specs of which four make a control: two fields, a label and a body.
    const auto withBody = [this](const std::string& title) {
        QKItemBox* box = Card({{"Title", 1, {10, 10, 200, 20}},
                               {"PageGoal", 0, {10, 40, 60, 20}},
                               {"Content", 2, {10, 60, 200, 30}},
                               {"Color", -1, {0, 0, 0, 0}},
                               {"Summary", 1, {80, 40, 100, 20}}},
                              {100, 100, 240, 100}, 1, title);
        (void)box;
    };
    // This first card is made only to reach its Content value. Its body has no text yet, so the
    // scrap is set and the view built anew below.
    auto* content = [&]() {
        withBody("first");
        return mScript.FindListItem(mID)->GetAttributeValue(QSListItemKeys::kContent);
    }();
    ASSERT_NE(content, nullptr);
    auto scrap = std::make_shared<QSSPScrapText>();
    scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
    content->SetValue(scrap);
    mView->ResetEditors();
    QKItemBox* box = [&] {
        const QSScopedAction scope = mView->ForegroundEditorScope(&mID);
        return mView->GetSubViewFrom(mID);
    }();
    ASSERT_NE(box, nullptr);
    // A control for each spec but the watched colour; the label is the field, read-only.
    ASSERT_EQ(box->Controls().size(), 4u);
    auto* label = Field(*box, "PageGoal");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isReadOnly());
    // A label shows a value and never edits it, so it takes no part in the commit before a save.
    EXPECT_FALSE(label->respondToWillSave());
    ASSERT_NE(qobject_cast<QKRozavControl*>(box->ControlForAttributeName("Content")), nullptr);

    // The loop walks the three text controls in the order they were made, and closes only
    // when the last spec walked made one.
    std::vector<QWidget*> loop;
    bool lastMadeOne = false;
    // Walks the same map the card view was built from, so the expected order holds however the map
    // sorts its keys.
    for (const auto& [key, spec] : mItem->GetControlSpecs()) {
        lastMadeOne = spec.mControlType == 1 || spec.mControlType == 2;
        if (lastMadeOne)
            loop.push_back(box->ControlForAttributeName(key));
    }
    ASSERT_EQ(loop.size(), 3u);
    EXPECT_EQ(box->NextKeyView(loop[0]), loop[1]);
    EXPECT_EQ(box->NextKeyView(loop[1]), loop[2]);
    // If Title, Content or Summary is walked last, the loop closes on its first control. If Color
    // or PageGoal is last, the final text control has no next one.
    EXPECT_EQ(box->NextKeyView(loop[2]), lastMadeOne ? loop[0] : nullptr);
    EXPECT_EQ(box->NextKeyView(label), nullptr);
}

TEST_F(CardViewTest, ASingleFieldMakesNoLoopAndALinksBodyMakesNoControl) {
    QKItemBox* single = Card({{"Title", 1, {10, 10, 200, 20}}});
    ASSERT_NE(single, nullptr);
    // A lone field has no next control, not even itself.
    EXPECT_EQ(single->NextKeyView(Field(*single)), nullptr);

    // Kind 6 is a link. Its only spec is a body, so it is left without any control.
    QKItemBox* link = Card({{"Content", 2, {10, 10, 200, 50}}}, {100, 300, 240, 100}, 6);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->Controls().empty());
}

TEST_F(CardViewTest, ACardAnotherWriterHoldsShowsItsFieldsDisabled) {
    const QSUUID id = AddCard(*mBoard, "held", {100, 100, 240, 100});
    auto item = std::static_pointer_cast<SpecCard>(mBoard->FindItem(id));
    item->SetSpecs({{"Title", 1, {10, 10, 200, 20}}});
    // Set before the box is built. The field has to be disabled from the start, with no
    // synchronising call in between.
    item->mEnabled = false;
    mView->ResetEditors();
    // Built directly by the test rather than fetched from the view, so the test decides when it is
    // made.
    QKItemBox box(item, mScript.FindListItem(id), *mView);
    ASSERT_NE(box.ControlForAttributeName("Title"), nullptr);
    EXPECT_FALSE(box.ControlForAttributeName("Title")->isEnabled());
}

TEST_F(CardViewTest, TabAndBacktabWalkTheTextControlsRoundTheCard) {
    QKItemBox* box = Card({{"Title", 1, {10, 10, 200, 20}},
                           {"PageGoal", 0, {10, 40, 60, 20}},
                           {"Summary", 1, {80, 40, 100, 20}}});
    ASSERT_NE(box, nullptr);
    // The title is control 0, the label 1 and the summary 2, whatever the map's order.
    const auto id = [this](const std::string& key) {
        return static_cast<int>(mItem->Spec(key).mEditControlID);
    };
    struct Case {
        const char* name;
        std::string from;
        Qt::Key key;
        std::string to;
    };
    // With two text controls in the loop, forwards and backwards both lead from either one to the
    // other. The label between them, id 1, must be passed over.
    const Case cases[] = {
        {"back-tab from the first wraps to the last", "Title", Qt::Key_Backtab, "Summary"},
        {"tab from the last wraps to the first", "Summary", Qt::Key_Tab, "Title"},
        {"return moves on like tab", "Title", Qt::Key_Return, "Summary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own control, since the case before has moved the edit state
        // on.
        mItem->SetEditState(id(c.from));
        QTest::keyClick(Field(*box, c.from), c.key);
        EXPECT_EQ(mItem->GetEditState(), id(c.to));
    }
}

TEST_F(CardViewTest, ATypedTitleIsOneUndoStepOfferedToTheBoard) {
    std::vector<std::string> events;
    const ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    QKItemBox* box = Card({{"Title", 1, {10, 10, 200, 20}}}, {100, 100, 240, 100}, 1, "Opening");
    ASSERT_NE(box, nullptr);
    QKTextEditControl* title = Field(*box);
    ASSERT_NE(title, nullptr);
    // Clears what the set-up recorded, so that the history below holds the typed title alone.
    mScript.GetUndoMgr().ClearUndo();
    // Made after the card, so it counts the changes from typing and none from the set-up.
    qs::test::NotificationRecorder modified({QSNotificationNames::kDocModified});

    // Title is the first spec line, so its id is 0.
    mItem->SetEditState(0);
    title->setSelectionToEnd();
    QTest::keyClicks(title, " night");
    // Typing marks the document each time, and writes nothing yet.
    EXPECT_EQ(modified.mSeen.size(), 6u);
    EXPECT_EQ(Title(), "Opening");
    title->commitValue(false, false, false);
    // The commit writes the text, reports one event and ends the edit.
    EXPECT_EQ(Title(), "Opening night");
    EXPECT_EQ(events, std::vector<std::string>{"EditBeatTitle"});
    EXPECT_EQ(mItem->GetEditState(), QSItem::kNotEditing);

    ASSERT_TRUE(mScript.GetUndoMgr().CanUndo());
    // A single undo takes back all six typed characters and leaves the history empty, so the
    // keystrokes were not recorded one by one.
    mScript.GetUndoMgr().Undo();
    EXPECT_EQ(Title(), "Opening");
    EXPECT_FALSE(mScript.GetUndoMgr().CanUndo());
}

TEST_F(CardViewTest, AShortenedTitleCommittedUntouchedKeepsItsFullText) {
    // Shortening measures the text in the program's fonts.
    const ScopedFake<QSGraphicsImpFactory, QKGraphicsImpFactory> graphics;
    const std::string full = "A very long title that cannot fit in the field at all";
    QKItemBox* box = Card({{"Title", 1, {10, 10, 60, 20}}}, {100, 100, 240, 100}, 1, full);
    ASSERT_NE(box, nullptr);
    // The flag is set after the view was made, so the field has to fetch its value again before it
    // shows the shortened text.
    mItem->Spec("Title").mTruncateWhenIdle = true;
    QKTextEditControl* title = Field(*box);
    title->retrieveValue();
    const std::string shown = title->text().toStdString();
    ASSERT_NE(shown, full);
    // The bytes are the ellipsis in UTF-8, the mark of a shortened title.
    ASSERT_NE(shown.find("\xE2\x80\xA6"), std::string::npos) << shown;
    mScript.GetUndoMgr().ClearUndo();

    // The field's text differs from the title here, yet nobody typed it. Writing it would lose the
    // end of the title, so the commit must neither write nor record an undo step.
    title->commitValue(false, false, false);
    EXPECT_EQ(Title(), full);
    EXPECT_FALSE(mScript.GetUndoMgr().CanUndo());

    // A typed ellipsis is compared with what the field showed, not with the title.
    title->setText(QString::fromUtf8("Short\xE2\x80\xA6"));
    title->commitValue(false, false, false);
    // This text also ends in an ellipsis but is not what the field last showed, so it counts as
    // typed and is written.
    EXPECT_EQ(Title(), "Short\xE2\x80\xA6");
}

// Counts the undos of a card's attribute that reach the board's delegates.
class AttributeUndoCounter : public QSDisplayBoardDelegate {
public:
    void WillUndoItemAttribute(QSDisplayBoard&, const QSUUID&, const std::string&) override {
        ++mUndone;
    }
    // Counts redos too, as the body test below shows.
    int mUndone = 0;
};

// A body typed into on a board: the field shows the text where it stands and what is typed as
// it is typed (its text once scrolled to an empty view of the size the field had when made), and
// the typing is undone from the script's history, which the text has only while it is edited,
// through the board's undo of the attribute, also once the history is full.
TEST_F(CardViewTest, ABodyTypedIntoOnTheBoardShowsInPlaceAndIsUndoneFromTheScriptsHistory) {
    const ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> timers;
    // The returned view is ignored: its body has no text yet, and it is fetched again once the
    // scrap is set and the editors are reset.
    Card({{"Title", 1, {10, 10, 200, 20}}, {"Content", 2, {10, 40, 200, 50}}});
    auto scrap = std::make_shared<QSSPScrapText>();
    scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
    QSRozavText& text = *scrap->GetText();
    text.InsertText("A stranger calls for help from beyond the point.", QSRangeSpec(0, 0), false,
                    false);
    mScript.FindListItem(mID)->GetAttributeValue(QSListItemKeys::kContent)->SetValue(scrap);
    mView->ResetEditors();
    QKItemBox* box = [&] {
        const QSScopedAction scope = mView->ForegroundEditorScope(&mID);
        return mView->GetSubViewFrom(mID);
    }();
    ASSERT_NE(box, nullptr);
    auto* body = qobject_cast<QKRozavControl*>(box->ControlForAttributeName("Content"));
    ASSERT_NE(body, nullptr);
    // A field has the focus only in an active window, which needs the window on the screen.
    mScroll.hide();
    mScroll.setAttribute(Qt::WA_DontShowOnScreen, false);
    mScroll.show();
    mScroll.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mScroll));
    // The card is selected and its body marked as the control being edited before the focus
    // arrives, as a real click would leave them.
    mBoard->SelectOnlyItem(mScript.FindListItem(mID));
    mItem->SetEditState(static_cast<int>(mItem->Spec("Content").mEditControlID));
    body->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(body->hasFocus());
    // The text uses the script's undo manager while it is edited. Once the focus is cleared at the
    // end of the test, it has none.
    EXPECT_EQ(text.GetUndoMgr(), &mScript.GetUndoMgr());
    // Cleared after the focus has settled, so the typed step is the only one counted below.
    mScript.GetUndoMgr().ClearUndo();
    const auto counter = std::make_shared<AttributeUndoCounter>();
    mBoard->AddDelegate(counter);

    // Puts the caret at the end, so the typed text is appended to the sentence.
    body->setSelectionToEnd();
    // A modifier pressed alone, as before a capital, records nothing.
    QTest::keyPress(body, Qt::Key_Shift);
    QTest::keyClicks(body, "Qz now");
    const std::string typed = "A stranger calls for help from beyond the point.Qz now";
    EXPECT_EQ(text.GetText(range::DOCUMENT, 0), typed);
    EXPECT_EQ(text.GetScroller().GetScrollPosition(), (QSGenericPoint<int>{0, 0}))
        << "the two lines fit the field";

    // Six typed characters make one step, so the undo below removes all of "Qz now", which is the
    // last 6 characters of the text.
    ASSERT_EQ(mScript.GetUndoMgr().GetUndoCount(), 1u) << "the typing is one step";
    mScript.GetUndoMgr().Undo();
    EXPECT_EQ(text.GetText(range::DOCUMENT, 0), typed.substr(0, typed.size() - 6));
    // The text alone would look the same if the undo had bypassed the board. The count shows that
    // the delegates were told.
    EXPECT_EQ(counter->mUndone, 1);
    mScript.GetUndoMgr().Redo();
    EXPECT_EQ(text.GetText(range::DOCUMENT, 0), typed);
    EXPECT_EQ(counter->mUndone, 2) << "the redo goes through the board too";

    // A full history keeps its length as each step comes: the new step is the board's all the
    // same.
    QSUndoMgr& history = mScript.GetUndoMgr();
    // Runs one time more than the trigger, on top of the typing step already there, so the history
    // is certain to pass its limit. The handler does nothing: the steps only fill the history and
    // leave the text alone.
    for (std::size_t step = 0; step <= QSUndoMgr::kHistoryTrigger; ++step) {
        history.StartUndoRecording("Step", false, nullptr);
        history.SetCurrentUndoHandler([](QSUndoObject&, QSUndoObject&) {});
        history.StopUndoRecording(nullptr);
    }
    // Typing at the start, away from the earlier insertion at the end, makes the new step easy to
    // tell from the old one.
    body->setSelectionRange({0, 0});
    QTest::keyClicks(body, "W");
    // Takes back only the "W". The count rises from 2 to 3, so the step was still known as the
    // board's although older ones had to make way.
    history.Undo();
    EXPECT_EQ(text.GetText(range::DOCUMENT, 0), typed);
    EXPECT_EQ(counter->mUndone, 3);

    // Losing the focus ends the text's tie to the script's history.
    body->clearFocus();
    EXPECT_EQ(text.GetUndoMgr(), nullptr) << "edits made elsewhere record nothing in the script";
}

TEST_F(CardViewTest, EachTextKindOffersItsOwnCommandAndALabelNone) {
    const ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> timers;
    Card({{"Title", 1, {10, 10, 200, 20}}, {"PageGoal", 0, {10, 40, 60, 20}},
          {"Content", 2, {10, 60, 200, 30}}});
    auto scrap = std::make_shared<QSSPScrapText>();
    scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
    mScript.FindListItem(mID)->GetAttributeValue(QSListItemKeys::kContent)->SetValue(scrap);
    mView->ResetEditors();
    // A box of the test's own, whose tokens can be asked for directly without typing or committing
    // anything.
    QKItemBox box(mItem, mScript.FindListItem(mID), *mView);
    auto* body = qobject_cast<QKRozavControl*>(box.ControlForAttributeName("Content"));
    ASSERT_NE(body, nullptr);
    const std::unique_ptr<QSBaseToken> bodyToken =
        box.ScrapToken("Content", body->attributeValue());
    ASSERT_NE(bodyToken, nullptr);
    EXPECT_EQ(bodyToken->GetName(), "SetListItemScrap");
    // The lookup returns a widget, and dynamic_cast reaches its QKDisplayItemControl side. It
    // gives null for a widget without one, hence the assertions.
    const auto* title = dynamic_cast<QKDisplayItemControl*>(box.ControlForAttributeName("Title"));
    const auto* label =
        dynamic_cast<QKDisplayItemControl*>(box.ControlForAttributeName("PageGoal"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(label, nullptr);
    const std::unique_ptr<QSBaseToken> token = box.AllowTokenRequest(*title);
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->GetName(), "SetListItemString");
    // A label cannot be edited, so it has no command to offer.
    EXPECT_EQ(box.AllowTokenRequest(*label), nullptr);
}

TEST_F(CardViewTest, WithoutABoardTheCardNamesNoSubscriberAndAnEditIsStillWritten) {
    // Made directly and never added to a board, so the card has no subscriber to name.
    auto item = std::make_shared<SpecCard>(1);
    item->SetSpecs({{"Title", 1, {10, 10, 200, 20}}});
    const std::shared_ptr<QSListItem> listItem = mScript.CreateListItem(1, QSUUIDTools::Generate());
    // Never given a board. It is declared before the box that refers to it, so it is destroyed
    // after it.
    QKBoardView bare;
    QKItemBox box(item, listItem, bare);
    try {
        box.GetBoardSubscriberId();
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "no board, no subscriber";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Cannot get Subscriber ID: Board does not exist!");
    }
    auto* title = qobject_cast<QKTextEditControl*>(box.ControlForAttributeName("Title"));
    ASSERT_NE(title, nullptr);
    title->setText("Written");
    // A commit normally concerns the board too. Without one it must skip that part rather than let
    // the missing subscriber's exception stop the write.
    EXPECT_NO_THROW(title->commitValue(false, false, false));
    EXPECT_EQ(listItem->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(), "Written");
}

TEST_F(CardViewTest, SynchronisingFollowsTheCardsRectangleAndWhetherItIsShown) {
    QKItemBox* box = Card({{"Title", 1, {10, 10, 200, 20}}});
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    mItem->SetShown(false);
    // Hiding the item is not enough for this test: the box is expected to follow at the next
    // synchronisation.
    box->SynchToData(false);
    EXPECT_FALSE(box->isVisible());
    mItem->SetShown(true);
    box->SynchToData(false);
    EXPECT_TRUE(box->isVisible());

    // A card that moved takes the box with it, its zones too.
    mItem->SetRect({200, 150, 240, 100});
    box->SynchToData(false);
    // Only the position goes through the view's mapping. The size stays 240 x 100, as the card
    // moved without being resized.
    EXPECT_EQ(box->geometry(), QRect(mView->BoardToView({200, 150}).toPoint(), QSize(240, 100)));
    // In the box's own coordinates the right strip of a 240 wide card spans x 230 to 240, so 235
    // falls in it wherever the card stands on the board.
    EXPECT_EQ(box->BoundaryForPoint({235, 50}), 32);
}

TEST_F(CardViewTest, APictureOfTheCardShowsNoBorder) {
    QKItemBox* box = Card({});
    ASSERT_NE(box, nullptr);
    // Four pixels wide, so the pixel at (1, 1) lies in the border when it is drawn and on the
    // white background when it is not.
    mItem->mBorder = 4;
    // The ordinary drawing comes first, to show that the border is there to be left out.
    const QImage drawn = box->grab().toImage();
    const QImage pictured = box->TakePicture().toImage();
    EXPECT_EQ(QColor(drawn.pixel(1, 1)), QColor(Qt::black));
    EXPECT_EQ(QColor(pictured.pixel(1, 1)), QColor(Qt::white));
    // Taking the picture marks the item for its duration. A mark left behind would change how the
    // card is treated afterwards.
    EXPECT_FALSE(mItem->HasCachedEditor()) << "the mark is the picture's only";
}

TEST_F(CardViewTest, AClickAtTheRightOrBottomEdgeOfTheRegionFallsThrough) {
    QKItemBox* box = Card({{"Title", 1, {10, 10, 200, 20}}});
    ASSERT_NE(box, nullptr);
    // The points are in the view's coordinates. The card covers x 100 to 340 and y 100 to 200 with
    // the far edges excluded, so 339 hits and 340 does not.
    EXPECT_EQ(box->HitTest(QPoint(339, 150)), box);
    EXPECT_EQ(box->HitTest(QPoint(340, 150)), nullptr);
    EXPECT_EQ(box->HitTest(QPoint(200, 200)), nullptr);
    // Only a focused card hands its clicks to its controls.
    EXPECT_EQ(box->HitTest(QPoint(115, 115)), box);
    mItem->SetFocused(true);
    // The point (115, 115) is (15, 15) inside the card, within the title at x 10 to 210 and y 10
    // to 30.
    EXPECT_EQ(box->HitTest(QPoint(115, 115)), box->ControlForAttributeName("Title"));
}

TEST_F(CardViewTest, AResizableCardHasItsEdgeStripsAndAnInsetBody) {
    QKItemBox* box = Card({}, {100, 100, 200, 100});
    ASSERT_NE(box, nullptr);
    // The strips are 10 thick: 8 is the left edge, 32 the right, 64 the bottom and 16 the top. The
    // body, 4, is inset by a strip on each side, so it measures 200 - 20 by 100 - 20. The order of
    // the zones is checked as well.
    const std::vector<QKItemBox::Zone> expected = {{{0, 0, 10, 100}, 8},
                                                   {{190, 0, 10, 100}, 32},
                                                   {{0, 90, 200, 10}, 64},
                                                   {{0, 0, 200, 10}, 16},
                                                   {{10, 10, 180, 80}, 4}};
    const std::vector<QKItemBox::Zone>& zones = box->GetZones();
    ASSERT_EQ(zones.size(), expected.size());
    for (size_t i = 0; i < zones.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zones[i].boundary, expected[i].boundary);
        EXPECT_EQ(zones[i].rect, expected[i].rect);
    }
    // The point lies in the left and the top strip, and their values are combined, which gives the
    // corner: 8 | 16 = 24.
    EXPECT_EQ(box->BoundaryForPoint({5, 5}), 8 | 16);
    EXPECT_EQ(box->BoundaryForPoint({100, 50}), 4);
    // A card 200 wide ends before x 200, so this point is outside it and has no boundary.
    EXPECT_EQ(box->BoundaryForPoint({200, 50}), 0);
}

TEST_F(CardViewTest, ZonesFollowWhatTheCardAllowsAndStayInsideTheView) {
    struct Case {
        const char* name;
        bool resizable;
        bool draggable;
        bool focused;
        QSGenericRect<int> rect;
        std::vector<QKItemBox::Zone> zones;
    };
    const Case cases[] = {
        {"neither resizable nor draggable, unfocused", false, false, false, {100, 100, 200, 100},
         {}},
        {"draggable only: the whole card", false, true, false, {100, 100, 200, 100},
         {{{0, 0, 200, 100}, 4}}},
        {"focused: the text field first", false, false, true, {100, 100, 200, 100},
         {{{10, 10, 100, 20}, 1}}},
        // Placed 100 from the view's right edge and 80 from its bottom: the right strip lies
        // outside and is not made.
        {"partly outside the view", true, true, false, {-100, -80, 200, 100},
         {{{0, 0, 10, 80}, 8}, {{0, 0, 100, 10}, 16}, {{10, 10, 90, 70}, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSGenericRect<int> rect = c.rect;
        // A negative position counts back from the far edge of the visible region. With 800 x 600
        // visible from (0, 0), -100 becomes 700 and -80 becomes 520, so 100 x 80 of the card stays
        // visible. The body then starts at 10 and reaches the cut edges, which makes it 90 x 70.
        if (rect.x < 0) {
            const QSGenericRect<int> visible = mView->GetVisibleRect();
            rect.x += visible.x + visible.width;
            rect.y += visible.y + visible.height;
        }
        const QSUUID id = AddCard(*mBoard, c.name, rect);
        auto item = std::static_pointer_cast<SpecCard>(mBoard->FindItem(id));
        // The label is there to show that it gets no zone: in the focused case only the title has
        // one, of value 1.
        item->SetSpecs({{"Title", 1, {10, 10, 100, 20}}, {"PageGoal", 0, {10, 40, 60, 20}}});
        // What the card allows is set before the box is built and synchronised, since its zones
        // are worked out from it.
        item->mResizable = c.resizable;
        item->mDraggable = c.draggable;
        item->SetFocused(c.focused);
        mView->ResetEditors();
        QKItemBox box(item, mScript.FindListItem(id), *mView);
        box.SynchToData(true);
        const std::vector<QKItemBox::Zone>& zones = box.GetZones();
        ASSERT_EQ(zones.size(), c.zones.size());
        for (size_t i = 0; i < zones.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(zones[i].boundary, c.zones[i].boundary);
            EXPECT_EQ(zones[i].rect, c.zones[i].rect);
        }
        // A card without zones answers 0 even at its middle.
        if (c.zones.empty()) {
            EXPECT_EQ(box.BoundaryForPoint({100, 50}), 0);
        }
    }
}

TEST_F(CardViewTest, AReleaseOnAFieldStartsItsEditAndOnALabelEndsIt) {
    QKItemBox* box = Card({{"Title", 1, {10, 10, 200, 20}}, {"PageGoal", 0, {10, 40, 60, 20}}});
    ASSERT_NE(box, nullptr);
    // The card is focused and selected first, since only a focused card hands its clicks to its
    // fields.
    mItem->SetFocused(true);
    mBoard->SelectOnlyItem(mScript.FindListItem(mID));
    const int title = static_cast<int>(mItem->Spec("Title").mEditControlID);

    // Inside the title, which spans x 10 to 210 and y 10 to 30.
    ReleaseAt(*box, QPoint(20, 15));
    EXPECT_EQ(mItem->GetEditState(), title);

    // While the board tracks a gesture a release only sets the cursor.
    mBoard->SetTrackingMode(QSDisplayBoard::kDragging);
    ReleaseAt(*box, QPoint(20, 45));
    EXPECT_EQ(mItem->GetEditState(), title);
    mBoard->SetTrackingMode(QSDisplayBoard::kNoTracking);

    ReleaseAt(*box, QPoint(20, 45));
    EXPECT_EQ(mItem->GetEditState(), QSItem::kNotEditing);
}

// A refusing undo delegate, as a collaboration session's is for a board.
class RefusingUndo : public QSUndoMgrDelegate {
public:
    bool AllowsUndo(QSUndoMgr&, QSUndoable*) override { return false; }
};

TEST_F(CardViewTest, AFieldFollowsItsValueAndLeavesUndoToTheDocumentWhenTheBoardsIsRefused) {
    QKItemBox* box = Card({{"Title", 1, {10, 10, 200, 20}}});
    ASSERT_NE(box, nullptr);
    QKTextEditControl* title = Field(*box);
    // With no refusing delegate in place the field keeps its own undo. This is the counterpart of
    // the refused field at the end of the test.
    EXPECT_TRUE(title->allowsUndo());
    // Another writer's change, or an undo, reaches an idle field at once.
    mScript.FindListItem(mID)->GetAttributeValue(QSListItemKeys::kTitle)->SetValue("Changed");
    EXPECT_EQ(title->text(), "Changed");

    // The stored selection is held to the text; the invalid one changes nothing.
    title->setSelectionRange({2, 40});
    // "Changed" has 7 characters, so the end of the range is cut from 40 to 7 while its start
    // stays at 2.
    EXPECT_EQ(title->getSelectionRange(), QSGenericRange<int>(2, 7));
    title->setSelectionRange(QSGenericRange<int>::Invalid());
    EXPECT_EQ(title->getSelectionRange(), QSGenericRange<int>(2, 7));

    // Its context menu offers the standard Cut, Copy and Paste.
    const std::unique_ptr<QMenu> menu = title->makeContextMenu();
    std::vector<QKeySequence> keys;
    for (const QAction* action : menu->actions())
        keys.push_back(action->shortcut());
    EXPECT_EQ(keys, (std::vector<QKeySequence>{QKeySequence::Cut, QKeySequence::Copy,
                                               QKeySequence::Paste}));
    title->setSelection(0, 3);
    // Index 1 is Copy, by the order just checked. The first three characters are selected, so the
    // clipboard receives "Cha".
    menu->actions()[1]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Cha");

    RefusingUndo refusing;
    // Pushed before the card is made and popped as soon as its field exists. The field still
    // refuses undo afterwards, so it keeps the answer it got while the delegate stood. The
    // delegate is a local object and has to be popped before the test ends.
    mScript.GetUndoMgr().PushDelegate(&refusing);
    QKItemBox* refused = Card({{"Title", 1, {10, 10, 200, 20}}}, {100, 300, 240, 100});
    QKTextEditControl* field = Field(*refused);
    mScript.GetUndoMgr().PopDelegate();
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->allowsUndo());
    // Qt sends this event before it runs a shortcut. A widget that accepts it keeps the key for
    // itself, while one that leaves it unaccepted lets the shortcut run.
    QKeyEvent undo(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::sendEvent(field, &undo);
    EXPECT_FALSE(undo.isAccepted()) << "the window's Undo runs";
}

TEST_F(BoardViewTest, ADragOnACardsRightEdgeResizesIt) {
    const QSUUID id = AddCard(*mBoard, "card", {100, 100, 240, 100});
    // Selecting the card makes its view the foreground editor, which is fetched next.
    mBoard->SelectOnlyItem(mScript.FindListItem(id));
    QKItemBox* box = mView->GetForegroundEditor();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetID(), id);
    box->PlaceOverCard();
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mouseMove(box, from);
        // The board is told of the pointer's place before the press. The point goes from the box
        // to the view and from there to the board.
        mView->UpdateCursorAtPointInBoard(mView->ViewToBoard(box->mapTo(mView, from)));
        QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, from);
        // Built by hand so that it carries the left button as held. The button that caused the
        // event is none, as in any move event of Qt.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), box->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &move);
        QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, to);
    };
    const QSGenericRect<int> before = mBoard->FindItem(id)->GetRect();
    // On a card 240 wide, x 235 lies in the right strip, 230 to 240. The pointer then moves 40 to
    // the right.
    drag(QPoint(235, 50), QPoint(275, 50));
    const QSGenericRect<int> resized = mBoard->FindItem(id)->GetRect();
    // The left edge must stay where it was, or the drag would have moved the card instead of
    // resizing it.
    EXPECT_EQ(resized.x, before.x);
    EXPECT_GT(resized.width, before.width) << "the right edge resizes";
}

TEST_F(BoardViewTest, AClickOnASelectedCardsTitleEditsItAndReturnCommitsIt) {
    const QSUUID id = AddCard(*mBoard, "card", {100, 100, 240, 100});
    mScript.FindListItem(id)->GetAttributeValue(QSListItemKeys::kTitle)->SetValue("Old");
    // A field has the focus only in an active window, which needs the window on the screen.
    mScrollView.hide();
    mScrollView.setAttribute(Qt::WA_DontShowOnScreen, false);
    mScrollView.show();
    mScrollView.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mScrollView));
    // A click starts editing only on a card that is selected already, so the selection comes
    // first.
    mBoard->SelectOnlyItem(mScript.FindListItem(id));
    QKItemBox* box = mView->GetForegroundEditor();
    ASSERT_NE(box, nullptr);
    auto* title = qobject_cast<QKTextEditControl*>(box->ControlForAttributeName("Title"));
    ASSERT_NE(title, nullptr);
    const QSAttributeControlSpec* spec = mBoard->FindItem(id)->FindControlSpec("Title");
    ASSERT_NE(spec, nullptr);
    const QPoint inTitle = title->geometry().center();
    // The click goes to the box, not to the field. The box has to find the title under the point,
    // start its edit and hand it the focus.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, inTitle);
    EXPECT_EQ(mBoard->FindItem(id)->GetEditState(), static_cast<int>(spec->mEditControlID));
    ASSERT_TRUE(title->hasFocus());

    // Everything is selected, so the typed text replaces "Old" instead of joining it.
    title->selectAll();
    QTest::keyClicks(title, "New");
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_EQ(mScript.FindListItem(id)->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(),
              "New");
    ASSERT_TRUE(mScript.GetUndoMgr().CanUndo());
    // The whole edit is one step, so a single undo brings back the old title.
    mScript.GetUndoMgr().Undo();
    EXPECT_EQ(mScript.FindListItem(id)->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(),
              "Old");
}

} // namespace
