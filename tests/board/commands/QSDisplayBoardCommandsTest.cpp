#include "board/model/QSDisplayBoard.h"

#include "board/model/QSBoardCommandNumbers.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/events/QSKeyMap.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/ui/QSClipboard.h"
#include "core/ui/QSColorPicker.h"
#include "enginetext/text/QSRozavText.h"
#include "support/board/BoardFixture.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <stdexcept>

using qs::test::BoardTest;
using qs::test::LassoCard;
using qs::test::LassoCardFactory;
using qs::test::TestBoard;

namespace {

// A Ruru Rired of lasso cards that writes down the colours it is asked to apply, and whose
// key handling may fail.
class ColoringBoard : public QSBeatDisplayBoard {
public:
    ColoringBoard() {
        // SetItemFactory is handed the pointer by name. A unique_ptr cannot be copied, so the
        // parameter has to be a reference, and declaring the variable with the base type lets it
        // bind.
        std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<LassoCardFactory>();
        SetItemFactory(factory);
    }
    bool IsEmpty() override { return GetItemCount() == 0; }
    bool HasDisplayData(const QSUUID& id) override { return FindItem(id) != nullptr; }
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
    // Only records the colour; the cards keep theirs. A test that needs a coloured card has to set
    // the colour on its list item.
    void SetSelectedItemsColor(const QSColor& color) override { mColors.push_back(color); }
    // With mKeysFail set this throws before the base class sees the key. Otherwise the event goes
    // on to the base class, so Delete takes its normal path.
    void KeyDown(const QSKeyEvent& event) override {
        if (mKeysFail)
            throw std::runtime_error("no key today");
        QSBeatDisplayBoard::KeyDown(event);
    }
    std::vector<QSColor> mColors;
    bool mKeysFail = false;
};

// Turns each reported exception into its message text, so a test can compare failures as plain
// strings.
class FailureRecorder : public RecordingBoardDelegate {
public:
    void ReportCommandException(QSDisplayBoard&, std::exception_ptr failure) override {
        // An exception_ptr cannot be looked into directly, so it is thrown again and caught here.
        // Something not derived from std::exception would leave this method uncaught.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            mFailures.push_back(e.what());
        }
    }
    std::vector<std::string> mFailures;
};

// Answers at once with a fixed colour and notes the colour it was started from. The notes go into
// a list owned by the factory, since the picker itself is held by a unique_ptr and may be gone
// when the test looks. The factory must therefore outlive its pickers.
class ScriptedPicker : public QSColorPicker {
public:
    ScriptedPicker(std::vector<QSColor>& starts, QSColor answer)
        : mStarts(starts), mAnswer(answer) {}
    QSColor ChooseColor(const QSColor& start) override {
        mStarts.push_back(start);
        return mAnswer;
    }

private:
    std::vector<QSColor>& mStarts;
    QSColor mAnswer;
};

class ScriptedPickerFactory : public QSColorPickerFactory {
public:
    std::unique_ptr<QSColorPicker> CreateColorPicker() override {
        // The answer is copied into the picker at this point, so a test has to set mAnswer before
        // it runs the command.
        return std::make_unique<ScriptedPicker>(mStarts, mAnswer);
    }
    std::vector<QSColor> mStarts;
    // The invalid colour plays the part of a cancelled picker, which is the answer unless a test
    // sets another.
    QSColor mAnswer = QSColor::kInvalid;
};

// Collects the names carried by the clear messages that are sent for one script, in the order they
// arrive.
class ClearCounter : public QSObserver {
public:
    explicit ClearCounter(QSSubject* script) {
        QSNotificationCenter::The().AddObserver(this, QSClearBufferedMessages::kName, script);
    }
    // The notification centre was given a plain pointer to this object, so the registration has to
    // end before the object does.
    ~ClearCounter() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        // A notification with a different message, or with none, gives null here and is skipped.
        const auto* message =
            dynamic_cast<const QSClearBufferedMessages*>(notification.GetMessage());
        if (message != nullptr)
            mNames.insert(mNames.end(), message->GetNames().begin(), message->GetNames().end());
    }
    std::vector<std::string> mNames;
};

// Sets the title, number and kind and leaves the other fields at their defaults. The kind matters
// as much as the number: the same number is handled as "color" and refused as "command".
QSContextMenuItem Entry(int32_t command, const std::string& kind) {
    QSContextMenuItem entry;
    entry.mTitle = "entry";
    entry.mCommandId = command;
    entry.mKind = kind;
    return entry;
}

} // namespace

