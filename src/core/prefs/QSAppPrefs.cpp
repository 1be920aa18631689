#include "core/prefs/QSAppPrefs.h"

#include "core/base/QSAbstractSingleton.h"

QSAppPrefs& QSAppPrefs::Instance() {
    return QSAbstractSingleton<QSAppPrefs>::The();
}
