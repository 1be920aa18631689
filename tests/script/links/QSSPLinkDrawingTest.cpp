// A paragraph linked to board cards: its adornment beside the first line, the scope of a
// selected card over the pages, and what a click on the adornment does.
#include "script/runs/QSSPParagraphRun.h"

#include "core/lists/QSDisplayBoardBase.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "support/script/ScriptTextFixture.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

using Rect = QSGenericRect<int>;
using Log = std::vector<std::string>;

constexpr QSColor kCardColor(10000, 20000, 30000);
// Four fifths of kCardColor in every channel (10000 * 0.8 = 8000): the thin edge expected around a
// badge filled with the card's own colour.
constexpr QSColor kDarker(8000, 16000, 24000);
constexpr QSColor kSelectionBlue(22616, 32886, 63479);
// The first page as the text draws it.
constexpr Rect kPage(0, 0, 612, 792);

// Also notes the pen of an ellipse.
class PenRecordingGraphics : public RecordingGraphicsImp {
public:
    // The same log goes to the base and to this class, so ellipses and the entries of the base
    // stand in one list in drawing order. Only a reference is kept, so the log must outlive the
    // graphics.
    explicit PenRecordingGraphics(Log& log) : RecordingGraphicsImp(log), mLog(log) {}
    // Does not call the base, so one ellipse makes one entry here, written with its pen and its
    // brush.
    void DrawEllipse(const Rect& rect, const QSPen& pen, const QSBrush& brush) override {
        mLog.push_back("ellipse " + ToText(rect) + " " + ToText(pen) + " " + ToText(brush));
    }

private:
    Log& mLog;
};

// A board that notes what the links ask of it.
class NotingBoard : public QSDisplayBoardBase {
public:
    const QSUUID& GetSubscriberID() const override { return mID; }
    QSDisplayItemFactory* GetItemFactory() override { return nullptr; }
    const std::deque<QSUUID>& GetSelectedItemIDs() override { return mSelected; }
    void AlignSelectedItemsToGrid() override {}
    void AttachScript(QSScript*) override {}
    void AttachScript(QSScript*, const QSUUID&) override {}
    void RemoveItemByID(QSUUID) override {}
    // The latest selection goes to the front, so a test that compares the whole deque also checks
    // the order.
    void SelectItemByID(const QSUUID& id) override { mSelected.push_front(id); }
    // Counts its calls as well as clearing, so that a test can tell a board that was cleared from
    // one that was never asked.
    void UnSelectAllItems() override {
        mSelected.clear();
        ++mCleared;
    }
    QSUUID mID = QSUUIDTools::Generate();
    std::deque<QSUUID> mSelected;
    int mCleared = 0;
};

// The messages of one name, with their subjects.
class MessageRecorder : public QSObserver {
public:
    explicit MessageRecorder(const std::string& name) {
        // The observer is registered from construction on, so a recorder holds only what is sent
        // after it was made. Tests create it after their set-up, or account for what was sent
        // since.
        QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    // The centre was given a plain pointer to this recorder, so it has to be taken out before the
    // object dies, or a later message would go to a dead observer.
    ~MessageRecorder() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification& n) override {
        // The subject is noted for any message, the payload only for the two kinds below. The
        // lists therefore match by index only while all messages received are of one kind, which
        // holds when the recorder listens to one name.
        mSubjects.push_back(n.GetSubject());
        if (const auto* show = dynamic_cast<const QSUpdateBoardMessage*>(n.GetMessage()))
            mItems.push_back(show->GetItems());
        if (const auto* link = dynamic_cast<const QSShowLinkMessage*>(n.GetMessage()))
            mLinks.push_back(link->GetLink());
    }
    std::vector<QSSubject*> mSubjects;
    std::vector<std::list<QSUUID>> mItems;
    // Borrowed pointers, good for comparing addresses while the run still keeps the link; the
    // recorder does not keep a link alive.
    std::vector<const qs::link::LinkBase*> mLinks;
};

