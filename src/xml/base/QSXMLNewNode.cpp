#include "xml/base/QSXMLNewNode.h"

#include "xmltree/QSXML.h"

namespace {

// Adds the element before the base is built, so that a name the tree refuses leaves no handle
// that would move the cursor up from where it never went down.
QSXML& WithNewElement(QSXML& xml, const std::string& elementName) {
    xml.AddElement(elementName);
    return xml;
}

} // namespace

QSXMLNewNode::QSXMLNewNode(QSXML& xml, const std::string& elementName)
    : QSXMLNodeAccess(WithNewElement(xml, elementName), true) {}
