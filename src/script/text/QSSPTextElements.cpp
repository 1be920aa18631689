// Changing which element the paragraphs of the script text have, and replacing the script's
// element list.
#include "script/text/QSSPText.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSDialogFactory.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/typing/QSMacroObject.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Elements are matched across lists by their paragraph style id, compared exactly.
bool SameStyleSheetID(const QSElement& a, const QSElement& b) {
    return a.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID() ==
           b.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID();
}

} // namespace

bool QSSPText::ApplyElement(const QSElement* element, const QSRangeSpec& range,
                            bool keepLineBreaks) {
    if (!element || !mScript)
        return false;
    return RunCommand<const QSElement&, QSGenericRange<int>&&, const bool&>(
        kApplyElementCommand, [&] { mScript->ApplyElement(*element, range, keepLineBreaks); },
        *element, ResolveRange(range), keepLineBreaks);
}

bool QSSPText::ChangeElement(const QSElement* element, const QSRangeSpec& range,
                             bool keepLineBreaks) {
    // Only the paragraph at the range's start counts.
    const int start = ResolveRange(range).start;
    if (const QSSPParagraphRun* run = GetParagraphDataMgr().FindRunAt(QSPositionSpec(start));
        run && !run->GetAlts().empty()) {
        const QSDialogType standard(std::make_unique<QSDialogTypeImp>(0));
        QSAbstractSingleton<QSDialogFactory>::The().Alert(
            "This Dialogue Element contains Alts and cannot be reformatted.", std::string(), 0,
            standard, nullptr, std::string(), std::string());
        return false;
    }
    return ApplyElement(element, range, keepLineBreaks);
}

void QSSPText::ApplyElementType(int32_t type, const QSRangeSpec& range) {
    if (mScript)
        mScript->ApplyElementOfType(type, range);
}

void QSSPText::ReplaceElements(QSElementList& elements, bool redefine) {
    QSElementList* current = GetElementList();
    if (!current)
        return;
    const StSuspendTextDrawing suspend(*this, true);
    const QSElement* fallback = current->GetDefaultElement();
    for (const QSElement& old : current->GetElements()) {
        const bool kept = std::any_of(elements.GetElements().begin(), elements.GetElements().end(),
                                      [&](const QSElement& e) { return SameStyleSheetID(e, old); });
        if (kept)
            continue;
        // Macros name their elements: one whose name the new list still has keeps it, as a
        // file read over the defaults does; else the macro keeps no element the script lacks.
        if (elements.FindElementByName(old.GetName()) == nullptr)
            RenameElementInMacros(old.GetName(), std::string());
        // A list without an Action element leaves the paragraphs of removed elements as they are.
        if (fallback && &old != fallback)
            MoveParagraphsToElement(old, *fallback);
    }
    for (QSElement& added : elements.GetElements()) {
        const bool known =
            std::any_of(current->GetElements().begin(), current->GetElements().end(),
                        [&](const QSElement& e) { return SameStyleSheetID(e, added); });
        if (!known)
            added.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID());
    }
    *current = elements;
    mScript->RedefineElementStyles(redefine);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kElementsChanged,
                                                 AsSubject());
}

void QSSPText::RenameElementInMacros(const std::string& from, const std::string& to) {
    if (from == to)
        return;
    for (QSMacroObject& macro : GetMacros()) {
        if (macro.GetElement() == from)
            macro.SetElement(to);
        if (macro.GetTransition() == from)
            macro.SetTransition(to);
    }
}

void QSSPText::MoveParagraphsToElement(const QSElement& from, const QSElement& to) {
    const QSStyleSheetID fromID = from.GetParagraphSpec().GetStyleSheetID();
    int position = 0;
    while (position < GetTextLength()) {
        const QSGenericRange<int> paragraph = ResolveRange(QSParagraphRangeSpec(
            QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(position, position)));
        const QSGenericRange<int> text = ResolveRange(QSParagraphRangeSpec(
            QSParagraphRangeSpec::kParagraphText, QSRangeSpec(position, position)));
        if (GetStyleSheetId(QSRangeSpec(paragraph.start, paragraph.start))
                .HasSameParagraphStyle(fromID))
            ChangeElement(&to, QSRangeSpec(text.start, text.end), false);
        position = paragraph.end > position ? paragraph.end : position + 1;
    }
}
