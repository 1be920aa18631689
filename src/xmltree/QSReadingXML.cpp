/*
 * Parses XML into a flat store of nodes, attributes and characters linked by index, and answers
 * navigation and reads from it. The first edit or output goes through Writable, which rebuilds the
 * stored tree as a Xerces DOM; from then on the current position lives in that DOM and the reads
 * are forwarded to it. The store stays alive beside the DOM, because node handles are addresses
 * inside it and are translated both ways. A successful parse or a CreateDocument replaces the tree
 * and ends the life of the handles taken before.
 */
#include "xmltree/QSReadingXML.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "xmltree/QSXMLCharacters.h"
#include "xmltree/QSXercesXML.h"
#include "xmltree/QSXercesXMLErrorHandlers.h"
#include "xmltree/QSXercesXMLFactory.h"

#include <xercesc/dom/DOMCDATASection.hpp>
#include <xercesc/dom/DOMComment.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <istream>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <unordered_map>

using QSXMLCharacters::ToUTF8;
using xercesc::DOMNode;

namespace {

// Stands for no node, no name and no link in the index fields. CheckRoom keeps real node indices
// below it, so the marker cannot collide with a stored node.
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// The DOM's node kinds, which the interface answers.
constexpr uint8_t kElement = DOMNode::ELEMENT_NODE;
constexpr uint8_t kText = DOMNode::TEXT_NODE;
constexpr uint8_t kInstruction = DOMNode::PROCESSING_INSTRUCTION_NODE;
constexpr uint8_t kComment = DOMNode::COMMENT_NODE;
constexpr uint8_t kDocument = DOMNode::DOCUMENT_NODE;

} // namespace

// Nodes in document order, the document first: a node's descendants follow it at once, so that
// each subtree is a run of indices. Every text is stored with a terminating zero, so that it can
// be handed to the DOM as it is.
struct QSReadingXML::Store {
    struct Node {
        uint32_t parent = kNone;
        uint32_t firstChild = kNone;
        uint32_t lastChild = kNone;
        uint32_t next = kNone;
        uint32_t previous = kNone;
        // Of an element or an instruction's target.
        uint32_t name = kNone;
        // Of a text, a comment or an instruction's data: where it starts in the characters.
        uint32_t value = 0;
        uint32_t valueLength = 0;
        // An element's attributes sit side by side: with firstAttribute 5 and attributeCount 2
        // they are entries 5 and 6.
        uint32_t firstAttribute = 0;
        uint32_t attributeCount = 0;
        uint8_t type = 0;
    };
    // The name is an id into names and utf8Names, the value an offset into characters, and the
    // length leaves out the terminating zero.
    struct Attribute {
        uint32_t name;
        uint32_t value;
        uint32_t length;
    };

    // Handles given to callers are addresses in this vector, so it must not grow or move once
    // parsing is done.
    std::vector<Node> nodes;
    std::vector<Attribute> attributes;
    std::u16string characters;
    // Each name is stored once and its position is its id. The DOM takes this UTF-16 form, while
    // utf8Names holds the same ids for comparison with callers' UTF-8 names.
    std::vector<std::u16string> names;
    std::vector<std::string> utf8Names;
    std::unordered_map<std::string, uint32_t> namesByUTF8;
    uint32_t root = kNone;
    int elementCount = 0;
    std::u16string inputEncoding;
    std::u16string version;
    std::u16string encoding;
    bool standalone = false;

    const char16_t* Characters(uint32_t at) const { return characters.data() + at; }

    // The id of the name, kNone when no node of the store is named so.
    uint32_t NameId(const std::string& name) const {
        const auto found = namesByUTF8.find(name);
        return found == namesByUTF8.end() ? kNone : found->second;
    }

    // The index past the node's last descendant.
    uint32_t SubtreeEnd(uint32_t index) const {
        // Document order puts the next sibling, or that of the nearest ancestor that has one,
        // right after the subtree. With the document 0, a 1, b 2, its text 3 and b's sibling c 4,
        // b ends at 4, while c finds no later sibling up to the document and ends at the node
        // count, 5.
        for (uint32_t node = index; node != kNone; node = nodes[node].parent) {
            if (nodes[node].next != kNone)
                return nodes[node].next;
        }
        return static_cast<uint32_t>(nodes.size());
    }

