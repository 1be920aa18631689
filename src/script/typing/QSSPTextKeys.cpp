// How a key reaches the script text: completion before and after it, the "CharTyped" command
// around the engine text's key handling, the chain of script handlers that come before the engine's
// own keys, and the element repair after a delete key joined two paragraphs.
#include "script/text/QSSPTextTyping.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/events/QSKeyMap.h"
#include "core/strings/QSString.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSChangeCurrentElementCommand.h"
#include "script/typing/QSTextKeyEvent.h"
#include "script/typing/QSTypingUndoActions.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <string>
#include <utility>

namespace {

// The writer a tracked key is typed by: the event's, or else the tracker's current writer.
std::string TypingWriterID(QSChangeTracker* tracker, const QSKeyEvent& event) {
    if (!event.GetWriterUuid().empty())
        return event.GetWriterUuid();
    QSWriterManager* writers = tracker ? tracker->GetWriterManager() : nullptr;
    if (!writers)
        return {};
    // Writers count from 1 here; a lower index gives an empty ID.
    const int16_t current = writers->GetCurrentWriterIndex();
    return current >= 1 ? writers->GetWriter(current).GetID() : std::string();
}

} // namespace

// The range leaves out the paragraph's return: an empty paragraph gives an empty range, and a
// caret behind the last character equals its end. The typing methods build on both facts.
QSGenericRange<int> QSSPTextTyping::GetParagraphTextAt(int offset) {
    return mText.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset, offset)));
}

// Gives completion the first look at a key. The result also covers an event that was eaten before
// it came here.
bool QSSPTextTyping::BeforeKeyForRavuzAraz(QSKeyEvent& event) {
    QSRavuzArazMgr* ravuzAraz = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    if (ravuzAraz && mText.IsTextActive()) {
        QSObjectDelegateToken<QSSPText> before(&mText, kRavuzArazPreCharTypedCommand, false);
        if (before.TryAcquire()) {
            const QSTextKeyEvent textEvent(
                event, mText,
                mText.Elements().FindElementInRange(QSRangeSpec(mText.GetSelection().start)));
            if (ravuzAraz->PreKey(textEvent))
                event.SetEaten(true);
        }
    }
    return event.WasEaten();
}

// Runs one key through completion, the "CharTyped" command with the engine's handling inside it,
// the revision marks and completion again. The selection and font are read before the engine
// changes the text, because the command describes the state the key was typed in.
void QSSPTextTyping::KeyDown(QSKeyEvent& event) {
    BeforeKeyForRavuzAraz(event);
    const QSGenericRange<int> selection = mText.GetSelection();
    QSFontDesc font = mText.GetFontSpec(QSRangeSpec(selection.end, selection.end));
    std::string writer;
    if (mText.Tracking().IsTrackingChanges()) {
        writer = TypingWriterID(mText.Changes().GetChangeTracker(), event);
        // Typed text takes its own marks, never those of the character before it.
        font.ClearTrackedChangeValidity();
    }
    const QSKey key = event.GetKey();
    // Esc closes an open dual dialogue but is not eaten by this and goes on below. The caret moves
    // out first, to one past the open range, while that range can still be asked for.
    if (key.GetKeyCode() == QSKeyMap::kEsc && mText.DualDialogues().IsDualDialogueOpen()) {
        mText.Selection().SetSelection(QSRangeSpec(mText.DualDialogues().GetOpenRange().end + 1),
                                       true);
        mText.DualDialogues().CloseDualDialoguesInEdit();
    }
    // A key completion took goes no further, but completion still looks at it after.
    if (event.WasEaten()) {
        AfterKeyForRavuzAraz(event);
        return;
    }
    // A key that only moves on, or starts the next paragraph, does not stay the current command.
    bool holdsCurrent =
        !event.IsCommandDown() && !event.IsAltDown() && key.GetKeyCode() != QSKeyMap::kTab;
    // Return with a selection, or at a paragraph's end, starts something new; Return inside the
    // text does not end the current command.
    if (holdsCurrent && key == QSKey(QSKeyMap::kEnter) &&
        (!selection.IsEmpty() || IsReturnAtParagraphEnd()))
        holdsCurrent = false;
    // The token is held until the method returns, so the marking of revisions and completion's
    // second look happen before it is released. The font is moved into it and must not be used
    // afterwards.
    QSObjectDelegateToken<QSSPText, bool, bool, bool, QSString, QSFontDesc&&, QSString> token(
        &mText, kCharTypedCommand, holdsCurrent, event.IsCommandDown(), event.IsAltDown(),
        event.IsShiftDown(), QSString(key.GetName()), std::move(font), QSString(writer));
    // If the command is refused the engine never sees the key, but the two calls after this block
    // still run.
    if (token.TryAcquire()) {
        mText.RevisionMode().PrepareRevisionMarkForKey(event);
        mText.QSMultiPageText::KeyDown(event);
    }
    mText.RevisionMode().MarkPendingRevisions();
    AfterKeyForRavuzAraz(event);
}

void QSSPTextTyping::AfterKeyForRavuzAraz(QSKeyEvent& event) {
    QSRavuzArazMgr* ravuzAraz = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    // Looked up afresh, since the key may have moved the caret or changed the element.
    const QSElement* element =
        mText.Elements().FindElementInRange(QSRangeSpec(mText.GetSelection().start));
    if (ravuzAraz && element && mText.IsTextActive()) {
        QSObjectDelegateToken<QSSPText> after(&mText, kRavuzArazPostCharTypedCommand, false);
        if (after.TryAcquire() && IsRavuzArazEnabledFor(element->GetType()))
            ravuzAraz->PostKey(QSTextKeyEvent(event, mText, element));
    }
}

