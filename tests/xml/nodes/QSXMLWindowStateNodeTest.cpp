/*
 * Saves a window's frame and mode in a WindowState element and restores them, using a fake window.
 * With a window, Read puts the state straight into it and Write takes it from there. Without one,
 * the document keeps what was read, writes that back, and hands it to the window when
 * RestoreKeptWindowState is called. A frame without a usable size is dropped together with its
 * mode, so the window stays as it was.
 */
#include "xml/nodes/QSXMLWindowStateNode.h"

#include "support/core/FakeWindow.h"
#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <string>


namespace {

using Rect = QSGenericRect<int>;

class QSXMLWindowStateNodeTest : public testing::Test {
protected:
    QSDocument& Document() { return *mPlatform.GetDocument(); }

    // Reads a root with the children into the document: the cursor is back on the root after.
    void Read(const std::string& children) {
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
        QSXMLWindowStateNode(*xml, Document()).Read();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_TRUE(xml->MoveToChild("Next"));
    }

    std::string Written() {
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Quillstone");
        QSXMLWindowStateNode(*xml, Document()).Write();
        return WrittenElements(*xml);
    }

    FakeWindowPlatformDocument mPlatform;
    // A reference into mPlatform, which therefore has to be declared first.
    FakeWindow& mWindow = mPlatform.mWindow;
};

} // namespace

TEST_F(QSXMLWindowStateNodeTest, AFrameAndModeAreWrittenAndReadBack) {
    struct Case {
        int32_t mode;
        const char* text;
    } const cases[] = {{kQSWindowNormal, "Normal"},
                       {kQSWindowMaximised, "Maximized"},
                       {kQSWindowMinimised, "Minimized"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The frame lists left, top, width and height, as the attributes written below show: 100,
        // 50, 800 and 600.
        mWindow.mFrame = {100, 50, 800, 600};
        mWindow.mState = c.mode;
        const std::string written = Written();
        EXPECT_EQ(written, std::string("<Quillstone><WindowState Height=\"600\" Left=\"100\" "
                                       "Mode=\"") +
                               c.text + "\" Top=\"50\" Width=\"800\"/></Quillstone>");
        // Cleared, so that the values checked after Read can only come from the XML.
        mWindow.mFrame = {};
        mWindow.mState = kQSWindowNoState;
        // Strips the 12 characters of the root's start tag and the 13 of its end tag, because Read
        // wraps the children in a root again.
        Read(written.substr(std::string("<Quillstone>").size(),
                            written.size() - std::string("<Quillstone></Quillstone>").size()));
        EXPECT_EQ(mWindow.mFrame, (Rect{100, 50, 800, 600}));
        EXPECT_EQ(mWindow.mState, c.mode);
    }
}

TEST_F(QSXMLWindowStateNodeTest, WithoutAWindowTheStateReadWaitsForTheWindowAndIsWrittenBack) {
    mPlatform.mShowsWindow = false;
    EXPECT_EQ(Written(), "<Quillstone><WindowState Height=\"0\" Left=\"0\" Mode=\"Normal\" "
                         "Top=\"0\" Width=\"0\"/></Quillstone>");
    const Rect made = mWindow.mFrame;
    Read(R"(<WindowState Left="10" Top="20" Width="500" Height="400" Mode="Maximized"/>)");
    EXPECT_EQ(mWindow.mFrame, made);
    // A document saved before it has a window keeps what its file held.
    EXPECT_EQ(Written(), "<Quillstone><WindowState Height=\"400\" Left=\"10\" "
                         "Mode=\"Maximized\" Top=\"20\" Width=\"500\"/></Quillstone>");

    // The window it gets takes the state, once.
    mPlatform.mShowsWindow = true;
    Document().RestoreKeptWindowState();
    EXPECT_EQ(mWindow.mFrame, (Rect{10, 20, 500, 400}));
    EXPECT_EQ(mWindow.mState, kQSWindowMaximised);
    // The frame is put back so that a second restoring would show; the kept state was used up by
    // the first.
    mWindow.mFrame = made;
    Document().RestoreKeptWindowState();
    EXPECT_EQ(mWindow.mFrame, made);
}

TEST_F(QSXMLWindowStateNodeTest, ReadsTheFileDefensively) {
    const Rect made{1, 2, 3, 4};
    // Rows that expect made are those where nothing is applied: the zero frame does not even bring
    // its Maximized mode. Negative places are treated less strictly and become 0, and a value
    // above 32767 is cut to it, even 40000000000, which no 32-bit int holds. Modes are matched
    // with their capitals, so maximized is normal.
    struct Case {
        const char* name;
        const char* children;
        Rect frame;
        int32_t mode;
    } const cases[] = {
        {"no element", "", made, kQSWindowNormal},
        {"no width", R"(<WindowState Left="10" Top="10" Height="400"/>)", made, kQSWindowNormal},
        {"a height that is no number",
         R"(<WindowState Left="10" Top="10" Width="500" Height="tall"/>)", made, kQSWindowNormal},
        {"a zero frame, as a window-less conversion saves",
         R"(<WindowState Left="0" Top="0" Width="0" Height="0" Mode="Maximized"/>)", made,
         kQSWindowNormal},
        {"a negative width", R"(<WindowState Left="10" Top="10" Width="-500" Height="400"/>)",
         made, kQSWindowNormal},
        {"negative places read as 0",
         R"(<WindowState Left="-20" Top="-5" Width="500" Height="400" Mode="Normal"/>)",
         {0, 0, 500, 400}, kQSWindowNormal},
        {"absurd sizes are cut",
         R"(<WindowState Left="99999" Top="40000000000" Width="2147483647" Height="65536"/>)",
         {32767, 32767, 32767, 32767}, kQSWindowNormal},
        {"a mode in small letters is normal",
         R"(<WindowState Left="1" Top="1" Width="5" Height="5" Mode="maximized"/>)",
         {1, 1, 5, 5}, kQSWindowNormal},
        {"an unknown mode is normal",
         R"(<WindowState Left="1" Top="1" Width="5" Height="5" Mode="Hidden"/>)", {1, 1, 5, 5},
         kQSWindowNormal},
        {"no mode is normal", R"(<WindowState Left="1" Top="1" Width="5" Height="5"/>)",
         {1, 1, 5, 5}, kQSWindowNormal},
        {"minimized", R"(<WindowState Left="1" Top="1" Width="5" Height="5" Mode="Minimized"/>)",
         {1, 1, 5, 5}, kQSWindowMinimised},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each row, since a rejected state leaves whatever the row before had set.
        mWindow.mFrame = made;
        mWindow.mState = kQSWindowNormal;
        Read(c.children);
        EXPECT_EQ(mWindow.mFrame, c.frame);
        EXPECT_EQ(mWindow.mState, c.mode);
    }
}
