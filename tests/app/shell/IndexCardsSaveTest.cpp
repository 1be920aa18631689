// A card's heading or summary typed in the index cards of a script's window and saved while the
// writer is still in the field: File ▸ Save writes what the card shows, as it would once the
// writer had clicked away.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/ui/QSWindow.h"
#include "document/QSSPDocument.h"
#include "indexcards/qt/QKIndexCardCellView.h"
#include "indexcards/qt/QKIndexCardPane.h"
#include "outline/qt/QKSceneView.h"
#include "outline/qt/VZCollectionView.h"
#include "script/document/QSScript.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "windows/display/QSSplitView.h"
#include "windows/wrappers/QSSPWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class IndexCardsSaveTest : public DocumentWindowFixture {
protected:
    IndexCardsSaveTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample());
    }

    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    // The index cards the window shows once View ▸ Index Cards is chosen.
    static QKIndexCardPane* ShowCards(QKSPDocument& document) {
        // Choosing the item is only the first step: the events are processed next so that the new
        // view is in place before it is looked up.
        EXPECT_TRUE(Choose(document, WindowOf(document).itemWithTag(kQSIndexCardsViewCommand)));
        QApplication::processEvents();
        // Each step passes null on when a window, split view or view is missing or of another
        // type, so a caller needs just one check of the result.
        const auto* window = dynamic_cast<QSSPWindow*>(document.GetWindow());
        QSSplitView* split = window != nullptr ? window->GetSplitView() : nullptr;
        auto* view =
            split != nullptr ? dynamic_cast<QKSceneView*>(split->GetActiveView()) : nullptr;
        return view != nullptr ? dynamic_cast<QKIndexCardPane*>(view->GetPane()) : nullptr;
    }
    static QKIndexCardCellView* Card(QKIndexCardPane& pane, int index) {
        // Scrolls to the card before asking for its cell, so that a card outside the visible part
        // can be reached. The cast gives null for a cell of another type.
        pane.GetCollectionView()->scrollToCellAtIndex(index);
        return qobject_cast<QKIndexCardCellView*>(
            pane.GetCollectionView()->cellAtIndex(uint64_t(index)));
    }
    // Reads the scene from the script and not from the card, so a test sees what was committed and
    // not what is merely typed in a field.
    static QSScene SceneOf(QKSPDocument& document, int index) {
        return document.GetSPDocument().GetScript().GetScene(index);
    }
};

} // namespace

TEST_F(IndexCardsSaveTest, SaveWritesTheFieldTheWriterIsStillTypingIn) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QKIndexCardPane* pane = ShowCards(*document);
    ASSERT_NE(pane, nullptr);
    // Both texts are taken before any typing, as later checks are built on them.
    const std::string summary = SceneOf(*document, 0).GetSummaryText();
    const std::string heading = SceneOf(*document, 1).GetSceneHeading();

    pane->BeginEditingSummary(0, {0, 0});
    QApplication::processEvents();
    // The test depends on the field still having focus: text committed by leaving it would prove
    // nothing about the save.
    ASSERT_TRUE(Card(*pane, 0)->summaryView()->hasFocus());
    QTest::keyClicks(Card(*pane, 0)->summaryView(), "Storm coming. ");
    // Saves through the controller, with no click elsewhere first, so the save itself has to
    // commit the field. The commit must come before the file is written, or the document would be
    // left modified.
    ASSERT_TRUE(mController->SaveDocument(*document));
    EXPECT_EQ(SceneOf(*document, 0).GetSummaryText(), "Storm coming. " + summary);
    EXPECT_FALSE(document->IsModified()) << "the save holds the summary it committed";

    pane->BeginEditSceneHeading(1, {0, 0});
    QApplication::processEvents();
    QLineEdit* headingField = Card(*pane, 1)->sceneHeading();
    ASSERT_TRUE(headingField->hasFocus());
    // Selecting all makes the typing replace the heading, whereas the summary above kept its text
    // behind the typed words.
    headingField->selectAll();
    QTest::keyClicks(headingField, "ext. harbour - dawn");
    ASSERT_TRUE(mController->SaveDocument(*document));
    Close(*document);

    // Reads everything back from the file; the first document was closed and its pointer isn't
    // used again.
    QKSPDocument* reopened = Open<QKSPDocument>(Sample());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(SceneOf(*reopened, 0).GetSummaryText(), "Storm coming. " + summary);
    // Typed as "ext. harbour - dawn", the heading comes back in capitals.
    EXPECT_EQ(SceneOf(*reopened, 1).GetSceneHeading(), "EXT. HARBOUR - DAWN");
    // Guards the check above: had the sample carried this heading already, it would pass without
    // any edit being saved.
    EXPECT_NE(heading, "EXT. HARBOUR - DAWN");
}
