#include "reports/prefs/QSLocationReportPrefs.h"

#include "core/prefs/QSPrefsDataStore.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringResourceMgr.h"
#include "reports/prefs/QSReportStrings.h"

namespace {

std::string DefaultSortBy() {
    return QSStringResourceMgr::GetString(QSReportStrings::LocationSortChoice(2));
}

} // namespace

QSLocationReportPrefs::QSLocationReportPrefs() : mSortBy(DefaultSortBy()) {
    Load(*this, QSPrefsDataKeys::kLocationReport);
}

QSLocationReportPrefs::~QSLocationReportPrefs() {
    Store(*this, QSPrefsDataKeys::kLocationReport);
}

void QSLocationReportPrefs::Read(QSIStream& stream) {
    // The fallback is the location list's own default; a scene-report choice would be none of
    // its six and group every heading under one empty label.
    mSortBy = DefaultSortBy();
    stream.ReadObject(mElementPrefs);
    stream.ReadString(mSortBy);
}

void QSLocationReportPrefs::Write(QSOStream& stream) const {
    stream.WriteObject(mElementPrefs);
    stream.WriteString(mSortBy);
}
