/*
 * Searches the active text and, in a script, steers the search through dual dialogues by closing
 * the open one on leaving it and opening those on the way. FindIncludingEmbeddedRefs does this by
 * moving mPosition, mSearchRange and mEndLimit between calls of Search, because opening and
 * closing change the offsets of the text. IsWholeWordMatch refuses matches in excluded elements,
 * so BuildExcludedElements has to run first for the flags to count. At either end AskToContinue
 * stores the answer in mWrapRequested.
 */
#include "find/QSDocFindReplace.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSDialogFactory.h"
#include "editing/dualdialogue/QSToggleDualDialogueCommand.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/regions/QSSet.h"
#include "text/textinterface/QSEmbeddedRef.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The questions at the end and at the start of the script.
constexpr int kEndReachedQuestion = 176;
constexpr int kStartReachedQuestion = 177;
// The alert kind with Yes and No, and its answer Yes.
constexpr int kYesNoAlert = 2;
constexpr int kYesAnswer = 2;

} // namespace

QSDocFindReplace::QSDocFindReplace(QSSet* elementSet)
    : QSDocFindReplace(elementSet, &QSDocFindReplace::ActiveTextDisplay) {}

QSDocFindReplace::QSDocFindReplace(QSSet* elementSet, DisplaySource display)
    : QSRozavFindReplace(std::move(display)), mElementSet(elementSet) {}

QSTextDisplay* QSDocFindReplace::ActiveTextDisplay() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActiveTextDisplay() : nullptr;
}

// Null for a text that is no script; the callers then fall back to the plain search.
QSSPText* QSDocFindReplace::GetScriptText() {
    return dynamic_cast<QSSPText*>(GetRozavText());
}

void QSDocFindReplace::BuildExcludedElements() {
    // The names are a copy, so a flag switched later counts only after another call. Clearing
    // first means a text without an element list excludes nothing.
    mExcludedElements.clear();
    QSSPText* text = GetScriptText();
    QSElementList* elements = text != nullptr ? text->GetElementList() : nullptr;
    if (elements == nullptr)
        return;
    QSSet& set = mElementSet != nullptr ? *mElementSet : text->GetTextData().GetMembers();
    for (const QSElement& element : elements->GetElements()) {
        if (!set.IsOn(element.GetName()))
            mExcludedElements.push_back(element.GetName());
    }
}

bool QSDocFindReplace::IsWholeWordMatch(bool wholeWords, const QSGenericRange<int>& range) {
    // This test comes before the whole-word one and applies even when wholeWords is false. The
    // element at the start of the range decides for the whole match.
    if (QSSPText* text = GetScriptText(); text != nullptr && !mExcludedElements.empty()) {
        // By the element's own name, as the list holds it: its shown name may be translated.
        const std::string name =
            text->Elements().GetElementInRange(QSRangeSpec(range.start)).GetName();
        if (std::find(mExcludedElements.begin(), mExcludedElements.end(), name) !=
            mExcludedElements.end())
            return false;
    }
    return QSRozavFindReplace::IsWholeWordMatch(wholeWords, range);
}

