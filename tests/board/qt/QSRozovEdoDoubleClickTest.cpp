// Double clicks on the Rozov Edo as the writer makes them, on its view: outline and scene cards
// take the script's pane to their place, and the page ruler asks for the target length.
#include "board/qt/QKBoardView.h"
#include "board/qt/QKRozovEdoStripView.h"
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "core/lists/QSListItem.h"
#include "core/ui/QSDialogFactory.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSSPText.h"
#include "support/board/RozovEdoBoard.h"
#include "support/core/FakeMainThreadDispatcher.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/views/FakeTextDisplay.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "support/windows/display/TwoPaneWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {
namespace {

// A pane of the window that shows the given display pane.
class PaneView : public FakeView {
public:
    PaneView(QSPanelType type, FakeSplitter& splitter, std::vector<std::string>& log,
             QSDisplayPane* pane)
        : FakeView(type, splitter, log), mPane(pane) {}
    QSDisplayPane* GetDisplayPane() const override { return mPane; }

    QSDisplayPane* mPane;
};

// Two acts, the first of two scenes with a sequence between them, the second of one scene, on
// a strip of ten pages in a window whose first pane shows the script's text and whose second
// shows the Ruru Rired. Each scene, and the first act before its first scene, runs to about
// half a page.
class RozovEdoDoubleClickTest : public RozovEdoTest {
protected:
    enum Named { kActOne, kKitchen, kRain, kSequence, kYard, kPuddles, kActTwo, kCar, kWipers };

    RozovEdoDoubleClickTest() {
        mScript.SetTargetScriptLength(10);
        const std::vector<std::pair<int32_t, std::string>> named = {
            {QSElement::kOutline1, "Act one"},          {QSElement::kSceneHeading, "INT. KITCHEN"},
            {QSElement::kAction, "Rain on the window."}, {QSElement::kOutline2, "The long wait"},
            {QSElement::kSceneHeading, "EXT. YARD"},    {QSElement::kAction, "Puddles."},
            {QSElement::kOutline1, "Act two"},          {QSElement::kSceneHeading, "INT. CAR"},
            {QSElement::kAction, "Wipers."}};
        std::vector<Paragraph> paragraphs;
        for (const auto& [type, text] : named) {
            mNamed.push_back(static_cast<int>(paragraphs.size()));
            paragraphs.push_back({type, text});
            if (type == QSElement::kAction || text == "Act one")
                for (int line = 0; line < 12; ++line)
                    paragraphs.push_back({QSElement::kAction, "It goes on."});
        }
        Write(paragraphs);
        Paginate();
        // Each paragraph gets the run whose identifier the Ruru Rired's items name.
        QSSPText& text = *mScript.GetSPText();
        QSSPParagraphDataMgr& runs = text.GetTextData().GetParagraphDataMgr();
        for (int at = 0; at < text.GetTextLength();) {
            const QSGenericRange<int> paragraph = text.GetParagraphRange(at);
            QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(paragraph.start));
            if (run == nullptr || run->GetRange().start != paragraph.start) {
                run = runs.InsertRunAt(QSPositionSpec(paragraph.start));
                run->SetRange(paragraph);
            }
            mParagraphs.push_back(run->GetUUID());
            mStarts.push_back(paragraph.start);
            if (paragraph.end <= at)
                break;
            at = paragraph.end;
        }
        mPanes.mFirst = std::make_unique<PaneView>(QSPanelType::kScript, mPanes.mSplitter,
                                                   mPanes.mLog, &mScriptPane);
        mPanes.mSecond = std::make_unique<PaneView>(QSPanelType::kRuruRired, mPanes.mSplitter,
                                                    mPanes.mLog, &mBoardPane);
        mView = std::make_unique<QKRozovEdoStripView>(mStrip);
        mView->setAttribute(Qt::WA_DontShowOnScreen);
        mView->resize(1000, 120);
        mView->show();
        mMainThread->Drain();
        // The caret stands at the end of the script until a double click moves it.
        Caret(mScript.GetSPText()->GetTextLength());
    }

    int StartOf(Named paragraph) const { return mStarts.at(mNamed.at(paragraph)); }
    void Caret(int at) { mScriptPane.SetSelection(QSRangeSpec(at, at), false); }
    int CaretAt() { return mScriptPane.GetSelectionRange().start; }

    // An outline marker on the strip, in the lane above the scenes, standing for a Ruru Rired
    // item that covers the paragraphs.
    QSGenericRect<int> OutlineCard(const std::vector<Named>& paragraphs) {
        const std::shared_ptr<QSListItem> principal = Beat(1, 1, 2);
        std::list<QSUUID> covered;
        for (Named paragraph : paragraphs)
            covered.push_back(mParagraphs.at(mNamed.at(paragraph)));
        principal->GetAttributeValue(QSListItemKeys::kParagraphs)->SetValue(covered);
        const std::shared_ptr<QSListItem> card = mScript.CreateListItem(2, QSUUIDTools::Generate());
        card->GetAttributeValue(QSListItemKeys::kPrincipal)->SetValue(principal);
        mStrip->AddBeatCard(card);
        const std::shared_ptr<QSItem> shown = mStrip->FindItem(card->GetUUID());
        if (!shown) {
            ADD_FAILURE() << "no outline card";
            return {};
        }
        // Each marker stands apart from the ones made before it.
        const QSGenericRect<int> lane = mStrip->GetLaneRect(1);
        shown->SetRect({500 + 40 * mOutlineCards++, lane.y, 8, lane.height});
        return shown->GetRect();
    }
    QSGenericRect<int> SceneCard(int index) {
        for (const auto& [scene, rect] : SceneCards())
            if (scene == index)
                return rect;
        ADD_FAILURE() << "no card of scene " << index;
        return {};
    }

