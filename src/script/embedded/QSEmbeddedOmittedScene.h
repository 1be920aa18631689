// A scene the writer took out of the script while keeping its text: an object in the heading
// paragraph of the placeholder that stands where the scene stood, holding the scene's paragraphs.
// It takes no room in the line and draws nothing, so the placeholder shows as its heading.
#pragma once

#include "enginetext/text/QSEmbeddedTextRef.h"

class QSEmbeddedOmittedScene : public QSEmbeddedTextRef {
public:
    // A new omitted scene whose text is empty, in Times 12 points, black on white.
    QSEmbeddedOmittedScene();
    // The omitted scene the record holds; empty for a record of another kind or none.
    explicit QSEmbeddedOmittedScene(mem_reference embed);
};
