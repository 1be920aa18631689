/*
 * Takes a new implementation from the installed factory for each handle, and throws when that is
 * null.
 */
#include "core/prefs/QSPreference.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPreferencesFactory.h"

QSPreference::QSPreference()
    : mImp(QSAbstractSingleton<QSPreferencesFactory>::The().CreatePreferenceImp()) {
    if (!mImp)
        throw QSException("The preferences factory made no preferences", 0);
}
