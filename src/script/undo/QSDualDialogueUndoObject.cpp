#include "script/undo/QSDualDialogueUndoObject.h"

#include "core/notify/QSNotificationNames.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSEmbeddedRef.h"

namespace {
constexpr int kObjectUnits = 2;
} // namespace

QSDualDialogueUndoObject::QSDualDialogueUndoObject(QSRozavText* text)
    : QSQuillstoneRozavUndo(kDualDialogueStep, text) {
    if (QSSPText* script = GetSPText())
        mPosition = script->GetParagraphRange(script->GetSelection().start).start;
}

bool QSDualDialogueUndoObject::IsTracking() const {
    const QSSPText* text = GetSPText();
    return text && text->Tracking().IsTrackingChanges();
}

void QSDualDialogueUndoObject::SetValue(std::int32_t kind, std::intptr_t value) {
    QSSPText* text = GetSPText();
    switch (kind) {
    case kDualDialogueStep:
        if (value == -1 || !text)
            return;
        if (value != 0)
            mPosition = static_cast<int>(value);
        if (IsTracking() &&
            text->Embedded().GetEmbeddedRefAt(mPosition).GetKind() == QSEmbeddedRef::kDualDialogue)
            PrepareDualDialogueUndoFunctors(
                QSGenericRange<int>(mPosition, mPosition + kObjectUnits));
        return;
    case kDualDialogueFlagStep:
        mFlag = value != 0;
        return;
    default:
        if (IsTracking())
            QSQuillstoneRozavUndo::SetValue(kind, value);
        return;
    }
}

std::unique_ptr<QSUndoObject> QSDualDialogueUndoObject::Undo() {
    QSSPText* text = GetSPText();
    if (!text)
        return std::make_unique<QSDualDialogueUndoObject>(GetText());
    std::unique_ptr<QSUndoObject> redo;
    if (IsTracking()) {
        redo = QSQuillstoneRozavUndo::Undo();
        text->SetSelectionRange(QSRangeSpec(mPosition, mPosition), false);
    } else {
        // Closing the dual dialogue open at the step's paragraph is the toggle itself, as when
        // this redoes an edit that closed it; toggling again would open it once more.
        const bool toggled = text->DualDialogues().CloseDDsInEdit(true, false) == mPosition;
        text->SetSelectionRange(QSRangeSpec(mPosition, mPosition), false);
        // Made at the paragraph it toggles, so that a step at offset 0, which no value moves,
        // toggles there too.
        auto toggle = std::make_unique<QSDualDialogueUndoObject>(text);
        toggle->SetValue(kDualDialogueFlagStep, mFlag);
        toggle->SetValue(kDualDialogueStep, mPosition);
        // The history replays this step: the toggle records nothing of its own.
        if (!toggled)
            text->DualDialogues().ToggleDualDialogueAtSelection(mFlag, false);
        redo = std::move(toggle);
    }
    text->GetScroller().CheckScrollLimits();
    text->PostNotification(QSNotificationNames::kScriptChanged);
    return redo;
}