    // Elements hold a few attributes and readers ask for many that are absent: the names are
    // compared in place rather than looked up.
    const Attribute* FindAttribute(uint32_t element, const std::string& name) const {
        const Node& node = nodes[element];
        if (node.type != kElement)
            return nullptr;
        for (uint32_t i = 0; i < node.attributeCount; ++i) {
            const Attribute& attribute = attributes[node.firstAttribute + i];
            if (utf8Names[attribute.name] == name)
                return &attribute;
        }
        return nullptr;
    }

    bool IsElementNamed(uint32_t index, uint32_t name) const {
        return nodes[index].type == kElement && nodes[index].name == name;
    }
};

// Fills a store from the parser's events, merging the pieces of a text as the DOM does.
class QSReadingXML::Builder final : public QSXercesEvents {
public:
    explicit Builder(Store& store) : mStore(store) {
        // The document takes index 0 before any event arrives, so mParent 0 means that no element
        // is open.
        mStore.nodes.emplace_back().type = kDocument;
        mParent = 0;
    }

    void StartDocument(const XMLCh* inputEncoding) override {
        mStore.inputEncoding = inputEncoding ? inputEncoding : u"";
    }

    void Declaration(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                     const XMLCh* inputEncoding) override {
        // The DOM takes only the versions it can write, and refuses the document otherwise.
        if (version && *version &&
            !xercesc::XMLString::equals(version, xercesc::XMLUni::fgVersion1_0) &&
            !xercesc::XMLString::equals(version, xercesc::XMLUni::fgVersion1_1))
            throw xercesc::DOMException(xercesc::DOMException::NOT_SUPPORTED_ERR, 0,
                                        xercesc::XMLPlatformUtils::fgMemoryManager);
        if (inputEncoding && *inputEncoding)
            mStore.inputEncoding = inputEncoding;
        mStore.version = version ? version : u"";
        mStore.encoding = encoding ? encoding : u"";
        mStore.standalone = xercesc::XMLString::equals(standalone, xercesc::XMLUni::fgYesString);
    }

    void StartElement(const XMLCh* name, const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                      XMLSize_t attributeCount) override {
        // Append links the element under the still unchanged mParent. mParent moves to the new
        // element last, because the root test below also needs the old value.
        const uint32_t element = Append(kElement);
        // The reference holds through the loop, as adding attributes, names and characters does
        // not grow the node vector.
        Store::Node& node = mStore.nodes[element];
        node.name = Intern(name);
        node.firstAttribute = static_cast<uint32_t>(mStore.attributes.size());
        for (XMLSize_t i = 0; i < attributeCount; ++i) {
            const xercesc::XMLAttr* attribute = attributes.elementAt(i);
            const XMLCh* value = attribute->getValue();
            const uint32_t nameId = Intern(attribute->getName());
            const uint32_t at = AddCharacters(value, xercesc::XMLString::stringLen(value));
            // The one subtracted is the terminating zero: a value of two characters stored at 10
            // makes the size 13, and 13 - 1 - 10 gives 2.
            mStore.attributes.push_back(
                {nameId, at, static_cast<uint32_t>(mStore.characters.size() - 1 - at)});
        }
        mStore.nodes[element].attributeCount =
            static_cast<uint32_t>(mStore.attributes.size()) - node.firstAttribute;
        if (mStore.root == kNone && mParent == 0)
            mStore.root = element;
        ++mStore.elementCount;
        mParent = element;
    }

    void EndElement() override {
        if (mParent != 0)
            mParent = mStore.nodes[mParent].parent;
    }

