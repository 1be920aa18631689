/*
 * Builds, reads, walks and writes an XML tree held in the XML library's DOM. The object owns one
 * document and keeps one current node in it as a cursor: elements and texts are added below it,
 * the moves shift it, and the queries answer from it. CreateDocument, a successful parse or Adopt
 * has to supply the document first; until then the moves answer false and adding an element or
 * text throws. Replacing the document destroys its nodes, so handles and text views taken from the
 * old one must not be used afterwards.
 */
#include "xmltree/QSXercesXML.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "xmltree/QSReadingXML.h"
#include "xmltree/QSStreamFormatTarget.h"
#include "xmltree/QSXMLCharacters.h"
#include "xmltree/QSXercesPlainTextFilter.h"
#include "xmltree/QSXercesXMLErrorHandlers.h"
#include "xmltree/QSXercesXMLFactory.h"

#include <xercesc/dom/DOMConfiguration.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMLSOutput.hpp>
#include <xercesc/dom/DOMLSSerializer.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLChar.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <charconv>
#include <istream>
#include <iterator>
#include <new>
#include <stdexcept>

using QSXMLCharacters::ToUTF16;
using QSXMLCharacters::ToUTF8;
using xercesc::DOMElement;
using xercesc::DOMNode;

namespace {

// The handle is the DOMNode pointer under another type. A reinterpret_cast adjusts no address, so
// both directions must go through DOMNode*; an element is converted to its DOMNode base before it
// reaches ToHandle.
DOMNode* ToDOM(QSXMLNode* node) {
    return reinterpret_cast<DOMNode*>(node);
}

QSXMLNode* ToHandle(DOMNode* node) {
    return reinterpret_cast<QSXMLNode*>(node);
}

// The node type is what makes the downcast valid. Null, texts, comments and the document itself
// all give null, so callers need a single test.
DOMElement* AsElement(DOMNode* node) {
    return node && node->getNodeType() == DOMNode::ELEMENT_NODE ? static_cast<DOMElement*>(node)
                                                                : nullptr;
}

// Whether an attribute's name is the ASCII name, compared unit by unit.
bool IsASCIINamed(const XMLCh* attribute, const std::string& name) {
    // A shorter attribute name fails at its terminator, before the pointer can pass it: "i"
    // against "id" compares 0 with 'd'. A longer one, such as "idx", matches both units and fails
    // the final test for the terminator.
    for (const char unit : name) {
        if (*attribute != XMLCh(static_cast<unsigned char>(unit)))
            return false;
        ++attribute;
    }
    return *attribute == 0;
}

// Chooses the lookup in GetNodeAttribute: widening a char to one UTF-16 unit is a right comparison
// only below 0x80, where UTF-8 uses one byte for each character.
bool IsASCII(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char unit) { return static_cast<unsigned char>(unit) < 0x80; });
}

// The value of the element's attribute of an ASCII name, or "" when it has none, as the
// element's own lookup answers it. Elements hold a few attributes and readers ask for many
// that are absent, so the names are compared in place rather than transcoded for the lookup.
const XMLCh* ASCIIAttributeValue(const DOMElement& element, const std::string& name) {
    const xercesc::DOMNamedNodeMap* attributes = element.getAttributes();
    const XMLSize_t count = attributes ? attributes->getLength() : 0;
    for (XMLSize_t i = 0; i < count; ++i) {
        const DOMNode* attribute = attributes->item(i);
        if (attribute && IsASCIINamed(attribute->getNodeName(), name)) {
            const XMLCh* value = attribute->getNodeValue();
            return value ? value : xercesc::XMLUni::fgZeroLenString;
        }
    }
    return xercesc::XMLUni::fgZeroLenString;
}

bool IsElementNamed(const DOMNode* node, const std::u16string& name) {
    return node && node->getNodeType() == DOMNode::ELEMENT_NODE &&
           xercesc::XMLString::equals(node->getNodeName(), name.c_str());
}

