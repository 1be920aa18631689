// The board view's two card editors and its pictures of the cards: which slot serves a card,
// what each new editor pictures, how the cache is rebuilt, and that a picture never shows the
// focus.
#include "board/qt/QKBoardView.h"

#include "BoardViewFixture.h"
#include "board/model/QSItem.h"
#include "board/qt/QKItemBox.h"
#include "board/qt/QKTextEditControl.h"
#include "core/lists/QSAttributeValue.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "enginetext/text/QSRozavText.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "spelling/QSAutoSpellChecker.h"
#include "spelling/QSRozavTextSpellMgr.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/NumberedTexts.h"
#include "support/core/ScopedFake.h"
#include "support/spelling/PaneChecker.h"
#include "text/graphics/QSGraphics.h"
#include "views/qt/edit/QKRozavControl.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QImage>

#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

using qs::test::BoardViewTest;

namespace {

class EditorsTest : public BoardViewTest {
protected:
    EditorsTest() {
        mA = AddCard(*mBoard, "A", {100, 100, 240, 100});
        mB = AddCard(*mBoard, "B", {400, 100, 240, 100});
        mC = AddCard(*mBoard, "C", {100, 300, 240, 100});
        // Each card came with an editor of its own that pictured the one before; the tests
        // start from neither.
        mView->ResetEditors();
        mView->mItemBoxMap.clear();
    }

    // Brings up the card's editor with the foreground slot current for it.
    QKItemBox* BringUpInForeground(const QSUUID& id) {
        const QSScopedAction scope = mView->ForegroundEditorScope(&id);
        return mView->GetSubViewFrom(id);
    }
    // The card may no longer be edited.
    void Lock(const QSUUID& id) {
        mBoard->FindItem(id)->SetDelegate(mLocked);
    }
    const QKCachedItemBox* Cached(const QSUUID& id) const {
        const auto found = mView->GetItemBoxMap().find(id);
        return found != mView->GetItemBoxMap().end() ? &found->second : nullptr;
    }

    std::shared_ptr<QSDisplayDataDelegate> mLocked = std::make_shared<QSDisplayDataDelegate>(
        QSDisplayDataDelegate{[](const QSDisplayData&) { return false; }, nullptr, nullptr});
    QSUUID mA, mB, mC;
};

TEST_F(BoardViewTest, ANewCardComesLiveAndPicturesTheCardBefore) {
    const QSUUID a = AddCard(*mBoard, "A", {100, 100, 240, 100});
    const QSUUID b = AddCard(*mBoard, "B", {400, 100, 240, 100});
    ASSERT_NE(mView->GetForegroundEditor(), nullptr);
    EXPECT_EQ(mView->GetForegroundEditor()->GetID(), b);
    EXPECT_TRUE(mView->IsItemBeingEdited(b));
    EXPECT_TRUE(mView->GetItemBoxMap().contains(a));
    EXPECT_FALSE(mView->GetItemBoxMap().contains(b));
}

TEST_F(EditorsTest, TheNextForegroundEditorPicturesThePreviousCard) {
    QKItemBox* a = BringUpInForeground(mA);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetID(), mA);
    EXPECT_TRUE(mView->IsItemBeingEdited(mA));
    EXPECT_EQ(Cached(mA), nullptr) << "a live editor is not pictured";

    QKItemBox* b = BringUpInForeground(mB);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(mView->GetForegroundEditor(), b);
    EXPECT_EQ(mView->GetBackgroundEditor(), nullptr);
    EXPECT_TRUE(mView->IsItemBeingEdited(mB));
    EXPECT_FALSE(mView->IsItemBeingEdited(mA));
    ASSERT_NE(Cached(mA), nullptr);
    EXPECT_FALSE(Cached(mA)->picture.isNull());
    EXPECT_EQ(Cached(mB), nullptr);
    // Outside the scope the background slot is current again.
    EXPECT_TRUE(mView->UseBackgroundEditor());
}

