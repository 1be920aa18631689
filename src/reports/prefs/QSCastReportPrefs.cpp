/*
 * Carries the cast report's settings to and from the preferences store, with Read and Write as the
 * two halves of one record layout.
 */
#include "reports/prefs/QSCastReportPrefs.h"

#include "core/prefs/QSPrefsDataStore.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringResourceMgr.h"
#include "reports/prefs/QSReportStrings.h"

QSCastReportPrefs::QSCastReportPrefs()
    : mSortBy(QSStringResourceMgr::GetString(QSReportStrings::kCastSortDefault)) {
    // The default sort text is set beforehand, so it stands when the store holds no record.
    Load(*this, QSPrefsDataKeys::kCastReport);
}

QSCastReportPrefs::~QSCastReportPrefs() {
    Store(*this, QSPrefsDataKeys::kCastReport);
}

void QSCastReportPrefs::Read(QSIStream& stream) {
    // The same order as in Write; a field added to one must go at the same place in the other.
    stream.ReadObject(mElementPrefs);
    stream.ReadString(mSortBy);
    stream.ReadBool(mSpeakingScenes).ReadBool(mNonSpeakingScenes).ReadBool(mSceneAppearances);
    stream.ReadBool(mDialogues);
}

void QSCastReportPrefs::Write(QSOStream& stream) const {
    stream.WriteObject(mElementPrefs);
    stream.WriteString(mSortBy);
    stream.WriteBool(mSpeakingScenes).WriteBool(mNonSpeakingScenes).WriteBool(mSceneAppearances);
    stream.WriteBool(mDialogues);
}
