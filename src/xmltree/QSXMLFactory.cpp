/*
 * Makes the singleton's default factory, which the caller then owns.
 */
#include "xmltree/QSXMLFactory.h"

#include "xmltree/QSXercesXMLFactory.h"

std::unique_ptr<QSXMLFactory> QSSingletonCreator<QSXMLFactory>::Create() {
    return std::make_unique<QSXercesXMLFactory>();
}