// The node itself or the first sibling after it that is an element of the name.
DOMNode* FirstElementNamedFrom(DOMNode* node, const std::u16string& name) {
    while (node && !IsElementNamed(node, name))
        node = node->getNextSibling();
    return node;
}

// The node itself or the nearest sibling before it that is an element of the name.
DOMNode* LastElementNamedUpTo(DOMNode* node, const std::u16string& name) {
    while (node && !IsElementNamed(node, name))
        node = node->getPreviousSibling();
    return node;
}

// Whether the serialiser writes the document in UTF-8: the output's encoding when it names one,
// else the encoding the document was read in, else its declaration's, else UTF-8.
bool IsWrittenInUTF8(const xercesc::DOMDocument& document, bool utf8) {
    if (utf8)
        return true;
    const XMLCh* encoding = document.getInputEncoding();
    if (!encoding || !*encoding)
        encoding = document.getXmlEncoding();
    // A document that names no encoding counts as UTF-8. The answer decides whether the plain text
    // filter may be used, since that filter puts bytes into the output without transcoding them.
    return !encoding || !*encoding ||
           xercesc::XMLString::compareIStringASCII(encoding,
                                                   xercesc::XMLUni::fgUTF8EncodingString) == 0 ||
           xercesc::XMLString::compareIStringASCII(encoding,
                                                   xercesc::XMLUni::fgUTF8EncodingString2) == 0;
}

// Runs a call into the library and turns its exceptions, which are no std::exception, into the
// program's own failures.
template <typename Call> auto CallXerces(const char* what, Call call) {
    // A DOM exception keeps its code in the QSException, while the library's other exceptions get
    // 0. Running out of memory stays a std::bad_alloc, so that callers handle it like any other
    // failed allocation.
    try {
        return call();
    } catch (const xercesc::DOMException& e) {
        throw QSException(std::string(what) + " " + ToUTF8(e.getMessage()), e.code);
    } catch (const xercesc::XMLException& e) {
        throw QSException(std::string(what) + " " + ToUTF8(e.getMessage()), 0);
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    }
}

// Visits the nodes below top in document order with their depth (top's children are at 1),
// without recursion, until the visitor answers false.
template <typename Node, typename Visit> void VisitBelow(Node* top, Visit visit) {
    // With top holding a and c, and a holding b, the visits are a at 1, b at 2 and c at 1; top
    // itself is not visited. The next step is worked out after the visitor returns, so a visitor
    // may insert a sibling behind its node, as SplitIndentationFromTexts does, but must not remove
    // the node it was given.
    Node* node = top;
    int depth = 0;
    while (true) {
        if (Node* child = node->getFirstChild()) {
            node = child;
            ++depth;
        } else {
            // Climbs until a node has a next sibling or top is reached. Stopping at top keeps the
            // walk out of top's own siblings, also when top has no children at all.
            while (node != top && !node->getNextSibling()) {
                node = node->getParentNode();
                --depth;
            }
            if (node == top)
                return;
            node = node->getNextSibling();
        }
        if (!visit(*node, depth))
            return;
    }
}

// The value of the node's first text child whose value is not empty.
std::u16string_view TextOf(const DOMNode* node) {
    if (!node)
        return {};
    // Empty texts are passed over because ImportNode puts such nodes around its copies. The view
    // points into the DOM node and is not a copy.
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getNodeType() != DOMNode::TEXT_NODE)
            continue;
        const auto* text = static_cast<const xercesc::DOMText*>(child);
        if (const XMLCh* value = text->getData(); value && *value)
            return {value, text->getLength()};
    }
    return {};
}

