// Reads every child element of one name, in document order.
#pragma once

#include "xmltree/QSXML.h"

// Runs the reader on every child of the name, with the cursor on it; false when there is none.
// The cursor ends on the element it began on.
template <typename Read> bool QSXMLForEachChild(QSXML& xml, const char* name, Read read) {
    if (!xml.MoveToChild(name))
        return false;
    do
        read();
    while (xml.MoveToNextSibling(name));
    xml.MoveToParent();
    return true;
}