// The scene heading "INT. KITCHEN - DAY" with a run linked to a card.
class SPLinkDrawingTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        // Heading() dereferences what it finds at the start of the scene heading, so a run has to
        // be put there before any test body starts.
        mText->GetTextData().GetParagraphDataMgr().InsertRunCopy(QSSPParagraphRun(), Start());
    }

    int Start() const { return mStarts[0]; }
    // Looks the run up anew at each call rather than keeping a reference, since SetUp may run
    // again inside a test and replace the text.
    QSSPParagraphRun& Heading() {
        return *mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(Start()));
    }
    // A card of the list-item kind linked to the heading.
    std::shared_ptr<QSListItem> Link(QSListItemType kind, bool selected) {
        // The script makes the card and the run is given only its ID, so the link has to find the
        // card through the script when it is drawn or clicked. Attributes are set before the link
        // is kept, so the first drawing already sees the colour, level and selection.
        std::shared_ptr<QSListItem> card = mScript->CreateListItem(kind, QSUUIDTools::Generate());
        card->SetColor(kCardColor);
        card->GetAttributeValue(QSListItemKeys::kIsSelected)->SetValue(selected);
        card->GetAttributeValue(QSListItemKeys::kLevel)->SetValue(2);
        Heading().KeepLink(mScript->GetSPText(), card->GetUUID());
        return card;
    }
    Rect Line() { return mText->GetLineRect(true, false, QSPositionSpec(Start())); }
    // Returns what the run draws for the first five characters of the heading; an empty log means
    // no adornment. The call also leaves state behind that tests read afterwards: whether the link
    // control was drawn, and whether the text has a scope overlay.
    Log DrawControls() {
        Log log;
        QSGraphics graphics(std::make_shared<PenRecordingGraphics>(log));
        Heading().DrawControls(graphics, *mText, Line(), {Start(), Start() + 5});
        return log;
    }
    // Logs the decorations of the first page, where the scope frame appears. It draws no controls,
    // so the scope has to be set by DrawControls beforehand.
    Log DrawPage() {
        Log log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        mText->DrawPageDecorations(graphics, 0, kPage);
        return log;
    }
};

} // namespace

TEST_F(SPLinkDrawingTest, TheBadgeStandsInTheMarginBeforeTheLinesFoot) {
    // A 12-point line at left 100, top 200, 14 high.
    EXPECT_EQ(Heading().GetLinkRect(*mText, Rect(100, 200, 300, 14), QSGenericRange<int>(0, 5)),
              Rect(90, 204, 8, 8));
    const Rect line = Line();
    // Without a line given, the run finds its own first line and must come to the same place by
    // the same sums.
    EXPECT_EQ(Heading().GetLinkRect(*mText), Rect(line.x - 10, line.y + line.height - 10, 8, 8));
}

