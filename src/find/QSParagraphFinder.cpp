/*
 * Jumps to the next paragraph of a named element, either by its style or by the text it starts
 * with. Both ways remember the name, which FindNext reuses, and show hidden text first if the
 * element can hide, so that a target is not left out of view. Text searches keep the engine's
 * cursor between calls.
 */
#include "find/QSParagraphFinder.h"

#include "find/QSParagraphSteps.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSTextDisplay.h"

namespace {

const QSElement* FindElement(QSTextDisplay& display, const std::string& name) {
    auto* text = dynamic_cast<QSSPText*>(display.GetRozavText());
    const QSElementList* elements = text != nullptr ? text->GetElementList() : nullptr;
    return elements != nullptr ? elements->FindElementByLocalizedName(name) : nullptr;
}

} // namespace

// The engine is given a function instead of a display, so it sees whichever display Reset stored
// last.
QSParagraphFinder::QSParagraphFinder() : mEngine([this] { return mDisplay; }) {}

bool QSParagraphFinder::ShowHiddenIfElementCanHide(QSTextDisplay& display,
                                                   const std::string& elementName) {
    const QSElement* element = FindElement(display, elementName);
    if (element == nullptr)
        return false;
    // The text is not null here, since the element was found through it.
    if (element->GetParagraphSpec().GetCanHide())
        display.GetRozavText()->SetShouldDisplayHiddenText(QSRozavText::kShowHiddenText);
    return true;
}

void QSParagraphFinder::FindNext(bool backward, QSTextDisplay& display) {
    Next(backward ? 1 : 0, display, mElementName);
}

void QSParagraphFinder::Next(int direction, QSTextDisplay& display,
                             const std::string& elementName) {
    mElementName = elementName;
    if (!ShowHiddenIfElementCanHide(display, elementName))
        return;
    // Not null, because the check above looked up the same name in the same display.
    const QSElement* element = FindElement(display, elementName);
    QSParagraphSteps::StepToParagraphOfStyle(display, element->GetParagraphSpec().GetStyleSheetID(),
                                             direction == 1);
}

void QSParagraphFinder::NextWithText(int direction, QSTextDisplay& display,
                                     const std::string& elementName, const std::string& startText) {
    mElementName = elementName;
    if (!ShowHiddenIfElementCanHide(display, elementName))
        return;
    // Only a new display resets the engine; on the same one the search goes on from its cursor.
    if (mDisplay != &display)
        Reset(&display);
    mEngine.Find(startText, true, false, direction, false);
}

void QSParagraphFinder::Reset(QSTextDisplay* display) {
    mDisplay = display;
    mEngine.Reset();
}
