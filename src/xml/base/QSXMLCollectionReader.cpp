/*
 * Walks the like-named children of the cursor's element, handing each in turn to the derived
 * class's ReadItem.
 */
#include "xml/base/QSXMLCollectionReader.h"

#include "xmltree/QSXML.h"

bool QSXMLCollectionReader::ReadCollection(const std::string& childName) {
    if (!mXML.MoveToChild(childName))
        return false;
    do {
        ReadItem();
    } while (mXML.MoveToNextSibling(childName));
    mXML.MoveToParent();
    return true;
}
