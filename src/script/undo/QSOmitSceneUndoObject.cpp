/*
 * Names the step by the kOmitScene string resource, looked up on each call.
 */
#include "script/undo/QSOmitSceneUndoObject.h"

#include "core/strings/QSStringResourceMgr.h"
#include "script/strings/QSScriptUndoStrings.h"

std::string QSOmitSceneUndoObject::GetName() const {
    return QSStringResourceMgr::GetString(QSScriptUndoStrings::kOmitScene);
}
