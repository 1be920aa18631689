/*
 * Undo on a board is checked at three depths: moves and arrangements through the script's undo
 * manager, a card's text through a history of its own, and the handler a board gets from its
 * delegates. For the text, prepareUndoForListItemAttribute opens a step, CardText::Edit continues
 * it with the old text, and undoing or redoing it activates the recorded pane, notifies the
 * delegates and lets TextStep swap the texts. The order matters: the preparation comes before the
 * edit, and the old text is handed over before it is overwritten.
 */
#include "board/undo/QSBoardUndo.h"

#include "board/undo/QSBeatRectangleUndo.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "support/board/BoardFixture.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/windows/display/TwoPaneWindow.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using qs::test::BoardTest;
using qs::test::TestBoard;
using qs::test::TwoPanes;
using qs::test::TwoPaneWindow;

namespace {

// A card's text field with its own history, as a card editor keeps one.
class CardText : public QSUndoable {
public:
    static constexpr std::int32_t kOldText = 1;

    // One edit; it continues the step the attribute's preparation opened.
    void Edit(const std::string& text) {
        mUndoMgr.StartUndoRecording(0, false, this);
        // The value is the address of mText, which TextStep::SetValue reads as a string and
        // copies. It must be passed before the assignment below, or the step would record the new
        // text.
        SetUndoValue(kOldText, reinterpret_cast<std::intptr_t>(&mText));
        mText = text;
        mUndoMgr.StopUndoRecording(this);
    }
    QSUndoMgr* GetUndoMgr() override { return &mUndoMgr; }
    std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t) override;

    std::string mText = "Old";
    QSUndoMgr mUndoMgr;
};

// Puts the text back that the edit replaced.
class TextStep : public QSUndoObject {
public:
    explicit TextStep(CardText& text) : mCard(text) {}
    // The redo is another TextStep filled while this one is performed, so redoing runs the same
    // code and yields the next undo in turn.
    std::unique_ptr<QSUndoObject> Undo() override {
        auto redo = std::make_unique<TextStep>(mCard);
        PerformUndo(*redo);
        return redo;
    }
    // Only the first text is kept, so a step that is given several values still goes back to the
    // text before the first of them.
    void SetValue(std::int32_t key, std::intptr_t value) override {
        if (key == CardText::kOldText && !mBefore)
            mBefore = *reinterpret_cast<const std::string*>(value);
    }
    // A step is open to an edit only until it holds a text. Once "Old" is recorded, a later edit
    // cannot join it.
    bool CanContinue(std::int32_t actionId, QSUndoable* target) const override {
        return actionId == 0 && target == &mCard && !mBefore;
    }
    // A step that has a handler but no text yet counts as filled, as it does between the
    // attribute's preparation and the edit.
    bool IsEmpty() const override { return !mUndoHandler && !mBefore; }

    // Unset means that nothing was recorded, which an empty string could not express, since a
    // card's text may itself be empty.
    std::optional<std::string> mBefore;

protected:
    void PerformOwnUndo(QSUndoObject& redo) override {
        if (!mBefore)
            return;
        // The current text is saved before it is replaced: with "New" on the card and "Old"
        // recorded, the redo gets "New" and the card gets "Old". The cast needs a TextStep as the
        // redo, which Undo provides.
        static_cast<TextStep&>(redo).mBefore = mCard.mText;
        mCard.mText = *mBefore;
    }

private:
    // Held by reference, so the card must outlive its steps.
    CardText& mCard;
};

std::unique_ptr<QSUndoObject> CardText::MakeUndo(std::int32_t) {
    return std::make_unique<TextStep>(*this);
}

// Writes down the notices around an attribute's undo, with the text as it then stands.
class AttributeDelegate : public RecordingBoardDelegate {
public:
    explicit AttributeDelegate(const CardText& text) : mCard(text) {}
    void WillUndoItemAttribute(QSDisplayBoard&, const QSUUID&, const std::string& name) override {
        mCalls.push_back("will " + name + " " + mCard.mText);
    }
    void DidUndoItemAttribute(QSDisplayBoard&, const QSUUID&, const std::string& name) override {
        mCalls.push_back("did " + name + " " + mCard.mText);
    }

private:
    // A reference and not a copy, so each notice shows the text at that moment and thereby whether
    // it came before or after the change.
    const CardText& mCard;
};

// The text the handler's failure says.
std::string FailureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    // This matches none of the expected messages, so a handler that wrongly succeeds fails the
    // comparison.
    return "no failure";
}

QSSplitViewState PaneState(int16_t activePanel) {
    return QSSplitViewState(0, QSSplitView::kStacked, 1, 6, activePanel, 0, 0);
}

} // namespace

