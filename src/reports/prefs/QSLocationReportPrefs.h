// The location report's settings: the sort choice, kept as the text of the chosen item. Loaded
// from the preferences store when made, stored back when destroyed.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "reports/prefs/QSReportPrefs.h"

#include <string>

class QSLocationReportPrefs : public QSStreamObject, public QSReportPrefs {
public:
    QSLocationReportPrefs();
    ~QSLocationReportPrefs() override;

    // A record without a sort text gives the default choice, by location.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    const std::string& GetSortBy() const { return mSortBy; }
    void SetSortBy(const std::string& value) { mSortBy = value; }

private:
    std::string mSortBy;
};
