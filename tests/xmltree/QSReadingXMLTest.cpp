/*
 * Compares two kinds of XML tree, QSReadingXML and the Xerces-based QSXercesXML, by parsing the
 * same text into both and requiring the same answers. Walk turns a tree into a long string that
 * describes each node and where moves from it lead, so one string comparison covers the whole
 * navigation interface. Saved and Copies do the same for writing, cloning and importing. Samples
 * supplies small hand-written texts and the example files from the source folder. The remaining
 * tests cover the move from reading to editing, refused input, and a tree that has no document
 * yet. The helpers move the cursor of the tree they are given, so tests that compare cursors take
 * or reset them around those calls.
 */
#include "xmltree/QSReadingXML.h"

#include "support/xmltree/XMLTestTrees.h"
#include "xmltree/QSXMLCharacters.h"
#include "xmltree/QSXercesXML.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Describe asks about a previous sibling of each of these types and prints the answers in this
// order. Type 1 is the one the walk treats as an element.
constexpr int kNodeTypes[] = {1, 3, 4, 7, 8, 9};

// Binary mode keeps carriage returns and encoding bytes as they are in the file, so the parsers
// see the real input. A file that can't be opened yields an empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The names the text could use for attributes, found roughly: the walk asks for each of them,
// and for one no element has.
std::vector<std::string> AttributeNames(const std::string& text) {
    // The set drops repeats and fixes the order, and it starts with the name that is asked for
    // although no element has it.
    std::set<std::string> names = {"Absent"};
    // A name is whatever stands before an equals sign and a quote, so x='1' gives x. Character
    // data that looks the same adds names too; this does no harm, since Describe skips names an
    // element lacks.
    static const std::regex attribute(R"(([^\s<>=/"']+)\s*=\s*["'])");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), attribute);
         match != std::sregex_iterator(); ++match)
        names.insert((*match)[1]);
    return {names.begin(), names.end()};
}

// Every answer of the tree, node by node in document order from the document node: the walk of
// both kinds of tree must read the same. Nodes are named by their place in the walk.
class Walk {
public:
    // Both arguments are kept as references, so the tree and the list of names must outlive the
    // Walk.
    Walk(QSXML& xml, const std::vector<std::string>& attributes)
        : mXML(xml), mAttributes(attributes) {}

    std::string Run() {
        mOut << "elements " << mXML.CountElements() << "\n";
        QSXMLNode* root = mXML.GetRootElement();
        // Without a root there is no document node to start from, and the output is the element
        // count alone.
        if (!root)
            return mOut.str();
        mXML.SetCurrentNode(root);
        // The document node has no getter here, so it is reached as the parent of the root.
        // Starting there brings comments and instructions outside the root into the walk.
        mXML.MoveToParent();
        QSXMLNode* document = mXML.GetCurrentNode();
        // Numbering is finished before any node is described, because a description gives the
        // places of nodes that come later in the order.
        Number(document);
        mXML.SetCurrentNode(document);
        mOut << "root " << Place(root) << "\n";
        for (QSXMLNode* node : mOrder) {
            mXML.SetCurrentNode(node);
            Describe(node);
        }
        return mOut.str();
    }

private:
    // Numbers the nodes below the node, the node first, in document order.
    void Number(QSXMLNode* top) {
        mXML.SetCurrentNode(top);
        mPlaces[top] = static_cast<int>(mOrder.size());
        mOrder.push_back(top);
        if (mXML.MoveToFirstChild()) {
            do {
                QSXMLNode* child = mXML.GetCurrentNode();
                Number(child);
                // The recursion leaves the cursor somewhere below the child, so it is put back
                // before the step to the next sibling. Without this the walk would go on among
                // deeper nodes.
                mXML.SetCurrentNode(child);
            } while (mXML.MoveToNextSibling());
        }
    }

    int Place(QSXMLNode* node) const {
        const auto found = mPlaces.find(node);
        // A null node or one that was never numbered gives -2, a value no real place can have, so
        // a cursor that ends up on an unknown node shows in the output.
        return found == mPlaces.end() ? -2 : found->second;
    }

