// The script text's undo factory.
#include "script/text/QSSPText.h"

#include "script/document/QSScript.h"
#include "script/undo/QSActiveRevisionUndoObject.h"
#include "script/undo/QSAltUndoObject.h"
#include "script/undo/QSDualDialogueUndoObject.h"
#include "script/undo/QSOmitSceneUndoObject.h"
#include "script/undo/QSQuillstoneRozavUndo.h"
#include "script/undo/QSScriptUndoMakers.h"
#include "script/undo/QSTrackChangesUndoObject.h"

std::unique_ptr<QSUndoObject> QSSPText::MakeUndo(std::int32_t kind) {
    // The steps of the script's own actions recorded on its text (scene properties, a pane's
    // panel) come from the makers installed for them.
    if (QSScript* script = GetScript())
        if (std::unique_ptr<QSUndoObject> own = CreateScriptUndoObject(kind, *script))
            return own;
    if (kind == QSActiveRevisionUndoObject::kActiveRevisionKind)
        return std::make_unique<QSActiveRevisionUndoObject>(this);
    if (kind == QSOmitSceneUndoObject::kOmitSceneKind)
        return std::make_unique<QSOmitSceneUndoObject>(this);
    if (kind == QSQuillstoneRozavUndo::kDualDialogueStep)
        return std::make_unique<QSDualDialogueUndoObject>(this);
    if (QSTrackChangesUndoObject::IsTrackChangesKind(kind))
        return std::make_unique<QSTrackChangesUndoObject>(kind, this);
    if (QSAltUndoObject::IsAltKind(kind))
        return std::make_unique<QSAltUndoObject>(kind, this);
    return std::make_unique<QSQuillstoneRozavUndo>(kind, this);
}
