// The handle of an element being read: enters the first child element of a name, when there is
// one, and returns to the parent when destroyed.
#pragma once

#include "xml/base/QSXMLNodeAccess.h"

#include <string>

class QSXMLReadNode : public QSXMLNodeAccess {
public:
    // When no child has the name the cursor does not move: the handle then reads the parent
    // element, so readers test IsValid first.
    QSXMLReadNode(QSXML& xml, const std::string& elementName);
    ~QSXMLReadNode() override = default;

    // True when the element was found.
    bool IsValid() const { return IsOpened(); }
    std::string GetText() const;
    // The text read as "%d" reads it; -1 when it does not start with a number.
    int GetIntText() const;
    // Empty when absent; with narrow set, one byte per UTF-16 unit.
    std::string GetAttribute(const std::string& name, bool narrow = false) const;
};
