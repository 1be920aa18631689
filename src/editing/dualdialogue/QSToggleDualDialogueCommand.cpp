/*
 * Toggles or opens the dual dialogue at the selection through the script text's DualDialogues. The
 * constructor's cast leaves mText null for any other kind of text, and each method then returns
 * early.
 */
#include "editing/dualdialogue/QSToggleDualDialogueCommand.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/textinterface/QSEmbeddedRef.h"

QSToggleDualDialogueCommand::QSToggleDualDialogueCommand(QSTextInterface& text, bool openInPlace)
    : mText(dynamic_cast<QSSPText*>(&text)), mOpenInPlace(openInPlace) {}

bool QSToggleDualDialogueCommand::IsEnabled() {
    if (!mText)
        return false;
    int caret = mText->GetSelection().start;
    // The selection's start is read again below, not taken from caret, because this call can
    // overwrite caret.
    return mText->DualDialogues().IsDualDialogueOpen(&caret) ||
           mText->DualDialogues().CanToggleDualDialogueAt(
               QSPositionSpec(mText->GetParagraphRange(mText->GetSelection().start).start), false);
}

bool QSToggleDualDialogueCommand::Execute() {
    if (!mText)
        return false;
    TrackAnalyticsEvent(QSUsageEvents::kEventDualDialogue, "", "");
    mText->DualDialogues().ToggleDualDialogueAtSelection(mOpenInPlace, true);
    return true;
}

int QSToggleDualDialogueCommand::ExpandDualDialogue() {
    if (!mText)
        return QSSPTextDualDialogues::kNothingDone;
    int caret = mText->GetSelection().start;
    // When one is open, the call leaves the offset of its speeches in caret, which becomes the
    // answer.
    if (mText->DualDialogues().IsDualDialogueOpen(&caret))
        return caret;
    const int paragraph = mText->GetParagraphRange(caret).start;
    // The lookup uses the paragraph's start, so with a paragraph starting at 40 and the selection
    // at 47, position 40 is examined.
    if (mText->Embedded().GetEmbeddedRefAt(paragraph).GetKind() != QSEmbeddedRef::kDualDialogue)
        return QSSPTextDualDialogues::kNothingDone;
    return mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(paragraph), 0, nullptr);
}