// The serialiser's pretty-printing puts a line break and an indentation before an element that
// follows a text, unless the text is white space alone holding a line break, which it takes for
// that indentation and writes as it stands. Mixed content read from a file holds, after such a
// text, the line break and indentation that the last save wrote, and would gain one more at
// every save. The trailing white space of such a text goes into a text of its own, which the
// serialiser takes for the indentation: what was read is written back as it was.
void SplitIndentationFromTexts(DOMNode* top) {
    // Only a text directly followed by an element matters. For "abc", a space, a line feed and two
    // spaces, the scan moves end from 7 to 3 and the split leaves "abc" and the four white units.
    // A text that is white space alone ends at 0 and stays whole, and "abc" with trailing spaces
    // but no line break is not split either.
    VisitBelow(top, [](DOMNode& node, int) {
        const DOMNode* next = node.getNextSibling();
        if (node.getNodeType() != DOMNode::TEXT_NODE || !next ||
            next->getNodeType() != DOMNode::ELEMENT_NODE)
            return true;
        auto& text = static_cast<xercesc::DOMText&>(node);
        const XMLCh* data = text.getData();
        XMLSize_t end = data ? text.getLength() : 0;
        bool lineBreak = false;
        while (end > 0 && xercesc::XMLChar1_0::isWhitespace(data[end - 1])) {
            // Lowered first, so that data[end] is the very unit the loop condition has just found
            // to be white space.
            --end;
            lineBreak |= data[end] == u'\n' || data[end] == u'\r';
        }
        // The new text comes next, white space alone: the visit passes over it.
        if (end > 0 && lineBreak)
            text.splitText(end);
        return true;
    });
}

} // namespace

// The library has to be initialised before its registry can be asked for an implementation, and
// the other methods that create documents or serialisers rely on the pointer being set here.
QSXercesXML::QSXercesXML() {
    QSXercesXMLFactory::InitializeLibrary();
    mImplementation = xercesc::DOMImplementationRegistry::getDOMImplementation(u"Core");
    if (!mImplementation)
        throw QSException("The XML library offers no DOM implementation", 0);
}

QSXercesXML::~QSXercesXML() = default;

void QSXercesXML::CreateDocument(const std::string& rootName) {
    const std::u16string name = ToUTF16(rootName);
    // Made whole before it replaces the tree, so that a bad name loses nothing.
    QSXercesDocument document(mImplementation->createDocument());
    CallXerces("Cannot create the XML document:",
               [&] { document->appendChild(document->createElement(name.c_str())); });
    // The assignment releases the old document with all its nodes, so the current node is set
    // again at once; until then it would point into freed memory.
    mDocument = std::move(document);
    mCurrent = mDocument->getDocumentElement();
}

// Without a document nothing is written and nothing is thrown. With utf8 set the output is UTF-8
// whatever the document says; otherwise the serialiser goes by the document's own encoding.
void QSXercesXML::Serialize(xercesc::XMLFormatTarget& target, bool utf8) {
    if (!mDocument)
        return;
    using xercesc::XMLUni;
    std::unique_ptr<xercesc::DOMLSSerializer, QSXercesRelease> serializer(
        mImplementation->createLSSerializer());
    xercesc::DOMConfiguration* config = serializer->getDomConfig();
    if (config->canSetParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true))
        config->setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true);
    QSXercesXMLErrorHandlers::QSXMLWriteErrorHandler handler;
    config->setParameter(XMLUni::fgDOMErrorHandler,
                         static_cast<xercesc::DOMErrorHandler*>(&handler));
    std::unique_ptr<xercesc::DOMLSOutput, QSXercesRelease> output(
        mImplementation->createLSOutput());
    output->setByteStream(&target);
    if (utf8)
        output->setEncoding(u"UTF-8");
    // The filter writes to the same target as the serialiser, so its bytes land in their place
    // among the tags. It is left out for other encodings: a document read in UTF-16 and saved with
    // utf8 false would otherwise get single bytes in the middle of two-byte units.
    QSXercesPlainTextFilter plainTexts(target);
    if (IsWrittenInUTF8(*mDocument, utf8))
        serializer->setFilter(&plainTexts);
    const bool written = CallXerces(
        "Error saving file", [&] { return serializer->write(mDocument.get(), output.get()); });
    // A stopped serialiser leaves half a document behind, which must not pass for a saved one.
    if (handler.HasFailed())
        throw QSException("Error saving file " + handler.GetMessage(), 0);
    // Reached when the serialiser answers false without the handler having recorded a failure; the
    // handler's message is preferred because it says why.
    if (!written)
        throw QSException("Error saving file", 0);
}

