// A parser of the XML library set up for documents from outside: no DOCTYPE, no external
// resources, a small limit on entity expansion, and no elements nested deeper than kMaxDepth.
// Made for one parse.
#pragma once

#include "xmltree/QSXEntityResolver.h"
#include "xmltree/QSXML.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMErrorHandler.hpp>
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

class QSXercesParser {
public:
    // The deepest an element may lie: the root element is at level 1.
    static constexpr int kMaxDepth = 256;

    // For reading: no validation, no namespaces, no schemas; entity references kept as nodes.
    explicit QSXercesParser(xercesc::DOMErrorHandler& errorHandler);
    // For checking: namespaces and schemas on, with the schema for documents without a
    // namespace; schemas are not loaded, so only well-formedness and namespaces are checked.
    QSXercesParser(xercesc::DOMErrorHandler& errorHandler, const std::string& schemaLocation);
    ~QSXercesParser();

    QSXercesParser(const QSXercesParser&) = delete;
    QSXercesParser& operator=(const QSXercesParser&) = delete;

    // The document the parser built, owned by the caller; after an error the handler has it
    // and the document, when there is one, is incomplete. An element nested too deep stops the
    // parse with an exception of the library, and GetNestingError says where. The bytes are not
    // copied.
    QSXercesDocument Parse(const char* bytes, size_t length);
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
