// An XML tree in memory with a cursor, the current node: writers add elements, attributes and
// text below the cursor and step back up, readers move it to named children and siblings.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

class QSMemObject;
class QSOStream;

// A node of a tree, opaque to callers. A handle stays valid as long as the tree that holds it.
class QSXMLNode;

// Where and why the last failed parse stopped: the first error the parser met.
struct QSXMLParseError {
    std::string message;
    int line = 0;
    int column = 0;
    // The text is XML as far as it was read, but its elements nest deeper than a tree may; the
    // place is where the start tag of the first element too deep ended.
    bool nestedTooDeep = false;
};

// Names and values cross this interface as UTF-8. Name look-ups compare exactly and
// case-sensitively. Texts and attribute values are cleaned of the characters XML 1.0 forbids
// before they are stored. Operations on the current element do nothing, or answer false or the
// empty text, when the current node is of another kind.
class QSXML {
public:
    QSXML() = default;
    virtual ~QSXML() = default;

    QSXML(const QSXML&) = delete;
    QSXML& operator=(const QSXML&) = delete;

    // Replaces the tree by an empty one with a root element of that name, which becomes current.
    // A name XML does not allow throws and leaves the tree as it was.
    virtual void CreateDocument(const std::string& rootName) = 0;
    // The whole tree, pretty-printed, from the stream's start: Save in the encoding the tree was
    // read in (UTF-8 for a tree built in memory), Write in UTF-8. Append writes UTF-8 at the
    // stream's position. A tree that cannot be written throws and reports why.
    virtual void Save(QSOStream& stream) = 0;
    virtual void Write(QSOStream& stream) = 0;
    virtual void Append(QSOStream& stream) = 0;

    // A new last child of the current node, made current.
    virtual void AddElement(const std::string& name) = 0;
    // A new last text child of the current node; the cursor stays.
    virtual void AddText(const std::string& text) = 0;
    // The same for a text already in the tree's UTF-16 that holds only characters XML allows
    // (a large one, made away from the tree), taken as it is.
    virtual void AddCleanTextUTF16(const std::u16string& text) = 0;
    virtual void SetAttribute(const std::string& name, const std::string& value) = 0;
    virtual void SetAttribute(const std::string& name, int value) = 0;
    virtual void SetAttribute(const std::string& name, long value) = 0;

    // The root element's parent is the document node, so only the document itself has none.
    virtual void MoveToParent() = 0;
    virtual bool HasParent() const = 0;
    virtual QSXMLNode* GetCurrentNode() const = 0;
    virtual void SetCurrentNode(QSXMLNode* node) = 0;
    virtual void RemoveAttribute(const std::string& name) = 0;
    // Removes the first child element of the name; false when there is none.
    virtual bool RemoveChild(const std::string& name) = 0;

    // On success the parsed tree replaces this one and its root element becomes current. On
    // failure the tree and the cursor stay as they were and GetParseError says why. Documents
    // with a DOCTYPE are refused, and so are elements nested deeper than the tree allows;
    // nothing is read from a file or the network.
    virtual bool Parse(const QSMemObject& bytes) = 0;
    virtual bool Parse(std::istream& stream) = 0;
    // True when the bytes parse with namespaces without a warning or an error, and nest no
    // deeper than Parse allows. Keeps no tree.
    virtual bool Validate(const QSMemObject& bytes, const std::string& schemaLocation) = 0;

    // The moves answer false and leave the cursor where it was when there is nowhere to go.
    virtual bool MoveToChild(const std::string& name) = 0;
    // To the first child node of any kind; white space counts.
    virtual bool MoveToFirstChild() = 0;
    // To the current node itself when it has the name, else the first following sibling with
    // it, else the nearest preceding one.
    virtual bool MoveToSibling(const std::string& name) = 0;
    virtual bool MoveToNextSibling(const std::string& name) = 0;
    // To the next sibling node of any kind.
    virtual bool MoveToNextSibling() = 0;

    virtual bool HasAttribute(const std::string& name) const = 0;
    // Whether the current node is an element with any attribute at all.
    virtual bool HasAttributes() const = 0;
    // Node kinds are the DOM's numbers: 1 element, 3 text and so on.
    virtual bool HasPreviousSiblingOfType(int nodeType) const = 0;
    virtual bool HasPreviousSibling(const std::string& name) const = 0;
    // The first text child whose value is not empty (white space counts).
    virtual std::string GetText() const = 0;
    // The same text in the tree's own UTF-16, without a copy, for texts too large to convert;
    // the view lasts until the tree changes.
    virtual std::u16string_view GetTextUTF16() const = 0;
    // The node value: the text of a text node, empty for an element.
    virtual std::string GetValue() const = 0;
    // Empty when absent. With narrow set, one byte per UTF-16 unit: its low eight bits. Throws
    // std::runtime_error when there is no current node.
    virtual std::string GetAttribute(const std::string& name, bool narrow = false) const = 0;
    // Read as "%d" reads: -1 when absent or not starting with a number.
    virtual int GetIntAttribute(const std::string& name) const = 0;
    // Base 10; 0 when absent or no number.
    virtual long GetLongAttribute(const std::string& name) const = 0;
    // The element nodes of the whole document, the root included.
    virtual int CountElements() const = 0;
    // One step in document order: to the first child, else the next sibling, else the parent's
    // next sibling. It climbs one level only: when the parent has no next sibling either, the
    // cursor is left on the parent and the answer is false.
    virtual bool MoveToNextNode() = 0;
    virtual QSXMLNode* GetRootElement() const = 0;
    // A new tree whose root element "root" holds a deep copy of the current node.
    [[nodiscard]] virtual std::unique_ptr<QSXML> Clone() const = 0;
    // Appends a deep copy of the other tree's current node to the current node, between two
    // empty text nodes; the cursor stays. Trees of another implementation are not copied. In
    // the copy, a text before an element that ends in white space holding a line break keeps
    // that white space in a text node of its own, so that mixed content writes back as read.
    virtual void ImportNode(const QSXML& other) = 0;
    // 0 when there is no current node.
    virtual int GetNodeType() const = 0;
    virtual std::string GetName() const = 0;

    // The first error of the last parse that failed; empty after one that succeeded.
    virtual const QSXMLParseError& GetParseError() const = 0;
};