    // Where a move from the node leads, and the cursor back on the node.
    template <typename Move> std::string Moved(QSXMLNode* node, Move move) {
        // The sign tells whether the move reported success and the number where the cursor ended:
        // +3 is a move to place 3, while -0 is a failed move that left the cursor on the document
        // node. A failed move that shifts the cursor in one tree alone is therefore noticed.
        mXML.SetCurrentNode(node);
        const bool moved = move();
        const int place = Place(mXML.GetCurrentNode());
        mXML.SetCurrentNode(node);
        return (moved ? "+" : "-") + std::to_string(place);
    }

    // With first set, the search stops at the first element child. Otherwise each element child
    // overwrites the name and the last one remains. Without element children the name is empty,
    // and that is looked up as well.
    std::string ChildName(bool first) {
        QSXMLNode* node = mXML.GetCurrentNode();
        std::string name;
        if (mXML.MoveToFirstChild()) {
            do {
                if (mXML.GetNodeType() == 1) {
                    name = mXML.GetName();
                    if (first)
                        break;
                }
            } while (mXML.MoveToNextSibling());
        }
        mXML.SetCurrentNode(node);
        return name;
    }

    void Describe(QSXMLNode* node) {
        const std::u16string_view utf16 = mXML.GetTextUTF16();
        mOut << Place(node) << " type " << mXML.GetNodeType() << " name '" << mXML.GetName()
             << "' value '" << mXML.GetValue() << "' text '" << mXML.GetText() << "' utf16 '"
             << QSXMLCharacters::ToUTF8(utf16.data(), utf16.size()) << "' parent "
             << mXML.HasParent() << " attributes " << mXML.HasAttributes() << " previous";
        for (const int type : kNodeTypes)
            mOut << ' ' << mXML.HasPreviousSiblingOfType(type);
        mOut << "\n  moves " << Moved(node, [&] { return mXML.MoveToFirstChild(); }) << ' '
             << Moved(node, [&] { return mXML.MoveToNextSibling(); }) << ' '
             << Moved(node, [&] { return mXML.MoveToNextNode(); }) << ' ' << Moved(node, [&] {
                    // MoveToParent gives no result to report, so the sign is fixed and only the
                    // place carries information.
                    mXML.MoveToParent();
                    return true;
                });
        // The node's own name, a missing name, and the names of its first and last element
        // children try both hits and misses. The set merges equal names, so a node with one
        // element child is not asked twice.
        std::set<std::string> names = {mXML.GetName(), "Absent", ChildName(true), ChildName(false)};
        mXML.SetCurrentNode(node);
        // Each Moved call returns the cursor to the node, which lets the next lookup and the final
        // HasPreviousSibling start from the same place.
        for (const std::string& name : names) {
            mOut << "\n  named '" << name << "' "
                 << Moved(node, [&] { return mXML.MoveToChild(name); }) << ' '
                 << Moved(node, [&] { return mXML.MoveToSibling(name); }) << ' '
                 << Moved(node, [&] { return mXML.MoveToNextSibling(name); }) << ' '
                 << mXML.HasPreviousSibling(name);
        }
        if (mXML.GetNodeType() == 1) {
            for (const std::string& name : mAttributes) {
                // Names the element lacks are skipped to keep the output short, except the one
                // that is always missing: it records what the getters answer for an absent
                // attribute.
                if (!mXML.HasAttribute(name) && name != "Absent")
                    continue;
                mOut << "\n  @" << name << " '" << mXML.GetAttribute(name) << "' '"
                     << mXML.GetAttribute(name, true) << "' " << mXML.GetIntAttribute(name) << ' '
                     << mXML.GetLongAttribute(name);
            }
        }
        mOut << "\n";
    }

    QSXML& mXML;
    const std::vector<std::string>& mAttributes;
    std::ostringstream mOut;
    std::map<QSXMLNode*, int> mPlaces;
    std::vector<QSXMLNode*> mOrder;
};

