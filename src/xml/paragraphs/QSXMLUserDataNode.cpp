#include "xml/paragraphs/QSXMLUserDataNode.h"

#include "xmltree/QSXML.h"
#include "xmltree/QSXMLUserDataCollection.h"

namespace {
constexpr int kElementNode = 1;
}

void QSXMLUserDataNodeReader::ReadNode() {
    if (GetXML().GetName() == mElementName)
        mCollection.Add(GetXML().Clone());
}

// The stored element is the first child of the copy's root; a tree that did not parse holds
// none. The cursor of the copy ends on its root.
void QSXMLUserDataNodeWriter::WriteItem(QSXML& xml, QSXML& copy) {
    QSXMLNode* root = copy.GetRootElement();
    if (root == nullptr)
        return;
    copy.SetCurrentNode(root);
    if (copy.MoveToFirstChild()) {
        do
            xml.ImportNode(copy);
        while (copy.MoveToNextSibling());
    }
    copy.SetCurrentNode(root);
}

std::string QSXMLUserDataNodeWriter::GetItemName(QSXML& copy) {
    QSXMLNode* root = copy.GetRootElement();
    if (root == nullptr)
        return std::string();
    copy.SetCurrentNode(root);
    std::string name;
    // Copies may hold white space around the element.
    for (bool found = copy.MoveToFirstChild(); found; found = copy.MoveToNextSibling()) {
        if (copy.GetNodeType() == kElementNode) {
            name = copy.GetName();
            break;
        }
    }
    copy.SetCurrentNode(root);
    return name;
}

void QSXMLUserDataNodeWriter::Write(QSXML& xml, const QSXMLUserDataCollection& collection) {
    for (auto item = collection.Begin(); item != collection.End(); ++item)
        if (*item != nullptr)
            WriteItem(xml, **item);
}
