#include "xmltree/QSXercesXML.h"

#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

TEST(QSXercesXMLParseTest, AParsedTreeReplacesTheOldOneWithTheCursorOnItsRoot) {
    std::unique_ptr<QSXML> xml = ParsedTree("<First/>");
    std::istringstream second("<Quillstone DocumentType=\"Script\"><Paragraph/></Quillstone>");
    ASSERT_TRUE(xml->Parse(second));
    EXPECT_EQ(xml->GetName(), "Quillstone");
    EXPECT_EQ(xml->GetAttribute("DocumentType"), "Script");
    EXPECT_EQ(xml->CountElements(), 2);
    EXPECT_TRUE(xml->GetParseError().message.empty());
}

TEST(QSXercesXMLParseTest, RefusedInputsKeepTheEarlierTreeAndSayWhy) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"a DOCTYPE with an internal subset", "<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>"},
        {"an external DTD", "<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>"},
        {"an external entity",
         "<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>"},
        {"nested expansion",
         "<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "]><a>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</a>"},
        {"an undeclared entity", "<a>&x;</a>"},
        {"a character XML forbids", "<a>&#xD800;</a>"},
        {"mismatched tags", "<a><b></a>"},
        {"truncated", "<Quillstone><Paragraph Type=\"Act"},
        {"two roots", "<a/><b/>"},
        {"only a declaration", "<?xml version=\"1.0\"?>"},
        {"nothing", ""},
        {"nesting too deep", NestedElements(QSXercesXML::kMaxDepth + 1)},
        {"nesting too deep after empty elements",
         "<r>" + EmptyElements(300) + NestedElements(QSXercesXML::kMaxDepth) + "</r>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QSXML> xml = ParsedTree("<Earlier><Child/></Earlier>");
        ASSERT_TRUE(xml->MoveToChild("Child"));
        const QSXMLNode* cursor = xml->GetCurrentNode();
        EXPECT_FALSE(ParseText(*xml, c.text));
        EXPECT_EQ(xml->GetCurrentNode(), cursor);
        EXPECT_EQ(WrittenElements(*xml), "<Earlier><Child/></Earlier>");
        EXPECT_FALSE(xml->GetParseError().message.empty());
    }
}

TEST(QSXercesXMLParseTest, TheFirstErrorIsKeptWithItsPlace) {
    std::unique_ptr<QSXML> xml = NewTree();
    EXPECT_FALSE(ParseText(*xml, "<a>\n  <b></a>\n<c>"));
    EXPECT_NE(xml->GetParseError().message.find("'b'"), std::string::npos)
        << xml->GetParseError().message;
    EXPECT_EQ(xml->GetParseError().line, 2);
    EXPECT_GT(xml->GetParseError().column, 0);
    EXPECT_EQ(xml->GetRootElement(), nullptr);

    ASSERT_TRUE(ParseText(*xml, "<a/>"));
    EXPECT_TRUE(xml->GetParseError().message.empty());
}

TEST(QSXercesXMLParseTest, DocumentsAsDeepAsAllowedParse) {
    std::unique_ptr<QSXML> xml = ParsedTree(NestedElements(QSXercesXML::kMaxDepth));
    EXPECT_EQ(xml->CountElements(), QSXercesXML::kMaxDepth);
    EXPECT_EQ(xml->Clone()->CountElements(), QSXercesXML::kMaxDepth + 1);
    // Two branches as deep as allowed, side by side.
    const std::string branch = NestedElements(QSXercesXML::kMaxDepth - 1);
    EXPECT_EQ(ParsedTree("<r>" + branch + "<b/>" + branch + "</r>")->CountElements(),
              2 * QSXercesXML::kMaxDepth);
}

TEST(QSXercesXMLParseTest, NestingTooDeepIsRefusedWhereTheFirstElementTooDeepBegins) {
    // One start tag a line, so that the element at level n ends its tag at line n, column 4.
    std::string lines;
    for (int i = 0; i < QSXercesXML::kMaxDepth; ++i)
        lines += "<a>\n";
    const struct Case {
        const char* name;
        std::string text;
        bool nestedTooDeep;
        int line;
        int column;
    } cases[] = {
        {"a level too deep", lines + "<a></a>", true, 257, 4},
        {"an empty element a level too deep", lines + "<b/>", true, 257, 5},
        {"cut off after the level too deep", lines + "<a><a>", true, 257, 4},
        {"a level too deep in a second branch",
         "<r>\n" + NestedElements(QSXercesXML::kMaxDepth - 1) + "\n" + lines, true, 258, 4},
        {"badly formed before it is too deep", "<a>\n<b></a>\n" + lines + "<a>", false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QSXML> xml = NewTree();
        EXPECT_FALSE(ParseText(*xml, c.text));
        const QSXMLParseError& error = xml->GetParseError();
        EXPECT_EQ(error.nestedTooDeep, c.nestedTooDeep) << error.message;
        EXPECT_EQ(error.line, c.line);
        if (c.nestedTooDeep) {
            EXPECT_EQ(error.message, "nested more than 256 levels deep");
            EXPECT_EQ(error.column, c.column);
        }
    }
}

TEST(QSXercesXMLParseTest, ValidationChecksWellFormednessAndNamespacesOnly) {
    struct Case {
        const char* text;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"<a><b/></a>", true},
        {"<a xmlns:x=\"urn:x\"><x:b/></a>", true},
        {"<a><y:b/></a>", false},
        {"<a><b></a>", false},
        {"<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<QSXML> xml = ParsedTree("<Kept/>");
        QSMemObject memory(0, 256);
        QSFillMemory(memory, c.text);
        EXPECT_EQ(xml->Validate(memory, "/nonexistent/schema.xsd"), c.valid);
        EXPECT_EQ(xml->GetName(), "Kept");
    }
}

TEST(QSXercesXMLParseTest, AttributesAreFoundByTheirWholeName) {
    std::unique_ptr<QSXML> xml = ParsedTree(
        "<Paragraph Type=\"Action\" TypeSize=\"2\" Ty=\"3\" Caf\xC3\xA9=\"4\" Empty=\"\" "
        "Escaped=\"a&amp;b&#x20AC;\"/>");
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"Type", "Action"},  {"TypeSize", "2"},           {"Ty", "3"},
        {"T", ""},           {"TypeS", ""},               {"type", ""},
        {"Caf\xC3\xA9", "4"}, {"Empty", ""},               {"Missing", ""},
        {"", ""},            {"Escaped", "a&b\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xml->GetAttribute(c.name), c.value);
    }
    EXPECT_TRUE(xml->HasAttribute("TypeSize"));
    EXPECT_FALSE(xml->HasAttribute("TypeS"));
    EXPECT_TRUE(xml->HasAttributes());
}
