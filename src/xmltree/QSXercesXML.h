// The XML tree over the DOM of Xerces-C.
#pragma once

#include "xmltree/QSXML.h"
#include "xmltree/QSXercesParser.h"

#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/framework/XMLFormatter.hpp>

#include <cstddef>
#include <string>
#include <unordered_map>

class QSXercesXML final : public QSXML {
public:
    // Parsed documents nest no deeper than this: copying and writing the tree recurse once per
    // level, and no document of ours comes near it.
    static constexpr int kMaxDepth = QSXercesParser::kMaxDepth;

    // Starts with no document.
    QSXercesXML();
    ~QSXercesXML() override;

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

    // Takes the document for the tree's, with the cursor on the node, which must be one of its.
    void Adopt(QSXercesDocument document, xercesc::DOMNode* current);

    // What GetAttribute answers, for any node of the tree; throws std::runtime_error for none.
    std::string GetNodeAttribute(QSXMLNode* node, const std::string& name,
                                 bool narrow = false) const;

private:
    bool ParseBytes(const char* bytes, size_t length);
    // The name in the XML library's UTF-16; a writer uses a handful of names thousands of
    // times, so each is transcoded once.
    const std::u16string& Name(const std::string& name) const;
    void SetAttributeValue(const std::string& name, const char16_t* value);
    // Writes the number without going through a narrow string: its digits need no cleaning.
    template <typename Number> void SetNumberAttribute(const std::string& name, Number value);
    // Makes the node current; false, with the cursor unchanged, for none.
    bool MoveTo(xercesc::DOMNode* node);
    // Writes the whole tree, pretty-printed, with UTF-8 or the encoding the tree was read in.
    void Serialize(xercesc::XMLFormatTarget& target, bool utf8);

    xercesc::DOMImplementation* mImplementation;
    QSXercesDocument mDocument;
    xercesc::DOMNode* mCurrent = nullptr;
    QSXMLParseError mParseError;
    mutable std::unordered_map<std::string, std::u16string> mNames;
    mutable std::u16string mUncachedName;
    // The value being written, kept to save an allocation per attribute.
    std::u16string mValue;
};