void QSXercesXML::Save(QSOStream& stream) {
    // The whole output is made in memory first, so a failure in the serialiser throws before the
    // stream is moved or written. The argument is only the buffer's starting capacity.
    xercesc::MemBufFormatTarget buffer(1023);
    Serialize(buffer, false);
    stream.Seek(0);
    QSStreamFormatTarget target(stream);
    target.writeChars(buffer.getRawBuffer(), buffer.getLen(), nullptr);
    target.flush();
}

void QSXercesXML::Write(QSOStream& stream) {
    stream.Seek(0);
    Append(stream);
}

// Starts at the stream's present position, which is why Write seeks to 0 before calling it. The
// output goes straight to the stream rather than through a buffer as in Save.
void QSXercesXML::Append(QSOStream& stream) {
    QSStreamFormatTarget target(stream);
    Serialize(target, true);
    target.flush();
}

void QSXercesXML::AddElement(const std::string& name) {
    if (!mCurrent)
        throw QSException("Cannot add the element " + name + ": the XML tree is empty", 0);
    const std::u16string& elementName = Name(name);
    // The new element becomes the current node, so consecutive calls nest; MoveToParent is needed
    // before adding a sibling. If the library refuses the name, the exception comes before the
    // assignment and the cursor stays where it was.
    mCurrent = CallXerces("Cannot add the element:", [&] {
        return mCurrent->appendChild(mDocument->createElement(elementName.c_str()));
    });
}

void QSXercesXML::AddText(const std::string& text) {
    if (!mCurrent)
        throw QSException("Cannot add text: the XML tree is empty", 0);
    AddCleanTextUTF16(QSXMLCharacters::ToCleanUTF16(text));
}

// The caller must already have done the cleaning that AddText does, as nothing is checked here.
// The text is passed as a terminated string, so it ends at its first zero unit. The cursor does
// not move, and each call adds a separate text node.
void QSXercesXML::AddCleanTextUTF16(const std::u16string& text) {
    if (!mCurrent)
        throw QSException("Cannot add text: the XML tree is empty", 0);
    CallXerces("Cannot add text:",
               [&] { mCurrent->appendChild(mDocument->createTextNode(text.c_str())); });
}

void QSXercesXML::SetAttribute(const std::string& name, const std::string& value) {
    // Clearing keeps the string's capacity, so writing many attributes need not allocate for each
    // value.
    mValue.clear();
    QSXMLCharacters::AppendCleanUTF16(value, mValue);
    SetAttributeValue(name, mValue.c_str());
}

void QSXercesXML::SetAttribute(const std::string& name, int value) {
    SetNumberAttribute(name, value);
}

void QSXercesXML::SetAttribute(const std::string& name, long value) {
    SetNumberAttribute(name, value);
}

template <typename Number>
void QSXercesXML::SetNumberAttribute(const std::string& name, Number value) {
    // The longest 64-bit number, -9223372036854775808, takes 20 characters, so 24 are enough and
    // the conversion cannot run out of room. Digits and a minus sign are ASCII: each char widens
    // to one UTF-16 unit, and no cleaning is needed.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    mValue.assign(static_cast<const char*>(digits), end);
    SetAttributeValue(name, mValue.c_str());
}

void QSXercesXML::SetAttributeValue(const std::string& name, const char16_t* value) {
    // With no current node, or one that is not an element, the call does nothing, unlike
    // AddElement and AddText, which throw when there is no current node.
    DOMElement* element = AsElement(mCurrent);
    if (!element)
        return;
    const std::u16string& attributeName = Name(name);
    CallXerces("Cannot set the attribute:",
               [&] { element->setAttribute(attributeName.c_str(), value); });
}