    void Characters(const XMLCh* characters, XMLSize_t length) override {
        // The DOM keeps no text outside the root element.
        if (mParent == 0)
            return;
        // Pieces join only when no other node came between. The pieces ab and cd make one node of
        // length 4, while a comment between them leaves two text nodes.
        const uint32_t last = mStore.nodes[mParent].lastChild;
        if (last != kNone && mStore.nodes[last].type == kText) {
            // The last text is the last thing stored: it grows in place.
            mStore.characters.pop_back();
            mStore.characters.append(characters, length);
            mStore.characters.push_back(u'\0');
            mStore.nodes[last].valueLength += static_cast<uint32_t>(length);
            return;
        }
        const uint32_t at = AddCharacters(characters, length);
        const uint32_t text = Append(kText);
        mStore.nodes[text].value = at;
        mStore.nodes[text].valueLength = static_cast<uint32_t>(length);
    }

    void Comment(const XMLCh* text) override {
        const XMLSize_t length = xercesc::XMLString::stringLen(text);
        const uint32_t at = AddCharacters(text, length);
        const uint32_t comment = Append(kComment);
        mStore.nodes[comment].value = at;
        mStore.nodes[comment].valueLength = static_cast<uint32_t>(length);
    }

    // The target is interned together with the element names, so both share one set of ids; the
    // type test in IsElementNamed keeps an element search from matching an instruction.
    void ProcessingInstruction(const XMLCh* target, const XMLCh* data) override {
        const XMLSize_t length = xercesc::XMLString::stringLen(data);
        const uint32_t at = AddCharacters(data, length);
        const uint32_t instruction = Append(kInstruction);
        mStore.nodes[instruction].name = Intern(target);
        mStore.nodes[instruction].value = at;
        mStore.nodes[instruction].valueLength = static_cast<uint32_t>(length);
    }

    // Makes the names findable by their UTF-8.
    void Finish() {
        // Must run after the last event and before a lookup by name, as NameId and FindAttribute
        // read what it fills. Appending in id order makes utf8Names[id] the UTF-8 of names[id].
        mStore.utf8Names.reserve(mStore.names.size());
        for (uint32_t id = 0; id < mStore.names.size(); ++id) {
            mStore.utf8Names.push_back(ToUTF8(mStore.names[id].data(), mStore.names[id].size()));
            mStore.namesByUTF8.emplace(mStore.utf8Names.back(), id);
        }
    }

private:
    // The store's indices are 32 bits wide; a text that long is far past any document's size.
    static void CheckRoom(size_t size) {
        if (size >= kNone)
            throw std::bad_alloc();
    }

    uint32_t Append(uint8_t type) {
        CheckRoom(mStore.nodes.size());
        const auto index = static_cast<uint32_t>(mStore.nodes.size());
        // The vector may move here, so the parent is fetched after the new node is in place; a
        // reference taken earlier could dangle.
        Store::Node& node = mStore.nodes.emplace_back();
        node.type = type;
        node.parent = mParent;
        Store::Node& parent = mStore.nodes[mParent];
        if (parent.lastChild == kNone) {
            parent.firstChild = index;
        } else {
            mStore.nodes[parent.lastChild].next = index;
            node.previous = parent.lastChild;
        }
        parent.lastChild = index;
        return index;
    }

    // Returns the offset of the first character. The extra one in the check is for the terminator,
    // which is written even for empty text.
    uint32_t AddCharacters(const XMLCh* characters, XMLSize_t length) {
        CheckRoom(mStore.characters.size() + length + 1);
        const auto at = static_cast<uint32_t>(mStore.characters.size());
        mStore.characters.append(characters, length);
        mStore.characters.push_back(u'\0');
        return at;
    }

    // Ids are handed out in order of first appearance, starting at 0, and a repeated name gets its
    // earlier id, so comparing names within the store is comparing two numbers.
    uint32_t Intern(const XMLCh* name) {
        mKey.assign(name);
        if (const auto found = mIds.find(mKey); found != mIds.end())
            return found->second;
        const auto id = static_cast<uint32_t>(mStore.names.size());
        mStore.names.push_back(mKey);
        mIds.emplace(mKey, id);
        return id;
    }

