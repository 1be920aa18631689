// Moves the elements that the program keeps without reading them ("UserDocumentData" under the
// root, "UserParagraphData" in a paragraph) between the tree and a user data collection.
#pragma once

#include "xml/base/QSXMLNodeReader.h"

#include <string>

class QSXMLUserDataCollection;

// Copies the element under the cursor, children and all, into the collection when it has the
// reader's name; any other element is passed over.
class QSXMLUserDataNodeReader : public QSXMLNodeReader {
public:
    // The factory, the tree and the collection must outlive the reader.
    QSXMLUserDataNodeReader(QSXMLNodeReaderFactory& factory, QSXML& xml,
                            QSXMLUserDataCollection& collection, std::string elementName)
        : QSXMLNodeReader(factory, xml), mCollection(collection),
          mElementName(std::move(elementName)) {}

    // The copy carries the children, so none is handed to the factory.
    void ReadNode() override;

protected:
    void ReadElement() override {}
    void ReadAttributes() override {}
    void Apply() override {}

private:
    QSXMLUserDataCollection& mCollection;
    std::string mElementName;
};

namespace QSXMLUserDataNodeWriter {
// Appends every stored element, as it was read, to the cursor's element.
void Write(QSXML& xml, const QSXMLUserDataCollection& collection);
// Appends the element of one stored copy.
void WriteItem(QSXML& xml, QSXML& copy);
// The name of the element a copy holds; empty for a copy of nothing.
std::string GetItemName(QSXML& copy);
} // namespace QSXMLUserDataNodeWriter
