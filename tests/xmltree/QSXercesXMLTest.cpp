#include "xmltree/QSXercesXML.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSStreamIMP.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xmltree/QSXercesXMLFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

constexpr int kElementNode = 1;
constexpr int kTextNode = 3;

// A tree "<Parent>" with element children of the given names, the cursor on the child at.
std::unique_ptr<QSXML> Siblings(const std::vector<std::string>& names, size_t at) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Parent");
    for (size_t i = 0; i < names.size(); ++i) {
        xml->AddElement(names[i]);
        xml->SetAttribute("index", static_cast<int>(i));
        xml->MoveToParent();
    }
    xml->MoveToFirstChild();
    for (size_t i = 0; i < at; ++i)
        xml->MoveToNextSibling();
    return xml;
}

// Accepts a few bytes, then fails as a full disk does.
class FullDiskStream : public QSStreamIMP {
public:
    int Tell() const override { return mSize; }
    void Seek(int) override {}
    int Size() const override { return mSize; }
    void SetSize(int size) override { mSize = size; }
    int Read(void*, int) override { return 0; }
    void Write(const void*, int count) override {
        if (mSize + count > 40)
            throw QSDiskFullException(28);
        mSize += count;
    }

private:
    int mSize = 0;
};

} // namespace

TEST(QSXercesXMLTest, TheDefaultFactoryMakesEmptyXercesTrees) {
    ASSERT_NE(dynamic_cast<QSXercesXMLFactory*>(QSXMLFactory::Instance()), nullptr);
    std::unique_ptr<QSXML> xml = NewTree();
    ASSERT_NE(dynamic_cast<QSXercesXML*>(xml.get()), nullptr);
    EXPECT_EQ(xml->GetRootElement(), nullptr);
    EXPECT_EQ(xml->GetCurrentNode(), nullptr);
    EXPECT_EQ(xml->CountElements(), 0);
    EXPECT_EQ(WrittenText(*xml), "");
}

TEST(QSXercesXMLTest, ANewDocumentIsAnEmptyRootWithTheCursorOnIt) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    EXPECT_EQ(xml->GetName(), "Quillstone");
    EXPECT_EQ(xml->GetCurrentNode(), xml->GetRootElement());
    const std::string text = WrittenText(*xml);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u) << text;
    EXPECT_NE(text.find("<Quillstone/>"), std::string::npos) << text;
}

TEST(QSXercesXMLTest, WritersBuildElementsAttributesAndTextBelowTheCursor) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    xml->SetAttribute("Z", std::string("last"));
    xml->SetAttribute("A", std::string("first"));
    xml->SetAttribute("Count", 12);
    xml->SetAttribute("Big", 123456789012L);
    xml->AddElement("Paragraph");
    xml->AddText("INT. HOUSE");
    xml->MoveToParent();
    xml->AddElement("Empty");
    xml->MoveToParent();
    EXPECT_EQ(xml->CountElements(), 3);
    // Attributes come out in the order of their names, whatever order they were set in.
    EXPECT_EQ(WrittenElements(*xml),
              "<Quillstone A=\"first\" Big=\"123456789012\" Count=\"12\" Z=\"last\">"
              "<Paragraph>INT. HOUSE</Paragraph><Empty/></Quillstone>");
    EXPECT_EQ(xml->GetIntAttribute("Count"), 12);
    EXPECT_EQ(xml->GetLongAttribute("Big"), 123456789012L);
}

TEST(QSXercesXMLTest, AppendWritesAtTheStreamPositionAndWriteFromTheStart) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("A");
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    stream.WriteBytes("prefix", 6);
    xml->Append(stream);
    const std::string appended(memory.GetData(), static_cast<size_t>(memory.GetLength()));
    EXPECT_EQ(appended.rfind("prefix<?xml", 0), 0u) << appended;
    xml->Write(stream);
    EXPECT_EQ(std::string(memory.GetData(), 5), "<?xml");
}

