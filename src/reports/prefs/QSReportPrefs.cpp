#include "reports/prefs/QSReportPrefs.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/prefs/QSPrefsDataStore.h"

void QSReportPrefs::Load(QSStreamObject& object, const char* key) {
    if (QSPrefsDataStore* store = QSAbstractSingleton<QSPrefsDataStore>::Instance())
        store->ReadObject(object, key);
}

void QSReportPrefs::Store(const QSStreamObject& object, const char* key) {
    // Called from destructors, which must not throw: a store that fails keeps the old record.
    try {
        if (QSPrefsDataStore* store = QSAbstractSingleton<QSPrefsDataStore>::Instance())
            store->WriteObject(object, key);
    } catch (const QSException&) {
    }
}