TEST_F(EditorsTest, ALockedCardIsPicturedAndDroppedAtOnce) {
    Lock(mA);
    EXPECT_TRUE(mView->IsLocked(&mA));
    EXPECT_EQ(BringUpInForeground(mA), nullptr);
    EXPECT_EQ(mView->GetForegroundEditor(), nullptr);
    EXPECT_EQ(mView->GetBackgroundEditor(), nullptr);
    ASSERT_NE(Cached(mA), nullptr);
    EXPECT_FALSE(Cached(mA)->picture.isNull());
    EXPECT_FALSE(mView->IsItemBeingEdited(mA));
    // The foreground slot is current after a locked card's scope, as for any other scope's end.
    {
        const QSScopedAction scope = mView->ForegroundEditorScope(&mA);
        EXPECT_TRUE(mView->UseBackgroundEditor());
    }
    EXPECT_FALSE(mView->UseBackgroundEditor());
}

TEST_F(EditorsTest, TheBackgroundEditorOfACardMovesToTheEmptyForegroundSlot) {
    QKItemBox* background = mView->MoveEditor(mA);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(mView->GetBackgroundEditor(), background);
    EXPECT_EQ(mView->GetForegroundEditor(), nullptr);
    {
        const QSScopedAction scope = mView->ForegroundEditorScope(&mA);
        EXPECT_EQ(mView->MoveEditor(mA), background);
    }
    EXPECT_EQ(mView->GetForegroundEditor(), background);
    EXPECT_EQ(mView->GetBackgroundEditor(), nullptr);
    EXPECT_EQ(Cached(mA), nullptr) << "nothing was made, so nothing was pictured";
}

TEST_F(EditorsTest, ReleasingPicturesAndDropsTheLiveEditors) {
    BringUpInForeground(mA);
    {
        const QSScopedAction scope = mView->ForegroundEditorScope(&mA);
        mView->ReleaseEditor();
    }
    EXPECT_EQ(mView->GetForegroundEditor(), nullptr);
    EXPECT_EQ(mView->GetBackgroundEditor(), nullptr);
    ASSERT_NE(Cached(mA), nullptr);
    EXPECT_FALSE(Cached(mA)->picture.isNull());
}

TEST_F(EditorsTest, ACacheRebuiltInFullLeavesOneCardLiveAndTheRestPictured) {
    mView->RefreshItemBoxCache(true);
    // The walk goes from the back-most card to the front-most, which keeps its editor.
    const QSUUID front = mBoard->GetItemIDs().front();
    ASSERT_NE(mView->GetForegroundEditor(), nullptr);
    EXPECT_EQ(mView->GetForegroundEditor()->GetID(), front);
    for (const QSUUID& id : mBoard->GetItemIDs())
        EXPECT_EQ(Cached(id) != nullptr, id != front) << Names(std::list<QSUUID>{id}).front();
}

TEST_F(EditorsTest, ARebuildMakesNoCardViewForALinkAndLetsGoOfTheCardViewsItPictured) {
    const std::shared_ptr<QSItem> link = mBoard->CreatePeerLink(mA, mB);
    ASSERT_TRUE(link);
    ASSERT_FALSE(link->HasCardView());
    for (const bool all : {true, false}) {
        SCOPED_TRACE(all);
        mView->RefreshItemBoxCache(all);
        const QKItemBox* live = mView->GetForegroundEditor();
        ASSERT_NE(live, nullptr);
        EXPECT_NE(live->GetID(), link->GetID()) << "the board draws its links itself";
        EXPECT_EQ(Cached(link->GetID()), nullptr);
        for (const QSUUID& id : {mA, mB, mC})
            EXPECT_TRUE(Cached(id) != nullptr || live->GetID() == id);
        // The card views that were pictured and dropped are no longer among the view's children,
        // even before they are deleted.
        EXPECT_EQ(mView->findChildren<QKItemBox*>(Qt::FindDirectChildrenOnly).size(), 1);
    }
}

TEST_F(EditorsTest, AViewTakesTheCardViewsItLetGoAlongWhenItGoesBeforeTheyAreDeleted) {
    auto view = std::make_unique<QKBoardView>();
    view->InitWithBoard(mBoard);
    view->RefreshItemBoxCache(true);
    const QList<QKItemBox*> retired = view->RetiredEditors().findChildren<QKItemBox*>();
    ASSERT_FALSE(retired.isEmpty());
    const QPointer<QKItemBox> released(retired.front());
    view.reset();
    EXPECT_TRUE(released.isNull());
}

