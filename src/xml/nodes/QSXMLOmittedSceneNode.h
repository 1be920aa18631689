// The "OmittedScene" element: the paragraphs of the scene an omitted-scene placeholder hides,
// inside the placeholder's "Paragraph". The hidden text always ends with a return that the file
// never holds: writing leaves it out and reading puts it back.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "xml/nodes/QSXMLSPEmbeddedRefNodeReader.h"
#include "xml/nodes/QSXMLSPEmbeddedRefNodeWriter.h"

class QSXMLOmittedSceneWriter : public QSXMLSPEmbeddedRefNodeWriter {
public:
    // The omitted scene the record holds, in an element of its own.
    QSXMLOmittedSceneWriter(QSXML& xml, mem_reference embed, QSSPText& text,
                            QSXMLChangeTracking* tracking);

    // The scene's paragraphs without the final return; the document's object stays as it is.
    void Write() override;
};

class QSXMLOmittedSceneReader : public QSXMLSPEmbeddedRefNodeReader {
public:
    QSXMLOmittedSceneReader(QSSPXMLText& paragraphs, QSXML& xml, QSSPText& text,
                            QSXMLChangeTracking* tracking);

protected:
    // The read paragraphs with the final return put back; no text reads as one empty Scene
    // Heading paragraph.
    void BuildObject(QSSPText& scratch) override;
};