const std::u16string& QSXercesXML::Name(const std::string& name) const {
    // Names come from the program's writers, but a tree can be given any: past this many the
    // cache stops growing and new names are transcoded each time, into a reused buffer.
    constexpr size_t kMaxCachedNames = 512;
    if (const auto found = mNames.find(name); found != mNames.end())
        return found->second;
    if (mNames.size() < kMaxCachedNames)
        return mNames.emplace(name, ToUTF16(name)).first->second;
    // The returned reference lasts only until the next uncached name overwrites the buffer, so
    // callers use it at once. The buffer is separate from mValue, because SetAttributeValue needs
    // a name and a value at the same time.
    mUncachedName = ToUTF16(name);
    return mUncachedName;
}

void QSXercesXML::MoveToParent() {
    // The library finds a node's parent through a cast that costs more than the move itself.
    if (DOMNode* parent = mCurrent ? mCurrent->getParentNode() : nullptr)
        mCurrent = parent;
}

// Still true at the root element, whose parent is the document node. MoveToParent can therefore
// leave the cursor on the document, where there is no further parent and the move does nothing.
bool QSXercesXML::HasParent() const {
    return mCurrent && mCurrent->getParentNode();
}

QSXMLNode* QSXercesXML::GetCurrentNode() const {
    return ToHandle(mCurrent);
}

// The handle must belong to this object's document, which is not checked. Null is accepted and
// leaves no current node. Paired with GetCurrentNode, this restores the cursor after a walk.
void QSXercesXML::SetCurrentNode(QSXMLNode* node) {
    mCurrent = ToDOM(node);
}

void QSXercesXML::RemoveAttribute(const std::string& name) {
    if (DOMElement* element = AsElement(mCurrent)) {
        const std::u16string attributeName = ToUTF16(name);
        CallXerces("Cannot remove the attribute:",
                   [&] { element->removeAttribute(attributeName.c_str()); });
    }
}

bool QSXercesXML::RemoveChild(const std::string& name) {
    if (!mCurrent)
        return false;
    DOMNode* child = FirstElementNamedFrom(mCurrent->getFirstChild(), ToUTF16(name));
    if (!child)
        return false;
    // Removing only detaches the node; release then frees it with its subtree, and the library
    // demands that order. Only the first direct child of the name goes, and handles to it or to
    // nodes below it become invalid.
    mCurrent->removeChild(child)->release();
    return true;
}

bool QSXercesXML::Parse(const QSMemObject& bytes) {
    // An empty object is parsed as zero bytes from a literal, so its data pointer is not used, and
    // a negative length counts as 0.
    return ParseBytes(bytes.GetLength() > 0 ? bytes.GetData() : "",
                      static_cast<size_t>(std::max(0, bytes.GetLength())));
}

bool QSXercesXML::Parse(std::istream& stream) {
    // Reads from the stream's present position to its end. The string has to live through the
    // parse, because the parser reads the bytes in place.
    const std::string text{std::istreambuf_iterator<char>(stream),
                           std::istreambuf_iterator<char>()};
    return ParseBytes(text.data(), text.size());
}

bool QSXercesXML::ParseBytes(const char* bytes, size_t length) {
    QSXercesXMLErrorHandlers::QSXMLParseErrorHandler handler;
    QSXercesDocument document;
    QSXMLParseError failure =
        QSXercesParser(handler).ParseReporting(bytes, length, handler, document);
    // A parse can pass without an error and still give no root element; that counts as a failure
    // here, so that the current node is not null after success.
    if (failure.message.empty() && !(document && document->getDocumentElement()))
        failure.message = "The document has no root element";
    if (!failure.message.empty()) {
        mParseError = failure;
        return false;
    }
    // Members of the tree change only from here on: a refused text leaves the earlier document and
    // cursor usable and changes just the parse error, which a later success clears.
    mDocument = std::move(document);
    mCurrent = mDocument->getDocumentElement();
    mParseError = QSXMLParseError();
    return true;
}