class DisplayBoardCommandsTest : public BoardTest {
protected:
    DisplayBoardCommandsTest() {
        // The id needs a variable of its own because AddBoard takes its address.
        const QSUUID ruruRired = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &ruruRired);
        // mBoard already exists at this point, as member initialisers run before the constructor
        // body. The delegate is kept in a member too, so tests can read what it recorded.
        mDelegate = std::make_shared<FailureRecorder>();
        mBoard->AddDelegate(mDelegate);
    }

    // Whether the board handled the tag, and the element's enabled flag after it.
    std::pair<bool, bool> Update(int tag, bool enabledBefore = false) {
        auto element = std::make_shared<FakeCommandUIObject>(tag);
        // The tests start the flag at the opposite of what they expect. An update that wrote
        // nothing would then fail the comparison.
        element->mEnabled = enabledBefore;
        QSCommandUIObject ui(element);
        const bool handled = mBoard->UpdateCommand(ui);
        return {handled, element->mEnabled};
    }

    std::shared_ptr<ColoringBoard> mBoard = std::make_shared<ColoringBoard>();
    std::shared_ptr<FailureRecorder> mDelegate;
    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
};

TEST_F(DisplayBoardCommandsTest, EditCommandsWaitForASelectionOrForDataToPaste) {
    for (const int tag : {kQSCutCommand, kQSCopyCommand, kQSClearCommand})
        EXPECT_EQ(Update(tag, true), std::pair(true, false)) << tag;
    EXPECT_EQ(Update(kQSPasteCommand, true), std::pair(true, false)) << "empty clipboard";

    // One selected card is enough to turn Cut, Copy and Clear on, with the clipboard still empty.
    mBoard->SelectItemByID(AddCard(*mBoard, "a", {0, 0, 240, 100}));
    for (const int tag : {kQSCutCommand, kQSCopyCommand, kQSClearCommand})
        EXPECT_EQ(Update(tag), std::pair(true, true)) << tag;

    // The cast holds because mClipboard has installed an InMemoryClipboard as the single instance.
    auto& clipboard =
        static_cast<InMemoryClipboard&>(*QSAbstractSingleton<QSClipboardImp>::Instance());
    for (const QSFourCharCode* type : {&kQSPlainTextClipboardType, &kQSRozavScrapClipboardType,
                                       &kQSRichTextClipboardType, &kQSItemBoxClipboardType}) {
        // Emptied in each round so that every type has to enable Paste by itself, without help
        // from the one before.
        clipboard.Clear(kQSGeneralClipboard);
        QSMemObject data(0, 16);
        // A single byte will do for all four types, since the update asks whether data of the type
        // is there and not whether it can be read.
        data.Write("x", 1);
        QSClipboard::SetData(*type, data, kQSGeneralClipboard);
        EXPECT_EQ(Update(kQSPasteCommand), std::pair(true, true)) << type->ToString();
    }
    // The drag board is not the one a paste reads.
    clipboard.Clear(kQSGeneralClipboard);
    QSMemObject text(0, 16);
    text.Write("x", 1);
    // The same text type enabled Paste from the general clipboard above, so only the choice of
    // clipboard can account for the false here.
    QSClipboard::SetData(kQSPlainTextClipboardType, text, kQSDragClipboard);
    EXPECT_EQ(Update(kQSPasteCommand, true), std::pair(true, false));
}

TEST_F(DisplayBoardCommandsTest, TagsTheBoardDoesNotKnowOrDoesNotRunAnswerFalse) {
    // An unknown tag leaves the element untouched.
    for (const int tag : {9999, 2864, 0}) {
        auto element = std::make_shared<FakeCommandUIObject>(tag);
        element->mEnabled = true;
        QSCommandUIObject ui(element);
        EXPECT_FALSE(mBoard->UpdateCommand(ui)) << tag;
        EXPECT_TRUE(element->mEnabled) << tag;
        // The fake's starting title must survive. Together with the enabled flag this shows that
        // the board wrote nothing to the element.
        EXPECT_EQ(element->mTitle, "untouched") << tag;
        EXPECT_FALSE(mBoard->ExecuteCommand(tag)) << tag;
    }
    // The "Align Selected" submenu updates but does not run.
    mBoard->SelectItemByID(AddCard(*mBoard, "a", {13, 27, 240, 100}));
    EXPECT_EQ(Update(QSBoardCommands::kAlignSelected), std::pair(true, true));
    EXPECT_FALSE(mBoard->ExecuteCommand(QSBoardCommands::kAlignSelected));
    EXPECT_EQ(mBoard->FindItem(Find("a"))->GetRect(), QSGenericRect<int>(13, 27, 240, 100));
}

