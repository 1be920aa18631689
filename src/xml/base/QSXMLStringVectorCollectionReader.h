// Reads a list element whose items each carry one word (ignored words, a custom cast-list
// order) into strings; the element that owns the list decides what they mean.
#pragma once

#include "xml/base/QSXMLCollectionReader.h"

#include <string>
#include <vector>

class QSXMLStringVectorCollectionReader : public QSXMLCollectionReader {
public:
    using QSXMLCollectionReader::QSXMLCollectionReader;

    // The items' texts in document order, duplicates included; items without text are left out.
    const std::vector<std::string>& GetStrings() const { return mStrings; }

protected:
    void ReadItem() override;

private:
    std::vector<std::string> mStrings;
};