    Store& mStore;
    uint32_t mParent;
    std::unordered_map<std::u16string, uint32_t> mIds;
    // The name being looked up, kept to save an allocation per name.
    std::u16string mKey;
};

namespace {

// Runs a call into the library and turns its exceptions into the program's own failures.
template <typename Call> auto CallXerces(Call call) {
    try {
        return call();
    } catch (const xercesc::DOMException& e) {
        throw QSException("Cannot copy the XML tree: " + ToUTF8(e.getMessage()), e.code);
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    }
}

} // namespace

// Copies the nodes from first up to but not including end into the document, and returns them so
// that entry 0 stands for index first. A node whose parent lies outside the range is appended to
// outside, or stays unattached when that is null.
std::vector<DOMNode*> QSReadingXML::MakeDOMNodes(const Store& store, xercesc::DOMDocument& document,
                                                 uint32_t first, uint32_t end, DOMNode* outside) {
    std::vector<DOMNode*> made(end - first, nullptr);
    // Parents come before their children in the store, so the parent's copy is already in made
    // when a child looks for it.
    for (uint32_t index = first; index < end; ++index) {
        const Store::Node& node = store.nodes[index];
        const XMLCh* value = store.Characters(node.value);
        DOMNode* copy = nullptr;
        switch (node.type) {
        case kElement: {
            auto* element = document.createElement(store.names[node.name].c_str());
            for (uint32_t i = 0; i < node.attributeCount; ++i) {
                const Store::Attribute& attribute = store.attributes[node.firstAttribute + i];
                element->setAttribute(store.names[attribute.name].c_str(),
                                      store.Characters(attribute.value));
            }
            copy = element;
            break;
        }
        case kText:
            copy = document.createTextNode(value);
            break;
        case kComment:
            copy = document.createComment(value);
            break;
        case kInstruction:
            copy = document.createProcessingInstruction(store.names[node.name].c_str(), value);
            break;
        default:
            continue;
        }
        made[index - first] = copy;
        DOMNode* parent =
            node.parent >= first && node.parent < end ? made[node.parent - first] : outside;
        if (parent)
            parent->appendChild(copy);
    }
    return made;
}

// While there is no DOM, an mCurrent other than kNone implies that mStore is set; several reads
// below test mCurrent alone and depend on this.
QSReadingXML::QSReadingXML() : mCurrent(kNone) {
    QSXercesXMLFactory::InitializeLibrary();
}

QSReadingXML::~QSReadingXML() = default;

// The way into the DOM for edits and output. The conversion happens once per parsed tree, and
// later calls return the same DOM. Without a parsed tree the DOM starts as a new QSXercesXML with
// no document adopted.
QSXercesXML& QSReadingXML::Writable() {
    if (mDOM)
        return *mDOM;
    auto dom = std::make_unique<QSXercesXML>();
    std::vector<DOMNode*> nodes;
    if (mStore) {
        xercesc::DOMImplementation* implementation =
            xercesc::DOMImplementationRegistry::getDOMImplementation(u"Core");
        QSXercesDocument document(implementation->createDocument());
        // The two encodings have no setters in the DOMDocument interface, so they are set through
        // the implementation class.
        auto& impl = static_cast<xercesc::DOMDocumentImpl&>(*document);
        if (!mStore->inputEncoding.empty())
            impl.setInputEncoding(mStore->inputEncoding.c_str());
        if (!mStore->encoding.empty())
            impl.setXmlEncoding(mStore->encoding.c_str());
        CallXerces([&] {
            if (!mStore->version.empty())
                document->setXmlVersion(mStore->version.c_str());
            document->setXmlStandalone(mStore->standalone);
            // Starts at 1 because the document node, index 0, already exists; top-level nodes are
            // attached to it.
            nodes = MakeDOMNodes(*mStore, *document, 1, static_cast<uint32_t>(mStore->nodes.size()),
                                 document.get());
        });
        // With the document in front, a position in nodes equals a store index, so mCurrent and
        // the indices of handles lead straight to their DOM nodes.
        nodes.insert(nodes.begin(), document.get());
        mStoreIndices.reserve(nodes.size());
        for (uint32_t index = 0; index < nodes.size(); ++index)
            mStoreIndices.emplace(nodes[index], index);
        DOMNode* current = mCurrent == kNone ? nullptr : nodes[mCurrent];
        dom->Adopt(std::move(document), current);
    }
    mDOMNodes = std::move(nodes);
    // Set last, since a non-null mDOM switches the reads over: a failure above leaves the object
    // reading from the store.
    mDOM = std::move(dom);
    return *mDOM;
}

