// Defines the style sheets of a text from a list of formats, as the script defines the styles
// of its elements.
#pragma once

#include "text/formats/QSFontSpec.h"
#include "text/formats/QSParagraphSpec.h"

#include <vector>

class QSRozavText;

// One style sheet to define: its character and paragraph formats. The paragraph spec receives
// the ids of the definition.
struct QSStyleSheetDefinition {
    QSFontSpec mFont = QSFontSpec::MakeApplicationFont();
    QSParagraphSpec mParagraph;
};

// Resets the whole text to the engine's default styles, then defines each style sheet in list
// order.
void DefineStyleSheets(QSRozavText& text, std::vector<QSStyleSheetDefinition>& definitions);
