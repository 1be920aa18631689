/*
 * Exercises the page-layout node in both directions, writing a script text's settings into an XML
 * tree and reading them back from one. The fixture's helpers place the node under a "Quillstone"
 * root and check that the cursor is on that root again afterwards, because the next section of a
 * document is looked for from there. Tests that check defaults first load the text with values
 * that differ from them, so a kept value and a restored default can be told apart. The remaining
 * tests cover the page size, the cast-list element and the layout of pages after extreme margins.
 */
#include "xml/nodes/QSXMLSPPageLayoutNode.h"

#include "support/script/ScriptTextFixture.h"
#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace qs::test;

namespace {

// Colour channels run to 65535, so these are the full-range forms of the defaults for background,
// foreground and invisibles, in that order. The grey's 49344 is 0xC0C0.
const QSColor kWhite(65535, 65535, 65535);
const QSColor kBlack(0, 0, 0);
const QSColor kGrey(49344, 49344, 49344);

class QSXMLPageLayoutNodeTest : public ScriptTextTest {
protected:
    // Reads a "Quillstone" root with the children into the script text, as a document reads
    // its sections: the cursor is back on the root afterwards.
    void Read(const std::string& children) {
        // The trailing "Next" gives the check below something to find: a reader that stayed inside
        // "PageLayout" would fail on the root's name and on the move to "Next".
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
        QSXMLSPPageLayoutNode(*xml, *mText).ReadElement();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_TRUE(xml->MoveToChild("Next"));
    }

    // Writes the text's layout into a new tree. The cursor stands on the root when the tree is
    // returned, so a caller can step down with MoveToChild or hand the tree straight to a reader.
    std::unique_ptr<QSXML> Written() {
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Quillstone");
        QSXMLSPPageLayoutNode(*xml, *mText).WriteElement();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        return xml;
    }

    // Values no default has, so that a value that is not read shows.
    void SetUnusualLayout() {
        // The margin defaults are 72, 72, 36 and 36, so none of these four numbers can be mistaken
        // for one.
        mText->SetTopMargin(90);
        mText->SetBottomMargin(60);
        mText->SetHeaderMargin(30);
        mText->SetFooterMargin(20);
        // The adjustment is a small step that the file stores as a word: 2 is written as "Loose",
        // the default is 1, and "VeryTight" reads as -1.
        mText->Appearance().SetLineHeightAdjustment(2);
        mText->SetSmartQuotes(false);
        mText->SetBackgroundColor(QSColor(1, 2, 3));
        // Each channel becomes four hexadecimal digits. 4096, 8192 and 12288 are 0x1000, 0x2000
        // and 0x3000, hence "#100020003000" in the file.
        mText->SetForegroundColor(QSColor(4096, 8192, 12288));
        mText->SetInvisiblesColor(QSColor(65535, 0, 0));
        mText->SetPaperName("A4");
        mText->BreakSettings().SetBreakDialogueAndActionAtSentences(false);
    }
};

} // namespace

TEST_F(QSXMLPageLayoutNodeTest, ALayoutIsWrittenAndReadBackUnchanged) {
    SetUnusualLayout();
    std::unique_ptr<QSXML> xml = Written();
    // The whole element is compared as one string, so an added, dropped or renamed attribute fails
    // here. A4 goes out as its size in inches, not by name, and the cast-list values are the
    // text's own defaults because the unusual layout does not touch them.
    EXPECT_EQ(WrittenElements(*xml),
              "<Quillstone><PageLayout BackgroundColor=\"#000100020003\" "
              "BottomMargin=\"60\" BreakDialogueAndActionAtSentences=\"No\" "
              "DocumentLeading=\"Loose\" FooterMargin=\"20\" ForegroundColor=\"#100020003000\" "
              "HeaderMargin=\"30\" InvisiblesColor=\"#FFFF00000000\" TopMargin=\"90\" "
              "UsesSmartQuotes=\"No\">"
              "<PageSize Height=\"11.69\" Width=\"8.26\"/>"
              "<AutoCastList AddParentheses=\"Yes\" AutomaticallyGenerate=\"Yes\" "
              "CastListElement=\"Cast List\"/>"
              "</PageLayout></Quillstone>");

    QSScript other;
    // Whether a CastListElement is accepted depends on the elements the script has, so the list is
    // filled before reading.
    QSScriptUtils::MakeDefaultElements(other.GetElementList());
    QSSPText& read = *other.GetSPText();
    // Starting from another paper shows that the "A4" found below was worked out from the PageSize
    // element.
    read.SetPaperName("US Letter");
    QSXMLSPPageLayoutNode(*xml, read).ReadElement();
    EXPECT_EQ(read.GetTopMargin(), 90);
    EXPECT_EQ(read.GetBottomMargin(), 60);
    EXPECT_EQ(read.GetHeaderMargin(), 30);
    EXPECT_EQ(read.GetFooterMargin(), 20);
    EXPECT_EQ(read.Appearance().GetLineHeightAdjustment(), 2);
    EXPECT_FALSE(read.AreSmartQuotesOn());
    EXPECT_EQ(read.GetBackgroundColor(), QSColor(1, 2, 3));
    EXPECT_EQ(read.GetForegroundColor(), QSColor(4096, 8192, 12288));
    EXPECT_EQ(read.Appearance().GetInvisiblesColor(), QSColor(65535, 0, 0));
    EXPECT_EQ(read.GetPaperName(), "A4");
    EXPECT_FALSE(read.BreakSettings().GetBreakDialogueAndActionAtSentences());
}

