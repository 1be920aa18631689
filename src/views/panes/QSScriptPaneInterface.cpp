/*
 * Forwards scene list updates to whatever script the pane shows at the time, and announces scene
 * selections through the shared notification center.
 */
#include "views/panes/QSScriptPaneInterface.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"

void QSScriptPaneInterface::UpdateSceneList() {
    if (QSScript* script = GetScript())
        script->UpdateSceneList();
}

void QSScriptPaneInterface::PostSelectedSceneChanged(QSSubject* pane) {
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kSelectedSceneChanged,
                                                      pane);
}