TEST(QSXercesXMLTest, CleaningKeepsWhatXmlAllowsAndCharactersAboveTheBasicPlane) {
    struct Case {
        const char* name;
        std::string input;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"tab, line feed, return", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"other controls",
         std::string("a\x01\x08\x0B\x0C\x0E\x1F"
                     "b"),
         "ab"},
        {"U+FFFE and U+FFFF",
         "a\xEF\xBF\xBE\xEF\xBF\xBF"
         "b",
         "ab"},
        {"U+007F to U+009F",
         "a\x7F\xC2\x80\xC2\x9F"
         "b",
         "a\x7F\xC2\x80\xC2\x9F"
         "b"},
        {"an emoji", "hi \xF0\x9F\x98\x80!", "hi \xF0\x9F\x98\x80!"},
        {"the last plane", "\xF4\x8F\xBF\xBD", "\xF4\x8F\xBF\xBD"},
        {"a lone surrogate",
         "a\xED\xA0\x80"
         "b\xED\xBF\xBF"
         "c",
         "abc"},
        {"a sequence cut short by ASCII",
         "a\xE2\x82"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"a damaged byte",
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSXMLFactory::Instance()->Sanitize(c.input), c.kept);

        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Text");
        xml->SetAttribute("Value", c.input);
        xml->AddText(c.input);
        EXPECT_EQ(xml->GetAttribute("Value"), c.kept);
        EXPECT_EQ(xml->GetText(), c.kept);

        // What was kept survives a save and a parse.
        std::unique_ptr<QSXML> back = ParsedTree(WrittenText(*xml));
        EXPECT_EQ(back->GetAttribute("Value"), c.kept);
        EXPECT_EQ(back->GetText(), c.kept);
    }
}

TEST(QSXercesXMLTest, NarrowAttributesKeepTheLowByteOfEachUnit) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("A");
    xml->SetAttribute("Name", std::string("Zo\xC3\xAB \xE2\x82\xAC"));
    EXPECT_EQ(xml->GetAttribute("Name", true), "Zo\xEB \xAC");
    EXPECT_EQ(xml->GetAttribute("Name"), "Zo\xC3\xAB \xE2\x82\xAC");
}