// Offers the key to the script's handlers in turn; the first that returns true eats it and the
// rest are not asked. Only a key that all of them decline reaches the engine.
void QSSPTextTyping::HandleNavigationKey(QSKeyEvent& event) {
    if (event.WasEaten())
        return;
    // Reset for each key, or DidHandleKey would repair a paragraph on account of an earlier one.
    mKeyDeleteElement = nullptr;
    if (mText.IsKeyInputBlocked()) {
        event.SetEaten(true);
        return;
    }
    // Holds the element from before any handler runs; the handlers judge the key by it even when
    // the text has changed since.
    QSTextKeyEvent textEvent(
        event, mText, mText.Elements().FindElementInRange(QSRangeSpec(mText.GetSelection().start)));
    if (HandleElementShortcut(textEvent) || HandleMacroShortcut(textEvent) ||
        HandleReturnKey(textEvent) || HandleDeleteKey(textEvent) ||
        HandlePunctuationKey(textEvent)) {
        event.SetEaten(true);
        return;
    }
    // The qualified name calls the engine text's own version directly, without virtual dispatch.
    mText.QSMultiPageText::HandleNavigationKey(event);
    // Comes after the engine, so an alias is looked at only when the engine has had the key and
    // left it uneaten.
    if (!event.WasEaten() && HandleMacroAbbreviation(textEvent))
        event.SetEaten(true);
}

void QSSPTextTyping::DidHandleKey(QSKeyEvent& event) {
    mText.QSMultiPageText::DidHandleKey(event);
    if (!mKeyDeleteElement)
        return;
    const int caret = mText.GetSelection().start;
    const QSElement* now = mText.Elements().FindElementInRange(QSRangeSpec(caret));
    // If the caret is still in the same element, the join left nothing to repair.
    if (!now || now == mKeyDeleteElement)
        return;
    // The paragraph the join made keeps the element at the caret throughout, return included:
    // the script applies an element to whole paragraphs.
    const QSUndoRecordingScope recording(mText, QSTypingUndoActions::kElementRepair);
    const QSGenericRange<int> paragraph = GetParagraphTextAt(caret);
    mText.Elements().ApplyElement(now, QSRangeSpec(paragraph.start, paragraph.end), false);
}

bool QSSPTextTyping::HandleElementShortcut(QSTextKeyEvent& event) {
    if (!event.IsCommandDown() && !event.GetKey().IsFunctionKey())
        return false;
    QSElementList* elements = mText.GetElementList();
    const QSElement* element = elements ? elements->FindElementByShortcut(event) : nullptr;
    if (!element)
        return false;
    // Taken as an index because the command at the end names the element that way.
    const int index = elements->IndexOf(element);
    StSuspendTextDrawing suspension(mText, true);
    const QSUndoRecordingScope recording(mText, QSTypingUndoActions::kElementChange);
    // With Alt, or in a paragraph that counts as empty, the current paragraph itself takes the
    // element. Otherwise a new one is opened for it.
    if (!event.IsAltDown() && !IsParentheticalEmpty()) {
        const int at = OpenEmptyParagraph(QSPositionSpec(mText.GetSelection().start));
        mText.Selection().SetSelection(QSRangeSpec(at), false);
        const int32_t type = element->GetType();
        const bool speechPart = type == QSElement::kCharacter ||
                                type == QSElement::kParenthetical || type == QSElement::kDialogue;
        // Opened inside a speech: the rest of the speech gets its speaker again.
        if (at >= 1 && at < mText.GetTextLength() && !speechPart &&
            mText.Elements().GetElementTypeInRange(QSRangeSpec(at - 1)) == QSElement::kDialogue &&
            mText.Elements().GetElementTypeInRange(QSRangeSpec(at + 1)) == QSElement::kDialogue) {
            // Makes room for the cue. If dialogue at 10 to 20 was split at 15, the empty paragraph
            // is at 16 and the rest at 17; this return adds a second empty paragraph at 17, where
            // InsertCharacterCue(16) writes, and the rest moves to 18.
            mText.InsertText("\r", qs::textinterface::range::SELECTION, false, false);
            mText.Selection().SetSelection(QSRangeSpec(at), false);
            // Without a cue to repeat, the paragraph meant for it goes again.
            if (!InsertCharacterCue(at))
                mText.DeleteText(QSRangeSpec(at, at + 1), -1);
            // The command below acts on the current paragraph, so the caret must be back in the
            // one opened for the new element.
            mText.Selection().SetSelection(QSRangeSpec(at), false);
        }
    }
    QSChangeCurrentElementCommand(mText.GetScript(), index).Execute();
    mText.GetScript()->RebuildSceneList();
    return true;
}

// True for a paragraph of any element without text, and for a parenthetical that holds no more
// than its own signs.
bool QSSPTextTyping::IsParentheticalEmpty() {
    const QSGenericRange<int> paragraph = GetParagraphTextAt(mText.GetSelection().start);
    if (paragraph.IsEmpty())
        return true;
    if (mText.Elements().GetElementTypeInRange(QSRangeSpec(mText.GetSelection().start)) !=
        QSElement::kParenthetical)
        return false;
    const std::string text = mText.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
    return text == "()" || text == "(";
}
