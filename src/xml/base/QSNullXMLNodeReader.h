// The reader of a node that nobody reads: white space between elements, comments, and elements
// whose name the factory does not list. It reads nothing and counts nothing, but still hands
// the children of an element on, so listed elements inside an unlisted one are read.
#pragma once

#include "xml/base/QSXMLNodeReader.h"

class QSNullXMLNodeReader : public QSXMLNodeReader {
public:
    using QSXMLNodeReader::QSXMLNodeReader;

protected:
    void ReadElement() override {}
    void ReadAttributes() override {}
    void Apply() override {}
    void UpdateProgress() override {}
};