bool QSXercesXML::Validate(const QSMemObject& bytes, const std::string& schemaLocation) {
    // Works on a parser of its own and drops the document it builds, so neither the tree nor the
    // stored parse error changes.
    QSXercesXMLErrorHandlers::QSXMLLoggingErrorHandler handler;
    try {
        QSXercesParser(handler, schemaLocation)
            .Parse(bytes.GetLength() > 0 ? bytes.GetData() : "",
                   static_cast<size_t>(std::max(0, bytes.GetLength())));
    } catch (const xercesc::XMLException&) {
        return false;
    } catch (const xercesc::DOMException&) {
        return false;
    }
    // Problems given to the handler need not end the parse with an exception, so a parse that
    // returns normally must still be checked here.
    return !handler.SawProblem();
}

bool QSXercesXML::MoveToChild(const std::string& name) {
    return mCurrent && MoveTo(FirstElementNamedFrom(mCurrent->getFirstChild(), ToUTF16(name)));
}

// Takes a child of whatever type, so in indented text this is often a white space node;
// MoveToChild looks for elements only.
bool QSXercesXML::MoveToFirstChild() {
    return mCurrent && MoveTo(mCurrent->getFirstChild());
}

bool QSXercesXML::MoveToSibling(const std::string& name) {
    if (!mCurrent)
        return false;
    const std::u16string siblingName = ToUTF16(name);
    // The search begins at the current node, so when it already has the name the cursor stays and
    // the answer is true. Among siblings a, b, c with b current, "a" is not found from b onwards
    // and is then found backwards.
    return MoveTo(FirstElementNamedFrom(mCurrent, siblingName)) ||
           MoveTo(LastElementNamedUpTo(mCurrent->getPreviousSibling(), siblingName));
}

bool QSXercesXML::MoveToNextSibling(const std::string& name) {
    return mCurrent && MoveTo(FirstElementNamedFrom(mCurrent->getNextSibling(), ToUTF16(name)));
}

bool QSXercesXML::MoveToNextSibling() {
    return mCurrent && MoveTo(mCurrent->getNextSibling());
}

bool QSXercesXML::HasAttribute(const std::string& name) const {
    const DOMElement* element = AsElement(mCurrent);
    return element && element->hasAttribute(Name(name).c_str());
}

bool QSXercesXML::HasAttributes() const {
    const DOMElement* element = AsElement(mCurrent);
    return element && element->hasAttributes();
}

bool QSXercesXML::HasPreviousSiblingOfType(int nodeType) const {
    if (!mCurrent)
        return false;
    // The type is a DOM node type number, the same kind GetNodeType returns, for example 1 for an
    // element.
    for (const DOMNode* node = mCurrent->getPreviousSibling(); node;
         node = node->getPreviousSibling()) {
        if (node->getNodeType() == nodeType)
            return true;
    }
    return false;
}

bool QSXercesXML::HasPreviousSibling(const std::string& name) const {
    return mCurrent && LastElementNamedUpTo(mCurrent->getPreviousSibling(), ToUTF16(name));
}

// Answers one text node, not the joined text of the element: after two calls of AddText with
// non-empty texts, only the first is returned.
std::string QSXercesXML::GetText() const {
    const std::u16string_view text = TextOf(mCurrent);
    return ToUTF8(text.data(), text.size());
}

// The view borrows the DOM's own characters, which spares a copy of large texts. It ends when that
// text is changed or removed, or when the document is replaced.
std::u16string_view QSXercesXML::GetTextUTF16() const {
    return TextOf(mCurrent);
}

// In the DOM an element has no value of its own; this serves texts, comments and the like, while
// GetText reads the text below an element.
std::string QSXercesXML::GetValue() const {
    return mCurrent ? ToUTF8(mCurrent->getNodeValue()) : std::string();
}

std::string QSXercesXML::GetAttribute(const std::string& name, bool narrow) const {
    return GetNodeAttribute(GetCurrentNode(), name, narrow);
}

