/*
 * Forwards a handle's writes to the tree's current node and, on destruction, takes back the one
 * step down the handle was told of.
 */
#include "xml/base/QSXMLNodeAccess.h"

#include "xmltree/QSXML.h"

QSXMLNodeAccess::~QSXMLNodeAccess() {
    if (mOpened)
        mXML.MoveToParent();
}

void QSXMLNodeAccess::AddText(const std::string& text) {
    mXML.AddText(text);
}

void QSXMLNodeAccess::SetAttribute(const std::string& name, const std::string& value) {
    mXML.SetAttribute(name, value);
}

void QSXMLNodeAccess::SetIntAttribute(const std::string& name, int value) {
    mXML.SetAttribute(name, value);
}
