/*
 * Keeps the tags report's two settings in the kTagsReport record, the format first and the flag
 * second.
 */
#include "reports/prefs/QSTagsReportPrefs.h"

#include "core/prefs/QSPrefsDataStore.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

QSTagsReportPrefs::QSTagsReportPrefs() {
    Load(*this, QSPrefsDataKeys::kTagsReport);
}

QSTagsReportPrefs::~QSTagsReportPrefs() {
    Store(*this, QSPrefsDataKeys::kTagsReport);
}

void QSTagsReportPrefs::Read(QSIStream& stream) {
    // Older records end after the format.
    stream.ReadInt32(mReportFormat);
    // A further field belongs after this one, so that the values in stored records keep their
    // positions.
    stream.ReadBool(mIncludeSceneHeadings);
}

void QSTagsReportPrefs::Write(QSOStream& stream) const {
    stream.WriteInt32(mReportFormat).WriteBool(mIncludeSceneHeadings);
}
