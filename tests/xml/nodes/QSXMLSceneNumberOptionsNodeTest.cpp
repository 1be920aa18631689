/*
 * Checks the scene-number options as they pass between a scene-number manager and the
 * "SceneNumberOptions" element. The helpers build the tree, run the node and confirm that the
 * cursor ends on the root; Element cuts the written element out again so that it can be fed back
 * to Read. The rule behind the cases is that reading changes a setting when the file holds a
 * usable value for it and otherwise leaves the manager's own value in place.
 */
#include "xml/nodes/QSXMLSceneNumberOptionsNode.h"

#include "script/text/QSSceneNumberMgr.h"
#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A manager as a script text makes it.
QSSceneNumberMgr NewManager() {
    // Returns a copy of what Create makes, so a test can change its manager without affecting
    // another.
    return *QSSceneNumberMgr::Create(QSSceneNumberMgr::kSuffixScheme);
}

// The manager after reading a root with the given children; the cursor is back on the root.
QSSceneNumberMgr Read(const std::string& children, QSSceneNumberMgr manager = NewManager()) {
    // The manager came in by value: the node changes this copy and the caller's object stays as it
    // was, which lets a test compare the two afterwards.
    std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
    QSXMLSceneNumberOptionsNode(*xml, manager).Read();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    EXPECT_TRUE(xml->MoveToChild("Next"));
    return manager;
}

std::string Written(QSSceneNumberMgr& manager) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLSceneNumberOptionsNode(*xml, manager).Write();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    return WrittenElements(*xml);
}

// The written element alone, as a child for Read.
std::string Element(const std::string& written) {
    // Relies on the element being present and last under the root. Without it, find gives npos and
    // substr throws.
    const size_t start = written.find("<SceneNumberOptions");
    return written.substr(start, written.rfind("</Quillstone>") - start);
}

std::string Options(const std::string& attributes) {
    return "<SceneNumberOptions " + attributes + "/>";
}

} // namespace

TEST(QSXMLSceneNumberOptionsNodeTest, WritesEverySettingAndReadsItBack) {
    QSSceneNumberMgr manager = NewManager();
    manager.SetNumberScheme(QSSceneNumberMgr::kPrefixScheme);
    manager.SetShowNumbersOnLeft(false);
    // Points are written as inches with two decimals: 108 / 72 is 1.50, and 100 / 72 = 1.388...
    // becomes 1.39. Reading gives 1.39 * 72 = 100.08, which comes back as 100, so the rounding
    // loses no point here.
    manager.SetLeftLocation(108);
    manager.SetRightLocation(100);
    const std::string written = Written(manager);
    // The tree writes attributes in the order of their names.
    EXPECT_NE(written.find("<SceneNumberOptions LeftLocation=\"1.50\" NumberScheme=\"A2\" "
                           "RightLocation=\"1.39\" ShowNumbersOnLeft=\"No\" "
                           "ShowNumbersOnRight=\"Yes\"><FontSpec "),
              std::string::npos)
        << written;

    const QSSceneNumberMgr read = Read(Element(written));
    EXPECT_EQ(read.GetNumberScheme(), QSSceneNumberMgr::kPrefixScheme);
    EXPECT_FALSE(read.GetShowNumbersOnLeft());
    EXPECT_TRUE(read.GetShowNumbersOnRight());
    EXPECT_EQ(read.GetLeftLocation(), 108);
    EXPECT_EQ(read.GetRightLocation(), 100);
    // The font travels in a child element, so this also covers the reader going one level down and
    // coming back.
    EXPECT_EQ(read.GetFontSpec(), manager.GetFontSpec());
}

TEST(QSXMLSceneNumberOptionsNodeTest, AnUnknownSchemeIsLeftOutAndKeptOnReading) {
    QSSceneNumberMgr manager = NewManager();
    // No scheme has the number 7, so there is no text for it and the attribute is omitted.
    manager.SetNumberScheme(7);
    const std::string written = Written(manager);
    EXPECT_EQ(written.find("NumberScheme"), std::string::npos) << written;
    // A new manager has the suffix scheme. Starting from the prefix scheme shows that the old
    // value is kept and not reset.
    QSSceneNumberMgr prefixed = NewManager();
    prefixed.SetNumberScheme(QSSceneNumberMgr::kPrefixScheme);
    EXPECT_EQ(Read(Element(written), prefixed).GetNumberScheme(),
              QSSceneNumberMgr::kPrefixScheme);
}