uint32_t QSReadingXML::IndexOf(const QSXMLNode* node) const {
    if (!mStore || !node)
        return kNone;
    // Handles of other trees are not the store's: their addresses lie outside its nodes.
    const auto address = reinterpret_cast<uintptr_t>(node);
    const auto first = reinterpret_cast<uintptr_t>(mStore->nodes.data());
    const uintptr_t size = mStore->nodes.size() * sizeof(Store::Node);
    // The first test keeps the unsigned subtraction from wrapping, and the remainder test rejects
    // an address inside a node. An address two node sizes past the start gives index 2.
    if (address < first || address - first >= size || (address - first) % sizeof(Store::Node))
        return kNone;
    return static_cast<uint32_t>((address - first) / sizeof(Store::Node));
}

// Callers that compare node pointers see the same handle before and after the conversion. Nodes
// added since, and null, are not in the map and pass through unchanged.
QSXMLNode* QSReadingXML::HandleOfDOM(QSXMLNode* node) const {
    const auto found = mStoreIndices.find(reinterpret_cast<const DOMNode*>(node));
    return found == mStoreIndices.end() ? node : HandleOf(found->second);
}

// The handle is an opaque address: IndexOf turns it back into an index, and it must not be read as
// a QSXMLNode.
QSXMLNode* QSReadingXML::HandleOf(uint32_t index) const {
    return index == kNone ? nullptr
                          : reinterpret_cast<QSXMLNode*>(
                                const_cast<Store::Node*>(mStore->nodes.data() + index));
}

// Lets the searches pass on their result untested: kNone reports failure and leaves the current
// node where it was.
bool QSReadingXML::MoveTo(uint32_t index) {
    if (index == kNone)
        return false;
    mCurrent = index;
    return true;
}

void QSReadingXML::CreateDocument(const std::string& rootName) {
    // Made whole before it replaces the tree, so that a bad name loses nothing.
    auto dom = std::make_unique<QSXercesXML>();
    dom->CreateDocument(rootName);
    mDOM = std::move(dom);
    mDOMNodes.clear();
    mStoreIndices.clear();
    mStore.reset();
    mCurrent = kNone;
}

// Output needs the DOM too, so saving a parsed tree converts it even when nothing was edited.
void QSReadingXML::Save(QSOStream& stream) {
    Writable().Save(stream);
}

void QSReadingXML::Write(QSOStream& stream) {
    Writable().Write(stream);
}

void QSReadingXML::Append(QSOStream& stream) {
    Writable().Append(stream);
}

void QSReadingXML::AddElement(const std::string& name) {
    Writable().AddElement(name);
}

void QSReadingXML::AddText(const std::string& text) {
    Writable().AddText(text);
}

void QSReadingXML::AddCleanTextUTF16(const std::u16string& text) {
    Writable().AddCleanTextUTF16(text);
}

void QSReadingXML::SetAttribute(const std::string& name, const std::string& value) {
    Writable().SetAttribute(name, value);
}

void QSReadingXML::SetAttribute(const std::string& name, int value) {
    Writable().SetAttribute(name, value);
}

void QSReadingXML::SetAttribute(const std::string& name, long value) {
    Writable().SetAttribute(name, value);
}

void QSReadingXML::MoveToParent() {
    if (mDOM)
        return mDOM->MoveToParent();
    if (mCurrent != kNone && mStore->nodes[mCurrent].parent != kNone)
        mCurrent = mStore->nodes[mCurrent].parent;
}