TEST_F(SPLinkDrawingTest, EachCardDrawsItsBadgeInItsColour) {
    // Taken once for all the cases: SetUp rebuilds the same heading at the same place, so the
    // rectangle stays right. An empty range is enough to ask for it.
    const Rect badge = Heading().GetLinkRect(*mText, Line(), QSGenericRange<int>(Start(), Start()));
    const std::string brush = " brush " + ToText(kCardColor);
    // Kind 1 is drawn as an ellipse and kind 4 as a rectangle. Only the selected rectangle changes
    // its edge, from the 1x1 darker pen to the 2x2 blue one.
    struct Case {
        const char* name;
        QSListItemType kind;
        bool selected;
        std::string drawn;
        bool scope;
    } cases[] = {
        {"a beat", 1, false,
         "ellipse " + ToText(badge) + " pen 1x1 " + ToText(kDarker) + " style 0" + brush, false},
        // While the scope shows the selection, a selected beat keeps its thin edge.
        {"a selected beat", 1, true,
         "ellipse " + ToText(badge) + " pen 1x1 " + ToText(kDarker) + " style 0" + brush, true},
        {"a structure point", 4, false,
         "rect " + ToText(badge) + " pen 1x1 " + ToText(kDarker) + " style 0" + brush, false},
        {"a selected structure point", 4, true,
         "rect " + ToText(badge) + " pen 2x2 " + ToText(kSelectionBlue) + " style 0" + brush, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh script for each case; otherwise the heading would still carry the link of the
        // case before, and the check for no adornment would fail.
        SetUp();
        EXPECT_TRUE(DrawControls().empty()) << "no link, no adornment";
        Link(c.kind, c.selected);
        // Compares the whole log, so one extra shape fails as surely as a wrong colour.
        EXPECT_EQ(DrawControls(), Log{c.drawn});
        EXPECT_TRUE(Heading().IsControlDrawn(QSSPParagraphRun::kLinkControl));
        // The scope depends on the card's selection, not on its kind: both selected cards set it
        // and neither of the others does.
        EXPECT_EQ(mText->HookState().HasLinkScopeOverlay(), c.scope);
    }
}

TEST_F(SPLinkDrawingTest, NoAdornmentForADeletedCardOrWhileHiddenTextIsHidden) {
    const std::shared_ptr<QSListItem> card = Link(1, true);
    // The card is selected, so it would show both a badge and a scope if hidden text were
    // displayed. Hiding has to suppress the two together.
    mText->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);
    EXPECT_TRUE(DrawControls().empty());
    EXPECT_FALSE(mText->HookState().HasLinkScopeOverlay());

    mText->SetShouldDisplayHiddenText(QSRozavText::kShowHiddenText);
    // The test still holds the card through its shared pointer, so the object lives on. The badge
    // must go because the script no longer lists the card, not because the object died.
    mScript->GetList(1)->Remove(card->GetUUID());
    EXPECT_TRUE(DrawControls().empty());
    EXPECT_FALSE(Heading().IsControlDrawn(QSSPParagraphRun::kLinkControl));
}

TEST_F(SPLinkDrawingTest, TheScopeFramesTheSceneOnScreenUntilTheNextEdit) {
    Link(1, true);
    // The scope is checked once the heading's controls have been drawn; the page decorations below
    // then show it without drawing the controls again.
    DrawControls();
    ASSERT_TRUE(mText->HookState().HasLinkScopeOverlay());
    const Rect page = kPage;
    // The scene runs from the heading up to the start of paragraph 8, counted from 0.
    const Rect scene = mText->Geometry().GetTextRect(QSRangeSpec(Start(), mStarts[8]), true, false);
    // Level 2 stands 16 in from the page's left.
    const Rect frame(page.x + 16, scene.y, page.width - 16, scene.height + 2);
    const Log drawn = DrawPage();
    // The sizes are unsigned: with fewer than two entries, size() - 2 would wrap round and index
    // far outside the log.
    ASSERT_GE(drawn.size(), 2u);
    // The frame and its bar are the last two entries, so they lie over the other decorations.
    // Counting from the end keeps the test independent of how many of those there are.
    EXPECT_EQ(drawn[drawn.size() - 2],
              "rect " + ToText(frame) + " pen 1x1 " + ToText(kCardColor) + " style 0 hollow");
    // A solid bar 7 wide along the inside of the frame's left edge, from x = 16 to 23, in the full
    // card colour.
    EXPECT_EQ(drawn.back(),
              "fill " + ToText(Rect(frame.x, frame.y, 7, frame.height)) + " " + ToText(kCardColor));

    // Never into a PDF or a print.
    mText->HookState().SetOutputFlags(true, false);
    // Exactly two entries fewer: the frame and the bar drop out, while the count of the other
    // decorations stays the same.
    EXPECT_EQ(DrawPage().size(), drawn.size() - 2);
    // Put back before the edit, so that the last check depends on the edit alone and not on the
    // output flags.
    mText->HookState().SetOutputFlags(false, false);

    // An empty range makes this a plain insertion, at the start of the paragraph after the heading
    // and so inside the framed scene.
    mText->InsertText("X", QSRangeSpec(mStarts[1], mStarts[1]), false, false);
    EXPECT_FALSE(mText->HookState().HasLinkScopeOverlay());
}

