// The "OmittedScene" element: the paragraphs of the scene an omitted-scene placeholder hides,
// inside the placeholder's "Paragraph". The hidden text always ends with a return that the file
// never holds: writing leaves it out and reading puts it back.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "xml/script/QSXMLSPEmbeddedRefNodeReader.h"
#include "xml/script/QSXMLSPEmbeddedRefNodeWriter.h"

#include "core/geometry/QSGenericRange.h"

#include <memory>
#include <utility>
#include <vector>

class QSScriptNote;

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
    // The object goes in, and the notes of the older form that its paragraphs held stand at it,
    // as the notes of a scene the writer omits do.
    void Apply() override;

private:
    // Each with its anchor in the scene's paragraphs.
    std::vector<std::pair<std::shared_ptr<QSScriptNote>, QSGenericRange<int>>> mNotes;
};
