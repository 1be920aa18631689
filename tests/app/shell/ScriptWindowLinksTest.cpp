// A paragraph's link marker in a script's window: resting on it shows the Ruru Rired's cards the
// paragraph is linked to in the window's card popover, and nothing while the pointer is elsewhere.
#include "app/shell/QKSPDocument.h"
#include "board/qt/QKItemBox.h"
#include "board/qt/QKItemBoxPopoverController.h"
#include "core/base/QSUUID.h"
#include "core/lists/QSListItem.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSSPText.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "text/ranges/QSPositionSpec.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QCursor>

#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

class ScriptWindowLinksTest : public DocumentWindowFixture {
protected:
    ScriptWindowLinksTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/boards.qsx", mFolder.Path() / "b.qsx");
        mDocument = Open<QKSPDocument>(mFolder.Path() / "b.qsx");
    }
    QSSPText& Text() { return *mDocument->GetSPDocument().GetSPText(); }
    // The wheelhouse's heading, linked to two cards.
    QSSPParagraphRun& Wheelhouse() {
        const std::string all = TextOf(*mDocument);
        const int start = static_cast<int>(all.find("INT. TRAWLER WHEELHOUSE"));
        QSSPParagraphRun* run =
            Text().GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(start));
        EXPECT_NE(run, nullptr);
        return *run;
    }
    QKRozavTextView& View() {
        return *qobject_cast<QKRozavTextView*>(WindowOf(*mDocument).focusWidget());
    }

    QKSPDocument* mDocument = nullptr;
};

TEST_F(ScriptWindowLinksTest, RestingOnALinkMarkerShowsItsCards) {
    ASSERT_NE(mDocument, nullptr);
    // The popover shows the cards that have their place in the script, as the Rozov Edo gives
    // them one.
    const std::set<QSUUID> linked{QSUUIDTools::FromString("b1a7c0de-0002-4b0a-8d00-000000000002"),
                                  QSUUIDTools::FromString("b1a7c0de-0003-4b0a-8d00-000000000003")};
    for (const QSUUID& card : linked)
        mDocument->GetSPDocument().GetScript().FindListItem(card)->SetPageGoal(1, nullptr);
    QSSPParagraphRun& run = Wheelhouse();
    const QSGenericRect<int> marker = Text().Geometry().ToScreenRect(run.GetLinkRect(Text()));
    const QPoint on =
        View().mapToGlobal(QPoint(marker.x + marker.width / 2, marker.y + marker.height / 2));
    QKItemBoxPopoverController* popover =
        QKItemBoxPopoverController::ForWindow(&WindowOf(*mDocument));
    popover->setPointerSource([on] { return on; });

    // Away from the view, the marker shows nothing.
    QCursor::setPos(WindowOf(*mDocument).mapToGlobal(QPoint(-40, -40)));
    run.LinkAction(Text(), 0);
    EXPECT_FALSE(popover->isTimerActive());

    QCursor::setPos(on);
    run.LinkAction(Text(), 0);
    ASSERT_TRUE(popover->isTimerActive()) << "shown once the pointer has rested";
    EXPECT_FALSE(popover->isShown());
    popover->expireTimer(false);
    ASSERT_TRUE(popover->isShown());
    std::set<QSUUID> shown;
    for (QKItemBox* card : popover->cards())
        shown.insert(card->GetID());
    EXPECT_EQ(shown, linked);

    // Leaving the marker closes it at the next check.
    popover->setPointerSource([this] { return View().mapToGlobal(QPoint(600, 600)); });
    popover->expireTimer(true);
    EXPECT_FALSE(popover->isShown());
}

} // namespace
