#include "xmltree/QSXercesXML.h"

#include "XMLTestTrees.h"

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
