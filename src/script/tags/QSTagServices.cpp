/*
 * Gives access to the one shared set of window callbacks.
 */
#include "script/tags/QSTagServices.h"

#include "core/base/QSAbstractSingleton.h"

QSTagServices& QSTagServices::The() {
    return QSAbstractSingleton<QSTagServices>::The();
}