TEST_F(EditorsTest, APartialRebuildKeepsThePicturesOfCardsWhoseSelectionStayed) {
    mView->RefreshItemBoxCache(true);
    const QSUUID front = mBoard->GetItemIDs().front();
    std::vector<QSUUID> pictured;
    for (const QSUUID& id : mBoard->GetItemIDs())
        if (id != front)
            pictured.push_back(id);
    ASSERT_EQ(pictured.size(), 2u);
    const QSUUID changed = pictured[0];
    const QSUUID kept = pictured[1];
    const qint64 keptPicture = Cached(kept)->picture.cacheKey();
    // The card was selected before its last change: its picture is out of date.
    std::shared_ptr<QSItem> item = mBoard->FindItem(changed);
    item->SetSelected(true);
    item->SetSelected(false);
    ASSERT_TRUE(item->WasSelected());

    mView->RefreshItemBoxCache(false);
    EXPECT_EQ(Cached(kept)->picture.cacheKey(), keptPicture);
    EXPECT_EQ(mView->GetForegroundEditor()->GetID(), changed)
        << "only the card without a picture got an editor";
    EXPECT_EQ(Cached(changed), nullptr);
    ASSERT_NE(Cached(front), nullptr) << "the editor it replaced was pictured";
}

// A reload pictures the cards in view only; a card scrolled into view is pictured once the
// paint's events are handled, and the board then shows what a reload there would show.
TEST_F(EditorsTest, CardsArePicturedAsTheyComeIntoView) {
    const QSUUID far = AddCard(*mBoard, "Far", {3000, 100, 240, 100});
    mView->ResetEditors();
    mView->mItemBoxMap.clear();
    mView->RefreshItemBoxCache(true);
    for (const QSUUID& id : {mA, mB, mC})
        EXPECT_TRUE(Cached(id) != nullptr || mView->IsItemBeingEdited(id));
    EXPECT_EQ(Cached(far), nullptr);
    EXPECT_FALSE(mView->IsItemBeingEdited(far));

    // The writer works on A, then scrolls to the far card: A keeps its editor.
    ASSERT_NE(BringUpInForeground(mA), nullptr);
    mView->SetScrollOrigin({2900, 0});
    Paint();
    mMainThread->Drain();
    ASSERT_NE(Cached(far), nullptr);
    EXPECT_FALSE(Cached(far)->picture.isNull());
    ASSERT_NE(mView->GetForegroundEditor(), nullptr);
    EXPECT_EQ(mView->GetForegroundEditor()->GetID(), mA);
    const QImage pictured = Paint();
    mView->RefreshItemBoxCache(true);
    EXPECT_EQ(pictured, Paint());
    // Nothing more waits to be pictured: the paint asks for no more.
    mView->mItemBoxMap.erase(mA);
    Paint();
    mMainThread->Drain();
    EXPECT_EQ(Cached(mA), nullptr);
}

TEST_F(EditorsTest, TheEditorLaysItsControlsOutAtTheZoom) {
    mBoard->SetZoomLevel(200);
    mView->SetScrollOrigin({50, 50});
    QKItemBox* box = BringUpInForeground(mA);
    ASSERT_NE(box, nullptr);
    // (100, 100) on the board is (50, 50) from the origin, twice that on the screen.
    EXPECT_EQ(box->geometry(), QRect(100, 100, 480, 200));
    for (const std::string key : {"Title", "PageGoal"}) {
        SCOPED_TRACE(key);
        QWidget* control = box->ControlForAttributeName(key);
        ASSERT_NE(control, nullptr);
        const QSAttributeControlSpec* spec = mBoard->FindItem(mA)->FindControlSpec(key);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(control->geometry(), QRect(spec->mRect.x * 2, spec->mRect.y * 2,
                                             spec->mRect.width * 2, spec->mRect.height * 2));
        if (spec->mFont.GetSize() > 0) {
            EXPECT_EQ(control->font().pixelSize(), spec->mFont.GetSize() * 2);
        }
    }
    EXPECT_NE(qobject_cast<QKTextEditControl*>(box->ControlForAttributeName("Title")), nullptr);
    // The editor follows the view when it scrolls.
    mView->SetScrollOrigin({0, 0});
    EXPECT_EQ(box->pos(), QPoint(200, 200));
}