TEST_F(DisplayBoardCommandsTest, GridCommandsRunOnTheBoard) {
    const QSUUID card = AddCard(*mBoard, "a", {13, 27, 240, 100});
    // Without a selection the command is known but disabled: the first value says handled, the
    // second says not available.
    EXPECT_EQ(Update(QSBoardCommands::kAlignToGrid, true), std::pair(true, false));
    mBoard->SelectItemByID(card);
    EXPECT_EQ(Update(QSBoardCommands::kAlignToGrid), std::pair(true, true));
    EXPECT_TRUE(mBoard->ExecuteCommand(QSBoardCommands::kAlignToGrid));
    // Each coordinate goes to the nearest multiple of 20: 13 moves up to 20 and 27 moves down to
    // 20. The size stays as it was.
    EXPECT_EQ(mBoard->FindItem(card)->GetRect(), QSGenericRect<int>(20, 20, 240, 100));

    ASSERT_TRUE(mBoard->IsSnapToGrid());
    EXPECT_EQ(Update(QSBoardCommands::kSnapToGrid), std::pair(true, true));
    // The command switches the setting over, which is why the test first makes sure that snapping
    // is on.
    EXPECT_TRUE(mBoard->ExecuteCommand(QSBoardCommands::kSnapToGrid));
    EXPECT_FALSE(mBoard->IsSnapToGrid());

    // On a board that is no Ruru Rired both are disabled.
    std::shared_ptr<RecordingBoardDelegate> plainDelegate;
    std::shared_ptr<TestBoard> plain = MakeBoard(plainDelegate);
    auto element = std::make_shared<FakeCommandUIObject>(QSBoardCommands::kSnapToGrid);
    element->mEnabled = true;
    QSCommandUIObject ui(element);
    // The plain board still answers true, since it knows the tag. Being disabled and being unknown
    // are separate results.
    EXPECT_TRUE(plain->UpdateCommand(ui));
    EXPECT_FALSE(element->mEnabled);
}

TEST_F(DisplayBoardCommandsTest, DeleteGoesToTheKeysAndPasteAsksForTheVisibleArea) {
    EXPECT_TRUE(mBoard->ExecuteCommand(kQSClearCommand));
    // Clear reaches the board as a press of the Delete key, so it runs through KeyDown like a real
    // key.
    EXPECT_EQ(mBoard->GetLastKey().GetKeyCode(), QSKeyMap::kDelete);

    mDelegate->mActive = true;
    mDelegate->mVisibleArea = {true, {100, 50, 801, 601}};
    EXPECT_TRUE(mBoard->ExecuteCommand(kQSPasteCommand));
    // The delegate is asked for the visible area once, even though there turns out to be nothing
    // to paste.
    EXPECT_EQ(mDelegate->Calls("visible area").size(), 1u);
    // With nothing on the clipboard the board is unchanged, and nothing failed.
    EXPECT_TRUE(mBoard->IsEmpty());
    // ExecuteCommand hands exceptions to the delegates and does not let them out, so an empty list
    // is the proof that nothing was thrown.
    EXPECT_TRUE(mDelegate->mFailures.empty());
}

TEST_F(DisplayBoardCommandsTest, ACommandThatThrowsIsReportedToEveryDelegateAndCountsAsRun) {
    auto second = std::make_shared<FailureRecorder>();
    // Only this delegate is marked active here, yet the report must reach both.
    second->mActive = true;
    mBoard->AddDelegate(second);
    mBoard->mKeysFail = true;
    // The exception stops inside ExecuteCommand, and the answer is still true: the caller learns
    // that the command was taken, and the delegates learn that it failed.
    EXPECT_TRUE(mBoard->ExecuteCommand(kQSClearCommand));
    EXPECT_EQ(mDelegate->mFailures, (std::vector<std::string>{"no key today"}));
    EXPECT_EQ(second->mFailures, (std::vector<std::string>{"no key today"}));
}

