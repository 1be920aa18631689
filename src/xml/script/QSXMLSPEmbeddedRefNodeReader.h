// The base of the readers of the objects a script paragraph may hold in place of characters (an
// omitted scene, a dual dialogue): the object's own paragraphs are read into a scratch script
// made like the document's, the kind builds its object from them, and the object goes in at the
// end of the document's text, where its paragraph is being read.
#pragma once

#include "xml/base/QSXMLNodeReader.h"

#include <memory>

class QSEmbeddedRef;
class QSSPText;
class QSSPXMLText;
struct QSXMLChangeTracking;

class QSXMLSPEmbeddedRefNodeReader : public QSXMLNodeReader {
public:
    // The paragraph list that met the element, the tree, the document's text and the change
    // tracking (which may be null) must outlive the reader.
    QSXMLSPEmbeddedRefNodeReader(QSSPXMLText& paragraphs, QSXML& xml, QSSPText& text,
                                 QSXMLChangeTracking* tracking);

    // The element's steps without a second walk over its children: they are the object's own
    // paragraphs, read by ReadElement, and none of them belongs to the document's text.
    void ReadNode() override;

protected:
    // The element has no attributes.
    void ReadAttributes() override {}
    // Reads the "Paragraph" children, then the extras, and builds the object; an element with
    // no paragraph gives no object. Objects nested more than four deep are a corrupted file.
    void ReadElement() override;
    // Inserts the object, when there is one, at the end of the document's text.
    void Apply() override;
    // Appends the "Paragraph" under the cursor to the scratch text, through the scratch text's
    // paragraph list.
    virtual void ReadParagraph(QSSPXMLText& scratchParagraphs);
    // Reads further children of the element after the paragraphs; nothing here.
    virtual void ReadExtras(QSSPText&) {}
    // Makes the object from the paragraphs read into the scratch text.
    virtual void BuildObject(QSSPText& scratch) = 0;

    const std::shared_ptr<QSEmbeddedRef>& GetObject() const { return mObject; }
    void SetObject(std::shared_ptr<QSEmbeddedRef> object) { mObject = std::move(object); }
    QSSPText& GetDocumentText() const { return mText; }
    // The paragraph list of the document's text, which met the element.
    QSSPXMLText& GetParagraphs() const { return mParagraphs; }

private:
    QSSPXMLText& mParagraphs;
    QSSPText& mText;
    QSXMLChangeTracking* mTracking;
    std::shared_ptr<QSEmbeddedRef> mObject;
};