std::string Walked(QSXML& xml, const std::string& text) {
    // Held in a local because Walk only refers to it while Run works.
    const std::vector<std::string> attributes = AttributeNames(text);
    return Walk(xml, attributes).Run();
}

std::string Saved(QSXML& xml) {
    QSMemObject memory(0, 256);
    {
        // The inner block destroys the stream before the memory is read, so anything its
        // destructor still passes on is included.
        QSOStream stream(&memory);
        xml.Save(stream);
    }
    // The length is passed explicitly, so the result does not depend on a terminating zero.
    return std::string(memory.GetData(), static_cast<size_t>(memory.GetLength()));
}

// The copies of every element below the root's children, as Clone makes them and as an
// import into another tree makes them.
std::string Copies(QSXML& xml) {
    std::string out;
    QSXMLNode* root = xml.GetRootElement();
    if (!root)
        return out;
    xml.SetCurrentNode(root);
    // The destination is a QSXercesXML whichever kind the source is, so with a QSReadingXML source
    // the import crosses from one kind of tree to the other.
    auto into = std::make_unique<QSXercesXML>();
    into->CreateDocument("into");
    // The loop steps on from the element just copied, so Clone and ImportNode must leave the
    // source's cursor where it was.
    for (bool found = xml.MoveToFirstChild(); found; found = xml.MoveToNextSibling()) {
        if (xml.GetNodeType() != 1)
            continue;
        out += WrittenText(*xml.Clone());
        into->ImportNode(xml);
    }
    return out + WrittenText(*into);
}

struct Sample {
    std::string name;
    std::string text;
};

std::vector<Sample> Samples() {
    // The UTF-16 sample needs its explicit length: its text is full of zero bytes, and a plain
    // literal would end at the first. The 18 bytes are 2 for the mark and 2 for each of the 8
    // characters in <a>x</a>.
    std::vector<Sample> samples = {
        {"mixed content", "<a>one <b>two</b>\n   <c/> three &amp; &#x4E2D; &lt;</a>"},
        {"comments and instructions", "<?xml version=\"1.0\" standalone=\"yes\"?>\n<!-- before -->"
                                      "<?pi before?>\n<a><!--in--><?pi in data?>x<!--y-->z</a>"
                                      "<!-- after -->"},
        {"sections of character data", "<a><![CDATA[one]]><![CDATA[two]]>three<![CDATA[]]></a>"},
        {"white space only", "<a>\n  <b>  </b>\n  <c>\t</c>\n</a>"},
        {"attributes", "<a x='1' y=\"-2x\" z=\"  3 \" e=\"\" big=\"99999999999\" "
                       "w=\"&#x141;&#x20AC;\" tab=\"a&#9;b\"><b x=\"4\"/></a>"},
        {"line ends", "<a>one\r\ntwo\rthree\n</a>"},
        {"declared encoding",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a t=\"\xE9\">caf\xE9</a>"},
        {"UTF-16 with a mark", std::string("\xFF\xFE<\0a\0>\0x\0<\0/\0a\0>\0", 18)},
        {"empty elements among others",
         "<r><e/><e/><f><e/></f>text<e/>" + NestedElements(3) + "</r>"},
        {"characters above the basic plane", "<a x=\"&#x1F600;\">&#x1F600;!</a>"},
        {"a namespace declaration", "<a xmlns:q=\"urn:q\"><b/><q:c q:d=\"1\"/></a>"},
        {"names alike", "<a Type=\"Action\" TypeSize=\"2\"><b Ty=\"3\" Caf\xC3\xA9=\"4\"/>"
                        "<Caf\xC3\xA9 T=\"\"/><Type/></a>"},
    };
    const std::filesystem::path source(QS_SOURCE_DIR);
    for (const auto& folder : {source / "tests/xml/data", source / "examples"}) {
        // The order of the directory entries is unspecified. That does not matter, because each
        // sample is compared only with itself in the other tree.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".qsx" || extension == ".qsxt" || extension == ".xml")
                samples.push_back({entry.path().filename().string(), FileText(entry.path())});
        }
    }
    return samples;
}

