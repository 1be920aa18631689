/*
 * Keeps a whole copy of one dual dialogue and, on undo, writes it into the one that a forward
 * search from the same position finds. SetValue takes the copy, so it has to run before the
 * contents change, and Undo goes through it again to give the redo its own copy. The text is held
 * weakly; once it is gone, nothing is recorded or restored.
 */
#include "script/undo/QSDualDialogueScriptNoteUndoObject.h"

#include "core/base/QSException.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "script/document/QSScript.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSSPText.h"

namespace {

// The dual dialogue found forward from the position; an empty reference when there is none.
QSRozavEmbeddedRef FindDualDialogue(QSSPText& text, int position) {
    if (position < 0)
        return QSRozavEmbeddedRef();
    return text.Embedded().FindEmbeddedRef(QSDirection::kForward, position,
                                           QSEmbeddedRef::kDualDialogue);
}

} // namespace

QSDualDialogueScriptNoteUndoObject::QSDualDialogueScriptNoteUndoObject(std::int32_t actionCode,
                                                                       QSScript* script)
    : QSScenePropertyUndoObject(actionCode, script) {
    if (script != nullptr)
        mText = script->GetSPText();
}

QSDualDialogueScriptNoteUndoObject::~QSDualDialogueScriptNoteUndoObject() = default;

std::unique_ptr<QSUndoObject> QSDualDialogueScriptNoteUndoObject::MakeRedo() const {
    return std::make_unique<QSDualDialogueScriptNoteUndoObject>(GetActionCode(), GetScript());
}

void QSDualDialogueScriptNoteUndoObject::SetValue(std::int32_t code, std::intptr_t value) {
    const std::shared_ptr<QSSPText> text = mText.lock();
    if (code != kAction || !text)
        return;
    // Stored even when the search below finds nothing, because Undo searches from it and passes it
    // on to the redo.
    mPosition = static_cast<int>(value);
    mCopy.reset();
    const QSRozavEmbeddedRef found = FindDualDialogue(*text, mPosition);
    if (found.GetKind() != QSEmbeddedRef::kDualDialogue)
        return;
    try {
        mCopy = std::make_unique<QSEmbeddedDualDialogue>(text.get(), found.GetEmbedRecord());
    } catch (const QSException&) {
        // An object whose data holds no dual dialogue leaves nothing to restore.
        mCopy.reset();
    }
}

std::unique_ptr<QSUndoObject> QSDualDialogueScriptNoteUndoObject::Undo() {
    std::unique_ptr<QSUndoObject> redo = MakeRedo();
    const std::shared_ptr<QSSPText> text = mText.lock();
    if (!text)
        return redo;
    // The redo copies the present contents here, before SetEmbedData overwrites them; done
    // afterwards, it would keep the restored contents and redoing would change nothing.
    redo->SetValue(kAction, mPosition);
    const QSRozavEmbeddedRef found = FindDualDialogue(*text, mPosition);
    if (mCopy && found.GetKind() == QSEmbeddedRef::kDualDialogue)
        found.SetEmbedData(*mCopy);
    // Posted even when there was nothing to put back.
    text->PostNotification(QSNotificationNames::kScriptChanged);
    return redo;
}
