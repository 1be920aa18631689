/*
 * Drives the find and go-to dialog models through fake pages, which answer the model's questions
 * from plain fields and record what it tells them. The active pane comes from a scoped display
 * manager pointing at the fixture's display, so a null pointer there plays the case of no window.
 * Searches and replacements act on the fixture's script, and the tests compare the page's recorded
 * result with the text and selection left behind.
 */
#include "find/QSFindReplaceDialog.h"

#include "find/QSDocFindReplace.h"
#include "find/QSGotoDialog.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

// The active pane is the test's display, in a script window, or nothing.
class OneDisplay : public QSDisplayMgr {
public:
    // Pane and text display are one object, so a single null takes both away. The active document
    // stays null even while a display is set.
    QSDisplayPane* GetActivePane() const override { return mDisplay; }
    QSTextDisplay* GetActiveTextDisplay() const override { return mDisplay; }
    QSDocument* GetActiveDocument() const override { return nullptr; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return mScriptWindow; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return mDisplay; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }
    QSTextDisplay* mDisplay = nullptr;
    bool mScriptWindow = true;
};

// The page's choices as the test sets them, and what it was told.
class FakeFindPage : public QSFindReplaceDialog {
public:
    void RebuildElements() override { ++mRebuilt; }
    void EnableButtons(bool on) override { mEnabled = on; }
    void BeginAction() override { ++mActions; }
    // Repeats and empty words are kept, so the length of the list counts the calls.
    void UpdateFindHistory() override { mFindHistory.push_back(mFind); }
    void UpdateReplaceHistory() override { mReplaceHistory.push_back(mReplace); }
    std::string GetFindText() override { return mFind; }
    std::string GetReplaceText() override { return mReplace; }
    // With case off and whole words on, "eggs" also matches "Eggs".
    bool GetMatchCase() override { return false; }
    bool GetWholeWords() override { return true; }
    bool GetFindBackwards() override { return false; }
    QSDocFindReplace& GetDocFindReplace() override { return mEngine; }
    void SetResult(const std::string& text) override { mResult = text; }

    // Built without a callable for the display, so the fixture's display can be reached only
    // through the display manager.
    QSDocFindReplace mEngine{nullptr};
    std::string mFind;
    std::string mReplace;
    // Starts as a text the model is not expected to give, so an empty result shows that SetResult
    // was really called with an empty string.
    std::string mResult = "(none)";
    bool mEnabled = false;
    int mRebuilt = 0;
    int mActions = 0;
    std::vector<std::string> mFindHistory;
    std::vector<std::string> mReplaceHistory;
};

class QSFindReplaceDialogTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        // mText is set by the base's SetUp, so this cannot come before it.
        mDisplay.mText = mText;
        mDisplays->mDisplay = &mDisplay;
    }

    ScopedPaneTimers mTimers;
    ScopedStringTables mStrings;
    // Declared ahead of mDialogFactory, which takes a reference to it when built.
    std::vector<std::string> mDialogs;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogFactory{mDialogs};
    ScopedFake<QSDisplayMgr, OneDisplay> mDisplays;
    // Shows the script SetUp builds.
    FakeTextDisplay mDisplay{nullptr};
};

} // namespace

TEST_F(QSFindReplaceDialogTest, FindShowsNotFoundOrNothingAndKeepsTheHistory) {
    FakeFindPage page;
    page.mFind = "silence";
    page.Find();
    EXPECT_EQ(page.mResult, "");
    EXPECT_EQ(mText->GetText(QSRangeSpec(mDisplay.GetSelectionRange()), 0), "Silence");
    // Answer 3 refuses to go on from the other end, so a word that is nowhere in the script ends
    // the search.
    mDialogFactory->mAlertAnswer = 3;
    page.mFind = "zebra";
    page.Find();
    EXPECT_EQ(page.mResult, "Not found");
    // An empty word finds nothing and "Not found" stays on show, yet the call still counts as an
    // action and joins the history.
    page.mFind = "";
    page.Find();
    EXPECT_EQ(page.mResult, "Not found");
    EXPECT_EQ(page.mActions, 3);
    EXPECT_EQ(page.mFindHistory, (std::vector<std::string>{"silence", "zebra", ""}));
}

TEST_F(QSFindReplaceDialogTest, ReplaceAllCountsTheDualDialoguesWithTheRest) {
    FakeFindPage page;
    page.mFind = "eggs";
    page.mReplace = "toast";
    // The script holds the word twice, as "Eggs" in one speech and "eggs" in a later one, and both
    // count because case is off.
    page.ReplaceAll();
    EXPECT_EQ(page.mResult, "2 replaced");

    // mStarts[2] still holds after the replacements, as they fell in later paragraphs. One of the
    // two "toast" now lies in the right column, outside the closed text, so the next count of 2
    // needs the dual dialogue searched as well.
    ASSERT_EQ(
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[2]), false, 0, false),
        mStarts[2]);
    // Moves everything behind it by six characters, so mStarts no longer fits the text and must
    // not be used below. It also supplies the single "Eggs" that the third replacement counts.
    mText->InsertText("Eggs. ", QSRangeSpec(0), false, false);
    page.mFind = "toast";
    page.mReplace = "ham";
    page.ReplaceAll();
    EXPECT_EQ(page.mResult, "2 replaced");
    page.mFind = "eggs";
    page.ReplaceAll();
    EXPECT_EQ(page.mResult, "1 replaced");
    page.ReplaceAll();
    EXPECT_EQ(page.mResult, "Not found");
    // Four calls give four entries: the last one is recorded although it replaced nothing.
    EXPECT_EQ(page.mReplaceHistory.size(), 4u);
}

