// A script reopens with its window and panes as they were left.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextData.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSSplitViewState.h"
#include "windows/qt/wrappers/QKSPWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Leaves a script's window in a known state, opens the file again and compares the new window with
// that state. The first test goes through the program's own saving, by way of Reopen. The other
// two edit the sample's WindowState element as plain text and open the result, which lets them try
// frames and a mode without first bringing a window into them. All three start from the copy that
// the constructor puts in the fixture's folder.
std::string ReadFile(const fs::path& file) {
    // Binary mode leaves line endings alone, so a script read here and written back differs in
    // nothing but the replaced element.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a test opens it.
    std::ofstream(file, std::ios::binary) << bytes;
}

class ScriptWindowStateTest : public DocumentWindowFixture {
protected:
    ScriptWindowStateTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", mFolder.Path() / "a.qsx");
    }
    static QKSplitView& Panes(QKSPDocument& document) {
        // The cast is to a reference, so a window of another class throws std::bad_cast instead of
        // yielding a null pointer.
        return *dynamic_cast<QKSPWindow&>(*document.GetWindow()).GetQKSplitView();
    }
    static QSSPTextData& Options(QKSPDocument& document) {
        return document.GetSPDocument().GetSPText()->GetTextData();
    }
    // Saves the document elsewhere, closes it and opens the copy.
    QKSPDocument* Reopen(QKSPDocument& document) {
        QSFileSpec copy(mFolder.Path() / "b.qsx");
        document.SaveTo(copy);
        // From here on the caller must use the returned document; the one it passed in, its panes
        // and its options belong to a closed window.
        Close(document);
        return Open<QKSPDocument>(copy.GetPath());
    }
};

TEST_F(ScriptWindowStateTest, ASplitWindowWithItsCardSettingsReopensAsItWasLeft) {
    QKSPDocument* script = Open<QKSPDocument>(mFolder.Path() / "a.qsx");
    ASSERT_NE(script, nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Placed relative to the usable screen area, so a panel or a second monitor does not push it
    // off. With an area starting at 0, 25 the frame is 30, 65, 600 by 500.
    const QSGenericRect<int> frame{area.x() + 30, area.y() + 40, 600, 500};
    script->GetWindow()->SetFrame(frame);
    QKSplitView& panes = Panes(*script);
    ASSERT_TRUE(panes.ExecuteCommand(kQSSplitSideBySideCommand));
    // Both panes show the one script text, in page view (the sample keeps normal view).
    panes.GetSecondView()->SetDisplayMode(0);
    panes.SetSplitterPosition(250, false);
    panes.ActivateView(panes.GetSecondView());
    Options(*script).SetCardsAcross(4);
    Options(*script).SetShowSummary(false);
    // The arrangement and the native data are held by value, as they are compared after this
    // document has closed.
    const QSPaneArrangement left = QSSplitViewState(panes).GetArrangement();
    // Without these two checks a split that did not take would go unnoticed here, since two
    // unsplit windows also agree with each other.
    ASSERT_EQ(left.mSplitState, QSSplitView::kSideBySide);
    ASSERT_EQ(left.mActivePanel, 2);
    const std::string saved = script->GetNativeData();

    QKSPDocument* reopened = Reopen(*script);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetWindow()->GetFrame(), frame);
    const QSPaneArrangement shown = QSSplitViewState(Panes(*reopened)).GetArrangement();
    EXPECT_EQ(shown.mSplitState, left.mSplitState);
    // Compared with the position read back from the first window, not with 250, so an adjustment
    // by the split view itself is no difference.
    EXPECT_EQ(shown.mSplitterPosition, left.mSplitterPosition);
    EXPECT_EQ(shown.mFirstPanelType, 1);
    EXPECT_EQ(shown.mFirstPaneMode, 0);
    EXPECT_EQ(shown.mSecondPanelType, 1);
    EXPECT_EQ(shown.mSecondPaneMode, 0);
    EXPECT_EQ(shown.mActivePanel, 2);
    EXPECT_EQ(Options(*reopened).GetCardsAcross(), 4);
    EXPECT_FALSE(Options(*reopened).GetShowSummary());
    EXPECT_EQ(reopened->GetNativeData(), saved);
}

TEST_F(ScriptWindowStateTest, AnAbsurdFrameFromAFileOpensOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QKSPDocument* plain = Open<QKSPDocument>(mFolder.Path() / "a.qsx");
    ASSERT_NE(plain, nullptr);
    // The frame that the untouched sample gets, which the cases with an unusable frame must fall
    // back to.
    const QSGenericRect<int> opensAt = plain->GetWindow()->GetFrame();
    Close(*plain);
    struct Case {
        const char* name;
        const char* element;
        QSGenericRect<int> frame;
    };
    const Case cases[] = {
        {"wider than any screen, left of it: as wide as the screen",
         R"(<WindowState Left="-50" Top="10" Width="999999" Height="300" Mode="Normal"/>)",
         {area.x(), 10, area.width(), 300}},
        {"wholly below the screen: where a window opens",
         R"(<WindowState Left="10" Top="99999" Width="400" Height="300" Mode="Normal"/>)", opensAt},
        {"no width: where a window opens",
         R"(<WindowState Left="10" Top="10" Width="0" Height="300" Mode="Normal"/>)", opensAt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string xml = ReadFile(mFolder.Path() / "a.qsx");
        const std::size_t at = xml.find("<WindowState");
        // Replaces the element from its opening bracket through the closing "/>", whose two
        // characters are the 2. Found at 100 with the end at 180, it takes 82 characters. The
        // sample must contain the element: with at equal to npos, replace throws
        // std::out_of_range.
        xml.replace(at, xml.find("/>", at) + 2 - at, c.element);
        const fs::path file = mFolder.Path() / "absurd.qsx";
        WriteFile(file, xml);
        QKSPDocument* script = Open<QKSPDocument>(file);
        ASSERT_NE(script, nullptr);
        // The window system may shift a window by its own frame's width to keep that on the
        // screen too.
        const QSGenericRect<int> frame = script->GetWindow()->GetFrame();
        EXPECT_NEAR(frame.x, c.frame.x, 2);
        EXPECT_EQ(frame.y, c.frame.y);
        EXPECT_EQ(frame.width, c.frame.width);
        EXPECT_EQ(frame.height, c.frame.height);
        // Each case writes the same absurd.qsx, so the script is closed before the next one
        // replaces it.
        Close(*script);
    }
}

TEST_F(ScriptWindowStateTest, AMaximisedWindowReopensMaximised) {
    std::string xml = ReadFile(mFolder.Path() / "a.qsx");
    const std::size_t at = xml.find("<WindowState");
    // The frame is an ordinary one, so what makes the window open maximised is the Mode attribute.
    xml.replace(at, xml.find("/>", at) + 2 - at,
                R"(<WindowState Left="30" Top="40" Width="600" Height="500" Mode="Maximized"/>)");
    const fs::path file = mFolder.Path() / "maximised.qsx";
    WriteFile(file, xml);
    QKSPDocument* script = Open<QKSPDocument>(file);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->GetWindow()->GetWindowState(), kQSWindowMaximised);
}

} // namespace