TEST_F(QSXMLPageLayoutNodeTest, AScriptWithoutTheElementTakesEveryDefaultAndKeepsItsPaper) {
    SetUnusualLayout();
    // Title and paper are the two values that survive a missing element, so both are set to
    // something recognisable first.
    mText->GetTextData().SetCastListTitle("Shot");
    Read("");
    EXPECT_EQ(mText->GetTopMargin(), 72);
    EXPECT_EQ(mText->GetBottomMargin(), 72);
    EXPECT_EQ(mText->GetHeaderMargin(), 36);
    EXPECT_EQ(mText->GetFooterMargin(), 36);
    EXPECT_EQ(mText->Appearance().GetLineHeightAdjustment(), 1);
    EXPECT_TRUE(mText->AreSmartQuotesOn());
    EXPECT_EQ(mText->GetBackgroundColor(), kWhite);
    EXPECT_EQ(mText->GetForegroundColor(), kBlack);
    EXPECT_EQ(mText->Appearance().GetInvisiblesColor(), kGrey);
    EXPECT_TRUE(mText->BreakSettings().GetBreakDialogueAndActionAtSentences());
    EXPECT_EQ(mText->GetPaperName(), "A4");
    EXPECT_EQ(mText->GetTextData().GetCastListTitle(), "Shot");
}