TEST_F(DisplayBoardCommandsTest, ColourEntriesApplyTheirColourAndNoneGivesWhite) {
    ClearCounter clears(&mScript);
    const struct {
        int32_t command;
        const char* kind;
        bool handled;
        QSColor applied;
    } cases[] = {
        {1424, "color", true, QSColor::White()},  // None
        {1426, "color", true, QSColor::kRed},     {1432, "color", true, QSColor::kBrown},
        {1499, "color", true, QSColor::White()},  // a number of no colour
        {1426, "command", false, QSColor::kInvalid},
    };
    // A number without a colour, 1499, falls back to white just as None does. In the last case the
    // kind is wrong, so nothing is applied and its invalid colour is not compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Both records are emptied for each case, so the expected lists can hold one entry and
        // need not grow with the loop.
        mBoard->mColors.clear();
        clears.mNames.clear();
        // The qualified name calls the base class version directly and passes over any override.
        // Calls made inside it are still virtual, so the colour ends up in ColoringBoard's list.
        EXPECT_EQ(mBoard->QSDisplayBoard::HandleCommand(Entry(c.command, c.kind), nullptr),
                  c.handled);
        EXPECT_EQ(mBoard->mColors, c.handled ? std::vector<QSColor>{c.applied}
                                             : std::vector<QSColor>{});
        // Applying a colour sends one clear message with one name, and a refused entry sends none.
        EXPECT_EQ(clears.mNames, c.handled
                                     ? std::vector<std::string>{"Buffered Document was Paginated"}
                                     : std::vector<std::string>{});
    }
}

TEST_F(DisplayBoardCommandsTest, CustomColourStartsThePickerFromTheFirstSelectedCard) {
    ScopedFake<QSColorPickerFactory, ScriptedPickerFactory> pickers;
    // The cast is valid only while `pickers` keeps the scripted factory installed as the single
    // instance.
    auto& factory =
        static_cast<ScriptedPickerFactory&>(QSAbstractSingleton<QSColorPickerFactory>::The());
    // Custom has the kind "command" and not "color", because its number stands for a question to
    // the user and not for a colour.
    const QSContextMenuItem custom = Entry(1442, "command");

    // No selection: the picker starts on None; a cancel applies nothing.
    EXPECT_TRUE(mBoard->QSDisplayBoard::HandleCommand(custom, nullptr));
    EXPECT_EQ(factory.mStarts, (std::vector<QSColor>{QSColor::kNone}));
    EXPECT_TRUE(mBoard->mColors.empty());

    const QSUUID a = AddCard(*mBoard, "a", {0, 0, 240, 100});
    const QSUUID b = AddCard(*mBoard, "b", {300, 0, 240, 100});
    // The colours go straight onto the list items, which is where the command looks for the
    // picker's starting colour.
    mScript.FindListItem(a)->SetColor(QSColor::kGreen);
    mScript.FindListItem(b)->SetColor(QSColor::kPink);
    mBoard->SelectItemByID(a);
    mBoard->SelectItemByID(b);
    factory.mAnswer = QSColor::kBlue;
    // Card b was selected last, so its pink is the start colour, and the blue answer is applied
    // once for the whole selection.
    EXPECT_TRUE(mBoard->QSDisplayBoard::HandleCommand(custom, nullptr));
    EXPECT_EQ(factory.mStarts.back(), QSColor::kPink) << "the newest selection first";
    EXPECT_EQ(mBoard->mColors, (std::vector<QSColor>{QSColor::kBlue}));
}

TEST_F(DisplayBoardCommandsTest, ColourMenuEntriesFollowTheClickedCard) {
    const QSUUID a = AddCard(*mBoard, "a", {0, 0, 240, 100});
    const QSUUID b = AddCard(*mBoard, "b", {300, 0, 240, 100});
    const std::shared_ptr<QSListItem> itemA = mScript.FindListItem(a);
    itemA->SetColor(QSColor::White());
    // Gathers the titles of the checked entries, so one comparison covers both which entry is
    // checked and that no other is.
    const auto checkedOf = [](const QSContextMenuItems& menu) {
        std::vector<std::string> checked;
        for (const auto& entry : menu)
            if (entry->mChecked)
                checked.push_back(entry->mTitle);
        return checked;
    };

    QSContextMenuItems menu = BuildMenuItems({"Cut"});
    mBoard->SelectItemByID(a);
    mBoard->AddColorMenuItems(menu, itemA, QSBoardCommands::kItemColorBase);
    // The colour entries are added behind what the menu already holds: "Cut" stays in front and 14
    // new entries make 15.
    ASSERT_EQ(menu.size(), 15u);
    EXPECT_EQ(menu.front()->mTitle, "Cut");
    EXPECT_EQ(menu[1]->mCommandId, 1424);
    EXPECT_EQ(checkedOf(menu), (std::vector<std::string>{"None"})) << "white is shown as None";

    // Two selected: nothing checked. A card that may not be changed: all disabled.
    mBoard->SelectItemByID(b);
    // The cast is valid because ColoringBoard's factory makes lasso cards.
    std::static_pointer_cast<LassoCard>(mBoard->FindItem(a))->mEnabled = false;
    menu.clear();
    mBoard->AddColorMenuItems(menu, itemA, QSBoardCommands::kConnectionColorBase);
    EXPECT_TRUE(checkedOf(menu).empty());
    // The base passed in shifts the numbers: the last entry is 101442 here, 100000 above the 1442
    // that picks a custom colour for cards.
    EXPECT_EQ(menu.back()->mCommandId, 101442);
    for (const auto& entry : menu)
        EXPECT_FALSE(entry->mEnabled) << entry->mTitle;

    // Without a clicked card every entry is enabled.
    menu.clear();
    mBoard->AddColorMenuItems(menu, nullptr, 0);
    for (const auto& entry : menu)
        EXPECT_TRUE(entry->mEnabled) << entry->mTitle;
    // The base class adds no further entries, even for a clicked card; the qualified call keeps an
    // override from answering.
    EXPECT_TRUE(mBoard->QSDisplayBoard::GetAdditionalContextMenuItems(itemA).empty());
}

