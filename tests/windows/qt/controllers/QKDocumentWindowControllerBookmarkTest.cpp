// Going to a bookmark by its name, as a link into the program asks the document's window.
#include "windows/qt/controllers/QKDocumentWindowController.h"

#include "core/base/QSAbstractSingleton.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "support/windows/qt/controllers/ScriptDocumentWindow.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"

#include <gtest/gtest.h>

namespace {

TEST(QKDocumentWindowControllerBookmarkTest, TheNamedBookmarksParagraphIsSelected) {
    ScopedFake<QSDisplayMgr, QKDisplayMgr> displays;
    ScopedFake<QSApp, ValidationApp> application;
    qs::test::ScriptDocumentWindow window;
    window.Text().InsertText("INT. HALL - DAY\rShe waits.\rHe runs.", QSRangeSpec(0), false, false);
    // The first two paragraphs take 15 + 1 and 10 + 1 characters with their returns, so the third
    // starts at 15 + 1 + 10 + 1 = 27. The bookmark sits on that start, which is also where the
    // selection has to begin after the jump.
    window.Text().GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kBookmark, "Chase",
                                                               QSPositionSpec(27));
    window.Activate();
    ASSERT_NE(window.Controller().textDisplay(), nullptr);

    // The bookmark is stored as "Chase" and asked for as "chase", so an exact comparison of the
    // names would leave the selection where it was.
    window.Controller().goToBookmarkNamed("chase");
    EXPECT_EQ(window.Text().GetSelection().start, 27) << "the name in any letter case";
    // The selection is first moved off the bookmark, so a jump to 27 for the unknown name would
    // show.
    window.Text().Selection().SetSelection(QSRangeSpec(3), false);
    window.Controller().goToBookmarkNamed("Nowhere");
    EXPECT_EQ(window.Text().GetSelection().start, 3) << "nothing moves";
    EXPECT_EQ(window.Text().GetSelection().end, 3);
}

} // namespace
