// The window of a collaboration session's script: its View menu and toolbar offer only what leaves
// every writer's window as it is, the page view and the Ruru Rired, until the session ends.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/FakeCollabController.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"
#include "windows/qt/toolbar/QKSegmentedControlToolbarItem.h"
#include "windows/qt/toolbar/QKSplitToolbarItem.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Opens a copy of a script in a document window, shares its document through a collaboration
// session, and asks the window which commands it still lets through. It asks by three routes: the
// validator of the menu items, the toolbar's split item and the toolbar's view segments. The
// constructor copies and opens the script, so a test asserts that it opened, then shares it, then
// asks. The second test also drops the session and expects the answers to turn round.
constexpr int32_t kBarred[] = {kQSSpeedViewCommand,       kQSNormalViewCommand,
                               kQSIndexCardsViewCommand,  kQSIndexCardsScriptViewCommand,
                               kQSOutlineViewCommand,     kQSSplitSideBySideCommand,
                               kQSSplitStackedCommand,    kQSUnsplitCommand,
                               kQSSwapPanelsCommand};

class ScriptWindowSessionTest : public DocumentWindowFixture {
protected:
    // A constructor is no place for a fatal assertion, so the result is kept as it is and each
    // test checks mDocument for null before it shares.
    ScriptWindowSessionTest() {
        fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "menu-walk.qsx", mFolder.Path() / "a.qsx");
        mDocument = Open<QKSPDocument>(mFolder.Path() / "a.qsx");
    }

    QKQuillstoneDocumentWindow& Window() { return WindowOf(*mDocument); }
    bool MenuAllows(int32_t command) {
        QAction* item = Window().itemWithTag(command);
        // A command without an item fails here as well as answering false; otherwise an expected
        // false could hide a number that no menu carries.
        EXPECT_NE(item, nullptr) << command;
        return item != nullptr && QKMenuValidation::ValidateItem(*item, &Window());
    }
    // The toolbar validated as its timer validates it.
    QKDocumentToolbar& Toolbar() {
        auto* toolbar = Window().findChild<QKDocumentToolbar*>();
        EXPECT_NE(toolbar, nullptr);
        // Validated on each call, so that a state left from before the session was shared or
        // dropped is not read as the present one.
        toolbar->validateItems();
        return *toolbar;
    }
    bool SplitItemAllows(int32_t command) {
        return Toolbar().findChild<QKSplitToolbarItem*>()->itemWithTag(command)->isEnabled();
    }
    bool ViewSegmentsAllowed() {
        auto* views = Toolbar().findChild<QKSegmentedControlScriptViewItem*>();
        // True means that every segment is enabled, false that at least one is not.
        bool enabled = true;
        for (QAbstractButton* segment : views->segmentedControl().buttons())
            enabled = enabled && segment->isEnabled();
        return enabled;
    }

    QKSPDocument* mDocument = nullptr;
    // Built before the constructor's body opens the script, and destroyed before the base
    // fixture's members.
    ScopedCollabController mSession;
};

TEST_F(ScriptWindowSessionTest, TheSharedScriptsWindowOffersOnlyThePageViewAndTheBoard) {
    ASSERT_NE(mDocument, nullptr);
    mSession->ShareMainDocument(mDocument->GetDocument()->shared_from_this(), 1);

    for (const int32_t command : kBarred)
        EXPECT_FALSE(MenuAllows(command)) << command;
    EXPECT_TRUE(MenuAllows(kQSPageViewCommand));
    EXPECT_TRUE(MenuAllows(kQSOtherViewCommand));
    EXPECT_FALSE(SplitItemAllows(kQSSplitSideBySideCommand));
    EXPECT_FALSE(SplitItemAllows(kQSSplitStackedCommand));
    EXPECT_FALSE(ViewSegmentsAllowed());
}

TEST_F(ScriptWindowSessionTest, TheViewsComeBackWhenTheSessionEnds) {
    ASSERT_NE(mDocument, nullptr);
    mSession->ShareMainDocument(mDocument->GetDocument()->shared_from_this(), 1);
    // Shows that the session does bar a view; without it, the expectations after the drop could
    // pass although sharing had changed nothing.
    ASSERT_FALSE(MenuAllows(kQSOutlineViewCommand));

    mSession.Drop();
    for (const int32_t command : {kQSSpeedViewCommand, kQSNormalViewCommand,
                                  kQSIndexCardsViewCommand, kQSOutlineViewCommand,
                                  kQSSplitSideBySideCommand, kQSSplitStackedCommand})
        EXPECT_TRUE(MenuAllows(command)) << command;
    EXPECT_TRUE(SplitItemAllows(kQSSplitSideBySideCommand));
    EXPECT_TRUE(SplitItemAllows(kQSSplitStackedCommand));
    EXPECT_TRUE(ViewSegmentsAllowed());

    // Chosen from the menu, a view the session barred shows again.
    ASSERT_TRUE(Choose(*mDocument, Window().itemWithTag(kQSOutlineViewCommand)));
}

} // namespace
