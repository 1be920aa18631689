/*
 * Passes a wait cursor request to the installed hook, and does nothing when there is none.
 */
#include "core/QSWaitCursor.h"

#include "core/QSAbstractSingleton.h"

void QSSetWaitCursor(int32_t kind) {
    if (QSWaitCursorImp* hook = QSAbstractSingleton<QSWaitCursorImp>::Instance())
        hook->SetWaitCursor(kind);
}
