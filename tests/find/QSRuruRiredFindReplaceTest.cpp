/*
 * Checks find and replace over the titles and contents of beats on a board, and then that the find
 * window's page picks this engine when the matching pane is in front. The engine gets its script
 * through a callback, walks the beats, and shows a hit by selecting its card and setting that
 * card's edit area and selection. The fixture builds three beats and reads those card states back
 * as short strings. Questions to the writer go to a fake dialog factory, which records them and
 * gives a preset answer.
 */
#include "find/QSRuruRiredFindReplace.h"

#include "board/model/QSItem.h"
#include "board/panes/QSRuruRiredPane.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "enginetext/text/QSRozavText.h"
#include "find/QSDocFindReplace.h"
#include "find/QSFindReplaceDialog.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/board/BoardFixture.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "text/ranges/QSRangeSpec.h"
#include "windows/display/QSDisplayMgr.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

class RuruRired : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

// Counts the show messages of the board views.
class ShowNotices : public QSObserver {
public:
    ShowNotices() {
        QSNotificationCenter::The().AddObserver(this, QSUpdateBoardMessage::kName, nullptr);
    }
    // The centre holds this object by pointer, so it has to be taken out before it dies, or a
    // later message would go to a dead observer.
    ~ShowNotices() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification& notification) override {
        // The cast gives null for other kinds of message, and other board updates are passed over.
        // Identifiers are appended without a check for repeats, so a beat shown twice appears
        // twice and fails an exact comparison.
        const auto* message = dynamic_cast<const QSUpdateBoardMessage*>(notification.GetMessage());
        if (message != nullptr && message->GetUpdate() == QSBoardMessageTexts::kShowBoardItem)
            mShown.insert(mShown.end(), message->GetItems().begin(), message->GetItems().end());
    }
    std::vector<QSUUID> mShown;
};

// Three beats whose identifiers order them A, B, C, placed on the board in another order.
class RuruRiredFindTest : public BoardTest {
protected:
    // The board joins the script first, because Beat files its items under the board's identifier.
    // The beats go in as C, A, B, so an engine that followed the board's order instead of the
    // identifiers would start at C and fail the tests.
    RuruRiredFindTest() {
        const QSUUID list = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &list);
        Beat("C", 0x30, "Ending", "a CAT again");
        Beat("A", 0x10, "Opening", "the cat sat");
        Beat("B", 0x20, "Cats and cat", "no match here");
    }

    // Only the first byte differs between beats, so it alone decides their order: 0x10, 0x20, 0x30
    // for A, B, C. The content text gets no undo manager and no tracker.
    void Beat(const std::string& name, unsigned char first, const std::string& title,
              const std::string& content) {
        QSUUID id = QSUUIDTools::Nil();
        id.data[0] = first;
        id.data[15] = 1;
        mIDs[id] = name;
        std::shared_ptr<QSListItem> item = mScript.CreateListItem(1, id);
        item->GetAttributeValue(QSListItemKeys::kTitle)->SetValue(title);
        auto scrap = std::make_shared<QSSPScrapText>();
        scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
        scrap->GetText()->InsertText(content, QSRangeSpec(0, 0), false, false);
        item->GetAttributeValue(QSListItemKeys::kContent)->SetValue(scrap);
        mScript.AddListItem(mBoard->GetSubscriberID(), item);
        item->GetOrCreateDisplayItem(mBoard->GetSubscriberID(),
                                     mBoard->GetItemFactory()->GetItemType(1), mBoard.get());
        mBoard->PushListItemToBack(id);
    }

    std::shared_ptr<QSListItem> Item(const std::string& name) {
        return mScript.FindListItem(Find(name));
    }
    std::shared_ptr<QSItem> Card(const std::string& name) { return mBoard->FindItem(Find(name)); }
    std::string Title(const std::string& name) {
        return Item(name)->GetAttributeValue(QSListItemKeys::kTitle)->GetValue();
    }
    std::string Content(const std::string& name) {
        QSRozavText* text =
            Item(name)->GetAttributeValue(QSListItemKeys::kContent)->GetValue()->GetText();
        return text->GetText(QSRangeSpec(0, text->GetTextLength()), 0);
    }
    // Clears the old selection first and then selects in the order given, so the last name is the
    // newest selected.
    void Select(const std::vector<std::string>& names) {
        mBoard->UnSelectAllItems();
        for (const std::string& name : names)
            mBoard->SelectItemByID(Find(name));
    }
    std::vector<std::string> Selected() { return Names(mBoard->GetSelectedItemIDs()); }
    // The card being edited, its area and the selection in it.
    std::string Where(const std::string& name) {
        const std::shared_ptr<QSItem> card = Card(name);
        const int area = card->GetLastEditState();
        const QSGenericRange<int> range = card->GetEditSelection();
        return name + (area == 0 ? " title " : area == 2 ? " content " : " none ") +
               std::to_string(range.start) + ".." + std::to_string(range.end);
    }

    std::shared_ptr<RuruRired> mBoard = std::make_shared<RuruRired>();
    std::vector<std::string> mDialogs;
    // Built from mDialogs, so it has to be declared after that vector.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogFactory{mDialogs};
    QSRuruRiredFindReplace mEngine{[this] { return &mScript; }};
};