TEST_F(QSFindReplaceDialogTest, ReplaceTakesTheSelectionAndFindsTheNext) {
    FakeFindPage page;
    page.mFind = "eggs";
    page.mReplace = "ham";
    page.Find();
    ASSERT_EQ(mDisplay.GetSelectionRange().start, mStarts[4]);
    page.Replace();
    // The replacement takes on the capital of the match: "ham" is asked for, "Eggs" is found and
    // "Ham" goes in. "Ham again." is ten characters long, and the paragraph's start still holds
    // because nothing before it changed.
    EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[4], mStarts[4] + 10), 0), "Ham again.");
    // Replace has already moved on to the next match, so no second Find is needed.
    EXPECT_EQ(mText->GetText(QSRangeSpec(mDisplay.GetSelectionRange()), 0), "eggs");
    EXPECT_EQ(page.mResult, "");
}

TEST_F(QSFindReplaceDialogTest, TheButtonsWorkWhileATextIsTheActivePane) {
    FakeFindPage page;
    // mEnabled starts false, so the first check shows that the model switched the buttons on.
    page.UpdateEnabled();
    EXPECT_TRUE(page.mEnabled);
    mDisplays->mDisplay = nullptr;
    page.UpdateEnabled();
    EXPECT_FALSE(page.mEnabled);
}

namespace {

// What the go-to model told its page.
class FakeGotoPage : public QSGotoDialog {
public:
    void SetPages(const std::vector<std::string>& labels) override { mPages = labels; }
    // Scenes and bookmarks are both counted from this one finder, so the number means something
    // only if the model loads the finder with the right kind before it calls the page.
    void RefreshScenes() override { mScenes = GetParDataFinder().GetObjects().size(); }
    void SetRevisions(const QSRevisionMgr::Revisions& revisions) override {
        mRevisions = revisions.size();
    }
    void SetElements(const QSElementList* elements) override { mElements = elements; }
    void RefreshBookmarks() override { mBookmarks = GetParDataFinder().GetObjects().size(); }
    void RefreshLabels() override {}
    int GetGoToType() override { return mType; }
    void SetGoToTypes(const std::vector<std::string>& names) override { mTypes = names; }
    void UpdateDefaultButton() override {}
    void SetTextPaneActive(bool paneActive, bool scriptWindow) override {
        mActive = paneActive;
        mScriptWindow = scriptWindow;
    }

    // The kind chosen on the page; the model asks for it during a refresh, so a test sets it
    // beforehand.
    int mType = 0;
    std::vector<std::string> mTypes;
    std::vector<std::string> mPages;
    size_t mScenes = 0;
    size_t mRevisions = 0;
    size_t mBookmarks = 0;
    const QSElementList* mElements = nullptr;
    bool mActive = false;
    bool mScriptWindow = false;
};

} // namespace

TEST_F(QSFindReplaceDialogTest, GoToOffersPagesAloneOutsideScriptWindows) {
    // The fixture's script fits on one page in this layout, hence the single label "1".
    ScopedFixedWidthLayout layout;
    FakeGotoPage page;
    page.RefreshGoToItems();
    EXPECT_EQ(page.mTypes, (std::vector<std::string>{"Page", "Scene", "Paragraph", "Bookmark",
                                                     "Revision", "Header label"}));
    EXPECT_EQ(page.mPages, std::vector<std::string>{"1"});
    page.UpdateAvailability();
    EXPECT_TRUE(page.mActive);
    EXPECT_TRUE(page.mScriptWindow);

    mDisplays->mScriptWindow = false;
    page.RefreshGoToItems();
    EXPECT_EQ(page.mTypes, std::vector<std::string>{"Page"});
    // With no window at all every kind is offered, and nothing can be used.
    mDisplays->mDisplay = nullptr;
    page.RefreshGoToItems();
    // mScriptWindow is still false here, so the lack of a display is judged ahead of it; otherwise
    // "Page" alone would be offered.
    EXPECT_EQ(page.mTypes.size(), 6u);
    // The first refresh left "1" in this list, so finding it empty shows that the labels were
    // replaced and not just left alone.
    EXPECT_TRUE(page.mPages.empty());
    page.UpdateAvailability();
    EXPECT_FALSE(page.mActive);
}

TEST_F(QSFindReplaceDialogTest, GoToLoadsTheItemsOfItsKind) {
    mText->GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kBookmark, "Here",
                                                        QSPositionSpec(mStarts[3]));
    FakeGotoPage page;
    page.mType = QSGotoDialog::kBookmark;
    page.RefreshGoToItems();
    EXPECT_EQ(page.mBookmarks, 1u);
    // Without an active script document the element list is empty.
    page.mType = QSGotoDialog::kParagraph;
    page.RefreshGoToItems();
    EXPECT_EQ(page.mElements, nullptr);
}
