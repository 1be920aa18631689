// A script text as the run writer sees it: a run text whose paragraphs have elements.
#pragma once

#include "text/formats/QSFontSpec.h"
#include "xml/paragraphs/QSXMLRunText.h"

class QSXMLScriptRunText : public QSXMLRunText {
public:
    // The font of the element of the paragraph at the offset; the default element's font where
    // the paragraph has none.
    virtual QSFontSpec GetElementFont(int offset) = 0;
};