class BoardUndoTest : public BoardTest {
protected:
    BoardUndoTest() {
        mBoard = MakeBoard(mDelegate);
        mA = AddCard(*mBoard, "a", {0, 0, 240, 100});
        mB = AddCard(*mBoard, "b", {400, 0, 240, 100});
        // With snapping off, cards keep the exact frames the tests give them, such as {13, 27,
        // 240, 100}.
        mBoard->SetSnapToGrid(false);
        mWindow.mPanes = &mPanes;
    }
    QSGenericRect<int> RectOf(const QSUUID& id) { return mBoard->FindItem(id)->GetRect(); }

    std::shared_ptr<RecordingBoardDelegate> mDelegate;
    std::shared_ptr<TestBoard> mBoard;
    QSUUID mA;
    QSUUID mB;
    TwoPanes mPanes;
    ScopedFake<QSDisplayMgr, TwoPaneWindow> mDisplays;
    // Declared after mDisplays because members are initialised in that order: the cast is valid
    // only once the fake display manager is in place.
    TwoPaneWindow& mWindow = static_cast<TwoPaneWindow&>(QSAbstractSingleton<QSDisplayMgr>::The());
};

TEST_F(BoardUndoTest, AMoveOfCardsIsUndoneRedoneAndUndoneAgain) {
    const ScopedStringTables tables;
    QSUndoMgr& history = mScript.GetUndoMgr();
    mBoard->MoveItemsBy({mA, mB}, 40, 20, {0, 0});
    ASSERT_EQ(RectOf(mA), QSGenericRect<int>(40, 20, 240, 100));
    ASSERT_TRUE(history.CanUndo());
    EXPECT_EQ(history.GetUndoTitle(), "Undo Move");

    history.Undo();
    EXPECT_EQ(RectOf(mA), QSGenericRect<int>(0, 0, 240, 100));
    EXPECT_EQ(RectOf(mB), QSGenericRect<int>(400, 0, 240, 100));
    EXPECT_EQ(history.GetRedoTitle(), "Redo Move");
    history.Redo();
    EXPECT_EQ(RectOf(mA), QSGenericRect<int>(40, 20, 240, 100));
    // Both cards shift by the same amount: 400 + 40 is 440 and 0 + 20 is 20.
    EXPECT_EQ(RectOf(mB), QSGenericRect<int>(440, 20, 240, 100));
    history.Undo();
    EXPECT_EQ(RectOf(mA), QSGenericRect<int>(0, 0, 240, 100));
    EXPECT_EQ(RectOf(mB), QSGenericRect<int>(400, 0, 240, 100));
    // Nothing is left to undo, so the two cards moved in a single step and adding them in the
    // fixture recorded none.
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.CanRedo());
}

TEST_F(BoardUndoTest, ArrangementsAreUndoneOnceEachWhateverTheCardsPassedThrough) {
    QSUndoMgr& history = mScript.GetUndoMgr();
    mBoard->SelectItemByID(mA);
    mBoard->SelectItemByID(mB);
    mBoard->CascadeSelectedItems({113, 307});
    const QSGenericRect<int> cascadedA = RectOf(mA);
    // If the cascade left the card in place, the undo checks below would prove nothing, so the
    // test stops here. The same holds for the alignment.
    ASSERT_NE(cascadedA, QSGenericRect<int>(0, 0, 240, 100));
    mBoard->SelectItemByID(mA);
    mBoard->AlignSelectedItemsToGrid();
    const QSGenericRect<int> alignedA = RectOf(mA);
    ASSERT_NE(alignedA, cascadedA);
    history.Undo();
    // One undo must land on the cascaded frame itself, not on a frame the card passed through
    // during the alignment.
    EXPECT_EQ(RectOf(mA), cascadedA);
    history.Undo();
    EXPECT_EQ(RectOf(mA), QSGenericRect<int>(0, 0, 240, 100));
    EXPECT_EQ(RectOf(mB), QSGenericRect<int>(400, 0, 240, 100));
    history.Redo();
    history.Redo();
    EXPECT_EQ(RectOf(mA), alignedA);
}