// The answer that sends the search on from the other end; 0 in the test below declines.
constexpr int kYes = 2;

TEST_F(RuruRiredFindTest, FindWalksTitlesThenContentsInIdentifierOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> selected;
        std::string find;
        bool matchCase;
        bool wholeWords;
        int direction;
        std::string expected;
    };
    // Forward, a beat's title comes before its content, and the search starts at the newest
    // selected beat. In the whole word case Cats is refused because of its s, the rest of that
    // title is passed over, the content of B holds no cat, and the hit is CAT at 2 to 5 in C. With
    // match case on, A has only a small cat, so Cat is first met in the title of B.
    const std::vector<Case> cases = {
        {"a content hit", {"A"}, "cat", false, false, 0, "A content 4..7"},
        {"a title before its content", {"B"}, "cat", false, false, 0, "B title 0..3"},
        {"a letter after a title match ends the title", {"B"}, "cat", false, true, 0,
         "C content 2..5"},
        {"match case", {"A"}, "Cat", true, false, 0, "B title 0..3"},
        {"nothing selected starts at the first beat", {}, "ending", false, false, 0,
         "C title 0..6"},
        {"backwards enters a title at its end", {}, "ending", false, false, 1, "C none 0..0"},
        {"backwards from the last beat", {}, "cat", false, false, 1, "C content 2..5"},
        {"the newest of two selected", {"C", "A"}, "sat", false, false, 0, "A content 8..11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A card remembers its last edit area and selection. Clearing them lets each case start
        // from the selected beats alone, not from the hit of the case before.
        for (const char* name : {"A", "B", "C"})
            Card(name)->ResetLastEditState();
        Select(c.selected);
        mEngine.Reset();
        const bool found = mEngine.Find(c.find, c.matchCase, c.wholeWords, c.direction, true);
        const std::string beat = c.expected.substr(0, 1);
        // The table marks a search that must fail by the word none; its first letter names the
        // beat.
        EXPECT_EQ(found, c.expected.find("none") == std::string::npos);
        if (found) {
            EXPECT_EQ(Where(beat), c.expected);
            EXPECT_EQ(Selected(), std::vector<std::string>{beat});
        }
    }
}

TEST_F(RuruRiredFindTest, AHitInAnotherBeatLeavesTheFirstUneditedAndShowsTheBeat) {
    ShowNotices notices;
    Select({"A"});
    ASSERT_TRUE(mEngine.Find("match", false, false, 0, true));
    EXPECT_EQ(Where("B"), "B content 3..8");
    EXPECT_EQ(Card("A")->GetLastEditState(), QSItem::kNotEditing);
    EXPECT_EQ(notices.mShown, std::vector<QSUUID>{Find("B")});

    // The next search goes on inside the same beat's content, then on to the next beat.
    ASSERT_TRUE(mEngine.Find("a", false, true, 0, true));
    // Behind match in B only the word here is left, and the title Ending has no a, so the hit is
    // the first letter of C's content. Whole words would refuse the one in again.
    EXPECT_EQ(Where("C"), "C content 0..1");
    EXPECT_EQ(Card("B")->GetLastEditState(), QSItem::kNotEditing);
}

TEST_F(RuruRiredFindTest, AtTheEndTheWriterIsAskedOnceWhetherToGoOn) {
    for (const int answer : {0, kYes}) {
        SCOPED_TRACE(answer);
        mDialogs.clear();
        mDialogFactory->mAlertAnswer = answer;
        Select({"C"});
        Card("C")->ResetLastEditState();
        mEngine.Reset();
        const bool found = mEngine.Find("the", false, false, 0, false);
        // Stops the test here if nothing was asked, since the next check reads the first entry.
        ASSERT_EQ(mDialogs.size(), 1u);
        EXPECT_NE(mDialogs[0].find("Quillstone has reached the end of your Ruru Rired. "
                                   "[Do you want to continue from the beginning?]"),
                  std::string::npos)
            << mDialogs[0];
        EXPECT_EQ(found, answer == kYes);
        if (found)
            EXPECT_EQ(Where("A"), "A content 0..3");
        else
            EXPECT_EQ(Selected(), std::vector<std::string>{"C"});
    }

    mDialogs.clear();
    // The preset answer is still yes from the last round, so this search wraps at the beginning,
    // meets it a second time and gives up with only one question recorded.
    EXPECT_FALSE(mEngine.Find("nowhere", false, false, 1, false));
    ASSERT_EQ(mDialogs.size(), 1u) << "asked once, searched again without asking";
    EXPECT_NE(mDialogs[0].find("beginning of your Ruru Rired"), std::string::npos);
}