TEST(QSXercesXMLTest, NumbersReadFromAttributesTheWayScanfReadsThem) {
    struct Case {
        const char* value; // null: the attribute is absent
        int asInt;
        long asLong;
    };
    const std::vector<Case> cases = {
        {"12abc", 12, 12},
        {" 7", 7, 7},
        {"-3", -3, -3},
        {"abc", -1, 0},
        {"", -1, 0},
        {nullptr, -1, 0},
        {"99999999999", 2147483647, 99999999999L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("A");
        if (c.value)
            xml->SetAttribute("N", std::string(c.value));
        EXPECT_EQ(xml->GetIntAttribute("N"), c.asInt);
        EXPECT_EQ(xml->GetLongAttribute("N"), c.asLong);
    }
}

TEST(QSXercesXMLTest, GetTextAnswersTheFirstTextChildThatIsNotEmpty) {
    std::unique_ptr<QSXML> xml = ParsedTree("<A>\n  <B/>x</A>");
    EXPECT_EQ(xml->GetText(), "\n  ");
    ASSERT_TRUE(xml->MoveToChild("B"));
    EXPECT_EQ(xml->GetText(), "");

    // The empty text nodes that a copy sits between are passed over.
    std::unique_ptr<QSXML> copy = NewTree();
    copy->CreateDocument("C");
    copy->ImportNode(*xml);
    copy->AddText("after");
    EXPECT_EQ(copy->GetText(), "after");
}

TEST(QSXercesXMLTest, MoveToSiblingPrefersItselfThenFollowingThenTheNearestPreceding) {
    struct Case {
        const char* name;
        std::vector<std::string> siblings;
        size_t from;
        std::string target;
        int expectedIndex; // -1: the move fails and the cursor stays
    };
    const std::vector<Case> cases = {
        {"the following one", {"A", "B", "C", "B"}, 2, "B", 3},
        {"the node itself", {"A", "B", "C", "B"}, 3, "B", 3},
        {"back to the preceding one", {"A", "B", "C"}, 2, "B", 1},
        {"the nearest preceding one", {"B", "B", "C"}, 2, "B", 1},
        {"no such sibling", {"A", "B", "C"}, 1, "D", -1},
        {"names are case-sensitive", {"A", "B", "C"}, 0, "b", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QSXML> xml = Siblings(c.siblings, c.from);
        EXPECT_EQ(xml->MoveToSibling(c.target), c.expectedIndex >= 0);
        EXPECT_EQ(xml->GetIntAttribute("index"),
                  c.expectedIndex >= 0 ? c.expectedIndex : static_cast<int>(c.from));
    }
}

TEST(QSXercesXMLTest, NamedMovesAndQueriesSeeOnlyElementsOfThatName) {
    std::unique_ptr<QSXML> xml = ParsedTree("<R><A/>text<B i=\"1\"/><A i=\"2\"/><B i=\"3\"/></R>");
    EXPECT_FALSE(xml->MoveToChild("C"));
    EXPECT_EQ(xml->GetName(), "R");
    ASSERT_TRUE(xml->MoveToChild("B"));
    EXPECT_EQ(xml->GetIntAttribute("i"), 1);
    EXPECT_TRUE(xml->HasPreviousSibling("A"));
    EXPECT_FALSE(xml->HasPreviousSibling("B"));
    EXPECT_TRUE(xml->HasPreviousSiblingOfType(kTextNode));
    ASSERT_TRUE(xml->MoveToNextSibling("B"));
    EXPECT_EQ(xml->GetIntAttribute("i"), 3);
    EXPECT_FALSE(xml->MoveToNextSibling("B"));
    EXPECT_EQ(xml->GetIntAttribute("i"), 3);
    EXPECT_FALSE(xml->MoveToNextSibling());

    xml->MoveToParent();
    EXPECT_TRUE(xml->RemoveChild("A"));
    EXPECT_TRUE(xml->RemoveChild("A"));
    EXPECT_FALSE(xml->RemoveChild("A"));
    EXPECT_EQ(xml->CountElements(), 3);
}

TEST(QSXercesXMLTest, AnyNodeMovesSeeTextAndStopAtTheEnds) {
    std::unique_ptr<QSXML> xml = ParsedTree("<R> <A/></R>");
    ASSERT_TRUE(xml->MoveToFirstChild());
    EXPECT_EQ(xml->GetNodeType(), kTextNode);
    EXPECT_EQ(xml->GetValue(), " ");
    EXPECT_EQ(xml->GetName(), "#text");
    EXPECT_FALSE(xml->HasAttribute("x"));
    ASSERT_TRUE(xml->MoveToNextSibling());
    EXPECT_EQ(xml->GetNodeType(), kElementNode);
    EXPECT_EQ(xml->GetValue(), "");
    EXPECT_FALSE(xml->MoveToFirstChild());
    EXPECT_FALSE(xml->MoveToNextSibling());
    EXPECT_EQ(xml->GetName(), "A");
}

TEST(QSXercesXMLTest, MoveToNextNodeWalksInDocumentOrderButClimbsOneLevelOnly) {
    std::unique_ptr<QSXML> xml = ParsedTree("<R><A><B><C/></B></A><D/></R>");
    std::vector<std::string> visited = {xml->GetName()};
    while (xml->MoveToNextNode())
        visited.push_back(xml->GetName());
    // From C neither C nor B has a next sibling, so the walk ends on B and D is not reached.
    EXPECT_EQ(visited, (std::vector<std::string>{"R", "A", "B", "C"}));
    EXPECT_EQ(xml->GetName(), "B");

    std::unique_ptr<QSXML> flat = ParsedTree("<R><A><B/></A><D/></R>");
    visited = {flat->GetName()};
    while (flat->MoveToNextNode())
        visited.push_back(flat->GetName());
    EXPECT_EQ(visited, (std::vector<std::string>{"R", "A", "B", "D"}));
}

TEST(QSXercesXMLTest, AboveTheRootIsTheDocumentNode) {
    std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone Version=\"5\"/>");
    EXPECT_TRUE(xml->HasParent());
    xml->MoveToParent();
    EXPECT_FALSE(xml->HasParent());
    EXPECT_EQ(xml->GetName(), "#document");
    EXPECT_EQ(xml->GetAttribute("Version"), "");
    xml->MoveToParent();
    EXPECT_EQ(xml->GetName(), "#document");
    ASSERT_TRUE(xml->MoveToChild("Quillstone"));
    EXPECT_EQ(xml->GetCurrentNode(), xml->GetRootElement());

    auto& xerces = dynamic_cast<QSXercesXML&>(*xml);
    EXPECT_EQ(xerces.GetNodeAttribute(xml->GetRootElement(), "Version"), "5");
    EXPECT_THROW(xerces.GetNodeAttribute(nullptr, "Version"), std::runtime_error);
}

TEST(QSXercesXMLTest, ATreeWithoutACurrentNodeAnswersEmptyOrRefuses) {
    std::unique_ptr<QSXML> xml = NewTree();
    EXPECT_THROW(xml->GetAttribute("x"), std::runtime_error);
    EXPECT_FALSE(xml->HasAttribute("x"));
    EXPECT_EQ(xml->GetNodeType(), 0);
    EXPECT_FALSE(xml->MoveToChild("x"));
    EXPECT_FALSE(xml->MoveToNextNode());
    EXPECT_THROW(xml->AddElement("x"), QSException);
    EXPECT_THROW(xml->AddText("x"), QSException);
}

TEST(QSXercesXMLTest, NamesXmlDoesNotAllowThrowAndLeaveTheTreeAsItWas) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    xml->AddElement("Kept");
    const QSXMLNode* before = xml->GetCurrentNode();
    const std::string text = WrittenText(*xml);
    EXPECT_THROW(xml->AddElement("1st"), QSException);
    EXPECT_THROW(xml->SetAttribute("two words", std::string("x")), QSException);
    EXPECT_THROW(xml->CreateDocument("<bad>"), QSException);
    EXPECT_EQ(xml->GetCurrentNode(), before);
    EXPECT_EQ(WrittenText(*xml), text);

    // The document node already has its root element.
    xml->SetCurrentNode(xml->GetRootElement());
    xml->MoveToParent();
    EXPECT_THROW(xml->AddElement("Second"), QSException);
}

