// The scene report's settings: the sort choice, kept as the text of the chosen item, and whether
// it lists tags. Loaded from the preferences store when made, stored back when destroyed.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "reports/prefs/QSReportPrefs.h"

#include <string>

class QSSceneReportPrefs : public QSStreamObject, public QSReportPrefs {
public:
    QSSceneReportPrefs();
    ~QSSceneReportPrefs() override;

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    const std::string& GetSortBy() const { return mSortBy; }
    void SetSortBy(const std::string& value) { mSortBy = value; }
    bool GetIncludeTags() const { return mIncludeTags; }
    void SetIncludeTags(bool value) { mIncludeTags = value; }

private:
    std::string mSortBy;
    bool mIncludeTags = false;
};