bool Parsed(QSXML& xml, const std::string& text) {
    return ParseText(xml, text);
}

} // namespace

TEST(QSReadingXMLTest, EveryFixtureReadsAsTheDOMReadsIt) {
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        QSXercesXML dom;
        QSReadingXML read;
        const bool parsed = Parsed(dom, sample.text);
        ASSERT_EQ(Parsed(read, sample.text), parsed);
        // A fixture that does not parse is still useful: both trees must refuse it with the same
        // message at the same line and column.
        if (!parsed) {
            EXPECT_EQ(read.GetParseError().message, dom.GetParseError().message);
            EXPECT_EQ(read.GetParseError().line, dom.GetParseError().line);
            EXPECT_EQ(read.GetParseError().column, dom.GetParseError().column);
            continue;
        }
        EXPECT_EQ(Walked(read, sample.text), Walked(dom, sample.text));
        EXPECT_EQ(Copies(read), Copies(dom));
    }
}

TEST(QSReadingXMLTest, WritingTurnsItIntoTheSameDOMAndKeepsTheHandles) {
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        QSXercesXML dom;
        QSReadingXML read;
        if (!Parsed(dom, sample.text))
            continue;
        ASSERT_TRUE(Parsed(read, sample.text));
        // Recorded before anything is saved or edited, to be compared with the walk of the other
        // tree after it has been written.
        const std::string before = Walked(dom, sample.text);
        QSXMLNode* root = read.GetRootElement();
        read.MoveToFirstChild();
        // The node pointers for the root and the cursor are taken before saving. Callers may hold
        // such pointers across a save, so they must stay equal and still lead to the same nodes.
        QSXMLNode* cursor = read.GetCurrentNode();
        const std::string cursorName = read.GetName();
        EXPECT_EQ(Saved(read), Saved(dom));
        EXPECT_EQ(read.GetName(), cursorName);
        EXPECT_EQ(read.GetCurrentNode(), cursor);
        EXPECT_EQ(read.GetRootElement(), root);
        EXPECT_EQ(WrittenText(read), WrittenText(dom));
        // Uses the pointer from before the save on purpose, to show that it still selects the
        // root.
        read.SetCurrentNode(root);
        dom.SetCurrentNode(dom.GetRootElement());
        EXPECT_EQ(read.GetName(), dom.GetName());
        EXPECT_EQ(Walked(read, sample.text), before);
        // The walk has moved the cursor, so both trees are set to the root before the edit.
        // AddElement leaves the cursor on the new element, which is where the attribute goes.
        read.SetCurrentNode(read.GetRootElement());
        read.AddElement("Added");
        read.SetAttribute("n", 3);
        dom.SetCurrentNode(dom.GetRootElement());
        dom.AddElement("Added");
        dom.SetAttribute("n", 3);
        EXPECT_EQ(WrittenText(read), WrittenText(dom));
    }
}