TEST_F(BoardUndoTest, ARefusedTokenChangesNeitherTheBoardNorTheHistory) {
    QSUndoMgr& history = mScript.GetUndoMgr();
    // An off-grid frame gives the alignment something to change. It is set directly on the item,
    // which adds no step to the history.
    mBoard->FindItem(mA)->SetRect({13, 27, 240, 100});
    mBoard->SelectItemByID(mA);
    mBoard->SetCommandDelegate(&mRefusing);
    mBoard->MoveItemsBy({mA}, 40, 20, {0, 0});
    mBoard->AlignSelectedItemsToGrid();
    // The count shows that both commands did ask for a token, so the unchanged frame comes from
    // the refusal and not from commands with nothing to do.
    EXPECT_GE(mRefusing.mRefused, 2) << "the move and the alignment";
    EXPECT_EQ(RectOf(mA), QSGenericRect<int>(13, 27, 240, 100));
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(BoardUndoTest, ACardsTextIsUndoneInThePaneItWasEditedIn) {
    CardText text;
    auto delegate = std::make_shared<AttributeDelegate>(text);
    mBoard->AddDelegate(delegate);
    qs::board::undo::prepareUndoForListItemAttribute({PaneState(2), mBoard, mA, "Title"}, &text);
    text.Edit("New");
    ASSERT_TRUE(text.mUndoMgr.CanUndo());

    text.mUndoMgr.Undo();
    EXPECT_EQ(text.mText, "Old");
    text.mUndoMgr.Redo();
    EXPECT_EQ(text.mText, "New");
    text.mUndoMgr.Undo();
    EXPECT_EQ(text.mText, "Old");
    // Each step focuses the card's control before the text changes, then ends editing after.
    EXPECT_EQ(delegate->mCalls,
              (std::vector<std::string>{"will Title New", "did Title Old", "will Title Old",
                                        "did Title New", "will Title New", "did Title Old"}));
    // Undo, redo and undo activate the pane once each, so the redo carries the handler as well.
    EXPECT_EQ(mPanes.mLog, (std::vector<std::string>{"activate second", "activate second",
                                                      "activate second"}));
}

TEST_F(BoardUndoTest, AnAttributeUndoFailsWithoutItsBoardCardOrPane) {
    CardText text;
    TextStep step(text);
    // A text to put back is set by hand, so that an unchanged card shows the handler stopped
    // before performing the step.
    step.mBefore = "Older";
    TextStep redo(text);
    auto destroyed = std::make_shared<TestBoard>();
    const std::weak_ptr<QSDisplayBoard> gone = destroyed;
    destroyed.reset();
    // Only the pane case asks for panel 2; the other two use panel 1, so that each meets its own
    // failure.
    mPanes.mSecond.reset();
    const struct {
        const char* name;
        QSListItemAttributeDesc desc;
        const char* failure;
    } cases[] = {
        {"board", {PaneState(1), gone, mA, "Title"},
         "Attempting undo on a board that does not exist."},
        {"card", {PaneState(1), mBoard, QSUUIDTools::Generate(), "Title"},
         "Attempting undo on a item that does not exist."},
        {"pane", {PaneState(2), mBoard, mA, "Content"}, "Unexpected split state."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Creating the handler from a bad description must not throw, as this line is outside
        // FailureOf. The checks happen when the handler runs.
        const QSUndoObject::Handler handler = qs::board::undo::createUndoHandler(c.desc);
        EXPECT_EQ(FailureOf([&] { handler(step, redo); }), c.failure);
        EXPECT_EQ(text.mText, "Old") << "the text is left as it is";
    }
    // The recorded first pane still comes back; without a window nothing is activated.
    mWindow.mPanes = nullptr;
    qs::board::undo::createUndoHandler({PaneState(2), mBoard, mA, "Title"})(step, redo);
    EXPECT_EQ(text.mText, "Older");
    // The log also covers the three failed cases above: none of them activated a pane before
    // failing.
    EXPECT_TRUE(mPanes.mLog.empty());
}

TEST_F(BoardUndoTest, TheActiveDelegatesPreparerWins) {
    EXPECT_TRUE(mBoard->PrepareUndo()) << "the base delegate performs the undo";
    struct Preparing : RecordingBoardDelegate {
        QSUndoObject::Handler PrepareUndo(QSDisplayBoard&) override {
            // The handler captures the delegate's plain pointer, so the delegate must still exist
            // when it is called.
            return [this](QSUndoObject&, QSUndoObject&) { mCalls.push_back(mName); };
        }
        using RecordingBoardDelegate::RecordingBoardDelegate;
    };
    auto active = std::make_shared<Preparing>("active");
    active->mActive = true;
    auto inactive = std::make_shared<Preparing>("inactive");
    mBoard->AddDelegate(active);
    // Added last and still passed over: the choice goes by mActive, not by the order of adding.
    mBoard->AddDelegate(inactive);
    QSUndoObject undo;
    QSUndoObject redo;
    mBoard->PrepareUndo()(undo, redo);
    EXPECT_EQ(active->mCalls, (std::vector<std::string>{"active"}));
    EXPECT_TRUE(inactive->mCalls.empty());

    // Without delegates there is none.
    std::shared_ptr<TestBoard> bare = std::make_shared<TestBoard>();
    // The handler returned is empty, so a caller has to test it before calling it.
    EXPECT_FALSE(bare->PrepareUndo());
}
