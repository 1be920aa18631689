/*
 * Obtains the platform's implementation of the preferences from the installed factory and throws
 * when it gets none, so a constructed QSPreference has one.
 */
#include "core/QSPreference.h"

#include "core/QSAbstractSingleton.h"
#include "core/QSPreferencesFactory.h"

QSPreference::QSPreference()
    : mImp(QSInstalledService<QSPreferencesFactory>("preferences factory").CreatePreferenceImp()) {
    if (!mImp)
        throw QSException("The preferences factory made no preferences", 0);
}
