// A parser of the XML library set up for documents from outside: no DOCTYPE, no external
// resources, a small limit on entity expansion, and no elements nested deeper than kMaxDepth.
// Made for one parse.
#pragma once

#include "xmltree/QSXEntityResolver.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXercesXMLErrorHandlers.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMErrorHandler.hpp>
#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/util/RefVectorOf.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// Releases an object of the XML library, which its owner must do by hand.
struct QSXercesRelease {
    template <typename T> void operator()(T* object) const { object->release(); }
};

using QSXercesDocument = std::unique_ptr<xercesc::DOMDocument, QSXercesRelease>;

// What a parse meets, in document order, for a caller that builds a tree of its own instead of
// the library's DOM. Texts come as the parser hands them: a text may come in several pieces.
class QSXercesEvents {
public:
    virtual ~QSXercesEvents() = default;

    // The encoding the parser found the text in.
    virtual void StartDocument(const XMLCh* inputEncoding) = 0;
    // The XML declaration's version, encoding and standalone texts, when there is one, and the
    // encoding the parser reads the text in from there on.
    virtual void Declaration(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                             const XMLCh* inputEncoding) = 0;
    // An empty element's end follows at once.
    virtual void StartElement(const XMLCh* name,
                              const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                              XMLSize_t attributeCount) = 0;
    virtual void EndElement() = 0;
    // Text, a section of character data among it: a reader takes both alike.
    virtual void Characters(const XMLCh* characters, XMLSize_t length) = 0;
    virtual void Comment(const XMLCh* text) = 0;
    virtual void ProcessingInstruction(const XMLCh* target, const XMLCh* data) = 0;
};

class QSXercesParser {
public:
    // The deepest an element may lie: the root element is at level 1.
    static constexpr int kMaxDepth = 256;

    // For reading: no validation, no namespaces, no schemas; entity references kept as nodes.
    explicit QSXercesParser(xercesc::DOMErrorHandler& errorHandler);
    // For checking: namespaces and schemas on, with the schema for documents without a
    // namespace; schemas are not loaded, so only well-formedness and namespaces are checked.
    QSXercesParser(xercesc::DOMErrorHandler& errorHandler, const std::string& schemaLocation);
    // For reading into a tree of the caller's: set up as for reading, but Parse builds no DOM
    // and hands what it meets to the events instead.
    QSXercesParser(xercesc::DOMErrorHandler& errorHandler, QSXercesEvents& events);
    ~QSXercesParser();

    QSXercesParser(const QSXercesParser&) = delete;
    QSXercesParser& operator=(const QSXercesParser&) = delete;

    // The document the parser built, owned by the caller (none when the parse went to events);
    // after an error the handler has it
    // and the document, when there is one, is incomplete. An element nested too deep stops the
    // parse with an exception of the library, and GetNestingError says where. The bytes are not
    // copied.
    QSXercesDocument Parse(const char* bytes, size_t length);
    // Parse, for a parser made with the handler, answering why the text was refused: the element
    // nested too deep, else the first error the handler kept, else the library's exception. The
    // message is empty when the parse went through; whether it found a root element is the
    // caller's to check.
    QSXMLParseError ParseReporting(const char* bytes, size_t length,
                                   const QSXercesXMLErrorHandlers::QSXMLParseErrorHandler& handler,
                                   QSXercesDocument& document);
    // Where the start tag of the first element nested deeper than kMaxDepth ended, once a parse
    // stopped there.
    const std::optional<QSXMLParseError>& GetNestingError() const;

private:
    class DepthLimitedParser;

    void Configure(xercesc::DOMErrorHandler& errorHandler);

    QSXEntityResolver mResolver;
    xercesc::SecurityManager mSecurityManager;
    std::u16string mSchemaLocation;
    // Last, so that it is released before the objects it points to.
    std::unique_ptr<DepthLimitedParser, QSXercesRelease> mParser;
};
