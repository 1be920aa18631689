/*
 * Checks how the SplitState element is read into a script window and into the script's text
 * options, and how it is written back. A fake window records the arrangements it is given and logs
 * the pane calls, so a case can check the result and the order of calls. With a window, an element
 * leads to two arrangements, a plain default and then its own; without one, the document keeps the
 * arrangement and the panes. The text options are set either way.
 */
#include "xml/nodes/QSXMLSplitStateNode.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/ui/QSWindow.h"
#include "document/QSSPDocument.h"
#include "document/QSSPWindowPanes.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextData.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/formats/QSFontTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

struct Pane {
    int16_t type = 0;
    int32_t mode = 0;
    bool operator==(const Pane&) const = default;
};

// A script window that shows what it is told and records the calls that reach it.
class FakePanesWindow : public QSNullWindow, public QSSPWindowPanes {
public:
    QSPaneArrangement GetCurrentArrangement() const override { return mCurrent; }
    // Leaves no entry in mLog, so the logs below list only the calls for single panes. Without a
    // split the second pane's type becomes 0 whatever the arrangement says, but its mode is still
    // taken over.
    void ApplyArrangement(const QSPaneArrangement& arrangement) override {
        mApplied.push_back(arrangement);
        mPanes[0] = {arrangement.mFirstPanelType, arrangement.mFirstPaneMode};
        mPanes[1] = {arrangement.mSplitState != 0 ? arrangement.mSecondPanelType : int16_t{0},
                     arrangement.mSecondPaneMode};
        mCurrent = arrangement;
    }
    bool HasSplitView() const override { return mHasSplitView; }
    bool IsSplit() const override { return mCurrent.mSplitState != 0; }
    // Panes are numbered from 1 while the array starts at 0: pane 2 is mPanes[1]. Only 1 and 2 are
    // valid here.
    int16_t GetPaneType(int pane) const override { return mPanes[pane - 1].type; }
    int32_t GetPaneMode(int pane) const override { return mPanes[pane - 1].mode; }
    // Changes the pane but not mCurrent, which keeps the types and modes of the last
    // ApplyArrangement. What a pane shows in the end is therefore checked in mPanes.
    void SetPane(int pane, int16_t type, int32_t mode) override {
        mPanes[pane - 1] = {type, mode};
        mLog.push_back("pane " + std::to_string(pane) + " " + std::to_string(type) + "/" +
                       std::to_string(mode));
    }
    void SetActiveView(int pane) override { mLog.push_back("active " + std::to_string(pane)); }
    void SyncSelection(int pane) override { mLog.push_back("sync " + std::to_string(pane)); }
    void RefreshText(int pane) override { mLog.push_back("refresh " + std::to_string(pane)); }

    QSPaneArrangement mCurrent;
    std::vector<QSPaneArrangement> mApplied;
    Pane mPanes[2];
    std::vector<std::string> mLog;
    bool mHasSplitView = true;
};

class WindowedScriptPlatform : public QSFlagPlatformDocument {
public:
    // The base is constructed before mWindow and mHasWindow, so the document gets a pointer whose
    // window does not exist yet and must not ask for it in its constructor.
    WindowedScriptPlatform() : QSFlagPlatformDocument(new QSSPDocument(this)) {}
    QSWindow* GetWindow() override { return mHasWindow ? &mWindow : nullptr; }

    FakePanesWindow mWindow;
    bool mHasWindow = true;
};

class QSXMLSplitStateNodeTest : public EngineTextTest {
protected:
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSPTextData& Options() { return Document().GetSPText()->GetTextData(); }

    // Leaves in the fake's two lists only the calls of this read. The panes, the current
    // arrangement and the text options are not reset and carry over to the next read.
    void Read(const std::string& children) {
        mWindow.mApplied.clear();
        mWindow.mLog.clear();
        // The Next sibling is found below only if the reader went back up to the root after its
        // element.
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
        QSXMLSplitStateNode(*xml, Document()).Read();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_TRUE(xml->MoveToChild("Next"));
    }

    std::string Written() {
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Quillstone");
        QSXMLSplitStateNode(*xml, Document()).Write();
        return WrittenElements(*xml);
    }

    // The table knows one family of the fonts the cases name.
    ScopedFake<QSFontTable, QSFontTable> mFonts{std::vector<std::string>{"FreeMono"}};
    WindowedScriptPlatform mPlatform;
    // Has to stay below mPlatform: members are built in the order of declaration, and this one
    // refers into it.
    FakePanesWindow& mWindow = mPlatform.mWindow;
};

} // namespace

