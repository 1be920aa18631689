// Return in the script text: a soft line break with Shift, the omitted-scene question on a
// selected marker, the engine's own return inside a paragraph's text, and at a paragraph's end a
// new paragraph of the element that follows. Return never makes an empty paragraph.
#include "script/text/QSSPTextTyping.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSKeyMap.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSUserLiason.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSTextKeyEvent.h"
#include "script/typing/QSTypingUndoActions.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSEmbeddedRef.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <unicode/uchar.h>

#include <string>

namespace {

// Decides what Return does by trying the cases in order: a proposed macro, Shift, a selected
// omitted-scene marker, and then the caret's place in its paragraph. HandleReturnKey returns true
// when the key is finished and false to leave it to the engine, as it does for a split inside
// text. New paragraphs come from StartNextElementParagraph, which DetectTransition uses too and
// which asks GetTransitionElement what follows. The soft break character is read from the engine's
// globals, and also serves where no element follows.
std::u16string SoftLineBreak(QSSPText& text) {
    return std::u16string(
        1, static_cast<char16_t>(
               PgEngineGetRecordGlobals(text.GetRozavRef())->special_chars.soft_line_char));
}

} // namespace

// Compares only the start of the selection, so a selection that begins at the end of the text
// passes too; KeyDown tests for that separately.
bool QSSPTextTyping::IsReturnAtParagraphEnd() {
    const QSGenericRange<int> selection = mText.GetSelection();
    return selection.start == GetParagraphTextAt(selection.start).end;
}

bool QSSPTextTyping::HandleReturnKey(QSTextKeyEvent& event) {
    if (!(event.GetKey() == QSKey(QSKeyMap::kEnter)))
        return false;
    // A waiting proposal comes before all else, even Shift. It is copied first, so the range and
    // macro stay valid whatever the edits do to the member.
    if (mPendingMacro.mShown) {
        // The proposed macro takes the alias's place.
        const PendingMacro pending = mPendingMacro;
        {
            // Opened before the alias is deleted and still open while RunMacro works, so the undo
            // recording covers both steps.
            const QSUndoRecordingScope recording(mText, QSTypingUndoActions::kMacro);
            mText.DeleteText(QSRangeSpec(pending.mRange.start, pending.mRange.end), -1);
            mText.Selection().SetSelection(QSRangeSpec(pending.mRange.start), false);
            RunMacro(pending.mMacro, std::string());
        }
        ClearPendingMacro();
        return true;
    }
    if (event.IsShiftDown()) {
        const QSUndoRecordingScope recording(mText, QSTypingUndoActions::kLineBreak);
        mText.InsertText16(SoftLineBreak(mText), qs::textinterface::range::SELECTION, false, false);
        mText.PostNotification(QSNotificationNames::kTextChanged);
        mText.GetScroller().CheckScrollLimits();
        return true;
    }
    const QSGenericRange<int> selection = mText.GetSelection();
    // The marker takes two positions, and the question is asked only when exactly those are
    // selected.
    if (selection.GetLength() == 2 &&
        mText.Embedded().GetEmbeddedRefAt(selection.start).GetKind() ==
            QSEmbeddedRef::kOmittedScene) {
        PromptUnomit(QSPositionSpec(selection.start));
        mContinuedRefresh = true;
        return true;
    }
    const QSGenericRange<int> paragraph = GetParagraphTextAt(selection.start);
    const QSElement* element = event.GetElement();
    bool textFollows = false;
    // Only a bare caret can split a paragraph. With a selection textFollows stays false, and
    // Return moves on without replacing the selected text.
    if (selection.IsEmpty() && selection.start != paragraph.end) {
        const int32_t type = element ? element->GetType() : QSElement::kInvalid;
        // The closing parenthesis of a cue's extension or a parenthetical is no text to split.
        const bool beforeClosing =
            (type == QSElement::kParenthetical || type == QSElement::kCharacter) &&
            selection.start == paragraph.end - 1 && mText.GetCharacterAt(selection.start) == u')';
        // Spaces alone do not count as text, so a caret before trailing blanks is treated as being
        // at the end. In the cue "JOHN (V.O.)" a caret at 10 stands before the last sign, the loop
        // is skipped and a new paragraph follows.
        for (int at = selection.start; !beforeClosing && at < paragraph.end && !textFollows; ++at)
            textFollows = !u_isUWhiteSpace(mText.GetCharacterAt(at));
    }
    // Holds for an empty paragraph, where start, end and caret are equal, and for one whose text
    // is selected in full. Both only beep.
    if (paragraph.start == selection.start && paragraph.end == selection.end) {
        QSBeep();
        mContinuedRefresh = true;
        return true;
    }
    if (textFollows)
        return false;
    // The new paragraph must start after the whole text, including any blanks or closing
    // parenthesis behind the caret.
    mText.Selection().SetSelection(QSRangeSpec(paragraph.end), false);
    if (!element)
        return false;
    {
        const QSUndoRecordingScope recording(mText, QSTypingUndoActions::kElementChange);
        StartNextElementParagraph(element);
        if (QSRavuzArazMgr* ravuzAraz = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
            ravuzAraz->ElementApplied(&mText);
        mText.GetScroller().CheckScrollLimits();
    }
    // A caret at the end of an open dual dialogue counts as having left it.
    mText.DualDialogues().CloseDDsInEditWithDelegateFlag(2);
    mContinuedRefresh = true;
    return true;
}

// Works at the selection, so callers first bring the caret to the end of the paragraph that is to
// be followed.
void QSSPTextTyping::StartNextElementParagraph(const QSElement* element) {
    const QSElement* next = GetTransitionElement(element);
    if (!next) {
        mText.InsertText16(SoftLineBreak(mText), qs::textinterface::range::SELECTION, false, false);
        return;
    }
    // Drawing is held back so that the new paragraph is not shown with the old element in between.
    const StSuspendTextDrawing suspension(mText, true);
    mText.InsertText("\r", qs::textinterface::range::SELECTION, false, false);
    mText.Elements().ApplyElement(next, qs::textinterface::range::SELECTION, false);
}

// Finds the element that the given one names for its Return key. A null result makes
// StartNextElementParagraph insert a soft line break instead.
const QSElement* QSSPTextTyping::GetTransitionElement(const QSElement* element) {
    const QSElementList* elements = mText.GetElementList();
    if (!element || !elements)
        return nullptr;
    std::string name = element->GetReturnKey();
    if (element->GetType() == QSElement::kGeneral) {
        const QSGenericRange<int> paragraph = GetParagraphTextAt(mText.GetSelection().start);
        int at = paragraph.start;
        const QSRozavEmbeddedRef found = mText.Embedded().FindEmbeddedRef(
            QSDirection::kForward, at, QSEmbeddedRef::kDualDialogue);
        const QSElement* action = elements->GetAction();
        // The search runs forward from the paragraph's start and may find a dual dialogue further
        // on, so the offset must lie inside this paragraph. Only then does action follow a general
        // paragraph in place of its own choice.
        if (!found.IsEmpty() && at >= paragraph.start && at < paragraph.end && action)
            name = action->GetName();
    }
    return elements->FindElementByName(name);
}
