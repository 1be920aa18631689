// How a key reaches the script text: completion before and after it, the "CharTyped" command
// around the engine text's key handling, the chain of script handlers that come before the engine's
// own keys, and the element repair after a delete key joined two paragraphs.
#include "script/text/QSSPText.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/events/QSKeyMap.h"
#include "core/strings/QSString.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/hooks/QSRavuzArazMgr.h"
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
    const int16_t current = writers->GetCurrentWriterIndex();
    return current >= 1 ? writers->GetWriter(current).GetID() : std::string();
}

} // namespace

QSGenericRange<int> QSSPText::GetParagraphTextAt(int offset) {
    return ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset, offset)));
}

bool QSSPText::BeforeKeyForRavuzAraz(QSKeyEvent& event) {
    QSRavuzArazMgr* ravuzAraz = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    if (ravuzAraz && IsTextActive()) {
        QSObjectDelegateToken<QSSPText> before(this, kRavuzArazPreCharTypedCommand, false);
        if (before.TryAcquire()) {
            const QSTextKeyEvent textEvent(event, *this,
                                           FindElementInRange(QSRangeSpec(GetSelection().start)));
            if (ravuzAraz->PreKey(textEvent))
                event.SetEaten(true);
        }
    }
    return event.WasEaten();
}

void QSSPText::KeyDown(QSKeyEvent& event) {
    BeforeKeyForRavuzAraz(event);
    const QSGenericRange<int> selection = GetSelection();
    QSFontDesc font = GetFontSpec(QSRangeSpec(selection.end, selection.end));
    std::string writer;
    if (IsTrackingChanges()) {
        writer = TypingWriterID(GetChangeTracker(), event);
        // Typed text takes its own marks, never those of the character before it.
        font.ClearTrackedChangeValidity();
    }
    const QSKey key = event.GetKey();
    if (key.GetKeyCode() == QSKeyMap::kEsc && IsDualDialogueOpen()) {
        SetSelection(QSRangeSpec(mDualDialogues.GetOpenRange().end + 1), true);
        CloseDualDialoguesInEdit();
    }
    // A key completion took goes no further, but completion still looks at it after.
    if (event.WasEaten()) {
        AfterKeyForRavuzAraz(event);
        return;
    }
    // A key that only moves on, or starts the next paragraph, does not stay the current command.
    bool holdsCurrent =
        !event.IsCommandDown() && !event.IsAltDown() && key.GetKeyCode() != QSKeyMap::kTab;
    if (holdsCurrent && key == QSKey(QSKeyMap::kEnter) &&
        (!selection.IsEmpty() || IsReturnAtParagraphEnd()))
        holdsCurrent = false;
    QSObjectDelegateToken<QSSPText, bool, bool, bool, QSString, QSFontDesc&&, QSString> token(
        this, kCharTypedCommand, holdsCurrent, event.IsCommandDown(), event.IsAltDown(),
        event.IsShiftDown(), QSString(key.GetName()), std::move(font), QSString(writer));
    if (token.TryAcquire()) {
        PrepareRevisionMarkForKey(event);
        QSMultiPageText::KeyDown(event);
    }
    MarkPendingRevisions();
    AfterKeyForRavuzAraz(event);
}

void QSSPText::AfterKeyForRavuzAraz(QSKeyEvent& event) {
    QSRavuzArazMgr* ravuzAraz = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    const QSElement* element = FindElementInRange(QSRangeSpec(GetSelection().start));
    if (ravuzAraz && element && IsTextActive()) {
        QSObjectDelegateToken<QSSPText> after(this, kRavuzArazPostCharTypedCommand, false);
        if (after.TryAcquire() && IsRavuzArazEnabledFor(element->GetType()))
            ravuzAraz->PostKey(QSTextKeyEvent(event, *this, element));
    }
}

void QSSPText::HandleNavigationKey(QSKeyEvent& event) {
    if (event.WasEaten())
        return;
    mKeyDeleteElement = nullptr;
    if (IsKeyInputBlocked()) {
        event.SetEaten(true);
        return;
    }
    QSTextKeyEvent textEvent(event, *this, FindElementInRange(QSRangeSpec(GetSelection().start)));
    if (HandleElementShortcut(textEvent) || HandleMacroShortcut(textEvent) ||
        HandleReturnKey(textEvent) || HandleDeleteKey(textEvent) ||
        HandlePunctuationKey(textEvent)) {
        event.SetEaten(true);
        return;
    }
    QSMultiPageText::HandleNavigationKey(event);
    if (!event.WasEaten() && HandleMacroAbbreviation(textEvent))
        event.SetEaten(true);
}

void QSSPText::DidHandleKey(QSKeyEvent& event) {
    QSMultiPageText::DidHandleKey(event);
    if (!mKeyDeleteElement)
        return;
    const int caret = GetSelection().start;
    const QSElement* now = FindElementInRange(QSRangeSpec(caret));
    if (!now || now == mKeyDeleteElement)
        return;
    // The paragraph the join made keeps the element at the caret throughout, return included:
    // the script applies an element to whole paragraphs.
    const QSUndoRecordingScope recording(*this, QSTypingUndoActions::kElementRepair);
    const QSGenericRange<int> paragraph = GetParagraphTextAt(caret);
    ApplyElement(now, QSRangeSpec(paragraph.start, paragraph.end), false);
}

bool QSSPText::HandleElementShortcut(QSTextKeyEvent& event) {
    if (!event.IsCommandDown() && !event.GetKey().IsFunctionKey())
        return false;
    QSElementList* elements = GetElementList();
    const QSElement* element = elements ? elements->FindElementByShortcut(event) : nullptr;
    if (!element)
        return false;
    const int index = elements->IndexOf(element);
    StSuspendTextDrawing suspension(*this, true);
    const QSUndoRecordingScope recording(*this, QSTypingUndoActions::kElementChange);
    if (!event.IsAltDown() && !IsParentheticalEmpty()) {
        const int at = OpenEmptyParagraph(QSPositionSpec(GetSelection().start));
        SetSelection(QSRangeSpec(at), false);
        const int32_t type = element->GetType();
        const bool speechPart = type == QSElement::kCharacter ||
                                type == QSElement::kParenthetical || type == QSElement::kDialogue;
        // Opened inside a speech: the rest of the speech gets its speaker again.
        if (at >= 1 && at < GetTextLength() && !speechPart &&
            GetElementTypeInRange(QSRangeSpec(at - 1)) == QSElement::kDialogue &&
            GetElementTypeInRange(QSRangeSpec(at + 1)) == QSElement::kDialogue) {
            InsertText("\r", qs::textinterface::range::SELECTION, false, false);
            SetSelection(QSRangeSpec(at), false);
            // Without a cue to repeat, the paragraph meant for it goes again.
            if (!InsertCharacterCue(at))
                DeleteText(QSRangeSpec(at, at + 1), -1);
            SetSelection(QSRangeSpec(at), false);
        }
    }
    QSChangeCurrentElementCommand(mScript, index).Execute();
    mScript->RebuildSceneList();
    return true;
}

bool QSSPText::IsParentheticalEmpty() {
    const QSGenericRange<int> paragraph = GetParagraphTextAt(GetSelection().start);
    if (paragraph.IsEmpty())
        return true;
    if (GetElementTypeInRange(QSRangeSpec(GetSelection().start)) != QSElement::kParenthetical)
        return false;
    const std::string text = GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
    return text == "()" || text == "(";
}
