/*
 * Passes the kind unchanged to the platform's hook, if one is installed.
 */
#include "core/ui/QSWaitCursor.h"

#include "core/base/QSAbstractSingleton.h"

void QSSetWaitCursor(int32_t kind) {
    if (QSWaitCursorImp* hook = QSAbstractSingleton<QSWaitCursorImp>::Instance())
        hook->SetWaitCursor(kind);
}