TEST(QSXercesXMLTest, CloneCopiesTheCurrentElementBelowARootOfItsOwn) {
    std::unique_ptr<QSXML> xml =
        ParsedTree("<Doc><UserData x=\"1\"><Inner>t</Inner></UserData></Doc>");
    ASSERT_TRUE(xml->MoveToChild("UserData"));
    std::unique_ptr<QSXML> copy = xml->Clone();
    EXPECT_EQ(copy->GetName(), "root");
    EXPECT_EQ(WrittenElements(*copy), "<root><UserData x=\"1\"><Inner>t</Inner></UserData></root>");
    // The copy is deep and apart: changing it leaves the original alone.
    ASSERT_TRUE(copy->MoveToChild("UserData"));
    copy->SetAttribute("x", std::string("2"));
    EXPECT_EQ(xml->GetAttribute("x"), "1");
}

TEST(QSXercesXMLTest, SaveKeepsTheEncodingTheTreeWasReadIn) {
    std::unique_ptr<QSXML> xml =
        ParsedTree("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><A>caf\xE9</A>");
    EXPECT_EQ(xml->GetText(), "caf\xC3\xA9");
    QSMemObject memory(0, 256);
    {
        QSOStream stream(&memory);
        xml->Save(stream);
    }
    const std::string saved(memory.GetData(), static_cast<size_t>(memory.GetLength()));
    EXPECT_NE(saved.find("encoding=\"ISO-8859-1\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("caf\xE9"), std::string::npos) << saved;
}

// Plain ASCII texts go to the output past the serialiser; the bytes, the line breaks and the
// indentation of the pretty-printed output stay what the serialiser itself writes.
TEST(QSXercesXMLTest, TextsWrittenStraightToTheOutputLeaveTheLayoutAsItWas) {
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>";
    const struct {
        const char* name;
        std::string parsed;
        std::string written;
    } cases[] = {
        {"plain and escaped texts",
         "<A><B>plain \"quoted\" 'text'</B><C>x &amp; y &gt; z &lt;</C><D>caf\xC3\xA9</D></A>",
         "<A>\n\n  <B>plain \"quoted\" 'text'</B>\n\n  <C>x &amp; y &gt; z &lt;</C>\n\n"
         "  <D>caf\xC3\xA9</D>\n\n</A>\n"},
        {"spaces alone, a tab and line feeds",
         "<A><B>   </B><C>a\tb</C><D>one\ntwo</D><E>end</E></A>",
         "<A>\n\n  <B>   </B>\n\n  <C>a\tb</C>\n\n  <D>one\ntwo</D>\n\n  <E>end</E>\n\n</A>\n"},
        {"indentation read with the tree", "<A>\n  <B>first</B>\n  <C>second</C>\n</A>",
         "<A>\n  <B>first</B>\n  <C>second</C>\n</A>\n"},
        {"texts after elements and line feeds", "<A><B>\n</B>tail<C>x</C>more<D/></A>",
         "<A>\n\n  <B>\n</B>tail\n\n  <C>x</C>more\n\n  <D/>\n\n</A>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QSXML> xml = ParsedTree(c.parsed);
        EXPECT_EQ(WrittenText(*xml), declaration + "\n" + c.written);
    }

    // Two texts written one after the other, and a text longer than a chunk of the output.
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("A");
    xml->AddText("one");
    xml->AddText(" two");
    xml->AddElement("B");
    const std::string longText(40000, 'q');
    xml->AddText(longText);
    EXPECT_EQ(WrittenText(*xml),
              declaration + "\n<A>one two\n\n  <B>" + longText + "</B>\n\n</A>\n");
}

// A copy of mixed content (texts beside elements), written, read back and copied again, writes
// the same bytes: the line breaks the first write put after its texts are not added again.
TEST(QSXercesXMLTest, CopiedMixedContentWritesTheSameBytesAtEverySave) {
    const struct {
        const char* name;
        const char* element;
    } cases[] = {
        {"a text between elements", "<B><C Id=\"1\"/>&gt;text<C Id=\"2\"/></B>"},
        {"a text before the first element", "<B>text<C/></B>"},
        {"texts before and after an element", "<B>text<C/>more</B>"},
        {"texts at two depths", "<B><C>in<D/></C>x<E/></B>"},
        {"spaces around a text", "<B>  <C/>  x  <C/>\n</B>"},
        {"line breaks inside and after a text", "<B>a\n\nb\n<C/>c\n  \n<D/></B>"},
    };
    // The element copied into a tree of its own, as a kept element is written.
    const auto copiedAndWritten = [](const std::string& text) {
        std::unique_ptr<QSXML> read = ParsedTree(text);
        EXPECT_TRUE(read->MoveToChild("B"));
        std::unique_ptr<QSXML> kept = NewTree();
        kept->CreateDocument("Kept");
        kept->ImportNode(*read);
        return WrittenText(*kept);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string first = copiedAndWritten(std::string("<Doc>") + c.element + "</Doc>");
        const std::string second = copiedAndWritten(first);
        EXPECT_EQ(second, first);
        EXPECT_EQ(copiedAndWritten(second), first);
    }
    EXPECT_EQ(copiedAndWritten("<Doc><B><C Id=\"1\"/>&gt;text<C Id=\"2\"/></B></Doc>"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<Kept>\n\n"
              "  <B>\n    <C Id=\"1\"/>&gt;text\n    <C Id=\"2\"/>\n  </B>\n\n</Kept>\n");
}

// Plain texts pass the serialiser only in UTF-8: a tree read in UTF-16 keeps them in UTF-16.
TEST(QSXercesXMLTest, SaveWritesPlainTextsInTheEncodingTheTreeWasReadIn) {
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><A>plain</A>"))
        utf16 += std::string{c, '\0'};
    std::unique_ptr<QSXML> xml = ParsedTree(utf16);
    QSMemObject memory(0, 256);
    {
        QSOStream stream(&memory);
        xml->Save(stream);
    }
    const std::string saved(memory.GetData(), static_cast<size_t>(memory.GetLength()));
    EXPECT_NE(saved.find("p\0l\0a\0i\0n\0"s), std::string::npos);
    EXPECT_EQ(saved.find("plain"), std::string::npos);
}

TEST(QSXercesXMLTest, ATreeThatCannotBeWrittenFailsInsteadOfSavingHalf) {
    std::unique_ptr<QSXML> xml = ParsedTree("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><A/>");
    xml->AddElement("\xE2\x82\xAC"
                    "uro"); // no Latin-1 form for a name
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    EXPECT_THROW(xml->Save(stream), QSException);
}

TEST(QSXercesXMLTest, FailuresOfTheStreamReachTheWriter) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    for (int i = 0; i < 20; ++i) {
        xml->AddElement("Paragraph");
        xml->MoveToParent();
    }
    FullDiskStream disk;
    QSOStream stream(&disk);
    EXPECT_THROW(xml->Write(stream), QSDiskFullException);
}

// The written bytes pass to the stream in pieces: a tree of some hundred kilobytes, with plain
// texts and attribute values between the pieces' edges, comes back whole and in order.
TEST(QSXercesXMLTest, ALargeTreeIsWrittenWholeAndInOrder) {
    constexpr int kParagraphs = 4000;
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    for (int i = 0; i < kParagraphs; ++i) {
        xml->AddElement("Paragraph");
        xml->SetAttribute("Index", i);
        xml->AddText("Line " + std::to_string(i) + " & more <text> of the scene.");
        xml->MoveToParent();
    }
    const std::string written = WrittenText(*xml);
    ASSERT_GT(written.size(), 200'000u);
    std::unique_ptr<QSXML> read = ParsedTree(written);
    ASSERT_TRUE(read->MoveToChild("Paragraph"));
    int count = 0;
    do {
        ASSERT_EQ(read->GetIntAttribute("Index"), count);
        ASSERT_EQ(read->GetText(),
                  "Line " + std::to_string(count) + " & more <text> of the scene.");
        ++count;
    } while (read->MoveToNextSibling("Paragraph"));
    EXPECT_EQ(count, kParagraphs);
    // Writing again from the start gives the same bytes.
    EXPECT_EQ(WrittenText(*xml), written);
    // A stream that fails within the first piece fails the write.
    FullDiskStream disk;
    QSOStream stream(&disk);
    EXPECT_THROW(xml->Write(stream), QSDiskFullException);
}
