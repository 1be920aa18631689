// A text written as one element of "Paragraph" children and read back from one: the content of
// a document, a title page, a note. It is also the reader factory of everything met inside.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "xml/base/QSXMLNodeReaderFactory.h"
#include "xml/paragraphs/QSXMLRozavRunText.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QSElementList;
class QSRozavText;
class QSXML;
class QSXMLNodeWriter;

// Whole-number attributes of the element that holds a text, by name, in the order given.
using QSXMLAttributeValues = std::vector<std::pair<std::string, int>>;

// Lives for one read or one write. Reading appends to what the text holds.
class QSXMLText : public QSXMLNodeReaderFactory {
public:
    // The tree, the text and the element list (which may be null) must outlive this object.
    // With an element list, paragraphs read and write the name of their element as "Type".
    QSXMLText(QSXML& xml, QSRozavText& text, const QSElementList* elementList);

    // Appends the paragraphs of the first child of that name of the cursor's element; nothing
    // when there is none. Drawing is suspended meanwhile, and nothing is redrawn after; the
    // text's processors hear of what was read in one notice.
    void Read(const std::string& elementName);
    // Reads the named whole-number attributes (-1 when absent or no number), then the
    // paragraphs. Both work on the cursor's element itself when it has no child of that name,
    // which lets a reader that stands on the element read it.
    void Read(const std::string& elementName, QSXMLAttributeValues& values);
    // Appends an element of that name to the cursor's element, with the attributes and one
    // "Paragraph" per paragraph of the text.
    void Save(const std::string& elementName, const QSXMLAttributeValues& values);
    // One "Paragraph" per paragraph of the whole text, into the cursor's element.
    void SaveParagraphs();
    // The same for the paragraphs that start at or before the offset.
    void SaveParagraphs(int end);

    [[nodiscard]] std::unique_ptr<QSXMLNodeReader> CreateReader() override;
    // The writer of one paragraph, its range without its break.
    [[nodiscard]] virtual std::unique_ptr<QSXMLNodeWriter>
    CreateWriter(const QSGenericRange<int>& paragraph);

    // The names of the elements met while reading that this program cannot keep yet.
    const std::set<std::string>& GetUnreadContent() const { return mUnreadContent; }

protected:
    // Called once the paragraphs of a Read are in the text.
    virtual void FinishReading() {}
    QSXML& GetXML() const { return mXML; }
    void AddUnreadContent(const std::string& elementName) { mUnreadContent.insert(elementName); }
    QSXMLRozavRunText& GetRunText() { return mRunText; }

private:
    void ReadCurrent();

    QSXML& mXML;
    QSXMLRozavRunText mRunText;
    const QSElementList* mElementList;
    std::set<std::string> mUnreadContent;
};
