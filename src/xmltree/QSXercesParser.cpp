#include "xmltree/QSXercesParser.h"

#include "xmltree/QSXMLCharacters.h"
#include "xmltree/QSXercesXMLErrorHandlers.h"

#include <xercesc/dom/DOMConfiguration.hpp>
#include <xercesc/dom/DOMErrorHandler.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMLSException.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/internal/ReaderMgr.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/DOMLSParserImpl.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLDOMMsg.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <new>

using xercesc::XMLUni;

namespace {
// Our documents declare no entities; a document that expands more than this is an attack.
constexpr XMLSize_t kEntityExpansionLimit = 100;
} // namespace

// The library's parser, which stops at the first element nested too deep and keeps where its
// start tag ended: the library's filters see the element but not its place in the text. Given
// events, it hands them what it meets and builds no DOM.
class QSXercesParser::DepthLimitedParser final : public xercesc::DOMLSParserImpl {
public:
    const std::optional<QSXMLParseError>& GetNestingError() const { return mNestingError; }
    void SetEvents(QSXercesEvents* events) { mEvents = events; }

    void startElement(const xercesc::XMLElementDecl& declaration, const unsigned int uriId,
                      const XMLCh* const prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                      const XMLSize_t attributeCount, const bool isEmpty,
                      const bool isRoot) override {
        if (mDepth == kMaxDepth) {
            const xercesc::Locator* at = getScanner()->getLocator();
            mNestingError = QSXMLParseError{
                "nested more than " + std::to_string(kMaxDepth) + " levels deep",
                QSXercesXMLErrorHandlers::ClampedPosition(at->getLineNumber()),
                QSXercesXMLErrorHandlers::ClampedPosition(at->getColumnNumber()), true};
            // As the library stops a parse that a filter interrupts.
            throw xercesc::DOMLSException(xercesc::DOMLSException::PARSE_ERR,
                                          xercesc::XMLDOMMsg::LSParser_ParsingAborted,
                                          getMemoryManager());
        }
        // An empty element ends at once: the DOM's handler calls endElement for it, as the
        // events branch does, so that it leaves the depth as it found it.
        ++mDepth;
        if (mEvents) {
            mEvents->StartElement(declaration.getFullName(), attributes, attributeCount);
            if (isEmpty)
                endElement(declaration, uriId, isRoot, prefix);
        } else {
            DOMLSParserImpl::startElement(declaration, uriId, prefix, attributes, attributeCount,
                                          isEmpty, isRoot);
        }
    }

    void endElement(const xercesc::XMLElementDecl& declaration, const unsigned int uriId,
                    const bool isRoot, const XMLCh* const prefix) override {
        --mDepth;
        if (mEvents)
            mEvents->EndElement();
        else
            DOMLSParserImpl::endElement(declaration, uriId, isRoot, prefix);
    }

    void startDocument() override {
        if (mEvents)
            mEvents->StartDocument(getScanner()->getReaderMgr()->getCurrentEncodingStr());
        else
            DOMLSParserImpl::startDocument();
    }

    void endDocument() override {
        if (!mEvents)
            DOMLSParserImpl::endDocument();
    }

    void XMLDecl(const XMLCh* const version, const XMLCh* const encoding,
                 const XMLCh* const standalone, const XMLCh* const actualEncoding) override {
        if (mEvents)
            mEvents->Declaration(version, encoding, standalone, actualEncoding);
        else
            DOMLSParserImpl::XMLDecl(version, encoding, standalone, actualEncoding);
    }

    // A section of character data is the same text written another way: it joins the text
    // beside it, so that a reader taking an element's text finds all of it.
    void docCharacters(const XMLCh* const characters, const XMLSize_t length, const bool) override {
        if (mEvents)
            mEvents->Characters(characters, length);
        else
            DOMLSParserImpl::docCharacters(characters, length, false);
    }

    void ignorableWhitespace(const XMLCh* const characters, const XMLSize_t length,
                             const bool cdata) override {
        if (mEvents)
            mEvents->Characters(characters, length);
        else
            DOMLSParserImpl::ignorableWhitespace(characters, length, cdata);
    }

    void docComment(const XMLCh* const text) override {
        if (mEvents)
            mEvents->Comment(text);
        else
            DOMLSParserImpl::docComment(text);
    }

