/*
 * Builds the scratch text in the constructor alone; a document without an element list leaves the
 * text with the elements it started with.
 */
#include "xml/script/QSXMLScratchScript.h"

#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"

QSXMLScratchScript::QSXMLScratchScript(QSSPText& document) {
    QSSPText& text = GetText();
    text.Drawing().SetPageAreaBounds(document.Pages().GetPageAreaBounds());
    if (const QSElementList* elements = document.GetElementList()) {
        QSElementList copy(*elements);
        text.Elements().ReplaceElements(copy, true);
    }
}
