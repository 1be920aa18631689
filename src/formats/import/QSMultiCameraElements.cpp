/*
 * Builds a fresh default element list, sets every dialogue element in it to double spacing, and
 * then hands the finished list to the script text in place of its present elements.
 */
#include "formats/import/QSMultiCameraElements.h"

#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSParagraphSpec.h"

void QSApplyMultiCameraElements(QSSPText& text) {
    QSElementList elements;
    QSScriptUtils::MakeDefaultElements(elements);
    for (QSElement& element : elements.GetElements()) {
        if (element.GetType() == QSElement::kDialogue)
            element.GetParagraphSpec().SetSpacing(QSParagraphSpec::kDoubleSpacing);
    }
    text.Elements().ReplaceElements(elements, true);
}