std::string QSXercesXML::GetNodeAttribute(QSXMLNode* node, const std::string& name,
                                          bool narrow) const {
    // A null node throws, so GetAttribute does too when there is no current node; a node that is
    // not an element gives an empty string. An absent attribute also reads as empty, and
    // HasAttribute tells it from one that is present but empty.
    if (!node)
        throw std::runtime_error("Accessing attribute from non-existent node.");
    const DOMElement* element = AsElement(ToDOM(node));
    if (!element)
        return {};
    const XMLCh* value = IsASCII(name) ? ASCIIAttributeValue(*element, name)
                                       : element->getAttribute(Name(name).c_str());
    return narrow ? QSXMLCharacters::ToNarrow(value) : ToUTF8(value);
}

int QSXercesXML::GetIntAttribute(const std::string& name) const {
    return QSStringUtils::ToInt(GetAttribute(name));
}

long QSXercesXML::GetLongAttribute(const std::string& name) const {
    return QSStringUtils::ToLong(GetAttribute(name));
}

int QSXercesXML::CountElements() const {
    if (!mDocument)
        return 0;
    int count = 0;
    // The walk starts at the document node, so the root element is below it and is counted: a root
    // with two child elements and a text gives 3.
    VisitBelow(static_cast<const DOMNode*>(mDocument.get()), [&count](const DOMNode& node, int) {
        if (node.getNodeType() == DOMNode::ELEMENT_NODE)
            ++count;
        return true;
    });
    return count;
}

bool QSXercesXML::MoveToNextNode() {
    if (MoveToFirstChild() || MoveToNextSibling())
        return true;
    if (!HasParent())
        return false;
    MoveToParent();
    return MoveToNextSibling();
}

QSXMLNode* QSXercesXML::GetRootElement() const {
    return mDocument ? ToHandle(mDocument->getDocumentElement()) : nullptr;
}

std::unique_ptr<QSXML> QSXercesXML::Clone() const {
    auto copy = std::make_unique<QSXercesXML>();
    // The copy gets a new element "root" with this tree's current node and its subtree below it,
    // not the whole document. The clone's cursor is on that "root"; if nothing is current here, it
    // stays without children.
    copy->CreateDocument("root");
    copy->ImportNode(*this);
    return copy;
}

// Takes ownership of the document. The node must lie in that document, which is not checked, since
// the cursor is used with it from then on.
void QSXercesXML::Adopt(QSXercesDocument document, DOMNode* current) {
    mDocument = std::move(document);
    mCurrent = current;
}

void QSXercesXML::ImportNode(const QSXML& other) {
    // The source may be this class, whose node the DOM can import, or a QSReadingXML, which builds
    // its copy in our document. Any other kind, or a missing current node on either side, makes
    // the call do nothing.
    const auto* source = dynamic_cast<const QSXercesXML*>(&other);
    const auto* read = source ? nullptr : dynamic_cast<const QSReadingXML*>(&other);
    if (!mCurrent || !(source ? source->mCurrent != nullptr : read && read->GetCurrentNode()))
        return;
    CallXerces("Cannot copy the XML node:", [&] {
        // A node belongs to the document that made it, so the copy must be made by ours before it
        // can be appended. The cursor stays on the parent, unlike after AddElement.
        DOMNode* copy = source ? mDocument->importNode(source->mCurrent, true)
                               : read->CopyCurrentNode(*mDocument);
        SplitIndentationFromTexts(copy);
        mCurrent->appendChild(mDocument->createTextNode(u""));
        mCurrent->appendChild(copy);
        mCurrent->appendChild(mDocument->createTextNode(u""));
    });
}

int QSXercesXML::GetNodeType() const {
    // No DOM node type has the number 0, so 0 can stand for no current node.
    return mCurrent ? mCurrent->getNodeType() : 0;
}

std::string QSXercesXML::GetName() const {
    return mCurrent ? ToUTF8(mCurrent->getNodeName()) : std::string();
}

// The moves that search go through here: a search that found nothing passes null, which leaves the
// cursor in place and answers false.
bool QSXercesXML::MoveTo(DOMNode* node) {
    if (!node)
        return false;
    mCurrent = node;
    return true;
}

const QSXMLParseError& QSXercesXML::GetParseError() const {
    return mParseError;
}
