// The "DualDialogue" element: the paragraphs of both columns of a dual dialogue, the left
// column's then the right column's, inside the "Paragraph" that holds the object, with the
// places of the tracked deletions in both columns counted over their paragraphs together.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "xml/script/QSXMLSPEmbeddedRefNodeReader.h"
#include "xml/script/QSXMLSPEmbeddedRefNodeWriter.h"

class QSRozavScrapText;

class QSXMLDualDialogueWriter : public QSXMLSPEmbeddedRefNodeWriter {
public:
    // The dual dialogue the record holds, in an element of its own; "Corrupted file" when its
    // data holds none.
    QSXMLDualDialogueWriter(QSXML& xml, mem_reference embed, QSSPText& text,
                            QSXMLChangeTracking* tracking);

    // "DeletedText" when the columns hold deletion places, then the columns' paragraphs. No
    // mark says where the right column begins: reading finds it again at the second cue.
    void Write() override;
};

// The paragraphs read go to the script text's own dual-dialogue command, which decides where
// the right column begins. When they do not make one dual dialogue they are kept as plain
// paragraphs, "Text Changed" is posted, and the reading warns once.
class QSXMLDualDialogueReader : public QSXMLSPEmbeddedRefNodeReader {
public:
    QSXMLDualDialogueReader(QSSPXMLText& paragraphs, QSXML& xml, QSSPText& text,
                            QSXMLChangeTracking* tracking);

protected:
    // A paragraph whose "Type" is missing or names no element is Dialogue.
    void ReadParagraph(QSSPXMLText& scratchParagraphs) override;
    // The "DeletedText" child, into the scratch text's deletion places.
    void ReadExtras(QSSPText& scratch) override;
    // Makes the dual dialogue in the scratch text and pastes it at the end of the document's
    // text; the reader itself holds no object.
    void BuildObject(QSSPText& scratch) override;

private:
    // The paragraphs, kept as they are, after the paragraph that held the element.
    void KeepAsParagraphs(QSRozavScrapText& scrap);
};