TEST_F(SPLinkDrawingTest, ASingleClickSelectsTheLinkedCardsOnTheRuruRired) {
    auto board = std::make_shared<NotingBoard>();
    mScript->AddBoard(1, board);
    const std::shared_ptr<QSListItem> card = Link(1, false);
    // A link whose card was deleted selects nothing.
    Heading().KeepLink(mScript->GetSPText(), QSUUIDTools::Generate());
    // An unrelated selection beforehand, so that it shows whether the click replaces the selection
    // or adds to it.
    board->mSelected = {QSUUIDTools::Generate()};
    Heading().LinkAction(*mText, 1);
    // The run has two links but the board is cleared once. Clearing per link would drop the cards
    // already selected for the links before.
    EXPECT_EQ(board->mCleared, 1);
    EXPECT_EQ(board->mSelected, std::deque<QSUUID>{card->GetUUID()});
}

TEST_F(SPLinkDrawingTest, ADoubleClickAsksTheBoardsToShowTheLinkedCards) {
    MessageRecorder shown(QSUpdateBoardMessage::kName);
    Heading().KeepLink(mScript->GetSPText(), QSUUIDTools::Generate());
    // The only link so far leads to no card. The message is still sent, with an empty list.
    Heading().LinkAction(*mText, 2);
    const std::shared_ptr<QSListItem> card = Link(1, false);
    Heading().LinkAction(*mText, 2);
    ASSERT_EQ(shown.mItems.size(), 2u);
    EXPECT_TRUE(shown.mItems[0].empty()) << "no card exists";
    // The first link is still in the run, yet only the card that exists is listed.
    EXPECT_EQ(shown.mItems[1], std::list<QSUUID>{card->GetUUID()});
    EXPECT_EQ(shown.mSubjects[1], mScript.get());
}

TEST_F(SPLinkDrawingTest, PassingOverTheAdornmentOnlyAsksToShowTheLink) {
    auto board = std::make_shared<NotingBoard>();
    mScript->AddBoard(1, board);
    Link(1, false);
    // Both recorders are made after the card and its link, so messages sent while setting up
    // cannot be counted.
    MessageRecorder links(QSShowLinkMessage::kName);
    MessageRecorder boards(QSUpdateBoardMessage::kName);
    // Zero clicks stands for the pointer passing over the badge; 1 selects and 2 shows the cards
    // on the boards.
    Heading().LinkAction(*mText, 0);
    ASSERT_EQ(links.mLinks.size(), 1u);
    // Compared by address: the message carries the very link the run keeps, not a copy of it.
    EXPECT_EQ(links.mLinks[0], &Heading().GetLinks().begin()->second);
    EXPECT_EQ(links.mSubjects[0], mText->AsSubject());
    EXPECT_TRUE(boards.mItems.empty());
    EXPECT_EQ(board->mCleared, 0);
    EXPECT_FALSE(mText->HookState().HasLinkScopeOverlay())
        << "the scope shows the selection, not the pointer";
}

TEST_F(SPLinkDrawingTest, AClickOnTheDrawnBadgeIsTheLinksAction) {
    auto board = std::make_shared<NotingBoard>();
    mScript->AddBoard(1, board);
    const std::shared_ptr<QSListItem> card = Link(1, false);
    // The controls are drawn first because the rectangles asked for next are those of the badge as
    // drawn.
    DrawControls();
    const QSSPParagraphRun::ControlRects rects =
        Heading().GetControlRects(*mText, std::nullopt, true);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].second, QSSPParagraphRun::kLinkControl);
    const Rect badge = rects[0].first;
    // One step left of the badge is a miss and must not be handled; its top left corner already
    // belongs to it. The miss comes first, so the selection checked at the end can be credited to
    // the second click.
    EXPECT_FALSE(Heading().HandleControlClick(*mText, {badge.x - 1, badge.y}, 1));
    EXPECT_TRUE(Heading().HandleControlClick(*mText, {badge.x, badge.y}, 1));
    EXPECT_EQ(board->mSelected, std::deque<QSUUID>{card->GetUUID()});
}
