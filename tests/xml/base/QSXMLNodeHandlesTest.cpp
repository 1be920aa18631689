/*
 * Exercises scoped handles that move the cursor of one shared tree: building a handle steps into
 * an existing or a new element, and destroying it steps back to the parent. C++ destroys locals in
 * reverse order, so the braces in each test decide how the elements nest. The cursor's name after
 * a scope closes shows whether each descent was undone exactly once.
 */
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"

#include "core/base/QSException.h"
#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace {

// "<Scene>" with a "Heading" child, the cursor on the scene.
std::unique_ptr<QSXML> SceneTree() {
    return ParsedTree(R"(<Scene Number="12"><Heading Number="7">INT. HOUSE</Heading></Scene>)");
}

} // namespace

TEST(QSXMLNodeHandlesTest, AReadHandleEntersItsElementAndReturnsToTheParent) {
    std::unique_ptr<QSXML> xml = SceneTree();
    {
        QSXMLReadNode heading(*xml, "Heading");
        ASSERT_TRUE(heading.IsValid());
        EXPECT_EQ(xml->GetName(), "Heading");
        EXPECT_EQ(heading.GetAttribute("Number"), "7");
        EXPECT_EQ(heading.GetText(), "INT. HOUSE");
    }
    EXPECT_EQ(xml->GetName(), "Scene");
}

TEST(QSXMLNodeHandlesTest, AReadHandleForAMissingElementMovesNothingAndReadsTheParent) {
    std::unique_ptr<QSXML> xml = SceneTree();
    {
        QSXMLReadNode missing(*xml, "Action");
        EXPECT_FALSE(missing.IsValid());
        EXPECT_EQ(xml->GetName(), "Scene");
        // Why readers test IsValid first: the parent's attribute of the name answers.
        EXPECT_EQ(missing.GetAttribute("Number"), "12");
    }
    // A reader of the parent that follows still sees the parent.
    EXPECT_EQ(xml->GetName(), "Scene");
    QSXMLReadNode heading(*xml, "Heading");
    EXPECT_TRUE(heading.IsValid());
}

TEST(QSXMLNodeHandlesTest, IntTextReadsALeadingNumberOrAnswersMinusOne) {
    const struct {
        const char* name;
        const char* element;
        int expected;
    } cases[] = {
        {"spaces around", "<N> 42 </N>", 42},          {"empty", "<N/>", -1},
        {"not a number", "<N>forty</N>", -1},          {"trailing text", "<N>-7 pages</N>", -7},
        {"beyond int", "<N>99999999999</N>", INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QSXML> xml = ParsedTree(std::string("<Root>") + c.element + "</Root>");
        QSXMLReadNode number(*xml, "N");
        ASSERT_TRUE(number.IsValid());
        // Spaces before the number are skipped and reading stops at the first character that does
        // not belong to it, so "-7 pages" gives -7. A value past the range is held at INT_MAX
        // instead of wrapping round.
        EXPECT_EQ(number.GetIntText(), c.expected);
    }
}

TEST(QSXMLNodeHandlesTest, NewHandlesNestInOneScopeAndAreSiblingsInTwo) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Root");
    {
        QSXMLNewNode outer(*xml, "Item");
        outer.SetAttribute("Name", "outer");
        // The outer handle is still open here, so this element becomes its child. At the brace
        // inner closes first, then outer, and the cursor climbs two levels to Root.
        QSXMLNewNode inner(*xml, "Item");
        inner.SetIntAttribute("Count", -3);
        inner.AddText("inside");
    }
    {
        QSXMLNewNode first(*xml, "Item");
        first.SetIntAttribute("Count", 1);
    }
    {
        QSXMLNewNode second(*xml, "Item");
        second.SetIntAttribute("Count", 2);
    }
    EXPECT_EQ(xml->GetName(), "Root");
    EXPECT_EQ(WrittenElements(*xml), "<Root><Item Name=\"outer\"><Item Count=\"-3\">inside</Item>"
                                     "</Item><Item Count=\"1\"/><Item Count=\"2\"/></Root>");
}

TEST(QSXMLNodeHandlesTest, AFailureHalfWayReturnsTheCursorToWhereTheStepBegan) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Root");
    const auto writeHalfAndFail = [&xml] {
        QSXMLNewNode scene(*xml, "Scene");
        QSXMLNewNode heading(*xml, "Heading");
        // Unwinding destroys heading and then scene, which takes the cursor from Heading through
        // Scene to Root.
        throw std::runtime_error("the writer failed");
    };
    EXPECT_THROW(writeHalfAndFail(), std::runtime_error);
    EXPECT_EQ(xml->GetName(), "Root");

    // A name the tree refuses makes no handle, so nothing climbs above the element either.
    {
        QSXMLNewNode scene(*xml, "Scene");
        // C++ runs no destructor for an object whose constructor threw, so a descent made before
        // the throw would never be undone.
        EXPECT_THROW(QSXMLNewNode(*xml, "1 bad name"), QSException);
        EXPECT_EQ(xml->GetName(), "Scene");
    }
    EXPECT_EQ(xml->GetName(), "Root");
}