TEST(QSXMLSceneNumberOptionsNodeTest, EachAttributeChangesItsSettingOnlyWithAUsableValue) {
    struct Case {
        const char* attributes;
        std::function<bool(const QSSceneNumberMgr&)> holds;
    };
    // A bare number is in inches, and "in", "cm" and "pt" are understood: 0.5in and 1.27cm both
    // give 36 points, 7in gives 504. Negative, empty, non-numeric or too large values leave the
    // starting locations, 54 on the left and 531 on the right. The switches accept the exact
    // words, so "true" and "no" leave them on.
    const Case cases[] = {
        {"NumberScheme=\"1a\"", [](const QSSceneNumberMgr& m) { return m.GetNumberScheme() == 0; }},
        {"ShowNumbersOnLeft=\"true\"",
         [](const QSSceneNumberMgr& m) { return m.GetShowNumbersOnLeft(); }},
        {"ShowNumbersOnLeft=\"No\"",
         [](const QSSceneNumberMgr& m) { return !m.GetShowNumbersOnLeft(); }},
        {"ShowNumbersOnRight=\"no\"",
         [](const QSSceneNumberMgr& m) { return m.GetShowNumbersOnRight(); }},
        {"LeftLocation=\"0.5in\"",
         [](const QSSceneNumberMgr& m) { return m.GetLeftLocation() == 36; }},
        {"LeftLocation=\"1.27cm\"",
         [](const QSSceneNumberMgr& m) { return m.GetLeftLocation() == 36; }},
        {"LeftLocation=\"108pt\"",
         [](const QSSceneNumberMgr& m) { return m.GetLeftLocation() == 108; }},
        {"LeftLocation=\"-1\"",
         [](const QSSceneNumberMgr& m) { return m.GetLeftLocation() == 54; }},
        {"LeftLocation=\"\"", [](const QSSceneNumberMgr& m) { return m.GetLeftLocation() == 54; }},
        {"LeftLocation=\"wide\"",
         [](const QSSceneNumberMgr& m) { return m.GetLeftLocation() == 54; }},
        // Points beyond the int range would be cut to its end.
        {"RightLocation=\"99999999999999\"",
         [](const QSSceneNumberMgr& m) { return m.GetRightLocation() == 531; }},
        {"RightLocation=\"7in\"",
         [](const QSSceneNumberMgr& m) { return m.GetRightLocation() == 504; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // The default argument is evaluated at each call, so a row starts from a new manager and
        // sees nothing of the rows before it.
        EXPECT_TRUE(c.holds(Read(Options(c.attributes))));
    }
}

TEST(QSXMLSceneNumberOptionsNodeTest, WithoutTheElementOrItsFontNothingChanges) {
    QSSceneNumberMgr manager = NewManager();
    manager.SetShowNumbersOnRight(false);
    manager.SetLeftLocation(20);
    // The settings were moved off their defaults first, since a reader that reset them would
    // otherwise go unnoticed.
    const QSSceneNumberMgr read = Read("", manager);
    EXPECT_FALSE(read.GetShowNumbersOnRight());
    EXPECT_EQ(read.GetLeftLocation(), 20);
    // The element is present but has no font child, which must leave the font alone.
    EXPECT_EQ(Read(Options("")).GetFontSpec(), NewManager().GetFontSpec());
}

TEST(QSXMLSceneNumberOptionsNodeTest, AFontWithOnlyASizeChangesOnlyTheSize) {
    const QSSceneNumberMgr read =
        Read("<SceneNumberOptions><FontSpec Size=\"14\"/></SceneNumberOptions>");
    // The expected font is the manager's own with one change, so a family or style that was reset
    // during reading would show as a difference.
    QSFontSpec expected = NewManager().GetFontSpec();
    expected.SetSize(14);
    EXPECT_EQ(read.GetFontSpec(), expected);
}
