/*
 * Enters a named child through the base handle, which records whether the move succeeded, and
 * reads text and attributes from whatever node is then current.
 */
#include "xml/base/QSXMLReadNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "xmltree/QSXML.h"

QSXMLReadNode::QSXMLReadNode(QSXML& xml, const std::string& elementName)
    : QSXMLNodeAccess(xml, xml.MoveToChild(elementName)) {}

std::string QSXMLReadNode::GetText() const {
    return GetXML().GetText();
}

int QSXMLReadNode::GetIntText() const {
    return QSStringUtils::ToInt(GetXML().GetText());
}

std::string QSXMLReadNode::GetAttribute(const std::string& name, bool narrow) const {
    return GetXML().GetAttribute(name, narrow);
}