TEST_F(EditorsTest, ABodyTextIsShownInARichTextFieldLaidOutAtTheZoom) {
    // The field's text runs its idle work on the program's timers.
    const ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> timers;
    EXPECT_EQ(BringUpInForeground(mA)->ControlForAttributeName("Content"), nullptr)
        << "a beat without a body text has no field for it";
    auto* content = mScript.FindListItem(mB)->GetAttributeValue(QSListItemKeys::kContent);
    ASSERT_NE(content, nullptr);
    auto scrap = std::make_shared<QSSPScrapText>();
    scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
    content->SetValue(scrap);
    mBoard->SetZoomLevel(150);
    QKItemBox* box = BringUpInForeground(mB);
    ASSERT_NE(box, nullptr);
    auto* body = qobject_cast<QKRozavControl*>(box->ControlForAttributeName("Content"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(scrap->GetText()->GetScaling(), 1500);
    EXPECT_FALSE(box->TakePicture().isNull());
}

TEST_F(EditorsTest, ATitleEditedInTheFieldReachesTheListItem) {
    QKItemBox* box = BringUpInForeground(mA);
    ASSERT_NE(box, nullptr);
    auto* title = qobject_cast<QKTextEditControl*>(box->ControlForAttributeName("Title"));
    ASSERT_NE(title, nullptr);
    title->setText("Opening");
    title->commitValue(false, false, false);
    const auto* value = mScript.FindListItem(mA)->GetAttributeValue(QSListItemKeys::kTitle);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetValue(), "Opening");
}

// A full rebuild walks the cards back to front with one card view, which each card takes over
// from the one before: nothing of a card (its colour, its title, its body and the field made for
// it) may show on the next, nor may a field the next card has go missing.
TEST_F(EditorsTest, EachCardOfARebuildIsPicturedAsAFreshCardViewPicturesIt) {
    const ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> timers;
    const QSUUID d = AddCard(*mBoard, "D", {400, 300, 240, 100});
    // A stands where B does: the view B handed on is already in place over A.
    mBoard->FindItem(mA)->SetRect({400, 100, 240, 100});
    const std::shared_ptr<QSListItem> dressed = mScript.FindListItem(mC);
    dressed->SetColor(QSColor(65535, 0, 0));
    dressed->GetAttributeValue(QSListItemKeys::kTitle)->SetValue("The storm breaks over the pier");
    auto scrap = std::make_shared<QSSPScrapText>();
    scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
    std::string summary;
    for (int n = 0; n < 12; ++n)
        summary += "Every shutter of the old house rattles once more. ";
    scrap->GetText()->InsertText(summary, QSRangeSpec(0, 0), false, false);
    dressed->GetAttributeValue(QSListItemKeys::kContent)->SetValue(scrap);

    // What a card view made for the card alone shows: its picture, its controls' kinds and the
    // zones that tell where the pointer stands on it.
    struct Alone {
        QImage picture;
        std::vector<std::string> controls;
        std::vector<std::tuple<int, int, int, int, int>> zones;
    };
    const auto zones = [](const QKItemBox& box) {
        std::vector<std::tuple<int, int, int, int, int>> found;
        for (const QKItemBox::Zone& zone : box.GetZones())
            found.emplace_back(zone.rect.x, zone.rect.y, zone.rect.width, zone.rect.height,
                               zone.boundary);
        return found;
    };
    const auto kinds = [](const QKItemBox& box) {
        std::vector<std::string> names;
        for (const QWidget* control : box.Controls())
            names.emplace_back(control->metaObject()->className());
        return names;
    };
    std::map<QSUUID, Alone> alone;
    for (const QSUUID& id : {mA, mB, mC, d}) {
        mView->ResetEditors();
        mView->mItemBoxMap.clear();
        QKItemBox* box = BringUpInForeground(id);
        ASSERT_NE(box, nullptr);
        alone[id].controls = kinds(*box);
        alone[id].zones = zones(*box);
        const QSScopedAction scope = mView->ForegroundEditorScope(&id);
        mView->ReleaseEditor();
        ASSERT_NE(Cached(id), nullptr);
        alone[id].picture = Cached(id)->picture.toImage();
    }
    ASSERT_NE(alone[mC].controls, alone[mB].controls) << "only the dressed card has a body field";

    // The walk goes D, C, B, A: C comes after a plain card, B after the dressed one, and A,
    // the front-most, keeps the view as its live editor.
    mView->ResetEditors();
    mView->mItemBoxMap.clear();
    mView->RefreshItemBoxCache(true);
    for (const QSUUID& id : {d, mC, mB}) {
        SCOPED_TRACE(Names(std::list<QSUUID>{id}).front());
        ASSERT_NE(Cached(id), nullptr);
        EXPECT_EQ(Cached(id)->picture.toImage(), alone[id].picture);
    }
    QKItemBox* live = mView->GetForegroundEditor();
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->GetID(), mA);
    EXPECT_TRUE(mView->IsItemBeingEdited(mA)) << "the view the walk handed on shows at its end";
    EXPECT_EQ(kinds(*live), alone[mA].controls);
    EXPECT_FALSE(alone[mA].zones.empty());
    EXPECT_EQ(zones(*live), alone[mA].zones);
    EXPECT_EQ(live->TakePicture().toImage(), alone[mA].picture);
    EXPECT_EQ(live->geometry(), QRect(400, 100, 240, 100));
}

