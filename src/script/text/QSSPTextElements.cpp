// Changing which element the paragraphs of the script text have, and replacing the script's
// element list.
#include "script/text/QSSPTextElements.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSDialogFactory.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSMacroObject.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr char16_t kParagraphReturn = u'\r';

// Elements are matched across lists by their paragraph style id, compared exactly.
bool SameStyleSheetID(const QSElement& a, const QSElement& b) {
    return a.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID() ==
           b.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID();
}

} // namespace

// A null element or a text without a script is turned away before the command starts. Otherwise
// the work is handed to Run as a lambda, along with the element, the resolved range and the flag
// as the command's arguments, and Run's result is the answer.
bool QSSPTextElements::ApplyElement(const QSElement* element, const QSRangeSpec& range,
                                    bool keepLineBreaks) {
    QSScript* script = mText.GetScript();
    if (!element || !script)
        return false;
    return mText.mCommands.Run<const QSElement&, QSGenericRange<int>&&, const bool&>(
        QSSPTextCommandDelegate::kApplyElementCommand,
        [&] { script->ApplyElement(*element, range, keepLineBreaks); }, *element,
        mText.ResolveRange(range), keepLineBreaks);
}

bool QSSPTextElements::ChangeElement(const QSElement* element, const QSRangeSpec& range,
                                     bool keepLineBreaks) {
    // Only the paragraph at the range's start counts.
    const int start = mText.ResolveRange(range).start;
    // A position without a run has no alternates to lose, so it passes straight on to
    // ApplyElement. Later paragraphs of the range are not asked, even when they have alternates.
    if (const QSSPParagraphRun* run =
            mText.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(start));
        run && !run->GetAlts().empty()) {
        const QSDialogType standard(std::make_unique<QSDialogTypeImp>(0));
        QSAbstractSingleton<QSDialogFactory>::The().Alert(
            "This Dialogue Element contains Alts and cannot be reformatted.", std::string(), 0,
            standard, nullptr, std::string(), std::string());
        // To the caller, the refusal looks the same as an ApplyElement that did nothing.
        return false;
    }
    return ApplyElement(element, range, keepLineBreaks);
}

void QSSPTextElements::ApplyElementType(int32_t type, const QSRangeSpec& range) {
    if (QSScript* script = mText.GetScript())
        script->ApplyElementOfType(type, range);
}

// Paragraphs and macros leave the elements that go, then the arriving elements lose their style
// ids, and only then is the list copied over the current one. Both comparisons need the current
// list as it was, so the copy must stay after them. The caller's list is changed too: its
// unmatched elements come back with a default style sheet id.
void QSSPTextElements::ReplaceElements(QSElementList& elements, bool redefine) {
    QSElementList* current = mText.GetElementList();
    if (!current)
        return;
    const StSuspendTextDrawing suspend(mText, true);
    // Compared by address with the current list's elements below, so it is used only before that
    // list is assigned over. Paragraphs of a removed element that is itself the default are not
    // moved.
    const QSElement* fallback = current->GetDefaultElement();
    for (const QSElement& old : current->GetElements()) {
        // With style ids 3 and 5 in the current list and 3 and 9 in the new one, 3 is kept, the
        // paragraphs of 5 move to the default element, and 9 counts as new in the second loop.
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
    // Asked before the assignment: afterwards the current list would hold the same elements and
    // each of them would pass as known.
    for (QSElement& added : elements.GetElements()) {
        const bool known =
            std::any_of(current->GetElements().begin(), current->GetElements().end(),
                        [&](const QSElement& e) { return SameStyleSheetID(e, added); });
        if (!known)
            added.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID());
    }
    *current = elements;
    // Runs after the assignment, so that the styles are made from the new list.
    mText.GetScript()->RedefineElementStyles(redefine);
    // Posted last, when paragraphs, macros and list have all been changed. Drawing is still
    // suspended while the observers answer, since the suspension lasts to the end of the method.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kElementsChanged,
                                                 mText.AsSubject());
}

// An empty new name clears the reference, which is how ReplaceElements uses it for an element that
// goes. The two fields are tested separately, so a macro that names the element in both has both
// changed.
void QSSPTextElements::RenameElementInMacros(const std::string& from, const std::string& to) {
    if (from == to)
        return;
    for (QSMacroObject& macro : mText.GetTextData().GetMacros()) {
        if (macro.GetElement() == from)
            macro.SetElement(to);
        if (macro.GetTransition() == from)
            macro.SetTransition(to);
    }
}