TEST_F(RuruRiredFindTest, ReplaceTakesTitlesAsTypedAndContentsInTheirCase) {
    Select({"B"});
    mEngine.Reset();
    ASSERT_TRUE(mEngine.Find("cat", false, false, 0, true));
    // Only the hit at 0 to 3 changes, and it goes in as typed: Cats becomes dogs, with a small d.
    // In a content the new text follows the case of the old, so CAT becomes DOG below.
    ASSERT_TRUE(mEngine.Replace("cat", "dog", 0));
    EXPECT_EQ(Title("B"), "dogs and cat");

    Select({"C"});
    Card("C")->ResetLastEditState();
    ASSERT_TRUE(mEngine.Replace("cat", "dog", 0)) << "without a hit it finds one first";
    EXPECT_EQ(Content("C"), "a DOG again");
    // One call both found and replaced the word at 2 to 5. The caret is left behind the new text,
    // at 2 plus 3.
    EXPECT_EQ(Where("C"), "C content 5..5");
}

TEST_F(RuruRiredFindTest, ReplaceAllCountsEveryReplacementOverEveryBeatAndShowsNone) {
    ShowNotices notices;
    Select({"C"});
    // The selected beat does not limit the run: one match in A's content, two in B's title and one
    // in C's content make 4.
    EXPECT_EQ(mEngine.ReplaceAll("cat", "dog", false, false), 4);
    EXPECT_EQ(Title("B"), "dogs and dog");
    EXPECT_EQ(Content("A"), "the dog sat");
    EXPECT_EQ(Content("C"), "a DOG again");
    EXPECT_TRUE(notices.mShown.empty());
    EXPECT_TRUE(mDialogs.empty());

    // A replacement that holds its find text is never searched again.
    EXPECT_EQ(mEngine.ReplaceAll("a", "aa", false, false), 6);
    // The six are one in sat, one in and, one in match and three in C's content. Searching the new
    // text again would find an a each time and never end.
    EXPECT_EQ(Content("C"), "aa DOG aagaain");
}

TEST_F(RuruRiredFindTest, NothingFoundAndNoBoardAnswerFalse) {
    Select({"A"});
    EXPECT_FALSE(mEngine.Find("zebra", false, false, 0, true));
    EXPECT_EQ(mEngine.ReplaceAll("zebra", "horse", false, false), 0);

    // A callback that gives a null script. Find is told it may ask here, yet no question is
    // recorded, because there is nothing to search.
    QSRuruRiredFindReplace noScript{[] { return static_cast<QSScript*>(nullptr); }};
    EXPECT_FALSE(noScript.Find("cat", false, false, 0, false));
    EXPECT_FALSE(noScript.Replace("cat", "dog", 0));
    EXPECT_EQ(noScript.ReplaceAll("cat", "dog", false, false), 0);
    EXPECT_EQ(noScript.GetRozavText(), nullptr);
    EXPECT_TRUE(mDialogs.empty());
}

// The find window's page while the Ruru Rired is in front.
class RuruInFront : public QSDisplayMgr {
public:
    // With a pane but no text display or document, the page has only the pane to choose its engine
    // by.
    QSDisplayPane* GetActivePane() const override { return mPane; }
    QSTextDisplay* GetActiveTextDisplay() const override { return nullptr; }
    QSDocument* GetActiveDocument() const override { return nullptr; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return true; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }
    QSDisplayPane* mPane = nullptr;
};

// Answers with fixed search settings, cat to dog, forward and without regard to case, and keeps
// the result text and button state for the test to read.
class Page : public QSFindReplaceDialog {
public:
    void RebuildElements() override {}
    void EnableButtons(bool on) override { mEnabled = on; }
    void BeginAction() override {}
    void UpdateFindHistory() override {}
    void UpdateReplaceHistory() override {}
    std::string GetFindText() override { return "cat"; }
    std::string GetReplaceText() override { return "dog"; }
    bool GetMatchCase() override { return false; }
    bool GetWholeWords() override { return false; }
    bool GetFindBackwards() override { return false; }
    QSDocFindReplace& GetDocFindReplace() override { return mEngine; }
    void SetResult(const std::string& text) override { mResult = text; }
    QSDocFindReplace mEngine{nullptr};
    std::string mResult;
    bool mEnabled = false;
};

TEST(RuruRiredFindPageTest, TheRuruRiredPaneInFrontSearchesItsCards) {
    std::vector<std::string> dialogs;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> factory{dialogs};
    // Both fakes are in place before the pane and page are built and, as locals are destroyed in
    // reverse order, outlast them.
    ScopedFake<QSDisplayMgr, RuruInFront> displays;
    QSRuruRiredPane pane;
    displays->mPane = &pane;
    Page page;
    page.UpdateEnabled();
    EXPECT_TRUE(page.mEnabled);
    EXPECT_EQ(&page.GetEngine(), &page.GetRuruRiredFindReplace());
    // No active script: nothing to search, and no question.
    page.Find();
    EXPECT_EQ(page.mResult, QSFindReplaceDialog::kNotFound);
    page.ReplaceAll();
    EXPECT_EQ(page.mResult, QSFindReplaceDialog::kNotFound);
    EXPECT_TRUE(dialogs.empty());

    // The same page now gives its document engine, so the choice is made on each call and not kept
    // from the first.
    displays->mPane = nullptr;
    EXPECT_EQ(&page.GetEngine(), &page.mEngine);
}

} // namespace
