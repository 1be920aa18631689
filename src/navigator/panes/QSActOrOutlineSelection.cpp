/*
 * Walks the elements under the pane's selections and answers true at the first act or outline
 * type. A missing script or text, or an empty list of selections, gives false.
 */
#include "navigator/panes/QSActOrOutlineSelection.h"

#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"

#include <cstdint>
#include <set>

bool SelectionHoldsActOrOutline(QSDisplayPane* pane) {
    static const std::set<std::int32_t> kTypes = {
        QSElement::kAct,      QSElement::kNewAct,   QSElement::kEndOfAct,
        QSElement::kOutline1, QSElement::kOutline2, QSElement::kOutline3,
        QSElement::kOutline4, QSElement::kOutlineBody};
    auto* scriptPane = dynamic_cast<QSScriptPaneInterface*>(pane);
    QSScript* script = scriptPane != nullptr ? scriptPane->GetScript() : nullptr;
    QSSPText* text = script != nullptr ? script->GetSPText().get() : nullptr;
    if (text == nullptr)
        return false;
    bool found = false;
    for (const QSResolvedRange& range : pane->GetSelections()) {
        text->Elements().VisitElements(
            QSDirection::kForward, range,
            [&](const QSGenericRange<int>&, std::int32_t type, const QSElement&) {
                // The flag is overwritten at each element, so the visit has to stop on a match or
                // the next element could clear it. Stopping ends this range only; the check after
                // the visit ends the loop over the ranges.
                found = kTypes.count(type) != 0;
                return found ? kVisitStop : kVisitContinue;
            });
        if (found)
            return true;
    }
    return false;
}