// Notes where the presses that reach a widget stand.
class PressRecorder : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            mPresses.push_back(static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    }
    std::vector<QPoint> mPresses;
};

TEST_F(EditorsTest, AClickOnAnUnfocusedFieldIsTheBoardsAndAFocusedFieldKeepsIt) {
    QKItemBox* box = BringUpInForeground(mA);
    ASSERT_NE(box, nullptr);
    auto* title = qobject_cast<QKTextEditControl*>(box->ControlForAttributeName("Title"));
    ASSERT_NE(title, nullptr);
    PressRecorder recorder;
    mView->installEventFilter(&recorder);
    const QPoint inField(5, 5);
    const QPoint global = title->mapToGlobal(inField);
    QMouseEvent press(QEvent::MouseButtonPress, inField, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(title, &press);
    ASSERT_EQ(recorder.mPresses.size(), 1u);
    EXPECT_EQ(recorder.mPresses[0], mView->mapFromGlobal(global));

    // The board starts editing the field: its clicks are its own from then on. A field has
    // the focus only in an active window, which needs the window on the screen.
    mScrollView.hide();
    mScrollView.setAttribute(Qt::WA_DontShowOnScreen, false);
    mScrollView.show();
    mScrollView.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mScrollView));
    ASSERT_TRUE(box->EditAtPoint({15, 15}));
    ASSERT_TRUE(title->hasFocus());
    QMouseEvent again(QEvent::MouseButtonPress, inField, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(title, &again);
    EXPECT_EQ(recorder.mPresses.size(), 1u);
    EXPECT_EQ(mBoard->FindItem(mA)->GetEditState(), 0) << "the title is the card's control 0";
}

// A click on a card focuses it; its live editor must come up over it then, or a double click
// on the card finds no editor to start editing in.
TEST_F(EditorsTest, TheFocusedCardOfAnActiveViewGetsTheLiveEditor) {
    mView->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(mView->IsActive());
    for (const QSUUID& card : {mB, mC}) {
        mBoard->SetCurrentFocusedItem(card);
        ASSERT_NE(mView->GetForegroundEditor(), nullptr);
        EXPECT_EQ(mView->GetForegroundEditor()->GetID(), card);
        EXPECT_TRUE(mView->IsItemBeingEdited(card));
    }
    EXPECT_TRUE(mView->GetItemBoxMap().contains(mB)) << "the card before is pictured";
}

TEST_F(EditorsTest, RemovingACardDropsItsForegroundEditorUnpictured) {
    BringUpInForeground(mA);
    mView->RemoveCards({mB});
    EXPECT_NE(mView->GetForegroundEditor(), nullptr);
    mView->RemoveCards({mA});
    EXPECT_EQ(mView->GetForegroundEditor(), nullptr);
    EXPECT_EQ(Cached(mA), nullptr);
}

// A card that shows its focus in its colour.
class FocusCard : public QSItem {
public:
    using QSItem::QSItem;
    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override {
        graphics.FillRect(rect, HasFocus() ? QSColor::Black() : QSColor::White());
    }
};

