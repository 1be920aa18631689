/*
 * Goes to a scene by its number, looked up in the script text's scene numbers, or steps to the
 * nearest scene heading by its paragraph style. Both need the display to hold a script text and do
 * nothing otherwise.
 */
#include "find/QSSceneFinder.h"

#include "find/QSGotoShow.h"
#include "find/QSParagraphSteps.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "views/panes/QSTextDisplay.h"

void QSSceneFinder::Find(const std::string& number, QSTextDisplay& display) {
    auto* text = dynamic_cast<QSSPText*>(display.GetRozavText());
    if (text == nullptr)
        return;
    const int offset = text->GetTextData().GetSceneNumberMgr().FindParDataPosition(
        QSSceneNumberMgr::kNumber, number);
    // An unknown number gives a negative offset and leaves the display as it was.
    if (offset >= 0)
        QSGotoShow::ShowParagraphAt(display, offset);
}

void QSSceneFinder::FindNext(bool backward, QSTextDisplay& display) {
    auto* text = dynamic_cast<QSSPText*>(display.GetRozavText());
    const QSElementList* elements = text != nullptr ? text->GetElementList() : nullptr;
    // The heading's style comes from the script's own element list at each step.
    const QSElement* heading = elements != nullptr ? elements->GetSceneHeading() : nullptr;
    if (heading == nullptr)
        return;
    QSParagraphSteps::StepToParagraphOfStyle(display, heading->GetParagraphSpec().GetStyleSheetID(),
                                             backward);
}
