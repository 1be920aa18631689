// The statistics report's settings: which of its sections it writes. Loaded from the preferences
// store when made, stored back when destroyed.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "reports/prefs/QSReportPrefs.h"

#include <cstdint>
#include <string>

class QSStatisticsReportPrefs : public QSStreamObject, public QSReportPrefs {
public:
    QSStatisticsReportPrefs();
    ~QSStatisticsReportPrefs() override;

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    bool GetIncludeCharacters() const { return mIncludeCharacters; }
    void SetIncludeCharacters(bool value) { mIncludeCharacters = value; }
    bool GetIncludeScenes() const { return mIncludeScenes; }
    void SetIncludeScenes(bool value) { mIncludeScenes = value; }
    bool GetIncludeProfanity() const { return mIncludeProfanity; }
    void SetIncludeProfanity(bool value) { mIncludeProfanity = value; }

private:
    bool mIncludeCharacters = true;
    bool mIncludeScenes = true;
    bool mIncludeProfanity = false;
};
