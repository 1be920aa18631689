// Refuses every external resource a document names (DTDs, entities, schemas), so that parsing
// never reads a file or the network.
#pragma once

#include <xercesc/dom/DOMLSResourceResolver.hpp>

class QSXEntityResolver : public xercesc::DOMLSResourceResolver {
public:
    // No input: with the library's own resolution turned off, the resource is not loaded.
    xercesc::DOMLSInput* resolveResource(const XMLCh* resourceType, const XMLCh* namespaceUri,
                                         const XMLCh* publicId, const XMLCh* systemId,
                                         const XMLCh* baseUri) override;
};
