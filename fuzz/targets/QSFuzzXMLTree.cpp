// The XML tree as documents are parsed into it: from memory and from a standard stream, which must
// agree, and into the tree that documents are read into, which must fail with the same error or
// walk and write as the other does. A tree that parsed is walked node by node as the element
// readers walk it, then written as UTF-8, which must parse again and write the same elements,
// attributes and texts. Only the layout may differ: the pretty-printer breaks lines around
// comments, CDATA sections and processing instructions within text, and breaks them again when it
// meets its own breaks.

#include "QSFuzzTargets.h"

#include "QSFuzzRoundTrip.h"
#include "support/xmltree/XMLTextShapes.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"
#include "xmltree/QSXercesXML.h"

#include <sstream>

namespace {

constexpr const char* kTarget = "XMLTree";

// Visits the node and everything below it as readers do: names, attributes and texts, then the
// children through the cursor, coming back up to where the visit began. Answers what it read.
std::string Visit(QSXML& xml) {
    QSXMLNode* const here = xml.GetCurrentNode();
    std::string read = std::to_string(xml.GetNodeType()) + " " + xml.GetName() + "\n";
    if (xml.GetNodeType() == 1) {
        read += xml.GetAttribute("Type") + " " + std::to_string(xml.GetIntAttribute("Version")) +
                " " + xml.GetText() + "\n";
    } else {
        read += xml.GetValue() + "\n";
    }
    if (xml.MoveToFirstChild()) {
        do
            read += Visit(xml);
        while (xml.MoveToNextSibling());
        xml.MoveToParent();
    }
    QSFuzzRequire(xml.GetCurrentNode() == here, kTarget, "the cursor did not come back up");
    return read;
}

bool SameError(const QSXMLParseError& one, const QSXMLParseError& other) {
    return one.message == other.message && one.line == other.line && one.column == other.column &&
           one.nestedTooDeep == other.nestedTooDeep;
}

std::string Written(QSXML& xml) {
    QSMemObject memory(0, 256);
    {
        QSOStream stream(&memory);
        xml.Write(stream);
    }
    return QSFuzzBytesOf(memory);
}

// The tree's written bytes, or a QSException when the parser refused the input.
std::string Read(const std::string& input) {
    std::unique_ptr<QSXML> fromMemory = QSXMLFactory::Instance()->Create();
    QSMemObject memory(0, 256);
    QSFuzzFill(memory, input);
    const bool parsed = fromMemory->Parse(memory);

    std::unique_ptr<QSXML> fromStream = QSXMLFactory::Instance()->Create();
    std::istringstream stream(input);
    QSFuzzRequire(fromStream->Parse(stream) == parsed, kTarget,
                  "memory and a standard stream parse differently");

    std::unique_ptr<QSXML> forReading = QSXMLFactory::Instance()->CreateForReading();
    QSFuzzRequire(forReading->Parse(memory) == parsed, kTarget,
                  "the tree for reading parses differently");
    if (!parsed) {
        QSFuzzRequire(!fromMemory->GetParseError().message.empty(), kTarget,
                      "a refused parse gives no reason");
        QSFuzzRequire(SameError(forReading->GetParseError(), fromMemory->GetParseError()), kTarget,
                      "the tree for reading refuses with another error");
        throw QSException("refused: " + fromMemory->GetParseError().message, 0);
    }
    fromMemory->SetCurrentNode(fromMemory->GetRootElement());
    const std::string visited = Visit(*fromMemory);
    forReading->SetCurrentNode(forReading->GetRootElement());
    QSFuzzRequire(Visit(*forReading) == visited, kTarget, "the tree for reading reads another");
    const std::string written = Written(*fromMemory);
    QSFuzzRequire(Written(*fromStream) == written, kTarget,
                  "memory and a standard stream read different trees");
    QSFuzzRequire(Written(*forReading) == written, kTarget, "the tree for reading writes another");
    return written;
}

} // namespace

int QSFuzzXMLTree(const uint8_t* data, size_t size) {
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        const std::string written = Read(input);
        std::string again;
        try {
            again = Read(written);
        } catch (const QSException& error) {
            throw QSFuzzMismatch(kTarget,
                                 std::string("a written tree does not parse: ") + error.what());
        }
        if (WithoutLayout(again) != WithoutLayout(written))
            throw QSFuzzMismatch(kTarget, "a written tree reads back as another", written, again);
    });
}

std::vector<QSFuzzSeed> QSFuzzXMLTreeSeeds() {
    return {
        {"script",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
         "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\">\n"
         "  <Content>\n"
         "    <Paragraph Type=\"Scene Heading\"><Text>INT. HOUSE - DAY</Text></Paragraph>\n"
         "    <Paragraph Type=\"Action\"><Text Font=\"Courier Quillstone\">She waits. "
         "&amp; &lt;nothing&gt; \xF0\x9F\x98\x80</Text></Paragraph>\n"
         "  </Content>\n"
         "</Quillstone>\n"},
        {"mixed-content", "<a x=\"1\" b='2'>one<b/>two<!-- note --><![CDATA[<raw>]]><?pi x?></a>"},
        {"latin1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a t=\"caf\xE9\">\xE9t\xE9</a>"},
        {"utf16", std::string("\xFF\xFE<\0a\0/\0>\0", 10)},
        // The inputs the parser refuses, each kept as a seed so that fuzzing starts beside them.
        {"doctype-refused", "<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>"},
        {"external-dtd-refused", "<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>"},
        {"external-entity-refused",
         "<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>"},
        {"nested-expansion-refused",
         "<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><a>&c;&c;&c;&c;</a>"},
        {"undeclared-entity", "<a>&x;</a>"},
        {"lone-surrogate-reference", "<a>&#xD800;</a>"},
        {"mismatched-tags", "<a><b></a>"},
        {"two-roots", "<a/><b/>"},
        {"truncated", "<Quillstone><Paragraph Type=\"Act"},
        {"nesting-too-deep", NestedElements(QSXercesXML::kMaxDepth + 1)},
        {"nesting-too-deep-after-empty-elements",
         "<r>" + EmptyElements(300) + NestedElements(QSXercesXML::kMaxDepth) + "</r>"},
    };
}
