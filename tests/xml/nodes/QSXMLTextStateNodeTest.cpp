/*
 * Checks how a text's zoom, selection and shown invisibles travel through the TextState element.
 * The reading tests first put the text into a state that differs from the expected one, then read
 * a small tree and ask the text for what it now holds. The zoom is kept in thousandths in the text
 * and in hundredths in the XML, so 2000 is written as 200. A missing element, like a value that
 * does not read, gives the default instead of keeping what the text had.
 */
#include "xml/nodes/QSXMLTextStateNode.h"

#include "support/enginetext/EngineTextFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace qs::test;

namespace {

class QSXMLTextStateNodeTest : public EngineTextTest {
protected:
    QSXMLTextStateNodeTest() {
        // Exactly 20 characters, so 20 is the end of the text that the selection cases are cut to.
        mText->InsertText("Twenty characters...", qs::textinterface::range::DOCUMENT, false, false);
    }

    // Reads a "Quillstone" root with the children into the text: the cursor is back on the
    // root afterwards.
    void Read(const std::string& children) {
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
        QSXMLTextStateNode(*xml, *mText).Read();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_TRUE(xml->MoveToChild("Next"));
    }

    std::pair<int, int> Selection() {
        const QSGenericRange<int> selection =
            mText->ResolveRange(qs::textinterface::range::SELECTION);
        return {selection.start, selection.end};
    }

    // A state no default has, so that a value that is not read shows.
    void SetUnusualState() {
        mText->SetScaling(2000);
        mText->SetSelectionRange(QSRangeSpec(4, 9), false);
        mText->SetShowInvisibles(true);
    }

    ScopedFixedWidthLayout mLayout;
    std::shared_ptr<QSRozavText> mText = NewText();
};

} // namespace

TEST_F(QSXMLTextStateNodeTest, TheZoomSelectionAndInvisiblesAreWrittenAndReadBack) {
    SetUnusualState();
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLTextStateNode(*xml, *mText).Write();
    EXPECT_EQ(WrittenElements(*xml), "<Quillstone><TextState Scaling=\"200\" Selection=\"4,9\" "
                                     "ShowInvisibles=\"Yes\"/></Quillstone>");

    std::shared_ptr<QSRozavText> read = NewText();
    // The same 20 characters are needed here, because a selection is cut to the text: in an empty
    // one 4,9 would not come back.
    read->InsertText("Twenty characters...", qs::textinterface::range::DOCUMENT, false, false);
    QSXMLTextStateNode(*xml, *read).Read();
    EXPECT_EQ(read->GetScaling(), 2000);
    EXPECT_EQ(read->ResolveRange(qs::textinterface::range::SELECTION).start, 4);
    EXPECT_EQ(read->ResolveRange(qs::textinterface::range::SELECTION).end, 9);
    EXPECT_TRUE(read->AreInvisiblesShown());
}

TEST_F(QSXMLTextStateNodeTest, ATextWithoutTheElementShowsAtFullSizeWithTheCaretAtItsStart) {
    SetUnusualState();
    Read("");
    EXPECT_EQ(mText->GetScaling(), 1000);
    EXPECT_EQ(Selection(), std::make_pair(0, 0));
    EXPECT_FALSE(mText->AreInvisiblesShown());
}

TEST_F(QSXMLTextStateNodeTest, AZoomReadsAsThePresetOfItsBand) {
    struct Case {
        const char* scaling;
        int scale;
    };
    // The bands do not go by the nearest preset: 93 is 930, which lies 70 from 1000 and 73 from
    // 857, yet it reads as 857. A negative or non-numeric zoom gives full size, while 0 is a
    // number and gives 714. The last case would overflow a 32-bit int if it were multiplied by ten
    // unchecked.
    const Case cases[] = {{"100", 1000},  {"110", 1000}, {"95", 1000},
                          {"94", 1000},   {"93", 857},   {"-1", 1000},
                          {"wide", 1000}, {"0", 714},    {"2147483647", 2857}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaling);
        SetUnusualState();
        Read(std::string("<TextState Scaling=\"") + c.scaling + "\"/>");
        EXPECT_EQ(mText->GetScaling(), c.scale);
    }
    SetUnusualState();
    Read("<TextState/>");
    EXPECT_EQ(mText->GetScaling(), 1000);
}

TEST_F(QSXMLTextStateNodeTest, ASelectionIsCutToTheTextAndOneThatDoesNotReadIsTheStart) {
    struct Case {
        const char* selection;
        std::pair<int, int> range;
    };
    // An end beyond the text becomes 20, and two of them leave a caret there. Reversed ends are
    // swapped, but a negative start gives up the whole selection: -3,4 becomes 0,0 and not 0,4.
    const Case cases[] = {
        {"2,5", {2, 5}}, {"2 , 5", {2, 5}}, {"3,99999", {3, 20}}, {"99,120", {20, 20}},
        {"9,2", {2, 9}}, {"-3,4", {0, 0}},  {"middle", {0, 0}},   {"", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        SetUnusualState();
        Read(std::string("<TextState Selection=\"") + c.selection + "\"/>");
        EXPECT_EQ(Selection(), c.range);
    }
}

TEST_F(QSXMLTextStateNodeTest, InvisiblesShowForYesInAnyCase) {
    struct Case {
        const char* value;
        bool shown;
    };
    for (const Case c : {Case{"Yes", true}, Case{"yes", true}, Case{"YES", true}, Case{"No", false},
                         Case{"maybe", false}, Case{"", false}}) {
        SCOPED_TRACE(c.value);
        // Starts from the opposite of the expected value, so a Read that changes nothing fails.
        mText->SetShowInvisibles(!c.shown);
        Read(std::string("<TextState ShowInvisibles=\"") + c.value + "\"/>");
        EXPECT_EQ(mText->AreInvisiblesShown(), c.shown);
    }
}