TEST_F(DisplayBoardCommandsTest, TheBaseBoardMakesNoItemsAndCountsOnlyCards) {
    std::shared_ptr<RecordingBoardDelegate> delegate;
    std::shared_ptr<TestBoard> plain = MakeBoard(delegate);
    const QSUUID card = AddCard(*plain, "card", {0, 0, 240, 100});
    // The type 6 makes this item a link. It counts among the board's items but not among its
    // cards, hence 2 and 1 below.
    AddCard(*plain, "link", {0, 0, 10, 10}, 6);
    plain->SelectItemByID(card);
    EXPECT_EQ(plain->GetItemCount(), 2);
    EXPECT_EQ(plain->CountItems(), 1) << "a link is no card";

    // The base board makes nothing and returns a nil id, but the card selected above is unselected
    // all the same.
    EXPECT_TRUE(plain->CreateItemAt({50, 50}, 1).is_nil());
    EXPECT_EQ(plain->GetSelectedItemCount(), 0u);
    EXPECT_EQ(plain->CreateItem(mScript.FindListItem(card)), nullptr);
    // Returns the message of the exception, or "none" if the call comes back normally, so a
    // missing throw shows up as a wrong string.
    const auto failure = [](const std::function<void()>& run) -> std::string {
        try {
            run();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "none";
    };
    EXPECT_EQ(failure([&] { plain->AddNewItemAt({0, 0}, 1, QSUUIDTools::Generate()); }),
              "NOT IMPLEMENTED");
    EXPECT_EQ(failure([&] { plain->AddNewItemInRect({0, 0, 1, 1}, 1, QSUUIDTools::Generate()); }),
              "NOT IMPLEMENTED");
    EXPECT_EQ(failure([&] { plain->InsertItemAt(0, card); }), "Needs implementation");
    EXPECT_EQ(plain->GetItemCount(), 2) << "nothing was inserted";
}

TEST_F(DisplayBoardCommandsTest, AnItemMadeAtAPointLandsOnTheGridSelectedAndFocused) {
    struct MakingBoard : TestBoard {
        // Set after the board exists, because the function that makes the item needs the board to
        // add it to.
        std::function<QSUUID(const QSGenericPoint<int>&)> mMake;
        QSUUID AddNewItem(const QSGenericPoint<int>& point, int) override { return mMake(point); }
    };
    auto board = std::make_shared<MakingBoard>();
    const QSUUID list = mScript.GetDefaultSubscriberID(-1);
    mScript.AddBoard(1, board, &list);
    const QSUUID old = AddCard(*board, "old", {0, 0, 240, 100});
    board->SelectItemByID(old);
    // The board is captured by reference. A copied shared_ptr stored in mMake would make the board
    // own itself, and it would not be released.
    board->mMake = [this, &board](const QSGenericPoint<int>& p) {
        return AddCard(*board, "new", {p.x, p.y, 240, 100});
    };
    // The point is put on the grid before AddNewItem sees it: 47 goes down to 40 and 91 goes up to
    // 100, the nearest multiples of 20.
    const QSUUID made = board->CreateItemAt({47, 91}, 1);
    ASSERT_FALSE(made.is_nil());
    EXPECT_EQ(board->FindItem(made)->GetRect(), QSGenericRect<int>(40, 100, 240, 100));
    // The old card was selected before the call, so a list holding only "new" shows that the
    // selection was replaced and not extended.
    EXPECT_EQ(Names(board->GetSelectedItemIDs()), (std::vector<std::string>{"new"}));
    EXPECT_EQ(board->GetCurrentFocusedItem(), made);
}
