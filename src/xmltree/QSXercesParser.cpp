#include "xmltree/QSXercesParser.h"

#include "xmltree/QSXMLCharacters.h"

#include <xercesc/dom/DOMConfiguration.hpp>
#include <xercesc/dom/DOMErrorHandler.hpp>
#include <xercesc/dom/DOMImplementationLS.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <new>

using xercesc::XMLUni;

namespace {
// Our documents declare no entities; a document that expands more than this is an attack.
constexpr XMLSize_t kEntityExpansionLimit = 100;
} // namespace

QSXercesParser::QSXercesParser(xercesc::DOMImplementationLS& implementation,
                               xercesc::DOMErrorHandler& errorHandler)
    : mParser(
          implementation.createLSParser(xercesc::DOMImplementationLS::MODE_SYNCHRONOUS, nullptr)) {
    Configure(errorHandler);
}

QSXercesParser::QSXercesParser(xercesc::DOMImplementationLS& implementation,
                               xercesc::DOMErrorHandler& errorHandler,
                               const std::string& schemaLocation)
    : QSXercesParser(implementation, errorHandler) {
    mSchemaLocation = QSXMLCharacters::ToUTF16(schemaLocation);
    xercesc::DOMConfiguration* config = mParser->getDomConfig();
    config->setParameter(XMLUni::fgDOMNamespaces, true);
    config->setParameter(XMLUni::fgXercesSchema, true);
    config->setParameter(XMLUni::fgXercesSchemaFullChecking, true);
    config->setParameter(XMLUni::fgXercesSchemaExternalNoNameSpaceSchemaLocation,
                         mSchemaLocation.c_str());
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

QSXercesDocument QSXercesParser::Parse(const char* bytes, size_t length) {
    auto* source = new xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(bytes), length,
                                                  "QSXMLStream", false);
    xercesc::Wrapper4InputSource input(source, true);
    try {
        return QSXercesDocument(mParser->parse(&input));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    }
}
