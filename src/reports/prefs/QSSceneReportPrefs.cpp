#include "reports/prefs/QSSceneReportPrefs.h"

#include "core/prefs/QSPrefsDataStore.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringResourceMgr.h"
#include "reports/prefs/QSReportStrings.h"

// The scene list's first choice, which sorts nothing: a choice of the location list would
// select nothing in the scene dialog.
QSSceneReportPrefs::QSSceneReportPrefs()
    : mSortBy(QSStringResourceMgr::GetString(QSReportStrings::kSceneSortDefault)) {
    Load(*this, QSPrefsDataKeys::kSceneReport);
}

QSSceneReportPrefs::~QSSceneReportPrefs() {
    Store(*this, QSPrefsDataKeys::kSceneReport);
}

void QSSceneReportPrefs::Read(QSIStream& stream) {
    stream.ReadObject(mElementPrefs);
    stream.ReadString(mSortBy);
    stream.ReadBool(mIncludeTags);
}

void QSSceneReportPrefs::Write(QSOStream& stream) const {
    stream.WriteObject(mElementPrefs);
    stream.WriteString(mSortBy);
    stream.WriteBool(mIncludeTags);
}