class FocusCardFactory : public qs::test::LassoCardFactory {
public:
    std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t kind) override {
        return std::make_shared<FocusCard>(kind);
    }
};

TEST_F(BoardViewTest, APictureOfAFocusedCardShowsNoFocusAndTheCardKeepsIt) {
    auto board = std::make_shared<qs::test::TestBoard>();
    std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<FocusCardFactory>();
    board->SetItemFactory(factory);
    const QSUUID list = mScript.GetDefaultSubscriberID(-1);
    mScript.AddBoard(1, board, &list);
    board->SetInitialized();
    const QSUUID id = AddCard(*board, "Focused", {10, 10, 100, 50});
    const std::shared_ptr<QSItem> card = board->FindItem(id);
    card->SetFocused(true);
    QKBoardScrollView scroll;
    scroll.resize(400, 300);
    QKBoardView* view = scroll.GetBoardView();
    view->InitWithBoard(board);
    {
        const QSScopedAction scope = view->ForegroundEditorScope(&id);
        ASSERT_NE(view->GetSubViewFrom(id), nullptr);
    }
    view->CacheEditor({});
    const auto cached = view->GetItemBoxMap().find(id);
    ASSERT_NE(cached, view->GetItemBoxMap().end());
    const QImage picture = cached->second.picture.toImage();
    ASSERT_EQ(picture.size(), QSize(100, 50));
    EXPECT_EQ(QColor(picture.pixel(50, 25)), QColor(Qt::white));
    EXPECT_TRUE(card->HasFocus());
}

// A card that fails while it is pictured, once armed.
class FailingCard : public QSItem {
public:
    using QSItem::QSItem;
    bool HasCardView() const override {
        if (sArmed)
            throw std::runtime_error("no picture today");
        return QSItem::HasCardView();
    }
    static inline bool sArmed = false;
};

class FailingCardFactory : public qs::test::LassoCardFactory {
public:
    std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t kind) override {
        return std::make_shared<FailingCard>(kind);
    }
};

// Counts the notifications that get through.
class Probe : public QSObserver {
public:
    void Notify(const QSNotification&) override { ++mCount; }
    int mCount = 0;
};

TEST_F(BoardViewTest, AReloadThatFailsStillEndsAndLetsNotificationsThrough) {
    auto board = std::make_shared<qs::test::TestBoard>();
    std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<FailingCardFactory>();
    board->SetItemFactory(factory);
    const QSUUID list = mScript.GetDefaultSubscriberID(-1);
    mScript.AddBoard(1, board, &list);
    board->SetInitialized();
    AddCard(*board, "first", {10, 10, 100, 50});
    AddCard(*board, "second", {200, 10, 100, 50});
    // The reload fails as it pictures the front-most card, live since the view's first
    // reload; its end brings up the focused back-most card, pictures it and fails again.
    board->SetCurrentFocusedItem(board->GetItemIDs().back());
    QKBoardScrollView scroll;
    scroll.resize(400, 300);
    QKBoardView* view = scroll.GetBoardView();
    view->InitWithBoard(board);
    Probe probe;
    QSNotificationCenter::The().AddObserver(&probe, "probe", nullptr);

    FailingCard::sArmed = true;
    EXPECT_THROW(view->SyncData(true), std::runtime_error);
    FailingCard::sArmed = false;
    QSNotificationCenter::The().PostNotification("probe", nullptr);
    EXPECT_EQ(probe.mCount, 1);
    // The view goes on: the next reload pictures the cards.
    view->SyncData(true);
    EXPECT_FALSE(view->GetItemBoxMap().empty());
    QSNotificationCenter::The().RemoveObserver(&probe, "");
}

} // namespace