// Steps through the text a paragraph at a time and compares the style at each paragraph's start.
// One that ChangeElement refuses because of its alternates keeps its old element, and the walk
// goes on.
void QSSPTextElements::MoveParagraphsToElement(const QSElement& from, const QSElement& to) {
    const QSStyleSheetID fromID = from.GetParagraphSpec().GetStyleSheetID();
    int position = 0;
    while (position < mText.GetTextLength()) {
        // The whole paragraph gives the next step, while the paragraph's text range below is what
        // ChangeElement receives.
        const QSGenericRange<int> paragraph = mText.ResolveRange(QSParagraphRangeSpec(
            QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(position, position)));
        const QSGenericRange<int> text = mText.ResolveRange(QSParagraphRangeSpec(
            QSParagraphRangeSpec::kParagraphText, QSRangeSpec(position, position)));
        if (mText.GetStyleSheetId(QSRangeSpec(paragraph.start, paragraph.start))
                .HasSameParagraphStyle(fromID))
            ChangeElement(&to, QSRangeSpec(text.start, text.end), false);
        // A paragraph from 10 to 25 leads on to 25. One that does not reach past the position
        // moves it by one, so the loop cannot stand still.
        position = paragraph.end > position ? paragraph.end : position + 1;
    }
}

const QSElement* QSSPTextElements::FindElementOfParagraphStyle(int64_t paragraphStyleID) const {
    const QSElementList* elements = mText.GetElementList();
    if (!elements)
        return nullptr;
    // The map is keyed by the positive 32-bit id. Dropping the sign lets -12 and 12 find the same
    // element.
    const auto& byStyle = elements->GetStyleSheetMap();
    const auto found = byStyle.find(static_cast<int32_t>(std::llabs(paragraphStyleID)));
    return found == byStyle.end() ? nullptr : found->second;
}

// Only the style at the start is read: a range over several elements answers with the first one's.
const QSElement* QSSPTextElements::FindElementInRange(const QSRangeSpec& range) {
    const int start = mText.ResolveRange(range).start;
    return FindElementOfParagraphStyle(
        mText.GetStyleSheetId(QSRangeSpec(start, start)).GetParagraphStyleID());
}

// Being a copy, the result stays valid when the script's element list is replaced, unlike the
// pointer FindElementInRange gives.
QSElement QSSPTextElements::GetElementInRange(const QSRangeSpec& range) {
    const QSElement* element = FindElementInRange(range);
    return element ? *element : QSElement::GetNoElement();
}

int32_t QSSPTextElements::GetElementTypeInRange(const QSRangeSpec& range) {
    const QSElement* element = FindElementInRange(range);
    return element ? element->GetType() : QSElement::kInvalid;
}

// With a cue at 0 to 5, dialogue at 5 to 9 and action from 9 on, the walk takes 5 to 9 and stops
// at the action, giving 5 to 9. With action straight after the cue it gives 5 to kToTextEnd.
QSGenericRange<int> QSSPTextElements::GetSpeechAfterCue(int position) {
    const QSGenericRange<int> cue = mText.GetParagraphRange(position);
    if (GetElementTypeInRange(QSRangeSpec(cue.start, cue.start)) != QSElement::kCharacter)
        return QSGenericRange<int>();
    const int length = mText.GetTextLength();
    // The last paragraph has no return after it; one that ends with a return is followed by
    // another, empty or not.
    const bool last = cue.end >= length;
    // The empty cue is tested first, because it has no character at end - 1 to read.
    if (last && (cue.end == cue.start ||
                 mText.GetCharAtPosition(QSPositionSpec(cue.end - 1)) != kParagraphReturn))
        return QSGenericRange<int>();
    // The end stays kToTextEnd until a first parenthetical or dialogue paragraph sets it.
    QSGenericRange<int> speech(cue.end, kToTextEnd);
    // The text's length itself is a valid place to ask: after a final return, the empty last
    // paragraph starts there.
    for (int at = cue.end; at <= length;) {
        const int32_t type = GetElementTypeInRange(QSRangeSpec(at, at));
        if (type != QSElement::kParenthetical && type != QSElement::kDialogue)
            break;
        const QSGenericRange<int> paragraph = mText.GetParagraphRange(at);
        speech.end = paragraph.end;
        // An empty paragraph would not move the walk on, and after one that reaches the text's end
        // there are no characters left to add.
        if (paragraph.end <= at || paragraph.end >= length)
            break;
        at = paragraph.end;
    }
    return speech;
}

void QSSPTextElements::GiveTheEndAnElement() {
    const QSElementList* elements = mText.GetElementList();
    if (!elements || elements->GetElements().empty() ||
        FindElementInRange(qs::textinterface::range::END_OF_DOCUMENT))
        return;
    // A list without General leaves the last paragraph as it is.
    if (const QSElement* general = elements->GetGeneral())
        mText.Formats().ApplyNamedParagraphFormatOutsideUndo(
            general->GetParagraphSpec().GetStyleSheetID(),
            qs::textinterface::range::END_OF_DOCUMENT);
}
