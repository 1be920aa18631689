/*
 * Resets the whole document before defining anything, then works on a copy of each paragraph
 * format and writes it back to the caller's list once its style sheet is defined.
 */
#include "enginetext/text/QSStyleSheetDefinitions.h"

#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"

void DefineStyleSheets(QSRozavText& text, std::vector<QSStyleSheetDefinition>& definitions) {
    text.Editing().ResetStyles(qs::textinterface::range::DOCUMENT);
    for (QSStyleSheetDefinition& definition : definitions) {
        QSParagraphSpec paragraph = definition.mParagraph;
        // Clears any ID left from an earlier definition.
        paragraph.SetStyleSheetID(QSStyleSheetID());
        text.GetStyleSheetForFontSpec(definition.mFont, paragraph, true);
        definition.mParagraph = paragraph;
    }
}
