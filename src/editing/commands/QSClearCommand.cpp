/*
 * Deletes the selection of a weakly held text as one undo step; a text that is gone, read-only or
 * without a selection disables the command.
 */
#include "editing/commands/QSClearCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"

bool QSClearCommand::IsEnabled() {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    return text && !text->GetSelection().IsEmpty() && !text->IsReadOnly();
}

bool QSClearCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text || !IsEnabled())
        return false;
    const QSGenericRange<int> selection = text->GetSelection();
    const int32_t action =
        dynamic_cast<QSSPText*>(text.get()) ? kScriptClearAction : kClearAction;
    // Opened before the deletion and alive until the return, so that the deletion falls inside the
    // step.
    QSUndoRecordingScope step(*text, action);
    text->DeleteText(QSRangeSpec(selection), -1);
    return true;
}

bool QSClearCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}