// Runs single attributes through the reader. A number, word or colour that cannot be used gives
// the default, not the value the text had before: a top margin of -1 ends at 72, although the text
// held 90.
TEST_F(QSXMLPageLayoutNodeTest, AValueThatDoesNotReadTakesTheDefaultOfItsRow) {
    struct Case {
        const char* name;
        const char* attributes;
        std::function<bool(QSSPText&)> holds;
    };
    // Words must match in case, so "no" leaves smart quotes on and "tight" gives the default
    // leading, while hexadecimal digits may be in either case. The short colour has eleven digits
    // where twelve are needed. A fraction is dropped, not rounded: 72.9 gives 72, where rounding
    // would give 73. Zero is a valid margin.
    const Case cases[] = {
        {"a top margin of -1", "TopMargin=\"-1\"",
         [](QSSPText& t) { return t.GetTopMargin() == 72; }},
        {"a top margin that is no number", "TopMargin=\"wide\"",
         [](QSSPText& t) { return t.GetTopMargin() == 72; }},
        {"a top margin of 72.9 reads its whole points", "TopMargin=\"72.9\"",
         [](QSSPText& t) { return t.GetTopMargin() == 72; }},
        {"an absurd bottom margin", "BottomMargin=\"2147483647\"",
         [](QSSPText& t) { return t.GetBottomMargin() == 72; }},
        {"a negative header margin", "HeaderMargin=\"-20\"",
         [](QSSPText& t) { return t.GetHeaderMargin() == 36; }},
        {"an empty footer margin", "FooterMargin=\"\"",
         [](QSSPText& t) { return t.GetFooterMargin() == 36; }},
        {"a margin of 0 is a margin", "FooterMargin=\"0\"",
         [](QSSPText& t) { return t.GetFooterMargin() == 0; }},
        {"tight in small letters", "DocumentLeading=\"tight\"",
         [](QSSPText& t) { return t.Appearance().GetLineHeightAdjustment() == 1; }},
        {"very tight", "DocumentLeading=\"VeryTight\"",
         [](QSSPText& t) { return t.Appearance().GetLineHeightAdjustment() == -1; }},
        {"smart quotes of another word", "UsesSmartQuotes=\"no\"",
         [](QSSPText& t) { return t.AreSmartQuotesOn(); }},
        {"smart quotes off", "UsesSmartQuotes=\"No\"",
         [](QSSPText& t) { return !t.AreSmartQuotesOn(); }},
        {"a colour name", "BackgroundColor=\"red\"",
         [](QSSPText& t) { return t.GetBackgroundColor() == kWhite; }},
        {"a colour one digit short", "ForegroundColor=\"#FFFF0000000\"",
         [](QSSPText& t) { return t.GetForegroundColor() == kBlack; }},
        {"a colour in small letters", "InvisiblesColor=\"#ffff00000000\"",
         [](QSSPText& t) { return t.Appearance().GetInvisiblesColor() == QSColor(65535, 0, 0); }},
        {"sentence breaks of another word", "BreakDialogueAndActionAtSentences=\"NO\"",
         [](QSSPText& t) { return t.BreakSettings().GetBreakDialogueAndActionAtSentences(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one text, so it is reset here; otherwise a row could pass on what the row
        // before it left behind.
        SetUnusualLayout();
        Read(std::string("<PageLayout ") + c.attributes + "/>");
        EXPECT_TRUE(c.holds(*mText));
    }
}

TEST_F(QSXMLPageLayoutNodeTest, ThePaperIsTheKnownPaperOfExactlyTheSizeRead) {
    // Two outcomes are told apart. If either measure is missing or empty, the paper stays as it
    // was; if both are present but match no known paper, the default paper is taken. The match is
    // made in hundredths of an inch, so 8.264 by 11.6949 counts as 8.26 by 11.69.
    struct Case {
        const char* name;
        const char* pageSize;
        const char* paper;
    };
    // Without a printer the default paper is US Letter.
    const Case cases[] = {
        {"A4 by its size", "<PageSize Width=\"8.26\" Height=\"11.69\"/>", "A4"},
        {"sizes rounded to hundredths", "<PageSize Width=\"8.264\" Height=\"11.6949\"/>", "A4"},
        {"an empty height keeps the paper", "<PageSize Width=\"8.50\" Height=\"\"/>", "A4"},
        {"a missing width keeps the paper", "<PageSize Height=\"11.00\"/>", "A4"},
        {"US Letter", "<PageSize Width=\"8.50\" Height=\"11.00\"/>", "US Letter"},
        {"an unknown size", "<PageSize Width=\"3.00\" Height=\"4.00\"/>", "US Letter"},
        {"an absurd size", "<PageSize Width=\"1e300\" Height=\"-99999999999\"/>", "US Letter"},
        {"no numbers", "<PageSize Width=\"nan\" Height=\"wide\"/>", "US Letter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start value differs from the default paper, so a row that expects "US Letter" proves
        // the paper was changed.
        mText->SetPaperName("A4");
        Read(std::string("<PageLayout>") + c.pageSize + "</PageLayout>");
        EXPECT_EQ(mText->GetPaperName(), c.paper);
    }
}

TEST_F(QSXMLPageLayoutNodeTest, TheCastListElementMustNameAnElementOtherThanAStandardOne) {
    struct Case {
        const char* name;
        const char* attribute;
        const char* stored;
    };
    // A name the script lacks, or no name, leaves the stored title alone. A standard element is
    // refused whatever its case, and the title then becomes "Cast List", not the earlier "Outline
    // 1".
    const Case cases[] = {
        {"an element of the script", "CastListElement=\"Shot\"", "Shot"},
        {"a standard element in any case", "CastListElement=\"dIALOGUE\"", "Cast List"},
        {"an element the script lacks", "CastListElement=\"Credits\"", "Outline 1"},
        {"no element", "", "Outline 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mText->GetTextData().SetCastListTitle("Outline 1");
        Read(std::string("<PageLayout><AutoCastList ") + c.attribute + "/></PageLayout>");
        EXPECT_EQ(mText->GetTextData().GetCastListTitle(), c.stored);
    }
    // Whatever the script keeps, the file names the cast-list element.
    mText->GetTextData().SetCastListTitle("Shot");
    std::unique_ptr<QSXML> xml = Written();
    // The moves are asserted because the attribute is read from wherever the cursor stands.
    ASSERT_TRUE(xml->MoveToChild("PageLayout"));
    ASSERT_TRUE(xml->MoveToChild("AutoCastList"));
    EXPECT_EQ(xml->GetAttribute("CastListElement"), "Cast List");
}

TEST_F(QSXMLPageLayoutNodeTest, TextLaysOutOnPagesAfterAbsurdMarginsWereRead) {
    // US Letter is 11 inches or 792 points high, so a top margin of 100000 would leave no room for
    // a line. The margins must fall back to defaults before the text is laid out into pages.
    Read("<PageLayout TopMargin=\"100000\" BottomMargin=\"7000\" HeaderMargin=\"-3\" "
         "FooterMargin=\"99999999\"><PageSize Width=\"0\" Height=\"0\"/></PageLayout>");
    EXPECT_EQ(mText->GetTopMargin(), 72);
    EXPECT_EQ(mText->Pages().GetPageCount(true), 1);
}
