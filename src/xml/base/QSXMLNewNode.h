// The handle of an element being written: a new last child of the cursor's element, current
// until the handle is destroyed.
#pragma once

#include "xml/base/QSXMLNodeAccess.h"

#include <string>

class QSXMLNewNode : public QSXMLNodeAccess {
public:
    // A name XML does not allow throws, and the cursor stays where it was.
    QSXMLNewNode(QSXML& xml, const std::string& elementName);
    ~QSXMLNewNode() override = default;
};
