// Merges the "ElementSettings" elements of a file into an element list: each updates the element
// of its name, or adds a new element that starts from Action.
#pragma once

#include "xml/base/QSXMLCollectionReader.h"

#include <cstdint>
#include <string>

class QSElement;
class QSElementList;

// Read with ReadCollection("ElementSettings"). The list is changed in place, element by
// element, so a second "ElementSettings" of one name updates what the first stored.
class QSXMLElementNodeReader : public QSXMLCollectionReader {
public:
    // Both must outlive the reader.
    QSXMLElementNodeReader(QSElementList& elements, QSXML& xml)
        : QSXMLCollectionReader(xml), mElements(elements) {}

protected:
    // Settings without a "Type" change nothing. A missing child reads as one without
    // attributes, and a missing attribute leaves its value as it was.
    void ReadItem() override;

private:
    std::string ReadType() const;
    // A copy of the list's element of the name; for a name the list does not hold, a new
    // element of that name made from Action, without shortcuts, returning to and paginating as
    // Action, with no style sheet of its own.
    QSElement FindOrCreateElement(const QSElement& read) const;
    void ReadFontSpec(QSElement& element) const;
    // Space before is read back from its product with the font size just read.
    void ReadParagraphSpec(QSElement& element) const;
    // A shortcut that another element of the list already has is dropped.
    void ReadBehavior(QSElement& element) const;
    void ReadOutline(QSElement& element) const;
    // Replaces the list's element of the same type and shown name, or appends.
    void StoreElement(const QSElement& element);

    bool IsShortcutInUse(const std::string& shortcut) const;
    bool IsWinShortcutInUse(const std::string& shortcut) const;
    // The first element of the type that shows the name.
    QSElement* FindElement(int32_t type, const std::string& shown) const;
    // Files name elements as users see them, and the basic elements show the texts of the
    // string tables, which need not be their names: the basic element that shows the text
    // under another name, or null.
    QSElement* FindBasicElementShownAs(const std::string& shown) const;

    QSElementList& mElements;
};
