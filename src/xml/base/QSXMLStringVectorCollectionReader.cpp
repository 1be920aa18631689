/*
 * Collects each item's text into the reader's list, skipping empty ones.
 */
#include "xml/base/QSXMLStringVectorCollectionReader.h"

#include "xmltree/QSXML.h"

void QSXMLStringVectorCollectionReader::ReadItem() {
    std::string text = GetXML().GetText();
    if (!text.empty())
        mStrings.push_back(std::move(text));
}