// In the store the root element still has a parent, the document node; the document itself has
// none.
bool QSReadingXML::HasParent() const {
    if (mDOM)
        return mDOM->HasParent();
    return mCurrent != kNone && mStore->nodes[mCurrent].parent != kNone;
}

QSXMLNode* QSReadingXML::GetCurrentNode() const {
    if (mDOM)
        return HandleOfDOM(mDOM->GetCurrentNode());
    return HandleOf(mCurrent);
}

void QSReadingXML::SetCurrentNode(QSXMLNode* node) {
    const uint32_t index = IndexOf(node);
    if (mDOM) {
        // A handle taken before the tree became a DOM stands for the same node in it.
        mDOM->SetCurrentNode(index == kNone || index >= mDOMNodes.size()
                                 ? node
                                 : reinterpret_cast<QSXMLNode*>(mDOMNodes[index]));
        return;
    }
    mCurrent = index;
}

void QSReadingXML::RemoveAttribute(const std::string& name) {
    Writable().RemoveAttribute(name);
}

bool QSReadingXML::RemoveChild(const std::string& name) {
    return Writable().RemoveChild(name);
}

bool QSReadingXML::Parse(const QSMemObject& bytes) {
    return ParseBytes(bytes.GetLength() > 0 ? bytes.GetData() : "",
                      static_cast<size_t>(std::max(0, bytes.GetLength())));
}

bool QSReadingXML::Parse(std::istream& stream) {
    const std::string text{std::istreambuf_iterator<char>(stream),
                           std::istreambuf_iterator<char>()};
    return ParseBytes(text.data(), text.size());
}

// The new store is filled aside and takes over only on success. After a reported failure the
// former tree, the current node and the handles remain, and the reason is in mParseError.
bool QSReadingXML::ParseBytes(const char* bytes, size_t length) {
    QSXercesXMLErrorHandlers::QSXMLParseErrorHandler handler;
    auto store = std::make_unique<Store>();
    Builder builder(*store);
    QSXercesDocument none;
    QSXMLParseError failure =
        QSXercesParser(handler, builder).ParseReporting(bytes, length, handler, none);
    // A parser message takes precedence; the missing root is reported only when the parser itself
    // had no complaint.
    if (failure.message.empty() && store->root == kNone)
        failure.message = "The document has no root element";
    if (!failure.message.empty()) {
        mParseError = failure;
        return false;
    }
    builder.Finish();
    mStore = std::move(store);
    mCurrent = mStore->root;
    mDOM.reset();
    mDOMNodes.clear();
    mStoreIndices.clear();
    mParseError = QSXMLParseError();
    return true;
}

// Works on a temporary object, so neither the current tree nor GetParseError's answer changes.
bool QSReadingXML::Validate(const QSMemObject& bytes, const std::string& schemaLocation) {
    return QSXercesXML().Validate(bytes, schemaLocation);
}

bool QSReadingXML::MoveToChild(const std::string& name) {
    if (mDOM)
        return mDOM->MoveToChild(name);
    // Looks at direct children and takes the first match. A name that occurs nowhere in the store
    // is answered without a walk, and a failed search leaves the position unchanged.
    if (mCurrent == kNone)
        return false;
    const uint32_t id = mStore->NameId(name);
    if (id == kNone)
        return false;
    uint32_t child = mStore->nodes[mCurrent].firstChild;
    while (child != kNone && !mStore->IsElementNamed(child, id))
        child = mStore->nodes[child].next;
    return MoveTo(child);
}

bool QSReadingXML::MoveToFirstChild() {
    if (mDOM)
        return mDOM->MoveToFirstChild();
    return mCurrent != kNone && MoveTo(mStore->nodes[mCurrent].firstChild);
}