    // Press, release, press, the double click and release, as a desktop sends them.
    void DoubleClick(const QSGenericRect<int>& rect) {
        DoubleClickAt({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }
    void DoubleClickAt(const QSGenericPoint<int>& point) {
        QKBoardView& view = mView->boardView();
        const QPoint at = view.BoardToView(point).toPoint();
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), view.mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &twice);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, at);
        mMainThread->Drain();
    }

    ScopedFake<QSMainThreadDispatcher, FakeMainThreadDispatcher> mMainThread;
    ScopedPaneTimers mTimers;
    std::vector<std::string> mDialogLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mDialogLog};
    FakeTextDisplay mScriptPane{mScript.GetSPText().get()};
    QSDisplayPane mBoardPane;
    TwoPanes mPanes;
    ScopedFake<QSDisplayMgr, TwoPaneWindow> mWindow{&mPanes};
    // The paragraphs' identifiers and starts in script order, and the places of the named ones.
    std::vector<QSUUID> mParagraphs;
    std::vector<int> mStarts;
    std::vector<int> mNamed;
    int mOutlineCards = 0;
    std::unique_ptr<QKRozovEdoStripView> mView;
};

TEST_F(RozovEdoDoubleClickTest, AnOutlineCardTakesTheCaretToItsFirstTopOutlineParagraph) {
    const int end = mScript.GetSPText()->GetTextLength();
    struct Case {
        const char* name;
        std::vector<Named> paragraphs;
        int caret;
    };
    const Case cases[] = {
        // The script's order counts, not the card's, and only the top outline element.
        {"act two named before the sequence and an action", {kActTwo, kYard, kSequence, kRain},
         StartOf(kActTwo)},
        {"both acts", {kActTwo, kActOne}, StartOf(kActOne)},
        {"actions and a sequence only", {kRain, kSequence, kPuddles}, end},
        {"no paragraphs", {}, end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Caret(end);
        mPanes.mSplitter.mFocused = nullptr;
        DoubleClick(OutlineCard(c.paragraphs));
        EXPECT_EQ(CaretAt(), c.caret);
        // The script's pane takes the keyboard whenever the card has a place to go to.
        EXPECT_EQ(mPanes.mSplitter.mFocused, c.caret == end ? nullptr : mPanes.mFirst.get());
    }
}

TEST_F(RozovEdoDoubleClickTest, ASceneCardTakesTheScriptPaneToItsScene) {
    ASSERT_EQ(mScript.GetSceneCount(), 3);
    struct Case {
        int scene;
        Named heading;
    };
    for (const Case& c : {Case{0, kKitchen}, Case{1, kYard}, Case{2, kCar}}) {
        SCOPED_TRACE(c.scene);
        Caret(0);
        mPanes.mSplitter.mFocused = nullptr;
        DoubleClick(SceneCard(c.scene));
        EXPECT_EQ(CaretAt(), StartOf(c.heading));
        EXPECT_EQ(mPanes.mSplitter.mFocused, mPanes.mFirst.get());
    }
    // The card of the text before the first heading takes the caret to the script's start.
    Caret(StartOf(kCar));
    DoubleClick(SceneCard(-1));
    EXPECT_EQ(CaretAt(), 0);
}

TEST_F(RozovEdoDoubleClickTest, FromAnActivePaneOfNoTextTheOtherPaneShowsTheScene) {
    // The Ruru Rired is the active pane; the script shows in the other one, which is second.
    std::swap(mPanes.mFirst, mPanes.mSecond);
    mPanes.mActive = mPanes.mFirst.get();
    DoubleClick(SceneCard(1));
    EXPECT_EQ(CaretAt(), StartOf(kYard));
    EXPECT_EQ(mPanes.mSplitter.mFocused, mPanes.mSecond.get());

    // Without a pane of text the double click moves nothing.
    mPanes.mSecond.reset();
    mPanes.mSplitter.mFocused = nullptr;
    Caret(0);
    DoubleClick(SceneCard(2));
    EXPECT_EQ(CaretAt(), 0);
    EXPECT_EQ(mPanes.mSplitter.mFocused, nullptr);
}

TEST_F(RozovEdoDoubleClickTest, TheRulerAsksForTheTargetLengthUnlessTheSessionForbidsIt) {
    const QSGenericRect<int> ruler = mStrip->GetRulerRect();
    ASSERT_GT(ruler.width, 0);
    const QSGenericPoint<int> onRuler{ruler.x + 300, ruler.y + ruler.height / 2};
    mDialogs->mStringAnswer = "12";
    DoubleClickAt(onRuler);
    ASSERT_EQ(mDialogLog.size(), 1u);
    EXPECT_NE(mDialogLog[0].find("'10'"), std::string::npos) << mDialogLog[0];
    EXPECT_EQ(mScript.GetTargetScriptLength(), 12);

    // A session that bars the command: no question.
    ScopedFake<QSApp, ValidationApp> app;
    app->mBarred.insert(QSRozovEdoDisplayBoard::kTargetLengthCommand);
    DoubleClickAt(onRuler);
    EXPECT_EQ(mDialogLog.size(), 1u);
    app->mBarred.clear();

    // An empty lane, off the ruler: nothing, and the caret stays.
    const int caret = CaretAt();
    const QSGenericRect<int> lane = mStrip->GetLaneRect(2);
    ASSERT_LE(lane.y + lane.height, ruler.y);
    DoubleClickAt({ruler.x + 300, lane.y + lane.height / 2});
    EXPECT_EQ(mDialogLog.size(), 1u);
    EXPECT_EQ(CaretAt(), caret);
}

} // namespace
} // namespace qs::test
