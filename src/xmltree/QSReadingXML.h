// An XML tree for documents that are opened to be read: the parser's events go straight into a
// compact store of nodes (names held once, texts and attribute values in one buffer of UTF-16),
// which answers every reading operation as the DOM tree does. The first change, or the first
// write, turns the tree into a DOM tree that answers everything from then on; a node keeps its
// handle through the change.
#pragma once

#include "xmltree/QSXML.h"
#include "xmltree/QSXercesParser.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMNode.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QSXercesXML;

class QSReadingXML final : public QSXML {
public:
    static constexpr int kMaxDepth = QSXercesParser::kMaxDepth;

    // Starts with no document.
    QSReadingXML();
    ~QSReadingXML() override;

    void CreateDocument(const std::string& rootName) override;
    void Save(QSOStream& stream) override;
    void Write(QSOStream& stream) override;
    void Append(QSOStream& stream) override;

    void AddElement(const std::string& name) override;
    void AddText(const std::string& text) override;
    void AddCleanTextUTF16(const std::u16string& text) override;
    void SetAttribute(const std::string& name, const std::string& value) override;
    void SetAttribute(const std::string& name, int value) override;
    void SetAttribute(const std::string& name, long value) override;

    void MoveToParent() override;
    bool HasParent() const override;
    QSXMLNode* GetCurrentNode() const override;
    void SetCurrentNode(QSXMLNode* node) override;
    void RemoveAttribute(const std::string& name) override;
    bool RemoveChild(const std::string& name) override;

    bool Parse(const QSMemObject& bytes) override;
    bool Parse(std::istream& stream) override;
    bool Validate(const QSMemObject& bytes, const std::string& schemaLocation) override;

    bool MoveToChild(const std::string& name) override;
    bool MoveToFirstChild() override;
    bool MoveToSibling(const std::string& name) override;
    bool MoveToNextSibling(const std::string& name) override;
    bool MoveToNextSibling() override;

    bool HasAttribute(const std::string& name) const override;
    bool HasAttributes() const override;
    bool HasPreviousSiblingOfType(int nodeType) const override;
    bool HasPreviousSibling(const std::string& name) const override;
    std::string GetText() const override;
    std::u16string_view GetTextUTF16() const override;
    std::string GetValue() const override;
    std::string GetAttribute(const std::string& name, bool narrow = false) const override;
    int GetIntAttribute(const std::string& name) const override;
    long GetLongAttribute(const std::string& name) const override;
    int CountElements() const override;
    bool MoveToNextNode() override;
    QSXMLNode* GetRootElement() const override;
    [[nodiscard]] std::unique_ptr<QSXML> Clone() const override;
    void ImportNode(const QSXML& other) override;
    int GetNodeType() const override;
    std::string GetName() const override;
    const QSXMLParseError& GetParseError() const override;

    // A deep copy of the current node made in the document and not yet placed in it; null when
    // there is no current node.
    xercesc::DOMNode* CopyCurrentNode(xercesc::DOMDocument& document) const;

private:
    struct Store;
    class Builder;

    bool ParseBytes(const char* bytes, size_t length);
    // The DOM tree, made from the store on the first call, with the cursor on the same node.
    QSXercesXML& Writable();
    // The store's index of the handle, or none when it is not one of the store's nodes.
    uint32_t IndexOf(const QSXMLNode* node) const;
    // The handle of the DOM's node: the store's for a node the store had.
    QSXMLNode* HandleOfDOM(QSXMLNode* node) const;
    QSXMLNode* HandleOf(uint32_t index) const;
    bool MoveTo(uint32_t index);
    // The DOM nodes of the store's nodes first to end - 1, made in the document; each is placed
    // in its parent's node, or in outside when its parent lies outside the run.
    static std::vector<xercesc::DOMNode*> MakeDOMNodes(const Store& store,
                                                       xercesc::DOMDocument& document,
                                                       uint32_t first, uint32_t end,
                                                       xercesc::DOMNode* outside);

    std::unique_ptr<Store> mStore;
    uint32_t mCurrent;
    QSXMLParseError mParseError;
    // Once the tree was changed or written: it answers everything.
    std::unique_ptr<QSXercesXML> mDOM;
    // The DOM's node for each node of the store, once there is the DOM, and the other way: the
    // tree hands out the store's handles for the nodes it had, before and after.
    std::vector<xercesc::DOMNode*> mDOMNodes;
    std::unordered_map<const xercesc::DOMNode*, uint32_t> mStoreIndices;
};