bool QSReadingXML::MoveToSibling(const std::string& name) {
    if (mDOM)
        return mDOM->MoveToSibling(name);
    // The current node counts as a match for its own name. Otherwise the nearest later sibling
    // wins, then the nearest earlier one: among a, b, c, a with b current, a search for a goes to
    // the last one.
    if (mCurrent == kNone)
        return false;
    const uint32_t id = mStore->NameId(name);
    if (id == kNone)
        return false;
    for (uint32_t node = mCurrent; node != kNone; node = mStore->nodes[node].next) {
        if (mStore->IsElementNamed(node, id))
            return MoveTo(node);
    }
    for (uint32_t node = mStore->nodes[mCurrent].previous; node != kNone;
         node = mStore->nodes[node].previous) {
        if (mStore->IsElementNamed(node, id))
            return MoveTo(node);
    }
    return false;
}

bool QSReadingXML::MoveToNextSibling(const std::string& name) {
    if (mDOM)
        return mDOM->MoveToNextSibling(name);
    // Begins after the current node, so repeated calls step through the siblings of one name; on
    // false the position stays at the last match.
    if (mCurrent == kNone)
        return false;
    const uint32_t id = mStore->NameId(name);
    if (id == kNone)
        return false;
    uint32_t node = mStore->nodes[mCurrent].next;
    while (node != kNone && !mStore->IsElementNamed(node, id))
        node = mStore->nodes[node].next;
    return MoveTo(node);
}

bool QSReadingXML::MoveToNextSibling() {
    if (mDOM)
        return mDOM->MoveToNextSibling();
    return mCurrent != kNone && MoveTo(mStore->nodes[mCurrent].next);
}

bool QSReadingXML::HasAttribute(const std::string& name) const {
    if (mDOM)
        return mDOM->HasAttribute(name);
    return mCurrent != kNone && mStore->FindAttribute(mCurrent, name);
}

bool QSReadingXML::HasAttributes() const {
    if (mDOM)
        return mDOM->HasAttributes();
    return mCurrent != kNone && mStore->nodes[mCurrent].type == kElement &&
           mStore->nodes[mCurrent].attributeCount > 0;
}

bool QSReadingXML::HasPreviousSiblingOfType(int nodeType) const {
    if (mDOM)
        return mDOM->HasPreviousSiblingOfType(nodeType);
    if (mCurrent == kNone)
        return false;
    for (uint32_t node = mStore->nodes[mCurrent].previous; node != kNone;
         node = mStore->nodes[node].previous) {
        if (mStore->nodes[node].type == nodeType)
            return true;
    }
    return false;
}

bool QSReadingXML::HasPreviousSibling(const std::string& name) const {
    if (mDOM)
        return mDOM->HasPreviousSibling(name);
    if (mCurrent == kNone)
        return false;
    const uint32_t id = mStore->NameId(name);
    if (id == kNone)
        return false;
    for (uint32_t node = mStore->nodes[mCurrent].previous; node != kNone;
         node = mStore->nodes[node].previous) {
        if (mStore->IsElementNamed(node, id))
            return true;
    }
    return false;
}

std::string QSReadingXML::GetText() const {
    if (mDOM)
        return mDOM->GetText();
    const std::u16string_view text = GetTextUTF16();
    return ToUTF8(text.data(), text.size());
}

std::u16string_view QSReadingXML::GetTextUTF16() const {
    if (mDOM)
        return mDOM->GetTextUTF16();
    // Returns the first non-empty text child alone: with a comment between the texts ab and cd it
    // returns ab. The view points into the store's characters, so it must not be used after a
    // successful parse or CreateDocument has dropped the store.
    if (mCurrent == kNone)
        return {};
    for (uint32_t child = mStore->nodes[mCurrent].firstChild; child != kNone;
         child = mStore->nodes[child].next) {
        const Store::Node& node = mStore->nodes[child];
        if (node.type == kText && node.valueLength > 0)
            return {mStore->Characters(node.value), node.valueLength};
    }
    return {};
}

std::string QSReadingXML::GetValue() const {
    if (mDOM)
        return mDOM->GetValue();
    if (mCurrent == kNone)
        return {};
    const Store::Node& node = mStore->nodes[mCurrent];
    if (node.type == kElement || node.type == kDocument)
        return {};
    return ToUTF8(mStore->Characters(node.value), node.valueLength);
}

