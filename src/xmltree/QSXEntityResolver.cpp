/*
 * Answers null to every request without looking at any of its identifiers.
 */
#include "xmltree/QSXEntityResolver.h"

xercesc::DOMLSInput* QSXEntityResolver::resolveResource(const XMLCh*, const XMLCh*, const XMLCh*,
                                                        const XMLCh*, const XMLCh*) {
    return nullptr;
}