    void docPI(const XMLCh* const target, const XMLCh* const data) override {
        if (mEvents)
            mEvents->ProcessingInstruction(target, data);
        else
            DOMLSParserImpl::docPI(target, data);
    }

    // References to declared entities only, and a document may declare none.
    void startEntityReference(const xercesc::XMLEntityDecl& declaration) override {
        if (!mEvents)
            DOMLSParserImpl::startEntityReference(declaration);
    }

    void endEntityReference(const xercesc::XMLEntityDecl& declaration) override {
        if (!mEvents)
            DOMLSParserImpl::endEntityReference(declaration);
    }

private:
    int mDepth = 0;
    std::optional<QSXMLParseError> mNestingError;
    QSXercesEvents* mEvents = nullptr;
};

QSXercesParser::QSXercesParser(xercesc::DOMErrorHandler& errorHandler)
    : mParser(new DepthLimitedParser()) {
    Configure(errorHandler);
}

QSXercesParser::QSXercesParser(xercesc::DOMErrorHandler& errorHandler,
                               const std::string& schemaLocation)
    : QSXercesParser(errorHandler) {
    mSchemaLocation = QSXMLCharacters::ToUTF16(schemaLocation);
    xercesc::DOMConfiguration* config = mParser->getDomConfig();
    config->setParameter(XMLUni::fgDOMNamespaces, true);
    config->setParameter(XMLUni::fgXercesSchema, true);
    config->setParameter(XMLUni::fgXercesSchemaFullChecking, true);
    config->setParameter(XMLUni::fgXercesSchemaExternalNoNameSpaceSchemaLocation,
                         mSchemaLocation.c_str());
}

QSXercesParser::QSXercesParser(xercesc::DOMErrorHandler& errorHandler, QSXercesEvents& events)
    : QSXercesParser(errorHandler) {
    mParser->SetEvents(&events);
}

void QSXercesParser::Configure(xercesc::DOMErrorHandler& errorHandler) {
    mSecurityManager.setEntityExpansionLimit(kEntityExpansionLimit);
    xercesc::DOMConfiguration* config = mParser->getDomConfig();
    config->setParameter(XMLUni::fgDOMValidate, false);
    config->setParameter(XMLUni::fgDOMValidateIfSchema, false);
    config->setParameter(XMLUni::fgDOMNamespaces, false);
    config->setParameter(XMLUni::fgXercesSchema, false);
    config->setParameter(XMLUni::fgXercesSchemaFullChecking, false);
    config->setParameter(XMLUni::fgXercesLoadExternalDTD, false);
    config->setParameter(XMLUni::fgDOMEntities, true);
    // Our documents have no DTD, and this version of the library mishandles some of them.
    config->setParameter(XMLUni::fgDOMDisallowDoctype, true);
    config->setParameter(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    config->setParameter(XMLUni::fgDOMResourceResolver,
                         static_cast<xercesc::DOMLSResourceResolver*>(&mResolver));
    config->setParameter(XMLUni::fgXercesSecurityManager, &mSecurityManager);
    config->setParameter(XMLUni::fgDOMErrorHandler, &errorHandler);
    config->setParameter(XMLUni::fgXercesUserAdoptsDOMDocument, true);
}

QSXercesParser::~QSXercesParser() = default;

const std::optional<QSXMLParseError>& QSXercesParser::GetNestingError() const {
    return mParser->GetNestingError();
}

QSXercesDocument QSXercesParser::Parse(const char* bytes, size_t length) {
    auto* source = new xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(bytes), length,
                                                  "QSXMLStream", false);
    // The bytes outlive the parse: the reader reads them where they are.
    source->setCopyBufToStream(false);
    xercesc::Wrapper4InputSource input(source, true);
    try {
        return QSXercesDocument(mParser->parse(&input));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    }
}

QSXMLParseError
QSXercesParser::ParseReporting(const char* bytes, size_t length,
                               const QSXercesXMLErrorHandlers::QSXMLParseErrorHandler& handler,
                               QSXercesDocument& document) {
    QSXMLParseError failure;
    try {
        document = Parse(bytes, length);
    } catch (const xercesc::XMLException& e) {
        failure.message = QSXMLCharacters::ToUTF8(e.getMessage());
    } catch (const xercesc::DOMException& e) {
        failure.message = QSXMLCharacters::ToUTF8(e.getMessage());
    }
    if (GetNestingError())
        return *GetNestingError();
    if (handler.HasError())
        return handler.GetFirstError();
    return failure;
}
