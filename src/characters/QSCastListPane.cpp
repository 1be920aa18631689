/*
 * Asks the installed source afresh at each call and passes on its pane or null.
 */
#include "characters/QSCastListPane.h"

#include "core/base/QSAbstractSingleton.h"

QSCastListPane* QSCastListPaneSource::Find() {
    const QSCastListPaneSource* source = QSAbstractSingleton<QSCastListPaneSource>::Instance();
    return source != nullptr ? source->GetCurrentCastListPane() : nullptr;
}
