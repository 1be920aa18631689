/*
 * Keeps the statistics report's settings in the kStatisticsReport record. Read and Write both go
 * through the three flags and then mElementPrefs; the stream calls name no fields, so a change to
 * one order must be made in the other.
 */
#include "reports/prefs/QSStatisticsReportPrefs.h"

#include "core/prefs/QSPrefsDataStore.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

QSStatisticsReportPrefs::QSStatisticsReportPrefs() {
    Load(*this, QSPrefsDataKeys::kStatisticsReport);
}

QSStatisticsReportPrefs::~QSStatisticsReportPrefs() {
    Store(*this, QSPrefsDataKeys::kStatisticsReport);
}

void QSStatisticsReportPrefs::Read(QSIStream& stream) {
    stream.ReadBool(mIncludeCharacters).ReadBool(mIncludeScenes).ReadBool(mIncludeProfanity);
    stream.ReadObject(mElementPrefs);
}

void QSStatisticsReportPrefs::Write(QSOStream& stream) const {
    stream.WriteBool(mIncludeCharacters).WriteBool(mIncludeScenes).WriteBool(mIncludeProfanity);
    stream.WriteObject(mElementPrefs);
}