TEST_F(QSXMLSplitStateNodeTest, WithoutTheElementTheWindowShowsOneScriptPaneInPageView) {
    Read("");
    ASSERT_EQ(mWindow.mApplied.size(), 1U);
    const QSPaneArrangement& applied = mWindow.mApplied[0];
    EXPECT_EQ(applied.mSplitState, 0);
    EXPECT_EQ(applied.mFirstPanelType, 1);
    EXPECT_EQ(applied.mFirstPaneMode, 0);
    EXPECT_EQ(applied.mActivePanel, 1);
    EXPECT_EQ(applied.mSplitterPosition, 0);
    EXPECT_EQ(mWindow.mLog, (std::vector<std::string>{"sync 1"}));
}

TEST_F(QSXMLSplitStateNodeTest, ASplitWithOnePanelShowsTheSecondPaneAsTheFirstWasMade) {
    Read(R"(<SplitState SplitMode="Vertical" ActivePanel="2" SplitterPosition="320">)"
         R"(<ScriptPanel DisplayMode="Normal"/></SplitState>)");
    // The default arrangement comes first even when the element is there, and the element's own is
    // the second.
    ASSERT_EQ(mWindow.mApplied.size(), 2U);
    const QSPaneArrangement& applied = mWindow.mApplied[1];
    EXPECT_EQ(applied.mSplitState, 2);
    EXPECT_EQ(applied.mSplitterPosition, 320);
    EXPECT_EQ(applied.mActivePanel, 2);
    // The arrangement carries type 1 and mode 0 for the second pane; the Normal of the only panel,
    // mode 2, does not reach it.
    EXPECT_EQ(applied.mSecondPanelType, 1);
    EXPECT_EQ(applied.mSecondPaneMode, 0);
    // The first pane is set, refreshed and synced before the active view is chosen. Pane 2 has no
    // entry of its own, since there is no second panel to set it.
    EXPECT_EQ(mWindow.mLog, (std::vector<std::string>{"sync 1", "pane 1 1/2", "refresh 1",
                                                      "sync 1", "active 2"}));
    EXPECT_EQ(mWindow.mPanes[0], (Pane{1, 2}));
    EXPECT_EQ(mWindow.mPanes[1], (Pane{1, 0}));
}

