// The base of the writers of the objects a script paragraph may hold in place of characters: the
// element of the object, whose children are a text's paragraphs written as the document's own
// paragraphs are, through a scratch script made like the document's.
#pragma once

#include "xml/base/QSXMLNodeWriter.h"

#include <memory>
#include <string>

class QSEmbeddedRef;
class QSRozavText;
class QSSPText;
struct QSXMLChangeTracking;

class QSXMLSPEmbeddedRefNodeWriter : public QSXMLNodeWriter {
public:
    // Opens the element and takes the object. The document's text and the change tracking
    // (which may be null) must outlive the writer.
    QSXMLSPEmbeddedRefNodeWriter(QSXML& xml, const std::string& elementName, QSSPText& text,
                                 std::shared_ptr<QSEmbeddedRef> object,
                                 QSXMLChangeTracking* tracking);

protected:
    // Writes the first length units of the text as "Paragraph" children of the element; no
    // units give one empty Scene Heading paragraph. Objects nested more than four deep are a
    // corrupted file.
    void WriteText(QSRozavText& text, int length);

    const std::shared_ptr<QSEmbeddedRef>& GetObject() const { return mObject; }
    QSSPText& GetDocumentText() const { return mText; }
    QSXMLChangeTracking* GetTracking() const { return mTracking; }

private:
    QSSPText& mText;
    std::shared_ptr<QSEmbeddedRef> mObject;
    QSXMLChangeTracking* mTracking;
};