TEST(QSReadingXMLTest, RefusedInputsFailAsTheDOMFailsAndKeepTheEarlierTree) {
    // The enclosing r adds a level, so NestedElements(kMaxDepth) inside it goes one past the
    // limit. With kMaxDepth - 1 the limit is just kept, and that input fails because r is never
    // closed. The line breaks and the 300 empty elements put the failure at different places for
    // the position checks.
    const std::vector<std::string> inputs = {
        "<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>",
        "<?xml version=\"1.0\"?>\n  <!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>",
        "<a>&x;</a>",
        "<a>&#xD800;</a>",
        "<a>\n  <b></a>\n<c>",
        "<Quillstone><Paragraph Type=\"Act",
        "<a/><b/>",
        "<?xml version=\"1.0\"?>",
        "",
        "<a x=\"1\" x=\"2\"/>",
        "<a>\xFF\xFE</a>",
        "<?xml version=\"1.0\" encoding=\"no-such-encoding\"?><a/>",
        "<?xml version=\"1.8859-1\"?><a t=\"co>",
        "<?xml version=\"1.5\"?><a/>",
        NestedElements(QSReadingXML::kMaxDepth + 1),
        "<r>\n" + NestedElements(QSReadingXML::kMaxDepth - 1) + "\n<x><y/></x>",
        "<r>" + std::string(3, '\n') + NestedElements(QSReadingXML::kMaxDepth) + "</r>",
        "<r>" + EmptyElements(300) + NestedElements(QSReadingXML::kMaxDepth) + "</r>",
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.substr(0, 80));
        QSXercesXML dom;
        QSReadingXML read;
        // A good tree is parsed first and the cursor moved off the root, so that a failed parse
        // has something it could wrongly replace or move.
        ASSERT_TRUE(Parsed(read, "<Earlier><Child/></Earlier>"));
        ASSERT_TRUE(read.MoveToChild("Child"));
        const QSXMLNode* cursor = read.GetCurrentNode();
        EXPECT_FALSE(Parsed(dom, input));
        EXPECT_FALSE(Parsed(read, input));
        // Without this, two trees that both failed with no message would pass the comparison
        // below.
        EXPECT_FALSE(read.GetParseError().message.empty());
        EXPECT_EQ(read.GetParseError().message, dom.GetParseError().message);
        EXPECT_EQ(read.GetParseError().line, dom.GetParseError().line);
        EXPECT_EQ(read.GetParseError().column, dom.GetParseError().column);
        EXPECT_EQ(read.GetParseError().nestedTooDeep, dom.GetParseError().nestedTooDeep);
        EXPECT_EQ(read.GetCurrentNode(), cursor);
        EXPECT_EQ(WrittenElements(read), "<Earlier><Child/></Earlier>");
    }
}

// Another program may write a text, or part of it, as a section of character data: it is the
// same text, read whole by either tree.
TEST(QSReadingXMLTest, SectionsOfCharacterDataAreReadWithTheTextBesideThem) {
    struct Case {
        const char* input;
        const char* text;
    };
    const Case cases[] = {
        {"<a><![CDATA[x & y]]></a>", "x & y"},
        {"<a>one <![CDATA[<two>]]> three</a>", "one <two> three"},
        {"<a><![CDATA[one]]><![CDATA[two]]></a>", "onetwo"},
        {"<a><![CDATA[]]>x</a>", "x"},
        {"<a><b/><![CDATA[after]]></a>", "after"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.input);
        QSXercesXML dom;
        QSReadingXML read;
        // An initializer list needs one element type, hence the casts to the common base pointer.
        for (QSXML* xml : {static_cast<QSXML*>(&dom), static_cast<QSXML*>(&read)}) {
            ASSERT_TRUE(Parsed(*xml, each.input));
            // In the last case the text comes after a child element, and GetText on the root still
            // finds it.
            xml->SetCurrentNode(xml->GetRootElement());
            EXPECT_EQ(xml->GetText(), each.text);
        }
    }
}

TEST(QSReadingXMLTest, ATreeWithoutADocumentAnswersNothing) {
    QSReadingXML read;
    EXPECT_EQ(read.CountElements(), 0);
    EXPECT_EQ(read.GetRootElement(), nullptr);
    EXPECT_EQ(read.GetNodeType(), 0);
    EXPECT_FALSE(read.MoveToChild("a"));
    // Questions and moves answer 0, null or false without a document, but reading an attribute
    // throws.
    EXPECT_THROW(read.GetAttribute("a"), std::runtime_error);
    read.CreateDocument("Made");
    read.SetAttribute("x", "1");
    EXPECT_EQ(WrittenElements(read), "<Made x=\"1\"/>");
    std::istringstream stream("<Again y=\"2\"/>");
    // A successful parse replaces the made document and leaves the cursor on the new root, so the
    // attribute can be read without moving.
    ASSERT_TRUE(read.Parse(stream));
    EXPECT_EQ(read.GetAttribute("y"), "2");
}