std::string QSReadingXML::GetAttribute(const std::string& name, bool narrow) const {
    if (mDOM)
        return mDOM->GetAttribute(name, narrow);
    // An absent attribute and a node that is not an element both give an empty string, as an empty
    // attribute does; HasAttribute tells them apart. Having no current node throws instead.
    if (mCurrent == kNone)
        throw std::runtime_error("Accessing attribute from non-existent node.");
    const Store::Attribute* attribute = mStore->FindAttribute(mCurrent, name);
    if (!attribute)
        return {};
    const char16_t* value = mStore->Characters(attribute->value);
    return narrow ? QSXMLCharacters::ToNarrow(value) : ToUTF8(value, attribute->length);
}

int QSReadingXML::GetIntAttribute(const std::string& name) const {
    return QSStringUtils::ToInt(GetAttribute(name));
}

long QSReadingXML::GetLongAttribute(const std::string& name) const {
    return QSStringUtils::ToLong(GetAttribute(name));
}

int QSReadingXML::CountElements() const {
    if (mDOM)
        return mDOM->CountElements();
    return mStore ? mStore->elementCount : 0;
}

// Steps down first, then across, then across from the parent. With b holding c and followed by d,
// the step from c finds no child or sibling, climbs to b and lands on d. It climbs one level; when
// that parent has no next sibling, the result is false and the parent is current.
bool QSReadingXML::MoveToNextNode() {
    if (MoveToFirstChild() || MoveToNextSibling())
        return true;
    if (!HasParent())
        return false;
    MoveToParent();
    return MoveToNextSibling();
}

QSXMLNode* QSReadingXML::GetRootElement() const {
    if (mDOM)
        return HandleOfDOM(mDOM->GetRootElement());
    return mStore ? HandleOf(mStore->root) : nullptr;
}

std::unique_ptr<QSXML> QSReadingXML::Clone() const {
    if (mDOM)
        return mDOM->Clone();
    // The copy is a separate DOM tree. Making it does not call Writable, so this object keeps
    // reading from its store.
    auto copy = std::make_unique<QSXercesXML>();
    copy->CreateDocument("root");
    copy->ImportNode(*this);
    return copy;
}

void QSReadingXML::ImportNode(const QSXML& other) {
    Writable().ImportNode(other);
}

// The copy belongs to the given document but is not attached to it, so the caller has to place it.
// Gives null when there is no current node.
xercesc::DOMNode* QSReadingXML::CopyCurrentNode(xercesc::DOMDocument& document) const {
    if (mDOM) {
        DOMNode* current = reinterpret_cast<DOMNode*>(mDOM->GetCurrentNode());
        return current ? document.importNode(current, true) : nullptr;
    }
    if (mCurrent == kNone)
        return nullptr;
    // The DOM copies no document node.
    if (mStore->nodes[mCurrent].type == kDocument)
        throw xercesc::DOMException(xercesc::DOMException::NOT_SUPPORTED_ERR, 0,
                                    xercesc::XMLPlatformUtils::fgMemoryManager);
    // The front entry is the current node's own copy, with its descendants already hung below it;
    // outside is null so that this copy has no parent.
    return MakeDOMNodes(*mStore, document, mCurrent, mStore->SubtreeEnd(mCurrent), nullptr).front();
}

int QSReadingXML::GetNodeType() const {
    if (mDOM)
        return mDOM->GetNodeType();
    return mCurrent == kNone ? 0 : mStore->nodes[mCurrent].type;
}

std::string QSReadingXML::GetName() const {
    if (mDOM)
        return mDOM->GetName();
    if (mCurrent == kNone)
        return {};
    const Store::Node& node = mStore->nodes[mCurrent];
    switch (node.type) {
    case kElement:
    case kInstruction:
        return mStore->utf8Names[node.name];
    case kText:
        return "#text";
    case kComment:
        return "#comment";
    default:
        return "#document";
    }
}

// Holds the outcome of the last parse alone: a success resets it, and CreateDocument leaves it as
// it was.
const QSXMLParseError& QSReadingXML::GetParseError() const {
    return mParseError;
}