namespace {

TEST_F(EditorsTest, ACardsBodyIsCheckedForSpellingWhileItIsEdited) {
    const ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> timers;
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> engine;
    QSSpellResult finding;
    finding.mKind = kQSSpellMisspelling;
    finding.mRange = {0, 3};
    engine->mFindings["Teh eggs are cold."].push_back(finding);
    auto* content = mScript.FindListItem(mB)->GetAttributeValue(QSListItemKeys::kContent);
    ASSERT_NE(content, nullptr);
    auto scrap = std::make_shared<QSSPScrapText>();
    scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
    QSRozavText& text = *scrap->GetText();
    text.InsertText("Teh eggs are cold.", QSRangeSpec(0, 0), false, false);
    content->SetValue(scrap);
    ASSERT_NE(mBoard->GetAutoSpellCheckerProvider(), nullptr);

    QKItemBox* box = BringUpInForeground(mB);
    ASSERT_NE(box, nullptr);
    auto* body = qobject_cast<QKRozavControl*>(box->ControlForAttributeName("Content"));
    ASSERT_NE(body, nullptr);
    QKCocoaRozavTextEdit& edit = body->textEdit();
    EXPECT_EQ(qs::test::CheckerOf(edit), nullptr);
    edit.FocusIn();
    const std::shared_ptr<QSAutoSpellChecker> checker = qs::test::CheckerOf(edit);
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->IsEnabled());
    // The card's text shares the script's spelling data.
    EXPECT_EQ(checker->GetManager()->GetDocData(), &mScript.GetSPText()->GetSpellCheckDocData());
    // The writer is at the end, past the misspelt word.
    text.Selection().SetSelection(QSRangeSpec(text.GetTextLength()), false);
    checker->Process(100000);
    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(0, 3)).GetAdornmentStyle(), -1);
    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(4, 8)).GetAdornmentStyle(), 0);

    // Leaving the field lets the checker go; the marks stay, that of the word the writer was in
    // too.
    text.Selection().SetSelection(QSRangeSpec(1), false);
    edit.FocusOut();
    EXPECT_EQ(qs::test::CheckerOf(edit), nullptr);
    EXPECT_EQ(checker->GetText(), nullptr);
    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(0, 3)).GetAdornmentStyle(), -1);

    // Once the board has no provider any more, the field goes unchecked.
    mBoard->SetAutoSpellCheckerProvider(nullptr);
    edit.FocusIn();
    EXPECT_EQ(qs::test::CheckerOf(edit), nullptr);
    edit.FocusOut();
}

TEST_F(EditorsTest, ACardsBodyOffersTheSpellingAndThesaurusOfItsWordInItsMenu) {
    const ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> timers;
    const ScopedFake<QSStringResourceFactory, qs::test::NumberedTexts> titles;
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> engine;
    QSSpellResult finding;
    finding.mKind = kQSSpellMisspelling;
    finding.mRange = {0, 3};
    engine->mFindings["Teh eggs are cold."].push_back(finding);
    engine->mGuesses["Teh"] = {"The", "Ten"};
    auto* content = mScript.FindListItem(mB)->GetAttributeValue(QSListItemKeys::kContent);
    ASSERT_NE(content, nullptr);
    auto scrap = std::make_shared<QSSPScrapText>();
    scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
    QSRozavText& text = *scrap->GetText();
    text.InsertText("Teh eggs are cold.", QSRangeSpec(0, 0), false, false);
    content->SetValue(scrap);

    QKItemBox* box = BringUpInForeground(mB);
    ASSERT_NE(box, nullptr);
    auto* body = qobject_cast<QKRozavControl*>(box->ControlForAttributeName("Content"));
    ASSERT_NE(body, nullptr);
    body->textEdit().FocusIn();
    // A right click on the word selects it.
    text.Selection().SetSelection(QSRangeSpec(0, 3), false);
    std::vector<int32_t> ids;
    for (const auto& item : body->getContextMenuItems())
        ids.push_back(item->mCommandId);
    // Cut, Copy, Paste, the separator and Insert Image, then the spelling items with their
    // guesses, then the thesaurus.
    EXPECT_EQ(ids, (std::vector<int32_t>{12, 13, 14, 0, 5013, 0, 10000, 10001, 10003, 0, 1250,
                                         1251, 0, 1272}));
    // The menu takes the focus while it is open, and gives it back after the choice: the card
    // goes on being edited, with its spelling, so that the fix chosen is carried out.
    QFocusEvent menuOpens(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(body, &menuOpens);
    body->executeCommand(1250);
    QFocusEvent menuCloses(QEvent::FocusIn, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(body, &menuCloses);
    EXPECT_EQ(text.GetText(QSRangeSpec(0, text.GetTextLength()), 0), "The eggs are cold.");
    body->textEdit().FocusOut();
}

} // namespace