TEST_F(QSXMLSplitStateNodeTest, ReadsTheArrangementDefensively) {
    struct Case {
        const char* name;
        const char* attributes;
        int16_t split;
        int16_t active;
        // The position is held in 16 bits, so 99999999999 has to be limited to 32767 before it is
        // stored; keeping only its low 16 bits would give -6145.
        int16_t position;
    } const cases[] = {
        {"nothing", "", 0, 1, 0},
        {"horizontal", R"(SplitMode="Horizontal")", 1, 1, 0},
        {"a split mode in small letters is none", R"(SplitMode="vertical")", 0, 1, 0},
        {"an active pane past 2 is the first", R"(SplitMode="Vertical" ActivePanel="7")", 2, 1, 0},
        {"a negative position is 0", R"(SplitterPosition="-40")", 0, 1, 0},
        {"a position past 16 bits is cut", R"(SplitterPosition="99999999999")", 0, 1, 32767},
        {"a position that is no number is 0", R"(SplitterPosition="wide")", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(std::string("<SplitState ") + c.attributes + "/>");
        ASSERT_EQ(mWindow.mApplied.size(), 2U);
        EXPECT_EQ(mWindow.mApplied[1].mSplitState, c.split);
        EXPECT_EQ(mWindow.mApplied[1].mActivePanel, c.active);
        EXPECT_EQ(mWindow.mApplied[1].mSplitterPosition, c.position);
    }
}

TEST_F(QSXMLSplitStateNodeTest, CardAndSceneOptionsGoIntoTheScriptText) {
    struct Case {
        const char* name;
        const char* element;
        int across;
        bool title;
        bool summary;
        bool action;
    } const cases[] = {
        {"absent flags show", R"(<SplitState CardsAcross="5"/>)", 5, true, true, true},
        {"no cards across is 2", R"(<SplitState/>)", 2, true, true, true},
        {"0 cards across is 2", R"(<SplitState CardsAcross="0"/>)", 2, true, true, true},
        {"12 cards across stays without a panel", R"(<SplitState CardsAcross="12"/>)", 12, true,
         true, true},
        {"12 cards across is 2 once a panel is read",
         R"(<SplitState CardsAcross="12"><ScriptPanel/></SplitState>)", 2, true, true, true},
        {"only exactly Yes shows",
         R"(<SplitState ShowSceneTitle="No" ShowSummary="yes" ShowAction="Yes"/>)", 2, false, false,
         true},
        {"an empty flag shows", R"(<SplitState ShowSummary=""/>)", 2, true, true, true},
        {"a scene panel's own options override the element's",
         R"(<SplitState ShowAction="No"><ScenePanel TitleVisible="No" SummaryVisible="yes" )"
         R"(ActionVisible="Yes"/></SplitState>)",
         2, false, false, true},
        {"an empty or absent option of a scene panel keeps the element's",
         R"(<SplitState ShowSceneTitle="No"><ScenePanel SummaryVisible=""/></SplitState>)", 2,
         false, true, true},
        {"other panels' options are not read",
         R"(<SplitState><ScriptPanel TitleVisible="No"/><IndexCardPanel ActionVisible="No"/>)"
         R"(</SplitState>)",
         2, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each flag starts as the opposite of what is expected, so a flag that the reader leaves
        // alone fails the case.
        Options().SetShowSceneTitle(!c.title);
        Options().SetShowSummary(!c.summary);
        Options().SetShowAction(!c.action);
        Read(c.element);
        // This option is not reset between cases, so the 5 left by the first case shows that an
        // absent attribute writes 2 and does not just leave the value.
        EXPECT_EQ(Options().GetCardsAcross(), c.across);
        EXPECT_EQ(Options().GetShowSceneTitle(), c.title);
        EXPECT_EQ(Options().GetShowSummary(), c.summary);
        EXPECT_EQ(Options().GetShowAction(), c.action);
    }
}

TEST_F(QSXMLSplitStateNodeTest, EachPanelNamesItsPaneTypeAndMode) {
    struct Case {
        const char* panel;
        // The type follows from the element's name, and the mode from DisplayMode as that kind of
        // panel understands it: Speed is 1 on a ScriptPanel but leaves a RuruRiredPanel at 0. An
        // unknown text gives 3 for index cards and 0 for a script.
        Pane pane;
    } const cases[] = {
        {R"(<IndexCardPanel DisplayMode="Script"/>)", {3, 4}},
        {R"(<IndexCardPanel DisplayMode="Summary"/>)", {3, 3}},
        {R"(<IndexCardPanel DisplayMode="Anything"/>)", {3, 3}},
        {R"(<ScenePanel DisplayMode="Page"/>)", {5, 5}},
        {R"(<RuruRiredPanel DisplayMode="Speed"/>)", {6, 0}},
        {R"(<ScriptPanel DisplayMode="Speed"/>)", {1, 1}},
        {R"(<ScriptPanel DisplayMode="RuruRired"/>)", {1, 6}},
        {R"(<ScriptPanel DisplayMode="normal"/>)", {1, 0}},
        {R"(<ScriptPanel/>)", {1, 0}},
        // An unknown panel reads nothing; the next panel is the first.
        {R"(<OutlinePanel DisplayMode="Speed"/><ScriptPanel DisplayMode="Normal"/>)", {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        mWindow.mPanes[0] = {};
        Read(std::string("<SplitState>") + c.panel + "</SplitState>");
        EXPECT_EQ(mWindow.mPanes[0], c.pane);
    }
}

// The Unknown element takes no place, so the index cards become pane 2, and the ScenePanel after
// them is dropped.
TEST_F(QSXMLSplitStateNodeTest, OnlyTheFirstTwoPanelsCount) {
    Read(R"(<SplitState SplitMode="Horizontal"><ScriptPanel DisplayMode="Speed"/>)"
         R"(<Unknown/><IndexCardPanel DisplayMode="Script"/><ScenePanel/></SplitState>)");
    EXPECT_EQ(mWindow.mLog,
              (std::vector<std::string>{"sync 1", "pane 1 1/1", "refresh 1", "sync 1",
                                        "pane 2 3/4", "refresh 2", "active 1"}));
}

TEST_F(QSXMLSplitStateNodeTest, ACardFontTheTableDoesNotKnowFallsBackToTheScriptFontAt9) {
    Read(R"(<SplitState><IndexCardPanel><FontSpec Font="FreeMono" Size="14"/></IndexCardPanel>)"
         R"(</SplitState>)");
    EXPECT_EQ(Options().GetCardFont().GetName(), "FreeMono");
    EXPECT_EQ(Options().GetCardFont().GetSize(), 14);
    // The options still hold FreeMono at 14 from the read above, so the result shows that an
    // unknown font replaces both name and size, and that the 14 in the file is not kept.
    Read(R"(<SplitState><IndexCardPanel><FontSpec Font="No Such Face" Size="14"/>)"
         R"(</IndexCardPanel></SplitState>)");
    EXPECT_EQ(Options().GetCardFont().GetName(), "Courier Quillstone");
    EXPECT_EQ(Options().GetCardFont().GetSize(), 9);
}

TEST_F(QSXMLSplitStateNodeTest, WithoutAScriptWindowThePanesWaitForItAndNoPanelIsWritten) {
    mPlatform.mHasWindow = false;
    Read(R"(<SplitState SplitMode="Vertical" ActivePanel="2" SplitterPosition="310" )"
         R"(CardsAcross="5"><ScriptPanel DisplayMode="Normal"/><IndexCardPanel/></SplitState>)");
    EXPECT_TRUE(mWindow.mApplied.empty());
    // The card options are the script's, window or not.
    EXPECT_EQ(Options().GetCardsAcross(), 5);
    const QSSavedPanes& kept = Document().GetKeptPanes();
    // The document gets the arrangement and one entry for each panel, with the same numbers a
    // window would be given: Normal is mode 2, and an IndexCardPanel without DisplayMode is mode
    // 3.
    EXPECT_TRUE(kept.mSaved);
    EXPECT_EQ(kept.mArrangement.mSplitState, 2);
    EXPECT_EQ(kept.mArrangement.mSplitterPosition, 310);
    EXPECT_EQ(kept.mArrangement.mActivePanel, 2);
    ASSERT_EQ(kept.mPanes.size(), 2u);
    EXPECT_EQ(kept.mPanes[0].mPanelType, 1);
    EXPECT_EQ(kept.mPanes[0].mPaneMode, 2);
    EXPECT_EQ(kept.mPanes[1].mPanelType, 3);
    EXPECT_EQ(kept.mPanes[1].mPaneMode, 3);
    Options().SetCardsAcross(2);
    // The kept arrangement, split 2 at 310, plays no part in writing: without a window the element
    // gets None, 0 and 0 and has no panel.
    EXPECT_EQ(Written(), "<Quillstone><SplitState ActivePanel=\"0\" CardsAcross=\"2\" "
                         "ShowAction=\"Yes\" ShowSceneTitle=\"Yes\" ShowSummary=\"Yes\" "
                         "SplitMode=\"None\" SplitterPosition=\"0\"/></Quillstone>");
}

TEST_F(QSXMLSplitStateNodeTest, TheWindowsPanesAndCardOptionsAreWrittenAndReadBack) {
    QSFontSpec font = Options().GetCardFont();
    // The name must be one the fake font table knows, or reading back would swap in the fallback
    // at size 9.
    font.SetName("FreeMono");
    font.SetSize(11);
    Options().SetCardFont(font);
    Options().SetCardsAcross(4);
    Options().SetShowSummary(false);
    // The values mean a splitter at 300, a horizontal split, pane 1 with type 1 and mode 2, pane 2
    // with type 3 and mode 4, and pane 2 active.
    mWindow.ApplyArrangement({300, 1, 1, 2, 3, 4, 2});
    const std::string written = Written();
    EXPECT_NE(
        written.find(R"(<SplitState ActivePanel="2" CardsAcross="4" ShowAction="Yes" )"
                     R"(ShowSceneTitle="Yes" ShowSummary="No" SplitMode="Horizontal" )"
                     R"(SplitterPosition="300"><ScriptPanel DisplayMode="Normal"><FontSpec )"),
        std::string::npos)
        << written;
    EXPECT_NE(written.find(R"(<IndexCardPanel DisplayMode="Script"><FontSpec )"), std::string::npos)
        << written;

    // The window, the font, the cards across and the summary flag are all changed first, so the
    // checks at the end pass only if the read restores them.
    mWindow.ApplyArrangement({});
    Options().SetCardFont(QSFontSpec());
    Options().SetCardsAcross(2);
    Options().SetShowSummary(true);
    // Read adds its own root, so the written one is cut off: the text starts after the 12
    // characters of the opening tag and is 25 shorter than the whole, 12 plus 13 for the closing
    // tag.
    Read(written.substr(std::string("<Quillstone>").size(),
                        written.size() - std::string("<Quillstone></Quillstone>").size()));
    EXPECT_EQ(mWindow.mCurrent.mSplitState, 1);
    EXPECT_EQ(mWindow.mCurrent.mSplitterPosition, 300);
    EXPECT_EQ(mWindow.mPanes[0], (Pane{1, 2}));
    EXPECT_EQ(mWindow.mPanes[1], (Pane{3, 4}));
    EXPECT_EQ(mWindow.mLog.back(), "active 2");
    EXPECT_EQ(Options().GetCardFont().GetName(), "FreeMono");
    EXPECT_EQ(Options().GetCardFont().GetSize(), 11);
    EXPECT_EQ(Options().GetCardsAcross(), 4);
    EXPECT_FALSE(Options().GetShowSummary());
}
