/*
 * Lets callers beep without checking for an installed liaison.
 */
#include "core/ui/QSUserLiason.h"

#include "core/base/QSAbstractSingleton.h"

void QSBeep(int32_t kind) {
    if (QSUserLiason* liaison = QSAbstractSingleton<QSUserLiason>::Instance())
        liaison->Beep(kind);
}