int QSDocFindReplace::FindIncludingEmbeddedRefs(std::string text, bool matchCase, int direction) {
    QSSPText* script = GetScriptText();
    QSTextDisplay* display = GetTextDisplay();
    if (script == nullptr || display == nullptr)
        return Search(text, matchCase, direction);
    const bool forward = direction != kBackward;
    int found = Search(text, matchCase, direction);

    // Leaving the open dual dialogue: it closes, and the search goes on past it.
    const QSGenericRange<int> open = script->DualDialogues().GetOpenDualDialogueRange();
    // A match inside keeps the dual dialogue open: with 100 to 140 open, one at 120 stays in it,
    // while one at 140 or none at all closes it.
    if (open.IsValid() && (found == -1 || found < open.start || found >= open.end)) {
        if (forward)
            mSearchRange.start = open.end + 1;
        else
            mSearchRange.end = open.start - 1;
        // The selection carries the place after (or before) the dual dialogue across the close.
        script->SetSelectionRange(
            QSRangeSpec(mSearchRange.start, std::max(mSearchRange.start, mSearchRange.end)), false);
        script->DualDialogues().CloseDDsInEditWithDelegateFlag(forward ? 2 : 1);
        // Closing changes the length of the text, so the limit, range and position are all read
        // anew, and the match found earlier is replaced by a new search.
        mEndLimit = GetDocumentRange().GetLength();
        mSearchRange = script->GetSelection();
        mSearchRange.flag = false;
        mPosition = forward ? mSearchRange.start : mSearchRange.end;
        display->SetSelection(QSRangeSpec(mPosition), false);
        found = Search(text, matchCase, direction);
    }

    // The dual dialogues between the cursor and the match are searched first.
    const int length = script->GetTextLength();
    // Without a match the range runs to the end of the text, or to its start when going backward:
    // from position 50, a match at 200 gives 50 to 200.
    mSearchRange = forward ? QSGenericRange<int>(mPosition, found == -1 ? length : found, false)
                           : QSGenericRange<int>(found == -1 ? 0 : found, mPosition, false);
    int dualDialogue = -1;
    script->Embedded().VisitEmbeddedRefsWhile(
        forward ? QSDirection::kForward : QSDirection::kBackward, mSearchRange,
        [&dualDialogue](const QSRozavEmbeddedRef& object, int offset) {
            // Other kinds of embedded object leave dualDialogue at -1, and the match already found
            // is then the answer.
            if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
                return false;
            dualDialogue = offset;
            return true;
        });
    if (dualDialogue < 0)
        return found;
    if (!script->DualDialogues().CanOpenDualDialogueAt(dualDialogue))
        return Search(text, matchCase, direction);

    // The toggle command is given no offset, so the selection has to stand at the dual dialogue
    // before it runs.
    display->SetSelection(QSRangeSpec(dualDialogue), false);
    QSToggleDualDialogueCommand(*script, true).Execute();
    const QSGenericRange<int> opened = script->DualDialogues().GetOpenDualDialogueRange();
    if (!opened.IsValid())
        return found;
    // Closed, the dual dialogue was two characters.
    mSearchRange.end += opened.GetLength() - 2;
    mEndLimit = script->GetTextLength();
    // The search enters from the side it comes from: at the start going forward, at the end going
    // backward.
    mPosition = forward ? opened.start : opened.end;
    display->SetSelection(QSRangeSpec(mPosition), false);
    // The next pass searches with the columns open. If they hold no match, it closes them and
    // moves past, so the search can reach the next dual dialogue. Each one opened adds a level of
    // recursion.
    return FindIncludingEmbeddedRefs(text, matchCase, direction);
}

void QSDocFindReplace::ReachedDocumentEnd() {
    AskToContinue(kEndReachedQuestion);
}

void QSDocFindReplace::ReachedDocumentStart() {
    AskToContinue(kStartReachedQuestion);
}

void QSDocFindReplace::AskToContinue(int resource) {
    QSRozavText* text = GetRozavText();
    QSTextDisplay* display = GetTextDisplay();
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    // Without a text, display or dialog factory nothing is asked and mWrapRequested keeps its
    // value.
    if (text == nullptr || display == nullptr || dialogs == nullptr)
        return;
    // The display is refreshed before drawing is suspended, and the suspension lasts through the
    // alert until the method returns.
    display->RefreshAll();
    const StSuspendTextDrawing suspended(*text, false);
    const std::string question =
        QSStringResourceMgr::GetString(QSStringResourceID("Quillstone", resource));
    // An answer other than Yes sets the flag to false, which also clears an earlier request.
    mWrapRequested = dialogs->Alert(question, std::string(), kYesNoAlert, QSDialogTypeQuestion,
                                    nullptr, std::string(),
                                    std::string()) == kYesAnswer;
}
